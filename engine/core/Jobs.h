#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>

namespace engine {

/// The one queue through which work reaches the main thread, and the loader thread that feeds it.
class Jobs {
public:
    Jobs();
    /// Joins the loader; completions that have not run are dropped.
    ~Jobs();
    Jobs(const Jobs&) = delete;
    Jobs& operator=(const Jobs&) = delete;

    /// Any thread: `task` runs on the main thread in a later `drain`, unless its owner is gone by then. An empty
    /// lifetime means no owner.
    void post(Lifetime owner, std::function<void()> task);
    /// Main thread: runs `work` on the loader thread, then `done` on the main thread. Completions keep the order of the
    /// calls, also those with no `work`, so that a cached result does not overtake one still loading. `done` is also
    /// destroyed on the main thread, so it may hold a `Ref`; `work` may not.
    void load(const Owner& owner, std::function<void()> work, std::function<void()> done);

    /// Marks work that another thread has under way, until the handle is dropped, on any thread. Whoever posts a
    /// result drops the handle after posting it, so that whoever waits finds the result.
    std::shared_ptr<void> markBusy();
    /// Whether a load or other marked work is under way, or a result waits for `drain`. Stepped time waits for it,
    /// so that runs repeat exactly.
    bool isBusy() const;
    /// Blocks until no load and no marked work is under way; what they posted then waits for `drain`. Main thread;
    /// work that waits for the main thread must not be marked.
    void waitWhileBusy() const;

    /// Runs what was posted before this call; called again from such a task, it does nothing. The frame loop calls it.
    void drain();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

/// Workers are handed this reference by the main thread; they do not call the function.
Jobs& jobs();

} // namespace engine
