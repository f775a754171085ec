/*
 * Takes each framed request to the log-on side, counts it, and routes it by main command and then
 * by sub-command to a handler that answers on the same connection. A log-on that passes its
 * password check issues a random dynamic password, and its entry in the shared map is what marks
 * the user as signed in for later service requests. Accounts live in the ledger, while rooms,
 * properties and rewards come from the data held by this object. So a client has to log on here
 * before the service handlers will find its account.
 */
#include "standin/logon/LogonServer.h"

#include "libQuenmarix/Logon/LogonMessages.h"
#include "standin/core/Packet.h"

#include <cstdio>

namespace standin {

using namespace logon;

// The server and ledger are held by reference and must outlive this object. The data is moved into
// a member, so changes made through rooms() show up in the next room list sent from here.
LogonServer::LogonServer(Server& server, Ledger& ledger, StandinData data)
    : m_server(server), m_ledger(ledger), m_data(std::move(data)) {}

std::uint16_t LogonServer::listen(std::uint16_t port) {
    // The stored port is the one the server returns, not the argument, so port() is meaningful
    // after this call even when the caller passed the default 0.
    m_port = m_server.listen(*this, port);
    return m_port;
}

std::string LogonServer::dynamicPassword(std::uint32_t userId) const {
    const auto found = m_dynamicPasswords.find(userId);
    return found == m_dynamicPasswords.end() ? std::string() : found->second;
}

std::size_t LogonServer::requests(std::uint16_t main, std::uint16_t sub) const {
    // Looking up with find leaves the map unchanged; a pair that has not been seen gives 0 instead
    // of creating an entry.
    const auto found = m_requests.find({main, sub});
    return found == m_requests.end() ? 0 : found->second;
}

std::int64_t LogonServer::today() const {
    // Turns the clock's seconds into a whole day number: 86399 gives day 0 and 90000 gives day 1.
    // Check-in and welfare compare these numbers, so their day changes at a fixed boundary, not 24
    // hours after the last use.
    return static_cast<std::int64_t>(m_server.timers().now() / 86400);
}

void LogonServer::onFrame(Connection& connection, TCP_Command command, std::span<const std::uint8_t> payload) {
    // Counted before the dispatch, so requests that are ignored or refused are included too.
    ++m_requests[{command.mainCommand, command.subCommand}];
    switch (command.mainCommand) {
    case kMainLogon: onLogon(connection, command.subCommand, payload); break;
    case kMainUserService:
    case kMainPlatform: onService(connection, command.mainCommand, command.subCommand, payload); break;
    default: std::fprintf(stderr, "stand-in log-on: ignored (%u, %u)\n", command.mainCommand, command.subCommand);
    }
}

void LogonServer::logonFailed(Connection& connection, std::string_view text) {
    Packet reply;
    // The user ID record serves here as a plain number in front of the text; the 1 is not anyone's
    // ID.
    reply.append(CMD_GP_UserID{1});
    reply.appendTrailingText(text);
    connection.send({kMainLogon, kSubLogonFailure}, reply);
}

// Order matters here: the dynamic password is stored first, then the success record goes out, then
// the rooms with their end mark, and last the property list.
void LogonServer::logonSucceeded(Connection& connection, Account& account) {
    // A fresh temporary password each log-on; bank and transfer requests must carry it.
    std::string dynamic;
    // Draws 32 hexadecimal digits, each picked by an index from 0 to 15.
    for (int i = 0; i < 32; ++i)
        dynamic += "0123456789abcdef"[m_server.randomBetween(0, 15)];
    // Replaces the password of an earlier log-on by the same user, so requests that carry the old
    // one are refused from now on.
    m_dynamicPasswords[account.userId] = dynamic;

    CMD_GP_LogonSuccess success;
    success.faceId = account.faceId;
    success.gender = account.gender;
    success.userId = account.userId;
    success.gameId = account.gameId;
    success.experience = account.experience;
    success.charm = account.charm;
    success.account = account.account;
    success.nickName = account.nickName;
    success.dynamicPassword = dynamic;
    success.gold = account.gold;
    success.bankGold = account.bankGold;
    success.memberOrder = account.memberOrder;
    connection.send({kMainLogon, kSubLogonSuccess}, encodeRecord(success));

    std::vector<tagGameServerWire> rooms;
    for (const RoomEntry& room : m_data.rooms) {
        tagGameServerWire wire;
        wire.kindId = room.kindId;
        wire.sortId = room.sortId;
        wire.serverId = room.serverId;
        wire.serverKind = room.serverKind;
        wire.serverType = room.serverType;
        wire.serverPort = room.port;
        wire.cellScore = room.cellScore;
        wire.enterScore = room.enterScore;
        wire.serverRule = room.serverRule;
        // The callback is optional, and calling an empty std::function would throw, hence the
        // test. With 120 from the data and 3 present, the list shows 123.
        wire.onLineCount = room.onLine + (m_present ? m_present(room.serverId) : 0);
        wire.fullCount = room.fullCount;
        wire.serverAddr = std::string("127.0.0.1");
        wire.serverName = room.name;
        rooms.push_back(std::move(wire));
    }
    // The division rounds down, so a message holds whole room records and stays within the frame
    // limit.
    constexpr std::size_t kPerMessage = kMaxFramePayload / tagGameServerWire::kSize;
    // Sends the rooms in batches: 7 rooms at 3 per message would go out as 3, 3 and 1. With no
    // rooms the loop sends nothing and the end mark below follows directly.
    for (std::size_t first = 0; first < rooms.size(); first += kPerMessage) {
        const std::size_t count = std::min(kPerMessage, rooms.size() - first);
        Packet list;
        list.appendList(std::span<const tagGameServerWire>(rooms).subspan(first, count));
        connection.send({kMainServerList, kSubListServer}, list);
    }
    connection.send({kMainServerList, kSubListFinish});

    CMD_GP_ConfigProperty config;
    // The cap of 128 bounds the loop below and also keeps the count within its 8-bit field.
    // Further properties are left out.
    config.count = static_cast<std::uint8_t>(std::min<std::size_t>(m_data.properties.size(), 128));
    for (std::size_t i = 0; i < config.count; ++i) {
        config.properties[i].index = m_data.properties[i].index;
        config.properties[i].gold = m_data.properties[i].gold;
    }
    // Sent unasked: the lobby's shop needs it, and it ends the conversation.
    connection.send({kMainMobileConfig, kSubConfigProperty}, encodeRecord(config));
}

void LogonServer::onLogon(Connection& connection, std::uint16_t sub, Payload payload) {
    switch (sub) {
    // Both forms carry an account name and a password digest in different records; once those are
    // extracted they share one check.
    case kSubLogonMultiKind:
    case kSubLogonAccounts: {
        std::string accountName;
        std::string digest;
        if (sub == kSubLogonMultiKind) {
            const auto request = decodeRecord<CMD_GP_LogonAccountsMultiKind>(payload);
            if (!request) return logonFailed(connection, "登录数据有误");
            accountName = request->account;
            digest = request->password;
        } else {
            const auto request = decodeRecord<CMD_GP_LogonAccounts>(payload);
            if (!request) return logonFailed(connection, "登录数据有误");
            accountName = request->account;
            digest = request->password;
        }
        Account* account = m_ledger.findAccount(accountName);
        // An unknown name and a wrong password give the same reply, whose text covers both cases.
        if (!account || !m_ledger.checkPassword(*account, digest)) {
            return logonFailed(connection, "帐号不存在或者密码输入有误");
        }
        return logonSucceeded(connection, *account);
    }
    case kSubLogonGameId: {
        const auto request = decodeRecord<CMD_GP_LogonGameID>(payload);
        // A payload that fails to decode becomes a null account, so the test below stops before it
        // reads the request.
        Account* account = request ? m_ledger.findGameId(request->gameId) : nullptr;
        if (!account || !m_ledger.checkPassword(*account, request->password)) {
            return logonFailed(connection, "帐号不存在或者密码输入有误");
        }
        return logonSucceeded(connection, *account);
    }
    case kSubLogonWeChat: {
        const auto request = decodeRecord<CMD_GP_LogonWeChat>(payload);
        if (!request || request->unionId.empty()) return logonFailed(connection, "登录数据有误");
        Account* account = m_ledger.findUnionId(request->unionId);
        if (!account) {
            // The first log-on with a union ID creates the account and makes the union ID's digest
            // its password. Later log-ons find the account and are checked against that same
            // digest.
            account = m_ledger.createAccount("wx_" + request->openId, request->nickName, request->unionIdDigest,
                                             m_data.newAccountGold);
            if (!account) return logonFailed(connection, "帐号已存在");
            // Set before saving, because the next log-on looks the account up by this ID.
            account->unionId = request->unionId;
            account->faceId = request->faceId;
            account->gender = request->gender;
            m_ledger.save();
        } else if (!m_ledger.checkPassword(*account, request->unionIdDigest)) {
            return logonFailed(connection, "帐号不存在或者密码输入有误");
        }
        return logonSucceeded(connection, *account);
    }
    case kSubRegister: {
        const auto request = decodeRecord<CMD_GP_RegisterAccounts>(payload);
        // The password must be exactly 32 characters long, the same length that the password
        // changes require.
        if (!request || request->account.empty() || request->password.size() != 32) {
            return logonFailed(connection, "注册数据有误");
        }
        // A null result is answered as a name already taken, so an existing account is not
        // overwritten by registering again.
        Account* account =
            m_ledger.createAccount(request->account, request->nickName, request->password, m_data.newAccountGold);
        if (!account) return logonFailed(connection, "此帐号已被注册，请换一个帐号");
        account->faceId = request->faceId;
        account->gender = request->gender;
        m_ledger.save();
        return logonSucceeded(connection, *account);
    }
    case kSubLogonGuest: return logonFailed(connection, "暂不支持游客登录");
    default: return;
    }
}

Account* LogonServer::signedIn(std::uint32_t userId) {
    // Signed in means that the user has an entry from a log-on handled by this object; it is tied
    // to the user ID, not to the connection.
    return m_dynamicPasswords.contains(userId) ? m_ledger.findUser(userId) : nullptr;
}

// Sends no reply itself. A correct digest is not enough: the user must have logged on first, and
// callers turn null into their own refusal.
Account* LogonServer::userByDigest(std::uint32_t userId, std::string_view digest) {
    Account* account = signedIn(userId);
    return account && m_ledger.checkPassword(*account, digest) ? account : nullptr;
}

Account* LogonServer::userByDynamicPassword(std::uint32_t userId, std::string_view dynamicPassword) {
    Account* account = signedIn(userId);
    // The subscript adds no entry, because signedIn has already found one for this user. An empty
    // password is refused before the comparison.
    return account && !dynamicPassword.empty() && m_dynamicPasswords[userId] == dynamicPassword ? account : nullptr;
}

void LogonServer::onService(Connection& connection, std::uint16_t main, std::uint16_t sub, Payload payload) {
    if (main == kMainPlatform) return onPlatform(connection, sub, payload);
    switch (sub) {
    case kSubOpenBank:
    case kSubSaveScore:
    case kSubTakeScore:
    case kSubTransferScore:
    case kSubQueryBankInfo:
    case kSubQueryTransferRecord:
    case kSubBankLogon:
    case kSubExchangeByIngot:
    case kSubExchangeByCharm:
    case kSubExchangeInfo:
    case kSubExchangeGift: return onBank(connection, sub, payload);
    case kSubCheckInQuery:
    case kSubCheckIn:
    case kSubCheckInPcQuery:
    case kSubCheckInPc:
    case kSubLottery:
    case kSubQueryLottery:
    case kSubQueryWelfare:
    case kSubClaimWelfare:
    case kSubTaskList:
    case kSubTakeTask:
    case kSubTaskReward: return onDaily(connection, sub, payload);
    // Whatever is neither bank nor daily business ends up in onAccount, which drops the
    // sub-commands it does not know without a reply.
    default: return onAccount(connection, sub, payload);
    }
}

} // namespace standin
