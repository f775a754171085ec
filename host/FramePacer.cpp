#include "host/FramePacer.h"

#include <algorithm>
#include <thread>

namespace host {
namespace {

/// Longer gaps (a stall, a suspended process) are not made up for with a burst of frames.
constexpr double kLongestStep = 0.25;
constexpr int kFramesBehindAllowed = 3;

} // namespace

double FramePacer::waitForFrame(double interval) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    const auto now = Clock::now();
    if (!m_started) {
        m_started = true;
        m_last = now;
        m_next = now;
        return interval;
    }
    m_next += step;
    if (m_next + kFramesBehindAllowed * step < now) m_next = now;
    std::this_thread::sleep_until(m_next);
    const auto woke = Clock::now();
    const double elapsed = std::chrono::duration<double>(woke - m_last).count();
    m_last = woke;
    return std::min(elapsed, kLongestStep);
}

} // namespace host
