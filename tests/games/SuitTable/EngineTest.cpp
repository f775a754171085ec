/*
 * Plays a suit betting table against the real client engine and checks its round state and what it
 * sends. Packed records go in as scene or game messages, a recording view notes the calls made to
 * the screen, and the fake kernel keeps the outgoing messages. Bets have two sides that the tests
 * keep apart: the amount the player has sent, and the totals the table confirms by echo. A round
 * runs from the free phase through betting to the result, and the fixture's helpers build the
 * records for each step. The card history grid is tested by itself at the end.
 */
#include "Classes/Games/SuitTable/GameClientEngine.h"
#include "tests/games/SuitTable/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

using namespace FIVESTARS;
using test::recordBytes;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Two different chairs, so that a per-chair array read at the wrong index shows up as a wrong
// total.
constexpr ChairId kOwn = 5;
constexpr ChairId kOther = 9;

// One value serves all five areas. The default of a million is high enough that usually only the
// total limit comes into play.
UserLimits limits(Score total, Score area = 1'000'000) {
    return {.lUserLimitScore = total, .lAreaLimitScore = {area, area, area, area, area}};
}

/// A suit table with the player on chair 5 holding 100,000, its screen recorded.
class SuitEngine : public ::testing::Test {
protected:
    void SetUp() override { make(true); }
    void make(bool seated) {
        // The pointer is kept before the view is moved into the engine, which owns it from then
        // on; a new make() replaces both.
        auto view = std::make_unique<test::SuitRecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        // The own user is seated before the other because the fake kernel takes the first one as
        // the player.
        if (seated) m_kernel.seat(kOwn, 10, 1, 100'000);
        m_kernel.seat(kOther, 20);
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    bool scene(std::uint8_t status, const Bytes& bytes) {
        return m_engine->OnEventSceneMessage(status, false, bytes.data(), bytes.size());
    }
    /// Betting starts; a player who has not joined yet joins in the free phase first.
    void betting(UserLimits limit = limits(1'000'000), std::int32_t multiple = 1) {
        // The own chair becomes known through a scene message, so the free scene is sent only
        // while it is missing. Later calls in the same test go straight to the game start.
        if (m_engine->round().meChair == kNoChair) {
            ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 3})));
        }
        ASSERT_TRUE(game(SUB_S_GAME_START,
                         recordBytes(CMD_S_GameStart{.cbTimeLeave = 10, .nMultiple = multiple, .limits = limit})));
    }
    /// The table took a bet of `chair`'s: the amount on the area, and its own totals after it.
    bool echo(ChairId chair, std::uint8_t area, Score amount, AreaScores ownAfter) {
        // The amount is what this bet adds to the area, while the own row is the chair's total
        // after it. Both are needed, as the engine adds the first and takes over the second.
        CMD_S_UserPoint point{.wChairID = chair};
        point.lBetScore[area] = amount;
        point.lUserBetScore[chair] = ownAfter;
        return game(SUB_S_PLACE_BET, recordBytes(point));
    }
    // Serves repeats and take-backs alike. Both sets of scores are full totals that replace the
    // old ones, not amounts to add.
    bool detain(std::uint16_t sub, ChairId chair, AreaScores all, AreaScores own) {
        CMD_S_UserContinueDetain message{.wChairID = chair, .lAllBetScore = all};
        message.lUserBetScore[chair] = own;
        return game(sub, recordBytes(message));
    }
    // A take-back uses the same record as a bet, so the message number picks which of the two to
    // decode.
    std::vector<CMD_C_PlaceBet> sentBets(std::uint16_t sub = SUB_C_PLACE_BET) const {
        std::vector<CMD_C_PlaceBet> bets;
        for (const auto& sent : m_kernel.sent)
            if (sent.sub == sub) bets.push_back(*decodeRecord<CMD_C_PlaceBet>(sent.data));
        return bets;
    }

    // Declared before the engine, which holds its address, so that it is destroyed last.
    test::FakeKernel m_kernel;
    test::SuitRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
};

TEST_F(SuitEngine, JoiningTheBettingReadsTheGoldSoThatItsBetsGo) {
    // The player arrives in the middle of betting, with no free scene before. The limit of 50,000
    // differs from the 100,000 held, so the two cannot be confused in the check of the gold.
    CMD_S_StatusPlay play{.cbTimeLeave = 7, .cbGameStatus = GS_PLACE_JETTON, .nMultiple = 1, .limits = limits(50'000)};
    play.cbHistory[0] = 0x01;
    play.cbHistory[1] = 0x4F;
    ASSERT_TRUE(scene(GS_PLACE_JETTON, recordBytes(play)));
    EXPECT_EQ(m_engine->round().gold, 100'000);
    EXPECT_EQ(m_engine->round().meChair, kOwn);
    EXPECT_EQ(m_engine->placeBet(kHeart), BetCheck::Sent);
    ASSERT_EQ(sentBets().size(), 1u);
    EXPECT_EQ(sentBets()[0].wChairID, kOwn);
    // The first step of 1,000 times a multiple of 1, placed at index 1, the heart.
    EXPECT_EQ(sentBets()[0].lBetScore, (AreaScores{0, 1'000, 0, 0, 0}));
    // The status is set before the history is drawn. Only the two entries filled in become cards;
    // the zeros after them add nothing.
    EXPECT_EQ(m_view->calls, (std::vector<std::string>{"status 100", "card 0x01", "card 0x4f"}));
    EXPECT_EQ(m_engine->round().grid.cards().size(), 2u);
}

TEST_F(SuitEngine, JoiningTheResultShowsTheGoldHeld) {
    ASSERT_TRUE(scene(GS_GAME_END, recordBytes(CMD_S_StatusPlay{.cbTimeLeave = 3, .cbGameStatus = GS_GAME_END})));
    EXPECT_EQ(m_engine->round().gold, 100'000);
}

TEST_F(SuitEngine, SnapshotsSetTheirStatusAndClock) {
    // A free snapshot with no seconds left keeps the status it found.
    ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 0, .cbRound = 3})));
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_EQ(m_engine->round().round, 3);
    ASSERT_TRUE(scene(GS_FREE, recordBytes(CMD_S_StatusFree{.cbTimeLeave = 4})));
    EXPECT_EQ(m_view->calls, std::vector<std::string>{"status 0"});
    EXPECT_EQ(m_engine->round().gold, 100'000);
    // The play snapshot's own status byte names its phase; other statuses and sizes are refused.
    ASSERT_TRUE(scene(GS_PLACE_JETTON, recordBytes(CMD_S_StatusPlay{.cbGameStatus = GS_GAME_END})));
    EXPECT_EQ(m_engine->round().status, GS_GAME_END);
    EXPECT_EQ(m_kernel.status, GS_GAME_END);
    EXPECT_FALSE(scene(102, recordBytes(CMD_S_StatusPlay{})));
    EXPECT_FALSE(scene(GS_FREE, Bytes(203)));
}

TEST_F(SuitEngine, TotalsFollowTheTableAndOwnBetsOnlyTheOwnChair) {
    betting();
    // Another chair's bet raises the table's totals and leaves the own ones at zero, even though
    // its row in the record is filled.
    ASSERT_TRUE(echo(kOther, kClub, 5'000, {0, 0, 5'000, 0, 0}));
    EXPECT_EQ(m_engine->round().all, (AreaScores{0, 0, 5'000, 0, 0}));
    EXPECT_EQ(m_engine->round().own, AreaScores{});
    ASSERT_TRUE(echo(kOwn, kJoker, 1'000, {0, 0, 0, 0, 1'000}));
    EXPECT_EQ(m_engine->round().all, (AreaScores{0, 0, 5'000, 0, 1'000}));
    EXPECT_EQ(m_engine->round().own, (AreaScores{0, 0, 0, 0, 1'000}));
    // The sound plays for each bet echoed, the other player's as well as the own.
    EXPECT_EQ(m_view->count("sound wxhh_ADD_GOLD.mp3"), 2u);
    // A repeat or a take-back sets the totals as they stand.
    ASSERT_TRUE(detain(SUB_S_CONTINUE_BET, kOther, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}));
    EXPECT_EQ(m_engine->round().all, (AreaScores{1, 2, 3, 4, 5}));
    // The own 1,000 on the joker is gone because chair 5's row in this message is all zero,
    // although the message names chair 9.
    EXPECT_EQ(m_engine->round().own, (AreaScores{0, 0, 0, 0, 0}));
    // The free phase clears them; the round's own bets are what a repeat sends.
    ASSERT_TRUE(echo(kOwn, kSpade, 2'000, {2'000, 0, 0, 0, 0}));
    ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
    EXPECT_EQ(m_engine->round().all, AreaScores{});
    EXPECT_EQ(m_engine->round().own, AreaScores{});
    betting();
    // Only the 2,000 on the spade goes out: the joker's bet had been set to zero before the round
    // ended.
    EXPECT_EQ(m_engine->repeatBets(), BetCheck::Sent);
    ASSERT_EQ(m_kernel.sent.back().sub, SUB_C_CONTINUE_BET);
    EXPECT_EQ(decodeRecord<CMD_C_ContinueBet>(m_kernel.sent.back().data)->lBetScore, (AreaScores{2'000, 0, 0, 0, 0}));
}

TEST_F(SuitEngine, TouchesAreCheckedInTheirOrder) {
    struct Case {
        const char* what;
        Score gold;
        UserLimits limit;
        Score sentBefore;
        AreaScores own;
        std::uint8_t area;
        BetCheck check;
    };
    // The total limit looks at what was already sent: 4,000 is below 5,000, so one more thousand
    // passes. The area limit includes the new stake: 9,500 + 1,000 is over 10,000 and refused,
    // while 9,000 + 1,000 just reaches it and goes.
    const Case cases[] = {
        {"gold below the stake", 999, limits(1'000'000), 0, {}, kSpade, BetCheck::NoGold},
        {"at the own total limit", 100'000, limits(5'000), 5'000, {}, kSpade, BetCheck::OverTotal},
        // The total limit is tested before this stake is added.
        {"below the total limit", 100'000, limits(5'000), 4'000, {}, kSpade, BetCheck::Sent},
        {"over the area's limit",
         100'000,
         limits(1'000'000, 10'000),
         0,
         {0, 0, 0, 0, 9'500},
         kJoker,
         BetCheck::OverArea},
        {"up to the area's limit", 100'000, limits(1'000'000, 10'000), 0, {0, 0, 0, 0, 9'000}, kJoker, BetCheck::Sent},
    };
    for (const Case& test : cases) {
        // Set before betting starts, so that the round works with this case's gold.
        m_kernel.GetMeUserItem()->GetUserInfo()->lScore = test.gold;
        betting(test.limit);
        // Bets sent before, at a thousand each, and the own totals the table echoed.
        for (Score sent = 0; sent < test.sentBefore; sent += 1'000)
            ASSERT_EQ(m_engine->placeBet(kHeart), BetCheck::Sent) << test.what;
        if (test.own != AreaScores{}) {
            // The amount is zero, so only the own totals change. Nothing counts as sent by the
            // player here, which keeps the total limit out of the area cases.
            ASSERT_TRUE(echo(kOwn, kJoker, 0, test.own));
        }
        EXPECT_EQ(m_engine->placeBet(test.area), test.check) << test.what;
        // The free phase clears what was bet, so the next case starts from nothing.
        ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 5})));
    }
    // The joker's wording is not built like a suit's, so both forms are checked.
    EXPECT_EQ(refusalText(BetCheck::OverArea, kJoker), "大小王超出上限,下注失败!");
    EXPECT_EQ(refusalText(BetCheck::OverArea, kClub), "梅花已超出上限,下注失败!");
}

TEST_F(SuitEngine, TheStakeIsTheStepTimesTheMultiple) {
    m_kernel.GetMeUserItem()->GetUserInfo()->lScore = 10'000'000;
    betting(limits(100'000'000, 100'000'000), 10);
    // Two steps take the chip from 1,000 to 100,000, and times 10 that stakes a million. Three
    // more steps bring it round to 1,000 again.
    for (int i = 0; i < 2; ++i)
        m_engine->stepChip();
    EXPECT_EQ(m_engine->round().step, 100'000);
    EXPECT_EQ(m_engine->placeBet(kDiamond), BetCheck::Sent);
    EXPECT_EQ(sentBets().back().lBetScore[kDiamond], 1'000'000);
    for (int i = 0; i < 3; ++i)
        m_engine->stepChip();
    EXPECT_EQ(m_engine->round().step, 1'000);
    // No multiple: nothing is staked.
    betting(limits(100'000'000), 0);
    EXPECT_EQ(m_engine->placeBet(kDiamond), BetCheck::Closed);
    // A looker-on does not bet.
    betting();
    m_kernel.lookon = true;
    EXPECT_EQ(m_engine->placeBet(kDiamond), BetCheck::Closed);
    EXPECT_EQ(m_engine->repeatBets(), BetCheck::Closed);
    EXPECT_FALSE(m_engine->takeBack());
    // One bet in the whole test: the refusals above sent nothing.
    EXPECT_EQ(sentBets().size(), 1u);
}

TEST_F(SuitEngine, WhatWasSentFollowsTakeBacksAndRefusals) {
    betting(limits(5'000));
    // Five bets of 1,000 reach the total limit of 5,000, each echoed with the growing own total,
    // so that the sixth is refused and the take-back asks for all 5,000.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(m_engine->placeBet(kSpade), BetCheck::Sent);
        ASSERT_TRUE(echo(kOwn, kSpade, 1'000, {1'000 * (i + 1), 0, 0, 0, 0}));
    }
    EXPECT_EQ(m_engine->placeBet(kSpade), BetCheck::OverTotal);
    ASSERT_TRUE(m_engine->takeBack());
    EXPECT_EQ(sentBets(SUB_C_TAKE_BACK).back().lBetScore, (AreaScores{5'000, 0, 0, 0, 0}));
    ASSERT_TRUE(detain(SUB_S_TAKE_BACK, kOwn, {}, {}));
    // Once the table confirms the take-back, the limit is free again and the next bet goes.
    EXPECT_EQ(m_engine->round().ownSent, 0);
    EXPECT_EQ(m_engine->placeBet(kSpade), BetCheck::Sent);
    // Another's take-back changes the totals, not what the player sent.
    ASSERT_TRUE(detain(SUB_S_TAKE_BACK, kOther, {}, {}));
    EXPECT_EQ(m_engine->round().ownSent, 1'000);
    // A refused bet leaves what the table holds.
    ASSERT_TRUE(game(SUB_S_PLACE_BET_FAIL, Bytes(4)));
    // The last bet was sent but never echoed, so the table holds nothing of the player's, and the
    // sent amount falls from 1,000 back to that zero. The record must be exactly four bytes; five
    // are refused.
    EXPECT_EQ(m_engine->round().ownSent, 0);
    EXPECT_FALSE(game(SUB_S_PLACE_BET_FAIL, Bytes(5)));
}

TEST_F(SuitEngine, TheResultShowsTheCardAndTheOwnScores) {
    betting();
    CMD_S_GAMEEND end{.cbCard = 0x2C, .cbTimeLeave = 8};
    end.lFirstScore[kOwn] = -3'000;
    end.lSecondScore[kOwn] = 0;
    ASSERT_TRUE(game(SUB_S_GAME_END, recordBytes(end)));
    // With a second score of zero the first is shown; when the second is set, as with 3,800 below,
    // it takes its place.
    EXPECT_EQ(m_engine->round().roundScore, -3'000);
    end.lFirstScore[kOwn] = 2'800;
    end.lSecondScore[kOwn] = 3'800;
    ASSERT_TRUE(game(SUB_S_GAME_END, recordBytes(end)));
    EXPECT_EQ(m_engine->round().roundScore, 3'800);
    // The running total adds up the first scores alone: -3,000 + 2,800 = -200. The 3,800 shown for
    // the round does not enter it.
    EXPECT_EQ(m_engine->round().runningTotal, -200);
    EXPECT_EQ(m_view->count("card 0x2c shown"), 2u);
    // After the close, a result changes nothing.
    m_view->closing = true;
    end.cbCard = 0x01;
    ASSERT_TRUE(game(SUB_S_GAME_END, recordBytes(end)));
    EXPECT_EQ(m_engine->round().card, 0x2C);
    EXPECT_EQ(m_engine->round().runningTotal, -200);
}

TEST(SuitEngineWithoutOwnUser, TheHundredChairsAreNotReadForNoChair) {
    test::FakeKernel kernel;
    auto view = std::make_unique<test::SuitRecordingView>();
    CGameClientEngine engine(std::move(view));
    engine.CreateGameFrameEngine(&kernel);
    kernel.seat(kOther, 20);
    kernel.seat(kOwn, 10);
    // The first seated is the player; drop it for a kernel with no own user.
    kernel.GetMeUserItem()->GetUserInfo()->wChairID = kNoChair;
    ASSERT_EQ(engine.GetMeChairID(), kNoChair);
    const auto send = [&](std::uint16_t sub, const Bytes& bytes) {
        return engine.OnEventGameMessage(sub, bytes.data(), bytes.size());
    };
    CMD_S_GAMEEND end{.cbCard = 0x11};
    // Every chair's entry is filled, here and in the records below, so that reading any chair at
    // all would leave a total other than zero.
    end.lFirstScore.fill(7);
    ASSERT_TRUE(send(SUB_S_GAME_END, recordBytes(end)));
    EXPECT_EQ(engine.round().runningTotal, 0);
    CMD_S_UserPoint point{.wChairID = 99};
    point.lUserBetScore.fill({1, 1, 1, 1, 1});
    ASSERT_TRUE(send(SUB_S_PLACE_BET, recordBytes(point)));
    CMD_S_UserContinueDetain detain{.wChairID = 99};
    detain.lUserBetScore.fill({1, 1, 1, 1, 1});
    ASSERT_TRUE(send(SUB_S_CONTINUE_BET, recordBytes(detain)));
    ASSERT_TRUE(send(SUB_S_TAKE_BACK, recordBytes(detain)));
    EXPECT_EQ(engine.round().own, AreaScores{});
    EXPECT_EQ(engine.placeBet(kSpade), BetCheck::Closed);
}

// The grid holds 48 cards and drops the oldest: the 49th pushes out 1, so the front is 2. It goes
// on sliding up to the 78th card, and the 79th empties it and stands alone.
TEST(SuitCardGrid, KeepsFortyEightAndTheSeventyNinthClearsIt) {
    CardGrid grid;
    for (std::uint8_t i = 1; i <= 49; ++i)
        grid.add(i);
    ASSERT_EQ(grid.cards().size(), 48u);
    EXPECT_EQ(grid.cards().front(), 2);
    for (std::uint8_t i = 50; i <= 78; ++i)
        grid.add(i);
    EXPECT_EQ(grid.cards().back(), 78);
    grid.add(79);
    EXPECT_EQ(grid.cards().size(), 1u);
    EXPECT_EQ(grid.cards().front(), 79);
}

} // namespace
