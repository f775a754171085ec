/*
 * Feeds the baccarat engine the server's messages and clock reports and checks its accounts, its
 * buttons and the calls it makes on a recorded screen. A round goes through startBetting, bets,
 * endRound and then a clock report, since the result is booked by the clock and not by the end
 * message. A following round is normally opened by a free message, which ends the show. The
 * fixture enters a free scene first, and the message helpers return whether the engine accepted
 * the message, so refusals can be tested as well.
 */
#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "tests/games/Baccarat/RecordingView.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace BACCARATNEW;

namespace {

using test::tables::Bytes;
using test::tables::encoded;

constexpr ChairId kOwn = 5;
constexpr ChairId kOther = 9;

/// A baccarat table with the player on chair 5 (1,000,000 gold) among a few others, its screen recorded, the
/// system banking with 100,000,000.
class BaccaratEngine : public test::tables::TableEngine<CGameClientEngine, test::BaccaratRecordingView> {
protected:
    void SetUp() override {
        makeEngine();
        m_kernel.seat(kOwn, 10, 1, 1'000'000);
        for (const ChairId chair : {ChairId{0}, ChairId{1}, kOther})
            m_kernel.seat(chair, 20 + chair);
        ASSERT_TRUE(scene(GS_FREE, encoded(CMD_S_StatusFree{.cbTimeLeave = 5,
                                                            .lPlayFreeSocre = 1'000'000,
                                                            .wBankerUser = kNoChair,
                                                            .lBankerScore = 100'000'000,
                                                            .bEnableSysBanker = true,
                                                            .lApplyBankerCondition = 500'000,
                                                            .lAreaLimitScore = 50'000'000})));
        // Entering the scene already drew on the screen; the tests should find just the calls they
        // cause.
        m_view->calls.clear();
    }
    // limit is the player's own room for the round and bankerScore what the banker can pay; tests
    // lower one of them to make it the cap that decides.
    void startBetting(Score limit = 1'000'000, Score bankerScore = 100'000'000, ChairId banker = kNoChair) {
        ASSERT_TRUE(game(SUB_S_GAME_START, encoded(CMD_S_GameStart{.cbTimeLeave = 10,
                                                                   .wBankerUser = banker,
                                                                   .lBankerScore = bankerScore,
                                                                   .lPlayBetScore = limit,
                                                                   .lPlayFreeSocre = 1'000'000})));
    }
    // Plays the server's broadcast of a bet. For the player's own chair it is the echo that
    // confirms an earlier placeBet.
    bool bet(ChairId chair, std::uint8_t area, Score score, bool robot = false) {
        return game(SUB_S_PLACE_JETTON,
                    encoded(CMD_S_PlaceJetton{
                        .wChairID = chair, .cbJettonArea = area, .lJettonScore = score, .cbAndroid = robot}));
    }
    bool refuse(std::uint8_t area, Score score) {
        return game(SUB_S_PLACE_JETTON_FAIL,
                    encoded(CMD_S_PlaceBetFail{.wPlaceUser = kOwn, .lJettonArea = area, .lPlaceScore = score}));
    }
    /// Player 4 4 against banker 3 5: a tie with the player's pair.
    bool endRound(Score total, std::uint8_t seconds = 20) {
        // The low four bits carry the points: 0x04 and 0x14 are both 4, so 8 stands against 3 + 5
        // = 8. total is the player's net result, and the engine books it as sent without working
        // it out from the cards, so tests may pass any figure.
        return game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = seconds,
                                                          .cbCardCount = {2, 2},
                                                          .cbTableCardArray = {{{0x04, 0x14, 0}, {0x03, 0x05, 0}}},
                                                          .lBankerScore = -total,
                                                          .lPlayAllScore = total}));
    }
    // Counts what the engine sent to the server under one sub.
    std::size_t sent(std::uint16_t sub) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(m_kernel.sent, [&](const auto& each) { return each.sub == sub; }));
    }
};

TEST_F(BaccaratEngine, SizesAreCheckedAndAreasOutsideZeroToSevenRefused) {
    // Three bytes fit none of these records, so each handler must refuse before reading a field.
    for (const std::uint16_t sub :
         {SUB_S_GAME_FREE, SUB_S_GAME_START, SUB_S_PLACE_JETTON, SUB_S_GAME_END, SUB_S_APPLY_BANKER,
          SUB_S_CHANGE_BANKER, SUB_S_PLACE_JETTON_FAIL, SUB_S_CANCEL_BANKER})
        EXPECT_FALSE(game(sub, Bytes(3, 0))) << sub;
    // The record list has a variable length: four bytes are no whole number of records, while an
    // empty list is fine.
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, Bytes(4, 0)));
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, {}));
    EXPECT_TRUE(game(120, Bytes(7, 0))) << "a sub without a handler is taken";
    EXPECT_FALSE(scene(7, Bytes(112, 0)));
    startBetting();
    // 8 is the first area past the end and 7 the last valid one, so the limit is tested from both
    // sides.
    EXPECT_FALSE(bet(kOther, 8, 100));
    EXPECT_FALSE(refuse(8, 100));
    EXPECT_TRUE(bet(kOther, 7, 100));
    EXPECT_EQ(m_engine->bets().all(7), 100);
}

TEST_F(BaccaratEngine, TheCapIsTheBankersWorstCaseOverTheAskedAreasPay) {
    startBetting(100'000'000, 10'000);
    // Others' stakes: 1,000 on the player, 100 on the same-point tie, 100 on the player's pair.
    ASSERT_TRUE(bet(kOther, AREA_XIAN, 1'000));
    // The same-point tie pays 32 for 1, which makes 100 cost the banker 3,200; the pair pays 11
    // for 1, which makes 1,100.
    ASSERT_TRUE(bet(kOther, AREA_TONG_DUI, 100));
    ASSERT_TRUE(bet(kOther, AREA_XIAN_DUI, 100));
    // The worst for either area: the player, the same-point tie and the pair all win (an outcome that cannot
    // happen, but counts): 10,000 - 1,000 - 3,200 - 1,100 = 4,700, divided by what the asked area pays on top.
    EXPECT_EQ(m_engine->GetMaxPlayerScore(AREA_XIAN), 4'700);
    // Whole-number division: 4,700 / 32 gives 146. For the tie below it is 5,700 / 8 = 712, so the
    // cap is rounded down and the banker can still pay it.
    EXPECT_EQ(m_engine->GetMaxPlayerScore(AREA_TONG_DUI), 4'700 / 32);
    // With the tie asked, the player's 1,000 neither costs nor adds: 10,000 - 3,200 - 1,100, over 8.
    EXPECT_EQ(m_engine->GetMaxPlayerScore(AREA_PING), (10'000 - 3'200 - 1'100) / 8);
    // An area that does not exist has no room; the answer is 0 and not a read past the end of the
    // table.
    EXPECT_EQ(m_engine->GetMaxPlayerScore(8), 0);
    // The own room and the area room cap it too.
    startBetting(300, 100'000'000);
    EXPECT_EQ(m_engine->GetMaxPlayerScore(AREA_XIAN), 300);
    // With the other two caps out of reach, the area's limit of 50,000,000 decides. The 1,000
    // still counts against it, because a new start without a free phase in between keeps the
    // stakes. The result is far above the player's 1,000,000 gold, which plays no part in this
    // cap.
    startBetting(100'000'000, 100'000'000'000);
    EXPECT_EQ(m_engine->GetMaxPlayerScore(AREA_XIAN), 50'000'000 - 1'000);
}

TEST_F(BaccaratEngine, AnEchoConfirmsAndARefusalTakesBackOnlyTheOldestChipOfItsAreaAndAmount) {
    startBetting();
    // placeBet counts the stake at once, before any answer: after three chips, 2,100 is gone from
    // the gold and three chips are unconfirmed.
    ASSERT_EQ(m_engine->placeBet(AREA_ZHUANG, 1'000), BetResult::Sent);
    ASSERT_EQ(m_engine->placeBet(AREA_ZHUANG, 1'000), BetResult::Sent);
    ASSERT_EQ(m_engine->placeBet(AREA_PING, 100), BetResult::Sent);
    EXPECT_EQ(sent(SUB_C_PLACE_JETTON), 3u);
    EXPECT_EQ(m_engine->ownGold(), 1'000'000 - 2'100);
    EXPECT_EQ(m_engine->sumSent(), 2'100);

    // The echo settles one of the two equal chips. It must neither draw nor count it a second
    // time, as the touch did both.
    ASSERT_TRUE(bet(kOwn, AREA_ZHUANG, 1'000));
    EXPECT_TRUE(m_view->called("confirm 2 1000"));
    EXPECT_FALSE(m_view->called("draw 2 1000")) << "the touch drew it";
    EXPECT_EQ(m_engine->unconfirmedChips(), 2u);

    // Area and amount both have to match. The tie holds an unconfirmed 100, so a refusal of 1,000
    // is accepted as a message but takes nothing back.
    ASSERT_TRUE(refuse(AREA_PING, 1'000)) << "no chip of that amount there";
    EXPECT_EQ(m_engine->unconfirmedChips(), 2u);
    ASSERT_TRUE(refuse(AREA_ZHUANG, 1'000));
    EXPECT_TRUE(m_view->called("unchip 2 1000"));
    EXPECT_TRUE(m_view->called("notice 投注失败,请重新投注!"));
    EXPECT_EQ(m_engine->unconfirmedChips(), 1u) << "the 100 on the tie waits still";
    // One banker chip was confirmed and the other refused, so 1,000 stays; the sum sent falls from
    // 2,100 to 1,100.
    EXPECT_EQ(m_engine->bets().own(AREA_ZHUANG), 1'000);
    EXPECT_EQ(m_engine->bets().all(AREA_ZHUANG), 1'000);
    EXPECT_EQ(m_engine->sumSent(), 1'100);
    EXPECT_EQ(m_engine->ownGold(), 1'000'000 - 1'100) << "the refused stake is given back";

    // The result returns the stakes sent and adds the net: gold after = before + net.
    ASSERT_TRUE(endRound(-1'100));
    // A report of 14 seconds books the result: 998,900 + 1,100 returned - 1,100 net = 998,900. The
    // gold ends where it was, because the whole stake was lost.
    m_engine->OnEventGameClockInfo(kOwn, 14, IDI_DISPATCH_CARD);
    EXPECT_EQ(m_engine->ownGold(), 1'000'000 - 1'100);
}

TEST_F(BaccaratEngine, RobotBetsWaitInTheQueueAndAreAllDrawnBeforeTheResult) {
    startBetting();
    m_view->calls.clear();
    ASSERT_TRUE(bet(1, AREA_XIAN, 100, true));
    EXPECT_FALSE(m_view->called("robots")) << "one waits for a second";
    // The message was accepted, but a waiting bet is not yet in the totals; it counts when it is
    // drawn.
    EXPECT_EQ(m_engine->bets().all(AREA_XIAN), 0);
    // Ending the round has to empty the queue, or this stake would be missing from the table when
    // the cards are dealt.
    ASSERT_TRUE(endRound(0));
    EXPECT_EQ(m_engine->bets().all(AREA_XIAN), 100);
    // The recorded calls are in order, so comparing positions tells which came first.
    const auto draw = std::ranges::find(m_view->calls, "draw 0 100");
    ASSERT_NE(draw, m_view->calls.end());
    EXPECT_LT(draw, std::ranges::find(m_view->calls, "deal")) << "drawn before the deal";

    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    startBetting();
    m_view->calls.clear();
    ASSERT_TRUE(bet(1, AREA_PING, 1'000, true));
    // The second waiting bet is what makes the engine call for the robots to be drawn.
    ASSERT_TRUE(bet(0, AREA_ZHUANG, 5'000, true));
    EXPECT_TRUE(m_view->called("robots"));
    m_engine->drawRobotBets();
    EXPECT_EQ(m_engine->robotBetsWaiting(), 0u);
    EXPECT_EQ(m_engine->bets().all(AREA_ZHUANG), 5'000) << "an amount of no chip still counts";
}

TEST_F(BaccaratEngine, TheResultShowsOnceAtTheFirstReportAtFourteenOrLess) {
    startBetting();
    ASSERT_EQ(m_engine->placeBet(AREA_PING, 1'000), BetResult::Sent);
    ASSERT_TRUE(bet(kOwn, AREA_PING, 1'000));
    ASSERT_TRUE(endRound(8'000));
    // One second too early: 15 is above the limit, so nothing is shown.
    m_engine->OnEventGameClockInfo(kOwn, 15, IDI_DISPATCH_CARD);
    EXPECT_FALSE(m_engine->resultShown());
    // A clock that skips 14 still shows it, once.
    m_engine->OnEventGameClockInfo(kOwn, 13, IDI_DISPATCH_CARD);
    // Also within the limit, but the result has been shown, so neither the history nor the gold
    // may change again.
    m_engine->OnEventGameClockInfo(kOwn, 12, IDI_DISPATCH_CARD);
    EXPECT_EQ(m_view->count("result"), 1u);
    EXPECT_EQ(m_engine->history().size(), 1u);
    EXPECT_EQ(m_engine->history().entries().back().played, 1);
    EXPECT_EQ(m_engine->historyCounts().ties, 1);
    // The stake of 1,000 on the tie was taken when placed and comes back with the net of 8,000,
    // giving 1,008,000.
    EXPECT_EQ(m_engine->ownGold(), 1'000'000 + 8'000);

    // A result phase shorter than 14 s shows it at its first report.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    EXPECT_TRUE(m_view->called("stop")) << "the show stops at the free phase";
    startBetting();
    ASSERT_TRUE(endRound(0, 8));
    // The phase starts at 8, already below 14, so the first report is enough.
    m_engine->OnEventGameClockInfo(kOwn, 8, IDI_DISPATCH_CARD);
    EXPECT_EQ(m_engine->history().size(), 2u);
}

TEST_F(BaccaratEngine, TheClocksReportAsItIsSetShowsNoResultBeforeTheRoundsCards) {
    // As the room's kernel does: a clock reports its seconds as it is set.
    m_kernel.onClockSet = [this](std::uint16_t chair, std::uint16_t clock, std::uint32_t seconds) {
        // The two calls order their arguments differently: the hook passes the clock before the
        // seconds, the engine takes the seconds before the clock. The report arrives while the
        // engine is still inside the message that set the clock.
        m_engine->OnEventGameClockInfo(chair, seconds, clock);
    };
    // The assertions return from this lambda alone; a failure in it does not end the test by
    // itself.
    const auto stake = [this] {
        ASSERT_EQ(m_engine->placeBet(AREA_PING, 1'000), BetResult::Sent);
        ASSERT_TRUE(bet(kOwn, AREA_PING, 1'000));
    };
    startBetting();
    stake();
    ASSERT_TRUE(endRound(8'000));
    m_engine->OnEventGameClockInfo(kOwn, 14, IDI_DISPATCH_CARD);
    ASSERT_EQ(m_engine->ownGold(), 1'000'000 + 8'000);

    // A result phase of 8 s: the report as its clock is set does not show the last round's result again.
    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    startBetting();
    stake();
    m_view->calls.clear();
    // Setting the clock reports 8 at once, which is within the limit, while the cards held are
    // still those of the last round. Showing a result then would book the old 8,000 a second time.
    ASSERT_TRUE(endRound(-1'000, 8));
    EXPECT_EQ(m_view->count("result"), 0u);
    EXPECT_EQ(m_engine->history().size(), 1u);
    // The next report is the first one after this round's cards are in, so the result is due now.
    m_engine->OnEventGameClockInfo(kOwn, 7, IDI_DISPATCH_CARD);
    EXPECT_EQ(m_view->count("result"), 1u);
    EXPECT_EQ(m_engine->history().size(), 2u);
    // The gold runs on from the first round: 1,008,000 - 1,000 = 1,007,000. The start message
    // carried 1,000,000 again and did not reset it.
    EXPECT_EQ(m_engine->ownGold(), 1'000'000 + 8'000 - 1'000);

    // Entering with 10 s of the result left: the round's result once, as a newcomer's, with no history entry.
    m_view->calls.clear();
    // The hook is still set, so entering the scene also triggers a report while the clock is set;
    // the count of one covers that path too.
    ASSERT_TRUE(
        scene(GS_GAME_END, encoded(CMD_S_StatusPlay{.cbTimeLeave = 10,
                                                    .cbGameStatus = GS_GAME_END,
                                                    .wBankerUser = kNoChair,
                                                    .cbCardCount = {2, 2},
                                                    .cbTableCardArray = {{{0x09, 0x19, 0}, {0x01, 0x02, 0}}}})));
    EXPECT_EQ(m_view->count("result"), 1u);
    EXPECT_EQ(m_engine->history().size(), 2u);
}

TEST_F(BaccaratEngine, EveryRecordCountsAndTheGridPagesWithinWhatItHolds) {
    std::vector<std::uint8_t> records;
    for (int round = 0; round < 70; ++round) {
        // The points run from 0 to 9 over and over, so a record can be recognised at the ends of
        // the history.
        const auto bytes =
            encoded(tagServerGameRecord{.cbPlayerCount = static_cast<std::uint8_t>(round % 10), .cbBankerCount = 5});
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    ASSERT_TRUE(game(SUB_S_SEND_RECORD, records));
    ASSERT_TRUE(game(SUB_S_SEND_RECORD, encoded(tagServerGameRecord{.cbPlayerCount = 9, .cbBankerCount = 1})));
    const auto& counts = m_engine->historyCounts();
    EXPECT_EQ(counts.player + counts.banker + counts.ties, 71) << "records after the first are counted too";
    // The totals cover 71 records but the history holds 64: the seven oldest are dropped, and the
    // oldest one left is that of round 7.
    EXPECT_EQ(m_engine->history().size(), 64u);
    EXPECT_EQ(m_engine->history().shown().size(), 5u);
    EXPECT_EQ(m_engine->history().shown().back().playerPoints, 9);
    EXPECT_FALSE(m_engine->history().canPageNewer());
    // Far more pages than there are, so the paging has to stop at the oldest entry and not run
    // past it.
    for (int page = 0; page < 100; ++page)
        m_engine->pageHistory(true);
    EXPECT_FALSE(m_engine->history().canPageOlder());
    EXPECT_EQ(m_engine->history().shown().front().playerPoints, m_engine->history().entries().front().playerPoints);
}

TEST_F(BaccaratEngine, ButtonsBankerSeatAndTheBettingClock) {
    startBetting();
    EXPECT_TRUE(m_view->called("sound jj30_GAME_START.MP3")) << "through the screen's effects, which the switch mutes";
    // 1,000,000 gold: chips up to 1,000,000.
    EXPECT_EQ(m_engine->buttons().chips, (std::vector<bool>{true, true, true, true, true, false, false}));
    // The betting clock at 0 closes betting on the client's side, before any message from the
    // server, so a late placeBet is turned away without being sent.
    m_engine->OnEventGameClockInfo(kOwn, 0, IDI_PLACE_JETTON);
    EXPECT_EQ(m_engine->buttons().chips, std::vector<bool>(7, false));
    EXPECT_FALSE(m_engine->buttons().applyEnabled);
    EXPECT_EQ(m_engine->placeBet(AREA_XIAN, 100), BetResult::Closed);

    ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5})));
    // Asking just sends a request. The player enters the queue when the server's message arrives,
    // which the next lines play.
    m_engine->requestApply();
    EXPECT_EQ(sent(SUB_C_APPLY_BANKER), 1u);
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{kOther})));
    ASSERT_TRUE(game(SUB_S_APPLY_BANKER, encoded(CMD_S_ApplyBanker{kOwn})));
    EXPECT_TRUE(m_engine->flags().applied);
    EXPECT_TRUE(m_engine->buttons().cancelShown && m_engine->buttons().cancelEnabled);
    // The rows are keyed by server chair: the other's cancel leaves the player's row.
    ASSERT_TRUE(game(SUB_S_CANCEL_BANKER, encoded(CMD_S_CancelBanker{kOther})));
    EXPECT_TRUE(m_engine->queue().contains(kOwn));
    // Taking the bank removes the player from the queue, yet the applied flag stays set, and the
    // cancel button now serves to step down.
    ASSERT_TRUE(game(SUB_S_CHANGE_BANKER, encoded(CMD_S_ChangeBanker{.wBankerUser = kOwn, .lBankerScore = 1'000'000})));
    EXPECT_TRUE(m_engine->flags().banker && m_engine->flags().applied);
    EXPECT_FALSE(m_engine->queue().contains(kOwn));
    EXPECT_TRUE(m_engine->buttons().cancelEnabled) << "free: the banker may step down";
    // The player banks this round: no chip is enabled and a bet is refused as closed, although the
    // betting phase is open.
    startBetting(1'000'000, 1'000'000, kOwn);
    EXPECT_EQ(m_engine->buttons().chips, std::vector<bool>(7, false));
    EXPECT_FALSE(m_engine->buttons().cancelEnabled) << "not while a round runs";
    EXPECT_EQ(m_engine->placeBet(AREA_XIAN, 100), BetResult::Closed);
}

TEST_F(BaccaratEngine, JoiningDuringTheResultLaysTheCardsAndShowsTheResultOnce) {
    CMD_S_StatusPlay play{.cbTimeLeave = 10,
                          .cbGameStatus = GS_GAME_END,
                          .lPlayBetScore = 1'000'000,
                          .lPlayAllScore = 500,
                          .wBankerUser = kNoChair,
                          .lBankerScore = 100'000'000,
                          .bEnableSysBanker = true,
                          .lApplyBankerCondition = 500'000,
                          .lAreaLimitScore = 50'000'000,
                          .cbCardCount = {2, 2},
                          .cbTableCardArray = {{{0x04, 0x14, 0}, {0x03, 0x05, 0}}}};
    // The stakes already on the table come as one sum for each area, and the sum is drawn in a
    // single call.
    play.lAllBet[AREA_PING] = 12'000;
    ASSERT_TRUE(scene(GS_GAME_END, encoded(play)));
    EXPECT_TRUE(m_view->called("open"));
    EXPECT_TRUE(m_view->called("draw 1 12000"));
    EXPECT_EQ(m_view->count("result"), 1u);
    EXPECT_EQ(m_engine->history().size(), 0u) << "a newcomer's result enters no history";
    // 9 is within the limit, so this report would show the result again if entering had not marked
    // it as shown.
    m_engine->OnEventGameClockInfo(kOwn, 9, IDI_DISPATCH_CARD);
    EXPECT_EQ(m_view->count("result"), 1u) << "it counts as the round's once";
    // Betting is over in the result phase, so a player who joins now gets no chips to use.
    EXPECT_EQ(m_engine->buttons().chips, std::vector<bool>(7, false));
}

} // namespace
