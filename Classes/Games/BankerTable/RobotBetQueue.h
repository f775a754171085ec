#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstdint>
#include <vector>

namespace BANKER {

/// Robots' bets waiting to be drawn, in arrival order. The screen draws them on a short schedule that a second
/// waiting bet (re)starts, and all of them before a result shows.
class RobotBetQueue {
public:
    struct Entry {
        Score score = 0;
        std::int32_t area = 0;
    };

    /// Appends a bet; true when two or more now wait, so that the drawing schedule (re)starts.
    bool push(Score score, std::int32_t area) {
        m_entries.push_back({score, area});
        return m_entries.size() >= 2;
    }
    /// Hands every waiting bet, oldest first, to `draw` and empties the queue.
    template <class Draw> void drain(Draw draw) {
        // A bet drawn may not queue another one meanwhile: take the list first.
        std::vector<Entry> entries;
        entries.swap(m_entries);
        for (const Entry& entry : entries)
            draw(entry);
    }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace BANKER
