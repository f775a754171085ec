#pragma once

#include "libQuenmarix/Storage/GlobalUserInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// One game room as the log-on server lists it (180 bytes on the wire, read by the log-on client), kept with its
/// texts as UTF-8.
struct tagGameServer {
    static constexpr std::size_t kWireSize = 180;
    static constexpr std::size_t kTextBytes = 64;
    static constexpr std::uint16_t kKindPassword = 0x0002; ///< server kind: the room asks for a password
    static constexpr std::uint16_t kTypeMatch = 4;
    static constexpr std::uint32_t kRuleGrouping = 0x40; ///< server rule: the server seats the players

    std::uint16_t kindId = 0;
    std::uint16_t nodeId = 0;
    std::uint16_t sortId = 0;
    std::uint16_t serverId = 0;
    std::uint16_t serverKind = 0;
    std::uint16_t serverType = 0;
    std::uint16_t carriedWord = 0;
    std::uint16_t serverPort = 0;
    Score cellScore = 0;
    Score enterScore = 0;
    std::uint32_t serverRule = 0;
    std::uint32_t onLineCount = 0;
    std::uint32_t carriedDword = 0;
    std::uint32_t fullCount = 0;
    std::string serverAddr; ///< host name or dotted address, at most 63 bytes
    std::string serverName; ///< at most 63 bytes
};

/// One game kind (146 bytes on the wire). No reply of the log-on conversation fills the kind list.
struct tagGameKind {
    static constexpr std::size_t kWireSize = 146;

    std::uint16_t typeId = 0;
    std::uint16_t joinId = 0;
    std::uint16_t sortId = 0;
    std::uint16_t kindId = 0;
    std::uint16_t gameId = 0;
    std::uint32_t onLineCount = 0;
    std::uint32_t fullCount = 0;
    std::string processName; ///< UTF-8
};

enum enItemGenre : std::uint8_t {
    ItemGenre_Kind = 1,
    ItemGenre_Server = 4,
    ItemGenre_Inside = 5,
};

class CGameListItem {
public:
    explicit CGameListItem(enItemGenre genre) : m_genre(genre) {}
    virtual ~CGameListItem() = default;
    CGameListItem(const CGameListItem&) = delete;
    CGameListItem& operator=(const CGameListItem&) = delete;

    virtual std::uint16_t GetSortID() const = 0;

    enItemGenre GetItemGenre() const { return m_genre; }
    CGameListItem* GetParentListItem() const { return m_parent; }
    void SetParentListItem(CGameListItem* parent) { m_parent = parent; }

private:
    enItemGenre m_genre;
    CGameListItem* m_parent = nullptr;
};

class CGameKindItem : public CGameListItem {
public:
    CGameKindItem() : CGameListItem(ItemGenre_Kind) {}
    std::uint16_t GetSortID() const override { return m_GameKind.sortId; }

    tagGameKind m_GameKind;
    std::uint32_t m_dwUpdateTime = 0;
    std::uint32_t m_dwProcessVersion = 0;
};

class CGameServerItem : public CGameListItem {
public:
    CGameServerItem() : CGameListItem(ItemGenre_Server) {}
    std::uint16_t GetSortID() const override { return m_GameServer.sortId; }

    tagGameServer m_GameServer;
    CGameKindItem* m_pGameKindItem = nullptr; ///< not owned
};

class CGameInsideItem : public CGameListItem {
public:
    CGameInsideItem() : CGameListItem(ItemGenre_Inside) {}
    std::uint16_t GetSortID() const override { return 0; }
};

/// Told about changes of the room list. Nothing installs one yet, so every notification is skipped.
class IServerListDataSink {
public:
    virtual ~IServerListDataSink() = default;
    virtual void OnGameItemFinish() = 0;
    virtual void OnGameKindFinish(std::uint16_t kindId) = 0;
    virtual void OnGameItemUpdateFinish() = 0;
};

/// The rooms the log-on server listed, by server ID, and the game kinds, by kind ID; both walk in ascending ID.
class CServerListData {
public:
    using KindMap = std::map<std::uint16_t, std::unique_ptr<CGameKindItem>>;
    using ServerMap = std::map<std::uint16_t, std::unique_ptr<CGameServerItem>>;
    using KindPosition = KindMap::const_iterator;
    using ServerPosition = ServerMap::const_iterator;

    static CServerListData* shared();
    static void purge();

    void SetServerListDataSink(IServerListDataSink* sink) { m_pSink = sink; }

    /// Adds the room, or refreshes the one with its server ID; 1 when it is kept.
    int InsertGameServer(const tagGameServer* server);
    int InsertGameKind(const tagGameKind* kind);
    int DeleteGameKind(std::uint16_t kindId);
    int DeleteGameServer(std::uint16_t serverId);

    CGameServerItem* SearchGameServer(std::uint16_t serverId) const;
    CGameKindItem* SearchGameKind(std::uint16_t kindId) const;

    /// A walk starts at `ServerBegin()` and ends when null is returned.
    ServerPosition ServerBegin() const { return m_servers.begin(); }
    KindPosition KindBegin() const { return m_kinds.begin(); }
    CGameServerItem* EmunGameServerItem(ServerPosition& position) const;
    CGameKindItem* EmunGameKindItem(KindPosition& position) const;
    std::size_t GetGameServerCount() const { return m_servers.size(); }

    /// Replaces a room's on-line count and sums its kind's; 0 either way, as callers expect.
    int SetServerOnLineCount(std::uint16_t serverId, std::uint32_t count);
    int SetKindOnLineCount(std::uint16_t kindId, std::uint32_t count);
    std::uint32_t GetAllOnLineCount() const;

    void OnEventListFinish();
    void OnEventKindFinish(std::uint16_t kindId);
    void SetServerOnLineFinish();
    void OnEventDownLoadFinish(std::uint16_t kindId);

private:
    KindMap m_kinds;
    ServerMap m_servers;
    IServerListDataSink* m_pSink = nullptr;
};
