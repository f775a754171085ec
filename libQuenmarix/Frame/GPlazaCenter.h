#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGameFrameEngine;
class CMissionLogon;
class IMissionLogonSink;
class CGameServerItem;
class CGlobalUserInfo;
class CMServerCenter;
class ClientKernelSink;
class IChatSink;
class IPropertySink;
class IServerCenterSink;

/// The lobby's one entry to the network: it owns the signed-in user's record, the connection to the current room, the
/// running game engine and the kernel sink that binds that engine to the room. Main thread only.
class CGPlazaCenter {
public:
    /// The game process version that the room log-on carries.
    static constexpr std::uint32_t kGameVersion = 0x01000105;

    CGPlazaCenter();
    virtual ~CGPlazaCenter();
    CGPlazaCenter(const CGPlazaCenter&) = delete;
    CGPlazaCenter& operator=(const CGPlazaCenter&) = delete;

    /// The instance, made on first use.
    static CGPlazaCenter* share();
    /// The instance if it was made, else null.
    static CGPlazaCenter* existing() { return m_pGPlazaCenter; }
    /// Destroys the instance; the lobby does so at shutdown, tests between cases.
    static void purge();

    /// Delivers the socket events and moves the game clock on. The lobby runs it every frame.
    void HeartBeat(float delta);

    /// The log-on client, made on first use.
    CMissionLogon* getMissionLogon();
    bool setLoginServerIP(std::string_view host, std::uint16_t port);
    bool setLoginServerSink(IMissionLogonSink* sink);
    bool applyConnectLoginServer();
    bool applyConcludeLoginServer();
    int applyLoginAccouts(std::string_view account, std::string_view password);
    int applyMoreGameLoginAccouts(std::string_view account, std::string_view password);
    int applyWeChatLoginAccouts(std::string_view openID, std::string_view unionID, std::uint16_t faceID,
                                std::uint8_t gender, std::string_view nickName);
    int applyLoginGameID(std::uint32_t gameID, std::string_view password);
    /// Sends on the open log-on connection; false without a log-on client or when nothing was sent.
    bool sendLoginServerData(std::uint16_t main, std::uint16_t sub);
    bool sendLoginServerData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size);

    /// The room connection, made on first use.
    CMServerCenter* getMServerCenter();
    /// The room connection if there is one.
    CMServerCenter* currentRoom() const { return m_serverCenter.get(); }
    /// Leaves any room, then connects to `item`'s; false when the item is null or the connect failed.
    bool applyEnterGameRoom(CGameServerItem* item, IServerCenterSink* roomSink, IPropertySink* propertySink,
                            IChatSink* chatSink = nullptr);
    bool applyGameServerConn();
    bool closeGameRoom();

    /// Takes a game engine that the launcher just made: the previous game goes, the new one is bound to the room,
    /// initialised and started. False for a null engine.
    bool startGameClient(std::unique_ptr<CGameFrameEngine> engine);
    /// Destroys the current engine and its kernel sink.
    bool closeGameClient();
    CGameFrameEngine* currentGame() const { return m_gameEngine.get(); }
    ClientKernelSink* kernelSink() const { return m_kernelSink.get(); }
    CGlobalUserInfo* userInfo() const { return m_userInfo.get(); }

private:
    static inline CGPlazaCenter* m_pGPlazaCenter = nullptr;
    static inline std::unique_ptr<CGPlazaCenter> s_instance;

    std::unique_ptr<CGlobalUserInfo> m_userInfo;
    std::unique_ptr<CMissionLogon> m_missionLogon;
    std::unique_ptr<CMServerCenter> m_serverCenter;
    /// Rooms that were left: a room may be left from inside one of its own events, so it goes at the next heart-beat.
    std::vector<std::unique_ptr<CMServerCenter>> m_leftRooms;
    std::unique_ptr<CGameFrameEngine> m_gameEngine;
    std::unique_ptr<ClientKernelSink> m_kernelSink;
    IServerCenterSink* m_roomSink = nullptr;
    /// A counted room receiver is kept alive while its room is, and until the heart-beat after the room was left.
    engine::Ref<const engine::Counted> m_roomSinkHold;
    std::vector<engine::Ref<const engine::Counted>> m_leftSinks;
};

/// The log-on server's address, as `setLoginInfo` found it.
const std::string& getIP();
std::uint16_t getPort();
/// The game process version that the room log-on carries.
std::uint32_t getGameVersion();
/// Reads the log-on server's address: "um.bin" when present, else the deployment's setting, else the default.
void setLoginInfo();
