// The betting tables' screen-free rules of the queue of robots' bets, the counts' commas, the banker panel and the
// buttons.

#include "Classes/Games/BankerTable/Protocol.h"
#include "Classes/Games/BankerTable/RobotBetQueue.h"
#include "Classes/Games/BankerTable/TableButtons.h"
#include "Classes/Games/BankerTable/TableTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

TEST(BankerTableRules, RobotBetsWaitForASecondAndDrainInArrivalOrder) {
    BANKER::RobotBetQueue queue;
    EXPECT_FALSE(queue.push(100, 3)) << "a single bet waits";
    EXPECT_TRUE(queue.push(1'000, 5)) << "the second starts the schedule";
    // With no drain in between, the third bet gives true as well, so true means that at least two
    // bets wait, not that the second has just arrived.
    EXPECT_TRUE(queue.push(10, 0));
    std::vector<std::pair<Score, std::int32_t>> drawn;
    // A single drain hands over everything, including the first bet, whose own push gave false.
    queue.drain([&](const BANKER::RobotBetQueue::Entry& entry) { drawn.emplace_back(entry.score, entry.area); });
    EXPECT_EQ(drawn, (std::vector<std::pair<Score, std::int32_t>>{{100, 3}, {1'000, 5}, {10, 0}}));
    EXPECT_TRUE(queue.empty());
}

TEST(BankerTableRules, CountsTakeThousandsCommas) {
    // 999 and 1,000 stand on either side of the first comma, and 100,000 would show a stray
    // leading one. INT64_MIN has no positive counterpart in 64 bits, so negating it to drop the
    // sign would overflow.
    const std::pair<Score, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1'000, "1,000"},
        {-1'234'567, "-1,234,567"},
        {100'000, "100,000"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(BANKER::NumberStringWithSpace(value), text);
}

TEST(BankerTableRules, BankerPanelNamesTheSeatTheSystemOrNobody) {
    // The last argument is true here too, which shows that a seated banker goes before the system
    // one.
    EXPECT_EQ(BANKER::bankerPanelText(true, "anna", 13, true).name, "anna");
    EXPECT_EQ(BANKER::bankerPanelText(true, "anna", 13, true).face, "imgPersonalScene/personal_figure_2.png");
    EXPECT_EQ(BANKER::bankerPanelText(false, "", 0, true).name, "系统坐庄");
    EXPECT_EQ(BANKER::bankerPanelText(false, "", 0, true).face, "imgPersonalScene/personal_figure_1.png");
    // With no seat taken, the last argument alone decides between the system's name and nobody's.
    EXPECT_EQ(BANKER::bankerPanelText(false, "", 0, false).name, "无人坐庄");
    EXPECT_TRUE(BANKER::bankerPanelText(false, "", 0, false).face.empty()) << "the face stays";
}

TEST(BankerTableRules, ButtonsFollowTheGoldThePhaseAndTheSeat) {
    constexpr std::array<Score, 3> chips{100, 1'000, 10'000};
    // Each case below copies this input and changes a few fields, so a different result comes from
    // those fields. Gold, ceiling and score all stand at 1,000, which affords the chip of exactly
    // 1,000 but not the next one.
    BANKER::TableButtonsInput betting{.status = BANKER::GS_PLACE_JETTON,
                                      .systemBanker = true,
                                      .gold = 1'000,
                                      .ceiling = 1'000,
                                      .userScore = 1'000,
                                      .applyCondition = 500};
    auto state = BANKER::tableButtons(betting, chips);
    EXPECT_EQ(state.chips, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(state.applyShown && state.applyEnabled);
    EXPECT_FALSE(state.cancelShown);

    auto input = betting;
    // Only the gold drops below the least chip; the ceiling still stands at 1,000, so the gold
    // limits the chips by itself.
    input.gold = 99;
    EXPECT_EQ(BANKER::tableButtons(input, chips).chips, (std::vector<bool>{false, false, false}));
    input = betting;
    input.systemBanker = false;
    EXPECT_EQ(BANKER::tableButtons(input, chips).chips, (std::vector<bool>{false, false, false})) << "no banker";
    // This goes on from the input without a banker. The ceiling is one below the condition of 500,
    // which is enough to disable applying.
    input.status = BANKER::GS_FREE;
    input.ceiling = 499;
    EXPECT_FALSE(BANKER::tableButtons(input, chips).applyEnabled) << "the ceiling under the condition";

    // A banker: no chips; steps down only in the free phase.
    input = betting;
    input.ownBanker = input.bankerSeated = input.applied = true;
    state = BANKER::tableButtons(input, chips);
    EXPECT_EQ(state.chips, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(state.cancelShown && !state.cancelEnabled && !state.applyShown);
    // Nothing but the phase changes from the case above, so the phase alone unlocks stepping down.
    input.status = BANKER::GS_FREE;
    EXPECT_TRUE(BANKER::tableButtons(input, chips).cancelEnabled);

    input = betting;
    // A watcher with enough gold still sees the apply button, but can neither press it nor pick a
    // chip.
    input.lookingOn = true;
    state = BANKER::tableButtons(input, chips);
    EXPECT_TRUE(state.applyShown && !state.applyEnabled && !state.cancelShown && !state.cancelEnabled);
    EXPECT_EQ(state.chips, (std::vector<bool>{false, false, false}));
}

} // namespace
