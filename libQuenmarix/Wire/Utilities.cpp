#include "libQuenmarix/Wire/Utilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/time.h>

namespace {

bool g_seeded = false;

std::function<std::uint32_t()>& tickSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

} // namespace

std::string intToString(int value) {
    return fmt::format("{}", value);
}

std::string int64ToString(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string doubleToString(double value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

std::string longlongToString(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string unsignedshortToString(std::uint16_t value) {
    return fmt::format("{}", value);
}

std::string getShortNumber(std::int64_t value) {
    return fmt::format("{}", static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

long getRandom() {
    if (!g_seeded) {
        timeval now{};
        gettimeofday(&now, nullptr);
        // The milliseconds wrap in 32 bits and pass through a float, as the games that share this seed expect.
        const auto millis =
            static_cast<std::uint32_t>(now.tv_sec) * 1000u + static_cast<std::uint32_t>(now.tv_usec / 1000);
        seedRandom(static_cast<long>(static_cast<float>(static_cast<std::int32_t>(millis)) + 0.5f));
    }
    return lrand48();
}

int getRandom(int low, int high) {
    if (low == high) return low;
    const auto span = static_cast<std::uint32_t>(high - low);
    return low + static_cast<int>(static_cast<std::uint32_t>(getRandom()) % span);
}

void seedRandom(long seed) {
    srand48(seed);
    g_seeded = true;
}

double getAngle(PointF from, PointF to) {
    const double dx = double{to.x} - from.x;
    const double dy = double{to.y} - from.y;
    const double length = std::hypot(dx, dy) * 100.0;
    if (length == 0) return 0;
    const double cosine = std::clamp(dy * 100.0 / length, -1.0, 1.0);
    const double degrees = std::acos(cosine) * 180.0 / 3.141592653589793;
    return to.x < from.x ? -degrees : degrees;
}

std::uint32_t GetTickCount() {
    if (tickSource()) return tickSource()();
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void setTickSource(std::function<std::uint32_t()> source) {
    tickSource() = std::move(source);
}

void CoTimer::init(std::uint32_t duration) {
    m_start = GetTickCount();
    m_duration = duration;
}
