/*
 * Ties together three parts with separate lifetimes: the log-on client, the room connection and
 * the running game. Room and game may start in either order; whichever comes second links the room
 * and the kernel in both directions. The heart-beat delivers socket events, from which a room may
 * be left, so closeGameRoom parks the old room and its counted receiver for the next beat to free.
 * Closing unlinks first and destroys afterwards.
 */
#include "libQuenmarix/Frame/GPlazaCenter.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Frame/ClientKernelSink.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

CGPlazaCenter::CGPlazaCenter() : m_userInfo(std::make_unique<CGlobalUserInfo>()) {}

CGPlazaCenter::~CGPlazaCenter() {
    // The game closes before the room because closeGameRoom forgets the room receiver, which could
    // then no longer be told that the game closed.
    closeGameClient();
    closeGameRoom();
    if (m_missionLogon) {
        // The receiver is detached first, so that ending the mission cannot call back into it.
        m_missionLogon->SetMissionSink(nullptr);
        m_missionLogon->conclueMission();
    }
    m_missionLogon.reset();
    if (m_pGPlazaCenter == this) m_pGPlazaCenter = nullptr;
}

CGPlazaCenter* CGPlazaCenter::share() {
    if (!s_instance) {
        s_instance = std::make_unique<CGPlazaCenter>();
        m_pGPlazaCenter = s_instance.get();
    }
    return m_pGPlazaCenter;
}

void CGPlazaCenter::purge() {
    // The reset empties s_instance before the destructor runs, while the raw pointer stays set.
    // Code reached from that destructor must therefore use existing(), as share() would build a
    // second instance.
    s_instance.reset();
    m_pGPlazaCenter = nullptr;
}

void CGPlazaCenter::HeartBeat(float delta) {
    // Whatever was left since the last beat goes before new events are delivered, so a room left
    // during this beat lasts until the next. Rooms are cleared before the receivers held for them.
    m_leftRooms.clear();
    m_leftSinks.clear();
    CMSocketEngine::GetInstance()->HeartBeat(delta);
    // Tested after the socket events, since one of them may have closed the game.
    if (m_kernelSink) m_kernelSink->kernel()->advanceClock(delta);
}

CMissionLogon* CGPlazaCenter::getMissionLogon() {
    if (!m_missionLogon) m_missionLogon = std::make_unique<CMissionLogon>();
    return m_missionLogon.get();
}

bool CGPlazaCenter::setLoginServerIP(std::string_view host, std::uint16_t port) {
    getMissionLogon()->SetIPAddr(host, port);
    return true;
}

bool CGPlazaCenter::setLoginServerSink(IMissionLogonSink* sink) {
    // Does not create the client, unlike setLoginServerIP, which therefore has to come first.
    if (!m_missionLogon) return false;
    m_missionLogon->SetMissionSink(sink);
    return true;
}

bool CGPlazaCenter::applyConnectLoginServer() {
    return m_missionLogon && m_missionLogon->activeConnect() != 0;
}
bool CGPlazaCenter::applyConcludeLoginServer() {
    return m_missionLogon && m_missionLogon->conclueMission() != 0;
}

int CGPlazaCenter::applyLoginAccouts(std::string_view account, std::string_view password) {
    // Without a log-on client the result is 0, as in the two variants below.
    return m_missionLogon ? m_missionLogon->LoginAccount(account, password) : 0;
}

int CGPlazaCenter::applyMoreGameLoginAccouts(std::string_view account, std::string_view password) {
    return m_missionLogon ? m_missionLogon->LoginAccount_Mut(account, password) : 0;
}

int CGPlazaCenter::applyWeChatLoginAccouts(std::string_view openID, std::string_view unionID, std::uint16_t faceID,
                                           std::uint8_t gender, std::string_view nickName) {
    return m_missionLogon ? m_missionLogon->LoginAccount_WeChat(openID, unionID, faceID, gender, nickName) : 0;
}

int CGPlazaCenter::applyLoginGameID(std::uint32_t gameID, std::string_view password) {
    return getMissionLogon()->LoginGameID(gameID, password);
}

bool CGPlazaCenter::sendLoginServerData(std::uint16_t main, std::uint16_t sub) {
    ITCPSocket* socket = m_missionLogon ? m_missionLogon->getTCPSocket() : nullptr;
    return socket && socket->SendData(main, sub) > 0;
}

bool CGPlazaCenter::sendLoginServerData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) {
    ITCPSocket* socket = m_missionLogon ? m_missionLogon->getTCPSocket() : nullptr;
    return socket && socket->SendData(main, sub, {static_cast<const std::uint8_t*>(data), size}) > 0;
}

CMServerCenter* CGPlazaCenter::getMServerCenter() {
    if (!m_serverCenter) m_serverCenter = std::make_unique<CMServerCenter>();
    return m_serverCenter.get();
}

bool CGPlazaCenter::applyGameServerConn() {
    return m_serverCenter && m_serverCenter->applySocketServerSink();
}

bool CGPlazaCenter::applyEnterGameRoom(CGameServerItem* item, IServerCenterSink* roomSink, IPropertySink* propertySink,
                                       IChatSink* chatSink) {
    // Checked before anything is closed, so a null item leaves the present room untouched.
    if (item == nullptr) return false;
    closeGameRoom();
    // The close has moved any old connection out, so a fresh one is made here and no state carries
    // over from the last room.
    CMServerCenter* room = getMServerCenter();
    m_roomSink = roomSink;
    // A receiver that is not counted, or is null, gives a null hold; the caller must then keep the
    // receiver alive itself.
    m_roomSinkHold = dynamic_cast<const engine::Counted*>(roomSink);
    room->SetServerItemSink(roomSink);
    room->SetPropertySink(propertySink);
    room->SetChatSink(chatSink);
    // A game that is already running is linked to the new room before the connect starts.
    if (m_kernelSink) {
        room->SetClientKernl(m_kernelSink->kernel());
        m_kernelSink->kernel()->SetServerCenter(room);
    }
    return room->ConnectServer(item);
}

bool CGPlazaCenter::closeGameRoom() {
    if (!m_serverCenter) return true;
    // The lobby's receivers may be gone already (the navigator replaced its receiver): detach them before the close,
    // whose shut event would reach them. The kernel still hears it, so that the game stops and drops the socket.
    m_serverCenter->SetServerItemSink(nullptr);
    m_serverCenter->SetChatSink(nullptr);
    m_serverCenter->SetPropertySink(nullptr);
    m_roomSink = nullptr;
    m_serverCenter->IntermitConnect(false);
    m_serverCenter->SetClientKernl(nullptr);
    if (m_kernelSink) {
        m_kernelSink->kernel()->SetTCPSocket(nullptr);
        m_kernelSink->kernel()->SetServerCenter(nullptr);
    }
    // The move leaves m_serverCenter null, so the next getMServerCenter makes a new connection.
    m_leftRooms.push_back(std::move(m_serverCenter));
    if (m_roomSinkHold) m_leftSinks.push_back(std::move(m_roomSinkHold));
    m_roomSinkHold = nullptr;
    return true;
}

bool CGPlazaCenter::startGameClient(std::unique_ptr<CGameFrameEngine> engine) {
    if (!engine) return false;
    CGameFrameEngine* game = engine.get();
    // The new engine already exists while the old one is destroyed. The old destructor clears the
    // current-engine pointer only if it still names the old engine.
    closeGameClient();
    m_gameEngine = std::move(engine);
    // CreateGameFrameService binds whatever this static names, so it must be set before that call.
    CGameFrameEngine::m_pGameFrameEngine = game;
    m_kernelSink = std::make_unique<ClientKernelSink>();
    game->setClientKernelSink(m_kernelSink.get());
    // Linked before the service starts, because its last step already speaks to the room.
    if (m_serverCenter) {
        m_serverCenter->SetClientKernl(m_kernelSink->kernel());
        m_kernelSink->kernel()->SetServerCenter(m_serverCenter.get());
    }
    // A failed start is only logged: true means that the engine was taken over, not that the game
    // runs.
    if (!m_kernelSink->CreateGameFrameService()) engine::log::warning("the game client did not start");
    return true;
}

bool CGPlazaCenter::closeGameClient() {
    // The room stops talking to the kernel before the kernel goes.
    if (m_serverCenter) m_serverCenter->SetClientKernl(nullptr);
    // The engine goes before the sink, since it points to the sink and to the kernel that the sink
    // owns.
    m_gameEngine.reset();
    m_kernelSink.reset();
    // Told last, when currentGame() is already null. It is also told if no game was running, for
    // instance when startGameClient closes before a first game.
    if (m_serverCenter && m_roomSink) m_roomSink->OnGFCloseGameClient();
    return true;
}
