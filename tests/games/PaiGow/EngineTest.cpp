/*
 * Feeds the pai gow engine server messages, clock ticks and player actions through a fake kernel,
 * with a recording view in place of the screen. What comes out is checked in three places: the
 * engine's own state, the texts of the recorded view calls and the messages the kernel was given
 * to send. Tests start in the free phase and move through betting and result by sending the
 * messages in that order, or join midway by a scene message. Areas count from 1 in messages and
 * from 0 in the totals, so a bet on area 4 is read as bets().own(3).
 */
#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/PaiGow/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace WENZHOUTWO;

namespace {

using test::tables::Bytes;
using test::tables::encoded;

constexpr ChairId kOwn = 5;
constexpr ChairId kOther = 9;
constexpr ChairId kBanker = 1;

/// Banker 2♦ 8♣ (type 4); first door Q♦ 8♥ (type 5) beats it, second door 5♦ 5♥ beats it, third door J♦ 9♥
/// (type 1) loses.
const TableCards kCards{0x02, 0x18, 0x0C, 0x28, 0x05, 0x25, 0x0B, 0x29};

/// A pai gow table with the player on chair 5 among a few others, its screen recorded.
class PaiGowEngine : public test::tables::TableEngine<CGameClientEngine, test::PaiGowRecordingView> {
protected:
    void SetUp() override {
        makeEngine();
        // The seat's item is kept so that a test can change the player's gold later, as the table
        // does when it books a round.
        m_own = &m_kernel.seat(kOwn, 10, 1, 500'000);
        m_own->GetUserInfo()->szNickName = "me";
        m_kernel.seat(kBanker, 21, 1, 3'000).GetUserInfo()->szNickName = "banker";
        // 31 characters are the longest name that leaves room for a terminator in the 32-unit
        // field; the queue test compares it with one of 32.
        m_kernel.seat(kOther, 29, 1, 9'000).GetUserInfo()->szNickName = std::string(31, 'n');
        ASSERT_TRUE(scene(
            GS_FREE,
            encoded(CMD_S_StatusFree{
                .cbTimeLeave = 5, .lUserMaxScore = 500'000, .wBankerUser = kNoChair, .lAreaLimitScore = 1'000'000})));
        // Drops what joining the table recorded, so tests see the calls they cause themselves.
        m_view->calls.clear();
    }
    void startBetting(ChairId banker = kNoChair, Score maximum = 500'000) {
        ASSERT_TRUE(game(SUB_S_GAME_START,
                         encoded(CMD_S_GameStart{.wBankerUser = banker, .lUserMaxScore = maximum, .cbTimeLeave = 10})));
    }
    // Returns whether the engine took the message instead of asserting it, because some tests
    // expect a refusal.
    bool bet(ChairId chair, std::uint8_t area, Score score) {
        return game(SUB_S_PLACE_JETTON,
                    encoded(CMD_S_PlaceJetton{.wChairID = chair, .cbJettonArea = area, .lJettonScore = score}));
    }
    bool refuse(ChairId chair, std::uint8_t area, Score score) {
        return game(SUB_S_PLACE_JETTON_FAIL,
                    encoded(CMD_S_PlaceJettonFail{.wPlaceUser = chair, .lJettonArea = area, .lPlaceScore = score}));
    }
    void endRound(Score ownScore = 0) {
        ASSERT_TRUE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = 20,
                                                               .cbTableCardArray = kCards,
                                                               .wBankerUser = kNoChair,
                                                               .nBankerTime = 70'000,
                                                               .lUserScore = ownScore})));
    }
    bool cancel(std::string name) {
        return game(SUB_S_CANCEL_BANKER, encoded(CMD_S_CancelBanker{.szCancelUser = std::move(name)}));
    }
    std::size_t sentBets() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(m_kernel.sent, [](const auto& sent) { return sent.sub == SUB_C_PLACE_JETTON; }));
    }

    // Belongs to the kernel and is set in SetUp; the fixture just points at it.
    CClientUserItem* m_own = nullptr;
};

TEST_F(PaiGowEngine, SizesAreComparedSilentlyAndAreasOutsideOneToSixRefused) {
    // Three bytes fit none of these eight messages.
    for (const std::uint16_t sub :
         {SUB_S_GAME_FREE, SUB_S_GAME_START, SUB_S_PLACE_JETTON, SUB_S_GAME_END, SUB_S_APPLY_BANKER,
          SUB_S_CHANGE_BANKER, SUB_S_PLACE_JETTON_FAIL, SUB_S_CANCEL_BANKER})
        EXPECT_FALSE(game(sub, Bytes(3, 0))) << sub;
    // A history record takes three bytes, so four are refused while an empty list is a valid one
    // with no rounds.
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, Bytes(4, 0)));
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, {}));
    EXPECT_TRUE(game(112, Bytes(7, 0))) << "a sub without a handler is taken";
    EXPECT_FALSE(scene(GS_FREE, Bytes(111, 0)));
    EXPECT_FALSE(scene(7, Bytes(110, 0)));

    startBetting();
    // The values just outside both ends of the range, and the largest a byte holds. Since the
    // totals are indexed from 0, area 0 would otherwise reach for index -1.
    for (const std::uint8_t area : {0, 7, 255}) {
        // The cast makes the failure message print a number; a byte would be printed as a
        // character.
        EXPECT_FALSE(bet(kOther, area, 100)) << int(area);
        EXPECT_FALSE(refuse(kOwn, area, 100)) << int(area);
    }
    m_view->calls.clear();
    EXPECT_TRUE(refuse(kOther, 3, 100)) << "another's refusal is taken and changes nothing";
    EXPECT_TRUE(m_view->calls.empty());
}

TEST_F(PaiGowEngine, OthersChipsOfOneBetLandOnOneSpotWithoutTouchingTheProcessSource) {
    startBetting();
    // Notes the first number that follows seed 11, then seeds again. The last rand() below can
    // return that number only if nothing in between drew from the process-wide source or seeded
    // it.
    std::srand(11);
    const int expected = std::rand();
    std::srand(11);
    ASSERT_TRUE(bet(kOther, 2, 1'000));
    const std::uint32_t first = m_engine->chipSpots().next();
    ASSERT_TRUE(bet(kOther, 2, 1'000));
    // After two equal bets the chip generator stands at the same point, so it starts afresh for a
    // bet and does not run on from the one before. That is what puts the chips on the same spot.
    EXPECT_EQ(m_engine->chipSpots().next(), first);
    EXPECT_EQ(std::rand(), expected) << "the process-wide source is never re-seeded";
    EXPECT_EQ(m_view->count("draw 2 1000"), 2u);
    EXPECT_EQ(m_engine->bets().all(1), 2'000);
    EXPECT_TRUE(m_view->called("sound WenZhouTwo_addGold.mp3"));
}

TEST(PaiGowChipSpots, AChipThatFillsAnAxisIsCentred) {
    ChipSpots spots;
    spots.seed(0);
    // With the chip as long as the axis there is no room to vary, and the middle is returned: 40
    // of 80. A chip longer than its axis is treated alike, giving 25 of 50 and not a negative
    // range.
    EXPECT_EQ(spots.along(80, 80), 40);
    EXPECT_EQ(spots.along(50, 90), 25);
    for (int draw = 0; draw < 50; ++draw) {
        // A chip of 60 on an axis of 200 keeps half its size, 30, from both ends, so its centre
        // lies from 30 up to but not including 170.
        const int at = spots.along(200, 60);
        EXPECT_GE(at, 30);
        EXPECT_LT(at, 170);
    }
}

TEST_F(PaiGowEngine, OwnBetsDrawAtTheTouchAndTheEchoDrawsNothing) {
    startBetting();
    // The bet is booked and drawn before the server has answered.
    EXPECT_EQ(m_engine->placeBet(4, 10'000), BetResult::Sent);
    EXPECT_TRUE(m_view->called("own 4 10000"));
    EXPECT_EQ(m_engine->bets().own(3), 10'000);
    m_view->calls.clear();
    // The echo names the player's own chair and must not count again: the area's total stays at
    // 10,000, not 20,000.
    ASSERT_TRUE(bet(kOwn, 4, 10'000));
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_EQ(m_engine->bets().all(3), 10'000);

    // Looking on, the own chair's bets are drawn like anybody's.
    m_kernel.lookon = true;
    // A looker-on has made no touch that drew this chip, so here the message has to draw it.
    ASSERT_TRUE(bet(kOwn, 4, 100));
    EXPECT_TRUE(m_view->called("draw 4 100"));
}

TEST_F(PaiGowEngine, TheCapAndWhoMayBet) {
    startBetting(kNoChair, 500'000);
    EXPECT_EQ(m_engine->GetUserMaxJetton(1), 500'000) << "no banker: the area limit and the own maximum";
    ASSERT_TRUE(bet(kOther, 1, 900'000));
    // 1,000,000 less the 900,000 another player staked leaves 100,000, which is now below the own
    // maximum of 500,000.
    EXPECT_EQ(m_engine->GetUserMaxJetton(1), 100'000) << "the area limit less all bets there";
    // An area outside the table has no bets to subtract and falls back to the general limit.
    EXPECT_EQ(m_engine->GetUserMaxJetton(255), 500'000);
    // 500,000 is over the 100,000 still free, so the bet is neither sent nor drawn.
    EXPECT_EQ(m_engine->placeBet(1, 500'000), BetResult::OverCap);
    EXPECT_EQ(sentBets(), 0u);
    EXPECT_FALSE(m_view->called("own 1 500000"));

    // A player banker covers with the gold of its seat.
    startBetting(kBanker);
    // The lowest limit decides: 1,000,000 for the area, 500,000 for the player, 3,000 in the
    // banker's gold.
    EXPECT_EQ(m_engine->GetUserMaxJetton(2), 3'000);
    EXPECT_EQ(m_engine->placeBet(2, 10'000), BetResult::OverCap);
    EXPECT_EQ(m_engine->placeBet(2, 1'000), BetResult::Sent);
    // An area that does not exist is answered with Closed, not with OverCap.
    EXPECT_EQ(m_engine->placeBet(9, 100), BetResult::Closed);

    // The banker's and a looker-on's touches are ignored.
    startBetting(kOwn);
    EXPECT_EQ(m_engine->placeBet(2, 100), BetResult::Closed);
    // Opens a round without a banker again, so the refusal that follows comes from looking on and
    // not from holding the bank.
    startBetting();
    m_kernel.lookon = true;
    EXPECT_EQ(m_engine->placeBet(2, 100), BetResult::Closed);
    m_kernel.lookon = false;
    // The clock reaching 0 closes the betting by itself, without a message from the server.
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 0, IDI_PLACE_JETTON));
    EXPECT_EQ(m_engine->placeBet(2, 100), BetResult::Closed) << "the betting clock ran out";
    EXPECT_EQ(m_view->calls.back(), "betting false");
    // Of the attempts in this test, the 1,000 on area 2 is the one that was sent.
    EXPECT_EQ(sentBets(), 1u);
}

TEST_F(PaiGowEngine, ARefusedBetTakesOneChipBack) {
    startBetting();
    for (int chip = 0; chip < 3; ++chip)
        ASSERT_EQ(m_engine->placeBet(5, 1'000), BetResult::Sent);
    // Three chips of 1,000 less the refused one leave 2,000, in the player's stake and in the
    // area's total alike.
    ASSERT_TRUE(refuse(kOwn, 5, 1'000));
    EXPECT_EQ(m_view->count("unchip 5 1000"), 1u);
    EXPECT_EQ(m_engine->bets().own(4), 2'000);
    EXPECT_EQ(m_engine->bets().all(4), 2'000);
    // The message is accepted, but 5,000 cannot come off a stake of 2,000, so the stake is left
    // alone and does not go negative.
    ASSERT_TRUE(refuse(kOwn, 5, 5'000)) << "more than is staked there";
    EXPECT_EQ(m_engine->bets().own(4), 2'000);
}

TEST_F(PaiGowEngine, TheQueueLeavesByNickname) {
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{kOwn})));
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{kOther})));
    EXPECT_EQ(m_engine->bankerButton(), kRequestCancel);
    // A cancel message carries a nickname and no chair. A name that nobody in the queue has is
    // accepted and removes no one.
    ASSERT_TRUE(cancel("nobody here"));
    EXPECT_EQ(m_engine->queue().size(), 2u);
    ASSERT_TRUE(cancel(std::string(32, 'n'))) << "a name filling all 32 units is read to its end, and is nobody's";
    EXPECT_TRUE(m_engine->queue().contains(kOther));
    ASSERT_TRUE(cancel(std::string(31, 'n')));
    EXPECT_FALSE(m_engine->queue().contains(kOther));
    ASSERT_TRUE(cancel("me"));
    EXPECT_EQ(m_engine->queue().size(), 0u);
    EXPECT_EQ(m_engine->bankerButton(), kRequestApply);

    m_engine->requestBanker(kRequestApply);
    m_engine->requestBanker(kRequestCancel);
    // A request that is neither apply nor cancel sends nothing, hence two messages after three
    // calls.
    m_engine->requestBanker(7);
    ASSERT_EQ(m_kernel.sent.size(), 2u);
    EXPECT_EQ(m_kernel.sent[0].sub, SUB_C_APPLY_BANKER);
    EXPECT_EQ(m_kernel.sent[1].sub, SUB_C_CANCEL_BANKER);
}

TEST_F(PaiGowEngine, TheSeatMovingToAndFromThePlayerTurnsTheButton) {
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kOwn})));
    EXPECT_EQ(m_engine->bankerButton(), kRequestCancel);
    EXPECT_EQ(m_engine->bankerName(), "me");
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kBanker})));
    EXPECT_EQ(m_engine->bankerButton(), kRequestApply);
    // A player banker's score is read from the gold of its seat.
    EXPECT_EQ(m_engine->banker().score, 3'000);
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kNoChair})));
    EXPECT_EQ(m_engine->bankerName(), "系统做庄");
}

TEST_F(PaiGowEngine, TheResultFollowsTheShowAndTheFreePhaseStopsIt) {
    startBetting();
    ASSERT_EQ(m_engine->placeBet(1, 1'000), BetResult::Sent);
    // The table books the win before the cards are shown: 500,000 and 1,000 make 501,000.
    m_own->GetUserInfo()->lScore = 501'000;
    m_view->calls.clear();
    endRound(1'000);
    EXPECT_TRUE(m_view->called("deal"));
    EXPECT_FALSE(m_view->called("info")) << "the texts do not tell the result before the cards";
    EXPECT_EQ(m_engine->ownGold(), 501'000) << "the gold the table booked";
    EXPECT_EQ(m_engine->playerWinnings(), 1'000);
    // A 16-bit counter would show 4,464 here, since 70,000 wraps at 65,536.
    EXPECT_EQ(m_engine->banker().rounds, 70'000) << "rounds of 32 bits";
    // The banker's code comes first, then the three doors. Against the banker's 4, the doors with
    // 5 and 7 win and the one with 1 loses, as the next line expects.
    EXPECT_EQ(m_engine->typeCodes(), (std::array<std::uint8_t, 4>{4, 5, 7, 1}));
    EXPECT_EQ(m_engine->deduceWinner(), (DoorWins{true, true, false}));

    // The result becomes ready as the dealing clock goes from 11 to 10, and by 8 the texts have
    // been refreshed too.
    m_engine->OnEventGameClockInfo(kOwn, 11, IDI_DISPATCH_CARD);
    EXPECT_FALSE(m_engine->resultReady());
    m_engine->OnEventGameClockInfo(kOwn, 10, IDI_DISPATCH_CARD);
    EXPECT_TRUE(m_engine->resultReady());
    m_engine->OnEventGameClockInfo(kOwn, 8, IDI_DISPATCH_CARD);
    EXPECT_TRUE(m_view->called("info"));

    m_engine->onShowComplete();
    EXPECT_TRUE(m_engine->resultShown());
    EXPECT_TRUE(m_view->called("sound WenZhouTwo_win.mp3"));
    ASSERT_EQ(m_engine->records().size(), 1u);
    const RoundRecord round = m_engine->records().shown()[0];
    EXPECT_EQ(round.won, (std::array<bool, 3>{true, true, false}));
    // The stake was on area 1, so the first door alone is marked.
    EXPECT_EQ(round.stake, (std::array<std::uint8_t, 3>{1, 0, 0}));
    m_engine->onShowComplete();
    EXPECT_EQ(m_engine->records().size(), 1u) << "once a round";

    // A result phase cut short: the free phase stops the show, and its round still enters the history once.
    startBetting();
    // The second round is left without onShowComplete(), so the free phase arrives while its show
    // is still open.
    endRound(-100);
    m_view->calls.clear();
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    EXPECT_TRUE(m_view->called("stopShow"));
    EXPECT_TRUE(m_view->called("result false"));
    EXPECT_TRUE(m_view->called("clean"));
    EXPECT_TRUE(m_view->called("info")) << "a result phase too short for the late refresh";
    EXPECT_FALSE(m_engine->resultShown());
    EXPECT_EQ(m_engine->records().size(), 2u);
    // A completion that arrives after the show was stopped must be ignored: it adds no third round
    // and plays no sound for the loss.
    m_engine->onShowComplete();
    EXPECT_EQ(m_engine->records().size(), 2u);
    EXPECT_FALSE(m_view->called("sound WenZhouTwo_lost.mp3"));
}

TEST_F(PaiGowEngine, JoiningInTheResultShowsTheCardsOpen) {
    ASSERT_TRUE(scene(GS_GAME_END, encoded(CMD_S_StatusPlay{.lUserMaxScore = 1'000,
                                                            .cbTableCardArray = kCards,
                                                            .wBankerUser = kNoChair,
                                                            .lEndUserScore = 300,
                                                            .cbTimeLeave = 7,
                                                            .cbGameStatus = GS_GAME_END})));
    // The cards are laid open without a deal, and the result is ready at once with no clock tick
    // needed.
    EXPECT_TRUE(m_view->called("open"));
    EXPECT_TRUE(m_engine->resultReady());
    EXPECT_EQ(m_engine->status(), GS_GAME_END);
    EXPECT_EQ(m_engine->playerWinnings(), 300);
    EXPECT_EQ(m_engine->endScores().player, 300);
    ASSERT_TRUE(scene(GS_PLACE_JETTON, encoded(CMD_S_StatusPlay{.cbTimeLeave = 7, .cbGameStatus = GS_PLACE_JETTON})));
    EXPECT_TRUE(m_engine->bettingOpen());
    // The status inside the record is checked as well; 3 is refused although the scene itself is a
    // betting one.
    EXPECT_FALSE(scene(GS_PLACE_JETTON, encoded(CMD_S_StatusPlay{.cbGameStatus = 3})));
}

TEST_F(PaiGowEngine, TheHistoryPagesNoFurtherThanItsLastRound) {
    std::vector<std::uint8_t> records;
    // The first round alone carries a win at the first door, which makes it recognisable on a
    // page. A page shows 12 rounds, so 13 leave exactly one step to go back.
    for (int round = 0; round < 13; ++round)
        records.insert(records.end(), {static_cast<std::uint8_t>(round == 0), 0, 0});
    ASSERT_TRUE(game(SUB_S_SEND_RECORD, records));
    const RecordPages& pages = m_engine->records();
    EXPECT_EQ(pages.size(), 13u);
    EXPECT_FALSE(pages.canPageOn());
    EXPECT_TRUE(pages.canPageBack());
    EXPECT_FALSE(pages.shown()[0].won[0]) << "rounds 2-13";
    // True pages back and false pages on; with 13 rounds one step reaches the first.
    m_engine->pageRecords(true);
    EXPECT_TRUE(pages.shown()[0].won[0]) << "rounds 1-12";
    EXPECT_FALSE(pages.canPageBack());
    m_engine->pageRecords(false);
    EXPECT_FALSE(pages.shown()[0].won[0]);
    m_engine->pageRecords(false);
    EXPECT_EQ(pages.shown().size(), 12u) << "no paging into rounds not written";

    RecordPages few;
    few.push({});
    few.push({});
    // Two rounds do not fill a page, so there is nothing to page on to.
    EXPECT_FALSE(few.pageOn());
    EXPECT_EQ(few.shown().size(), 2u);
    for (int round = 0; round < 70; ++round)
        few.push({});
    // Two and 70 make 72 rounds pushed, of which the history keeps no more than 64.
    EXPECT_EQ(few.size(), 64u);
}

} // namespace
