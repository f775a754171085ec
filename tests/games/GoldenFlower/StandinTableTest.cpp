#include "Classes/Games/GoldenFlower/Messages.h"
#include "standin/games/GoldenFlower/GoldenFlowerTable.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace SANSHUN;
using standin::goldenflower::GoldenFlowerTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// A table of `chairs` whose other chairs are robots; chair 0 is a person.
struct Table {
    // The default seed is fixed, so tests that name none repeat the same run. Chair 0 is skipped
    // by the loop and moves through send.
    explicit Table(std::uint16_t chairs, std::uint64_t seed = 7) : fake(chairs, seed) {
        for (ChairId chair = 1; chair < chairs; ++chair)
            fake.setRobot(chair, true);
    }
    // The result tells whether the table accepted the message. That is not the same as acting on
    // it: a bet out of turn also returns true.
    bool send(ChairId chair, std::uint16_t sub, const Bytes& payload = {}) {
        return game.onMessage(fake, chair, sub, payload);
    }
    // Declared before game and so destroyed after it, since game works with this object in its
    // calls.
    test::FakeTable fake;
    GoldenFlowerTable game;
};

TEST(GoldenFlowerStandin, RobotsPlayHandsToAnEndThatBalances) {
    // Twelve seeds give the robots different hands to play, and the seed is printed so that a
    // failing one can be run alone.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        test::FakeTable fake(5, seed);
        for (ChairId chair = 0; chair < 5; ++chair)
            fake.setRobot(chair, true);
        GoldenFlowerTable game;
        game.onStart(fake);
        // One long step lets the robots play the hand out, with no person to wait for.
        fake.step(600);
        ASSERT_TRUE(fake.concluded) << seed;
        // What the winner gains is exactly what the others lose, so the changes add up to zero.
        EXPECT_EQ(std::accumulate(fake.changes.begin(), fake.changes.end(), Score{0}), 0) << seed;
        const auto ends = fake.of(SUB_S_GAME_END);
        ASSERT_EQ(ends.size(), 1u);
        const auto end = decodeRecord<CMD_S_GameEnd>(ends[0].data);
        ASSERT_TRUE(end);
        // If the losers staked 10 and 20 and the winner 30, the changes are -10, -20 and 30 and
        // the pot is 60. The winner's own stake makes the figure greater than the largest change.
        EXPECT_GT(end->lGameTax, *std::max_element(fake.changes.begin(), fake.changes.end()))
            << "the end panel's figure is the pot, the winner's gain and his own stake";
        // The count taken at the conclusion must still be the final count, so nothing may be sent
        // after it.
        EXPECT_EQ(fake.sentAtConclude, fake.sent.size()) << "the end comes before the room's updates";
        for (const auto& add : fake.of(SUB_S_ADD_SCORE))
            ASSERT_TRUE(decodeRecord<CMD_S_AddScore>(add.data)) << seed;
    }
}

TEST(GoldenFlowerStandin, BetsAreEchoedAndASmallRaiseIsAFollow) {
    Table table(2);
    table.game.onStart(table.fake);
    const auto start = decodeRecord<CMD_S_GameStart>(table.fake.of(SUB_S_GAME_START).at(0).data);
    ASSERT_TRUE(start);
    EXPECT_GT(start->lMaxScore, 2 * start->lCellScore);
    // Bring the turn to the person.
    while (table.game.currentChair() != 0 && !table.fake.concluded)
        table.fake.step(0.5);
    ASSERT_FALSE(table.fake.concluded);
    // Read before the bet, as the expected echo depends on it. A stake of the current multiple
    // times the cell raises nothing: at a multiple of 2, two cells count as a Follow and the
    // multiple stays 2.
    const Score times = table.game.times();
    // Drops the robots' earlier bets, so that the first bet found below is the person's.
    table.fake.sent.clear();
    ASSERT_TRUE(table.send(0, SUB_C_ADD_SCORE,
                           bytesOf(CMD_C_AddScore{.wState = 0, .lScore = times * GoldenFlowerTable::kCellScore})));
    const auto add = decodeRecord<CMD_S_AddScore>(table.fake.of(SUB_S_ADD_SCORE).at(0).data);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->wCompareState, BetKind::Follow);
    EXPECT_EQ(add->wAddScoreUser, 0);
    EXPECT_EQ(add->wCurrentUser, 1);
    EXPECT_EQ(add->lCurrentTimes, times);
    // Out of turn: ignored, not refused.
    EXPECT_TRUE(table.send(0, SUB_C_ADD_SCORE, bytesOf(CMD_C_AddScore{.wState = 1, .lScore = 10})));
    // The turn is with chair 1 now and no time has passed, so the count still covers only the
    // accepted bet.
    EXPECT_EQ(table.fake.of(SUB_S_ADD_SCORE).size(), 1u);
    EXPECT_FALSE(table.send(0, SUB_C_ADD_SCORE, Bytes{1, 2})) << "a message that cannot be read is refused";
}

TEST(GoldenFlowerStandin, GiveUpNamesTheNextChairWithABetOfNothing) {
    Table table(3);
    table.game.onStart(table.fake);
    while (table.game.currentChair() != 0 && !table.fake.concluded)
        table.fake.step(0.5);
    ASSERT_FALSE(table.fake.concluded);
    table.fake.sent.clear();
    // Giving up carries no payload, and two messages answer it: the notice itself and a bet of
    // zero whose use is to pass the turn on.
    ASSERT_TRUE(table.send(0, SUB_C_GIVE_UP));
    ASSERT_EQ(table.fake.of(SUB_S_GIVE_UP).size(), 1u);
    const auto add = decodeRecord<CMD_S_AddScore>(table.fake.of(SUB_S_ADD_SCORE).at(0).data);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->wCompareState, BetKind::Other);
    EXPECT_EQ(add->lAddScoreCount, 0);
    EXPECT_EQ(add->wCurrentUser, 1);
}

TEST(GoldenFlowerStandin, ComparisonStakeKeepsTheTurnAndTheBetterHandWins) {
    Table table(2);
    table.game.onStart(table.fake);
    // Set after onStart, so that these hands replace the dealt ones. Three aces meet 2-3-9 of
    // mixed suits; a 2-3-5 would not do here, since it beats a triple.
    table.game.setHand(0, {0x01, 0x11, 0x21});
    table.game.setHand(1, {0x02, 0x13, 0x29});
    while (table.game.currentChair() != 0 && !table.fake.concluded)
        table.fake.step(0.5);
    ASSERT_FALSE(table.fake.concluded);
    table.fake.sent.clear();
    // A comparison takes two messages: this one pays for it, the next one names the opponent. The
    // turn must not move in between.
    ASSERT_TRUE(
        table.send(0, SUB_C_ADD_SCORE,
                   bytesOf(CMD_C_AddScore{.wState = kBetBeforeAction, .lScore = 20, .wFlag = BetFlag::Compare})));
    const auto stake = decodeRecord<CMD_S_AddScore>(table.fake.of(SUB_S_ADD_SCORE).at(0).data);
    ASSERT_TRUE(stake);
    EXPECT_EQ(stake->wCurrentUser, 0) << "the chair that staked names whom";
    ASSERT_TRUE(table.send(0, SUB_C_COMPARE_CARD, bytesOf(CMD_C_CompareCard{.wCompareUser = 1})));
    const auto compare = decodeRecord<CMD_S_CompareCard>(table.fake.of(SUB_S_COMPARE_CARD).at(0).data);
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->wWinUser, 0);
    EXPECT_EQ(compare->wLostUser, 1);
    EXPECT_FALSE(table.fake.concluded) << "the comparison is shown first";
    // The result waits for the time the comparison is shown, and a step of just that length has to
    // be enough.
    table.fake.step(GoldenFlowerTable::kCompareSeconds);
    ASSERT_TRUE(table.fake.concluded);
    EXPECT_GT(table.fake.changes[0], 0);
}

TEST(GoldenFlowerStandin, LookShowsTheCardsToTheirOwnerAloneAndTheSnapshotKeepsThem) {
    // Three chairs, because the person leaves further down and the hand has to go on with two
    // players left.
    Table table(3);
    table.game.onStart(table.fake);
    table.fake.sent.clear();
    // Sent without bringing the turn to chair 0 first, so looking does not depend on the turn.
    ASSERT_TRUE(table.send(0, SUB_C_LOOK_CARD));
    for (const auto& look : table.fake.of(SUB_S_LOOK_CARD)) {
        const auto message = decodeRecord<CMD_S_LookCard>(look.data);
        ASSERT_TRUE(message);
        // Here look.chair is the receiver. The two sides must agree: the owner gets the real
        // cards, and for another chair they must differ from the hand.
        EXPECT_EQ(message->cbCardData == table.game.hand(0), look.chair == 0) << look.chair;
    }
    // A snapshot is made for the chair that asks, so the same moment gives two different views of
    // the cards.
    const auto mine = decodeRecord<CMD_S_StatusPlay>(table.game.scene(0));
    const auto theirs = decodeRecord<CMD_S_StatusPlay>(table.game.scene(1));
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->cbHandCardData, table.game.hand(0));
    EXPECT_EQ(theirs->cbHandCardData, (Hand{})) << "the robot has not looked";
    EXPECT_EQ(mine->bMingZhu[0], 1);

    // Whoever takes that chair after its player left sees none of the cards.
    table.game.onLeave(table.fake, 0);
    const auto newcomer = decodeRecord<CMD_S_StatusPlay>(table.game.scene(0));
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->cbHandCardData, (Hand{}));
    // The chair is out of the hand as well, so a newcomer does not inherit its place in the play.
    EXPECT_EQ(newcomer->cbPlayStatus[0], 0);
}

TEST(GoldenFlowerStandin, APersonWhoLeavesIsOutAndTheLastPlayerWins) {
    // With two chairs, one leaving decides the hand at once, and no step is needed before the
    // conclusion.
    Table table(2);
    table.game.onStart(table.fake);
    table.game.onLeave(table.fake, 0);
    ASSERT_EQ(table.fake.of(SUB_S_PLAYER_EXIT).size(), 1u);
    ASSERT_TRUE(table.fake.concluded);
    // Chair 0 sent no bet, so its loss is what the start of the hand had already staked for it.
    EXPECT_LT(table.fake.changes[0], 0);
}

} // namespace
