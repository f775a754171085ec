#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace BANKER {

/// Others' bets waiting to be drawn as chips, in the order they arrived. A busy table hands them to the screen a
/// few a frame, so that no single frame carries a burst; the result takes every one that is left first, so that it
/// is shown over all bets.
class BetQueue {
public:
    struct Bet {
        std::uint8_t area = 0;
        Score score = 0;
        /// What is left of the wait before the bet is drawn, at a table that makes each bet wait.
        std::int64_t delay = 0;
    };

    void push(std::uint8_t area, Score score, std::int64_t delay = 0) { m_bets.push_back({area, score, delay}); }
    /// At a table whose bets wait: `step` comes off the front bet's wait, which is handed over when no more than
    /// `step` was left. One bet at most a call, so that bets come in the order they arrived.
    std::optional<Bet> takeDue(std::int64_t step) {
        if (m_bets.empty()) return std::nullopt;
        Bet& front = m_bets.front();
        const bool due = front.delay <= step;
        front.delay -= step;
        if (!due) return std::nullopt;
        const Bet bet = front;
        m_bets.pop_front();
        return bet;
    }
    /// Up to `count` bets from the front.
    std::vector<Bet> take(std::size_t count) {
        const std::size_t taken = count < m_bets.size() ? count : m_bets.size();
        std::vector<Bet> bets(m_bets.begin(), m_bets.begin() + static_cast<std::ptrdiff_t>(taken));
        m_bets.erase(m_bets.begin(), m_bets.begin() + static_cast<std::ptrdiff_t>(taken));
        return bets;
    }
    std::vector<Bet> takeAll() { return take(m_bets.size()); }
    void clear() { m_bets.clear(); }

    std::size_t size() const { return m_bets.size(); }
    bool empty() const { return m_bets.empty(); }

private:
    std::deque<Bet> m_bets;
};

} // namespace BANKER
