/*
 * Keeps the seating of a room as a vector of tables, each with a fixed array of user pointers. The
 * frame's calls find the table by index and pass the work to it; an index out of range gives null,
 * false or zero instead of an access. ConfigTableFrame has to run first, as there are no tables
 * before it.
 */
#include "libQuenmarix/Storage/TableViewFrame.h"

#include <algorithm>

std::uint16_t CTableView::GetNullChairCount(std::uint16_t& firstFree) const {
    firstFree = kInvalidChair;
    std::uint16_t count = 0;
    for (std::uint16_t chair = 0; chair < m_chairCount; ++chair) {
        if (m_chairs[chair] != nullptr) continue;
        // Only the first empty chair is recorded: with chair 0 taken and 1 and 2 empty, the count
        // is 2 and firstFree is 1.
        if (count++ == 0) firstFree = chair;
    }
    return count;
}

void CTableView::InitTableView(std::uint16_t tableID, std::uint16_t chairCount, ITableViewFrame* frame) {
    m_tableID = tableID;
    // Limited to the size of the chair array, since later range checks rely on m_chairCount alone.
    m_chairCount = std::min(chairCount, kMaxChairs);
    m_frame = frame;
    m_chairs.fill(nullptr);
}

IClientUserItem* CTableView::GetClientUserItem(std::uint16_t chair) const {
    return chair < m_chairCount ? m_chairs[chair] : nullptr;
}

bool CTableView::SetClientUserItem(std::uint16_t chair, IClientUserItem* item) {
    if (chair >= m_chairCount) return false;
    // A null item empties the chair; a user already sitting there is replaced without notice.
    m_chairs[chair] = item;
    return true;
}

bool CTableViewFrame::ConfigTableFrame(std::uint16_t tableCount, std::uint16_t chairCount, std::uint32_t disabledChair,
                                       std::uint32_t serverRule, std::uint16_t serverType, std::uint16_t serverID) {
    m_tableCount = tableCount;
    m_chairCount = std::min(chairCount, kMaxChairs);
    m_disabledChair = disabledChair;
    m_serverRule = serverRule;
    m_serverType = serverType;
    m_serverID = serverID;
    // Destroys the earlier tables, so table pointers obtained before this call must not be used
    // afterwards.
    m_tables.clear();
    m_tables.reserve(tableCount);
    for (std::uint16_t index = 0; index < tableCount; ++index) {
        auto table = std::make_unique<CTableView>();
        table->InitTableView(index, m_chairCount, this);
        m_tables.push_back(std::move(table));
    }
    return true;
}

ITableView* CTableViewFrame::GetTableViewItem(std::uint16_t table) const {
    return table < m_tables.size() ? m_tables[table].get() : nullptr;
}

IClientUserItem* CTableViewFrame::GetClientUserItem(std::uint16_t table, std::uint16_t chair) const {
    ITableView* view = GetTableViewItem(table);
    return view ? view->GetClientUserItem(chair) : nullptr;
}

bool CTableViewFrame::SetClientUserItem(std::uint16_t table, std::uint16_t chair, IClientUserItem* item) {
    ITableView* view = GetTableViewItem(table);
    return view && view->SetClientUserItem(chair, item);
}

bool CTableViewFrame::GetPlayFlag(std::uint16_t table) const {
    ITableView* view = GetTableViewItem(table);
    return view && view->GetPlayFlag();
}

bool CTableViewFrame::GetLockerFlag(std::uint16_t table) const {
    ITableView* view = GetTableViewItem(table);
    return view && view->GetLockerFlag();
}

void CTableViewFrame::SetFocusFrame(std::uint16_t table, bool focus) {
    if (ITableView* view = GetTableViewItem(table)) view->SetFocusFrame(focus);
}

void CTableViewFrame::SetTableStatus(std::uint16_t table, bool playing, bool locked) {
    if (ITableView* view = GetTableViewItem(table)) view->SetTableStatus(playing, locked);
}

std::uint16_t CTableViewFrame::GetNullChairCount(std::uint16_t table, std::uint16_t& firstFree) const {
    // Set before the lookup, so that a missing table also leaves a defined value.
    firstFree = kInvalidChair;
    ITableView* view = GetTableViewItem(table);
    return view ? view->GetNullChairCount(firstFree) : 0;
}

void CTableViewFrame::ClearUserItems() {
    // Only the seats are emptied; the play, lock and focus flags of the tables remain.
    for (auto& table : m_tables)
        for (std::uint16_t chair = 0; chair < m_chairCount; ++chair)
            table->SetClientUserItem(chair, nullptr);
}
