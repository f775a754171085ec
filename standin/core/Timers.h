#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace standin {

/// Timers on the stand-in's own clock, which moves only when `advance` is called: the tests step it, the program
/// feeds it real time. Timers due at the same moment run in the order they were set.
class Timers {
public:
    using Id = std::uint64_t;

    /// Runs `callback` once, `delay` seconds from now.
    Id after(double delay, std::function<void()> callback);
    /// The same, but not once `owner` has gone.
    Id after(double delay, std::weak_ptr<const void> owner, std::function<void()> callback);
    /// Runs `callback` every `interval` seconds until cancelled (or its owner has gone).
    Id every(double interval, std::function<void()> callback);
    Id every(double interval, std::weak_ptr<const void> owner, std::function<void()> callback);
    void cancel(Id id);

    /// Moves the clock to `now` (never back) and runs every timer that is due by then, in time order. A callback may
    /// set or cancel timers.
    void advance(double now);
    double now() const { return m_now; }
    std::size_t pending() const { return m_timers.size(); }

private:
    struct Timer {
        double interval = 0;
        bool repeat = false;
        bool owned = false;
        std::weak_ptr<const void> owner;
        std::function<void()> callback;
    };
    Id add(double delay, Timer timer);

    double m_now = 0;
    Id m_next = 1;
    /// By due time, then by id, which keeps the order of setting.
    std::map<std::pair<double, Id>, Timer> m_timers;
    std::map<Id, double> m_due;
};

} // namespace standin
