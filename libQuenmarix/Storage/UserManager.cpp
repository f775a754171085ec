/*
 * Keeps the users of a room and of a table as owned items, and reports changes to one optional
 * sink. An arriving user gets an item from the shared pool or a new one, which is filled, put into
 * its list and then announced; a deleted user's item goes back to the pool, where the next arrival
 * may pick it up. Updates write into the item first and then pass the sink the old values, except
 * for a face, which has none to pass. Callers receive plain pointers while the manager keeps
 * ownership, so a pointer kept after a deletion or reset may later show another user.
 */
#include "libQuenmarix/Storage/UserManager.h"

#include <algorithm>

namespace {

// Compares addresses only and does not look into `item`, so an unknown or null pointer simply is
// not found in a list without empty entries.
template <class List> auto findItem(List& list, const IClientUserItem* item) {
    return std::find_if(list.begin(), list.end(), [item](const auto& held) { return held.get() == item; });
}

} // namespace

bool CUserManagerBase::UpdateUserItemScore(IClientUserItem* item, const tagUserScore& score) {
    if (item == nullptr) return false;
    tagUserInfo& info = *item->GetUserInfo();
    // Grade and insure are copied as well, though this update leaves them unchanged, so the sink
    // gets a filled record. With a score going from 500 to 650, the sink sees 500 here and 650 in
    // the item.
    tagUserScore previous;
    previous.lScore = info.lScore;
    previous.lGrade = info.lGrade;
    previous.lInsure = info.lInsure;
    previous.dwWinCount = info.dwWinCount;
    previous.dwLostCount = info.dwLostCount;
    previous.dwDrawCount = info.dwDrawCount;
    previous.dwFleeCount = info.dwFleeCount;
    previous.dwExperience = info.dwExperience;
    info.lScore = score.lScore;
    info.dwWinCount = score.dwWinCount;
    info.dwLostCount = score.dwLostCount;
    info.dwDrawCount = score.dwDrawCount;
    info.dwFleeCount = score.dwFleeCount;
    info.dwExperience = score.dwExperience;
    if (m_sink) m_sink->OnUserItemUpdate(item, previous);
    return true;
}

bool CUserManagerBase::UpdateUserItemStatus(IClientUserItem* item, const tagUserStatus& status) {
    if (item == nullptr) return false;
    tagUserInfo& info = *item->GetUserInfo();
    // Taken before the three assignments, since the sink can learn the old table and chair only
    // from this copy.
    tagUserStatus previous{info.wTableID, info.wChairID, info.cbUserStatus};
    info.wTableID = status.wTableID;
    info.wChairID = status.wChairID;
    info.cbUserStatus = status.cbUserStatus;
    if (m_sink) m_sink->OnUserItemUpdate(item, previous);
    return true;
}

bool CUserManagerBase::UpdateUserItemAttrib(IClientUserItem* item, const tagUserAttrib& attrib) {
    if (item == nullptr) return false;
    tagUserAttrib previous{item->GetUserCompanion()};
    item->SetUserCompanion(attrib.cbCompanion);
    if (m_sink) m_sink->OnUserItemUpdate(item, previous);
    return true;
}

bool CUserManagerBase::UpdateUserCustomFace(IClientUserItem* item, std::uint32_t customID,
                                            const tagCustomFaceInfo& face) {
    if (item == nullptr) return false;
    item->GetUserInfo()->dwCustomID = customID;
    *item->GetCustomFaceInfo() = face;
    if (m_sink) m_sink->OnUserFaceUpdate(item);
    return true;
}

// The item may still hold its former user when it came through `keepForReuse`, so callers clear it
// before filling it.
CUserManagerBase::ItemPtr CUserManagerBase::takeItem() {
    if (m_free.empty()) return std::make_unique<CClientUserItem>();
    ItemPtr item = std::move(m_free.back());
    m_free.pop_back();
    return item;
}

void CUserManagerBase::recycle(ItemPtr item) {
    // The pool takes over ownership on the next line; the raw pointer stays good because the item
    // itself does not move.
    CClientUserItem* raw = item.get();
    m_free.push_back(std::move(item));
    if (m_sink) m_sink->OnUserItemDelete(raw);
    raw->clear();
}

// Unlike `recycle`, this neither tells the sink nor clears the item.
void CUserManagerBase::keepForReuse(ItemPtr item) {
    m_free.push_back(std::move(item));
}

// --- the room's list

bool CPlazaUserManager::ResetUserItem() {
    // A reset is silent: the sink gets no deletion calls. The loop leaves null pointers behind,
    // which the clear below removes.
    for (ItemPtr& item : m_active)
        keepForReuse(std::move(item));
    m_active.clear();
    return true;
}

bool CPlazaUserManager::DeleteUserItem(IClientUserItem* item) {
    auto found = findItem(m_active, item);
    if (found == m_active.end()) return false;
    // The item leaves the list before the sink is told, so a search made from the sink no longer
    // finds the user.
    ItemPtr held = std::move(*found);
    m_active.erase(found);
    recycle(std::move(held));
    return true;
}

IClientUserItem* CPlazaUserManager::ActiveUserItem(const tagUserInfo& info, const tagCustomFaceInfo& face) {
    // The new record and face are ignored for a user already listed; changes have to come through
    // the update methods.
    if (IClientUserItem* existing = SearchUserByUserID(info.dwUserID)) {
        notifyActive(existing);
        return existing;
    }
    ItemPtr item = takeItem();
    item->clear();
    *item->GetUserInfo() = info;
    *item->GetCustomFaceInfo() = face;
    // Taken before the move, after which `item` is null.
    CClientUserItem* raw = item.get();
    m_active.push_back(std::move(item));
    notifyActive(raw);
    return raw;
}

// Indexes shift on deletion: once entry 1 is removed, the former entry 2 is found under 1.
IClientUserItem* CPlazaUserManager::EnumUserItem(std::size_t index) const {
    return index < m_active.size() ? m_active[index].get() : nullptr;
}

IClientUserItem* CPlazaUserManager::SearchUserByUserID(std::uint32_t userID) const {
    for (const ItemPtr& item : m_active)
        if (item->GetUserID() == userID) return item.get();
    return nullptr;
}

IClientUserItem* CPlazaUserManager::SearchUserByGameID(std::uint32_t gameID) const {
    for (const ItemPtr& item : m_active)
        if (item->GetGameID() == gameID) return item.get();
    return nullptr;
}

IClientUserItem* CPlazaUserManager::SearchUserByNickName(std::string_view nickName) const {
    for (const ItemPtr& item : m_active)
        if (nickName == item->GetNickName()) return item.get();
    return nullptr;
}

// --- the table's list

bool CGameUserManager::ResetUserItem() {
    // Moving out leaves each chair null, which already means free, so the array needs no clearing,
    // unlike the watchers.
    for (ItemPtr& item : m_chairs)
        if (item) keepForReuse(std::move(item));
    for (ItemPtr& item : m_watchers)
        keepForReuse(std::move(item));
    m_watchers.clear();
    return true;
}

bool CGameUserManager::DeleteUserItem(IClientUserItem* item) {
    if (item == nullptr || item->GetChairID() >= kMaxChairs) return false;
    ItemPtr held;
    // Watchers are looked through first, because a watcher can carry the chair number of a seated
    // user.
    if (auto found = findItem(m_watchers, item); found != m_watchers.end()) {
        held = std::move(*found);
        m_watchers.erase(found);
    } else {
        ItemPtr& chair = m_chairs[item->GetChairID()];
        // The chair may be empty or hold someone else; only the very item asked for may be
        // removed.
        if (chair.get() != item) return false;
        held = std::move(chair);
    }
    recycle(std::move(held));
    return true;
}

IClientUserItem* CGameUserManager::ActiveUserItem(const tagUserInfo& info, const tagCustomFaceInfo& face,
                                                  std::uint8_t companion, std::string_view note) {
    // Applies to watchers too and guards the array access below: chair 99 passes, while 100 and
    // `kInvalidChair` are refused.
    if (info.wChairID >= kMaxChairs) return nullptr;
    if (IClientUserItem* existing = SearchUserByUserID(info.dwUserID)) {
        notifyActive(existing);
        return existing;
    }
    // Taken before the chair is vacated below, so the new user cannot be given the item that is
    // just being released.
    ItemPtr item = takeItem();
    item->clear();
    *item->GetUserInfo() = info;
    *item->GetCustomFaceInfo() = face;
    item->SetUserCompanion(companion);
    // A string view need not end in a zero, so a copy supplies the terminated text.
    std::string noteText(note);
    item->SetUserNoteInfo(noteText.c_str());
    CClientUserItem* raw = item.get();
    // Only this status leads to the watchers; every other one, even `US_FREE`, puts the user on
    // the chair.
    if (info.cbUserStatus == US_LOOKON) {
        m_watchers.push_back(std::move(item));
    } else {
        // A user still held on the chair has left unannounced: it leaves now, so that nobody keeps its item.
        if (m_chairs[info.wChairID]) recycle(std::move(m_chairs[info.wChairID]));
        // The sink has heard of the old user's departure by now, and hears of the arrival only
        // after the chair is filled.
        m_chairs[info.wChairID] = std::move(item);
    }
    notifyActive(raw);
    return raw;
}

IClientUserItem* CGameUserManager::GetTableUserItem(std::uint16_t chair) const {
    return chair < kMaxChairs ? m_chairs[chair].get() : nullptr;
}

IClientUserItem* CGameUserManager::EnumLookonUserItem(std::size_t index) const {
    return index < m_watchers.size() ? m_watchers[index].get() : nullptr;
}

// Seated users come before watchers, in chair order, so the first match wins when two users share
// a value. Chairs may be empty and are tested for it; watchers are never null.
template <class Match> IClientUserItem* CGameUserManager::search(Match match) const {
    for (const ItemPtr& item : m_chairs)
        if (item && match(*item)) return item.get();
    for (const ItemPtr& item : m_watchers)
        if (match(*item)) return item.get();
    return nullptr;
}

IClientUserItem* CGameUserManager::SearchUserByUserID(std::uint32_t userID) const {
    return search([userID](const IClientUserItem& item) { return item.GetUserID() == userID; });
}

IClientUserItem* CGameUserManager::SearchUserByGameID(std::uint32_t gameID) const {
    return search([gameID](const IClientUserItem& item) { return item.GetGameID() == gameID; });
}

IClientUserItem* CGameUserManager::SearchUserByNickName(std::string_view nickName) const {
    return search([nickName](const IClientUserItem& item) { return nickName == item.GetNickName(); });
}
