#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BACCARATNEW {

/// The history of the last rounds (at most `Capacity`), shown `Shown` at a time: the newest when a round comes,
/// paged one entry older or newer by the arrows, never past the oldest or the newest entry held.
template <class Entry, std::size_t Capacity, std::size_t Shown> class HistoryGrid {
public:
    void push(const Entry& entry) {
        if (m_entries.size() == Capacity) m_entries.erase(m_entries.begin());
        m_entries.push_back(entry);
        ++m_appended;
        m_first = m_entries.size() > Shown ? m_entries.size() - Shown : 0;
    }
    /// The entries shown, oldest first.
    std::vector<Entry> shown() const {
        const std::size_t last = std::min(m_entries.size(), m_first + Shown);
        return {m_entries.begin() + static_cast<std::ptrdiff_t>(m_first),
                m_entries.begin() + static_cast<std::ptrdiff_t>(last)};
    }
    bool canPageNewer() const { return m_appended > Shown && m_first + Shown < m_entries.size(); }
    bool canPageOlder() const { return m_appended > Shown && m_first > 0; }
    void pageNewer() {
        if (canPageNewer()) ++m_first;
    }
    void pageOlder() {
        if (canPageOlder()) --m_first;
    }
    std::size_t size() const { return m_entries.size(); }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::size_t m_first = 0;
    std::size_t m_appended = 0;
};

} // namespace BACCARATNEW
