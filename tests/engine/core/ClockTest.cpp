/*
 * Checks that a clock ignores steps while it follows real time, and moves by steps alone once
 * switched.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, SteppedTimeMovesOnlyWhenAdvanced) {
    engine::Clock clock;
    EXPECT_FALSE(clock.isStepped());
    clock.advance(100); // ignored while real
    const double before = clock.seconds();
    EXPECT_LT(before, 50);

    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{12};
    clock.useSteppedTime(start);
    EXPECT_TRUE(clock.isStepped());
    EXPECT_GE(clock.seconds(), before) << "never goes back";
    EXPECT_EQ(clock.wallTime(), start);
    const double stepped = clock.seconds();
    clock.advance(45);
    clock.advance(-10); // time does not run backwards
    EXPECT_DOUBLE_EQ(clock.seconds(), stepped + 45);
    EXPECT_EQ(clock.wallTime(), start + std::chrono::seconds(45));
    // The C library counts years from 1900, so 2026 reads 126; a start at noon in March stays in
    // that year in every time zone.
    EXPECT_EQ(clock.localTime().tm_year, 126);
}

} // namespace
