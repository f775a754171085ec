#pragma once

#include <algorithm>
#include <cstddef>

namespace BANKER {

/// Which of a history's entries a strip of `width` places shows: from the first shown one on, moved by the strip's
/// arrows. Entries are counted from the oldest held, so a history that drops its oldest tells the window.
class PagingWindow {
public:
    explicit constexpr PagingWindow(std::size_t width) : m_width(width) {}

    std::size_t width() const { return m_width; }
    std::size_t count() const { return m_count; }
    /// The first entry shown, counted from the oldest held.
    std::size_t first() const { return m_first; }
    /// How many entries the strip shows from `first` on.
    std::size_t shown() const { return std::min(m_width, m_count - m_first); }

    void clear() { m_first = m_count = 0; }
    /// Entries came at the end: a strip that overflows shows the newest.
    void addNewest(std::size_t added = 1) {
        m_count += added;
        if (m_count > m_width) m_first = m_count - m_width;
    }
    /// Entries came at the end: a strip that overflows moves on by as many, wherever it was paged to.
    void addSliding(std::size_t added = 1) {
        m_count += added;
        if (m_count > m_width) m_first = std::min(m_first + added, m_count - m_width);
    }
    /// The oldest entry was dropped: the shown ones stay, unless the oldest was among them.
    void dropOldest() {
        if (m_count == 0) return;
        --m_count;
        if (m_first > 0) --m_first;
    }

    bool canPageBack() const { return m_first > 0; }
    bool canPageOn() const { return m_first + m_width < m_count; }
    bool pageBack() {
        if (!canPageBack()) return false;
        --m_first;
        return true;
    }
    bool pageOn() {
        if (!canPageOn()) return false;
        ++m_first;
        return true;
    }

private:
    std::size_t m_width;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
};

} // namespace BANKER
