#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Small helpers that the lobby and the games share. Main thread, like the logic that calls them.

std::string intToString(int value);
std::string int64ToString(std::int64_t value);
/// Two decimals, rounded as "%.2f" rounds.
std::string doubleToString(double value);
std::string longlongToString(std::int64_t value);
std::string unsignedshortToString(std::uint16_t value);
/// The text of the value's low 32 bits taken as a signed number (5,000,000,000 gives "705032704").
std::string getShortNumber(std::int64_t value);

/// The next value, 0 to 2^31 - 1, of the process's one 48-bit generator (the lrand48 family). The first call seeds
/// it from the wall clock in milliseconds unless `seedRandom` came first.
long getRandom();
/// `low` when `low` equals `high` (the generator does not move); otherwise a value in [low, high).
int getRandom(int low, int high);
/// Seeds the shared generator, for repeatable runs; later calls of `getRandom` do not seed it again.
void seedRandom(long seed);

struct PointF {
    float x = 0;
    float y = 0;
};

/// Degrees between straight up and the direction from `from` to `to`: 0 up, 90 right, -90 left, 180 down.
double getAngle(PointF from, PointF to);

/// Milliseconds from the tick source: by default the system's monotonic clock; the application installs its own
/// clock, so that stepped time moves timers too.
std::uint32_t GetTickCount();
void setTickSource(std::function<std::uint32_t()> source);

/// A countdown in milliseconds of the tick source.
class CoTimer {
public:
    CoTimer() = default;
    explicit CoTimer(std::uint32_t duration) { init(duration); }

    void init(std::uint32_t duration);
    bool isTimeUp() const { return getElapsed() >= m_duration; }
    std::uint32_t getElapsed() const { return getCurrentTime() - m_start; }
    static std::uint32_t getCurrentTime() { return GetTickCount(); }

private:
    std::uint32_t m_start = 0;
    std::uint32_t m_duration = 0;
};

/// Device readings that the desktop has no source for.
inline int getPhonePower() {
    return 0;
}
inline int getPhoneSignal() {
    return 0;
}
inline int getSystemEvent(int) {
    return 0;
}
inline std::string getTime() {
    return {};
}
