#include "libQuenmarix/Storage/ClientUserItem.h"

std::int32_t CClientUserItem::GetImportOrder() const {
    std::int32_t order = m_companion == CP_FRIEND ? 1000 : 0;
    return order + m_info.cbMemberOrder * 100 + m_info.cbMasterOrder * 10000;
}

std::uint32_t CClientUserItem::GetUserPlayCount() const {
    return m_info.dwWinCount + m_info.dwLostCount + m_info.dwDrawCount + m_info.dwFleeCount;
}

float CClientUserItem::rateOf(std::uint32_t count) const {
    std::uint32_t played = GetUserPlayCount();
    return played == 0 ? 0.0f : static_cast<float>(count) * 100.0f / static_cast<float>(played);
}

void CClientUserItem::SetUserNoteInfo(const char* note) {
    if (note != nullptr) m_note = note;
}

void CClientUserItem::clear() {
    m_info = {};
    m_face = {};
    m_propertyPackage = {};
    m_companion = CP_NORMAL;
    m_note.clear();
}
