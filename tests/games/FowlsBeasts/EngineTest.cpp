/*
 * Drives the light-track engine with the messages a server would send, and checks what it books,
 * what it sends and what a recording view is shown. Every test enters through a scene record and,
 * where bets matter, opens betting with a game start before feeding echoes, clears, repeats or a
 * result. Requests end up in the kernel's list of sent packets, while gold and stakes are read
 * back from the engine. The two are kept apart because a bet or repeat request books nothing until
 * its echo arrives. A clear is different: it returns the own stakes at once.
 */
#include "Classes/Games/FowlsBeasts/GameClientEngine.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/FowlsBeasts/RecordingView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RAZADIDUDOVOZA;

namespace {

using test::tables::Bytes;
using test::tables::encoded;

constexpr ChairId kOwn = 5;
// Must differ from kOwn: its messages stand for everybody else and must leave the player's own
// stakes and gold alone.
constexpr ChairId kOther = 9;

/// A light-track table with the player on chair 5, its screen recorded.
class LightEngine : public test::tables::TableEngine<CGameClientEngine, test::LightRecordingView> {
protected:
    void SetUp() override {
        makeEngine();
        m_me = &m_kernel.seat(kOwn, 10, 1, 50'000);
        m_kernel.seat(kOther, 20);
    }
    // With no chair banking, the system flag alone decides whether betting can open. The ASSERT
    // leaves only this helper when it fails, so the calling test still runs on.
    void enterFree(std::uint8_t system = 1) {
        ASSERT_TRUE(scene(
            GS_FREE,
            encoded(CMD_S_StatusFree{
                .cbTimeLeave = 5, .lUserMaxScore = 1'000'000, .wBankerUser = kNoChair, .bEnableSysBanker = system})));
    }
    void startBetting() {
        ASSERT_TRUE(game(SUB_S_GAME_START, encoded(CMD_S_GameStart{.lUserMaxScore = 1'000'000, .cbTimeLeave = 15})));
    }
    void freePhase() { ASSERT_TRUE(game(SUB_S_GAME_FREE, encoded(CMD_S_GameFree{.cbTimeLeave = 5}))); }
    // Plays the server's echo of a bet, not the player's tap, which is placeBet(). The echo is
    // what moves stakes and gold.
    bool bet(ChairId chair, std::uint8_t area, Score score, std::uint8_t robot = 0) {
        return game(SUB_S_PLACE_JETTON,
                    encoded(CMD_S_PlaceJetton{
                        .wChairID = chair, .cbJettonArea = area, .lJettonScore = score, .cbAndroid = robot}));
    }
    std::vector<std::uint16_t> sentSubs() const {
        std::vector<std::uint16_t> subs;
        for (const auto& sent : m_kernel.sent)
            subs.push_back(sent.sub);
        return subs;
    }

    // Set in SetUp() and not owned here. Writing lScore through it is not enough once a scene is
    // in: the engine takes the new value when OnEventUserScore() names this user.
    CClientUserItem* m_me = nullptr;
};

TEST_F(LightEngine, TheGoldStartsFromTheOwnUserAndFollowsItsScore) {
    enterFree();
    EXPECT_EQ(m_engine->ownGold(), 50'000) << "not 0 until some status event";
    startBetting();
    EXPECT_TRUE(m_view->chips[2]) << "the gold covers 10,000";
    EXPECT_FALSE(m_view->chips[3]);
    ASSERT_TRUE(bet(kOwn, kLion, 1'000));
    EXPECT_EQ(m_engine->ownGold(), 49'000);
    EXPECT_EQ(m_engine->ownOn(kLion), 1'000);
    EXPECT_EQ(m_engine->thisRangeCash(), 1'000);
    // The round's booking reaches the own user, as the end of the result phase: the gold rises with a win.
    m_me->GetUserInfo()->lScore = 61'000;
    // The own score already reads 61,000 here, so an engine that reread it on just any user's
    // event would fail the next check.
    m_engine->OnEventUserScore(m_kernel.GetTableUserItem(kOther), false);
    EXPECT_EQ(m_engine->ownGold(), 49'000) << "another user's score is not the player's";
    m_engine->OnEventUserScore(m_me, false);
    EXPECT_EQ(m_engine->ownGold(), 61'000);
}

TEST_F(LightEngine, ARepeatStakesWhatTheEchoesBookedAndTheGoldFallsWithItsEcho) {
    enterFree();
    startBetting();
    // Chip 1 is the 1,000 chip, the amount the sent record must carry.
    m_engine->selectChip(1);
    EXPECT_EQ(m_engine->placeBet(kDove), BetResult::Sent);
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_BET);
    EXPECT_EQ(m_kernel.sent.back().data, encoded(CMD_C_PlaceJetton{.cbJettonArea = kDove, .lJettonScore = 1'000}));
    EXPECT_EQ(m_engine->continueCash(), 0) << "a bet is no repeat";
    EXPECT_EQ(m_engine->thisRangeCash(), 0) << "the tap books nothing";
    ASSERT_TRUE(bet(kOwn, kDove, 1'000));
    ASSERT_TRUE(bet(kOwn, kShark, 100));
    // The free phase turns the round's echoed own bets into the stake to repeat, 1,000 + 100 =
    // 1,100, and only then may the areas be emptied.
    freePhase();
    EXPECT_EQ(m_engine->continueCash(), 1'100);
    EXPECT_EQ(m_engine->ownOn(kDove), 0) << "the free phase clears the round";

    startBetting();
    // Taken before the request, so that the checks below measure just what the repeat's echo
    // costs.
    const Score gold = m_engine->ownGold();
    EXPECT_EQ(m_engine->repeatBets(), BetResult::Sent);
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_CONTINUE_JETTON);
    EXPECT_EQ(m_kernel.sent.back().data.size(), CMD_C_ContinueJetton::kSize);
    EXPECT_EQ(m_engine->ownGold(), gold) << "the server repeats the whole round, or refuses";
    // A repeat's echo carries whole tables indexed by area: the chair's own stakes and everybody's
    // totals. The own 1,100 comes off the gold; the 3,000 on the dove is a total that already
    // includes the player's 1,000.
    CMD_S_ContiueJetton echo{.wChairID = kOwn};
    echo.lUserJettonScore[kDove] = 1'000;
    echo.lUserJettonScore[kShark] = 100;
    echo.lAllJettonScore[kDove] = 3'000;
    echo.lAllJettonScore[kShark] = 100;
    ASSERT_TRUE(game(SUB_S_CONTINUE_JETTON, encoded(echo)));
    EXPECT_EQ(m_engine->ownGold(), gold - 1'100);
    EXPECT_EQ(m_engine->thisRangeCash(), 1'100);
    EXPECT_EQ(m_engine->allOn(kDove), 3'000);

    // Another player's repeat moves only everybody's totals.
    echo.wChairID = kOther;
    echo.lUserJettonScore[kDove] = 9'000;
    echo.lAllJettonScore[kDove] = 12'000;
    // The 12,000 replaces the earlier 3,000, where adding would give 15,000. The 9,000 belongs to
    // the other chair and must not reach the own stakes.
    ASSERT_TRUE(game(SUB_S_CONTINUE_JETTON, encoded(echo)));
    EXPECT_EQ(m_engine->ownOn(kDove), 1'000);
    EXPECT_EQ(m_engine->allOn(kDove), 12'000);
    EXPECT_EQ(m_engine->ownGold(), gold - 1'100);

    // One step short: 1,000 gold against a repeat of 1,100. The refusal has to come before
    // anything is sent, hence the packet count.
    m_me->GetUserInfo()->lScore = 1'000;
    m_engine->OnEventUserScore(m_me, false);
    const std::size_t sent = m_kernel.sent.size();
    EXPECT_EQ(m_engine->repeatBets(), BetResult::NoGold);
    EXPECT_EQ(m_kernel.sent.size(), sent);
}

// The score is lowered before the scene arrives, as the engine reads its starting gold there. With
// 750 the selected 1,000 chip is out of reach, so the bet goes out as 100 and the selection itself
// drops to that chip.
TEST_F(LightEngine, ABetFallsToTheChipTheGoldCoversOrIsRefused) {
    m_me->GetUserInfo()->lScore = 750;
    enterFree();
    EXPECT_EQ(m_engine->placeBet(kRabbit), BetResult::Closed) << "outside betting";
    startBetting();
    m_engine->selectChip(1);
    EXPECT_EQ(m_engine->placeBet(kRabbit), BetResult::Sent);
    EXPECT_EQ(m_kernel.sent.back().data, encoded(CMD_C_PlaceJetton{.cbJettonArea = kRabbit, .lJettonScore = 100}));
    EXPECT_EQ(m_engine->selectedChip(), 100);

    m_me->GetUserInfo()->lScore = 50;
    m_engine->OnEventUserScore(m_me, false);
    const std::size_t sent = m_kernel.sent.size();
    EXPECT_EQ(m_engine->placeBet(kRabbit), BetResult::NoGold);
    EXPECT_EQ(m_kernel.sent.size(), sent);
    // The temporary buffer lives until this call returns, so its pointer is good for the handling
    // of this one message and no longer.
    m_engine->OnEventGameMessage(SUB_S_CLEAR_JETTON, encoded(CMD_S_CeanJetton{}).data(), CMD_S_CeanJetton::kSize);
    EXPECT_FALSE(m_view->areas) << "below the least chip every chip and area is off";
}

TEST_F(LightEngine, AClearGivesTheOwnBetsBackAndSendsAllTheSame) {
    enterFree();
    startBetting();
    // With nothing staked a clear still succeeds and is sent, naming the own chair.
    EXPECT_TRUE(m_engine->clearBets());
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_CLEAR_JETTON);
    EXPECT_EQ(m_kernel.sent.back().data, encoded(CMD_C_ClearJetton{kOwn}));
    ASSERT_TRUE(bet(kOwn, kRabbit, 1'000));
    ASSERT_TRUE(bet(kOwn, kFowls, 100));
    EXPECT_EQ(m_engine->ownGold(), 48'900);
    // Gold goes from 48,900 back to 50,000 before any server answer. The message below then sets
    // everybody's totals outright: 400 stays on the rabbit and the fowls fall to 0.
    EXPECT_TRUE(m_engine->clearBets());
    EXPECT_EQ(m_engine->ownGold(), 50'000);
    EXPECT_EQ(m_engine->ownOn(kRabbit), 0);
    EXPECT_EQ(m_engine->ownOn(kFowls), 0);
    EXPECT_EQ(m_engine->thisRangeCash(), 0);
    CMD_S_CeanJetton totals;
    totals.lAllJettonScore[kRabbit] = 400;
    ASSERT_TRUE(game(SUB_S_CLEAR_JETTON, encoded(totals)));
    EXPECT_EQ(m_engine->allOn(kRabbit), 400);
    EXPECT_EQ(m_engine->allOn(kFowls), 0);
}

// The monkey's total traces the rule: 500 from a robot, still 500 once the right hides robots,
// 1,000 with a real player's bet, 1,100 with the own 100. A bet on an unknown area is accepted as
// a message, not treated as an error.
TEST_F(LightEngine, WhoseBetsShowAndWhere) {
    enterFree();
    startBetting();
    ASSERT_TRUE(bet(kOther, kMonkey, 500, 1));
    EXPECT_EQ(m_engine->allOn(kMonkey), 500) << "robots show without the right";
    m_kernel.setUserRight(kHideRobotBetsRight);
    ASSERT_TRUE(bet(kOther, kMonkey, 500, 1));
    EXPECT_EQ(m_engine->allOn(kMonkey), 500) << "and are hidden with it";
    ASSERT_TRUE(bet(kOther, kMonkey, 500, 0));
    ASSERT_TRUE(bet(kOwn, kMonkey, 100, 1)) << "the own bet shows whatever its flag";
    EXPECT_EQ(m_engine->allOn(kMonkey), 1'100);
    EXPECT_EQ(m_engine->ownOn(kMonkey), 100);
    EXPECT_TRUE(bet(kOther, 12, 100)) << "an index with no area shows nothing";
}

// The looker-on flag is set before the scene. The bets of chair 5 then count in the totals only,
// and the gold stays at 50,000 because the stake is not the looker-on's.
TEST_F(LightEngine, ALookerOnSeesTheWatchedChairsBetsAsEverybodys) {
    m_kernel.lookon = true;
    enterFree();
    startBetting();
    EXPECT_FALSE(m_view->chips[0]) << "a looker-on bets nothing";
    ASSERT_TRUE(bet(kOwn, kPanda, 1'000));
    EXPECT_EQ(m_engine->ownOn(kPanda), 0);
    EXPECT_EQ(m_engine->allOn(kPanda), 1'000);
    EXPECT_EQ(m_engine->ownGold(), 50'000);
    EXPECT_EQ(m_engine->placeBet(kPanda), BetResult::Closed);
}

TEST_F(LightEngine, BettingNeedsABankerOrTheSystemAndClosesTwoSecondsEarly) {
    enterFree(0);
    startBetting();
    EXPECT_EQ(m_view->chips, (std::array<bool, 6>{})) << "nobody banks: no chip";
    EXPECT_EQ(m_engine->placeBet(kLion), BetResult::Closed);

    enterFree(1);
    startBetting();
    EXPECT_TRUE(m_view->chips[0]);
    // The boundary lies between these two ticks: at 2 the areas are still open, at 1 they are shut
    // and a bet is refused locally.
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 2, IDI_PLACE_JETTON));
    EXPECT_TRUE(m_view->areas);
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 1, IDI_PLACE_JETTON));
    EXPECT_FALSE(m_view->areas);
    EXPECT_EQ(m_engine->placeBet(kLion), BetResult::Closed);
    EXPECT_TRUE(m_engine->OnEventGameClockInfo(kOwn, 3, GS_GAME_END)) << "the snapshot's clock 101 is kept";
}

TEST_F(LightEngine, JoiningInPlayShowsThePhaseButBetsFromTheNextRound) {
    CMD_S_StatusPlay play{.lUserMaxScore = 1'000'000, .bEnableSysBanker = 1, .cbTimeLeave = 9};
    play.lAllJettonScore[kLion] = 7'000;
    play.lUserJettonScore[kLion] = 1'000;
    ASSERT_TRUE(scene(GS_PLACE_JETTON, encoded(play)));
    EXPECT_EQ(m_engine->status(), GS_PLACE_JETTON);
    // The status follows the server's betting phase, but the time mode stays free until a game
    // start is received. That keeps bets, clears and repeats closed in a round joined halfway.
    EXPECT_EQ(m_engine->timeMode(), kModeFree);
    EXPECT_EQ(m_engine->allOn(kLion), 7'000);
    EXPECT_EQ(m_engine->ownOn(kLion), 1'000);
    EXPECT_EQ(m_engine->placeBet(kLion), BetResult::Closed);
    EXPECT_FALSE(m_engine->clearBets());
    EXPECT_EQ(m_engine->repeatBets(), BetResult::Closed);
    startBetting();
    EXPECT_EQ(m_engine->placeBet(kLion), BetResult::Sent);

    play.cbGameStatus = GS_GAME_END;
    ASSERT_TRUE(scene(GS_GAME_END, encoded(play)));
    EXPECT_EQ(m_engine->timeMode(), kModeResult);
    // An unknown scene status is refused, and so is a play record offered as a free scene.
    EXPECT_FALSE(scene(7, encoded(play)));
    EXPECT_FALSE(scene(GS_FREE, encoded(play)));
}

TEST_F(LightEngine, RecordsAndStopsFillTheHistoryAndTheStripShowsTheNewestEight) {
    enterFree();
    for (const std::uint16_t sub : {103, 104, 108, 105, 109, 110})
        EXPECT_TRUE(game(sub, Bytes(3, 0xFF))) << sub;
    Bytes records = encoded(recordOf(kResultLion));
    // Flags 0 and 11 are set, so this single record adds two outcomes, rabbit and gold shark. Two
    // records therefore give three history entries, in flag order.
    const Bytes second = encoded(tagServerGameRecord{.bFlags = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}});
    records.insert(records.end(), second.begin(), second.end());
    ASSERT_TRUE(game(SUB_S_SEND_RECORD, records));
    EXPECT_EQ(m_engine->history(), (std::vector<ResultType>{kResultLion, kResultRabbit, kResultGoldShark}));
    // One stray byte makes the length no whole number of records, and the list is refused. An
    // empty list is valid and adds nothing, which leaves three entries for the count below.
    records.push_back(0);
    EXPECT_FALSE(game(SUB_S_SEND_RECORD, records));
    EXPECT_TRUE(game(SUB_S_SEND_RECORD, {}));

    // Three recorded outcomes and six stops make nine. The strip shows indexes 1 to 8, so one page
    // back reaches the oldest entry and a second finds nothing.
    for (int round = 0; round < 6; ++round)
        m_engine->onLightStopped(1, false);
    EXPECT_EQ(m_engine->strip().first(), 1u) << "nine entries: the newest eight";
    EXPECT_TRUE(m_engine->strip().canPageBack());
    EXPECT_FALSE(m_engine->strip().canPageOn());
    EXPECT_TRUE(m_engine->pageHistory(true));
    EXPECT_FALSE(m_engine->pageHistory(true));
}

TEST_F(LightEngine, ASharkRoundCountsItsScoreOnceAndItsBonusEntersNoHistory) {
    enterFree();
    startBetting();
    ASSERT_TRUE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTimeLeave = 20,
                                                           .cbTargetLamp = kSharkLamp,
                                                           .cbBonusLamp = 2,
                                                           .cbShaYuAddMulti = 6,
                                                           .lUserScore = 3'000})));
    EXPECT_TRUE(m_view->called("run 18 2 20"));
    EXPECT_EQ(m_engine->timeMode(), kModeResult);
    EXPECT_EQ(m_engine->sharkExtra(), 6);
    // The stops are reported by hand, in the order the light makes them: first the shark's lamp,
    // then the bonus lamp. Both return an outcome, but the 3,000 is added once and only the shark
    // enters the history.
    EXPECT_EQ(m_engine->onLightStopped(18, false), kResultShark);
    EXPECT_EQ(m_engine->onLightStopped(2, true), kResultRabbit);
    EXPECT_EQ(m_engine->history(), std::vector<ResultType>{kResultShark});
    EXPECT_EQ(m_engine->totalScore(), 3'000);
    EXPECT_FALSE(game(SUB_S_GAME_END, encoded(CMD_S_GameEnd{.cbTargetLamp = 29})));
}

} // namespace
