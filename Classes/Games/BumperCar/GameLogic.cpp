/*
 * Turns a wheel slot into its winning area, that area's multiple and the score change for a set of
 * stakes, and paces the lights that run to the slot. The settlement functions keep no state and
 * all rest on `winningArea`. A `WheelRun` does keep state: `start` sets it up, then each `advance`
 * takes the elapsed time and returns the positions passed.
 */
#include "Classes/Games/BumperCar/GameLogic.h"

#include "Classes/Games/BankerTable/ChipSplit.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <cstdlib>

namespace PENGPENGCAR {
namespace {

/// Slot mod 8 (1-7, then 0) to its area.
constexpr std::array<std::uint8_t, 8> kAreaOfSlot{8, 1, 5, 2, 6, 3, 7, 4};
// Indexed by area - 1. Odd slots reach areas 1-4 (39 to 9), even slots areas 5-8 (4 each).
constexpr std::array<Score, kAreaCount> kMultiples{39, 29, 19, 9, 4, 4, 4, 4};

} // namespace

std::uint8_t winningArea(std::uint8_t slot) {
    return kAreaOfSlot[slot % 8];
}

WinFlags DeduceWinner(std::uint8_t slot) {
    WinFlags flags;
    flags.fill(2);
    flags[winningArea(slot) - kFirstArea] = 1;
    return flags;
}

int CGameLogic::GetCardType(std::span<const std::uint8_t> cards, std::size_t count,
                            std::span<Score, kAreaCount> multiples) {
    // Cleared before the check, so a rejected call leaves all zeros.
    std::ranges::fill(multiples, 0);
    if (count != 1 || cards.empty()) return 0;
    const std::uint8_t area = winningArea(cards[0]);
    multiples[area - kFirstArea] = kMultiples[area - kFirstArea];
    return 1;
}

// The winning stake is not deducted: slot 1 with 100 on areas 1 and 2 gives 3900 - 100 = 3800.
Score roundChange(std::uint8_t slot, std::span<const Score, kAreaCount> stakes) {
    std::array<Score, kAreaCount> multiples{};
    const std::uint8_t card = slot;
    CGameLogic::GetCardType(std::span(&card, 1), 1, multiples);
    Score change = 0;
    for (std::size_t area = 0; area < kAreaCount; ++area)
        change = multiples[area] > 0 ? addScore(change, mulScore(stakes[area], multiples[area]))
                                     : subScore(change, stakes[area]);
    return change;
}

// Yields 100 to 1300 in steps of 100; the sum is widened first so that a large random number
// cannot wrap.
std::int64_t queueDelay(std::uint32_t random, ChairId chair, std::uint16_t step) {
    const std::int64_t sum = std::int64_t{random} + chair + 3 * std::int64_t{step};
    return (sum % 13 + 1) * 100;
}

// An amount below every chip also gives index 0.
std::size_t chipFor(Score amount) {
    std::size_t chip = 0;
    for (std::size_t index = 0; index < 6; ++index)
        if (g_lJettons[index] <= amount) chip = index;
    return chip;
}

// Splits over the first five chips only.
std::vector<std::size_t> snapshotChips(Score total) {
    return BANKER::splitChips(total, std::span<const Score>(g_lJettons.data(), 5));
}

// --- the run ---

void WheelRun::start(std::uint8_t slot) {
    m_target = slot;
    // Ten positions before the target, modulo 32: slot 12 starts at 2, slot 9 at 31.
    m_next = slot > 9 ? slot - 10 : slot + 22;
    m_count = 0;
    m_wait = kFirstStep;
    m_running = true;
}

float WheelRun::delayAfter(int count) const {
    if (count <= 4) return 0.35f;
    if (count <= 96) return 0.092f;
    // The slow-down counts steps, not slots.
    const int distance = std::abs(count % kSlotCount - m_target);
    // For target 30, step 97 gives |1 - 30| = 29, so about 0.28 s.
    return distance > 10 ? 8.0f / static_cast<float>(distance) : 0.8f;
}

std::vector<int> WheelRun::advance(float seconds) {
    std::vector<int> moves;
    m_wait -= seconds;
    // Overshoot carries over in `m_wait`, so one long frame can return several positions.
    while (m_running && m_wait <= 0) {
        if (m_next == kSlotCount) m_next = 0;
        m_shown = m_next;
        moves.push_back(m_shown);
        ++m_next;
        m_wait += delayAfter(m_count);
        // Tested after the increment, so the last position shown is target - 1: slot 12 ends on
        // 11, at count 105.
        if (m_count > 96 && m_next == m_target) m_running = false;
        ++m_count;
    }
    return moves;
}

} // namespace PENGPENGCAR
