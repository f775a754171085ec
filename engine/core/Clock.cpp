#include "engine/core/Clock.h"

#include "engine/core/Singleton.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

/// Real time is counted from the first reading in the process, so that it starts near zero.
Steady::time_point realStart() {
    static const Steady::time_point start = Steady::now();
    return start;
}

} // namespace

double Clock::seconds() const {
    if (m_steppedStart) return m_stepped;
    return std::chrono::duration<double>(Steady::now() - realStart()).count();
}

Clock::WallTime Clock::wallTime() const {
    if (!m_steppedStart) return std::chrono::system_clock::now();
    // Counted from the switch, and rounded, so that whole seconds of stepping give whole seconds of wall time.
    return *m_steppedStart +
           std::chrono::round<WallTime::duration>(std::chrono::duration<double>(m_stepped - m_steppedBase));
}

std::tm Clock::localTime() const {
    const std::time_t time = std::chrono::system_clock::to_time_t(wallTime());
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void Clock::useSteppedTime(WallTime start) {
    // Seconds go on from where real time stood, so that nothing that remembered a reading sees time go back.
    if (!m_steppedStart) m_stepped = seconds();
    m_steppedStart = start;
    m_steppedBase = m_stepped;
}

void Clock::advance(double seconds) {
    if (m_steppedStart && seconds > 0) m_stepped += seconds;
}

Clock& clock() {
    return singleton<Clock>();
}

} // namespace engine
