// The bet items' figures: what a chip sends, what clearing and repeating keep.

#include "Classes/Games/ForestKingdom/BetItems.h"

#include <gtest/gtest.h>

using namespace FORESETKINGDOM;

namespace {

// A board at the start of a round, without stakes and with the same limit on each item. Items run
// animal by animal with three colours each, so item 4 is animal 1, colour 1; the sides follow the
// animals.
BetBoard started(std::int64_t limit, bool times7 = false) {
    std::array<tagAnimalItem, kAnimalItems> animals{};
    for (std::size_t k = 0; k < kAnimalItems; ++k)
        animals[k] = {.animal = std::int32_t(k / 3),
                      .colour = std::int32_t(k % 3),
                      .multiplier = std::int32_t(k + 2),
                      .limit = limit};
    std::array<tagSideItem, kSideCount> sides{};
    for (std::int32_t z = 0; z < kSideCount; ++z)
        sides[z] = {.side = z, .multiplier = 2, .limit = limit};
    BetBoard board;
    board.startRound(animals, sides, times7);
    return board;
}

TEST(ForestBetBoard, AChipIsCutToTheItemsRoom) {
    BetBoard board = started(10'000);
    board.setStakes(4, 0, 9'700);
    // 10,000 less the 9,700 already staked leaves 300. The room is measured against everyone's
    // total, since the own stake here is 0.
    EXPECT_EQ(board.betAmount(4, 1'000), 300);
    EXPECT_EQ(board.betAmount(5, 1'000), 1'000);
    board.setStakes(4, 0, 10'000);
    EXPECT_FALSE(board.betAmount(4, 100)) << "a full item sends nothing";
    // The `times7` flag raises the tie's limit sevenfold, from 1,000 to 7,000.
    EXPECT_EQ(started(1'000, true).item(sideItem(kTie)).limit, 7'000);
    // Only the limit's low 32 bits count, as a signed value.
    EXPECT_EQ(started((std::int64_t{1} << 32) + 500).item(0).limit, 500);
    // The low 32 bits are all ones, which is -1 as a signed value, so the item has no room even
    // for the smallest chip.
    EXPECT_FALSE(started(0xFFFFFFFFll).betAmount(0, 100));
}

TEST(ForestBetBoard, ClearingTakesTheOwnStakesOffTheTotals) {
    BetBoard board = started(1'000'000);
    board.setStakes(0, 500, 3'500);
    board.setStakes(sideItem(kBanker), 0, 2'000);
    board.clearOwn();
    EXPECT_EQ(board.item(0).own, 0);
    // 3,500 in total less the own 500.
    EXPECT_EQ(board.item(0).total, 3'000) << "the others' stakes stay";
    EXPECT_EQ(board.item(sideItem(kBanker)).total, 2'000);
    // Clearing also gives the room back: 1,000,000 less the remaining 3,000.
    EXPECT_EQ(board.betAmount(0, 1'000'000), 997'000);
}

// `recordRound` copies the own stakes for a later repeat, but a round in which they are all 0 must
// not overwrite the copy. Otherwise sitting out one round would lose the bets to repeat.
TEST(ForestBetBoard, ARoundWithoutOwnStakesKeepsTheOnesToRepeat) {
    BetBoard board = started(1'000'000);
    board.setStakes(3, 1'000, 1'000);
    board.setStakes(sideItem(kPlayer), 100, 600);
    board.recordRound();
    board.setStakes(3, 0, 0);
    board.setStakes(sideItem(kPlayer), 0, 700); // only others bet this round
    board.recordRound();
    EXPECT_EQ(board.item(3).lastOwn, 1'000);
    EXPECT_EQ(board.item(sideItem(kPlayer)).lastOwn, 100);
    EXPECT_EQ(board.ownSum(), 0);
}

// Each pair is a score and the number of chips it opens. The pairs sit on both sides of a
// threshold: 99 opens none and 100 the first, 499,999 four and 500,000 the fifth, so reaching the
// figure exactly is enough. A negative score opens none.
TEST(ForestBetBoard, ChipsOpenWithTheScore) {
    for (const auto& [score, open] :
         {std::pair{99, 0}, std::pair{100, 1}, std::pair{499'999, 4}, std::pair{500'000, 5}, std::pair{-5, 0}}) {
        std::size_t count = 0;
        for (std::size_t chip = 0; chip < kChips.size(); ++chip)
            count += chipEnabled(chip, score) ? 1 : 0;
        EXPECT_EQ(count, std::size_t(open)) << score;
    }
}

TEST(ForestHistory, AnEighthEntryMovesTheRowsUp) {
    HistoryRows rows;
    // A mode of -1 marks an entry without a result, which takes no row.
    rows.add({.mode = -1});
    EXPECT_EQ(rows.size(), 0u);
    for (int round = 0; round < 9; ++round)
        rows.add({.animal = round % 4, .mode = 0, .parameter = round});
    ASSERT_EQ(rows.size(), 8u);
    // Nine entries with parameters 0 to 8 went in and eight rows are kept. The oldest is gone, so
    // row 0 holds parameter 1 and row 7 holds 8.
    for (std::size_t row = 0; row < 8; ++row)
        EXPECT_EQ(rows.row(row).parameter, std::int64_t(row + 1));
}

} // namespace
