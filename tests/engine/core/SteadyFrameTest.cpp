#include "engine/core/Jobs.h"
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

/// Only the measuring thread counts: the jobs queue's loader thread may still be starting up, and its allocations
/// are not the frame's.
thread_local bool t_counting = false;
std::atomic<int> g_allocations{0};

/// Counts the allocations of this thread's `during`; only the sanitiser's allocator can tell.
template <class F> std::optional<int> allocationsDuring(F during) {
#ifdef __SANITIZE_ADDRESS__
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) {
            if (t_counting) ++g_allocations;
        },
        [](const volatile void*) {});
    if (!installed) return std::nullopt;
    g_allocations = 0;
    t_counting = true;
    during();
    t_counting = false;
    return g_allocations.load();
#else
    static_cast<void>(during);
    return std::nullopt;
#endif
}

TEST(SteadyFrame, SchedulesAndTheJobsQueueAllocateNothing) {
    engine::Scheduler scheduler;
    engine::Jobs jobs;
    std::vector<engine::Owner> owners(200);
    int fired = 0;
    for (auto& owner : owners) {
        scheduler.schedule(owner, "update", engine::Timing::everyFrame(), [&](float) { ++fired; });
        scheduler.schedule(owner, "clock", engine::Timing::every(0.98f), [&](float) { ++fired; });
    }
    // Warm up: the queue's storage grows once.
    for (int i = 0; i < 3; ++i) {
        jobs.drain();
        scheduler.tick(1.f / 60);
    }
    const auto allocations = allocationsDuring([&] {
        for (int i = 0; i < 120; ++i) {
            jobs.drain();
            scheduler.tick(1.f / 60);
        }
    });
    if (!allocations) GTEST_SKIP() << "allocations are counted in sanitiser builds";
    EXPECT_EQ(*allocations, 0);
    EXPECT_EQ(fired, 200 * 123 + 200 * 2);
}

} // namespace
