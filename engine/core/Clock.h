#pragma once

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {

/// The one source of time. It follows the system until `useSteppedTime`; from then on only `advance` moves it.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    /// Seconds since an arbitrary start; never goes back.
    double seconds() const;
    WallTime wallTime() const;
    /// `wallTime` in the local time zone.
    std::tm localTime() const;

    void useSteppedTime(WallTime start);
    bool isStepped() const { return m_steppedStart.has_value(); }
    void advance(double seconds);

private:
    std::optional<WallTime> m_steppedStart;
    double m_stepped = 0;
    /// `m_stepped` when stepping began, at the wall time `m_steppedStart`.
    double m_steppedBase = 0;
};

Clock& clock();

} // namespace engine
