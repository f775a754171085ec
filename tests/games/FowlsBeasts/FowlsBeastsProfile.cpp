#include "Classes/Games/FowlsBeasts/AnimalBattleView.h"
#include "Classes/Games/FowlsBeasts/GameClientEngine.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/FowlsBeasts/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace RAZADIDUDOVOZA;

GameProfile fowlsBeastsProfile() {
    GameProfile profile;
    profile.name = "FowlsBeasts";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    tables::setTableEngines<CGameClientEngine, LightRecordingView>(profile, [] { return createGameClientView(); });
    // Subs 103, 104 and 108 of any size are taken; the records are a list of any whole number.
    profile.messages = {
        {SUB_S_GAME_FREE, CMD_S_GameFree::kSize},
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},
        {SUB_S_PLACE_JETTON, CMD_S_PlaceJetton::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize},
        {SUB_S_PLACE_JETTON_FAIL, CMD_S_PlaceJettonFail::kSize},
        {SUB_S_CLEAR_JETTON, CMD_S_CeanJetton::kSize},
        {SUB_S_CONTINUE_JETTON, CMD_S_ContiueJetton::kSize},
    };
    profile.scenes = {
        {GS_FREE, CMD_S_StatusFree::kSize},
        {GS_PLACE_JETTON, CMD_S_StatusPlay::kSize},
        {GS_GAME_END, CMD_S_StatusPlay::kSize},
    };
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    profile.sampleBytes = [] { return recordBytes(CMD_S_GameStart{.lUserMaxScore = 1'000'000, .cbTimeLeave = 15}); };
    CMD_S_ContiueJetton repeat{.wChairID = 7};
    repeat.lUserJettonScore[kLion] = 1'000;
    repeat.lAllJettonScore[kLion] = 6'000;
    profile.round = {
        {true, GS_FREE,
         recordBytes(CMD_S_StatusFree{
             .cbTimeLeave = 5, .lUserMaxScore = 2'000'000, .wBankerUser = kNoChair, .bEnableSysBanker = 1})},
        {false, SUB_S_SEND_RECORD, recordBytes(recordOf(kResultLion))},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = kShark, .lJettonScore = 5'000, .cbAndroid = 1})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 7, .cbJettonArea = kLion, .lJettonScore = 1'000})},
        {false, SUB_S_CONTINUE_JETTON, recordBytes(repeat)},
        {false, SUB_S_GAME_END,
         recordBytes(CMD_S_GameEnd{.cbTimeLeave = 20,
                                   .cbTargetLamp = kSharkLamp,
                                   .cbBonusLamp = 20,
                                   .cbShaYuAddMulti = 4,
                                   .lUserScore = 11'000})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})},
    };
    // The betting panel slides up in a second: the 1,000 chip, then the lion and the beasts.
    profile.turnScript = {"step 1.2", "tap 340 72", "step 0.3", "tap 930 255", "step 0.3", "tap 1340 450", "step 1"};
    // The rounds run on without the player: each one must have echoed a bet of the player's.
    // A round joined under way is not the player's: it counts from the betting the player was told of.
    profile.roundUnderWay = [](CGameFrameEngine& engine) {
        return engine.GetGameStatus() != GS_FREE && static_cast<CGameClientEngine&>(engine).roundFromItsStart();
    };
    profile.playerActed = [](CGameFrameEngine& engine) {
        return static_cast<CGameClientEngine&>(engine).bets().ownSum() > 0;
    };
    return profile;
}

} // namespace test
