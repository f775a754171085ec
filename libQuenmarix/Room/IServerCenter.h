/*
 * Declares the room connection as its users see it: attach the sinks, connect, act at the tables,
 * disconnect. Calls return at once with a bool, while the outcome of a connection or log-on
 * arrives later through the server sink. The kernel uses the same interface from the other side,
 * reporting that the game is ready or was left and sending game data through it.
 */
#pragma once

#include "libQuenmarix/Room/RoomAttributes.h"
#include "libQuenmarix/Room/RoomSinks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CGameServerItem;

/// One game-room connection, as the lobby and the client kernel use it.
class IServerCenter {
public:
    virtual ~IServerCenter() = default;

    virtual bool SetServerItemSink(IServerCenterSink* sink) = 0;
    virtual bool SetChatSink(IChatSink* sink) = 0;
    virtual bool SetStringMessageSink(IStringMessageSink* sink) = 0;
    virtual bool SetMatchMsgDelegate(MatchMsgDelegate* sink) = 0;
    // In CMServerCenter true means only that the connection was started; log-on success or failure
    // is reported to the sink.
    virtual bool ConnectServer(CGameServerItem* item) = 0;
    // CMServerCenter ignores `force` and closes either way.
    virtual bool IntermitConnect(bool force) = 0;
    virtual const tagUserAttribute& GetUserAttribute() const = 0;
    virtual const tagServerAttribute& GetServerAttribute() const = 0;
    virtual enServiceStatus GetServiceStatus() const = 0;
    virtual IClientUserItem* GetMeUserItem() const = 0;
    // In CMServerCenter the index counts through the room's whole user list; it is not a chair.
    virtual IClientUserItem* GetTableUserItem(std::size_t index) const = 0;
    virtual IClientUserItem* SearchUserByUserID(std::uint32_t userID) const = 0;
    virtual IClientUserItem* SearchUserByGameID(std::uint32_t gameID) const = 0;
    virtual IClientUserItem* SearchUserByNickName(std::string_view nickName) const = 0;
    virtual bool SendSocketData(std::uint16_t main, std::uint16_t sub) = 0;
    virtual bool SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) = 0;
    virtual bool PerformQuickSitDown() = 0;
    virtual bool PerformTable() = 0;
    virtual bool PerformLookonAction(std::uint16_t table, std::uint16_t chair) = 0;
    virtual bool PerformStandUpAction(std::uint16_t table, std::uint16_t chair) = 0;
    virtual bool PerformSitDownAction(std::uint16_t table, std::uint16_t chair, bool wantPassword) = 0;
    virtual bool PerformBuyProperty(std::uint8_t area, std::uint32_t targetGameID, std::uint16_t propertyIndex,
                                    std::uint16_t count) = 0;
    /// The kernel's game is ready: the room hands it the room and the table's users.
    virtual bool OnGFGameReady() = 0;
    /// The game was left: the own user stands up.
    virtual bool OnGFGameClose(int code) = 0;
    // A size of 0 sends the bare command in CMServerCenter.
    virtual bool GFSendData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) = 0;
};
