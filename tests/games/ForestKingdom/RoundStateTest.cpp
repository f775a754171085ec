// The round's clock and the board's motion, stepped frame by frame.

#include "Classes/Games/ForestKingdom/RoundState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace FORESETKINGDOM;

namespace {

/// A fixed sequence of draws, the last repeated.
Random31 draws(std::vector<std::uint32_t> values) {
    return [values, at = std::size_t{0}]() mutable { return values[std::min(at++, values.size() - 1)]; };
}
constexpr std::uint32_t kMax = 2'147'483'647;

TEST(ForestRoundClock, CountsASecondAtMostAFrameAndDoesNotWrap) {
    RoundClock clock;
    EXPECT_EQ(clock.phase(), kPhaseNone);
    clock.change(kPhaseBetting, 3);
    clock.tick(400);
    clock.tick(5000);
    EXPECT_EQ(clock.left(), 1600);
    EXPECT_EQ(clock.elapsed(), 1400);
    clock.tick(1000);
    clock.tick(1000);
    EXPECT_EQ(clock.left(), -400) << "left runs below 0 until the next phase";
    clock.change(kPhaseResult, 0xFFFFFFFFu);
    EXPECT_EQ(clock.total(), 2'147'483'647) << "1000 s is counted in 64 bits and kept within 32";
}

TEST(ForestSpins, TheRingStopsAtItsEndOnTheFrameTheTimeRunsOut) {
    struct Case {
        std::int32_t duration;
        std::vector<std::int64_t> frames;
    };
    // A last frame of up to a second, landing past D, and frames that land on it exactly.
    for (const Case& c : {Case{3000, {1000, 1000, 1000}}, Case{2500, {900, 900, 1000}}, Case{1000, {999, 1000}},
                          Case{3000, {2000, 2000, 1000}}}) {
        BoardSpins spins;
        spins.setRing(370, 1095, c.duration);
        float last = 0;
        std::size_t signals = 0;
        for (const std::int64_t delta : c.frames) {
            if (const auto ring = spins.step(delta).ring) last = *ring;
            signals += spins.takeSignal() ? 1 : 0;
        }
        EXPECT_FLOAT_EQ(last, 1095) << c.duration;
        EXPECT_EQ(spins.ring().start, 10) << "the ring starts from its turn mod 360";
        EXPECT_EQ(signals, 1u) << c.duration;
        EXPECT_FALSE(spins.step(16).ring) << "a spin that is over turns nothing";
    }
}

TEST(ForestSpins, TheSignalRisesNearTheEndAndOnceAsTheRingStops) {
    BoardSpins spins;
    spins.setRing(0, 720, 2000);
    spins.step(1000);
    spins.step(700);
    EXPECT_FALSE(spins.signal());
    spins.step(150);
    EXPECT_TRUE(spins.takeSignal()) << "within 199 ms of the end";
    spins.step(1000);
    EXPECT_FALSE(spins.signal()) << "it rose already";

    // A ring that does not move still runs its time and signals on time.
    spins.setRing(90, 90, 1000);
    EXPECT_FALSE(spins.step(500).ring);
    EXPECT_FALSE(spins.signal());
    spins.step(500);
    EXPECT_TRUE(spins.signal());
    // A short spin does not signal before any time has run.
    spins.setRing(0, 300, 150);
    spins.step(0);
    EXPECT_FALSE(spins.signal());
    spins.step(16);
    EXPECT_TRUE(spins.signal());
    // With no time the ring neither turns nor signals.
    spins.setRing(0, 300, 0);
    spins.step(1000);
    EXPECT_FALSE(spins.signal());
}

TEST(ForestSpins, EasesInAndOutAndThePointerEndsOnItsBase) {
    Spin ring{.duration = 2000, .start = 0, .end = 100};
    EXPECT_FLOAT_EQ(*ring.step(500, Spin::Ease::Square), 12.5f);
    EXPECT_FLOAT_EQ(*ring.step(500, Spin::Ease::Square), 50);
    EXPECT_FLOAT_EQ(*ring.step(500, Spin::Ease::Square), 87.5f);
    Spin point{.duration = 2000, .start = 0, .end = 100};
    EXPECT_FLOAT_EQ(*point.step(500, Spin::Ease::Cubic), 6.25f);

    // From a pointer at 75 degrees to base 7 in 8 s: it starts where it stands and ends at 15 x 7 after 4 turns.
    BoardSpins spins;
    const SpinPlan plan = pointPlan(435, 7, 8000);
    spins.setPoint(plan.from, plan.to, plan.duration);
    EXPECT_FLOAT_EQ(*spins.step(0).point, 75);
    float last = 0;
    for (int frame = 0; frame < 9; ++frame)
        if (const auto point = spins.step(1000).point) last = *point;
    EXPECT_FLOAT_EQ(last, 105 - 360 * 4);
}

TEST(ForestSpins, TheRingBringsTheWinnerBeforeItsBase) {
    // Slot j sits at 15 j on the ring; turning the ring by 15 i - 15 j (mod 360) sets it at base i.
    for (const auto& [base, slot, duration] :
         {std::tuple{5, 19, 15000}, std::tuple{0, 23, 2999}, std::tuple{23, 0, 0}}) {
        const SpinPlan plan = ringPlan(1234, base, slot, duration);
        EXPECT_EQ(plan.from, 1234);
        EXPECT_EQ(((plan.to + 15 * slot) % 360 + 360) % 360, 15 * base);
    }
    const SpinPlan light = lightRingPlan(200, 3, 4);
    EXPECT_EQ(light.to, 15 * 3 - 15 * 4 + 1080);
    EXPECT_EQ(light.duration, 5950);
    EXPECT_EQ(lightPointPlan(0, 3).to, 900 - 45);
}

TEST(ForestSpins, ResultDurationsByMode) {
    EXPECT_EQ(resultDurations(kModeSingle, 15, 0, false).ring, 14500);
    EXPECT_EQ(resultDurations(kModeSingle, 15, 0, false).point, 12000);
    EXPECT_EQ(resultDurations(kModeCrown, 15, 0, false).ring, 15000);
    EXPECT_EQ(resultDurations(kModeLights, 29, 2, false).ring, 15000);
    EXPECT_EQ(resultDurations(kModeLights, 29, 2, false).point, 12000);
    // Lights that take more than the phase leave the ring still after the message, the whole phase from a scene.
    EXPECT_EQ(resultDurations(kModeLights, 10, 2, false).ring, 0);
    EXPECT_EQ(resultDurations(kModeLights, 10, 2, true).ring, 10000);
    EXPECT_EQ(resultDurations(7, 15, 0, false).ring, 0);
    EXPECT_EQ(resultDurations(kModeCrown, 0xFFFFFFFFll, 0, false).ring, 2'147'483'647);
}

TEST(ForestBoard, ColoursFollowTheCounts) {
    struct Case {
        std::int32_t red, green;
        std::array<int, 3> expected;
    };
    for (const Case& c :
         {Case{24, 0, {24, 0, 0}}, Case{0, 0, {0, 0, 24}}, Case{9, 8, {9, 8, 7}}, Case{0, 24, {0, 24, 0}}}) {
        SlotColours colours{};
        assignColours(colours, c.red, c.green, draws({0, kMax / 2, kMax}));
        std::array<int, 3> counted{};
        for (const std::int32_t colour : colours)
            ++counted[colour];
        EXPECT_EQ(counted, c.expected) << c.red << "/" << c.green;
    }
    // Counts above 24 between them use the slots up first; the later slots keep their colour.
    SlotColours colours;
    colours.fill(kYellow);
    assignColours(colours, 30, 0, draws({0}));
    EXPECT_EQ(std::count(colours.begin(), colours.end(), kRed), 24);
}

TEST(ForestBoard, TheStopSlotIsTheFirstOrSecondCandidate) {
    SlotColours colours{};
    colours.fill(kRed);
    colours[4] = colours[9] = colours[17] = kGreen;
    EXPECT_EQ(baseOfColour(colours, kGreen, draws({0})), 4u);
    EXPECT_EQ(baseOfColour(colours, kGreen, draws({kMax / 2})), 9u) << "a draw of 1 of 3 takes the second";
    EXPECT_EQ(baseOfColour(colours, kGreen, draws({kMax - 1})), 4u);
    EXPECT_EQ(baseOfColour(colours, kYellow, draws({kMax})), 0u) << "no base of the colour: base 0";
    EXPECT_EQ(ringSlotOfAnimal(kLion, draws({0})), 0u);
    EXPECT_EQ(ringSlotOfAnimal(kPanda, draws({kMax / 3})), 8u);
    for (std::int32_t animal = 0; animal < kAnimalCount; ++animal)
        EXPECT_EQ(kRingKinds[ringSlotOfAnimal(animal, draws({kMax / 5}))], animal);
}

TEST(ForestBoard, TheCameraLooksFromItsPose) {
    const Eye eye = eyeOf({.distance = 1000, .yaw = 3.14159265f, .pitch = 0, .targetX = 5, .targetY = 80});
    EXPECT_NEAR(eye.x, 5, 1e-3);
    EXPECT_NEAR(eye.y, 80, 1e-3);
    EXPECT_NEAR(eye.z, -1000, 1e-3);
}

} // namespace
