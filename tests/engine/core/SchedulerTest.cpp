/*
 * Drives a scheduler by hand-made ticks and counts what fires, so no test depends on real time. A
 * schedule belongs to an owner and a key; the owner can pause it, cancel it or simply die, and
 * each of these must take effect without the owner's help at the next tick. Much of the rest
 * concerns re-entry: callbacks, and even the destruction of what they hold, may change the
 * schedules while the scheduler is working on them.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Owner;
using engine::Scheduler;
using engine::Timing;

constexpr float kFrame = 1.f / 60;

// Lets a test switch the pause that the scheduler asks its owner about.
class PausableOwner : public Owner {
public:
    bool paused = false;
    bool isPaused() const override { return paused; }
};

void runFrames(Scheduler& scheduler, int frames) {
    for (int i = 0; i < frames; ++i)
        scheduler.tick(kFrame);
}

TEST(Scheduler, FiresAtIntervalsDelayAndRepeatCount) {
    struct Case {
        Timing timing;
        int frames;
        int expected;
    };
    // The last four rows share one timing: due at 0.5, 1.5, 2.5 and 3.5 seconds. Frame 30 brings
    // the first firing, frame 89 is one short of the second, frame 90 brings it, and 600 frames
    // hold all four. The rows at 59 and 89 frames catch a firing that comes early through
    // rounding.
    const std::vector<Case> cases = {
        {Timing::every(1), 60, 1},                              // a round interval made of frames
        {Timing::every(1), 59, 0},                              //
        {Timing::every(0.5f), 600, 20},                         //
        {Timing::everyFrame(), 10, 10},                         //
        {Timing::every(0.001f), 10, 10},                        // below a frame: once a frame
        {Timing::once(2), 600, 1},                              //
        {Timing::once(0), 5, 1},                                // next frame
        {{.interval = 1, .repeats = 3, .delay = 0.5f}, 600, 4}, // n + 1 in all
        {{.interval = 1, .repeats = 3, .delay = 0.5f}, 30, 1},  // first at the delay
        {{.interval = 1, .repeats = 3, .delay = 0.5f}, 89, 1},  //
        {{.interval = 1, .repeats = 3, .delay = 0.5f}, 90, 2},  //
    };
    for (const Case& c : cases) {
        // A new scheduler and owner for each row, so no time or schedule carries over.
        Scheduler scheduler;
        Owner owner;
        int fired = 0;
        scheduler.schedule(owner, "k", c.timing, [&](float) { ++fired; });
        runFrames(scheduler, c.frames);
        EXPECT_EQ(fired, c.expected) << "interval " << c.timing.interval << " repeats " << c.timing.repeats << " delay "
                                     << c.timing.delay << " frames " << c.frames;
    }
}

TEST(Scheduler, PassesTheTimeSinceTheLastFiring) {
    Scheduler scheduler;
    Owner owner;
    std::vector<float> passed;
    // Ticks of 0.1 fire at 0.3, 0.5, 0.8 and 1.0, so the callback gets 0.3 and then 0.2. Were the
    // excess of 0.05 thrown away, the second firing would come only at 0.6.
    scheduler.schedule(owner, "k", Timing::every(0.25f), [&](float dt) { passed.push_back(dt); });
    for (int i = 0; i < 10; ++i)
        scheduler.tick(0.1f);
    // Due at 0.25, 0.5, 0.75 and 1: the excess of one firing counts towards the next.
    ASSERT_EQ(passed.size(), 4u);
    EXPECT_NEAR(passed[0], 0.3f, 1e-4);
    EXPECT_NEAR(passed[1], 0.2f, 1e-4);
}

TEST(Scheduler, ReschedulingChangesTheIntervalOnly) {
    Scheduler scheduler;
    Owner owner;
    int first = 0;
    int second = 0;
    scheduler.schedule(owner, "k", Timing::every(1), [&](float) { ++first; });
    // Same owner and key, so the live schedule takes the new interval and keeps its first
    // callback: 120 frames are 2 seconds, which at 0.5 gives four calls to the first and none to
    // the second.
    scheduler.schedule(owner, "k", Timing::every(0.5f), [&](float) { ++second; });
    runFrames(scheduler, 120);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);
    // Another key, or another owner, is another schedule.
    Owner other;
    scheduler.schedule(other, "k", Timing::everyFrame(), [&](float) { ++second; });
    scheduler.schedule(owner, "j", Timing::everyFrame(), [&](float) { ++second; });
    scheduler.tick(kFrame);
    EXPECT_EQ(second, 2);
}

TEST(Scheduler, CallbackMayCancelOrRescheduleItselfAndOthers) {
    Scheduler scheduler;
    Owner owner;
    int self = 0;
    int victim = 0;
    int added = 0;
    scheduler.schedule(owner, "self", Timing::everyFrame(), [&](float) {
        scheduler.schedule(owner, "self", Timing::everyFrame(), nullptr); // live: keeps its callback
        // Ends the schedule on its third run, yet the rest of the callback still runs and uses its
        // captures.
        if (++self == 3) scheduler.unschedule(owner, "self");
        scheduler.unschedule(owner, "victim");
        scheduler.schedule(owner, "added", Timing::everyFrame(), [&](float) { ++added; });
    });
    // Scheduled after "self" and due in the same tick, it is cancelled before its turn and must
    // not run even once.
    scheduler.schedule(owner, "victim", Timing::everyFrame(), [&](float) { ++victim; });
    scheduler.tick(kFrame);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(added, 0) << "what a callback schedules starts with the next tick";
    runFrames(scheduler, 5);
    EXPECT_EQ(self, 3);
    // Added in the first tick, it runs in each of the five that follow; the repeated calls that
    // schedule it again under the same key do not add further runs.
    EXPECT_EQ(added, 5);
    EXPECT_FALSE(scheduler.isScheduled(owner, "self"));

    // Rescheduling a one-shot from inside its callback gives a new firing.
    int again = 0;
    // The function refers to itself by name, so it needs a variable that lives until the last
    // firing. By the time it runs, its one-shot counts as spent, so the same key makes a new
    // schedule and not a change to a live one.
    std::function<void(float)> once = [&](float) {
        if (++again < 3) scheduler.schedule(owner, "once", Timing::once(0), once);
    };
    scheduler.schedule(owner, "once", Timing::once(0), once);
    runFrames(scheduler, 10);
    EXPECT_EQ(again, 3);
}

// Callbacks may own things, so the moment a callback is destroyed matters. A shared pointer
// captured by each of them counts how many the scheduler still holds.
TEST(Scheduler, ACancelledCallbackLetsGoOfWhatItHoldsAtOnceOrWhenItReturns) {
    Scheduler scheduler;
    Owner owner;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    scheduler.schedule(owner, "one", Timing::everyFrame(), [held](float) {});
    scheduler.schedule(owner, "all", Timing::everyFrame(), [held](float) {});
    scheduler.schedule(owner, "once", Timing::once(0), [held](float) {});
    scheduler.schedule(owner, "self", Timing::everyFrame(), [&, held](float) {
        scheduler.unschedule(owner, "self");
        ++*held; // still here while it runs
    });
    // Gives up the test's own reference, which leaves exactly the four captured copies.
    held.reset();
    EXPECT_EQ(watch.use_count(), 4);
    scheduler.unschedule(owner, "one");
    EXPECT_EQ(watch.use_count(), 3) << "an unscheduled callback goes at once";
    scheduler.tick(kFrame);
    // Of the three left, "once" has fired and "self" has cancelled itself, so only "all" still
    // holds its copy.
    EXPECT_EQ(watch.use_count(), 1) << "a fired one-shot and a callback that cancelled itself, once they return";
    scheduler.unscheduleAll(owner);
    EXPECT_TRUE(watch.expired());

    // A callback whose destruction cancels another owner's schedules.
    Owner other;
    scheduler.schedule(other, "k", Timing::everyFrame(), [](float) {});
    // A shared pointer runs its deleter even when it holds null, so this works as a hook that
    // fires when the last copy goes.
    auto cancelsOther = std::shared_ptr<void>(nullptr, [&](void*) { scheduler.unscheduleAll(other); });
    scheduler.schedule(owner, "k", Timing::everyFrame(), [cancelsOther](float) {});
    // From here the scheduled callback has the only copy, and destroying that callback is what
    // runs the hook.
    cancelsOther.reset();
    // The hook calls unscheduleAll() for the other owner from inside this very call, so the
    // scheduler must not be halfway through a change to its list when it destroys a callback.
    scheduler.unscheduleAll(owner);
    EXPECT_FALSE(scheduler.isScheduled(other, "k"));

    // One left by an owner that went without cancelling, dropped as the list is tidied, schedules as it goes.
    Scheduler tidied;
    auto gone = std::make_unique<Owner>();
    auto schedulesOther = std::shared_ptr<void>(
        nullptr, [&](void*) { tidied.schedule(other, "late", Timing::everyFrame(), [](float) {}); });
    tidied.schedule(*gone, "k", Timing::everyFrame(), [schedulesOther](float) {});
    schedulesOther.reset();
    gone.reset();
    tidied.schedule(owner, "cancelled", Timing::everyFrame(), [](float) {});
    tidied.unschedule(owner, "cancelled");
    // The hook may add "late" while "next" is being added. Both must be there afterwards, so
    // neither insertion may rest on a position in the list found before the other.
    tidied.schedule(owner, "next", Timing::everyFrame(), [](float) {});
    EXPECT_TRUE(tidied.isScheduled(other, "late"));
    EXPECT_TRUE(tidied.isScheduled(owner, "next"));
}

TEST(Scheduler, PausedOwnersWaitAndDeadOwnersEnd) {
    Scheduler scheduler;
    PausableOwner paused;
    int fired = 0;
    scheduler.schedule(paused, "k", Timing::once(1), [&](float) { ++fired; });
    paused.paused = true;
    runFrames(scheduler, 120);
    EXPECT_EQ(fired, 0);
    paused.paused = false;
    // After two paused seconds, 59 frames are still one short of the one-second delay, and the
    // 60th fires.
    runFrames(scheduler, 59);
    EXPECT_EQ(fired, 0) << "time while paused does not count";
    runFrames(scheduler, 1);
    EXPECT_EQ(fired, 1);

    auto owner = std::make_unique<Owner>();
    scheduler.schedule(*owner, "k", Timing::everyFrame(), [&](float) { ++fired; });
    // The owner goes without cancelling anything; its callback must not run in the frames below,
    // so the count stays at 1.
    owner.reset();
    // A new owner at the same address is not the old one.
    Owner successor;
    EXPECT_FALSE(scheduler.isScheduled(successor, "k"));
    runFrames(scheduler, 3);
    EXPECT_EQ(fired, 1);
}

TEST(Scheduler, OrderOfSchedulingAndRemovalOfAll) {
    Scheduler scheduler;
    Owner a;
    Owner b;
    std::string order;
    scheduler.schedule(b, "1", Timing::everyFrame(), [&](float) { order += "b1 "; });
    scheduler.schedule(a, "1", Timing::everyFrame(), [&](float) { order += "a1 "; });
    scheduler.schedule(b, "2", Timing::everyFrame(), [&](float) { order += "b2 "; });
    scheduler.tick(kFrame);
    EXPECT_EQ(order, "b1 a1 b2 ");
    scheduler.unscheduleAll(b);
    order.clear();
    scheduler.tick(kFrame);
    EXPECT_EQ(order, "a1 ");
    // Unlike unscheduleAll(), this ends the schedules of every owner.
    scheduler.clear();
    EXPECT_FALSE(scheduler.isScheduled(a, "1"));
}

// Many owners leave in two ways while others arrive, which would show up a schedule passed on to
// the wrong owner or lost as the list is tidied.
TEST(Scheduler, ManyOwnersComeAndGo) {
    Scheduler scheduler;
    std::vector<std::unique_ptr<Owner>> owners;
    std::vector<int> fired(300);
    for (int i = 0; i < 300; ++i) {
        owners.push_back(std::make_unique<Owner>());
        scheduler.schedule(*owners.back(), "a", Timing::everyFrame(), [&fired, i](float) { ++fired[i]; });
        // Worth 1000 a firing, so a single number tells the one-second firings from those of each
        // frame.
        scheduler.schedule(*owners.back(), "b", Timing::every(1), [&fired, i](float) { fired[i] += 1000; });
    }
    scheduler.tick(kFrame);
    // A third say so, a third just go, a third stay; new owners may take the addresses of those gone.
    for (int i = 0; i < 300; i += 3) {
        scheduler.unscheduleAll(*owners[i]);
        owners[i + 1].reset();
    }
    std::vector<std::unique_ptr<Owner>> newcomers;
    int newcomerFirings = 0;
    for (int i = 0; i < 100; ++i) {
        // The newcomers use the key "a" too, so one that gets a dead owner's address would appear
        // scheduled if owners were told apart by address alone.
        newcomers.push_back(std::make_unique<Owner>());
        EXPECT_FALSE(scheduler.isScheduled(*newcomers.back(), "a"));
        scheduler.schedule(*newcomers.back(), "a", Timing::everyFrame(), [&](float) { ++newcomerFirings; });
    }
    runFrames(scheduler, 60);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(fired[i], i % 3 == 2 ? 1061 : 1) << i;
    // One hundred newcomers over 60 frames. Among the first owners, those that stay reach 61 ticks
    // and one firing of "b", 1061, while the others stop at the 1 from the first tick.
    EXPECT_EQ(newcomerFirings, 6000);
}

TEST(Scheduler, MemberFunctionKeysDiffer) {
    // Both functions have the same signature, so a key made from the type of the pointer alone
    // could not tell them apart.
    struct Widget {
        void update(float) {}
        void tick(float) {}
    };
    EXPECT_EQ(engine::scheduleKey(&Widget::update), engine::scheduleKey(&Widget::update));
    EXPECT_NE(engine::scheduleKey(&Widget::update), engine::scheduleKey(&Widget::tick));
}

} // namespace
