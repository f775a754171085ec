#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace WENZHOUTWO {

/// One past round: per door (first, second, third) whether it beat the banker, and the player's stake there
/// (0 none, 1 staked and won, 2 staked and lost).
struct RoundRecord {
    std::array<bool, 3> won{};
    std::array<std::uint8_t, 3> stake{};
    friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};

/// The rounds kept for the history panel: a ring of 65 entries holding the last 64, of which the panel shows 12
/// from a first shown one that the paging buttons move. Each new round shows the last 12.
class RecordPages {
public:
    static constexpr std::size_t kSlots = 65;
    static constexpr std::size_t kColumns = 12;

    void push(const RoundRecord& record) {
        m_entries[m_next] = record;
        m_next = (m_next + 1) % kSlots;
        if (m_next == m_oldest) m_oldest = (m_oldest + 1) % kSlots;
        m_shown = size() > kColumns ? (m_next + kSlots - kColumns) % kSlots : m_oldest;
    }
    void clear() { m_oldest = m_next = m_shown = 0; }

    std::size_t size() const { return distance(m_oldest, m_next); }
    /// Older rounds lie before the shown ones.
    bool canPageBack() const { return m_shown != m_oldest; }
    /// Newer rounds lie beyond the twelve shown.
    bool canPageOn() const { return distance(m_shown, m_next) > kColumns; }
    bool pageBack() {
        if (!canPageBack()) return false;
        m_shown = (m_shown + kSlots - 1) % kSlots;
        return true;
    }
    /// Nothing beyond the last round: with 12 or fewer from the shown one on, the page stays.
    bool pageOn() {
        if (!canPageOn()) return false;
        m_shown = (m_shown + 1) % kSlots;
        return true;
    }
    /// At most 12 rounds from the first shown one, oldest first.
    std::vector<RoundRecord> shown() const {
        std::vector<RoundRecord> rounds;
        for (std::size_t index = m_shown; index != m_next && rounds.size() < kColumns; index = (index + 1) % kSlots)
            rounds.push_back(m_entries[index]);
        return rounds;
    }

private:
    static std::size_t distance(std::size_t from, std::size_t to) { return (to + kSlots - from) % kSlots; }

    std::array<RoundRecord, kSlots> m_entries{};
    std::size_t m_oldest = 0;
    std::size_t m_next = 0;
    std::size_t m_shown = 0;
};

} // namespace WENZHOUTWO
