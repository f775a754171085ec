#pragma once

// The rules of the eight cannon batteries that need no screen: how a seat's gun is turned and limited, which cannon
// a multiple shows, how the trace games step a multiple, and how a catch's win bars stack beside a battery.

#include "Classes/Games/FishFramework/GameDataHelper.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace fish {

/// Degrees by which a seat's battery is drawn turned: the top row 180, the right side 90, the left side 270.
constexpr float seatOffset(std::uint16_t seat) {
    return seat <= 2 ? 180.0f : seat == 3 ? 90.0f : seat == 7 ? 270.0f : 0.0f;
}

/// A gun's rotation for an aim of `angle` (0 up, clockwise, on the screen): the seat's offset added, and never
/// pointing into its own side.
float limitedGunRotation(std::uint16_t seat, float angle);

/// The cannon style (0-3) that a multiple shows: below 100, below 1,000, below 5,000, and above.
constexpr std::int32_t cannonStyleOf(std::int64_t multiple) {
    return multiple < 100 ? 0 : multiple < 1000 ? 1 : multiple < 5000 ? 2 : 3;
}

/// The trace games' step of a multiple between `low` and `high`, wrapping at either end.
std::int32_t steppedMultiple(std::int32_t multiple, bool up, std::int32_t low, std::int32_t high);

/// The slices of a win bar for a catch: one per multiple of the score, none for a multiple of 0 or less, and no more
/// than `maxSlices` (what fits the screen).
std::int32_t winBarSlices(std::int64_t score, std::int64_t multiple, std::int32_t maxSlices);

/// A seat's three win-bar slots: the newest bar takes the first free slot, colours alternate, a fourth drops the
/// oldest. A bar arms its removal for its slot three seconds after it came; a bar that moves down a slot arms another
/// for its new slot, and the one armed before still fires and removes whatever bar then stands in the slot it named.
/// A removed bar's removals go with it.
class WinBarStack {
public:
    static constexpr std::size_t kSlots = 3;
    static constexpr float kSeconds = 3;

    struct Bar {
        std::int64_t score = 0;
        std::int32_t slices = 0;
        bool red = false;
        std::uint32_t id = 0;
    };

    /// Stacks a bar; returns its slot.
    std::size_t add(std::int64_t score, std::int32_t slices);
    /// Runs the removals that are due, in the order they were armed.
    void step(float dt);
    /// Removes the bar of a slot and moves the newer ones down, each arming a removal for its new slot.
    void killAndMoveOthers(std::size_t slot);
    const std::array<std::optional<Bar>, kSlots>& slots() const { return m_slots; }

private:
    struct Removal {
        std::uint32_t bar = 0;
        std::size_t slot = 0;
        float leftSeconds = kSeconds;
    };

    std::array<std::optional<Bar>, kSlots> m_slots;
    std::vector<Removal> m_removals;
    std::uint32_t m_next = 1;
};

/// The idle watch: a player who has not fired for a minute is warned, and after two the game closes.
class IdleWatch {
public:
    static constexpr std::int32_t kSeconds = 120;
    static constexpr std::int32_t kWarnAt = 60;

    /// One second passed; the countdown stands still while the scene changes.
    void tick(bool sceneChanging) {
        if (!sceneChanging && m_left > 0) --m_left;
    }
    void restart() { m_left = kSeconds; }
    bool warning() const { return m_left <= kWarnAt; }
    bool expired() const { return m_left <= 0; }
    std::int32_t left() const { return m_left; }

private:
    std::int32_t m_left = kSeconds;
};

/// The tool panel's hold-to-repeat exchange: a press starts a 0.1 s repeat, every eleventh tick exchanges all.
class ExchangeHold {
public:
    enum class Button { Increase, Decrease };
    struct Exchange {
        bool increase;
        bool all;
    };

    void press(Button button);
    /// The lift (or a cancelled touch): the held flags clear, and the button makes its own exchange.
    std::optional<Exchange> lift(Button button);
    /// One 0.1 s tick of the repeat, with the panel's coins and fish score.
    std::optional<Exchange> tick(std::int64_t coins, std::int64_t fishScore);

private:
    bool m_increaseHeld = false;
    bool m_decreaseHeld = false;
    std::int32_t m_counter = 0;
};

} // namespace fish
