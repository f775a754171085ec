/*
 * Feeds server messages, status snapshots and run-out clocks to the real banker-grab engine, and
 * checks what it asks of a recorded screen and what it sends through a fake kernel. The screen's
 * lines and the kernel's sent messages pile up until a test clears them, so a check that something
 * did not happen needs a clear or a fresh fixture before it. A bet needs the free scene, the call
 * and the start, in that order, which betPhase supplies.
 */
#include "Classes/Games/OxBankerGrab/GameClientEngine.h"
#include "tests/games/OxBankerGrab/RecordingView.h"
#include "tests/games/OxCommon/SeatedEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OXNEWFOUR;

namespace {

using Bytes = std::vector<std::uint8_t>;
using test::bytesOf;

// Court cards count ten, so 5 + 3 + 2 makes ten and the other two make twenty: the highest ox,
// type 10.
constexpr ox::Hand kOxOx{0x0D, 0x0C, 0x05, 0x03, 0x02};
// Worth 1, 1, 2, 4 and 9. No three of them add up to a multiple of ten (the nearest is 1 + 1 + 9 =
// 11), so there is no ox.
constexpr ox::Hand kNoOx{0x01, 0x11, 0x12, 0x24, 0x39};

/// An engine at a table of four with the player on chair 2.
class BankerEngine : public test::SeatedOxEngine<CGameClientEngine, test::BankerRecordingView> {
protected:
    void seat(const Variant& variant = fourSeatVariant()) { seatEverybody(kChairCount, kOwnSeat, variant); }
    void free() { ASSERT_TRUE(scene(GS_TK_FREE, bytesOf(CMD_S_StatusFree{}))); }
    // Begins a deal afresh at the free scene and brings it to the bets; chair 0 is asked to call,
    // whoever becomes banker. Called again, it gives a deal in which the player has not bet yet. A
    // failed ASSERT in here ends only the helper, and the test goes on.
    void betPhase(ChairId banker, Score maximum = 1000) {
        free();
        ASSERT_TRUE(game(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = 0})));
        ASSERT_TRUE(game(SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = maximum, .wBankerUser = banker})));
    }
    // Tells the engine that a clock on the player's own chair has 0 left, the moment at which it
    // acts in the player's stead.
    void runOut(ClockID clock) { m_engine->OnEventGameClockInfo(kOwnSeat, 0, clock); }
    /// What the player sent: (sub, bytes).
    std::vector<test::FakeKernel::Sent> sent() const { return m_kernel.sent; }
};

// The return value tells whether the engine took a message. Chairs run from 0 to 3, so 4 is the
// first number past the table. kNoChair means nobody, and passes where nobody is a meaningful
// answer, as in a call or a table without a banker.
TEST_F(BankerEngine, RefusesChairsThatAreNoSeat) {
    seat();
    struct Case {
        const char* what;
        std::uint16_t sub;
        Bytes bytes;
        bool taken;
    };
    const Case cases[] = {
        {"a bet of nobody", SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wAddScoreUser = kNoChair, .lAddScoreCount = 5}),
         false},
        {"a bet of chair 4", SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wAddScoreUser = 4, .lAddScoreCount = 5}), false},
        {"chair 4 leaves", SUB_S_PLAYER_EXIT, bytesOf(CMD_S_PlayerExit{.wPlayerID = 4}), false},
        {"nobody leaves", SUB_S_PLAYER_EXIT, bytesOf(CMD_S_PlayerExit{.wPlayerID = kNoChair}), false},
        {"chair 4 opens", SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = 4}), false},
        {"nobody opens", SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = kNoChair}), false},
        {"banker chair 4", SUB_S_GAME_START, bytesOf(CMD_S_GameStart{.lTurnMaxScore = 8, .wBankerUser = 4}), false},
        {"chair 4 asked to call", SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = 4}), false},
        {"nobody asked to call marks no seat", SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = kNoChair}),
         true},
        {"a short bet", SUB_S_ADD_SCORE, Bytes(13), false},
        {"a sub that no handler lists", 150, Bytes(3), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game(c.sub, c.bytes), c.taken) << c.what;

    StatusCall<kFourLead> call;
    call.wCallBanker = 4;
    EXPECT_FALSE(scene(GS_TK_CALL, bytesOf(call)));
    StatusScore<kFourLead> score;
    score.wBankerUser = 4;
    EXPECT_FALSE(scene(GS_TK_SCORE, bytesOf(score)));
    // The same snapshot passes with nobody as banker, so it was the chair number that got it
    // refused, not the rest of the record.
    score.wBankerUser = kNoChair;
    EXPECT_TRUE(scene(GS_TK_SCORE, bytesOf(score))) << "no banker yet";

    // A status the game does not have carries nothing it reads; one it has is still checked for its size.
    m_view->calls.clear();
    EXPECT_TRUE(scene(250, Bytes(64)));
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_FALSE(scene(GS_TK_CALL, Bytes(64)));
}

// With a maximum of 1000 the clock's own bet is 1000 / 4 = 250. Three deals on one engine cover
// what the clock can find when it runs out: no bet, one pressed on the screen, and one confirmed
// by the server.
TEST_F(BankerEngine, BetClockBetsAQuarterOnlyForAPlayerWhoHasNotBet) {
    seat();
    betPhase(0);
    EXPECT_TRUE(m_view->called("betButtons true 1000"));
    runOut(IDI_ADD_SCORE);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].sub, SUB_C_ADD_SCORE);
    EXPECT_EQ(sent()[0].data, bytesOf(CMD_C_AddScore{.lScore = 250}));

    // A press is the bet of the deal: the clock then sends nothing, and neither does a second press.
    m_kernel.sent.clear();
    betPhase(0);
    // The engine has left its actions with the view, so a press here takes the way of a real
    // button. The 500 counts and the 750 comes too late.
    m_view->actions->onBet(500);
    m_view->actions->onBet(750);
    runOut(IDI_ADD_SCORE);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].data, bytesOf(CMD_C_AddScore{.lScore = 500}));

    // Once the server has the player's bet, the clock sends nothing either.
    m_kernel.sent.clear();
    betPhase(0);
    ASSERT_TRUE(game(SUB_S_ADD_SCORE, bytesOf(CMD_S_AddScore{.wAddScoreUser = kOwnSeat, .lAddScoreCount = 250})));
    runOut(IDI_ADD_SCORE);
    EXPECT_TRUE(sent().empty());
}

// The buttons and the bet clock have to agree: for a player who is not shown the buttons, the
// clock must not send a bet either.
TEST_F(BankerEngine, NoBetForTheBankerABystanderOrAWatcher) {
    seat();
    betPhase(kOwnSeat);
    EXPECT_FALSE(m_view->called("betButtons true 1000")) << "the banker";
    runOut(IDI_ADD_SCORE);
    m_view->actions->onBet(250);
    EXPECT_TRUE(sent().empty());

    // Joined during a deal: the score snapshot says the player sits out.
    StatusScore<kFourLead> joined;
    joined.cbDynamicJoin = 1;
    joined.lTurnMaxScore = 1000;
    joined.wBankerUser = 0;
    m_view->calls.clear();
    ASSERT_TRUE(scene(GS_TK_SCORE, bytesOf(joined)));
    EXPECT_FALSE(m_view->called("betButtons true 1000"));
    runOut(IDI_ADD_SCORE);
    EXPECT_TRUE(sent().empty());

    // A snapshot of a player who has bet already.
    StatusScore<kFourLead> betting;
    // All four play and chair 0 is the banker, so the 500 already on the table is what keeps the
    // buttons away. The snapshots after this one change one field at a time to show it.
    betting.cbPlayStatus = {1, 1, 1, 1};
    betting.lTurnMaxScore = 1000;
    betting.wBankerUser = 0;
    betting.lTableScore[kOwnSeat] = 500;
    m_view->calls.clear();
    ASSERT_TRUE(scene(GS_TK_SCORE, bytesOf(betting)));
    EXPECT_FALSE(m_view->called("betButtons true 1000"));
    EXPECT_TRUE(m_view->called("chip 2 500"));
    runOut(IDI_ADD_SCORE);
    EXPECT_TRUE(sent().empty());

    betting.lTableScore[kOwnSeat] = 0;
    m_view->calls.clear();
    ASSERT_TRUE(scene(GS_TK_SCORE, bytesOf(betting)));
    EXPECT_TRUE(m_view->called("betButtons true 1000")) << "the same snapshot before the bet";

    betting.wBankerUser = kOwnSeat;
    m_view->calls.clear();
    ASSERT_TRUE(scene(GS_TK_SCORE, bytesOf(betting)));
    EXPECT_FALSE(m_view->called("betButtons true 1000")) << "the same snapshot to the banker";
    runOut(IDI_ADD_SCORE);
    EXPECT_TRUE(sent().empty());

    // In this deal a seated player would bet, so watching is the one reason left for the silence.
    m_kernel.lookon = true;
    m_kernel.sent.clear();
    betPhase(0);
    runOut(IDI_ADD_SCORE);
    runOut(IDI_CALL_BANKER);
    EXPECT_TRUE(sent().empty()) << "a watcher's clocks send nothing";
}

TEST_F(BankerEngine, DealsOpensAndSettles) {
    seat();
    betPhase(0);
    CMD_S_SendCard deal;
    deal.cbCardData = {kNoOx, ox::Hand{}, kOxOx, kNoOx};
    ASSERT_TRUE(game(SUB_S_SEND_CARD, bytesOf(deal)));
    // The digits are seats 0 to 3 in order, so 1011 leaves out seat 1.
    EXPECT_TRUE(m_view->called("deal 1011 true")) << "an empty hand takes its seat out of the deal";

    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = 1})));
    EXPECT_TRUE(m_view->calls.empty()) << "a seat not dealt in opens nothing";
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = 3})));
    EXPECT_TRUE(m_view->called("badge 3"));

    runOut(IDI_OPEN_CARD);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().sub, SUB_C_OPEN_CARD);
    EXPECT_EQ(sent().back().data, Bytes{1}) << "the player's hand has an ox";

    m_view->calls.clear();
    CMD_S_GameEnd end;
    // The changes add up to nothing: 30 - 10 - 20 = 0. Seat 0 has not opened yet, so the
    // settlement has to show its badge, while seat 1 was not dealt in and gets none.
    end.lGameScore = {30, 0, -10, -20};
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    EXPECT_TRUE(m_view->called("settle 30 0 -10 -20"));
    EXPECT_TRUE(m_view->called("badge 0"));
    EXPECT_FALSE(m_view->called("badge 1"));
    EXPECT_TRUE(m_view->called("clock 2 20"));

    m_view->calls.clear();
    m_view->closing = true;
    ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(end)));
    EXPECT_TRUE(m_view->calls.empty()) << "a closed table ignores a late settlement";
}

TEST_F(BankerEngine, TheTwinReadsShorterSnapshotsAndWildJokers) {
    seat(twinVariant());
    StatusPlay<kTwoLead> play;
    play.cbPlayStatus = {1, 0, 1, 0};
    play.wBankerUser = 0;
    play.lTableScore[kOwnSeat] = 30;
    // Only the jokers' wild rules see an ox in a joker and four small cards that add up to ten.
    play.cbHandCardData[0] = kNoOx;
    // The small cards are worth 3, 3, 2 and 2. Three of them make 8 or 7, so without the joker
    // there is no ten.
    play.cbHandCardData[kOwnSeat] = {ox::kSmallJoker, 0x03, 0x13, 0x02, 0x12};
    const Bytes bytes = bytesOf(play);
    // That is 217 bytes and a lead of 8. Kind 27 has a lead of 9, hence the 226 bytes refused
    // below.
    ASSERT_EQ(bytes.size(), 225u);
    ASSERT_TRUE(scene(GS_TK_PLAYING, bytes));
    EXPECT_TRUE(m_view->called("deal 1010 false"));
    EXPECT_TRUE(m_view->called("chip 2 30"));
    EXPECT_TRUE(m_view->called("openButtons true"));
    EXPECT_TRUE(m_view->called("clock 4 30"));
    runOut(IDI_OPEN_CARD);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].data, Bytes{1});
    EXPECT_FALSE(scene(GS_TK_PLAYING, Bytes(226))) << "kind 27's length";
}

TEST_F(BankerEngine, ARunOutReadyClockLeavesTheTable) {
    seat();
    free();
    EXPECT_TRUE(m_view->called("clock 2 20"));
    EXPECT_TRUE(m_view->called("start true"));
    runOut(IDI_START_GAME);
    EXPECT_TRUE(m_view->called("close"));
    EXPECT_TRUE(sent().empty()) << "leaving sends no game message";
}

TEST_F(BankerEngine, ARunOutCallGrabsTheBankerSeat) {
    seat();
    free();
    ASSERT_TRUE(game(SUB_S_CALL_BANKER, bytesOf(CMD_S_CallBanker{.wCallBanker = kOwnSeat})));
    EXPECT_TRUE(m_view->called("callButtons true"));
    EXPECT_TRUE(m_view->called("clock 2 20"));
    runOut(IDI_CALL_BANKER);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].data, Bytes{1}) << "a run-out call grabs the banker seat";
    EXPECT_TRUE(m_view->called("callButtons false"));
}

TEST_F(BankerEngine, AChairThatLeavesIsOutOfTheDeal) {
    seat();
    betPhase(0);
    CMD_S_SendCard deal;
    deal.cbCardData = {kNoOx, kNoOx, kOxOx, kNoOx};
    ASSERT_TRUE(game(SUB_S_SEND_CARD, bytesOf(deal)));
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_PLAYER_EXIT, bytesOf(CMD_S_PlayerExit{.wPlayerID = 1})));
    // With the flag cleared, the later open for chair 1 is still taken as a message but shows no
    // badge.
    EXPECT_FALSE(m_engine->deal().playing[1]);
    EXPECT_TRUE(m_view->called("details 1 closed"));
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_OPEN_CARD, bytesOf(CMD_S_OpenCard{.wPlayerID = 1})));
    EXPECT_FALSE(m_view->called("badge 1"));

    // A user who leaves the table: panel out, details closed, seat emptied.
    m_view->calls.clear();
    m_engine->OnEventUserLeave(m_kernel.GetTableUserItem(3), false);
    EXPECT_TRUE(m_view->called("panel 3 false"));
    EXPECT_TRUE(m_view->called("details 3 closed"));
    EXPECT_TRUE(m_view->called("seat 3 out"));
    EXPECT_FALSE(m_engine->deal().playing[3]);
}

} // namespace
