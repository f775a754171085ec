/*
 * Drives the client engine of a six-seat table with encoded server records and with the actions
 * the screen would call, then checks two outputs: the lines the recording view kept and the
 * requests the kernel took. No real time passes: a test ticks the seconds and reports the end of
 * the deal itself. Lines from earlier steps stay in the view's list, so several tests clear it
 * before checking what a later step did or did not do.
 */
#include "Classes/Games/OxCompareAll/GameClientEngine.h"
#include "tests/games/OxCommon/SeatedEngine.h"
#include "tests/games/OxCompareAll/RecordingView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OXTB;

namespace {

using Bytes = std::vector<std::uint8_t>;
using test::bytesOf;

/// An engine at a table of six with the player on chair 3.
class CompareEngine : public test::SeatedOxEngine<CGameClientEngine, test::CompareRecordingView> {
protected:
    CompareEngine() { seatEverybody(kChairCount, kOwnSeat); }
    // Only chairs 0 and 3 are flagged as playing. A failed assertion in here returns from this
    // helper alone, and the test goes on.
    void deal() {
        CMD_S_SendCard cards;
        cards.cbCardData[kOwnSeat] = {0x0D, 0x0C, 0x05, 0x03, 0x02};
        cards.cbCardData[0] = {0x01, 0x11, 0x12, 0x24, 0x39};
        cards.cbPlayStatus = {1, 0, 0, 1, 0, 0};
        ASSERT_TRUE(game(SUB_S_SEND_CARD, bytesOf(cards)));
    }
    void seconds(int count) {
        for (int i = 0; i < count; ++i)
            m_view->actions->onSecond();
    }
};

TEST_F(CompareEngine, IgnoresChairsThatAreNoSeatAndMessagesOfAWrongSize) {
    deal();
    m_view->calls.clear();
    // Chair 6 is the first number past seats 0 to 5. The engine still returns true, so the message
    // counts as handled though nothing is shown.
    EXPECT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_Open_Card{.wPlayerID = 6})));
    EXPECT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_Open_Card{.wPlayerID = kNoChair})));
    EXPECT_TRUE(game(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_PlayerExit{.wPlayerID = 0xFFFF})));
    // One byte short of the 1140-byte end record. A game message of a wrong size is dropped with
    // true, while the snapshots below return false.
    EXPECT_TRUE(game(SUB_S_GAME_END, Bytes(1139)));
    EXPECT_TRUE(m_view->calls.empty()) << "nothing reaches a seat";

    EXPECT_FALSE(scene(GS_TK_PLAYING, Bytes(1183))) << "a snapshot of a wrong size is refused";
    EXPECT_FALSE(scene(GS_TK_FREE, Bytes(1085)));
}

TEST_F(CompareEngine, AnOpenDuringTheDealLaysEveryHandDown) {
    deal();
    // The view answers that the deal is running until layDown() resets this flag, so the own open
    // further down meets a finished deal.
    m_view->dealing = true;
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_Open_Card{.wPlayerID = 0})));
    EXPECT_TRUE(m_view->called("layDown"));
    EXPECT_TRUE(m_view->called("open true"));
    EXPECT_FALSE(m_view->called("badge 0")) << "that chair's badge waits";

    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_Open_Card{.wPlayerID = kOwnSeat})));
    EXPECT_TRUE(m_view->called("openOwnHand"));
    EXPECT_TRUE(m_view->called("badge 3"));
}

TEST_F(CompareEngine, TheCountdownOpensEverySecondAtZeroAndSeatsOutAnIdlePlayer) {
    deal();
    m_view->actions->onDealFinished();
    // After kCountdown ticks the label has just reached 0 and nothing is sent yet; the two ticks
    // after that send one open each.
    seconds(CGameClientEngine::kCountdown);
    EXPECT_TRUE(m_view->called("sound OxTB_timeWarning.mp3"));
    EXPECT_TRUE(m_kernel.sent.empty());
    seconds(2);
    ASSERT_EQ(m_kernel.sent.size(), 2u) << "once a second while the label stays at 0";
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_OPEN_CARD);
    EXPECT_EQ(m_kernel.sent[0].data, Bytes{1}) << "ox-ox";

    CMD_S_GameEnd end;
    end.lGameScore = {-10, 0, 0, 10, 0, 0};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    EXPECT_TRUE(m_view->called("settle -10 0 0 10 0 0"));
    m_view->calls.clear();
    seconds(CGameClientEngine::kCountdown + 1);
    EXPECT_TRUE(m_view->called("close")) << "seated, not ready, the free countdown ran out";
}

TEST_F(CompareEngine, BeforeAnySnapshotTheCountdownRunsFromItsLabelsTwelve) {
    // These ticks leave 1 on the label; of the two below, the first brings it to 0 and the second
    // goes past it.
    seconds(CGameClientEngine::kCountdown - 1);
    EXPECT_TRUE(m_view->called("clock 1 true"));
    EXPECT_FALSE(m_view->called("close")) << "a player who has just sat down is not taken out at once";
    seconds(2);
    EXPECT_TRUE(m_view->called("close"));
}

TEST_F(CompareEngine, AutoPlayStartsAndOpensByItself) {
    m_view->actions->onAutoPlay();
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_AUTO_PLAY);
    EXPECT_EQ(m_kernel.sent[0].data, Bytes{1});
    ASSERT_TRUE(scene(GS_TK_FREE, bytesOf(CMD_S_StatusFree{})));
    EXPECT_TRUE(m_view->called("start true"));
    deal();
    m_view->actions->onDealFinished();
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_OPEN_CARD) << "the hand is opened as the deal ends";

    // Turned on while the hand may be opened: opened at once.
    m_engine->onAutoPlay();
    // onAutoPlay() is a toggle: the call above switched it off, so this hand waits until the call
    // below switches it on again.
    deal();
    m_view->actions->onDealFinished();
    m_kernel.sent.clear();
    m_engine->onAutoPlay();
    ASSERT_EQ(m_kernel.sent.size(), 2u);
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_AUTO_PLAY);
    EXPECT_EQ(m_kernel.sent[1].sub, SUB_C_OPEN_CARD);
}

TEST_F(CompareEngine, APlaySnapshotLetsAPlayerInTheDealOpen) {
    CMD_S_StatusPlay play;
    play.cbPlayStatus = {1, 1, 0, 1, 0, 0};
    play.cbHandCardData[kOwnSeat] = {0x0D, 0x0C, 0x05, 0x03, 0x02};
    play.cajin[0] = {.lScore = 300, .szNickName = "甲"};
    play.cajin[1] = {.lScore = 100, .szNickName = "乙"};
    ASSERT_TRUE(scene(GS_TK_PLAYING, bytesOf(play)));
    EXPECT_TRUE(m_view->called("deal 110100 false"));
    EXPECT_TRUE(m_view->called("open true"));
    // jackpotRows adds up over calls and clearing the list does not reset it, so it is checked
    // before the second snapshot.
    EXPECT_EQ(m_view->jackpotRows, 2u) << "a row of amount 0 ends the list";

    m_view->calls.clear();
    play.cbPlayStatus[kOwnSeat] = 0;
    ASSERT_TRUE(scene(GS_TK_PLAYING, bytesOf(play)));
    EXPECT_TRUE(m_view->called("open false")) << "a watcher of the deal";
}

} // namespace
