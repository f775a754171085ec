/*
 * Checks the job queue: work runs on a loader thread, while completions wait until the main thread
 * drains them, in the order they were requested. An owner's lifetime goes with each job, and a
 * completion whose owner has died is dropped. The tests keep results in plain variables, because
 * only draining touches them, and use atomics for what the loader counts.
 */
#include "engine/core/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::Jobs;
using engine::Owner;

void settle(Jobs& jobs) {
    // A completion may queue another load, so one round of waiting and draining may not be enough.
    while (jobs.isBusy()) {
        jobs.waitWhileBusy();
        jobs.drain();
    }
}

TEST(Jobs, LoadsCompleteOnTheMainThreadInRequestOrder) {
    Jobs jobs;
    Owner owner;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<int> worked{0};
    for (int i = 0; i < 20; ++i) {
        // Every third one is "cached": no work, yet it waits its turn.
        std::function<void()> work;
        // Of 0 to 19, the seven multiples of 3 carry no work, which leaves the 13 counted below.
        if (i % 3 != 0) work = [&] { ++worked; };
        jobs.load(owner, work, [&, i] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            order.push_back(i);
            // A completion may start another load, which completes later.
            if (i == 0) jobs.load(owner, nullptr, [&] { order.push_back(100); });
        });
    }
    EXPECT_TRUE(jobs.isBusy());
    settle(jobs);
    ASSERT_EQ(order.size(), 21u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[i], i);
    // The load made inside completion 0 was queued after the other 19, so it comes last.
    EXPECT_EQ(order.back(), 100);
    EXPECT_EQ(worked, 13);
    EXPECT_FALSE(jobs.isBusy());
}

TEST(Jobs, DropsWorkOfOwnersThatAreGone) {
    Jobs jobs;
    auto owner = std::make_unique<Owner>();
    Owner survivor;
    int done = 0;
    std::atomic<int> worked{0};
    jobs.load(
        *owner, [&] { ++worked; }, [&] { ++done; });
    jobs.post(owner->lifetime(), [&] { ++done; });
    jobs.post(survivor.lifetime(), [&] { done += 10; });
    jobs.post({}, [&] { done += 100; }); // no owner at all
    // The owner dies before anything is drained, so both of its completions are dropped and 10 +
    // 100 remain.
    owner.reset();
    settle(jobs);
    EXPECT_EQ(done, 110);
    EXPECT_EQ(worked, 1) << "the work itself has run; only its completion is dropped";
}

TEST(Jobs, PostsFromManyThreadsAndBusyMarks) {
    Jobs jobs;
    Owner owner;
    int received = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The lifetime is taken here: an owner makes it on first use, on the main thread.
        threads.emplace_back([&jobs, &received, alive = owner.lifetime(), busy = jobs.markBusy()]() mutable {
            for (int i = 0; i < 100; ++i)
                jobs.post(alive, [&] { ++received; });
            busy.reset(); // after posting, so that whoever waits finds the results
        });
    }
    // The busy marks were taken before the threads started, so this cannot return before each
    // thread has posted its hundred.
    jobs.waitWhileBusy();
    jobs.drain();
    EXPECT_EQ(received, 400);
    EXPECT_FALSE(jobs.isBusy());
    for (auto& thread : threads)
        thread.join();
}

TEST(Jobs, DestroyingJoinsTheLoaderAndDropsWhatWaits) {
    std::atomic<int> worked{0};
    auto jobs = std::make_unique<Jobs>();
    Owner owner;
    bool done = false;
    for (int i = 0; i < 50; ++i)
        jobs->load(
            owner, [&] { ++worked; }, [&] { done = true; });
    // Nothing was drained, so no completion has run; how many of the 50 works ran depends on
    // timing.
    jobs.reset();
    EXPECT_FALSE(done);
    EXPECT_LE(worked, 50);
}

} // namespace
