#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// When a schedule fires.
struct Timing {
    static constexpr int kForever = -1;

    /// Seconds between firings; anything below a frame means once a frame.
    float interval = 0;
    /// Firings after the first.
    int repeats = kForever;
    /// Seconds to the first firing; 0 means one interval.
    float delay = 0;

    static constexpr Timing everyFrame() { return {}; }
    static constexpr Timing every(float seconds) { return {.interval = seconds}; }
    static constexpr Timing once(float delay) { return {.repeats = 0, .delay = delay}; }
};

/// Timed callbacks, keyed by owner and a text. They wait while their owner is paused and end with it. A cancelled
/// callback, and what it captured, goes at once; one that is running goes when it returns.
class Scheduler {
public:
    /// Takes the seconds since the schedule last fired.
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    /// Scheduling a live key again changes its interval and nothing else. A callback may cancel or reschedule itself.
    void schedule(const Owner& owner, std::string_view key, Timing timing, Callback callback);
    void unschedule(const Owner& owner, std::string_view key);
    void unscheduleAll(const Owner& owner);
    /// Cancels every owner's schedules.
    void clear();
    bool isScheduled(const Owner& owner, std::string_view key) const;

    /// Fires what is due, in the order of scheduling. The frame loop calls it.
    void tick(float elapsed);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Scheduler& scheduler();

/// The key of a schedule whose callback is a member function.
template <class T, class... Args> std::string scheduleKey(void (T::*method)(Args...)) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
}

} // namespace engine
