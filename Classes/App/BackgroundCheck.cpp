#include "Classes/App/BackgroundCheck.h"

#include "engine/core/Jobs.h"

#include <chrono>
#include <thread>

BackgroundCheck::Wait BackgroundCheck::sleepingThread() {
    return [](double seconds, std::function<void()> wake) {
        std::thread([seconds, wake = std::move(wake)] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            wake();
        }).detach();
    };
}

BackgroundCheck::BackgroundCheck(Wait wait, std::function<void()> close)
    : m_wait(std::move(wait)), m_close(std::move(close)) {}

void BackgroundCheck::enterBackground() {
    // A second background without a foreground between is the same stay.
    if (!m_shared->foreground.load()) return;
    const std::uint64_t stay = m_shared->stay.fetch_add(1) + 1;
    m_shared->foreground.store(false);
    if (!m_wait) return;
    // The waiting thread touches only the shared flags and the main thread's queue; the lifetime is taken here, on
    // the main thread, so that a close never runs after this object is gone.
    m_wait(kSeconds, [shared = m_shared, stay, alive = lifetime(), close = m_close] {
        if (shared->foreground.load() || shared->stay.load() != stay) return;
        // Once the application is gone, the engine may be too.
        if (alive.expired()) return;
        engine::jobs().post(alive, close);
    });
}

void BackgroundCheck::enterForeground() {
    m_shared->foreground.store(true);
}
