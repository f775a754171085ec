#include "libQuenmarix/Frame/TimerPulseEngine.h"

#include <algorithm>

bool CTimerPulseEngine::StartTimerPulse(std::uint16_t clockID) {
    if (std::find(m_ids.begin(), m_ids.end(), clockID) == m_ids.end()) m_ids.push_back(clockID);
    if (!m_scheduled) {
        m_scheduled = true;
        m_elapsed = 0;
    }
    return true;
}

bool CTimerPulseEngine::StopTimerPulse(std::uint16_t clockID) {
    std::erase(m_ids, clockID);
    m_scheduled = false;
    return true;
}

bool CTimerPulseEngine::StopTimerPulse() {
    m_ids.clear();
    m_scheduled = false;
    return true;
}

void CTimerPulseEngine::advance(float seconds) {
    if (!m_scheduled) return;
    m_elapsed += seconds;
    while (m_scheduled && m_elapsed >= kPulseSeconds) {
        m_elapsed -= kPulseSeconds;
        OnNotifyTimer();
    }
}

void CTimerPulseEngine::OnNotifyTimer() {
    if (m_sink == nullptr) return;
    // A clock that expires removes its ID from the list while the list is walked.
    const std::vector<std::uint16_t> ids = m_ids;
    for (std::uint16_t id : ids) {
        if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) continue;
        m_sink->OnNotifyTimer(id);
    }
}
