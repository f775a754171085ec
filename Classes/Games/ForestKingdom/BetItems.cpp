/*
 * Keeps the stakes and limits of a round's items and the rows of past results. Server figures come
 * in through the setters, `betAmount` works out from them what may still be sent, and
 * `recordRound` saves the own stakes, which the next `startRound` zeroes. The item methods do not
 * check their index, so callers must pass a valid one.
 */
#include "Classes/Games/ForestKingdom/BetItems.h"

#include <algorithm>

namespace FORESETKINGDOM {

void BetBoard::setItem(std::size_t index, std::int32_t multiplier, std::int64_t limit, bool times7) {
    auto& item = m_items[index];
    item.multiplier = multiplier;
    // Only the limit's low 32 bits count, as a signed value.
    const std::int64_t sent = low32(limit);
    item.limit = times7 ? sent * 7 : sent;
}

std::optional<std::size_t> BetBoard::itemOf(std::int32_t kind, std::int32_t animal, std::int32_t colour,
                                            std::int32_t side) {
    if (kind == kAnimalBet && isAnimal(animal) && isColor(colour)) return itemIndex(animal, colour);
    if (kind == kSideBet && isSide(side)) return sideItem(side);
    return std::nullopt;
}

void BetBoard::setStakes(std::size_t item, std::int64_t own, std::int64_t total) {
    m_items[item].own = own;
    m_items[item].total = total;
}

void BetBoard::setOwn(std::size_t item, std::int64_t own) {
    m_items[item].own = own;
}

void BetBoard::clearOwn() {
    for (auto& item : m_items) {
        // The total is cut first, while the own stake is still known: total 500 with own 200
        // leaves 300.
        item.total = std::max<std::int64_t>(item.total - item.own, 0);
        item.own = 0;
    }
}

void BetBoard::recordRound() {
    // A round without stakes keeps the older set; otherwise every item is overwritten, unstaked
    // ones with 0.
    if (std::none_of(m_items.begin(), m_items.end(), [](const C3DJettonData& item) { return item.own > 0; })) return;
    for (auto& item : m_items)
        item.lastOwn = item.own;
}

std::optional<std::int64_t> BetBoard::betAmount(std::size_t item, std::int64_t chip) const {
    const auto& data = m_items[item];
    // With limit 1000, total 700 and chip 500 the amount is 300; at total 1000 it is 0 and there
    // is nothing to send.
    const std::int64_t room = data.limit - data.total;
    const std::int64_t amount = std::min(chip, room);
    if (low32(amount) <= 0) return std::nullopt;
    return amount;
}

std::int64_t BetBoard::ownSum() const {
    std::int64_t sum = 0;
    for (const auto& item : m_items)
        sum += low32(item.own);
    return sum;
}

bool chipEnabled(std::size_t chip, std::int64_t score) {
    // For whole scores this means at least the chip: 100 enables the first, 99 does not.
    return chip < kChips.size() && std::max<std::int64_t>(score, 0) > kChips[chip] - 1;
}

void HistoryRows::add(const HistoryEntry& entry) {
    if (entry.mode < 0) return;
    if (m_count == kRows) {
        // The oldest row moves to the end, where the new entry overwrites it.
        std::rotate(m_rows.begin(), m_rows.begin() + 1, m_rows.end());
        m_rows[kRows - 1] = entry;
        return;
    }
    m_rows[m_count++] = entry;
}

} // namespace FORESETKINGDOM
