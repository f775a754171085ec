/*
 * Holds the rooms and game kinds in two maps that own their items, and links each room to its kind
 * by a raw pointer. The link is looked up when a room is inserted, so a kind has to be present
 * before its rooms for them to find it. On-line counts flow from rooms to their kind and from
 * kinds to the total, and the finish events are passed to the sink if one is set.
 */
#include "libQuenmarix/Storage/ServerListData.h"

#include "engine/core/Singleton.h"

CServerListData* CServerListData::shared() {
    return &engine::singleton<CServerListData>();
}

void CServerListData::purge() {
    engine::destroySingleton<CServerListData>();
}

int CServerListData::InsertGameServer(const tagGameServer* server) {
    if (!server) return 0;
    CGameServerItem* item = nullptr;
    if (const auto found = m_servers.find(server->serverId); found != m_servers.end()) {
        item = found->second.get();
        if (!item) return 0;
    } else {
        auto made = std::make_unique<CGameServerItem>();
        item = made.get();
        m_servers.emplace(server->serverId, std::move(made));
    }
    // The item is overwritten in place on a refresh, so pointers handed out earlier for this
    // server ID stay valid.
    item->m_GameServer = *server;
    // Null when the kind is not listed; a kind added later is linked only once the room is
    // inserted again.
    item->m_pGameKindItem = SearchGameKind(server->kindId);
    if (server->nodeId == 0 && item->m_pGameKindItem) item->SetParentListItem(item->m_pGameKindItem);
    return 1;
}

int CServerListData::InsertGameKind(const tagGameKind* kind) {
    if (!kind) return 0;
    auto& slot = m_kinds[kind->kindId];
    if (!slot) slot = std::make_unique<CGameKindItem>();
    slot->m_GameKind = *kind;
    return 1;
}

int CServerListData::DeleteGameKind(std::uint16_t kindId) {
    const auto found = m_kinds.find(kindId);
    if (found == m_kinds.end()) return 0;
    // Rooms point to the kind without owning it, so their links and parents must be cleared before
    // the erase destroys it.
    for (auto& [id, server] : m_servers) {
        if (server && server->m_pGameKindItem == found->second.get()) {
            server->m_pGameKindItem = nullptr;
            server->SetParentListItem(nullptr);
        }
    }
    m_kinds.erase(found);
    return 1;
}

int CServerListData::DeleteGameServer(std::uint16_t serverId) {
    m_servers.erase(serverId);
    return 0;
}

CGameServerItem* CServerListData::SearchGameServer(std::uint16_t serverId) const {
    const auto found = m_servers.find(serverId);
    return found == m_servers.end() ? nullptr : found->second.get();
}

CGameKindItem* CServerListData::SearchGameKind(std::uint16_t kindId) const {
    const auto found = m_kinds.find(kindId);
    return found == m_kinds.end() ? nullptr : found->second.get();
}

CGameServerItem* CServerListData::EmunGameServerItem(ServerPosition& position) const {
    if (position == m_servers.end()) return nullptr;
    // The position moves on before the item is returned, so deleting that item does not invalidate
    // the walk.
    return (position++)->second.get();
}

CGameKindItem* CServerListData::EmunGameKindItem(KindPosition& position) const {
    if (position == m_kinds.end()) return nullptr;
    return (position++)->second.get();
}

int CServerListData::SetServerOnLineCount(std::uint16_t serverId, std::uint32_t count) {
    CGameServerItem* server = SearchGameServer(serverId);
    if (!server) return 0;
    server->m_GameServer.onLineCount = count;
    if (CGameKindItem* kind = server->m_pGameKindItem) {
        // Summed afresh rather than adjusted by the difference: with rooms of 10 and 20, setting
        // the first to 15 gives the kind 35. This replaces a count set through SetKindOnLineCount.
        std::uint32_t sum = 0;
        for (const auto& [id, other] : m_servers) {
            if (other && other->m_GameServer.kindId == server->m_GameServer.kindId)
                sum += other->m_GameServer.onLineCount;
        }
        kind->m_GameKind.onLineCount = sum;
    }
    return 0;
}

int CServerListData::SetKindOnLineCount(std::uint16_t kindId, std::uint32_t count) {
    if (CGameKindItem* kind = SearchGameKind(kindId)) kind->m_GameKind.onLineCount = count;
    return 0;
}

std::uint32_t CServerListData::GetAllOnLineCount() const {
    std::uint32_t sum = 0;
    // Adds up the kinds, not the rooms, so a room without a listed kind does not count here.
    for (const auto& [id, kind] : m_kinds)
        sum += kind->m_GameKind.onLineCount;
    return sum;
}

void CServerListData::OnEventListFinish() {
    if (m_pSink) m_pSink->OnGameItemFinish();
}

void CServerListData::OnEventKindFinish(std::uint16_t kindId) {
    if (m_pSink) m_pSink->OnGameKindFinish(kindId);
}

void CServerListData::SetServerOnLineFinish() {
    if (m_pSink) m_pSink->OnGameItemUpdateFinish();
}

void CServerListData::OnEventDownLoadFinish(std::uint16_t kindId) {
    if (m_pSink) m_pSink->OnGameKindFinish(kindId);
}
