/*
 * Builds the profiles that describe two trace fish tables to shared game tests: how to create an
 * engine, how long its messages and scenes are, and one scripted round to play through it. One
 * builder serves both tables and takes what differs, such as the config, status and sweep sizes,
 * from the table. The factories in a profile run later, when a test hands them a kernel. The
 * records of the round refer to each other, so their order matters.
 */
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/TraceFish/GameClientView.h"
#include "Classes/Games/TraceFish/Games.h"
#include "standin/games/TraceFish/TraceFishTable.h"
#include "tests/games/FishFramework/SeaProfile.h"
#include "tests/games/TraceFish/RecordingView.h"
#include "tests/games/common/GameProfile.h"

namespace test {

namespace {

using namespace tracefish;

// Joins the raw bytes of the records with no count or separator, so three records give three times
// the size of one and an empty list gives an empty payload.
std::vector<std::uint8_t> traces(std::initializer_list<CMD_S_FishTrace> records) {
    std::vector<std::uint8_t> out;
    for (const auto& record : records) {
        const auto bytes = bytesOf(record);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

GameProfile traceFishProfile(const GameTable& table, std::string name) {
    GameProfile profile;
    profile.name = std::move(name);
    profile.kind = static_cast<std::uint16_t>(table.kind);
    profile.chairs = kChairCount;
    // Holds the table by reference, and both factories keep a copy of this lambda in the profile,
    // so the table must outlive the profile.
    const auto make = [&table](FakeKernel& kernel, std::unique_ptr<IGameClientView> view) {
        auto engine = std::make_unique<TraceFishEngine>(table, std::move(view));
        // The kernel is attached before the seats report in; chair 3, for instance, then enters as
        // user 103.
        engine->CreateGameFrameEngine(&kernel);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            engine->OnEventUserEnter(&kernel.seat(chair, 100 + chair, 1, 100000), false);
        return engine;
    };
    profile.makeEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, std::make_unique<tracefish::testing::RecordingView>());
    };
    profile.makeScreenEngine = [make](FakeKernel& kernel) -> std::unique_ptr<CGameFrameEngine> {
        return make(kernel, createGameClientView());
    };
    // The messages with a size to check; fish lists take any whole number of records, and sub 102 and the text any
    // longer payload.
    profile.messages = {{SUB_S_GAME_CONFIG, gameConfigSize(table.game)},
                        {SUB_S_USER_FIRE, CMD_S_UserFire::kSize},
                        {SUB_S_CATCH_FISH, CMD_S_CatchFish::kSize},
                        {SUB_S_BULLET_ION_TIMEOUT, CMD_S_Chair::kSize},
                        {SUB_S_CATCH_SWEEP_FISH, catchSweepSize(table.game)},
                        {SUB_S_CATCH_SWEEP_FISH_RESULT, CMD_S_CatchSweepFishResult::kSize},
                        {SUB_S_HIT_FISH_LK, CMD_S_HitFishLK::kSize},
                        {SUB_S_SWITCH_SCENE, CMD_S_SwitchScene::kSize},
                        {SUB_S_SERVICE_FLEE, CMD_S_ServiceFlee::kSize}};
    profile.scenes = {{GAME_STATUS_FREE, gameStatusSize(table.game)}, {GAME_STATUS_PLAY, gameStatusSize(table.game)}};
    profile.sample = {SUB_S_EXCHANGE_FISHSCORE, CMD_S_ExchangeFishScore::kSize};
    profile.sampleBytes = [] { return bytesOf(CMD_S_ExchangeFishScore{.chair = 1, .amount = 100}); };

    GameStatusRecord status;
    status.fishScore = {500, 0, 300, 0, 0, 0, 0, 0};
    // The points are x, y pairs and count says how many of the five are used: fish 1 with count 2
    // runs straight from (-100, 300) to (400, 200), while fish 3 with count 5 goes on to (1500,
    // 400).
    const auto fish = [](std::int32_t id, std::int32_t kind, std::int32_t count, float curve) {
        return CMD_S_FishTrace{.points = {-100, 300, 400, 200, 900, 500, 1200, 300, 1500, 400},
                               .count = count,
                               .kind = kind,
                               .fishID = id,
                               .curve = curve};
    };
    CMD_S_SwitchScene formation{.scene = 3, .count = kFormationMembers[3]};
    for (std::int32_t i = 0; i < formation.count; ++i) {
        // Kinds repeat after ten while IDs go on: index 12 gives kind 2 and ID 112, clear of the
        // IDs 1 to 3 used earlier in the round.
        formation.kinds[std::size_t(i)] = i % 10;
        formation.fishIDs[std::size_t(i)] = 100 + i;
    }
    // The flag is true for a scene status and false for a game message. Fish are traced before the
    // records that name them, and the catch repeats kind 3 of fish 1. Chair 2 fires at multiple 1
    // and reports 299, one less than the 300 in its status entry.
    profile.round = {
        {true, GAME_STATUS_FREE, encodeGameStatus(table.game, status)},
        {false, SUB_S_GAME_CONFIG, encodeGameConfig(table.game, standin::tracefish::TraceFishTable::config())},
        {false, SUB_S_FISH_TRACE, traces({fish(1, 3, 2, 0), fish(2, 25, 4, 1), fish(3, 33, 5, 1)})},
        {false, SUB_S_EXCHANGE_FISHSCORE, bytesOf(CMD_S_ExchangeFishScore{.chair = 0, .amount = 1000})},
        {false, SUB_S_USER_FIRE,
         bytesOf(CMD_S_UserFire{.bulletKind = 0,
                                .bulletID = 7,
                                .chair = 2,
                                .handler = 0,
                                .angle = 0.5f,
                                .multiple = 1,
                                .lockFishID = kAskForLock,
                                .fishScore = 299})},
        {false, SUB_S_CATCH_FISH,
         bytesOf(CMD_S_CatchFish{.chair = 0, .fishID = 1, .kind = 3, .ion = true, .score = 20})},
        {false, SUB_S_HIT_FISH_LK, bytesOf(CMD_S_HitFishLK{.chair = 0, .fishID = 2, .multiplier = 42})},
        {false, SUB_S_CATCH_SWEEP_FISH, encodeCatchSweep(table.game, 0, 3)},
        {false, SUB_S_BULLET_ION_TIMEOUT, bytesOf(CMD_S_Chair{.chair = 0})},
        {false, SUB_S_SCENE_END, {}},
        {false, SUB_S_SWITCH_SCENE, bytesOf(formation)},
    };
    fish::testing::playTheSea(profile);
    return profile;
}

} // namespace

GameProfile ravivuruProfile() {
    return traceFishProfile(kRavivuru, "Ravivuru");
}
GameProfile zadaduziProfile() {
    return traceFishProfile(kZadaduzi, "Zadaduzi");
}

} // namespace test
