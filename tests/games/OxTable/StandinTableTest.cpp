#include "Classes/Games/OxTable/GameLogic.h"
#include "standin/games/OxTable/OxTable.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace DAZEZIRE;
using standin::ox::OxTable;

namespace {

using test::tables::decoded;

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
using OxStandin = test::tables::StandinTable<OxTable>;

// The steps match the phase lengths exactly, so each one ends just as the next phase has begun. A
// wrong length would show in the status as well as in the seconds sent.
TEST_F(OxStandin, RoundsLoopWithTheirSecondsAndARobotWaitsForTheSeat) {
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    ASSERT_EQ(toPlayer(SUB_S_GAME_FREE).size(), 1u);
    EXPECT_EQ(decoded<CMD_S_GameFree>(toPlayer(SUB_S_GAME_FREE)[0])->lUserScore, 2'000'000);
    EXPECT_EQ(m_table.queue().size(), 1u);
    EXPECT_TRUE(m_context.isRobot(m_table.queue().chairs().front()));

    m_context.step(5);
    EXPECT_EQ(m_table.gameStatus(), GS_PLACE_JETTON);
    const auto start = decoded<CMD_S_GameStart>(toPlayer(SUB_S_GAME_START).back());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->cbTimeLeave, 10);
    EXPECT_EQ(start->lUserMaxScore, 2'000'000);
    m_context.step(10);
    EXPECT_EQ(m_table.gameStatus(), GS_GAME_END);
    EXPECT_FALSE(m_context.of(SUB_S_PLACE_JETTON).empty()) << "robots bet";
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->cbTimeLeave, 25);
    m_context.step(25);
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    // The robot in line takes the seat from the system, and another robot waits.
    EXPECT_FALSE(m_context.of(SUB_S_CHANGE_BANKER).empty());
    EXPECT_TRUE(m_context.isRobot(m_table.bankerChair()));
    EXPECT_EQ(m_table.queue().size(), 1u);

    // Robots leave half of what a banker covers to the players.
    m_context.step(5 + 9);
    Score robots = 0;
    // The player has the last chair, so every chair below kPlayer is a robot's.
    for (ChairId chair = 0; chair < kPlayer; ++chair)
        for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
            robots += m_table.stake(chair, area);
    EXPECT_GT(robots, 0);
    // The banker must be able to pay the top multiple on twice the robots' stakes. For example,
    // with 2'000'000 gold and a multiple of 10, the robots may stake 100'000 together.
    EXPECT_LE(robots * 2 * kTopMultiple, m_context.golds[m_table.bankerChair()]);
    ASSERT_TRUE(bet(1, 50'000));
    EXPECT_EQ(m_table.stake(kPlayer, 1), 50'000);
}

// A tenth of 2'000'000 is 200'000, which the two bets of 100'000 use up exactly. The limit counts
// the stakes on all areas together, so the next 1'000 is refused although area 3 is still empty.
TEST_F(OxStandin, BetsAreEchoedWithinATenthOfTheGoldAndPaidByTheMultiples) {
    m_context.step(5);
    ASSERT_TRUE(bet(1, 100'000));
    ASSERT_TRUE(bet(2, 100'000));
    // No time passes between the bet and this line, so no robot can bet in between and the newest
    // echo is the player's.
    const auto echo = decoded<CMD_S_PlaceJetton>(m_context.of(SUB_S_PLACE_JETTON).back());
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->wChairID, kPlayer);
    EXPECT_FALSE(echo->cbAndroid);
    // True means that the request could be read, not that the bet was taken; the refusal arrives
    // as a message of its own.
    EXPECT_TRUE(bet(3, 1'000)) << "one more chip than a tenth of the gold";
    const auto refused = decoded<CMD_S_PlaceJettonFail>(m_context.of(SUB_S_PLACE_JETTON_FAIL).back());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->wPlaceUser, kPlayer);
    EXPECT_EQ(refused->lJettonArea, 3);
    EXPECT_TRUE(bet(7, 100)) << "an area of none is ignored";
    // The bet record is 9 bytes, 1 of area and 8 of score, so 8 bytes are one too few.
    EXPECT_FALSE(send(SUB_C_PLACE_JETTON, std::vector<std::uint8_t>(8))) << "a record that cannot be read";

    m_context.step(10);
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    // Stakes are indexed from 0 here, so entry 0 is area 1, unlike the area numbers in the bets.
    const std::array<Score, kAreaCount> stakes{100'000, 100'000, 0, 0};
    const Score expected = OxTable::payout(end->cbTableCardArray, stakes);
    EXPECT_EQ(end->lUserScore, expected);
    EXPECT_EQ(m_context.golds[kPlayer], 2'000'000 + expected) << "booked as the round ends";
    // The banker's result is the sum of all chairs' changes with the sign turned, so no gold
    // appears or vanishes in a round.
    EXPECT_EQ(end->lBankerScore, -std::accumulate(m_context.changes.begin(), m_context.changes.end(), Score{0}))
        << "the system banker pays what the table wins";
    m_context.step(25);
    const auto free = decoded<CMD_S_GameFree>(toPlayer(SUB_S_GAME_FREE).back());
    EXPECT_EQ(free->lUserScore, m_context.golds[kPlayer]) << "the gold shown is the table's";
}

// Area 2 holds the same ranks as the banker, A 2 4 8 9, so the suit of the nines decides: the
// banker's 0x19 beats 0x09, and the player loses the stake once.
TEST_F(OxStandin, PayoutFollowsTheHandsAndTheirMultiples) {
    // Banker no ox; area 1 ox-ox (pays 10), area 2 no ox lower (loses 1), area 3 ox 5 (pays 5).
    const TableCards cards{0x01, 0x02, 0x04, 0x08, 0x19, 0x03, 0x17, 0x2D, 0x34, 0x06, 0x11, 0x12, 0x14,
                           0x18, 0x09, 0x0A, 0x1B, 0x2C, 0x3D, 0x05, 0x21, 0x13, 0x24, 0x28, 0x3C};
    EXPECT_EQ(OxTable::payout(cards, std::array<Score, 4>{100, 0, 0, 0}), 1'000);
    EXPECT_EQ(OxTable::payout(cards, std::array<Score, 4>{0, 100, 0, 0}), -100);
    EXPECT_EQ(OxTable::payout(cards, std::array<Score, 4>{0, 0, 100, 0}), 500);
}

TEST_F(OxStandin, ThePlayerAppliesGrabsAndStepsDown) {
    ASSERT_TRUE(send(SUB_C_APPLY_BANKER));
    EXPECT_TRUE(m_table.queue().contains(kPlayer));
    const auto applied = decoded<CMD_S_ApplyBanker>(m_context.of(SUB_S_APPLY_BANKER).back());
    EXPECT_EQ(applied->wApplyUser, kPlayer);
    // Grabbing follows an application. In the free phase it goes straight to the seat and also
    // takes the player out of the queue.
    ASSERT_TRUE(send(SUB_C_CATCH_BANKER));
    EXPECT_EQ(decoded<CMD_S_CatchBanker>(m_context.of(SUB_S_CATCH_BANKER).back())->wCatchUser, kPlayer);
    EXPECT_EQ(m_table.bankerChair(), kPlayer) << "grabbed between rounds, the seat is taken at once";
    EXPECT_FALSE(m_table.queue().contains(kPlayer));
    EXPECT_EQ(decoded<CMD_S_ChangeBanker>(m_context.of(SUB_S_CHANGE_BANKER).back())->wBankerUser, kPlayer);

    m_context.step(5);
    EXPECT_TRUE(bet(1, 100)) << "the banker's bet is refused, not fatal";
    EXPECT_EQ(decoded<CMD_S_PlaceJettonFail>(m_context.of(SUB_S_PLACE_JETTON_FAIL).back())->wPlaceUser, kPlayer);
    // The request is accepted during the betting phase but only takes effect when the round is
    // over, so the banker still settles the bets placed against the seat.
    ASSERT_TRUE(send(SUB_C_CANCEL_BANKER));
    EXPECT_EQ(m_table.bankerChair(), kPlayer) << "a banker steps down between rounds";
    // 10 seconds of betting and 25 of results lead to the start of the next free phase, where the
    // seat changes hands.
    m_context.step(35);
    EXPECT_NE(m_table.bankerChair(), kPlayer);
    // An application carries no data, so a body of two bytes is turned down as unreadable.
    EXPECT_FALSE(send(SUB_C_APPLY_BANKER, std::vector<std::uint8_t>(2)));

    // Grabbed and given up within one free phase: the waiting robot takes the seat, and another waits.
    ASSERT_EQ(m_table.gameStatus(), GS_FREE);
    ASSERT_TRUE(send(SUB_C_APPLY_BANKER));
    ASSERT_TRUE(send(SUB_C_CATCH_BANKER));
    ASSERT_EQ(m_table.bankerChair(), kPlayer);
    // Between rounds there are no bets to settle, so stepping down works at once. The seat passes
    // to the robot in line, and the queue is filled again so that it does not run empty.
    ASSERT_TRUE(send(SUB_C_CANCEL_BANKER));
    EXPECT_TRUE(m_context.isRobot(m_table.bankerChair()));
    ASSERT_EQ(m_table.queue().size(), 1u);
    EXPECT_TRUE(m_context.isRobot(m_table.queue().chairs().front()));
}

TEST_F(OxStandin, ALeaverForfeitsTheRoundsBets) {
    m_context.step(5);
    ASSERT_TRUE(bet(1, 100'000));
    EXPECT_EQ(m_table.stake(kPlayer, 1), 100'000);
    // Leaving clears the stake before the round is settled. Without that, the payout would be
    // booked to the chair, whoever sits there by then.
    m_table.onLeave(m_context, kPlayer);
    EXPECT_EQ(m_table.stake(kPlayer, 1), 0) << "nobody who sits down next inherits them";
    m_context.step(10);
    EXPECT_EQ(m_context.changes[kPlayer], 0);
}

TEST_F(OxStandin, AJoinerGetsThePhaseTheQueueAndThePastRounds) {
    // A whole round, then into the next betting phase.
    m_context.step(40 + 5);
    const auto scene = m_table.scene(kPlayer);
    const auto play = decodeRecord<CMD_S_StatusPlay>(std::span<const std::uint8_t>(scene));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->cbGameStatus, GS_PLACE_JETTON);
    EXPECT_EQ(play->cbTimeLeave, 10);
    EXPECT_EQ(play->lAreaLimitScore, OxTable::kAreaLimit);
    // Earlier applications are already in the log, so only the growth counts: one message for each
    // chair now in the queue.
    const std::size_t before = m_context.of(SUB_S_APPLY_BANKER).size();
    m_table.onSceneTaken(m_context, kPlayer);
    EXPECT_EQ(m_context.of(SUB_S_APPLY_BANKER).size(), before + m_table.queue().size());
    const auto records = m_context.of(SUB_S_SEND_RECORD);
    ASSERT_EQ(records.size(), 1u);
    // The history goes to the joiner alone.
    EXPECT_EQ(records[0].chair, kPlayer);
    const auto rounds = decodeList<tagServerGameRecord>(std::span<const std::uint8_t>(records[0].data), 64);
    ASSERT_TRUE(rounds);
    ASSERT_EQ(rounds->size(), 1u) << "the one round played";
    const auto hand = [&](std::size_t index) {
        return std::span<const std::uint8_t>(m_table.cards()).subspan(index * kHandCards, kHandCards);
    };
    // The table still holds the last round's cards during the next betting phase, so the record
    // can be checked against them. Hand 0 is the banker's and area index 0 is hand 1; a result of
    // 1 means the area beat the banker.
    for (std::size_t area = 0; area < kAreaCount; ++area)
        EXPECT_EQ((*rounds)[0].bWin[area] != 0, CGameLogic::CompareCard(hand(0), hand(area + 1)) == 1) << area;

    // Joining in the next result phase: the snapshot carries that round, the records only the one before.
    m_context.step(10);
    ASSERT_EQ(m_table.gameStatus(), GS_GAME_END);
    m_table.onSceneTaken(m_context, kPlayer);
    const auto later = m_context.of(SUB_S_SEND_RECORD);
    // The log now holds both histories, and entry 1 is the new one. It still lists one round,
    // because the round on show joins the records only later; otherwise a joiner would count it
    // twice.
    ASSERT_EQ(later.size(), 2u);
    const auto past = decodeList<tagServerGameRecord>(std::span<const std::uint8_t>(later[1].data), 64);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->size(), 1u);
}

} // namespace
