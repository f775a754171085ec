/*
 * Runs one game-room connection as a sequence of states driven by socket events. ConnectServer
 * copies the room's data and opens a pooled socket (Entering), the link event sends the log-on
 * (Validate), the server's success moves on to RecvInfo and its finish message to ServiceIng; a
 * close leads to NetworkDown. Incoming packets go through dispatch to one handler per main
 * command, which checks the payload before it stores values. What the handlers learn is passed to
 * sinks and to the kernel, raw pointers that may be null and are tested before use.
 */
#include "libQuenmarix/Room/MServerCenter.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Room/RoomRecords.h"
#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Wire/PacketAide.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include <fmt/format.h>

using namespace room_cmd;

namespace {

// The sum of what SendLogonPacket writes: 2 + 4 + 1 + 2 + 2 + 4 + 3 * 66 = 213. It changes with
// those writes.
constexpr std::size_t kLogonSize = 213;
// 4 + 64 + 64 bytes that are skipped, then a message of 128 units: 132 + 256 = 388.
constexpr std::size_t kRefuseSize = 388;
constexpr std::uint8_t kDeviceType = 16;
constexpr std::size_t kPasswordUnits = 33;
/// The machine field of the room log-on; the server expects this value.
constexpr std::string_view kMachineField = "1111111111";

} // namespace

CMServerCenter::CMServerCenter() {
    // The manager reports user changes back to this object, so the destructor has to detach it
    // again.
    m_userManager.SetUserManagerSink(this);
}

CMServerCenter::~CMServerCenter() {
    // Cleared first, so nothing that happens during the teardown reaches the lobby through it.
    m_serverSink = nullptr;
    // The lobby closes first (IntermitConnect); the socket goes back to the pool as it is.
    if (m_socket) CMSocketEngine::GetInstance()->releaseTCPSocket(m_socket);
    m_socket = nullptr;
    m_meUserItem = nullptr;
    // Detached before the reset, so that ResetUserItem cannot call back into an object being
    // destroyed.
    m_userManager.SetUserManagerSink(nullptr);
    m_userManager.ResetUserItem();
}

// The setters below keep the plain pointer without taking ownership: a sink must outlive its use
// here or be replaced by null.
bool CMServerCenter::SetServerItemSink(IServerCenterSink* sink) {
    m_serverSink = sink;
    return true;
}
bool CMServerCenter::SetChatSink(IChatSink* sink) {
    m_chatSink = sink;
    return true;
}
bool CMServerCenter::SetStringMessageSink(IStringMessageSink* sink) {
    m_stringSink = sink;
    return true;
}
bool CMServerCenter::SetMatchMsgDelegate(MatchMsgDelegate* sink) {
    m_matchSink = sink;
    return true;
}
bool CMServerCenter::SetClientKernl(IClientKernel* kernel) {
    m_kernel = kernel;
    return true;
}
bool CMServerCenter::SetPropertySink(IPropertySink* sink) {
    m_propertySink = sink;
    return true;
}
bool CMServerCenter::applySocketServerSink() {
    // Without this flag the next link event sends no log-on packet and clears the stored room
    // password instead.
    m_logonWanted = false;
    return true;
}

void CMServerCenter::showStringMessage(std::string_view text) {
    if (m_stringSink) m_stringSink->InsertSystemString(text, 0);
}

// --- connection

void CMServerCenter::SetServerAttribute(CGameServerItem* item) {
    // A copy, so the address, port and type used later do not follow changes in the item.
    m_gameServer = item->m_GameServer;
    m_serverAttribute.wKindID = m_gameServer.kindId;
    m_serverAttribute.wServerID = m_gameServer.serverId;
    m_serverAttribute.szServerName = m_gameServer.serverName;
    // The kind is rebuilt from the room's data, since the item supplies no separate kind here. It
    // is emptied first, so nothing from an earlier room remains, and it must be filled before the
    // parameter lookup that takes it.
    m_gameKind = {};
    m_gameKind.kindId = m_gameServer.kindId;
    m_gameKind.sortId = m_gameServer.sortId;
    m_gameKind.onLineCount = m_gameServer.onLineCount;
    m_gameKind.fullCount = m_gameServer.fullCount;
    m_gameKind.processName = m_gameServer.serverName;
    CParameterGlobal* parameters = CParameterGlobal::shared();
    m_parameterGame = parameters->GetParameterGame(m_gameKind);
    m_parameterServer = parameters->GetParameterServer(m_gameServer);
}

bool CMServerCenter::ConnectServer(CGameServerItem* item) {
    if (item == nullptr) return false;
    m_serverItem = item;
    m_serviceStatus = ServiceStatus_Entering;
    SetServerAttribute(item);
    // Server ID 0 stands for a closed room. The status is taken back from Entering, and no socket
    // is created.
    if (m_serverAttribute.wServerID == 0) {
        m_serviceStatus = ServiceStatus_Unknow;
        showStringMessage("很抱歉，此游戏房间已经关闭了，不允许继续进入！");
        return false;
    }
    CMSocketEngine* engine = CMSocketEngine::GetInstance();
    if (m_socket) {
        // An earlier connection of this object is abandoned, not left open in the pool.
        m_socket->SetTCPSocketSink(nullptr);
        // The sink is removed before the close, so the old connection's shut event cannot reach
        // this object and mark the new attempt as down.
        m_socket->CloseSocket();
        engine->releaseTCPSocket(m_socket);
    }
    m_socket = engine->CreateTCPSocket();
    m_socket->SetTCPSocketSink(this);
    // Set before Connect, because OnEventTCPSocketLink reads it to decide whether to log on.
    m_logonWanted = true;
    // Anything but 0 is an immediate failure. The socket stays held, and the next ConnectServer or
    // the destructor releases it.
    if (m_socket->Connect(m_gameServer.serverAddr, m_gameServer.serverPort) != 0) {
        showStringMessage("游戏房间连接失败，请检查系统网络配置参数是否正确");
        return false;
    }
    return true;
}

bool CMServerCenter::IntermitConnect(bool) {
    m_serviceStatus = ServiceStatus_NetworkDown;
    CloseSocket();
    m_pendingTable = kInvalidTable;
    m_pendingChair = kInvalidChair;
    // Dropped before the items are reset, since it points at one of them.
    m_meUserItem = nullptr;
    // The items go back for reuse: no seat may keep showing them.
    m_tableFrame.ClearUserItems();
    m_userManager.ResetUserItem();
    return true;
}

void CMServerCenter::CloseSocket() {
    // Set before the socket closes: a shut event with reason 0 then finds NetworkDown instead of
    // ServiceIng, and the lobby gets an empty text rather than a network error.
    m_serviceStatus = ServiceStatus_NetworkDown;
    if (m_socket) m_socket->CloseSocket(0);
}

IClientUserItem* CMServerCenter::GetTableUserItem(std::size_t index) const {
    return m_userManager.EnumUserItem(index);
}
IClientUserItem* CMServerCenter::SearchUserByUserID(std::uint32_t userID) const {
    return m_userManager.SearchUserByUserID(userID);
}
IClientUserItem* CMServerCenter::SearchUserByGameID(std::uint32_t gameID) const {
    return m_userManager.SearchUserByGameID(gameID);
}
IClientUserItem* CMServerCenter::SearchUserByNickName(std::string_view nickName) const {
    return m_userManager.SearchUserByNickName(nickName);
}

bool CMServerCenter::SendSocketData(std::uint16_t main, std::uint16_t sub) {
    // Success means a positive result from SendData; without a socket the answer is false.
    return m_socket && m_socket->SendData(main, sub) > 0;
}

bool CMServerCenter::SendSocketData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) {
    // An oversized payload is refused whole, before the socket sees it, and is never split.
    if (m_socket == nullptr || size > kMaxPayload) return false;
    return m_socket->SendData(main, sub, {static_cast<const std::uint8_t*>(data), size}) > 0;
}

bool CMServerCenter::GFSendData(std::uint16_t main, std::uint16_t sub, const void* data, std::size_t size) {
    // With size 0 the data pointer is not used, so it may be null.
    return size >= 1 ? SendSocketData(main, sub, data, size) : SendSocketData(main, sub);
}

// Fills the fixed packet strictly in wire order; the writer is chained, so moving one call moves
// every field after it. An empty room password is sent as "0", and match rooms send the match
// behaviour flags instead of the ordinary ones.
bool CMServerCenter::SendLogonPacket() {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    const CGlobalUnits* units = CGlobalUnits::shared();
    if (user == nullptr) return false;
    const std::string& roomPassword = CGameSeverRoom::getInstance();
    std::array<std::uint8_t, kLogonSize> packet{};
    PacketAide writer{std::span<std::uint8_t>(packet)};
    // Only the low 16 bits of the game ID fit: 70000 goes out as 4464. The full user ID follows
    // further on.
    writer.write2Byte(user->gameId & 0xFFFF)
        .write4Byte(units->GetProcessVersion())
        .writeByte(kDeviceType)
        .write2Byte(m_gameServer.serverType == tagGameServer::kTypeMatch ? units->GetMatchBehaviorFlags()
                                                                         : units->GetBehaviorFlags())
        .write2Byte(1)
        .write4Byte(user->userId)
        .writeText(user->dynamicPassword, kPasswordUnits)
        .writeText(roomPassword.empty() ? std::string_view("0") : std::string_view(roomPassword), kPasswordUnits)
        .writeText(kMachineField, kPasswordUnits);
    return SendSocketData(kMainLogon, kSubLogonUser, packet.data(), packet.size());
}

void CMServerCenter::OnEventTCPSocketLink(std::uint16_t, int error) {
    if (error != 0) {
        if (m_serverSink)
            m_serverSink->OnGRLogonFailure(static_cast<std::uint32_t>(error), "此房间无法连接，请留意公告");
        return;
    }
    if (m_logonWanted) {
        // The status moves on only when the packet was really sent.
        if (SendLogonPacket()) m_serviceStatus = ServiceStatus_Validate;
    } else {
        CGameSeverRoom::getInstance().clear();
    }
}

void CMServerCenter::OnEventTCPSocketShut(std::uint16_t, std::uint8_t reason) {
    // Saved before it is overwritten, because the old status picks the text: a break during
    // service is reported as a network failure, one in another state with an empty text. A reason
    // other than 0 takes precedence over both.
    enServiceStatus status = m_serviceStatus;
    m_serviceStatus = ServiceStatus_NetworkDown;
    OnGameProcessClose(false);
    if (m_serverSink) {
        if (reason != 0)
            m_serverSink->OnGFServerClose("手机网络中断");
        else if (status == ServiceStatus_ServiceIng)
            m_serverSink->OnGFServerClose("网络连接失败，请检查网络!");
        else
            m_serverSink->OnGFServerClose("");
    }
    // Set again because the game close and the lobby's callback run in between and may have
    // changed it.
    m_serviceStatus = ServiceStatus_NetworkDown;
}

bool CMServerCenter::OnEventTCPSocketRead(std::uint16_t, TCP_Command command, Payload payload) {
    // False covers both an unknown main command and a payload its handler refused; either way the
    // lobby's sink gets the raw packet, and its answer is returned.
    if (dispatch(command.mainCommand, command.subCommand, payload)) return true;
    if (m_serverSink == nullptr) return false;
    return m_serverSink->OnEventTCPSocketReadSink(command.mainCommand, command.subCommand, payload.data(),
                                                  payload.size());
}

bool CMServerCenter::dispatch(std::uint16_t main, std::uint16_t sub, Payload payload) {
    switch (main) {
    case kMainLogon: return OnSocketMainLogon(sub, payload);
    case kMainConfig: return OnSocketMainConfig(sub, payload);
    case kMainUser: return OnSocketMainUser(sub, payload);
    case kMainStatus: return OnSocketMainStatus(sub, payload);
    case kMainInsure: return OnSocketMainInsure(sub, payload);
    // Accepted without effect, so these packets do not go on to the lobby's sink.
    case kMainManage: return true;
    case kMainMatch: return OnSocketMainMatch(sub, payload);
    case kMainGameFrame:
    case kMainGame: return relayToKernel(main, sub, payload);
    case kMainSystem: return OnSocketMainSystem(sub, payload);
    default: return false;
    }
}

// --- log-on

bool CMServerCenter::OnSocketMainLogon(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case kSubLogonSuccess: {
        // Both rights are read before either is stored, so a payload under 8 bytes leaves the old
        // values in place.
        std::uint32_t userRight = reader.read4Byte();
        std::uint32_t masterRight = reader.read4Byte();
        if (reader.failed()) return false;
        m_quickSit = false;
        m_userAttribute.dwUserRight = userRight;
        m_userAttribute.dwMasterRight = masterRight;
        m_serviceStatus = ServiceStatus_RecvInfo;
        if (m_serverSink) m_serverSink->OnGRLogonSuccess();
        return true;
    }
    case kSubLogonFailure: {
        std::uint32_t code = reader.read4Byte();
        if (reader.failed()) return false;
        std::string text = room_records::readTextToEnd(reader);
        // Closed before the lobby is told, so the status is already NetworkDown when the callbacks
        // run and the server's text is the last word.
        CloseSocket();
        if (m_serverSink) {
            m_serverSink->OnGRLogonFailure(code, text);
            m_serverSink->OnGFServerClose(text);
        }
        return true;
    }
    case kSubLogonFinish: return OnSocketSubLogonFinish();
    case kSubLogonRefuse: {
        // An exact size, so the skip and the 128 units below cannot run past the end.
        if (payload.size() != kRefuseSize) return false;
        reader.skip(4 + 64 + 64);
        std::string message = reader.readText(128);
        CloseSocket();
        if (m_serverSink) {
            m_serverSink->OnGRLogonFailure(0, message);
            m_serverSink->OnGFServerClose(message);
        }
        return true;
    }
    case kSubUpdateNotify: return OnSocketSubUpdateNotify(payload);
    default: return true;
    }
}

bool CMServerCenter::OnSocketSubLogonFinish() {
    m_serviceStatus = ServiceStatus_ServiceIng;
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    m_userAttribute.dwUserID = user ? user->userId : 0;
    m_userAttribute.wTableID = kInvalidTable;
    m_userAttribute.wChairID = kInvalidChair;
    // A log-on can find the own user still at a table, for instance after a break. Without a seat
    // the lobby is told that the log-on is finished; with one, that call is left out and the game
    // process is started directly.
    if (m_meUserItem == nullptr || m_meUserItem->GetTableID() == kInvalidTable) {
        if (m_serverSink) m_serverSink->OnGRLogonFinish();
        return true;
    }
    // The own user is still seated: back into the game in progress.
    m_pendingTable = kInvalidTable;
    m_pendingChair = kInvalidChair;
    if (!CreateGameProcess()) {
        // A seated user without a game process cannot go on, so the connection is given up.
        CloseSocket();
        return false;
    }
    return true;
}

bool CMServerCenter::OnSocketSubUpdateNotify(Payload payload) {
    PacketAide reader(payload);
    std::uint8_t plazaMustUpdate = reader.readByte();
    std::uint8_t clientMustUpdate = reader.readByte();
    reader.readByte();
    reader.skip(12);
    // Three flag bytes and 12 skipped ones make 15 bytes the minimum.
    if (reader.failed()) return false;
    // The plaza's flag is tested first: with both flags at 1 only the plaza text is reported. The
    // first argument to the sink is 1 for a required update and 0 for an advised one.
    if (plazaMustUpdate == 1) {
        if (m_serverSink) m_serverSink->OnGRUpdateNotify(1, "游戏广场已更新");
    } else if (clientMustUpdate == 1) {
        if (m_serverSink) m_serverSink->OnGRUpdateNotify(1, "游戏必须已更新");
    } else {
        std::string text = fmt::format("“{}”已经更新了，我们强烈建议您进行更新，现在进行更新吗？",
                                       m_serverAttribute.szServerName.view());
        CloseSocket();
        if (m_serverSink) m_serverSink->OnGRUpdateNotify(0, text);
    }
    return true;
}

// --- configuration

bool CMServerCenter::OnSocketMainConfig(std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case kSubConfigColumn:
        if (m_serverSink) m_serverSink->OnGRConfigColumn();
        return true;
    case kSubConfigServer: {
        std::uint16_t tableCount = reader.read2Byte();
        std::uint16_t chairCount = reader.read2Byte();
        std::uint16_t serverType = reader.read2Byte();
        std::uint32_t serverRule = reader.read4Byte();
        std::uint32_t disabledChair = reader.read4Byte();
        // The fields take 2 + 2 + 2 + 4 + 4 = 14 bytes; nothing is stored unless all of them
        // arrived.
        if (reader.failed()) return false;
        m_serverAttribute.wTableCount = tableCount;
        m_serverAttribute.wChairCount = chairCount;
        m_serverAttribute.wServerType = serverType;
        // An extra bit marks that the configuration has arrived. The close-game message tests it
        // later.
        m_serverAttribute.dwServerRule = serverRule | SR_CONFIGURED;
        m_serverAttribute.dwDisabledChair = disabledChair;
        // The table frame gets the rule with the added bit. If it rejects the layout, the
        // connection is closed, since no table could be shown.
        if (!m_tableFrame.ConfigTableFrame(tableCount, chairCount, disabledChair, m_serverAttribute.dwServerRule,
                                           serverType, m_serverAttribute.wServerID)) {
            CloseSocket();
            return false;
        }
        if (m_serverSink) m_serverSink->OnGRConfigServer();
        return true;
    }
    case kSubConfigProperty: {
        // One count byte, then 38 bytes per property: a count of 3 needs 115 bytes exactly. The
        // empty test comes first because the count is read from payload[0].
        if (payload.empty() || payload.size() != 1 + std::size_t{38} * payload[0]) return false;
        if (m_propertySink) m_propertySink->OnLoadProperty(payload.data(), payload.size());
        if (m_serverSink) m_serverSink->OnGRConfigProperty();
        return true;
    }
    case kSubConfigFinish:
        if (m_serverSink) m_serverSink->OnGRConfigFinish();
        return true;
    case kSubConfigUserRight: {
        std::uint32_t userRight = reader.read4Byte();
        if (reader.failed()) return false;
        m_userAttribute.dwUserRight = userRight;
        // A kernel that is not ready is skipped; the new right is still kept in the user
        // attribute. The first 4 bytes exist because the read above succeeded.
        if (m_kernel && m_kernel->IsProcessReady())
            sendToKernel(ipc_cmd::kMainConfig, ipc_cmd::kSubUserRight, payload.first(4));
        if (m_serverSink) m_serverSink->OnGRConfigUserRight();
        return true;
    }
    default: return true;
    }
}

// --- system messages

bool CMServerCenter::OnSocketMainSystem(std::uint16_t sub, Payload payload) {
    if (sub == kSubSystemMessage) {
        room_records::SystemMessage message;
        if (!room_records::readSystemMessage(payload, message)) return false;
        // The type is a set of bits, so one message can ask for several things. Closing the room
        // or link is tested first and ends the handling.
        if (message.type & (kSmtCloseRoom | kSmtCloseLink)) {
            if (m_serverSink) m_serverSink->OnGFServerClose(message.text);
            // Out of service before the close, so that the shut event does not cover the server's text.
            CloseSocket();
            return true;
        }
        if (message.type & kSmtCloseGame) {
            OnGameProcessClose(false);
            // The game is closed in any case, but the connection only once the room's
            // configuration has arrived.
            if (m_serverAttribute.dwServerRule & SR_CONFIGURED) {
                CloseSocket();
                if (m_serverSink) m_serverSink->OnGFServerClose(message.text);
            }
            return true;
        }
        // Reached only without a close bit. These two are independent, so a message with both bits
        // appears in the chat and as a system string.
        if ((message.type & kSmtChat) && m_chatSink) m_chatSink->InsertSystemChat(message.text);
        if (message.type & kSmtEject) showStringMessage(message.text);
        return true;
    }
    if (sub == kSubActionMessage) {
        PacketAide reader(payload);
        std::uint16_t type = reader.read2Byte();
        if (reader.failed()) return false;
        // Only the type is used: this message can close the connection but shows no text.
        if (type & (kSmtCloseRoom | kSmtCloseLink)) CloseSocket();
        return true;
    }
    // Other system messages count as handled, so they are not passed on to the lobby's sink.
    return true;
}
