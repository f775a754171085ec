/*
 * Keeps the chairs in a vector, front first, searched linearly, and lets no chair stand in it
 * twice.
 */
#include "Classes/Games/BankerTable/BankerQueue.h"

#include <algorithm>

namespace BANKER {

bool BankerQueue::add(ChairId chair) {
    if (contains(chair)) return false;
    m_chairs.push_back(chair);
    return true;
}

bool BankerQueue::remove(ChairId chair) {
    const auto found = std::ranges::find(m_chairs, chair);
    if (found == m_chairs.end()) return false;
    m_chairs.erase(found);
    return true;
}

void BankerQueue::moveToTop(ChairId chair) {
    // A queued chair is taken out first, or it would stand twice: 5, 7, 9 becomes 9, 5, 7.
    remove(chair);
    m_chairs.insert(m_chairs.begin(), chair);
}

bool BankerQueue::contains(ChairId chair) const {
    return std::ranges::find(m_chairs, chair) != m_chairs.end();
}

} // namespace BANKER
