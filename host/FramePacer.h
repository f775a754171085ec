#pragma once

#include <chrono>

namespace host {

/// Keeps frames to the director's interval by the steady clock, whatever the display's refresh: deadlines advance
/// by exactly one interval a frame, so the rate holds on average even when one frame runs late.
class FramePacer {
public:
    /// Waits until the next frame is due; returns the seconds since the last one, at most a quarter second.
    double waitForFrame(double interval);

private:
    using Clock = std::chrono::steady_clock;

    bool m_started = false;
    Clock::time_point m_last;
    Clock::time_point m_next;
};

} // namespace host
