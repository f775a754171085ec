#pragma once

// Bumper cars: 32 car slots round a wheel, four kinds of car, each in a big (odd slots) and a small version (even
// slots), each on four slots. The players bet on the eight cars; the round's slot decides the one that wins, and a
// winning stake pays 39, 29, 19 or 9 times itself for the big cars, 4 times for the small ones; the others lose.

#include "Classes/Games/BumperCar/Messages.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace PENGPENGCAR {

/// Per area 1-8 (index 0-7): 1 the area won, 2 it did not.
using WinFlags = std::array<std::uint8_t, kAreaCount>;

/// The area (1-8) a slot (1-32) makes win.
std::uint8_t winningArea(std::uint8_t slot);
/// The flags of a round.
WinFlags DeduceWinner(std::uint8_t slot);

class CGameLogic {
public:
    /// Clears the eight multiples and sets the winning area's for one slot byte; 0 when the count is not 1.
    static int GetCardType(std::span<const std::uint8_t> cards, std::size_t count,
                           std::span<Score, kAreaCount> multiples);
};

/// A staker's change for the slot: the winning area's stake times its multiple, the others lost.
Score roundChange(std::uint8_t slot, std::span<const Score, kAreaCount> stakes);

/// What one others' bet waits, in the drawing's units, before it is drawn: (r + chair + 3k) mod 13 + 1 hundreds, for
/// a random r and the step k, 1 to 3. Computed in 64 bits, so that no random number makes it 0 or negative.
std::int64_t queueDelay(std::uint32_t random, ChairId chair, std::uint16_t step);

/// The chip (index into `g_lJettons`, 0-5) drawn for an amount: the largest not above it, the least below 100.
std::size_t chipFor(Score amount);
/// A snapshot's area total as chips of the first five values, within the drawing's limit; the label keeps the
/// exact total.
std::vector<std::size_t> snapshotChips(Score total);

/// The highlight's run onto the round's slot: from 10 slots behind it, 106 steps, three turns and 10 more; 0.35 s
/// apart for the first five, 0.092 s for the next 92, then slowing by the step count towards the end.
class WheelRun {
public:
    static constexpr float kFirstStep = 0.1f;

    /// The result came: the run starts towards slot 1-32.
    void start(std::uint8_t slot);
    void cancel() { m_running = false; }
    /// `seconds` passed: the positions (0-31) the highlight moved to, in order.
    std::vector<int> advance(float seconds);

    bool running() const { return m_running; }
    int position() const { return m_shown; }
    int steps() const { return m_count; }

private:
    float delayAfter(int count) const;

    int m_target = 1;
    int m_next = 0;
    int m_count = 0;
    int m_shown = -1;
    float m_wait = 0;
    bool m_running = false;
};

} // namespace PENGPENGCAR
