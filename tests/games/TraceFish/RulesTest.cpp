/*
 * Checks the trace games' rules as plain functions, with no engine or table running. Each test
 * feeds in numbers and compares the results, mostly at the edges where an answer changes or an
 * input is refused: kinds outside the range, multiples on either side of a style's limit, ratios
 * of zero, and counts beyond what a sweep may hold.
 */
#include "Classes/Games/TraceFish/GameTable.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tracefish;

namespace {

TEST(TraceFishRules, KindsMapByGameAndOutOfRangeKindsHaveNone) {
    struct Row {
        const GameTable* table;
        std::int32_t serverKind;
        std::int32_t traced;
        // Empty for a kind that is drawn without a base ring.
        std::optional<std::int32_t> base;
        std::int32_t formation;
    };
    const std::vector<Row> rows{
        {&kRavivuru, 0, 0, {}, 0},
        {&kRavivuru, 24, 3, {}, 4},
        {&kRavivuru, 26, 6, {}, 7},
        {&kRavivuru, 29, 9, {}, 10},
        // A king rides on the base ring of map entry 24.
        {&kRavivuru, 33, 3, 25, 3},
        {&kRavivuru, 25, 4, {}, 5},
        {&kZadaduzi, 19, 26, {}, 26},
        {&kZadaduzi, 23, 30, {}, 30},
        {&kZadaduzi, 26, 6, {}, 7},
        {&kZadaduzi, 39, 9, 31, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.table->kind << " kind " << row.serverKind);
        const auto traced = tracedKinds(*row.table, row.serverKind);
        ASSERT_TRUE(traced);
        EXPECT_EQ(traced->kind, row.traced);
        EXPECT_EQ(traced->base, row.base);
        EXPECT_EQ(formationKind(*row.table, row.serverKind), row.formation);
    }
    // Kinds run from 0 to 39, so 40 is the first one past the end.
    for (const std::int32_t bad : {-1, -300, 40, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_FALSE(tracedKinds(kZadaduzi, bad)) << bad;
        EXPECT_FALSE(formationKind(kRavivuru, bad)) << bad;
    }
    EXPECT_EQ(bannerOf(kRavivuru, 20), 3);
    EXPECT_FALSE(bannerOf(kZadaduzi, 20));
    EXPECT_FALSE(bannerOf(kZadaduzi, 16));
    EXPECT_EQ(gameTable(2013), &kZadaduzi);
    EXPECT_EQ(gameTable(2010), nullptr);
}

TEST(TraceFishRules, BulletStylesFollowTheMultipleAndKeepTheIonPart) {
    // The style changes at 100, 1,000 and 5,000, and a negative multiple falls to style 0.
    const std::vector<std::pair<std::int32_t, std::int32_t>> styles{{1, 0},    {99, 0},   {100, 1},  {999, 1},
                                                                    {1000, 2}, {4999, 2}, {5000, 3}, {-5, 0}};
    for (const auto& [multiple, style] : styles)
        EXPECT_EQ(bulletStyle(multiple), style) << multiple;
    EXPECT_EQ(styledBulletKind(2, 5000), 3);
    // Kind 6 lies in the ion half, 4 to 7. A multiple of 10 has style 0, so the result is 4 + 0.
    EXPECT_EQ(styledBulletKind(6, 10), 4);
}

TEST(TraceFishRules, CoinsAreExactAndNeverDividedByZero) {
    // Above 16,777,216 single precision would lose the last units.
    EXPECT_EQ(coinsForGold(16'777'217, 1, 1), 16'777'217);
    EXPECT_EQ(coinsForGold(123'456'789'012, 1, 10), 1'234'567'890'120);
    // 7 * 1 / 2 is 3.5, and the fraction is dropped.
    EXPECT_EQ(coinsForGold(7, 2, 1), 3);
    EXPECT_FALSE(coinsForGold(1000, 0, 10));
    EXPECT_FALSE(coinsForGold(1000, -1, 10));
    // An absurd ratio stands at the end of the range instead of wrapping.
    EXPECT_GT(*coinsForGold(std::numeric_limits<std::int64_t>::max(), 1, 1000), 0);

    EXPECT_EQ(coinsAfterFlee(16'777'217, 1, 1, 0), 16'777'217);
    // The flee amount is converted before it is taken off: 30 * 10 / 2 = 150, and 1000 - 150 =
    // 850.
    EXPECT_EQ(coinsAfterFlee(1000, 2, 10, 30), 850);
    // With a ratio that cannot be used, the coins stay as they were.
    EXPECT_EQ(coinsAfterFlee(1000, 0, 10, 30), 1000);
}

TEST(TraceFishRules, GunsTurnByChairAndSweepsAreBounded) {
    // 0.5 radians are 28.65 degrees, to which chair 1 adds 180; chairs 3, 5 and 7 add 90, 0 and
    // -90.
    EXPECT_NEAR(gunDegrees(1, 0.5f), 208.65f, 0.01f);
    EXPECT_NEAR(gunDegrees(3, 0), 90, 1e-4);
    EXPECT_NEAR(gunDegrees(5, 0.5f), 28.65f, 0.01f);
    EXPECT_NEAR(gunDegrees(7, 0), -90, 1e-4);
    // Counts are held within 0 to 300, the room a sweep list has.
    EXPECT_EQ(sweepCount(-1), 0);
    EXPECT_EQ(sweepCount(120), 120);
    EXPECT_EQ(sweepCount(301), 300);
    EXPECT_TRUE(isSweepKind(22) && isSweepKind(35) && !isSweepKind(24));
    EXPECT_TRUE(isBigWinKind(27) && !isBigWinKind(22));
    EXPECT_TRUE(isBulletKind(7) && !isBulletKind(8) && !isBulletKind(-1));
}

} // namespace
