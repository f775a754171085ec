/*
 * Builds the shared record on first use and restores its defaults: reset handles users, turn and
 * banker itself, then calls resetHand and clearHands, which can also run alone to restart counters
 * or cards.
 */
#include "Classes/Games/Landlord/GameData.h"

namespace LANDLORD {

CGameData& CGameData::shared() {
    static CGameData data;
    return data;
}

void CGameData::reset() {
    m_pUserInfo = {};
    m_times = {};
    m_cbPlayingByte = 0;
    m_wBankerUser = kNoChair;
    m_wCurrentUser = kNoChair;
    m_bOwnRocket = false;
    m_cbBankerCard = {};
    m_cbTurnCardCount = 0;
    m_cbTurnCardData = {};
    resetHand();
    clearHands();
}

void CGameData::resetHand() {
    m_nBombCount = 0;
    m_nMultiple = 1;
    m_cbBankerScore = 1;
}

void CGameData::clearHands() {
    m_cbHandCardData = {};
    m_cbHandCardCount = {};
}

} // namespace LANDLORD
