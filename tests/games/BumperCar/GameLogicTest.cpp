/*
 * Checks the pure rules of the bumper-car game: which area a slot makes win and what it pays, how
 * amounts become chips, how long a queued bet waits, and how the light runs round the wheel.
 * Nothing here needs an engine or a screen. The wheel is stepped frame by frame through a small
 * helper that collects the lit positions and the time of the last one.
 */
#include "Classes/Games/BumperCar/GameLogic.h"
#include "Classes/Games/BankerTable/ChipSplit.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

using namespace PENGPENGCAR;

namespace {

TEST(CarLogic, SlotsMakeTheirAreaWinAndPayItsMultiple) {
    struct Case {
        std::uint8_t slot, area;
        Score multiple;
    };
    // Slots 1 to 8 cover each area once, odd ones the areas 1 to 4 and even ones 5 to 8. The
    // pattern repeats every eight slots: 25 is 3 * 8 + 1 and wins like 1, 32 wins like 8.
    for (const Case c : {Case{1, 1, 39}, Case{3, 2, 29}, Case{5, 3, 19}, Case{7, 4, 9}, Case{2, 5, 4}, Case{4, 6, 4},
                         Case{6, 7, 4}, Case{8, 8, 4}, Case{32, 8, 4}, Case{25, 1, 39}}) {
        EXPECT_EQ(winningArea(c.slot), c.area) << int(c.slot);
        const WinFlags flags = DeduceWinner(c.slot);
        EXPECT_EQ(std::ranges::count(flags, 1), 1);
        EXPECT_EQ(flags[c.area - 1], 1);
        std::array<Score, kAreaCount> stakes{};
        stakes.fill(100);
        // The multiple is net of the stake, and the seven other stakes of 100 are lost. Slot 1
        // gives 3,900 - 700 = 3,200; slot 2 gives 400 - 700 = -300.
        EXPECT_EQ(roundChange(c.slot, stakes), 100 * c.multiple - 700) << int(c.slot);
    }
    std::array<Score, kAreaCount> multiples{};
    const std::uint8_t slot = 1;
    EXPECT_EQ(CGameLogic::GetCardType(std::span(&slot, 1), 2, multiples), 0) << "one slot byte only";
}

TEST(CarLogic, ChipsForAmountsAndSnapshotTotals) {
    EXPECT_EQ(chipFor(50), 0u) << "below 100: the 100 chip";
    EXPECT_EQ(chipFor(1'500), 1u) << "no chip value: the largest not above it";
    EXPECT_EQ(chipFor(5'000'000), 5u);
    EXPECT_EQ(chipFor(80'000'000), 5u);
    // Split by decimal digit: 6 of 100, 5 of 1,000, 4 of 10,000, 3 of 100,000 and 2 of 1,000,000
    // add up to 2,345,600. The amount is below the 5,000,000 chip, so five counters are enough.
    const auto chips = snapshotChips(2'345'600);
    std::array<int, 5> counts{};
    for (const std::size_t chip : chips)
        ++counts[chip];
    EXPECT_EQ(counts, (std::array<int, 5>{6, 5, 4, 3, 2}));
    EXPECT_LE(snapshotChips(1'000'000'000'000'000).size(), BANKER::kMaxChipsPerBet) << "not a billion sprites";
}

TEST(CarLogic, AQueuedBetWaitsOneToThirteenHundredsWhateverTheRandomNumber) {
    EXPECT_EQ(queueDelay(0, 0, 1), 400);
    EXPECT_EQ(queueDelay(10, 0, 1), 100);
    // Values at the top of the 31-bit and 32-bit ranges, where adding a chair or a step could
    // overflow or turn negative and push the delay out of its range.
    for (const std::uint32_t random : {0x7FFFFFFFu, 0x7FFFFFF0u, 0xFFFFFFFFu})
        for (const ChairId chair : {ChairId{0}, ChairId{99}})
            for (const std::uint16_t step : {1, 2, 3}) {
                const std::int64_t delay = queueDelay(random, chair, step);
                EXPECT_GE(delay, 100);
                EXPECT_LE(delay, 1'300);
            }
}

/// A run stepped at 60 frames a second: the positions lit, and the seconds of the last step.
struct Ran {
    // Counted from 0, one less than the slot number.
    std::vector<int> positions;
    float last = 0;
};

Ran run(std::uint8_t slot) {
    WheelRun wheel;
    wheel.start(slot);
    Ran ran;
    constexpr float kFrame = 1.0f / 60;
    // The 30 seconds bound the loop should the wheel never stop; both runs tested below end well
    // before. One frame may light several positions, hence the inner loop.
    for (float time = kFrame; time < 30 && wheel.running(); time += kFrame)
        for (const int position : wheel.advance(kFrame)) {
            ran.positions.push_back(position);
            ran.last = time;
        }
    return ran;
}

// Slot 1 is position 0, and ten behind it is 22, so 23 is lit first. 22 + 106 = 128 is four full
// turns of 32 and ends on 0. For slot 32 it is 21 + 106 = 127, which is 31 after three turns. The
// 106 steps are three turns of 96 and the ten in between.
TEST(CarLogic, TheRunTakes106StepsFromTenSlotsBehind) {
    const Ran first = run(1);
    ASSERT_EQ(first.positions.size(), 106u);
    EXPECT_EQ(first.positions.front(), 23);
    EXPECT_EQ(first.positions.back(), 0) << "slot 1";
    EXPECT_NEAR(first.last, 16.71f, 0.1f) << "the last nine steps 0.8 s apart";
    const Ran last = run(32);
    ASSERT_EQ(last.positions.size(), 106u);
    EXPECT_EQ(last.positions.back(), 31);
    EXPECT_NEAR(last.last, 12.66f, 0.15f) << "the slow-down counts steps, so a large slot ends sooner";
    for (const int position : last.positions)
        EXPECT_LT(position, 32);
}

} // namespace
