#include "Classes/Games/GoBang/Messages.h"
#include "standin/games/GoBang/GoBangTable.h"
#include "tests/games/common/FakeTable.h"

#include "tests/games/GoBang/WireBytes.h"

#include <gtest/gtest.h>

using namespace GOBANG;
using standin::gobang::GoBangTable;

namespace {

using test::Bytes;
using test::bytesOf;

/// Two people at a table with 1000 gold each; the game started, chair 0 black.
struct TwoPeople {
    TwoPeople() {
        table.setScore(0, 1000);
        table.setScore(1, 1000);
        game.onStart(table);
    }
    // The result tells whether the message could be read, not whether a stone was placed: a move
    // out of turn or on a taken point returns true as well. To learn what was placed, look at the
    // SUB_S_PLACE_CHESS messages or the manual.
    bool move(ChairId chair, std::uint8_t x, std::uint8_t y) {
        return game.onMessage(table, chair, SUB_C_PLACE_CHESS, bytesOf(CMD_C_PlaceChess{x, y}));
    }
    bool send(ChairId chair, std::uint16_t sub, const Bytes& bytes = {}) {
        return game.onMessage(table, chair, sub, bytes);
    }
    // Expects exactly one game end since the fixture was built, so it does not suit a test that
    // finishes two games. With no end recorded it notes the failure and returns a default record,
    // since back() on an empty list would be undefined.
    CMD_S_GameEnd end() const {
        const auto ends = table.of(SUB_S_GAME_END);
        EXPECT_EQ(ends.size(), 1u);
        return ends.empty() ? CMD_S_GameEnd{} : *decodeRecord<CMD_S_GameEnd>(ends.back().data);
    }

    test::FakeTable table{2};
    GoBangTable game;
};

TEST(GoBangStandin, BlackAlternatesAndMovesOutOfTurnOrOnATakenPointAreIgnored) {
    // Takes the game rather than the fixture, so it can also ask a table at which no game has
    // started yet.
    const auto freeBlack = [](const GoBangTable& game) {
        return decodeRecord<CMD_S_StatusFree>(game.scene(0))->wBlackUser;
    };
    EXPECT_EQ(freeBlack(GoBangTable()), 0) << "the free scene names the first game's black";
    TwoPeople t;
    ASSERT_EQ(t.game.blackChair(), 0);
    EXPECT_EQ(decodeRecord<CMD_S_GameStart>(t.table.of(SUB_S_GAME_START)[0].data)->wGameTime, 60);
    EXPECT_TRUE(t.move(1, 7, 7)) << "white before black";
    EXPECT_TRUE(t.move(0, 7, 7));
    EXPECT_TRUE(t.move(1, 7, 7)) << "taken";
    EXPECT_TRUE(t.move(1, 15, 2)) << "off the board";
    // Four moves were sent above and one message went out, so the other three were dropped without
    // an answer. The fields checked next show that the one placed was black's.
    ASSERT_EQ(t.table.of(SUB_S_PLACE_CHESS).size(), 1u);
    const auto placed = decodeRecord<CMD_S_PlaceChess>(t.table.of(SUB_S_PLACE_CHESS)[0].data);
    EXPECT_EQ(placed->wPlaceUser, 0);
    EXPECT_EQ(placed->wCurrentUser, 1);
    EXPECT_EQ(t.game.currentChair(), 1);
    // The payload ends after x, so there is no y to read. This is the case where the handler
    // returns false, unlike the readable but ignored moves above.
    EXPECT_FALSE(t.send(1, SUB_C_PLACE_CHESS, {7})) << "a move that cannot be read";

    // Giving up ends the first game, and from then on the free scene already names chair 1, before
    // the next start.
    t.send(0, SUB_C_GIVEUP);
    EXPECT_EQ(freeBlack(t.game), 1) << "and between games the next one's";
    t.game.onStart(t.table);
    EXPECT_EQ(t.game.blackChair(), 1);
    // The first game left a stone at 7, 7; a new start has to begin with an empty move list.
    EXPECT_TRUE(t.game.board().manual().empty());
}

TEST(GoBangStandin, FiveInARowWinsTheAgreedFeeAndASecondAnswerIsIgnored) {
    TwoPeople t;
    t.send(0, SUB_C_SET_SCORE, bytesOf(CMD_C_SetScore{.lScore = 300}));
    const auto asked = t.table.of(SUB_S_REQ_SET_SCORE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].chair, 1);
    EXPECT_EQ(decodeRecord<CMD_S_ReqSetScore>(asked[0].data)->lScore, 300);
    // The yes settles the question, so the no that follows finds nothing to answer: there is still
    // one result and the fee stays at 300.
    t.send(1, SUB_C_ANSWER_SCORE, {1});
    t.send(1, SUB_C_ANSWER_SCORE, {0});
    ASSERT_EQ(t.table.of(SUB_S_SET_SCORE_RESULT).size(), 1u);
    EXPECT_EQ(t.game.agreedFee(), 300);

    // Black fills 0 to 3 on row 0 while white fills 0 to 3 on row 1. After the loop both have four
    // and it is black's turn, so the stone at 4, 0 makes five before white can.
    for (std::uint8_t i = 0; i < 4; ++i) {
        t.move(0, i, 0);
        t.move(1, i, 1);
    }
    t.move(0, 4, 0);
    EXPECT_EQ(t.end().wWinUser, 0);
    EXPECT_EQ(t.end().lUserScore, (std::array<Score, 2>{300, -300}));
    // The changes are listed in chair order and cancel out: what the winner gains is what the
    // loser pays.
    EXPECT_EQ(t.table.changes, (std::vector<Score>{300, -300}));
    EXPECT_EQ(t.game.gameStatus(), GS_FREE);
}

TEST(GoBangStandin, AFeeBeyondEitherPlayersGoldOrRefusedIsNoFee) {
    // The rows cover the limits: a fee equal to all the gold is allowed, one more is not, nor is a
    // negative one. A fee of 0 that is accepted counts as agreed, although it pays the same as no
    // fee.
    const struct {
        Score fee;
        std::uint8_t answer;
        bool agreed;
    } cases[] = {{1000, 1, true}, {1001, 1, false}, {-1, 1, false}, {100, 0, false}, {0, 1, true}};
    for (const auto& c : cases) {
        TwoPeople t;
        t.table.setScore(1, 1000);
        t.send(0, SUB_C_SET_SCORE, bytesOf(CMD_C_SetScore{.lScore = c.fee}));
        t.send(1, SUB_C_ANSWER_SCORE, {c.answer});
        const auto result = t.table.of(SUB_S_SET_SCORE_RESULT);
        // One result is due on every row, whether the amount or the answer decided it.
        ASSERT_EQ(result.size(), 1u) << c.fee;
        EXPECT_EQ(result[0].chair, kNoChair) << "both hear it";
        EXPECT_EQ(result[0].data, Bytes{std::uint8_t(c.agreed ? 1 : 0)}) << c.fee;
        // Chair 0 gives up so that chair 1 wins, and the agreed fee can be read from chair 1's
        // score: 1000 on the first row, 0 on the refused ones.
        t.send(0, SUB_C_GIVEUP);
        EXPECT_EQ(t.end().wWinUser, 1);
        EXPECT_EQ(t.end().lUserScore[1], c.agreed ? c.fee : 0) << c.fee;
    }
}

TEST(GoBangStandin, ARobotAgreesToOneRegretAGameAndRefusesPeace) {
    TwoPeople t;
    t.table.setRobot(1, true);
    t.move(0, 7, 7);
    // The robot does not reply inside the call that places black's stone; it needs the clock to
    // run, and three seconds are enough for its move.
    t.table.step(3);
    ASSERT_EQ(t.game.board().manual().size(), 2u) << "the robot replied";
    // It is black's turn again, so taking back black's own move means taking the reply as well:
    // two moves go, the board is empty and black is still to move.
    t.send(0, SUB_C_REGRET_REQ);
    const auto result = t.table.of(SUB_S_REGRET_RESULT);
    ASSERT_EQ(result.size(), 1u);
    const auto regret = decodeRecord<CMD_S_RegretResult>(result[0].data);
    EXPECT_EQ(regret->wRegretUser, 0);
    EXPECT_EQ(regret->wRegretCount, 2) << "the asker's move and the reply";
    EXPECT_TRUE(t.game.board().manual().empty());
    EXPECT_EQ(t.game.currentChair(), 0);

    // Sets up the same position as before the first request, so that the regret already granted is
    // the only difference when the robot refuses.
    t.move(0, 7, 7);
    t.table.step(3);
    t.send(0, SUB_C_REGRET_REQ);
    ASSERT_EQ(t.table.of(SUB_S_REGRET_FAILE).size(), 1u);
    EXPECT_EQ(t.table.of(SUB_S_REGRET_FAILE)[0].data, Bytes{kRegretRefused});

    t.send(0, SUB_C_PEACE_REQ);
    ASSERT_EQ(t.table.of(SUB_S_PEACE_ANSWER).size(), 1u);
    // The answer goes to the chair that asked, not to both.
    EXPECT_EQ(t.table.of(SUB_S_PEACE_ANSWER)[0].chair, 0);
}

TEST(GoBangStandin, ARobotOnBlackProposesTheFeeAndARobotOnWhiteAcceptsIt) {
    // In the second game chair 1 has black, so a robot on chair 1 proposes the fee and a robot on
    // chair 0 is the one asked.
    for (const ChairId robot : {ChairId(0), ChairId(1)}) {
        TwoPeople t;
        t.table.setRobot(robot, true);
        // The second game, chair 1 black.
        t.send(0, SUB_C_GIVEUP);
        // The end of the first game leaves the table marked as concluded. The flag is put back by
        // hand before the second game starts at the same fake table.
        t.table.concluded = false;
        t.game.onStart(t.table);
        ASSERT_EQ(t.game.blackChair(), 1);
        // The robot's question and its answer both wait for the clock, hence the step of one
        // second in either branch, while the person's side takes effect at once.
        if (robot == 1) {
            t.table.step(1);
            const auto asked = t.table.of(SUB_S_REQ_SET_SCORE);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].chair, 0);
            EXPECT_EQ(decodeRecord<CMD_S_ReqSetScore>(asked[0].data)->lScore, GoBangTable::kRobotFee);
            t.send(0, SUB_C_ANSWER_SCORE, {1});
        } else {
            t.send(1, SUB_C_SET_SCORE, bytesOf(CMD_C_SetScore{.lScore = 50}));
            t.table.step(1);
        }
        EXPECT_EQ(t.game.agreedFee(), robot == 1 ? GoBangTable::kRobotFee : 50) << robot;
    }
}

TEST(GoBangStandin, PeopleAnswerRegretAndPeaceAndAnAgreedPeaceIsADraw) {
    TwoPeople t;
    t.move(0, 7, 7);
    // White has not replied yet, so only one move is taken back here, against two when the
    // opponent has already answered the move.
    t.send(0, SUB_C_REGRET_REQ);
    ASSERT_EQ(t.table.of(SUB_S_REGRET_REQ).size(), 1u);
    EXPECT_EQ(t.table.of(SUB_S_REGRET_REQ)[0].chair, 1);
    t.send(1, SUB_C_REGRET_ANSWER, {1});
    ASSERT_EQ(t.table.of(SUB_S_REGRET_RESULT).size(), 1u);
    EXPECT_EQ(decodeRecord<CMD_S_RegretResult>(t.table.of(SUB_S_REGRET_RESULT)[0].data)->wRegretCount, 1);

    t.send(1, SUB_C_PEACE_REQ);
    t.send(0, SUB_C_PEACE_ANSWER, {1});
    // A draw is an end without a winner. The score changes are still recorded, as a zero for each
    // chair.
    EXPECT_EQ(t.end().wWinUser, kNoChair);
    EXPECT_EQ(t.table.changes, (std::vector<Score>{0, 0}));
}

TEST(GoBangStandin, TheMoveClockAndLeavingLose) {
    {
        TwoPeople t;
        // Black moves first so that the clock that runs out is white's; chair 0 then wins without
        // another move.
        t.move(0, 7, 7);
        t.table.step(GoBangTable::kMoveSeconds + 1);
        EXPECT_EQ(t.end().wWinUser, 0) << "white's clock ran out";
    }
    {
        TwoPeople t;
        t.game.onLeave(t.table, 0);
        EXPECT_EQ(t.end().wWinUser, 1);
    }
}

TEST(GoBangStandin, APlayerJoiningInPlayGetsTheSceneAndThenTheMoves) {
    TwoPeople t;
    t.move(0, 7, 7);
    t.move(1, 8, 8);
    const auto scene = decodeRecord<CMD_S_StatusPlay>(t.game.scene(1));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->wCurrentUser, 0);
    // The play scene is followed by a separate message with the moves. It holds three bytes a
    // move, x, y and stone, so two moves make the six bytes below.
    t.game.onSceneTaken(t.table, 1);
    const auto lists = t.table.of(SUB_S_CHESS_MANUAL);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].data, (Bytes{7, 7, kBlackStone, 8, 8, kWhiteStone}));
}

TEST(GoBangStandin, AnOpponentWhoseConnectionDropsIsCountedDownForTheOtherAndComesBackToAFreshMoveClock) {
    TwoPeople t;
    t.move(0, 7, 7);
    // Uses up most of white's move time before the connection drops, so that a clock that is
    // started afresh can be told from one that runs on.
    t.table.step(50);
    t.game.onOffline(t.table, 1, GoBangTable::kOfflineSeconds);
    const auto told = t.table.of(SUB_S_OFFLINE);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].chair, 0) << "the opponent is told";
    // The first byte is 1 while the countdown runs, with the seconds after it; on the return both
    // are 0.
    EXPECT_EQ(told[0].data, (Bytes{1, GoBangTable::kOfflineSeconds}));

    // The opponent's play scene, taken during the countdown, shows what is left of it; the player's own does not.
    t.table.step(3);
    EXPECT_EQ(t.game.offlineLeft(1), GoBangTable::kOfflineSeconds - 3);
    const auto opponentScene = decodeRecord<CMD_S_StatusPlay>(t.game.scene(0));
    EXPECT_EQ(opponentScene->cbOffline, 1);
    EXPECT_EQ(opponentScene->cbLeftTime, GoBangTable::kOfflineSeconds - 3);
    EXPECT_EQ(decodeRecord<CMD_S_StatusPlay>(t.game.scene(1))->cbOffline, 0);

    t.game.onReturn(t.table, 1);
    ASSERT_EQ(t.table.of(SUB_S_OFFLINE).size(), 2u);
    EXPECT_EQ(t.table.of(SUB_S_OFFLINE)[1].data, (Bytes{0, 0}));
    EXPECT_EQ(decodeRecord<CMD_S_StatusPlay>(t.game.scene(0))->cbOffline, 0);
    // White's move clock, 53 s gone, starts again with the whole move time the scene gives.
    t.table.step(GoBangTable::kMoveSeconds - 1);
    EXPECT_TRUE(t.table.of(SUB_S_GAME_END).empty());
    EXPECT_EQ(t.game.offlineLeft(1), 0) << "the old countdown stopped";
    // One second short of the move time and then two more make one second past it, which shows
    // that the clock was started afresh but not stopped.
    t.table.step(2);
    EXPECT_EQ(t.end().wWinUser, 0);

    // The opponent of the player to move comes back: the mover's clock runs on as that player's screen shows it.
    TwoPeople u;
    u.move(0, 7, 7);
    u.table.step(50);
    u.game.onOffline(u.table, 0, GoBangTable::kOfflineSeconds);
    u.game.onReturn(u.table, 0);
    // With the 50 seconds before the drop this makes 61, enough to run out white's clock. Had
    // chair 0's return restarted it, only 11 seconds would have passed and there would be no end
    // yet.
    u.table.step(11);
    EXPECT_EQ(u.end().wWinUser, 0) << "white's clock ran out";
}

TEST(GoBangStandin, TheRobotCompletesFiveBlocksFoursAndOpenThrees) {
    // Lays the stones straight on a board without a game, so neither the turn order nor equal
    // numbers of stones matter.
    const auto boardOf = [](std::vector<std::pair<int, int>> black, std::vector<std::pair<int, int>> white) {
        CGameLogic board;
        for (auto [x, y] : black)
            board.PlaceChess(std::uint8_t(x), std::uint8_t(y), kBlackStone);
        for (auto [x, y] : white)
            board.PlaceChess(std::uint8_t(x), std::uint8_t(y), kWhiteStone);
        return board;
    };
    using Move = std::pair<std::uint8_t, std::uint8_t>;
    // White to move in each.
    EXPECT_EQ(GoBangTable::robotMove(boardOf({}, {}), kWhiteStone), (Move{7, 7})) << "the centre first";
    // White's four can be completed at 0, 5 or at 5, 5, so only the row is checked. Blocking
    // black's four would give row 0 instead.
    EXPECT_EQ(
        GoBangTable::robotMove(boardOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}), kWhiteStone)
            .second,
        5)
        << "its own five before blocking";
    // Black's four starts at the edge, which leaves 4, 3 as the one point that blocks it.
    EXPECT_EQ(GoBangTable::robotMove(boardOf({{0, 3}, {1, 3}, {2, 3}, {3, 3}}, {{9, 9}}), kWhiteStone), (Move{4, 3}));
    // Both ends of the three are good blocks, so either passes. The coordinates are cast to int
    // for the message because a std::uint8_t would print as a character.
    const Move open = GoBangTable::robotMove(boardOf({{5, 7}, {6, 7}, {7, 7}}, {{0, 0}}), kWhiteStone);
    EXPECT_TRUE(open == (Move{4, 7}) || open == (Move{8, 7})) << int(open.first) << "," << int(open.second);
}

} // namespace
