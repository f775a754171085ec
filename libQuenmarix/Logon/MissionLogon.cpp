/*
 * Carries a log-on conversation over one TCP socket and reports its progress to a sink. SetIPAddr
 * comes first, since it creates the socket without which the log-on calls return 0. A log-on call
 * encodes its request into m_buffer and connects; the link event then sends that buffer under the
 * sub command that m_kind selects. Replies arrive in OnEventTCPSocketRead, which puts the player's
 * data, the rooms and the property configuration into the shared stores and offers the sink
 * whatever was not handled here.
 */
#include "libQuenmarix/Logon/MissionLogon.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "libQuenmarix/Logon/LogonRecords.h"
#include "libQuenmarix/Storage/GlobalUnits.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/Wire/Md5.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include "engine/core/Singleton.h"

#include "engine/core/Log.h"

using namespace logon;

CMissionLogon::CMissionLogon() {
    // The object constructed last takes this pointer over from an earlier one.
    m_pMissionLogon = this;
}

CMissionLogon::~CMissionLogon() {
    if (m_socket) {
        // The sink is detached before closing, so that a shut event raised by the close cannot
        // reach an object under destruction.
        m_socket->SetTCPSocketSink(nullptr);
        m_socket->CloseSocket();
        // At program end the socket engine may already be gone; asking for the existing one avoids
        // creating it just to release a socket.
        if (auto* sockets = engine::existingSingleton<CMSocketEngine>()) sockets->releaseTCPSocket(m_socket);
    }
    // A newer object may hold the pointer by now, and destroying an older one must not clear it.
    if (m_pMissionLogon == this) m_pMissionLogon = nullptr;
}

// The socket is created once; later calls only change the address that the next connect uses. If
// creation fails the result is 0, and another call tries again.
int CMissionLogon::SetIPAddr(std::string_view host, std::uint16_t port) {
    m_host = std::string(host);
    m_port = port;
    if (!m_socket) {
        m_socket = CMSocketEngine::GetInstance()->CreateTCPSocket();
        if (m_socket) m_socket->SetTCPSocketSink(this);
    }
    return m_socket ? 1 : 0;
}

// Returns 1 when Connect succeeds or the socket was already open. The status is read before
// Connect, because afterwards it might no longer show the earlier state. With reportFailure false,
// a failure shows only in the result.
int CMissionLogon::connect(bool reportFailure) {
    if (!m_socket) return 0;
    // A connection that is still open (after a reply that does not end its conversation) gives the link event
    // again, and so the request goes out: that counts as success.
    const bool wasOpen = m_socket->GetSocketStatus() == kSocketConnected;
    const bool linked = m_socket->Connect(m_host, m_port) == 0;
    if (linked || wasOpen) return 1;
    // The transport reports nothing for a connect that failed; the player still has to hear of it.
    if (reportFailure && m_sink) m_sink->OnTCPSocketShut(kShutConnectFailed, false);
    return 0;
}

// Clearing the kind keeps a request prepared earlier from going out again on this link; the link
// event then only informs the sink.
int CMissionLogon::activeConnect(bool reportFailure) {
    m_kind = Kind::None;
    return connect(reportFailure);
}

// Closes the connection but keeps the socket object for the next connect. The result is 1 even
// without a socket.
int CMissionLogon::conclueMission() {
    if (m_socket) m_socket->CloseSocket();
    return 1;
}

// The request has to wait in m_buffer because it can only be sent once the link is up, so kind,
// bytes and length must all be set before connect. The body must fit the buffer, as the copy does
// not check; the longest one passed here is the WeChat record with 456 bytes.
int CMissionLogon::prepareAndConnect(Kind kind, std::span<const std::uint8_t> body) {
    m_kind = kind;
    m_buffer.fill(0);
    std::copy(body.begin(), body.end(), m_buffer.begin());
    m_length = static_cast<std::uint16_t>(body.size());
    return connect(true);
}

namespace {

/// The fields that the single-kind and the multi-kind account log-on share; only their kind lists differ.
template <class Body>
Body accountLogon(const CGlobalUnits& units, std::string_view account, const std::string& digest) {
    // The kind stays zero here, and the caller has to set it before encoding.
    Body body;
    body.plazaVersion = units.GetPlazaVersion();
    body.deviceType = units.GetDeviceType();
    body.password = digest;
    body.account = std::string(account);
    body.machineId = units.GetMachineID();
    body.mobilePhone = units.GetMobilePhone();
    return body;
}

} // namespace

int CMissionLogon::LoginAccount(std::string_view account, std::string_view password) {
    if (!m_socket) return 0;
    const CGlobalUnits& units = *CGlobalUnits::shared();
    // The success reply does not return this digest, so it is kept until storeLogonSuccess puts it
    // into the user record.
    m_keptDigest = md5(password);
    auto body = accountLogon<CMD_GP_LogonAccounts>(units, account, m_keptDigest);
    body.kindId = units.GetGameKindID();
    return prepareAndConnect(Kind::Account, encodeRecord(body));
}

// Offers the server the whole kind list instead of one kind. Unlike with LoginAccount, the sink is
// also told of the link.
int CMissionLogon::LoginAccount_Mut(std::string_view account, std::string_view password) {
    if (!m_socket) return 0;
    const CGlobalUnits& units = *CGlobalUnits::shared();
    m_keptDigest = md5(password);
    auto body = accountLogon<CMD_GP_LogonAccountsMultiKind>(units, account, m_keptDigest);
    body.kindIds = units.GetGameKindIDs();
    return prepareAndConnect(Kind::MultiKind, encodeRecord(body));
}

int CMissionLogon::LoginAccount_WeChat(std::string_view openId, std::string_view unionId, std::uint16_t faceId,
                                       std::uint8_t gender, std::string_view nickName) {
    if (!m_socket) return 0;
    CGlobalUnits& units = *CGlobalUnits::shared();
    // The union id plays the part of the password, so after a success the user record's
    // passwordDigest holds the digest of the union id.
    m_keptDigest = md5(unionId);
    CMD_GP_LogonWeChat body;
    body.kindIds = units.GetGameKindIDs();
    body.plazaVersion = units.GetPlazaVersion();
    body.deviceType = units.GetDeviceType();
    body.unionIdDigest = m_keptDigest;
    body.faceId = faceId;
    body.gender = gender;
    body.openId = std::string(openId);
    body.nickName = std::string(nickName);
    body.machineId = units.GetMachineID();
    body.mobilePhone = units.GetMobilePhone();
    body.unionId = std::string(unionId);
    return prepareAndConnect(Kind::WeChat, encodeRecord(body));
}

int CMissionLogon::LoginGameID(std::uint32_t gameId, std::string_view password) {
    if (!m_socket) return 0;
    CGlobalUnits& units = *CGlobalUnits::shared();
    m_keptDigest = md5(password);
    CMD_GP_LogonGameID body;
    // The record has one byte for the kind, so only kinds up to 255 arrive unchanged; 300 would go
    // out as 44.
    body.kindId = static_cast<std::uint8_t>(units.GetGameKindID());
    body.plazaVersion = units.GetPlazaVersion();
    body.deviceType = units.GetDeviceType();
    body.gameId = gameId;
    body.password = m_keptDigest;
    body.machineId = units.GetMachineID();
    body.mobilePhone = units.GetMobilePhone();
    return prepareAndConnect(Kind::GameId, encodeRecord(body));
}

// Sends at once instead of waiting for a link event, so the connection must already be open.
int CMissionLogon::sendOnLineCheck() {
    if (!m_socket) return 0;
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    const auto body = encodeRecord(CMD_GP_UserID{user ? user->userId : 0});
    return m_socket->SendData(kMainLogon, kSubOnLineCheck, body) > 0 ? 1 : 0;
}

// Sends the first m_length bytes and leaves the buffer as it is, so another link event with the
// same kind sends the same request again.
bool CMissionLogon::sendPrepared(std::uint16_t sub) {
    return m_socket && m_socket->SendData(kMainLogon, sub, std::span(m_buffer).first(m_length)) > 0;
}

void CMissionLogon::OnEventTCPSocketLink(std::uint16_t socketId, int error) {
    // Account and GameId return after sending, and the sink does not hear of the link. MultiKind
    // and WeChat send first and then report it; None only reports it.
    switch (m_kind) {
    case Kind::Account: sendPrepared(kSubLogonAccounts); return;
    case Kind::MultiKind: sendPrepared(kSubLogonMultiKind); break;
    case Kind::WeChat: sendPrepared(kSubLogonWeChat); break;
    case Kind::GameId: sendPrepared(kSubLogonGameId); return;
    case Kind::None: break;
    }
    if (m_sink) m_sink->OnTCPSocketLink(socketId, error);
}

void CMissionLogon::OnEventTCPSocketShut(std::uint16_t, std::uint8_t reason) {
    engine::log::info("OnEventTCPSocketShut - {}", reason);
    if (m_sink) m_sink->OnTCPSocketShut(reason, m_socket == nullptr);
}

// The result tells whether the message was consumed. One refused here, for an unknown sub command
// or a body that is too short, still goes to the sink with its original numbers and bytes.
bool CMissionLogon::OnEventTCPSocketRead(std::uint16_t, TCP_Command command, std::span<const std::uint8_t> data) {
    bool handled = false;
    switch (command.mainCommand) {
    case kMainLogon: handled = OnSocketMainLogon(command.subCommand, data); break;
    case kMainServerList: handled = OnSocketMainServerList(command.subCommand, data); break;
    case kMainMobileConfig:
        handled = command.subCommand == kSubConfigProperty && OnSocketSubConfigProperty(data);
        // Closes whether or not the configuration was accepted, so a refused one ends the
        // conversation too.
        conclueMission();
        if (handled) return true;
        break;
    default: break;
    }
    if (handled) return true;
    return m_sink && m_sink->OnTCPSocketRead(command.mainCommand, command.subCommand, data);
}

bool CMissionLogon::OnSocketMainLogon(std::uint16_t sub, std::span<const std::uint8_t> data) {
    switch (sub) {
    case kSubLogonSuccess: return OnSocketSubLogonSuccess(data);
    case kSubLogonFailure: return OnSocketSubLogonFailure(data);
    case kSubLogonFinish:
        engine::log::info("登录完成");
        if (!decodeRecord<CMD_GP_LogonFinish>(data)) return false;
        if (m_sink) m_sink->OnLogonFinish();
        return true;
    // Only logged: the sink gets no call of its own for this, and a body of another length than
    // four bytes is passed on to it as unhandled.
    case kSubValidateCard: engine::log::info("登陆失败(密保卡)"); return data.size() == 4;
    case kSubUpdateNotify: return OnSocketSubUpdateNotify(data);
    default: return false;
    }
}

bool CMissionLogon::OnSocketSubLogonSuccess(std::span<const std::uint8_t> data) {
    engine::log::info("登录成功");
    // Servers may append fields; a shorter body is refused before anything changes.
    if (data.size() < CMD_GP_LogonSuccess::kSize) return false;
    const auto reply = decodeRecord<CMD_GP_LogonSuccess>(data.first(CMD_GP_LogonSuccess::kSize));
    CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!reply || !user) return false;
    // Stored before the sink is told, so that OnLogonSuccess can already read the new identity and
    // balances. The connection stays open for the messages that follow.
    storeLogonSuccess(*reply, m_keptDigest, *user);
    if (m_sink) m_sink->OnLogonSuccess();
    return true;
}

bool CMissionLogon::OnSocketSubLogonFailure(std::span<const std::uint8_t> data) {
    engine::log::info("登录失败");
    if (data.size() < 4) return false;
    // Closed before the sink is told; the other way round, a connection that the sink opened from
    // OnLogonFailure would be closed here.
    m_socket->CloseSocket(kShutNormal);
    WireReader reader(data);
    std::uint32_t code = 0;
    // Read to move past the four bytes in front of the text; the sink receives the text alone.
    reader(code);
    // The limit is generous: a 24-byte body gives 12, while at most 10 two-byte characters remain
    // behind the code.
    const std::string text = reader.trailingText(data.size() / 2);
    if (m_sink) m_sink->OnLogonFailure(text);
    return true;
}

bool CMissionLogon::OnSocketSubUpdateNotify(std::span<const std::uint8_t> data) {
    engine::log::info("升级提示");
    // Only the head is decoded and anything behind it is ignored. A body shorter than the head is
    // refused with the connection left open.
    const auto head = data.size() >= CMD_GP_UpdateNotifyHead::kSize
                          ? decodeRecord<CMD_GP_UpdateNotifyHead>(data.first(CMD_GP_UpdateNotifyHead::kSize))
                          : std::nullopt;
    if (!head) return false;
    m_socket->CloseSocket(kShutNormal);
    // A required and an advised update are reported alike, with the same number and text. With
    // neither flag set the notice counts as handled, though the connection is already closed.
    if (head->mustUpdate == 1 || head->advise == 1) {
        return !(m_sink && m_sink->OnUpdateNotify(1, "游戏大厅已升级，您必须下载更新！"));
    }
    return true;
}

bool CMissionLogon::OnSocketMainServerList(std::uint16_t sub, std::span<const std::uint8_t> data) {
    switch (sub) {
    case kSubListKind: engine::log::info("类型信息"); return true;
    case kSubListServer: return OnSocketListServer(data);
    case kSubListInside: return true;
    case kSubListFinish:
        engine::log::info("列表完成");
        // The stored list handles its end before the sink moves on. Without a list this step is
        // skipped and the sink is still told.
        if (CServerListData* list = existingServerList()) list->OnEventListFinish();
        if (m_sink) m_sink->OnListFinish();
        return true;
    default: return false;
    }
}

bool CMissionLogon::OnSocketListServer(std::span<const std::uint8_t> data) {
    engine::log::info("房间列表, itemSize = {}, size = {}", tagGameServerWire::kSize, data.size());
    // The number of rooms comes from the length: 540 bytes / 180 = 3.
    const auto rooms = decodeList<tagGameServerWire>(data, data.size() / tagGameServerWire::kSize);
    if (!rooms) return false;
    CServerListData* list = CServerListData::shared();
    for (const tagGameServerWire& room : *rooms) {
        const tagGameServer kept = keptServer(room);
        // The pointer is to a local that ends with this turn of the loop, so it must not be held
        // beyond the call.
        list->InsertGameServer(&kept);
    }
    return true;
}

// A short body is filled up here, not refused as in the log-on success: 77 bytes give the count
// and two properties (1 + 2 * 38), and the other entries are zero.
bool CMissionLogon::OnSocketSubConfigProperty(std::span<const std::uint8_t> data) {
    engine::log::info("读取道具配置信息");
    // The record is read whole: a shorter one is completed with zeros, a longer one cut.
    const auto config =
        decodeAtMost<CMD_GP_ConfigProperty>(data.first(std::min(data.size(), CMD_GP_ConfigProperty::kSize)));
    CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    if (!config || !user) return false;
    storeConfigProperty(*config, *user);
    return true;
}

bool CMissionLogon::OnSocketServerOnline(std::span<const std::uint8_t> data) {
    engine::log::info("房间在线");
    WireReader reader(data);
    std::uint16_t count = 0;
    reader(count);
    // Each entry takes six bytes, a two-byte room id and a four-byte player count, so a count of 3
    // needs 18 bytes. Checking this before the loop means that a message cut short changes no
    // room.
    if (reader.failed() || count > reader.remaining() / 6) return false;
    CServerListData* list = CServerListData::shared();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t serverId = 0;
        std::uint32_t onLine = 0;
        reader(serverId, onLine);
        list->SetServerOnLineCount(serverId, onLine);
    }
    return true;
}
