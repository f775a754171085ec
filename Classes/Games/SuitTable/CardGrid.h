#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace FIVESTARS {

/// The grid of drawn cards: it shows the last 48, and every 79th card clears it and starts it again.
class CardGrid {
public:
    static constexpr std::size_t kShown = 48;
    static constexpr std::size_t kColumns = 6;
    static constexpr std::uint32_t kRestartAfter = 78;

    void add(std::uint8_t card) {
        if (++m_counter > kRestartAfter) {
            m_cards.clear();
            m_counter = 0;
        }
        while (m_cards.size() >= kShown)
            m_cards.pop_front();
        m_cards.push_back(card);
    }
    void clear() {
        m_cards.clear();
        m_counter = 0;
    }
    /// Oldest first, in the grid's order: six to a row, top row first.
    const std::deque<std::uint8_t>& cards() const { return m_cards; }

private:
    std::deque<std::uint8_t> m_cards;
    std::uint32_t m_counter = 0;
};

} // namespace FIVESTARS
