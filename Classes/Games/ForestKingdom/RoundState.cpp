/*
 * Holds the arithmetic of a round: its countdown, the colours of the bases, the choice of stopping
 * places, the length of the spins and the camera's position. A base and a ring slot are drawn
 * first, resultDurations gives the two spin times, and the plan functions turn these into start
 * angle, end angle and duration in the form setPoint and setRing take. BoardSpins::step then
 * yields the angles frame by frame and raises a signal that takeSignal hands out once. Randomness
 * comes in through the caller's generator, and times are milliseconds held within 32 bits.
 */
#include "Classes/Games/ForestKingdom/RoundState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FORESETKINGDOM {
namespace {

std::int32_t narrow(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int64_t kRandMax = 2'147'483'647;

/// floor(n x / (2^31 - 1)), in 64 bits.
std::int64_t draw(std::int64_t n, std::uint32_t x, std::int64_t plus = 0) {
    // The mask keeps x at or below kRandMax, so the result runs from 0 to n, and n itself comes up
    // only at the very top of the range.
    return (n * std::int64_t{x & 0x7FFFFFFF} + plus) / kRandMax;
}

std::int32_t floorMod(std::int64_t value, std::int32_t by) {
    const auto mod = static_cast<std::int32_t>(value % by);
    // The % operator keeps the sign of the value: -30 by 360 leaves -30, which becomes 330.
    return mod < 0 ? mod + by : mod;
}

} // namespace

void RoundClock::change(std::int32_t phase, std::int64_t seconds) {
    m_phase = phase;
    m_total = m_left = narrow(seconds * 1000);
}

void RoundClock::tick(std::int64_t delta) {
    // The time left may fall below zero; narrow stops it at the 32-bit minimum instead of letting
    // it wrap.
    m_left = narrow(std::int64_t{m_left} - std::clamp<std::int64_t>(delta, 0, kMaxFrameMs));
}

std::optional<float> Spin::step(std::int64_t delta, Ease ease) {
    if (!running()) return std::nullopt;
    // The frame's time is counted before the angle is read, so that the frame that reaches the duration shows the
    // end angle itself: read first, the last frame would stop the spin up to a frame short of its result.
    elapsed = narrow(std::int64_t{elapsed} + std::clamp<std::int64_t>(delta, 0, kMaxFrameMs));
    // Returning here also keeps a zero duration away from the divisions below.
    if (elapsed >= duration) return static_cast<float>(end);
    const double d = duration, t = elapsed, h = d / 2;
    const int power = ease == Ease::Cubic ? 3 : 2;
    // The second half mirrors the first and both meet at h. Squared over 1000 ms, 250 ms gives 125
    // and 750 ms gives 875, so an eighth and seven eighths of the way.
    const double v = t <= h ? h * std::pow(t / h, power) : h * (1 - std::pow((d - t) / h, power)) + h;
    return static_cast<float>(start + v / d * (double(end) - start));
}

void BoardSpins::setPoint(std::int32_t from, std::int32_t to, std::int32_t duration) {
    m_point = {.duration = duration, .elapsed = 0, .start = from, .end = to};
}

void BoardSpins::setRing(std::int32_t from, std::int32_t to, std::int32_t duration) {
    // Only the start is reduced to 0-359; the end keeps its full turns, or the ring would not make
    // them.
    m_ring = {.duration = duration, .elapsed = 0, .start = floorMod(from, 360), .end = to};
    m_armed = true;
    m_signal = false;
}

BoardSpins::Frame BoardSpins::step(std::int64_t delta) {
    Frame frame;
    if (m_point.running()) {
        if (const auto angle = m_point.step(delta, Spin::Ease::Cubic); angle && m_point.end != m_point.start)
            frame.point = 180 - *angle;
    }
    if (m_ring.running()) {
        const auto angle = m_ring.step(delta, Spin::Ease::Square);
        // A spin that ends where it starts reports no angle, but its time still runs and the
        // signal still comes.
        if (angle && m_ring.end != m_ring.start) frame.ring = *angle;
        // The result is announced a little before the ring stops, and at the latest as it stops.
        if (m_armed && m_ring.elapsed > 0 && m_ring.elapsed >= m_ring.duration - 199) {
            m_signal = true;
            m_armed = false;
        }
    }
    return frame;
}

bool BoardSpins::takeSignal() {
    const bool raised = m_signal;
    m_signal = false;
    return raised;
}

void assignColours(SlotColours& colours, std::int32_t red, std::int32_t green, const Random31& random) {
    // The three counts add up to 24 and are 64-bit, so large red and green counts cannot overflow
    // the subtraction.
    std::int64_t counts[3] = {red, green, 24 - std::int64_t{red} - green};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (counts[0] <= 0 && counts[1] <= 0 && counts[2] <= 0) break;
        // k is 1 for roughly the middle third of the draws, when green is tried before red. Yellow
        // comes last in both orders, so it fills the slots left at the end: 10 red and 8 green
        // leave slots 18 to 23 yellow.
        const std::int64_t k = draw(3, random(), 1);
        const std::array<std::int32_t, 3> order = k == 1 ? std::array<std::int32_t, 3>{kGreen, kRed, kYellow}
                                                         : std::array<std::int32_t, 3>{kRed, kGreen, kYellow};
        for (const std::int32_t colour : order) {
            if (counts[colour] > 0) {
                colours[slot] = colour;
                --counts[colour];
                break;
            }
        }
    }
}

// Returns the first matching slot, or the second when the draw gives exactly 1; a lone match is
// returned either way, and no match gives 0. The predicate is asked again in the second pass, so
// its answers must not change between calls.
std::size_t stopSlot(const std::function<bool(std::size_t)>& candidate, const Random31& random) {
    std::int64_t count = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
        count += candidate(slot) ? 1 : 0;
    const std::int64_t k = draw(count, random());
    std::optional<std::size_t> first;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!candidate(slot)) continue;
        if (k != 1) return slot;
        if (first) return slot;
        first = slot;
    }
    return first.value_or(0);
}

std::size_t baseOfColour(const SlotColours& colours, std::int32_t colour, const Random31& random) {
    return stopSlot([&](std::size_t slot) { return colours[slot] == colour; }, random);
}

std::size_t ringSlotOfAnimal(std::int32_t animal, const Random31& random) {
    return stopSlot([&](std::size_t slot) { return kRingKinds[slot] == animal; }, random);
}

SpinDurations resultDurations(std::int32_t mode, std::int64_t seconds, std::size_t lights, bool fromScene) {
    const std::int64_t whole = seconds * 1000;
    const auto point = [](std::int64_t ring) { return narrow(ring * 8 / 10); };
    switch (mode) {
    case kModeSingle: return {narrow(whole - 500), point(whole)};
    case kModeColour:
    case kModeAnimal:
    case kModeCrown:
    case kModeLightning: return {narrow(whole), point(whole)};
    case kModeLights: {
        // Each extra light takes 7000 ms off the main spin: 20 s with two lights leaves 6000 for
        // the ring and 4800 for the pointer.
        std::int64_t ring = whole - 7000 * static_cast<std::int64_t>(lights);
        if (ring < 0) ring = fromScene ? whole : 0;
        return {narrow(ring), point(ring)};
    }
    default: return {};
    }
}

SpinPlan pointPlan(float pointerTurn, std::size_t base, std::int32_t duration) {
    // The pointer node shows 180 minus the spin's angle: the spin starts where the pointer stands.
    const std::int32_t r0 = floorMod(static_cast<std::int64_t>(std::floor(pointerTurn)), 360);
    const std::int32_t y1 = r0 + 180;
    // With the pointer at 45, base 0 and 8000 ms, the spin runs from 135 to 1620, shown as 45 to
    // -1440: four whole turns back to base 0.
    return {360 - y1, 180 - kSlotDegrees * static_cast<std::int32_t>(base) + 360 * (duration / 2000), duration};
}

SpinPlan ringPlan(float ringTurn, std::size_t base, std::size_t slot, std::int32_t duration) {
    const auto y2 = static_cast<std::int32_t>(ringTurn);
    return {y2,
            kSlotDegrees * static_cast<std::int32_t>(base) - kSlotDegrees * static_cast<std::int32_t>(slot) + 360 +
                360 * (duration / 3000),
            duration};
}

SpinPlan lightPointPlan(float pointerTurn, std::size_t base) {
    SpinPlan plan = pointPlan(pointerTurn, base, 5600);
    // 900 is the half turn plus two full turns.
    plan.to = 900 - kSlotDegrees * static_cast<std::int32_t>(base);
    return plan;
}

SpinPlan lightRingPlan(float ringTurn, std::size_t base, std::size_t slot) {
    return {static_cast<std::int32_t>(ringTurn),
            kSlotDegrees * static_cast<std::int32_t>(base) - kSlotDegrees * static_cast<std::int32_t>(slot) + 1080,
            5950};
}

Eye eyeOf(const CameraPose& pose) {
    // Yaw and pitch are radians; with both at zero the eye stands straight out from the target
    // along +z.
    const float flat = pose.distance * std::cos(pose.pitch);
    return {pose.targetX + flat * std::sin(pose.yaw), pose.targetY + pose.distance * std::sin(pose.pitch),
            pose.targetZ + flat * std::cos(pose.yaw)};
}

} // namespace FORESETKINGDOM
