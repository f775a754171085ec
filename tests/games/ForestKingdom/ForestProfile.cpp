#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "Classes/Games/ForestKingdom/GameClientView.h"
#include "tests/games/ForestKingdom/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace FORESETKINGDOM;

namespace {

CMD_S_GameStart sampleStart() {
    CMD_S_GameStart start{.lUserScore = 2'000'000, .cbTimeLeave = 15, .nRedCount = 8, .nGreenCount = 8};
    for (std::size_t k = 0; k < kAnimalItems; ++k)
        start.animals[k] = {
            .animal = std::int32_t(k / 3), .colour = std::int32_t(k % 3), .multiplier = 5, .limit = 5'000'000};
    for (std::int32_t z = 0; z < kSideCount; ++z)
        start.sides[z] = {.side = z, .multiplier = 2, .limit = 10'000'000};
    return start;
}

} // namespace

GameProfile forestProfile() {
    GameProfile profile;
    profile.name = "ForestKingdom";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    const auto make = [](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<CGameClientEngine>(std::move(view));
        engine->CreateGameFrameEngine(&kernel);
        kernel.seat(7, 100, 1, 2'000'000);
        for (const std::uint16_t chair : {0, 1, 50, 99})
            kernel.seat(chair, 200 + chair);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<ForestRecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView());
    };
    // The history (sub 106) is a list of any whole number of records, which no one size describes.
    // The start, the end and the scenes name animals, colours and sides everywhere, which random bytes all but never
    // keep within range.
    profile.messages = {
        {SUB_S_GAME_FREE, CMD_S_GameFree::kSize},
        {SUB_S_GAME_START, CMD_S_GameStart::kSize, false, true},
        {SUB_S_PLACE_JETTON, CMD_S_PlaceJetton::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize, false, true},
        {SUB_S_PLACE_JETTON_FAIL, CMD_S_PlaceJettonFail::kSize},
        {SUB_S_CLEAR_JETTON, CMD_S_ClearJetton::kSize},
    };
    profile.scenes = {
        {GS_FREE, CMD_S_StatusFree::kSize, false, true},
        {GS_PLACE_JETTON, CMD_S_StatusPlay::kSize, false, true},
        {GS_GAME_END, CMD_S_StatusPlay::kSize, false, true},
    };
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    profile.sampleBytes = [] { return recordBytes(sampleStart()); };
    tagResult lights{.animal = 2, .colour = 1, .mode = kModeLights, .parameter = 2};
    lights.lights[0] = {0, 0};
    lights.lights[1] = {3, 2};
    profile.round = {
        {true, GS_FREE, recordBytes(CMD_S_StatusFree{.lUserScore = 2'000'000, .cbTimeLeave = 5})},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(
             CMD_S_PlaceJetton{.animal = 1, .colour = 2, .side = -1, .lOwnScore = 1'000, .lTotalScore = 5'000})},
        {false, SUB_S_CLEAR_JETTON, recordBytes(CMD_S_ClearJetton{})},
        {false, SUB_S_GAME_END, recordBytes(CMD_S_GameEnd{.cbTimeLeave = 29, .result = lights, .lUserScore = -1'000})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 8})},
    };
    // On the 1280 x 720 design: the bet panel opened, then a chip on the yellow lion and one on the banker.
    profile.turnScript = {"step 1", "tap 1180 60", "step 0.3", "tap 485 490", "step 0.3", "tap 950 254", "step 1"};
    // No game status marks the rounds: betting and the result are the round under way, counted from a start the
    // player saw (one joined under way takes bets from the next round).
    profile.roundUnderWay = [](CGameFrameEngine& engine) {
        const auto& game = static_cast<CGameClientEngine&>(engine);
        const auto phase = game.clock().phase();
        return (phase == kPhaseBetting || phase == kPhaseResult) && game.roundFromItsStart();
    };
    profile.playerActed = [](CGameFrameEngine& engine) {
        return static_cast<CGameClientEngine&>(engine).bets().ownSum() > 0;
    };
    // No back key: the back button (closing the bet panel first when it is open) and the exit's OK.
    profile.leaveScript = {"tap 48 672", "step 0.3", "tap 48 672", "step 0.5", "tap Panel_exit/Button_ok", "step 1"};
    return profile;
}

} // namespace test
