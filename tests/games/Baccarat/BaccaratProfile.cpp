/*
 * Describes baccarat to the test code shared by the games: which engine and views to build, which
 * messages and scenes exist, and a scripted round to play through them. The round begins with the
 * free scene and passes through betting and the result to the next free phase, with bankers
 * changing on the way. The turn script and playerActed cover the player's side, by taps on the
 * screen and a look at the engine's own stakes.
 */
#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "Classes/Games/Baccarat/GameClientView.h"
#include "tests/games/Baccarat/RecordingView.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/common/GameProfile.h"

namespace test {

using namespace BACCARATNEW;

GameProfile baccaratProfile() {
    GameProfile profile;
    profile.name = "Baccarat";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    // The engine is paired with a recording view, and the lambda supplies the game's real view.
    tables::setTableEngines<CGameClientEngine, BaccaratRecordingView>(profile, [] { return createGameClientView(); });
    profile.messages = tables::tableMessages<CMD_S_GameFree, CMD_S_GameStart, CMD_S_PlaceJetton, CMD_S_GameEnd,
                                             CMD_S_PlaceBetFail, CMD_S_CancelBanker>();
    profile.scenes = tables::tableScenes<CMD_S_StatusFree, CMD_S_StatusPlay>(true);
    profile.sample = {SUB_S_GAME_START, CMD_S_GameStart::kSize};
    // Must be set before round below, which calls it to get its start message; an empty function
    // would throw there.
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_GameStart{
            .cbTimeLeave = 10, .wBankerUser = kNoChair, .lBankerScore = 100'000'000, .lPlayBetScore = 1'000'000});
    };
    // The flag at the front of an entry marks a scene message, numbered by status; the others are
    // game messages, numbered by sub. The order matters: bets come after the start and before the
    // end. Chair 50 applies, becomes banker after the result and then cancels. The stakes include
    // 1,234,567, which is no round amount, and one bet marked as a robot's. The banker's hand has
    // two cards, so its third slot is 0.
    profile.round = {
        {true, GS_FREE,
         recordBytes(CMD_S_StatusFree{.cbTimeLeave = 5,
                                      .lPlayFreeSocre = 2'000'000,
                                      .wBankerUser = kNoChair,
                                      .lBankerScore = 100'000'000,
                                      .bEnableSysBanker = true,
                                      .lApplyBankerCondition = 500'000,
                                      .lAreaLimitScore = 10'000'000})},
        {false, SUB_S_APPLY_BANKER, recordBytes(CMD_S_ApplyBanker{50})},
        {false, SUB_S_GAME_START, profile.sampleBytes()},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = 2, .lJettonScore = 1'234'567})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 2, .cbJettonArea = 5, .lJettonScore = 1'000, .cbAndroid = true})},
        {false, SUB_S_PLACE_JETTON,
         recordBytes(CMD_S_PlaceJetton{.wChairID = 7, .cbJettonArea = 1, .lJettonScore = 1'000})},
        {false, SUB_S_GAME_END,
         recordBytes(CMD_S_GameEnd{.cbTimeLeave = 20,
                                   .cbCardCount = {3, 2},
                                   .cbTableCardArray = {{{0x01, 0x02, 0x19}, {0x0D, 0x07, 0}}},
                                   .lBankerScore = 1'000,
                                   .lPlayAllScore = -1'000})},
        {false, SUB_S_CHANGE_BANKER, recordBytes(CMD_S_ChangeBanker{.wBankerUser = 50, .lBankerScore = 3'000'000})},
        {false, SUB_S_CANCEL_BANKER, recordBytes(CMD_S_CancelBanker{50})},
        {false, SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})},
    };
    // On the 1920 x 1080 design: the second chip, then a chip on the player and one on the banker.
    profile.turnScript = {"step 1", "tap 618 80", "step 0.5", "tap 500 440", "step 0.3", "tap 1420 440", "step 1"};
    // The rounds run on without the player: each one must have taken a bet of the player's.
    profile.playerActed = [](CGameFrameEngine& engine) {
        // The cast holds because setTableEngines above was given CGameClientEngine as this
        // profile's engine. The sum covers the player's own stakes, so bets by other chairs do not
        // satisfy it.
        return static_cast<CGameClientEngine&>(engine).bets().ownSum() > 0;
    };
    return profile;
}

} // namespace test
