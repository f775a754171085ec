/*
 * Describes the ox table to the shared game tests: its engines, the records it takes with their
 * sizes, one scripted round and the taps that play it. The round is a list of ready-made record
 * bytes that starts with a scene and then follows the server's messages in order. Its numbers
 * agree with each other, so a change to one record may need a change to a later one.
 */
#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/OxTable/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace DAZEZIRE;

namespace {

/// A round of every hand type: a joker for the banker, ox-ox, no ox, ox 5, and no ox again.
constexpr TableCards kRoundCards{0x41, 0x02, 0x04, 0x08, 0x19, 0x03, 0x17, 0x2D, 0x34, 0x06, 0x11, 0x12, 0x14,
                                 0x18, 0x09, 0x0A, 0x1B, 0x2C, 0x3D, 0x05, 0x21, 0x13, 0x24, 0x28, 0x3C};

} // namespace

GameProfile oxTableProfile() {
    GameProfile profile;
    profile.name = "OxTable";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    tables::setTableEngines<CGameClientEngine, OxRecordingView>(profile, [] { return createGameClientView(); });
    profile.messages = tables::tableMessages<CMD_S_GameFree, CMD_S_GameStart, CMD_S_PlaceJetton, CMD_S_GameEnd,
                                             CMD_S_PlaceJettonFail, CMD_S_CancelBanker>();
    profile.messages.push_back({SUB_S_CATCH_BANKER, CMD_S_CatchBanker::kSize});
    profile.scenes = tables::tableScenes<CMD_S_StatusFree, CMD_S_StatusPlay>(false);
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    // Has to be set before the round is put together, because the round calls it for its start
    // message.
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_GameStart{.wBankerUser = kNoChair, .lUserMaxScore = 1'000'000, .cbTimeLeave = 10});
    };
    // The player's loss of 1'000 matches the gold around it: 2'000'000 in the opening scene and
    // 1'999'000 in the closing free message.
    CMD_S_GameEnd end{.cbTimeLeave = 25,
                      .cbTableCardArray = kRoundCards,
                      .cbFirstHand = 3,
                      .lBankerScore = 900,
                      .nBankerTime = 1,
                      .lUserScore = -1'000};
    // The first value is true for a scene and false for a message. Chair 50 applies, the round
    // runs without a player as banker (kNoChair), and only after its end does chair 50 take the
    // seat.
    profile.round = {
        {true, GS_FREE,
         recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                      .lUserMaxScore = 2'000'000,
                                      .bEnableSysBanker = true,
                                      .lApplyBankerCondition = 500'000,
                                      .lAreaLimitScore = 10'000'000})},
        {false, SUB_S_APPLY_BANKER, recordBytes(CMD_S_ApplyBanker{50})},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = 2, .lJettonScore = 1'234'567})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 7, .cbJettonArea = 1, .lJettonScore = 1'000})},
        {false, SUB_S_GAME_END, recordBytes(end)},
        {false, SUB_S_CHANGE_BANKER, recordBytes(CMD_S_ChangeBanker{.wBankerUser = 50, .lBankerScore = 3'000'000})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5, .lUserScore = 1'999'000})},
    };
    // Tables of the 1920 x 1080 design: the second chip, then a chip on each of the first two areas.
    profile.turnScript = {"step 1", "tap 780 75", "step 0.5", "tap 434 555", "step 0.3", "tap 818 555", "step 1"};
    // The rounds run on without the player: each one must have echoed a bet of the player's.
    profile.playerActed = [](CGameFrameEngine& engine) {
        // The cast holds only for an engine this profile set up, which is a CGameClientEngine.
        return static_cast<CGameClientEngine&>(engine).bets().ownSum() > 0;
    };

    return profile;
}

} // namespace test
