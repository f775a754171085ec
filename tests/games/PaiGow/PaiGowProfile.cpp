#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "Classes/Games/PaiGow/GameClientView.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/PaiGow/RecordingView.h"
#include "tests/games/common/GameProfile.h"

namespace test {

using namespace WENZHOUTWO;

namespace {

/// The banker's 2♦ 8♣ against the first door's Q♦ 8♥, the second's 5♦ 5♥ and the third's J♦ 9♥.
constexpr TableCards kRoundCards{0x02, 0x18, 0x0C, 0x28, 0x05, 0x25, 0x0B, 0x29};

} // namespace

GameProfile paiGowProfile() {
    GameProfile profile;
    profile.name = "PaiGow";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    tables::setTableEngines<CGameClientEngine, PaiGowRecordingView>(profile, [] { return createGameClientView(); });
    profile.messages = tables::tableMessages<CMD_S_GameFree, CMD_S_GameStart, CMD_S_PlaceJetton, CMD_S_GameEnd,
                                             CMD_S_PlaceJettonFail, CMD_S_CancelBanker>();
    profile.scenes = tables::tableScenes<CMD_S_StatusFree, CMD_S_StatusPlay>(true);
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_GameStart{.wBankerUser = kNoChair, .lUserMaxScore = 1'000'000, .cbTimeLeave = 10});
    };
    profile.round = {
        {true, GS_FREE,
         recordBytes(CMD_S_StatusFree{
             .cbTimeLeave = 5, .lUserMaxScore = 2'000'000, .wBankerUser = kNoChair, .lAreaLimitScore = 10'000'000})},
        {false, SUB_S_APPLY_BANKER, recordBytes(CMD_S_ApplyBanker{50})},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = 2, .lJettonScore = 1'234'567})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 7, .cbJettonArea = 1, .lJettonScore = 1'000})},
        {false, SUB_S_GAME_END,
         recordBytes(CMD_S_GameEnd{
             .cbTimeLeave = 20, .cbTableCardArray = kRoundCards, .wBankerUser = kNoChair, .lUserScore = -1'000})},
        {false, SUB_S_CHANGE_BANKER, recordBytes(CMD_S_ChangeBanker{.wBankerUser = 50, .lBankerScore = 3'000'000})},
        {false, SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{.szCancelUser = "nobody"})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})},
    };
    // On the 1920 x 1080 design: the second chip, then a chip on the first and the second door.
    profile.turnScript = {"step 1", "tap 738 75", "step 0.5", "tap 720 470", "step 0.3", "tap 1150 470", "step 1"};
    // The rounds run on without the player: each one must have taken a bet of the player's.
    profile.playerActed = [](CGameFrameEngine& engine) {
        return static_cast<CGameClientEngine&>(engine).bets().ownSum() > 0;
    };
    return profile;
}

} // namespace test
