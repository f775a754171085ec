#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <span>
#include <vector>

namespace BANKER {

/// The applicants for the banker seat in the order the server announced them, each by its server chair.
class BankerQueue {
public:
    /// Appends a chair that is not queued yet; false when it was.
    bool add(ChairId chair);
    /// Takes the chair out; false when it was not queued.
    bool remove(ChairId chair);
    /// Puts the chair first, queued or not.
    void moveToTop(ChairId chair);
    bool contains(ChairId chair) const;
    void clear() { m_chairs.clear(); }

    std::span<const ChairId> chairs() const { return m_chairs; }
    std::size_t size() const { return m_chairs.size(); }

private:
    std::vector<ChairId> m_chairs;
};

} // namespace BANKER
