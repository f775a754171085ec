/*
 * Describes this game as data, so that shared test code can run it without knowing its messages.
 * The profile holds makers for the engine and its views, one round in playing order, the byte
 * sizes of messages and scenes, a sample message and a script of taps. The round's bytes are
 * encoded from the same record types that supply the sizes, so a changed record alters both
 * together.
 */
#include "Classes/Games/GoBang/GameClientEngine.h"
#include "Classes/Games/GoBang/GameClientView.h"
#include "tests/games/GoBang/RecordingView.h"
#include "tests/games/common/GameProfile.h"
#include "tests/games/common/ProfileEngines.h"
#include "tests/games/common/RecordBytes.h"

namespace test {

using namespace GOBANG;

GameProfile goBangProfile() {
    GameProfile profile;
    profile.name = "GoBang";
    profile.kind = kKindID;
    profile.chairs = kChairCount;
    // Takes both the recording view, as a type, and the maker of the game's real view, with every
    // chair seated.
    setEngineMakers<CGameClientEngine, GoBangRecordingView>(profile, createGameClientView, seatEveryChair(kChairCount));
    // In each entry, true marks a scene and the number is a game status; false marks a message and
    // the number is its sub. The order matters: the scene comes before the start and the start
    // before the stones. The list repeats the two stones already placed, and the take-back of 2
    // then empties the board before the end.
    profile.round = {
        {true, GS_FREE, recordBytes(CMD_S_StatusFree{.wBlackUser = 0})},
        {false, SUB_S_GAME_START, recordBytes(CMD_S_GameStart{.wGameTime = 60, .wBlackUser = 0})},
        {false, SUB_S_SET_SCORE_RESULT, recordBytes(CMD_S_SetScoreResult{.cbAgree = 1})},
        {false, SUB_S_PLACE_CHESS,
         recordBytes(
             CMD_S_PlaceChess{.cbXPos = 7, .cbYPos = 7, .wPlaceUser = 0, .wCurrentUser = 1, .wMoveTime = {60, 60}})},
        {false, SUB_S_PLACE_CHESS,
         recordBytes(
             CMD_S_PlaceChess{.cbXPos = 8, .cbYPos = 8, .wPlaceUser = 1, .wCurrentUser = 0, .wMoveTime = {60, 60}})},
        {false, SUB_S_CHESS_MANUAL, {7, 7, kBlackStone, 8, 8, kWhiteStone}},
        {false, SUB_S_REGRET_RESULT, recordBytes(CMD_S_RegretResult{.wRegretUser = 0, .wRegretCount = 2})},
        {false, SUB_S_GAME_END, recordBytes(CMD_S_GameEnd{.wWinUser = 0, .lUserScore = {1, -1}})},
    };
    // Only messages of one fixed size belong here. The move list is left out because its length
    // varies with the number of stones, 3 bytes for each.
    profile.messages = {
        {SUB_S_GAME_START, CMD_S_GameStart::kSize},
        {SUB_S_PLACE_CHESS, CMD_S_PlaceChess::kSize},
        {SUB_S_REGRET_FAILE, CMD_S_RegretFaile::kSize},
        {SUB_S_REGRET_RESULT, CMD_S_RegretResult::kSize},
        {SUB_S_GAME_END, CMD_S_GameEnd::kSize},
        {SUB_S_REQ_SET_SCORE, CMD_S_ReqSetScore::kSize},
        {SUB_S_SET_SCORE_RESULT, CMD_S_SetScoreResult::kSize},
        {SUB_S_OFFLINE, CMD_S_OffLIneMsg::kSize},
    };
    profile.scenes = {
        {GS_FREE, CMD_S_StatusFree::kSize},
        {GS_PLAYING, CMD_S_StatusPlay::kSize},
    };
    // The engine accepts a scene with a status other than the two above.
    profile.takesUnknownStatus = true;
    // Sub and size must match the record that sampleBytes encodes just below.
    profile.sample = {SUB_S_PLACE_CHESS, CMD_S_PlaceChess::kSize};
    profile.sampleBytes = [] {
        const auto encoded = encodeRecord(
            CMD_S_PlaceChess{.cbXPos = 3, .cbYPos = 4, .wPlaceUser = 1, .wCurrentUser = 0, .wMoveTime = {60, 60}});
        return std::vector<std::uint8_t>(encoded.begin(), encoded.end());
    };
    // A turn on the lobby's design: ready (left, under the own panel), the fee dialog's OK (black proposes, white
    // accepts), four points each tapped twice (a taken one does nothing) with time for the robot's replies, the
    // give-up (lower right), and the result panel's OK. No tap meets the cancel buttons, which would leave.
    profile.turnScript = {
        "tap 210 300", "step 1",      "tap 784 370",  "step 2",       "tap 959 537",  "tap 959 537", "step 2.5",
        "tap 886 537", "tap 886 537", "step 2.5",     "tap 1032 610", "tap 1032 610", "step 2.5",    "tap 813 464",
        "tap 813 464", "step 2.5",    "tap 1710 110", "step 1.5",     "tap 964 250",  "step 1",
    };
    return profile;
}

} // namespace test
