#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace BANKER {

/// The outcomes of the last rounds: a ring of `Slots` entries that keeps `Slots - 1` rounds, oldest dropped first.
/// The popup shows the last `Shown` of them, or all while fewer are held.
template <class Entry, std::size_t Slots = 65, std::size_t Shown = 16> class HistoryRing {
public:
    static constexpr std::size_t kKept = Slots - 1;
    static constexpr std::size_t kShown = Shown;

    void push(const Entry& entry) {
        m_entries[m_next] = entry;
        m_next = (m_next + 1) % Slots;
        if (m_next == m_oldest) m_oldest = (m_oldest + 1) % Slots;
    }
    void clear() { m_oldest = m_next = 0; }

    std::size_t size() const { return (m_next + Slots - m_oldest) % Slots; }
    bool empty() const { return m_next == m_oldest; }
    /// The first round the popup shows.
    std::size_t shownIndex() const { return size() >= Shown ? (m_next + Slots - Shown) % Slots : m_oldest; }
    /// The rounds the popup shows, oldest first.
    std::vector<Entry> shown() const {
        std::vector<Entry> rounds;
        for (std::size_t index = shownIndex(); index != m_next; index = (index + 1) % Slots)
            rounds.push_back(m_entries[index]);
        return rounds;
    }
    /// Every round held, oldest first.
    std::vector<Entry> all() const {
        std::vector<Entry> rounds;
        for (std::size_t index = m_oldest; index != m_next; index = (index + 1) % Slots)
            rounds.push_back(m_entries[index]);
        return rounds;
    }

private:
    std::array<Entry, Slots> m_entries{};
    std::size_t m_oldest = 0;
    std::size_t m_next = 0;
};

} // namespace BANKER
