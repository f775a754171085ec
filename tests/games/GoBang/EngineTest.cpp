/*
 * Feeds the client engine encoded server messages and scenes, then reads the effect from the
 * recorded view, the move store and the engine's status. The move store is a process-wide instance
 * that the engine shares with the tests, so seatPlayers has to come first in a test to drop the
 * old store and build a new kernel, view and engine. Messages name server chairs, while the
 * recorded lines name view seats: the own player is seat 1 and the opponent seat 0, whichever
 * chairs they hold.
 */
#include "Classes/Games/GoBang/GameClientEngine.h"
#include "tests/games/GoBang/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include "tests/games/GoBang/WireBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace GOBANG;

namespace {

using test::Bytes;
using test::bytesOf;

/// An engine at a table of two with the player on `ownChair`, its screen recorded.
class GoBangEngine : public ::testing::Test {
protected:
    // May be called again within a test to get a fresh table, as the game end cases do.
    void seatPlayers(std::uint16_t ownChair) {
        // The store outlives any engine, so stones from an earlier test would otherwise still be
        // on the board.
        CGameLogic::destroyInstance();
        // The old engine goes before its kernel is replaced, since it was given a plain pointer to
        // that kernel.
        m_engine.reset();
        m_kernel = std::make_unique<test::FakeKernel>();
        m_own = ownChair;
        auto view = std::make_unique<test::GoBangRecordingView>();
        // The pointer is taken before the view is moved into the engine, which owns it from then
        // on.
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(m_kernel.get());
        m_kernel->seat(ownChair, 10, 1, 500);
        // With two chairs, 1 - ownChair is the other one: 0 gives 1 and 1 gives 0.
        m_kernel->seat(1 - ownChair, 20, 2, 700);
        // Lines logged during the setup are dropped, so a test sees only what its own messages
        // cause.
        m_view->calls.clear();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    // Passes the turn to the other chair. The move times are listed by chair: 40 for chair 0 and
    // 50 for chair 1, whoever places the stone.
    bool place(std::uint8_t x, std::uint8_t y, ChairId by) {
        return game(
            SUB_S_PLACE_CHESS,
            bytesOf(CMD_S_PlaceChess{
                .cbXPos = x, .cbYPos = y, .wPlaceUser = by, .wCurrentUser = ChairId(1 - by), .wMoveTime = {40, 50}}));
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it.
    void start(ChairId black) {
        ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.wGameTime = 60, .wBlackUser = black})));
    }
    const CGameLogic& board() const { return CGameLogic::getInstance(); }

    ChairId m_own = 0;
    std::unique_ptr<test::FakeKernel> m_kernel;
    // Not owned: it points into m_engine's view and is valid only as long as that engine lives.
    test::GoBangRecordingView* m_view = nullptr;
    // Declared after m_kernel so that it is destroyed first, while the kernel it points to still
    // exists.
    std::unique_ptr<CGameClientEngine> m_engine;
};

TEST_F(GoBangEngine, ThePlayerIsViewChairOneAndMessagesOfTheWrongSizeAreRefused) {
    seatPlayers(0);
    EXPECT_EQ(m_engine->SwitchChairID(0), kOwnSeat);
    EXPECT_EQ(m_engine->SwitchChairID(1), kOpponentSeat);
    EXPECT_EQ(m_engine->SwitchChairID(kNoChair), kNoChair);
    // Each size misses what the message needs: a game start has 7 bytes and gets 6, a placed stone
    // has 10 and gets 11, and 4 bytes cannot be a move list of 3 bytes an entry.
    const struct {
        std::uint16_t sub;
        std::size_t size;
    } wrong[] = {{SUB_S_GAME_START, 6},    {SUB_S_PLACE_CHESS, 11},     {SUB_S_REGRET_FAILE, 0},
                 {SUB_S_REGRET_RESULT, 9}, {SUB_S_GAME_END, 17},        {SUB_S_CHESS_MANUAL, 4},
                 {SUB_S_REQ_SET_SCORE, 9}, {SUB_S_SET_SCORE_RESULT, 2}, {SUB_S_OFFLINE, 1}};
    for (const auto& message : wrong)
        EXPECT_FALSE(game(message.sub, Bytes(message.size, 0))) << message.sub << " of " << message.size;
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_TRUE(game(SUB_S_CHESS_MANUAL, {})) << "an empty move list";
    EXPECT_TRUE(game(SUB_S_BLACK_TRADE, Bytes(5, 1)));
    EXPECT_TRUE(game(111, {}));
    // The free scene takes 2 bytes and the playing scene 19, so 3 and 18 are refused. Status 7 is
    // neither of the two and is accepted even with no data.
    EXPECT_FALSE(m_engine->OnEventSceneMessage(GS_FREE, false, Bytes(3, 0).data(), 3));
    EXPECT_FALSE(m_engine->OnEventSceneMessage(GS_PLAYING, false, Bytes(18, 0).data(), 18));
    EXPECT_TRUE(m_engine->OnEventSceneMessage(7, false, nullptr, 0));
}

TEST_F(GoBangEngine, GameStartOpensTheFeeDialogForBlackAndTheWaitingToastForWhite) {
    seatPlayers(1);
    start(1);
    // The line holds the dialog kind and then the fee: 2000 opens with 0, while 2001 further down
    // shows the 25 that was asked for.
    EXPECT_TRUE(m_view->called("teach 2000 0"));
    EXPECT_TRUE(m_view->called("current 1"));
    EXPECT_TRUE(m_view->called("reset"));
    EXPECT_TRUE(m_view->called("sound gobang_musicStart.mp3"));
    EXPECT_EQ(m_engine->GetGameStatus(), GS_PLAYING);
    m_view->calls.clear();
    start(0);
    EXPECT_TRUE(m_view->called("toast 请等待对家制定规则"));
    EXPECT_FALSE(m_view->called("teach 2000 0"));
    m_view->calls.clear();
    // The same start as before, so only the watching flag can account for the missing toast.
    m_kernel->lookon = true;
    start(0);
    EXPECT_FALSE(m_view->called("toast 请等待对家制定规则"));

    m_kernel->lookon = false;
    ASSERT_TRUE(game(SUB_S_REQ_SET_SCORE, bytesOf(CMD_S_ReqSetScore{.wChairID = 1, .lScore = 25})));
    EXPECT_TRUE(m_view->called("teach 2001 25"));
}

TEST_F(GoBangEngine, OnlyStonesTheStoreTakesAreDrawnMarkedAndSounded) {
    seatPlayers(0);
    start(0);
    m_view->calls.clear();
    // The calls return true even for stones that are not drawn: the message is well formed, and it
    // is the board store that turns the point down. 15 is the first index past the edge, as the
    // points run from 0 to 14.
    ASSERT_TRUE(place(7, 7, 0));
    ASSERT_TRUE(place(7, 7, 1)) << "taken";
    ASSERT_TRUE(place(15, 3, 1)) << "off the board";
    ASSERT_TRUE(place(3, 200, 1));
    ASSERT_TRUE(place(8, 8, 1));
    EXPECT_EQ(m_view->stones, (std::vector<tagChessManual>{{7, 7, kBlackStone}, {8, 8, kWhiteStone}}));
    EXPECT_TRUE(m_view->called("stone 7,7 1 sound own"));
    EXPECT_TRUE(m_view->called("stone 8,8 2 sound"));
    EXPECT_EQ(board().manual().size(), 2u);
    // The times come by chair and are shown by seat: the player on chair 0 is seat 1 and gets 40,
    // chair 1 is seat 0 and gets 50.
    EXPECT_TRUE(m_view->called("move 1 40")) << "chair 0's move time on the own panel";
    EXPECT_TRUE(m_view->called("move 0 50"));
}

TEST_F(GoBangEngine, ARejoinedGameDrawsEveryListedStoneQuietlyAndMarksTheLast) {
    seatPlayers(1);
    CMD_S_StatusPlay play{.wGameTime = 60, .wBlackUser = 0, .wCurrentUser = 1, .wMoveTime = {30, 45}};
    const Bytes scene = bytesOf(play);
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_PLAYING, false, scene.data(), scene.size()));
    EXPECT_TRUE(m_view->called("status 100"));
    EXPECT_TRUE(m_view->called("current 1"));
    m_view->calls.clear();
    // Seven entries of x, y and colour. 9,9 has no colour, 10,10 a colour with no stone, the
    // second 7,7 is taken and 16,0 lies off the board, which leaves three stones.
    ASSERT_TRUE(game(SUB_S_CHESS_MANUAL, {7, 7, 1, 8, 8, 2, 9, 9, 0, 10, 10, 3, 7, 7, 2, 16, 0, 1, 6, 6, 1}));
    EXPECT_EQ(m_view->stones, (std::vector<tagChessManual>{{7, 7, 1}, {8, 8, 2}, {6, 6, 1}}));
    EXPECT_EQ(board().manual(), m_view->stones) << "the store and the stones agree";
    EXPECT_FALSE(m_view->called("stone 7,7 1 sound"));
    // The mark is set once, after the whole list is drawn, so it is the last call.
    EXPECT_EQ(m_view->calls.back(), "mark 6,6");

    // A later take-back removes the stones with the moves.
    ASSERT_TRUE(game(SUB_S_REGRET_RESULT, bytesOf(CMD_S_RegretResult{.wRegretUser = 0, .wRegretCount = 2})));
    // Two of the three stones go, the newest first: 6,6 and then 8,8.
    EXPECT_EQ(m_view->stones, (std::vector<tagChessManual>{{7, 7, 1}}));
    EXPECT_EQ(board().manual(), m_view->stones);
    EXPECT_TRUE(m_view->called("mark 7,7"));
    // Chair 0 took back, and seen from chair 1 that is seat 0.
    EXPECT_TRUE(m_view->called("current 0"));
    EXPECT_FALSE(m_view->called("toast 悔棋成功!")) << "the opponent's take-back";
}

TEST_F(GoBangEngine, ATakeBackOfMoreThanTheListChangesNeitherStonesNorStore) {
    seatPlayers(0);
    start(0);
    place(7, 7, 0);
    m_view->calls.clear();
    // Two moves are asked for and one is there. Neither list may drop that one alone, or the drawn
    // stones and the store would part ways. The toast still comes, because the take-back is the
    // player's own.
    ASSERT_TRUE(game(SUB_S_REGRET_RESULT, bytesOf(CMD_S_RegretResult{.wRegretUser = 0, .wRegretCount = 2})));
    EXPECT_EQ(m_view->stones.size(), 1u);
    EXPECT_EQ(board().manual().size(), 1u);
    EXPECT_TRUE(m_view->called("toast 悔棋成功!"));
    ASSERT_TRUE(game(SUB_S_REGRET_RESULT, bytesOf(CMD_S_RegretResult{.wRegretUser = 0, .wRegretCount = 1})));
    EXPECT_TRUE(m_view->stones.empty());
    EXPECT_TRUE(m_view->called("mark none"));
}

TEST_F(GoBangEngine, TheGameEndTellsWinLossAndDrawFromTheOwnChair) {
    // The scores are sent by chair, 100 for chair 0 and -100 for chair 1, but shown own first, so
    // chair 1 reads -100 100. The result is 1 for a win, 0 for a loss and 2 for a draw, which
    // plays the winning sound.
    const struct {
        ChairId own;
        ChairId winner;
        const char* over;
        const char* sound;
    } cases[] = {
        {0, 0, "over 1 100 -100", "sound gobang_musicWin.mp3"},
        {1, 0, "over 0 -100 100", "sound gobang_musicLost.mp3"},
        {1, kNoChair, "over 2 -100 100", "sound gobang_musicWin.mp3"},
    };
    for (const auto& c : cases) {
        // A fresh table for each case, so the first and last recorded calls belong to this one
        // message.
        seatPlayers(c.own);
        ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.wWinUser = c.winner, .lUserScore = {100, -100}})));
        EXPECT_TRUE(m_view->called(c.over)) << c.over;
        EXPECT_TRUE(m_view->called(c.sound)) << c.over;
        EXPECT_EQ(m_view->calls.front(), "closeQuestion");
        EXPECT_TRUE(m_view->called("dismissFee"));
        EXPECT_TRUE(m_view->called("status 101"));
        EXPECT_EQ(m_view->calls.back(), "move 1 30");
        EXPECT_EQ(m_engine->GetGameStatus(), GS_FREE);
    }
}

TEST_F(GoBangEngine, AnswersNoticesAndTheOfflineCountdownReachTheView) {
    seatPlayers(0);
    // The offline message holds a flag and the seconds left. With the flag at 0 the view is told 0
    // seconds, even though the message says 20.
    const struct {
        std::uint16_t sub;
        Bytes bytes;
        const char* line;
    } cases[] = {
        {SUB_S_REGRET_REQ, {}, "tips 2005"},
        {SUB_S_PEACE_REQ, {}, "tips 2007"},
        {SUB_S_PEACE_ANSWER, {}, "toast 对家不同意你\"和棋\"!"},
        {SUB_S_REGRET_FAILE, {2}, "toast 对家不同意你\"悔棋\"!"},
        {SUB_S_SET_SCORE_RESULT, {1}, "toast 双方约定成功!"},
        {SUB_S_SET_SCORE_RESULT, {0}, "toast 双方约定失败!"},
        {SUB_S_OFFLINE, {1, 20}, "offline true 20"},
        {SUB_S_OFFLINE, {0, 20}, "offline false 0"},
    };
    for (const auto& c : cases) {
        m_view->calls.clear();
        ASSERT_TRUE(game(c.sub, c.bytes)) << c.line;
        EXPECT_TRUE(m_view->called(c.line)) << c.line;
    }
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_REGRET_FAILE, {1}));
    EXPECT_TRUE(m_view->calls.empty()) << "only a refusal is shown";
}

TEST_F(GoBangEngine, TheFreeSceneStartsTheReadyTimeAndWatchersChangeNoPanel) {
    seatPlayers(0);
    const Bytes scene = bytesOf(CMD_S_StatusFree{.wBlackUser = 1});
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size()));
    // Black is chair 1, which is seat 0 for the player on chair 0.
    EXPECT_TRUE(m_view->called("black 0"));
    EXPECT_TRUE(m_view->called("move 1 30"));
    EXPECT_TRUE(m_view->called("status 101"));
    m_view->calls.clear();
    // The second argument marks a watcher. The same user then enters and leaves as a player, so
    // the flag alone decides whether the panel changes.
    m_engine->OnEventUserEnter(m_kernel->GetTableUserItem(1), true);
    m_engine->OnEventUserLeave(m_kernel->GetTableUserItem(1), true);
    EXPECT_TRUE(m_view->calls.empty());
    m_engine->OnEventUserEnter(m_kernel->GetTableUserItem(1), false);
    EXPECT_TRUE(m_view->called("show 0"));
    m_engine->OnEventUserLeave(m_kernel->GetTableUserItem(1), false);
    EXPECT_TRUE(m_view->called("hide 0"));
}

} // namespace
