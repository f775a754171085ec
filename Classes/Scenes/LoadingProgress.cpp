#include "Classes/Scenes/LoadingProgress.h"

#include <algorithm>

void LoadingProgress::reset(int total) {
    m_total = std::max(total, 0);
    m_loaded = 0;
    m_progress = 0;
    m_abandoned = false;
}

void LoadingProgress::addLoaded() {
    if (m_abandoned || m_loaded >= m_total) return;
    ++m_loaded;
}

void LoadingProgress::completeNow() {
    m_loaded = m_total;
    m_progress = 100;
}

void LoadingProgress::abandon() {
    m_abandoned = true;
}

int LoadingProgress::target() const {
    // A total of 0 (an empty game list, or a later visit) is complete rather than a division by zero.
    if (m_total <= 0) return 100;
    return static_cast<int>(static_cast<long long>(m_loaded) * 100 / m_total);
}

bool LoadingProgress::step() {
    if (m_abandoned || m_progress >= 100 || target() < m_progress) return false;
    ++m_progress;
    return true;
}
