#include "Classes/Games/FowlsBeasts/GameLogic.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RAZADIDUDOVOZA;

namespace {

constexpr float kFrame = 1.0f / 60;

/// A run stepped at 60 frames a second until it rests: its events and the seconds each came at.
struct Ran {
    std::vector<LightRun::Event> events;
    std::vector<float> at;
    int steps() const {
        return static_cast<int>(std::ranges::count_if(events, [](const auto& e) { return e.kind == e.Step; }));
    }
    std::vector<LightRun::Event> stops() const {
        std::vector<LightRun::Event> found;
        for (const auto& e : events)
            if (e.kind != LightRun::Event::Step) found.push_back(e);
        return found;
    }
    float stopAt(std::size_t index) const {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].kind == LightRun::Event::Stop && seen++ == index) return at[i];
        return -1;
    }
};

Ran run(std::uint8_t target, std::uint8_t bonus, float seconds, float limit = 40) {
    LightRun light;
    light.start(target, bonus, seconds);
    Ran ran;
    for (float time = 0; time < limit; time += kFrame)
        for (const auto& event : light.advance(kFrame)) {
            ran.events.push_back(event);
            ran.at.push_back(time);
        }
    return ran;
}

using Event = LightRun::Event;

TEST(LightRun, SevenPhasesBringTheLightOntoItsTarget) {
    const Ran swallow = run(5, 0, 20);
    EXPECT_EQ(swallow.steps(), 84 + 5);
    EXPECT_EQ(swallow.stops(), (std::vector<Event>{{Event::Stop, 5, false}}));
    EXPECT_EQ(lampOutcome(5), kResultSwallow);
    // 1, 1, 1, 2, 1, 1 and 1 s, each phase one interval more (a third, a ninth, ... the last a whole second).
    EXPECT_NEAR(swallow.stopAt(0), 10.16f, 0.25f);

    // A result phase under 15 s times the phases by a twelfth of it: 12 s makes them 1 s (the fourth 2 s) again.
    EXPECT_NEAR(run(5, 0, 12).stopAt(0), swallow.stopAt(0), 0.05f);
    EXPECT_NEAR(run(5, 0, 6).stopAt(0), swallow.stopAt(0) / 2, 0.25f);

    const Ran wrapped = run(28, 0, 20);
    EXPECT_EQ(wrapped.stops(), (std::vector<Event>{{Event::Stop, 0, false}})) << "28 stands for lamp 0";
    EXPECT_EQ(lampOutcome(0), kResultMonkey);
    EXPECT_EQ(run(4, 9, 20).stops(), (std::vector<Event>{{Event::Stop, 4, false}})) << "the gold shark has no bonus";
}

TEST(LightRun, TheSharkRunsOnToItsBonusLampAndOnlyThatEndsAsABonus) {
    const Ran shark = run(kSharkLamp, 7, 20);
    EXPECT_EQ(shark.stops(),
              (std::vector<Event>{{Event::Stop, 18, false}, {Event::SharkRun, 0}, {Event::Stop, 7, true}}));
    EXPECT_EQ(shark.steps(), 84 + 18 + 7 + 56);
    EXPECT_NEAR(shark.stopAt(1) - shark.stopAt(0), 8 + 8.0f / 62, 0.2f) << "B + 56 lamps in 8 s";
    EXPECT_EQ(run(kSharkLamp, 28, 20).stops().back(), (Event{Event::Stop, 0, true})) << "the bonus 28 is lamp 0";

    // A monkey round whose bonus byte is set is a monkey round all the same.
    EXPECT_EQ(run(0, 5, 20).stops(), (std::vector<Event>{{Event::Stop, 0, false}}));
}

TEST(LightRun, NoStopOutsideTheResultAndNothingAfterACancel) {
    LightRun light;
    light.start(3, 0, 20);
    for (int frame = 0; frame < 60 * 15; ++frame)
        for (const auto& event : light.advance(kFrame, false))
            EXPECT_EQ(event.kind, Event::Step);
    EXPECT_FALSE(light.stopped());
    light.cancel();
    EXPECT_TRUE(light.advance(1).empty());
}

TEST(LightOutcomes, RecordsFlagTheirOutcomesInOrder) {
    tagServerGameRecord record;
    record.bFlags = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(recordOutcomes(record), (std::vector<ResultType>{kResultSwallow, kResultMonkey, kResultGoldShark}));
    for (std::size_t result = 0; result < kResultCount; ++result)
        EXPECT_EQ(recordOutcomes(recordOf(ResultType(result))), std::vector<ResultType>{ResultType(result)});
}

TEST(LightOutcomes, WinningsPayTheAnimalItsGroupAndTheShark) {
    Stakes stakes{};
    stakes[kRabbit - 1] = 100;
    stakes[kEagle - 1] = 1'000;
    stakes[kShark - 1] = 10;
    stakes[kFowls - 1] = 50;
    stakes[kBeasts - 1] = 20;
    struct Case {
        ResultType outcome;
        Score back;
    };
    for (const Case c : {Case{kResultRabbit, 2 * 20 + 6 * 100}, Case{kResultLion, 2 * 20},
                         Case{kResultEagle, 100 + 12'000}, Case{kResultDove, 100}, Case{kResultShark, 10 * 27},
                         Case{kResultGoldShark, 1'000}, Case{kResultAllLost, 1'180}, Case{kResultAllKill, 0}})
        EXPECT_EQ(winnings(c.outcome, stakes, 3), c.back) << int(c.outcome);
    // A shark round pays the shark and the bonus lamp's outcome (lamp 1, a rabbit) against the whole stake.
    EXPECT_EQ(roundChange(kSharkLamp, 1, 3, stakes), 10 * 27 + 640 - 1'180);
    EXPECT_EQ(roundChange(1, 18, 3, stakes), 640 - 1'180) << "no bonus outside a shark round";
}

} // namespace
