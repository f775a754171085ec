#pragma once

// The fifteen bet items of a round and the player's stakes on them, apart from the screen: limits and multipliers
// from the round's start, the stakes the server echoes, what a chip on an item may send, and the stakes a repeat
// sends again. Items 0-11 are animal x 3 + colour; 12-14 the sides banker, player, tie.

#include "Classes/Games/ForestKingdom/Messages.h"

#include <array>
#include <cstdint>
#include <optional>

namespace FORESETKINGDOM {

/// The five chips, smallest first.
inline constexpr std::array<std::int64_t, 5> kChips{100, 1'000, 10'000, 100'000, 500'000};

/// The item index of a side.
constexpr std::size_t sideItem(std::int32_t side) {
    return kAnimalItems + static_cast<std::size_t>(side);
}

struct C3DJettonData {
    std::int64_t own = 0;
    std::int64_t total = 0;
    /// The own stake of the last round in which the player staked anything.
    std::int64_t lastOwn = 0;
    std::int64_t limit = 0;
    std::int32_t multiplier = 0;
};

class BetBoard {
public:
    /// A round's items: multipliers and limits (times seven when the round says so), the stakes at 0.
    template <class Animal, class Side>
    void startRound(const std::array<Animal, kAnimalItems>& animals, const std::array<Side, kSideCount>& sides,
                    bool times7) {
        for (const auto& item : animals)
            setItem(itemIndex(item.animal, item.colour), item.multiplier, item.limit, times7);
        for (const auto& item : sides)
            setItem(sideItem(item.side), item.multiplier, item.limit, times7);
        for (auto& item : m_items)
            item.own = item.total = 0;
    }
    /// An echoed bet or a refusal: the item of the record, none for a kind that names no item.
    static std::optional<std::size_t> itemOf(std::int32_t kind, std::int32_t animal, std::int32_t colour,
                                             std::int32_t side);
    void setStakes(std::size_t item, std::int64_t own, std::int64_t total);
    void setOwn(std::size_t item, std::int64_t own);
    /// The own stakes are cleared: they come off the totals, which keep the others' stakes.
    void clearOwn();
    /// At the game end the stakes become the ones to repeat, when the player staked anything.
    void recordRound();

    /// What a chip on an item sends: the chip, or the item's room when that is smaller; none when nothing fits.
    std::optional<std::int64_t> betAmount(std::size_t item, std::int64_t chip) const;
    /// The sum of the own stakes, each by its low 32 bits as the screen counts them.
    std::int64_t ownSum() const;

    const C3DJettonData& item(std::size_t index) const { return m_items[index]; }

private:
    void setItem(std::size_t index, std::int32_t multiplier, std::int64_t limit, bool times7);

    std::array<C3DJettonData, kItemCount> m_items{};
};

/// Chip i may be taken when the score shown exceeds its threshold.
bool chipEnabled(std::size_t chip, std::int64_t score);

/// One of the last eight results.
struct HistoryEntry {
    std::int32_t animal = 0;
    std::int32_t colour = 0;
    std::int32_t side = 0;
    std::int32_t mode = 0;
    std::int64_t parameter = 0;
};

class HistoryRows {
public:
    static constexpr std::size_t kRows = 8;
    /// A negative mode adds nothing; a ninth entry drops the oldest.
    void add(const HistoryEntry& entry);
    std::size_t size() const { return m_count; }
    const HistoryEntry& row(std::size_t index) const { return m_rows[index]; }

private:
    std::array<HistoryEntry, kRows> m_rows{};
    std::size_t m_count = 0;
};

} // namespace FORESETKINGDOM
