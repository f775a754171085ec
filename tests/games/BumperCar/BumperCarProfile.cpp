/*
 * Describes the BumperCar table to the shared game tests: how to make its engines, which messages
 * and scenes it takes, a sample round, and the scripts that play a turn and leave. The engines and
 * common message shapes come from the betting tables' kit, to which this adds the table's own
 * records. The kit seats the player on chair 7 with 2,000,000 gold, and the round's records rely
 * on both.
 */
#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "Classes/Games/BumperCar/GameClientView.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/BumperCar/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace PENGPENGCAR;

GameProfile bumperCarProfile() {
    GameProfile profile;
    profile.name = "BumperCar";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    // The screen is passed as a function, so every engine made over the real screen gets a new
    // one.
    tables::setTableEngines<CGameClientEngine, CarRecordingView>(profile, [] { return createGameClientView(); });
    profile.messages = tables::tableMessages<CMD_S_GameFree, CMD_S_GameStart, CMD_S_PlaceJetton, CMD_S_GameEnd,
                                             CMD_S_PlaceJettonFail, CMD_S_CancelBanker>();
    // This must follow the assignment above, which replaces the whole list.
    profile.messages.push_back({SUB_S_CHECK_IMAGE, CMD_C_CheckImage::kSize});
    profile.scenes = tables::tableScenes<CMD_S_StatusFree, CMD_S_StatusPlay>(false);
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    // The round below calls this for its start record, so it has to be set first.
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_GameStart{
            .wBankerUser = kNoChair, .lBankerScore = 100'000'000, .lUserMaxScore = 2'000'000, .cbTimeLeave = 15});
    };
    // True marks an entry scene, false a game message. Chair 50 applies and takes the banker's
    // seat after the result; of the three bets only chair 7's is the player's own.
    profile.round = {
        {true, GS_FREE,
         recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                      .lUserMaxScore = 2'000'000,
                                      .lBankerScore = 100'000'000,
                                      .bEnableSysBanker = 1,
                                      .lApplyBankerCondition = 500'000,
                                      .lAreaLimitScore = 50'000'000})},
        {false, SUB_S_APPLY_BANKER, recordBytes(CMD_S_ApplyBanker{50})},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(
             CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = 2, .lJettonScore = 1'234'567, .cbAndroid = true})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 2, .cbJettonArea = 8, .lJettonScore = 100})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 7, .cbJettonArea = 1, .lJettonScore = 1'000})},
        {false, SUB_S_GAME_END,
         recordBytes(CMD_S_GameEnd{.cbTimeLeave = 20, .cbCarSlot = 17, .lBankerScore = -38'000, .lUserScore = 38'000})},
        {false, SUB_S_CHANGE_BANKER, recordBytes(CMD_S_ChangeBanker{.wBankerUser = 50, .lBankerScore = 3'000'000})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})},
    };
    // The 1,000 chip, then a big car and a small one.
    profile.turnScript = {"step 1", "tap 885 65", "step 0.3", "tap 430 665", "step 0.3", "tap 1030 460", "step 1"};
    // The rounds run on without the player: each one must have echoed a bet of the player's.
    // A round joined under way is not the player's: it counts from the betting the player was told of.
    profile.roundUnderWay = [](CGameFrameEngine& engine) {
        // The cast is unchecked: it holds because both makers above build a CGameClientEngine.
        return engine.GetGameStatus() != GS_FREE && static_cast<CGameClientEngine&>(engine).roundFromItsStart();
    };
    // The engine's own bets are asked, not the script, so a tap that placed nothing does not count
    // as acting.
    profile.playerActed = [](CGameFrameEngine& engine) {
        return static_cast<CGameClientEngine&>(engine).bets().ownSum() > 0;
    };
    // The table takes no key: the exit button and the question's OK.
    profile.leaveScript = {"tap Btn_BCar_Exit", "step 0.5", "tap DialogScene/Button_ok", "step 1"};
    return profile;
}

} // namespace test
