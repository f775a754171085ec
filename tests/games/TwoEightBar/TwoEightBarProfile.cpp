#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "Classes/Games/TwoEightBar/GameClientView.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/TwoEightBar/RecordingView.h"
#include "tests/games/common/GameProfile.h"

namespace test {

using namespace GANGBATTLE28;

namespace {

/// The banker's 2 and 8 against the upper door's pair of five, the heaven door's white board and nine and the lower
/// door's one and nine.
constexpr TableTiles kRoundTiles{0x02, 0x08, 0x05, 0x05, 0x10, 0x09, 0x01, 0x09};

} // namespace

GameProfile twoEightBarProfile() {
    GameProfile profile;
    profile.name = "TwoEightBar";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    tables::setTableEngines<CGameClientEngine, TwoEightBarRecordingView>(profile,
                                                                         [] { return createGameClientView(); });
    profile.messages = tables::tableMessages<CMD_S_GameFree, CMD_S_GameStart, CMD_S_PlaceJetton, CMD_S_GameEnd,
                                             CMD_S_PlaceJettonFail, CMD_S_CancelBanker>();
    // The result's eight tiles and two dice are each checked: random bytes all but never make one.
    for (MessageShape& shape : profile.messages)
        if (shape.id == SUB_S_GAME_END) shape.randomRefused = true;
    profile.scenes = tables::tableScenes<CMD_S_StatusFree, CMD_S_StatusPlay>(true);
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_GameStart{.wBankerUser = kNoChair, .lUserMaxScore = 1'000'000, .cbTimeLeave = 10});
    };
    profile.round = {
        {true, GS_FREE,
         recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                      .lUserMaxScore = 2'000'000,
                                      .wBankerUser = kNoChair,
                                      .bEnableSysBanker = true,
                                      .lApplyBankerCondition = 500'000,
                                      .lAreaLimitScore = 50'000'000})},
        {false, SUB_S_APPLY_BANKER, recordBytes(CMD_S_ApplyBanker{50})},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = 2, .lJettonScore = 1'234'567})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 2, .cbJettonArea = 5, .lJettonScore = 1'000, .cbAndroid = true})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 7, .cbJettonArea = 1, .lJettonScore = 1'000})},
        {false, SUB_S_GAME_END,
         recordBytes(CMD_S_GameEnd{
             .cbTimeLeave = 26, .cbTableCardArray = kRoundTiles, .cbDice = {3, 4}, .lUserScore = -1'000})},
        {false, SUB_S_CHANGE_BANKER, recordBytes(CMD_S_ChangeBanker{.wBankerUser = 50, .lBankerScore = 3'000'000})},
        {false, SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{50})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})},
    };
    // On the 1920 x 1080 design: the second chip, then a chip on the upper door and one on the lower door.
    profile.turnScript = {"step 1", "tap 780 75", "step 0.5", "tap 620 500", "step 0.4", "tap 1300 500", "step 1"};
    // The rounds run on without the player: each one must have taken a bet of the player's. A round joined under way
    // is not the player's (its chips stay off): it counts from the betting the player was told of.
    profile.roundUnderWay = [](CGameFrameEngine& engine) {
        return engine.GetGameStatus() != GS_FREE && static_cast<CGameClientEngine&>(engine).roundFromItsStart();
    };
    profile.playerActed = [](CGameFrameEngine& engine) {
        return static_cast<CGameClientEngine&>(engine).ownTotals() > 0;
    };
    return profile;
}

} // namespace test
