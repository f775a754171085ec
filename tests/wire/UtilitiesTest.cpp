/*
 * Checks the wire helpers' number texts, their shared random generator, the angle between two
 * points and the tick-driven timer. The generator and the tick source are shared state, so the
 * random test reseeds before it compares and the timer test puts an empty source back when it
 * ends.
 */
#include "libQuenmarix/Wire/Utilities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Utilities, NumberTexts) {
    EXPECT_EQ(intToString(-42), "-42");
    EXPECT_EQ(int64ToString(-9'000'000'000'000'000'000), "-9000000000000000000");
    EXPECT_EQ(longlongToString(12'345'678'901), "12345678901");
    EXPECT_EQ(unsignedshortToString(65535), "65535");
    // 5,000,000,000 less 2^32 (4,294,967,296) is 705,032,704: the text shows the low 32 bits.
    EXPECT_EQ(getShortNumber(5'000'000'000), "705032704");
    EXPECT_EQ(getShortNumber(-1), "-1");
    for (const double value : {0.0, 1.005, 2.675, -0.125, 1e10 / 3, 0.999}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.2f", value);
        EXPECT_EQ(doubleToString(value), expected);
    }
    EXPECT_EQ(doubleToString(3), "3.00");
}

TEST(Utilities, SharedRandomSequence) {
    seedRandom(77);
    const long first = getRandom();
    EXPECT_EQ(getRandom(5, 5), 5); // does not move the generator
    const long second = getRandom();
    seedRandom(77);
    EXPECT_EQ(getRandom(), first);
    EXPECT_EQ(getRandom(), second);
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive, so the range 0 to 1 can only give 0.
        EXPECT_EQ(getRandom(0, 1), 0);
        const int value = getRandom(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
    }
}

TEST(Utilities, AngleFromStraightUp) {
    struct Case {
        PointF to;
        double degrees;
    };
    const PointF from{10, 10};
    const Case cases[] = {{{10, 50}, 0}, {{30, 10}, 90}, {{-5, 10}, -90}, {{10, -2}, 180}, {{20, 20}, 45}};
    for (const Case& c : cases)
        EXPECT_NEAR(getAngle(from, c.to), c.degrees, 1e-9) << c.to.x << "," << c.to.y;
    EXPECT_EQ(getAngle(from, from), 0);
}

TEST(Utilities, TimerFollowsTheTickSource) {
    // 256 ticks below the wrap: after 499 more, now is 243, and the elapsed time stays right only
    // with unsigned 32-bit subtraction.
    std::uint32_t now = 0xFFFFFF00u; // close to wrapping
    setTickSource([&] { return now; });
    CoTimer timer(500);
    EXPECT_FALSE(timer.isTimeUp());
    now += 499;
    EXPECT_EQ(timer.getElapsed(), 499u);
    EXPECT_FALSE(timer.isTimeUp());
    now += 1;
    EXPECT_TRUE(timer.isTimeUp());
    // The source refers to the local now, so it must be replaced before this test returns.
    setTickSource({});
    EXPECT_NE(GetTickCount(), now);
}

} // namespace
