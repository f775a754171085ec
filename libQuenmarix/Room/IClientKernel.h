/*
 * Declares how a room connection and a running game talk to each other without knowing each
 * other's classes. The Set methods attach the room, the socket and the sinks; after that, room
 * messages come in through one handler and the game's own messages leave through the Send methods.
 * The plain structs hold the attributes handed out by the getters. Apart from the destructors
 * every method is pure virtual, so a new one must be added to each implementation before it can be
 * instantiated.
 */
#pragma once

#include "libQuenmarix/Room/RoomAttributes.h"
#include "libQuenmarix/Storage/ClientUserItem.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Used through pointers only, so these declarations are enough and the header need not include the
// full classes.
class ITCPSocket;
class IServerCenter;
class IStringMessageSink;
class IClientKernelSink;

/// The property messages a game may be shown.
class IClientPropertySink {
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IClientPropertySink() = default;

    virtual void OnPropertyTrumpet(std::string_view text, std::uint32_t sendUserID, std::uint32_t colour,
                                   std::uint16_t first, std::uint16_t second) = 0;
    // The bytes come with an explicit size and are not text: nothing promises a terminating zero.
    virtual void OnPropertyMessage(std::uint32_t userID, const std::uint8_t* data, std::size_t size) = 0;
};

/// The kind, seats and version a game declares.
struct tagGameAttribute {
    // The same four values, in the same order, as the parameters of SetGameAttribute.
    std::uint16_t wKindID = 0;
    std::uint16_t wChairCount = 0;
    std::uint32_t dwClientVersion = 0;
    FixedText<64> szGameName;
};

/// The room as the kernel keeps it from the server information message.
struct tagKernelServerAttribute {
    // A smaller set than the room's own server attribute, which also has the table count, the
    // chair count and the server name.
    std::uint16_t wKindID = 0;
    std::uint16_t wServerID = 0;
    std::uint16_t wServerType = 0;
    std::uint32_t dwServerRule = 0;
    std::uint16_t wAvertCheatMode = 0;
    std::uint32_t dwReserved = 0;
};

/// The client kernel between a room connection and the running game. The room hands it in-process messages
/// (`OnProcessControlData`); the game sends through it.
class IClientKernel {
public:
    virtual ~IClientKernel() = default;

    virtual bool SetServerCenter(IServerCenter* center) = 0;
    virtual bool SetTCPSocket(ITCPSocket* socket) = 0;
    virtual bool SetStringMessage(IStringMessageSink* sink) = 0;
    virtual bool SetClientKernelSink(IClientKernelSink* sink) = 0;
    virtual bool SetClientPropertySink(IClientPropertySink* sink) = 0;
    // Kind and chair count are both 16-bit numbers, so swapping them compiles without a complaint.
    virtual bool SetGameAttribute(std::uint16_t kindID, std::uint16_t chairCount, std::uint32_t version,
                                  std::string_view name) = 0;
    virtual bool CreateConnect() = 0;
    virtual bool IntermitConnect() = 0;
    virtual bool StandUp() = 0;
    // The three attribute getters return references, not copies: a caller that needs the values
    // after the kernel is gone has to copy them.
    virtual const tagUserAttribute& GetUserAttribute() const = 0;
    virtual const tagGameAttribute& GetGameAttribute() const = 0;
    virtual const tagKernelServerAttribute& GetServerAttribute() const = 0;
    virtual bool IsSingleMode() const = 0;
    virtual bool IsLookonMode() const = 0;
    virtual bool IsAllowLookon() const = 0;
    virtual bool IsServiceStatus() const = 0;
    // The room asks this before it forwards a changed user right, and sends nothing to the kernel
    // while it is false.
    virtual bool IsProcessReady() const = 0;
    virtual std::uint8_t GetGameStatus() const = 0;
    virtual void SetGameStatus(std::uint8_t status) = 0;
    virtual std::uint16_t GetMeChairID() const = 0;
    virtual IClientUserItem* GetMeUserItem() const = 0;
    // Takes a chair number, whereas the method of the same name in IServerCenter takes a list
    // index.
    virtual IClientUserItem* GetTableUserItem(std::uint16_t chair) const = 0;
    virtual IClientUserItem* SearchUserByUserID(std::uint32_t userID) const = 0;
    virtual IClientUserItem* SearchUserByGameID(std::uint32_t gameID) const = 0;
    virtual IClientUserItem* SearchUserByNickName(std::string_view nickName) const = 0;
    virtual IClientUserItem* EnumLookonUserItem(std::size_t index) const = 0;
    /// One in-process message from the room; false when it is rejected.
    virtual bool OnProcessControlData(std::uint16_t main, std::uint16_t sub, const std::uint8_t* data,
                                      std::size_t size) = 0;
    // For commands without a payload; the overload below carries one.
    virtual bool SendSocketData(std::uint16_t main, std::uint16_t sub) = 0;
    virtual bool SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) = 0;
    virtual bool SendProcessData(std::uint16_t main, std::uint16_t sub) = 0;
    virtual bool SendProcessData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) = 0;
    virtual bool SendUserReady(const void* data, std::size_t size) = 0;
    virtual bool SendUserLookon(std::uint32_t userID, bool allow) = 0;
    virtual bool SendUserExpression(std::uint32_t targetUserID, std::uint16_t index) = 0;
    virtual bool SendUserChatMessage(std::uint32_t targetUserID, std::string_view text, std::uint32_t colour) = 0;
    virtual void ActiveGameFrame() = 0;
    virtual std::uint16_t SwitchViewChairID(std::uint16_t chair) const = 0;
    virtual std::uint16_t GetClockID() const = 0;
    virtual std::uint16_t GetClockChairID() const = 0;
    virtual bool KillGameClock(std::uint16_t clockID) = 0;
    // The chair comes first and the clock ID second, while KillGameClock takes the clock ID alone.
    // Both are 16-bit numbers, so the compiler does not catch a mix-up.
    virtual bool SetGameClock(std::uint16_t chair, std::uint16_t clockID, std::uint32_t seconds) = 0;
    virtual IStringMessageSink* GetIStringMessage() const = 0;
    virtual bool OnGameOptionChange() = 0;
};
