/*
 * Works out battery rules as plain numbers, with no drawing. The free functions depend on their
 * arguments alone. WinBarStack pairs its slots with a list of timed removals: add and
 * killAndMoveOthers arm them, and step counts them down and carries out those that fall due.
 * ExchangeHold turns ticks and lifts into the exchange to make and leaves the coins to its caller.
 */
#include "Classes/Games/FishFramework/BatteryRules.h"

#include <algorithm>

namespace fish {

// For seat 0 an aim of 30 becomes 210 and is held at 270, while an aim of 100 becomes 280 and
// stands.
float limitedGunRotation(std::uint16_t seat, float angle) {
    float r = angle + seatOffset(seat);
    if (r > 180 && r < 270)
        r = 270;
    else if (r > 90 && r < 180)
        r = 90;
    else if (r > -180 && r < -90)
        r = -90;
    return r;
}

std::int32_t steppedMultiple(std::int32_t m, bool up, std::int32_t low, std::int32_t high) {
    if (up) {
        if (m == high) return low;
        // The way down tests 10, 100 and 1000 instead, so that it undoes this step: 90 goes up to
        // 100 and back to 90.
        m += m <= 9 ? 1 : m <= 99 ? 10 : m <= 999 ? 100 : 1000;
        m = std::min(m, high);
    } else {
        if (m == low) return high;
        m -= m <= 10 ? 1 : m <= 100 ? 10 : m <= 1000 ? 100 : 1000;
        m = std::max(m, low);
    }
    return std::clamp(m, std::min(low, high), std::max(low, high));
}

std::int32_t winBarSlices(std::int64_t score, std::int64_t multiple, std::int32_t maxSlices) {
    if (multiple <= 0 || score <= 0 || maxSlices <= 0) return 0;
    // The limit is applied in 64 bits, before the cast, so a huge quotient cannot overflow.
    return static_cast<std::int32_t>(std::min<std::int64_t>(score / multiple, maxSlices));
}

std::size_t WinBarStack::add(std::int64_t score, std::int32_t slices) {
    std::size_t slot = 2;
    if (!m_slots[0])
        slot = 0;
    else if (!m_slots[1])
        slot = 1;
    if (slot == 2 && m_slots[2]) {
        // Dropping slot 0 shifts the other two down, which frees slot 2 for the new bar.
        killAndMoveOthers(0);
        slot = 2;
    }
    const bool red = slot == 0 || !(m_slots[slot - 1] && m_slots[slot - 1]->red);
    m_slots[slot] = Bar{.score = score, .slices = slices, .red = red, .id = m_next++};
    m_removals.push_back({.bar = m_slots[slot]->id, .slot = slot});
    return slot;
}

void WinBarStack::step(float dt) {
    for (Removal& removal : m_removals)
        removal.leftSeconds -= dt;
    // A removal may move bars and arm new ones, or drop the removed bar's: look again after each.
    for (;;) {
        const auto due = std::find_if(m_removals.begin(), m_removals.end(),
                                      [](const Removal& removal) { return removal.leftSeconds <= 0; });
        if (due == m_removals.end()) return;
        const std::size_t slot = due->slot;
        // The entry goes first, because killAndMoveOthers erases from and appends to the same
        // list. New entries start at three seconds, so the loop ends.
        m_removals.erase(due);
        killAndMoveOthers(slot);
    }
}

void WinBarStack::killAndMoveOthers(std::size_t slot) {
    if (slot >= kSlots || !m_slots[slot]) return;
    const std::uint32_t gone = m_slots[slot]->id;
    std::erase_if(m_removals, [gone](const Removal& removal) { return removal.bar == gone; });
    m_slots[slot].reset();
    for (std::size_t j = slot; j + 1 < kSlots; ++j) {
        if (!m_slots[j + 1]) continue;
        m_slots[j] = m_slots[j + 1];
        m_slots[j + 1].reset();
        // The bar's earlier removal stays armed for the old slot. With bars added at 0 s and 1 s,
        // the second moves to slot 0 at 3 s, and its first removal still fires at 4 s for slot 1.
        m_removals.push_back({.bar = m_slots[j]->id, .slot = j});
    }
}

void ExchangeHold::press(Button button) {
    (button == Button::Increase ? m_increaseHeld : m_decreaseHeld) = true;
    m_counter = 0;
}

std::optional<ExchangeHold::Exchange> ExchangeHold::lift(Button button) {
    m_increaseHeld = m_decreaseHeld = false;
    if (button == Button::Decrease) return Exchange{false, false};
    if (m_counter > 10) {
        m_counter = 0;
        return Exchange{true, true};
    }
    return Exchange{true, false};
}

std::optional<ExchangeHold::Exchange> ExchangeHold::tick(std::int64_t coins, std::int64_t fishScore) {
    // Counts even when nothing is exchanged, so a lift of Increase after more than ten ticks still
    // asks for all.
    ++m_counter;
    if (coins > 0 && m_increaseHeld) {
        const bool all = m_counter > 10;
        if (all) m_counter = 0;
        return Exchange{true, all};
    }
    if (fishScore > 0 && m_decreaseHeld) return Exchange{false, false};
    return std::nullopt;
}

} // namespace fish
