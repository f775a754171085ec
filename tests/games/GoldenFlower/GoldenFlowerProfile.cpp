#include "Classes/Games/GoldenFlower/GameClientEngine.h"
#include "Classes/Games/GoldenFlower/GameClientView.h"
#include "tests/games/GoldenFlower/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/ProfileEngines.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace SANSHUN;

GameProfile goldenFlowerProfile() {
    GameProfile profile;
    profile.name = "GoldenFlower";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    setEngineMakers<CGameClientEngine, GoldenRecordingView>(
        profile, createGameClientView,
        seatEveryChair(kChairCount, [](std::uint16_t chair) -> std::uint8_t { return chair % 2 + 1; }));
    const CMD_S_GameStart start{.lMaxScore = 1000,
                                .lCellScore = 10,
                                .wBankerUser = 4,
                                .wCurrentUser = 0,
                                .cbPlayStatus = {1, 1, 1, 1, 1},
                                .lCurrentTimes = 1,
                                .lAnte = 10};
    CMD_S_GameEnd end;
    end.lGameScore = {-20, 90, -30, -20, -20};
    for (std::size_t chair = 0; chair < kChairCount; ++chair)
        end.cbCardData[chair] = {static_cast<std::uint8_t>(0x01 + chair), static_cast<std::uint8_t>(0x11 + chair),
                                 static_cast<std::uint8_t>(0x21 + chair)};
    profile.round = {
        {true, GS_T_FREE, recordBytes(CMD_S_StatusFree{})},
        {false, SUB_S_GAME_START, recordBytes(start)},
        {false, SUB_S_ADD_SCORE,
         recordBytes(CMD_S_AddScore{.wCompareState = BetKind::Follow,
                                    .wCurrentUser = 1,
                                    .wAddScoreUser = 0,
                                    .lAddScoreCount = 10,
                                    .lCurrentTimes = 1})},
        {false, SUB_S_LOOK_CARD, recordBytes(CMD_S_LookCard{.wLookCardUser = 1, .cbCardData = {0x02, 0x12, 0x22}})},
        {false, SUB_S_ADD_SCORE,
         recordBytes(CMD_S_AddScore{.wCompareState = BetKind::Raise,
                                    .wCurrentUser = 2,
                                    .wAddScoreUser = 1,
                                    .lAddScoreCount = 40,
                                    .lCurrentTimes = 2})},
        {false, SUB_S_GIVE_UP, recordBytes(CMD_S_Chair{.wChair = 2})},
        {false, SUB_S_ADD_SCORE,
         recordBytes(CMD_S_AddScore{.wCompareState = BetKind::Other,
                                    .wCurrentUser = 3,
                                    .wAddScoreUser = 2,
                                    .lAddScoreCount = 0,
                                    .lCurrentTimes = 2})},
        {false, SUB_S_WAIT_COMPARE, recordBytes(CMD_S_Chair{.wChair = 3})},
        {false, SUB_S_COMPARE_CARD,
         recordBytes(CMD_S_CompareCard{
             .wCompareUser = 3, .wCurrentUser = 4, .wComparedUser = {3, 1}, .wLostUser = 3, .wWinUser = 1})},
        {false, SUB_S_PLAYER_EXIT, recordBytes(CMD_S_Chair{.wChair = 0})},
        {false, SUB_S_OPEN_CARD, recordBytes(CMD_S_OpenCard{.wOpenUser = 4, .wKeptUser = kNoChair, .cbSystemOpen = 1})},
        {false, SUB_S_GAME_END, recordBytes(end)},
    };
    profile.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},
        {SUB_S_ADD_SCORE, CMD_S_AddScore::kSize},
        {SUB_S_GIVE_UP, CMD_S_Chair::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize},
        {SUB_S_COMPARE_CARD, CMD_S_CompareCard::kSize},
        {SUB_S_LOOK_CARD, CMD_S_LookCard::kSize},
        {SUB_S_PLAYER_EXIT, CMD_S_Chair::kSize},
        {SUB_S_OPEN_CARD, CMD_S_OpenCard::kSize},
        {SUB_S_WAIT_COMPARE, CMD_S_Chair::kSize},
    };
    profile.scenes = {
        {GS_T_FREE, CMD_S_StatusFree::kSize},
        {GS_T_PLAY, CMD_S_StatusPlay::kSize},
    };
    profile.sample = {SUB_S_ADD_SCORE, CMD_S_AddScore::kSize};
    profile.sampleBytes = [] {
        return recordBytes(CMD_S_AddScore{.wCompareState = BetKind::Follow,
                                          .wCurrentUser = 1,
                                          .wAddScoreUser = 0,
                                          .lAddScoreCount = 10,
                                          .lCurrentTimes = 1});
    };
    // On the 1920 x 1080 table the row of decisions lies along the bottom right. Follow when on turn; where follow is
    // not offered (the first turn of a hand), raise by one cell: add, then +1 and sure on the amounts that replace
    // the row. After a follow the panel is gone and the later taps meet the felt. Between hands the first tap is
    // the start button's, in the middle of the felt, where in play nothing takes a touch.
    profile.turnScript = {"tap 960 460", "step 4",      "tap 1566 84", "step 1", "tap 1773 84",
                          "step 0.3",    "tap 1190 82", "tap 1790 82", "step 2"};
    // The table has no back key: the player leaves by the menu's close button and the question it asks.
    profile.leaveScript = {"tap btnMenu", "step 0.5", "tap btnClose", "step 0.5", "tap DialogScene/Button_ok",
                           "step 1"};
    return profile;
}

} // namespace test
