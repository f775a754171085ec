#pragma once

// The round's clock and the board's motion, apart from any node: the phase and its milliseconds, the pointer's and
// the ring's spins, the bases' colours and where a result stops. The 3D board shows what these compute; the tests
// step them frame by frame.

#include "Classes/Games/ForestKingdom/Messages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace FORESETKINGDOM {

/// The animal kind of each ring slot: four lions, four pandas, eight monkeys, eight rabbits.
inline constexpr std::array<std::int32_t, kSlotCount> kRingKinds{0, 3, 2, 3, 1, 3, 2, 0, 1, 3, 2, 3,
                                                                 0, 2, 3, 2, 1, 3, 2, 0, 1, 2, 3, 2};
/// Degrees between two slots of the ring or of the bases.
inline constexpr std::int32_t kSlotDegrees = 360 / static_cast<std::int32_t>(kSlotCount);
/// The longest frame the motion counts.
inline constexpr std::int64_t kMaxFrameMs = 1000;

/// The round's phase and its milliseconds. Each view starts its own, at phase -1 before the first message.
class RoundClock {
public:
    /// A phase of so many seconds; the milliseconds are counted in 64 bits and kept within 32.
    void change(std::int32_t phase, std::int64_t seconds);
    /// A frame: the delta, at most a second, comes off what is left, which may go below 0.
    void tick(std::int64_t delta);

    std::int32_t phase() const { return m_phase; }
    std::int32_t total() const { return m_total; }
    std::int32_t left() const { return m_left; }
    /// Milliseconds since the phase began.
    std::int64_t elapsed() const { return std::int64_t{m_total} - m_left; }

private:
    std::int32_t m_phase = kPhaseNone;
    std::int32_t m_total = 0;
    std::int32_t m_left = 0;
};

/// A turn from S to E over D milliseconds, eased in and out; t runs on from 0 frame by frame.
struct Spin {
    enum class Ease { Cubic, Square };

    std::int32_t duration = 0;
    std::int32_t elapsed = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;

    bool running() const { return duration > 0 && elapsed < duration; }
    /// Advances by a frame's delta and gives the angle to show, the end angle on the frame where t reaches D; none
    /// once the spin is over or when it has no length. A spin from an angle to itself runs its time and turns nothing.
    std::optional<float> step(std::int64_t delta, Ease ease);
};

/// The pointer and the ring. The ring's signal rises once, near the end of its spin, when the result is announced.
class BoardSpins {
public:
    void setPoint(std::int32_t from, std::int32_t to, std::int32_t duration);
    /// The ring starts from its angle mod 360, and arms its signal.
    void setRing(std::int32_t from, std::int32_t to, std::int32_t duration);

    struct Frame {
        /// The pointer node's turn, and the ring node's.
        std::optional<float> point;
        std::optional<float> ring;
    };
    Frame step(std::int64_t delta);

    /// Once raised, the signal stays until it is taken.
    bool takeSignal();
    bool signal() const { return m_signal; }
    const Spin& point() const { return m_point; }
    const Spin& ring() const { return m_ring; }

private:
    Spin m_point;
    Spin m_ring;
    bool m_armed = false;
    bool m_signal = false;
};

/// A 31-bit random number, 0 to 2^31 - 1.
using Random31 = std::function<std::uint32_t()>;

using SlotColours = std::array<std::int32_t, kSlotCount>;

/// The bases' colours from the red and green counts, the rest yellow, slot by slot until the counts are used up;
/// slots after that keep their colour.
void assignColours(SlotColours& colours, std::int32_t red, std::int32_t green, const Random31& random);

/// Where a result stops among the slots that `candidate` takes: the first, or the second when the draw says 1;
/// slot 0 when there is none.
std::size_t stopSlot(const std::function<bool(std::size_t)>& candidate, const Random31& random);
std::size_t baseOfColour(const SlotColours& colours, std::int32_t colour, const Random31& random);
std::size_t ringSlotOfAnimal(std::int32_t animal, const Random31& random);

/// The result's spin lengths in milliseconds: the ring's and the pointer's.
struct SpinDurations {
    std::int32_t ring = 0;
    std::int32_t point = 0;
};
/// At the result message. A play scene joined in the result gives mode 4 the whole time when its lights leave none.
SpinDurations resultDurations(std::int32_t mode, std::int64_t seconds, std::size_t lights, bool fromScene);

/// The pointer's spin to base i in `duration` from the pointer node's turn: it ends at 15 i (mod 360).
struct SpinPlan {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t duration = 0;
};
SpinPlan pointPlan(float pointerTurn, std::size_t base, std::int32_t duration);
/// The ring's spin bringing slot j before base i.
SpinPlan ringPlan(float ringTurn, std::size_t base, std::size_t slot, std::int32_t duration);
/// Mode 4's further lights: fixed lengths and more turns.
SpinPlan lightPointPlan(float pointerTurn, std::size_t base);
SpinPlan lightRingPlan(float ringTurn, std::size_t base, std::size_t slot);

/// The camera about its target: distance, yaw and pitch in radians.
struct CameraPose {
    float distance = 1250;
    float yaw = 3.14159265f;
    float pitch = 0.78f;
    float targetX = 0, targetY = 0, targetZ = 0;
};
struct Eye {
    float x, y, z;
};
/// target + (r cos p sin y, r sin p, r cos p cos y).
Eye eyeOf(const CameraPose& pose);

} // namespace FORESETKINGDOM
