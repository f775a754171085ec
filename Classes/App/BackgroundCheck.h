#pragma once

#include "engine/core/Owner.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

/// The rule that a game left in the background for 45 s is closed. Each stay in the background starts one wait on
/// another thread; when it ends and that same stay still goes on, the close is handed to the main thread, where it
/// runs in the first frame (the frame loop is stopped in the background, so on return at the latest).
class BackgroundCheck : public engine::Owner {
public:
    static constexpr double kSeconds = 45;

    /// Waits `seconds` away from the main thread, then calls `wake` there (on the waiting thread).
    using Wait = std::function<void(double seconds, std::function<void()> wake)>;
    /// A detached thread that sleeps.
    static Wait sleepingThread();

    /// `close` runs on the main thread once a stay has lasted the whole wait.
    BackgroundCheck(Wait wait, std::function<void()> close);

    void enterBackground();
    void enterForeground();
    bool isForeground() const { return m_shared->foreground.load(); }

private:
    struct Shared {
        std::atomic<bool> foreground{true};
        /// Counts the stays in the background, so that a wait from an earlier stay recognises that it is stale.
        std::atomic<std::uint64_t> stay{0};
    };

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    Wait m_wait;
    std::function<void()> m_close;
};
