/*
 * Exercises the screen-free models of a betting table: chip splitting, round history, the banker
 * queue, the bet cap and the phase clock. Splitting depends on its arguments alone, but the other
 * models keep state between calls. Within those tests each expectation rests on the calls above
 * it, so moving a line can change the values below.
 */
#include "Classes/Games/BankerTable/BankerQueue.h"
#include "Classes/Games/BankerTable/BetBook.h"
#include "Classes/Games/BankerTable/ChipSplit.h"
#include "Classes/Games/BankerTable/HistoryRing.h"
#include "Classes/Games/BankerTable/PhaseClock.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace BANKER;

namespace {

// Values rise, and the tests name a chip by its index here: 0 is 100 and 5 is 5,000,000.
constexpr std::array<Score, 6> kChips{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000};

TEST(BankerTableModels, ChipSplitIsGreedyAndBounded) {
    const auto chips = splitChips(1'234'567, kChips);
    // One 1,000,000, two 100,000, three 10,000, four 1,000 and five 100 make 1,234,500.
    const std::vector<std::size_t> expected{4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(chips, expected) << "67 below the least chip is not drawn";
    EXPECT_TRUE(splitChips(99, kChips).empty());
    EXPECT_TRUE(splitChips(-5'000, kChips).empty());
    // A huge bet draws at most the bound, of the largest chip, at once.
    const auto huge = splitChips(std::numeric_limits<Score>::max(), kChips);
    EXPECT_EQ(huge.size(), kMaxChipsPerBet);
    EXPECT_EQ(huge.front(), 5u);

    EXPECT_EQ(chipFor(2'000, kChips), 2u) << "the first chip worth at least the score";
    EXPECT_EQ(chipFor(6'000'000, kChips), 0u) << "none is: the least chip";
}

TEST(BankerTableModels, HistoryShowsOnlyPlayedRounds) {
    HistoryRing<int> ring;
    EXPECT_TRUE(ring.shown().empty());
    for (int round = 1; round <= 5; ++round)
        ring.push(round);
    EXPECT_EQ(ring.shown(), (std::vector<int>{1, 2, 3, 4, 5})) << "fewer than 16 rounds: all of them";
    for (int round = 6; round <= 100; ++round)
        ring.push(round);
    // After 100 rounds a ring of 64 starts at 100 - 64 + 1 = 37, and the last 16 shown start at
    // 100 - 16 + 1 = 85.
    EXPECT_EQ(ring.size(), 64u);
    EXPECT_EQ(ring.all().front(), 37);
    const auto shown = ring.shown();
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front(), 85);
    EXPECT_EQ(shown.back(), 100);
}

TEST(BankerTableModels, QueueIsKeyedByChair) {
    BankerQueue queue;
    EXPECT_TRUE(queue.add(7));
    EXPECT_TRUE(queue.add(3));
    EXPECT_FALSE(queue.add(7)) << "a chair is queued once";
    // The queue stands at 7, 3 here; the move changes the order without queuing chair 3 twice.
    queue.moveToTop(3);
    EXPECT_EQ(std::vector<ChairId>(queue.chairs().begin(), queue.chairs().end()), (std::vector<ChairId>{3, 7}));
    EXPECT_TRUE(queue.remove(7));
    EXPECT_FALSE(queue.remove(7));
    EXPECT_TRUE(queue.contains(3));
}

TEST(BankerTableModels, CapCountsEveryBetAtTheTopMultiple) {
    BetBook book(4);
    book.setOwnMaximum(1'000'000);
    book.addOwn(0, 20'000);
    book.addOther(1, 30'000);
    // Banker: 2,000,000 - 10 x 50,000 = 1,500,000; own: 1,000,000 - 10 x 20,000 = 800,000.
    const CapRule rule{.multiple = 10, .bankerScore = 2'000'000, .areaLimit = 1'000'000};
    // Each room is divided by the multiple: the banker allows 150,000 and the player 80,000, so
    // the smallest of these and the area limit wins.
    EXPECT_EQ(betCap(book, rule), 80'000);
    EXPECT_EQ(betCap(book, {.multiple = 10, .bankerScore = 2'000'000, .areaLimit = 5'000}), 5'000)
        << "the area limit below the own room";
    // The bets of 50,000 at ten times already exceed this banker's score by 400,000.
    EXPECT_EQ(betCap(book, {.multiple = 10, .bankerScore = 100'000, .areaLimit = 1'000'000}), 0) << "never below 0";
    EXPECT_EQ(betCap(book, {.multiple = 10, .noBanker = true}), 80'000) << "no banker: the own room alone";
    // The book already holds 30,000 from others, so a plain sum would overflow here.
    book.addOther(2, std::numeric_limits<Score>::max());
    EXPECT_EQ(betCap(book, rule), 0) << "sums stop at the limit instead of wrapping";
}

TEST(BankerTableModels, TheBettingClockClosesBettingOnceAtZero) {
    PhaseClock phase;
    phase.enter(GS_PLACE_JETTON);
    EXPECT_TRUE(phase.bettingOpen());
    EXPECT_FALSE(phase.report(IDI_PLACE_JETTON, 1));
    EXPECT_FALSE(phase.report(IDI_FREE, 0)) << "only the betting clock closes betting";
    // True marks the one report that closes betting; entering the betting phase again is what
    // rearms it.
    EXPECT_TRUE(phase.report(IDI_PLACE_JETTON, 0));
    EXPECT_FALSE(phase.report(IDI_PLACE_JETTON, 0)) << "once";
    EXPECT_FALSE(phase.bettingOpen());
    phase.enter(GS_PLACE_JETTON);
    EXPECT_TRUE(phase.bettingOpen()) << "the next round opens again";
    EXPECT_FALSE(PhaseClock::known(7));
}

} // namespace
