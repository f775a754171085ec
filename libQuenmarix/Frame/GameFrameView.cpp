/*
 * Keeps the user and clock of each view seat and sends a game's messages through the current
 * engine. The kernel sink fills the seats as users enter and leave; seats outside 0 to 99 are
 * ignored on writing and read as empty.
 */
#include "libQuenmarix/Frame/GameFrameView.h"

#include "libQuenmarix/Frame/GameFrameEngine.h"

CGameFrameView::CGameFrameView() {
    m_pGameFrameView = this;
}

CGameFrameView::~CGameFrameView() {
    // A newer view may be current already: only this one's name is cleared.
    if (m_pGameFrameView == this) m_pGameFrameView = nullptr;
}

void CGameFrameView::SwitchToReadyStatus() {
    // Runs before the tables are emptied, so a game's override can still read the old users and
    // clocks.
    ResetGameView();
    m_users.fill(nullptr);
    m_clocks.fill(0);
}

std::uint16_t CGameFrameView::GetUserClock(std::uint16_t seat) const {
    return seat < kSeatCount ? m_clocks[seat] : 0;
}

void CGameFrameView::SetUserClock(std::uint16_t seat, std::uint16_t value) {
    // Tested first, because 65535 would fail the range check below and change nothing.
    if (seat == kAllSeats)
        m_clocks.fill(value);
    else if (seat < kSeatCount)
        m_clocks[seat] = value;
}

IClientUserItem* CGameFrameView::GetClientUserItem(std::uint16_t seat) const {
    return seat < kSeatCount ? m_users[seat] : nullptr;
}

void CGameFrameView::SetClientUserItem(std::uint16_t seat, IClientUserItem* user) {
    // The user is not owned; the entry must be set to null when the user leaves.
    if (seat < kSeatCount) m_users[seat] = user;
}

bool CGameFrameView::SendSocketData(std::uint16_t sub) {
    // The engine is looked up at each call, so a view that outlives its game gets false.
    return CGameFrameEngine::m_pGameFrameEngine && CGameFrameEngine::m_pGameFrameEngine->SendSocketData(sub);
}

bool CGameFrameView::SendSocketData(std::uint16_t sub, const void* data, std::size_t size) {
    return CGameFrameEngine::m_pGameFrameEngine &&
           CGameFrameEngine::m_pGameFrameEngine->SendSocketData(sub, data, size);
}

bool CGameFrameView::SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t colour) {
    return CGameFrameEngine::m_pGameFrameEngine &&
           CGameFrameEngine::m_pGameFrameEngine->SendUserChatMessage(targetUserID, text, colour);
}
