/*
 * Runs one game room: it logs users on, seats them at tables, passes game messages to each table's
 * game and books the results in the ledger. Frames arrive at onFrame, which finds the user by
 * connection and hands on to the user, frame or game handlers; a game answers through its table's
 * Context, which leads back into the room. The room owns the users, while tables hold plain
 * pointers to them, so a user must leave the chair before being erased. A seat is recorded twice,
 * in the table's chairs and in the user's own fields, and both must change together. Rounds begin
 * in tryStart and end in concludeRound, except in continuous games, which stay in play from the
 * first join on.
 */
#include "standin/room/RoomServer.h"

#include "libQuenmarix/Logon/LogonRequests.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "standin/core/Packet.h"
#include "standin/core/Robots.h"

#include <algorithm>
#include <cstdio>

namespace standin {

using namespace room_cmd;

namespace {

// A log-on payload of any other length is refused, whatever its fields hold.
constexpr std::size_t kLogonSize = 213;
/// A room of this server kind is entered with its password.
constexpr std::uint16_t kKindPassword = 0x0002;
// Table and chair take the first four bytes; the rest counts for the length check only and is not
// read.
constexpr std::size_t kSitDownSize = 70;
/// The room's rule bit that lets a player sit down at a table whose round is under way.
constexpr std::uint32_t kRuleJoinPlaying = 0x10;
// The status values used here are 0 gone, 1 standing, 2 seated, 3 ready, 5 playing and 6 offline.
// Their order matters: "below kReady" means not yet ready, and "kPlaying or above" takes in the
// offline player, who is still part of the round.
constexpr std::uint8_t kReady = 3;
constexpr std::uint8_t kPlaying = 5;
/// In a round whose player lost the connection: the seat is kept for the player's return.
constexpr std::uint8_t kOffline = 6;

} // namespace

// Owned by m_users through a unique_ptr, so its address stays the same while that list grows or
// shrinks, and the pointers in the chairs stay valid until leaveRoom.
struct RoomServer::User {
    std::uint32_t userId = 0;
    std::uint32_t gameId = 0;
    std::string nickName;
    std::uint16_t faceId = 0;
    std::uint8_t gender = 0;
    Account* account = nullptr; ///< null for a robot
    // Holds a robot's money, which has no account in the ledger; for a player it is unused, as
    // score() then reads the account's gold.
    Score robotScore = 0;
    // Table and chair are set together by setStatus: both name a seat, or both hold their "none"
    // value.
    TableId table = kNoTable;
    ChairId chair = kNoChair;
    std::uint8_t status = 1;
    /// 0 while the user has no connection (a robot, or a player whose seat is kept).
    std::uint64_t connectionId = 0;
    // Weak, so that the user does not keep a closed connection alive; once it has expired, sendTo
    // quietly sends nothing.
    std::weak_ptr<Connection> connection;
    /// Counts dropped connections, so that the countdown of an earlier drop does nothing.
    std::uint64_t drops = 0;
    /// The client sent its game option: game messages may go to it.
    bool frameReady = false;

    bool robot() const { return account == nullptr; }
    Score score() const { return account ? account->gold : robotScore; }
};

struct RoomServer::Table {
    TableId index = 0;
    // One entry for each chair, null where nobody sits. The pointers do not own the users.
    std::vector<User*> chairs;
    std::unique_ptr<TableGame> game;
    std::unique_ptr<Context> context;
    // For a continuous game this becomes true with the first join and stays so, since
    // concludeRound returns before clearing it.
    bool playing = false;
    /// Counts rounds, so that a game's timer of an ended round does nothing.
    std::uint64_t round = 0;
    /// The accounts of players who left the round in play, by chair: the round's result is theirs, not that of
    /// whoever sat down on the chair since to watch it out.
    std::vector<Account*> leftRound;
    /// The users whose seat waits for them through the round, by chair (0 for none): players who left a round of a
    /// game that keeps the seat of one who leaves.
    std::vector<std::uint32_t> heldFor;
};

// What a table's game sees of the room. It refers to its table, which lives on the heap behind a
// unique_ptr, so the reference holds while the list of tables grows. A chair number out of range
// is treated like an empty chair in the queries, in send and in settle.
class RoomServer::Context final : public TableContext {
public:
    Context(RoomServer& room, Table& table) : m_room(room), m_table(table) {}

    std::uint16_t chairCount() const override { return static_cast<std::uint16_t>(m_table.chairs.size()); }
    bool occupied(ChairId chair) const override { return chair < m_table.chairs.size() && m_table.chairs[chair]; }
    bool isRobot(ChairId chair) const override { return occupied(chair) && m_table.chairs[chair]->robot(); }
    Score score(ChairId chair) const override { return occupied(chair) ? m_table.chairs[chair]->score() : 0; }
    std::string nickName(ChairId chair) const override {
        return occupied(chair) ? m_table.chairs[chair]->nickName : std::string();
    }
    std::uint32_t userId(ChairId chair) const override { return occupied(chair) ? m_table.chairs[chair]->userId : 0; }
    // Messages to an empty chair, a robot or a client that has not yet sent its game option are
    // dropped. Such a client is not left behind: the scene it gets with its option shows the state
    // of the game.
    void send(ChairId chair, std::uint16_t sub, std::span<const std::uint8_t> payload) override {
        if (!occupied(chair)) return;
        const User& user = *m_table.chairs[chair];
        if (user.frameReady) m_room.sendTo(user, {kMainGame, sub}, payload);
    }
    void broadcast(std::uint16_t sub, std::span<const std::uint8_t> payload) override {
        for (ChairId chair = 0; chair < m_table.chairs.size(); ++chair)
            send(chair, sub, payload);
    }
    // Remembers the round in which the timer was set. If that was round 7, the end of the round
    // makes it 8 and the next start makes it 9, so a late callback finds another number and does
    // not run. In a continuous game the number never changes, and the timers run on.
    void after(double seconds, std::function<void()> callback) override {
        const std::uint64_t round = m_table.round;
        m_room.m_server.timers().after(seconds, m_room.m_alive, [this, round, callback = std::move(callback)] {
            if (m_table.round == round && m_table.playing) callback();
        });
    }
    std::mt19937_64& random() override { return m_room.m_server.random(); }
    void conclude(std::span<const Score> changes) override { m_room.concludeRound(m_table, changes); }
    // Books a change in the middle of a round, without ending it. The money changes before
    // sendScore, so the room hears the new amount; a change of zero causes neither a message nor a
    // save.
    void settle(ChairId chair, Score change) override {
        if (!occupied(chair) || change == 0) return;
        User& user = *m_table.chairs[chair];
        if (user.account)
            user.account->gold += change;
        else
            user.robotScore += change;
        m_room.sendScore(user);
        m_room.m_ledger.save();
    }

private:
    RoomServer& m_room;
    Table& m_table;
};

RoomServer::RoomServer(Server& server, Ledger& ledger, DynamicPasswords passwords, RoomEntry& room,
                       TableGameFactory factory, Options options)
    : m_server(server), m_ledger(ledger), m_passwords(std::move(passwords)), m_room(room),
      m_factory(std::move(factory)), m_options(options) {
    // Each table gets a game of its own from the factory, so no two tables share the state of a
    // round through this room.
    for (TableId index = 0; index < m_options.tableCount; ++index) {
        auto table = std::make_unique<Table>();
        table->index = index;
        table->chairs.assign(m_options.chairCount, nullptr);
        table->game = m_factory();
        table->context = std::make_unique<Context>(*this, *table);
        m_tables.push_back(std::move(table));
    }
    // Must come after the loop: the robots are put on chairs of existing tables, and a continuous
    // game gets its joins right here.
    placeRobots();
}

RoomServer::~RoomServer() {
    // The connections hold this room as their handler: each closes, and reports its close, while the room still
    // exists. Nobody comes back to a room that goes, so no seat is kept.
    m_closing = true;
    // The strong pointers are collected first, so that each connection lives until its close has
    // returned and the closing loop does not depend on m_connections.
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& weak : m_connections)
        if (auto connection = weak.lock()) open.push_back(std::move(connection));
    for (const auto& connection : open)
        connection->close();
}

// Unlike the destructor, this leaves m_closing unset, so a player in a round keeps the seat if the
// game allows an absence. The result counts the connections that were open at the call.
std::size_t RoomServer::dropConnections() {
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& weak : m_connections)
        if (auto connection = weak.lock(); connection && connection->isOpen()) open.push_back(std::move(connection));
    for (const auto& connection : open)
        connection->close();
    return open.size();
}

std::size_t RoomServer::sendSystemMessage(std::uint16_t type, std::string_view text) {
    Packet message;
    // The length field counts UTF-16 units plus one: the text "abc" gives 4.
    message.append(type).append(static_cast<std::uint16_t>(CMUtf8::utf8_ucs2(text).size() + 1));
    message.appendTrailingText(text);
    std::size_t sent = 0;
    for (const auto& user : m_users) {
        // Only seated players whose client has sent its game option are reached, and the returned
        // count covers just these.
        if (user->robot() || user->table == kNoTable || !user->frameReady || user->connection.expired()) continue;
        sendTo(*user, {kMainGameFrame, frame_cmd::kSubSystemMessage}, message);
        ++sent;
    }
    return sent;
}

void RoomServer::onOpened(Connection& connection) {
    // Expired entries go whenever a new connection comes, so the list does not grow with every
    // connection the room has ever had.
    std::erase_if(m_connections, [](const auto& weak) { return weak.expired(); });
    m_connections.push_back(std::static_pointer_cast<Connection>(connection.shared_from_this()));
}

std::uint16_t RoomServer::listen() {
    // The port goes into the room entry too, so whoever reads that entry learns where the room
    // listens.
    m_room.port = m_server.listen(*this);
    return m_room.port;
}

// Empty if the user is not in the room at all; a user who is merely standing yields a seat with
// kNoTable and kNoChair. Robots are found as well.
std::optional<RoomServer::Seat> RoomServer::seatOf(std::uint32_t userId) const {
    for (const auto& user : m_users)
        if (user->userId == userId) return Seat{user->table, user->chair, user->status};
    return std::nullopt;
}

void RoomServer::placeRobots() {
    std::uint32_t next = Robots::kFirstUserId;
    // A setting for more robot tables than there are tables is cut to the table count, which keeps
    // the index below within m_tables.
    const std::uint16_t tables = std::min(m_options.robotTables, m_options.tableCount);
    for (TableId table = 0; table < tables; ++table) {
        // Robots take the open chairs but one, by default the last, which stays free for a player.
        std::vector<ChairId> open;
        for (ChairId chair = 0; chair < m_options.chairCount; ++chair)
            if (!chairClosed(chair)) open.push_back(chair);
        // With four open chairs 0 to 3 and playerChair 3, the robots get 0, 1 and 2. If
        // playerChair is closed or does not exist, the last open chair is given up instead; with a
        // single open chair, no robot sits down.
        if (const auto kept = std::ranges::find(open, m_options.playerChair); kept != open.end())
            open.erase(kept);
        else if (!open.empty())
            open.pop_back();
        for (const ChairId chair : open) {
            auto robot = std::make_unique<User>();
            robot->userId = next;
            robot->gameId = Robots::gameId(next);
            robot->nickName = Robots::nickName(next);
            robot->faceId = static_cast<std::uint16_t>(next % 8);
            robot->robotScore = 1'000'000;
            robot->table = table;
            robot->chair = chair;
            // Robots are ready from the start, so the table waits only for its players.
            robot->status = kReady;
            m_tables[table]->chairs[chair] = robot.get();
            // Taken before the move, which empties the local pointer; the user itself stays where
            // it is.
            User& seated = *robot;
            m_users.push_back(std::move(robot));
            ++next;
            if (m_tables[table]->game->continuous()) joinContinuous(*m_tables[table], seated);
        }
    }
}

// A player whose seat is kept has connection id 0, and one who came back has the id of the new
// connection, so a late close of the old connection matches nobody.
RoomServer::User* RoomServer::userOf(const Connection& connection) {
    for (const auto& user : m_users)
        if (!user->robot() && user->connectionId == connection.id()) return user.get();
    return nullptr;
}

// Searches the robots too, unlike userOf. The pointer is good only until the user leaves the room.
RoomServer::User* RoomServer::findUser(std::uint32_t userId) {
    for (const auto& user : m_users)
        if (user->userId == userId) return user.get();
    return nullptr;
}

void RoomServer::sendTo(const User& user, TCP_Command command, Payload payload) {
    if (auto connection = user.connection.lock()) connection->send(command, payload);
}

void RoomServer::broadcast(TCP_Command command, Payload payload) {
    for (const auto& user : m_users)
        if (!user->robot()) sendTo(*user, command, payload);
}

// The fields follow each other without names, so their order and widths are the message format. A
// robot has no account and gets zeros for member order, bank gold and experience.
std::vector<std::uint8_t> RoomServer::userRecord(const User& user) const {
    Packet record;
    record.append(user.gameId).append(user.userId).append(user.faceId).append(std::uint32_t{0});
    record.append(user.gender).append(std::uint8_t{user.account ? user.account->memberOrder : std::uint8_t{0}});
    record.append(user.table).append(user.chair).append(user.status);
    record.append(user.score()).append(user.account ? user.account->bankGold : Score{0});
    record.append(std::uint32_t{0}).append(std::uint32_t{0}).append(std::uint32_t{0}).append(std::uint32_t{0});
    record.append(user.account ? user.account->experience : std::uint32_t{0}).append(std::uint8_t{0});
    const std::u16string nick = CMUtf8::utf8_ucs2(user.nickName);
    // The length field is in bytes while appendText is given the number of UTF-16 units: a name of
    // four letters writes 8 here and passes 4 below.
    record.append(static_cast<std::uint16_t>(nick.size() * 2)).append(std::uint16_t{10});
    record.appendText(user.nickName, nick.size());
    return record.bytes();
}

void RoomServer::onFrame(Connection& connection, TCP_Command command, Payload payload) {
    // The only command accepted from a connection without a user; anything else before log-on
    // closes the connection.
    if (command.mainCommand == kMainLogon && command.subCommand == kSubLogonUser) return onLogon(connection, payload);
    User* user = userOf(connection);
    if (user == nullptr) return connection.close();
    switch (command.mainCommand) {
    case kMainUser: return onUser(*user, command.subCommand, payload);
    case kMainGameFrame: return onFrameMessage(*user, command.subCommand, payload);
    case kMainGame: {
        if (user->table == kNoTable) return;
        Table& table = *m_tables[user->table];
        // Someone who sat down during the round only to watch has status 2 or 3, so the messages
        // of that client do not reach the game.
        if (!table.playing || user->status < kPlaying) return;
        // The game returns false for a message it rejects. The close may lead to onClosed and
        // remove the user, so nothing uses the user afterwards.
        if (!table.game->onMessage(*table.context, user->chair, command.subCommand, payload)) connection.close();
        return;
    }
    // An unknown main command is only logged; the connection stays open.
    default: std::fprintf(stderr, "stand-in room: ignored (%u, %u)\n", command.mainCommand, command.subCommand);
    }
}

void RoomServer::onLogon(Connection& connection, Payload payload) {
    // The fields are read before any check. This is harmless because a short payload is caught
    // below, by its length or by the reader's failed state, before a value is acted on.
    PacketAide reader(payload);
    reader.skip(11);
    const std::uint32_t userId = reader.read4Byte();
    const std::string password = reader.readText(33);
    const std::string roomPassword = reader.readText(33);
    Account* account = m_ledger.findUser(userId);
    // Without a password source the issued password is empty, and the check below refuses an empty
    // one; so a user gets in only with a password that was issued.
    const std::string issued = m_passwords ? m_passwords(userId) : std::string();
    const auto refuse = [&connection](std::string_view text) {
        Packet refusal;
        refusal.append(std::uint32_t{1}).appendTrailingText(text);
        connection.send({kMainLogon, kSubLogonFailure}, refusal);
        connection.closeAfterSending();
    };
    if (payload.size() != kLogonSize || reader.failed() || account == nullptr || issued.empty() || issued != password)
        return refuse("登录房间失败，请重新登录！");
    if ((m_room.serverKind & kKindPassword) != 0 && roomPassword != m_room.password)
        return refuse("房间密码错误，请重新输入！");
    // A second log-on of the same user replaces the first connection.
    if (User* existing = findUser(userId))
        if (auto old = existing->connection.lock()) old->close();
    // Looked up again, because closing the old connection may have removed the user or turned it
    // into an offline one; the earlier pointer may no longer be valid.
    if (User* held = findUser(userId)) {
        // A player whose seat was kept through a dropped connection comes back to it.
        if (held->status == kOffline) return returnToSeat(connection, *held);
        // A user who is still listed and not offline, such as a robot with this id, is left alone;
        // going on would put the same id into the room twice.
        return connection.close();
    }

    auto user = std::make_unique<User>();
    user->userId = userId;
    user->gameId = account->gameId;
    user->nickName = account->nickName;
    user->faceId = account->faceId;
    user->gender = account->gender;
    user->account = account;
    user->connectionId = connection.id();
    user->connection = std::static_pointer_cast<Connection>(connection.shared_from_this());
    // Outlives the move into m_users at the end.
    User& own = *user;
    sendRoom(connection, own);
    const std::vector<std::uint8_t> record = userRecord(own);
    // Sent while the newcomer is not yet in m_users, so only the others get it; the newcomer
    // already had the own record from sendRoom.
    broadcast({kMainUser, kSubUserEnter}, record);
    m_users.push_back(std::move(user));
}

// The countdown set by keepSeat may still be running, but it finds the status no longer offline
// and does nothing.
void RoomServer::returnToSeat(Connection& connection, User& user) {
    // The others see the player back before the new connection hears anything.
    setStatus(user, user.table, user.chair, kPlaying);
    user.connectionId = connection.id();
    user.connection = std::static_pointer_cast<Connection>(connection.shared_from_this());
    // The new client has to send its game option first; until then the game's messages to this
    // chair are dropped.
    user.frameReady = false;
    // The own record names the seat, so the client goes back into the game as soon as its log-on finishes.
    sendRoom(connection, user);
    Table& table = *m_tables[user.table];
    // Comes last, when the user has the playing status and the new connection again.
    table.game->onReturn(*table.context, user.chair);
}

// Sends everything a client needs to show the room, for a new log-on and for a return to a kept
// seat alike.
void RoomServer::sendRoom(Connection& connection, const User& own) {
    connection.send({kMainLogon, kSubLogonSuccess}, Packet().append(std::uint32_t{0}).append(std::uint32_t{0}));
    connection.send({kMainConfig, kSubConfigServer}, Packet()
                                                         .append(m_options.tableCount)
                                                         .append(m_options.chairCount)
                                                         .append(m_room.serverType)
                                                         .append(m_room.serverRule)
                                                         .append(m_options.disabledChairs));
    // The room's shop lists only the properties configured here, the member cards 22-25 among them.
    Packet properties;
    // The count is a single byte and is capped at 128. The loop uses the same number, so with 200
    // properties configured, 128 are announced and 128 follow.
    const auto propertyCount = static_cast<std::uint8_t>(std::min<std::size_t>(m_properties.size(), 128));
    properties.append(propertyCount);
    for (std::size_t i = 0; i < propertyCount; ++i) {
        logon::tagPropertyInfoWire entry;
        entry.index = m_properties[i].index;
        entry.gold = m_properties[i].gold;
        properties.append(entry);
    }
    connection.send({kMainConfig, kSubConfigProperty}, properties);
    // The own record goes first. The loop then skips it, since a returning player is already in
    // m_users, while a new one is not.
    connection.send({kMainUser, kSubUserEnter}, userRecord(own));
    for (const auto& other : m_users)
        if (other.get() != &own) connection.send({kMainUser, kSubUserEnter}, userRecord(*other));
    Packet tables;
    tables.append(static_cast<std::uint16_t>(m_tables.size()));
    for (const auto& table : m_tables)
        tables.append(std::uint8_t{0})
            .append(static_cast<std::uint8_t>(table->playing ? 1 : 0))
            .append(std::uint32_t{0});
    connection.send({kMainStatus, kSubTableInfo}, tables);
    // The list finishes only after log-on finished, or no game of 100 chairs or 1 chair starts.
    connection.send({kMainLogon, kSubLogonFinish});
    connection.send({kMainConfig, kSubConfigFinish});
}

void RoomServer::onUser(User& user, std::uint16_t sub, Payload payload) {
    PacketAide reader(payload);
    switch (sub) {
    case kSubUserSitDown: {
        const TableId table = reader.read2Byte();
        const ChairId chair = reader.read2Byte();
        // Reading beyond the end only marks the reader as failed, so table and chair are not used
        // before this check.
        if (payload.size() != kSitDownSize || reader.failed()) return requestFailure(user, "请求无效");
        // No table named (as a grouping room asks): the room picks the seat.
        if (table == kNoTable) return seatAnywhere(user);
        // A table named without a chair means any chair there: the first that is empty and not
        // closed. sitDown still applies its own checks to it.
        if (chair == kNoChair && table < m_tables.size()) {
            const auto& chairs = m_tables[table]->chairs;
            for (ChairId free = 0; free < chairs.size(); ++free)
                if (chairs[free] == nullptr && !chairClosed(free)) return sitDown(user, table, free);
            return requestFailure(user, "此桌已满，请换一张桌子！");
        }
        return sitDown(user, table, chair);
    }
    case kSubUserChairRequest: return seatAnywhere(user);
    case kSubUserStandUp: return standUp(user);
    case kSubBuyProperty: return buyProperty(user, payload);
    case kSubUserInfoRequest: {
        // The client heard of a user it does not know: it gets the record.
        const std::uint32_t wanted = reader.read4Byte();
        if (reader.failed()) return;
        for (const auto& other : m_users)
            if (other->userId == wanted) return sendTo(user, {kMainUser, kSubUserEnter}, userRecord(*other));
        return;
    }
    default: return;
    }
}

// Looks for a player's held seat before any other, then takes the first free chair in table order.
void RoomServer::seatAnywhere(User& user) {
    if (returnToHeldSeat(user)) return;
    // The tables in order, and the robots sit on the first ones, so that a round starts.
    for (const auto& table : m_tables) {
        // Passes over tables whose round cannot be joined, and the user's present table, so that a
        // seated player who asks again is moved to another one.
        if ((table->playing && !joinsInPlay(*table)) || table->index == user.table) continue;
        for (ChairId chair = 0; chair < table->chairs.size(); ++chair)
            if (table->chairs[chair] == nullptr && !chairClosed(chair)) return sitDown(user, table->index, chair);
    }
    requestFailure(user, "暂时没有空位，请稍后再试！");
}

// Checks the whole purchase first and takes the money after that, so a refused one changes
// nothing.
void RoomServer::buyProperty(User& user, Payload payload) {
    constexpr std::size_t kBuySize = 11;
    constexpr std::uint16_t kFirstMemberProperty = 22;
    constexpr std::uint16_t kLastMemberProperty = 25;
    PacketAide reader(payload);
    reader.skip(3);
    const std::uint16_t index = reader.read2Byte();
    // A count of zero is taken as one.
    const std::uint16_t count = std::max<std::uint16_t>(reader.read2Byte(), 1);
    const auto property = std::ranges::find(m_properties, index, &PropertyEntry::index);
    // At 500 gold apiece and a count of 3 the price is 1500. An unknown property gets price 0, but
    // the check below refuses it for not being found.
    const Score price = property != m_properties.end() ? property->gold * count : 0;
    // Each of these cases gets the same reply, including a malformed request. The order matters:
    // the account is tested for null before its gold is read.
    if (payload.size() != kBuySize || reader.failed() || user.account == nullptr || property == m_properties.end() ||
        price > user.account->gold) {
        Packet failure;
        failure.appendBytes(std::array<std::uint8_t, 6>{}).appendTrailingText("您的游戏币不足，购买道具失败！");
        return sendTo(user, {kMainUser, kSubPropertyFailure}, failure);
    }
    user.account->gold -= price;
    // The buyer is the target: the request names no other.
    Packet success;
    success.append(std::uint8_t{0}).append(std::uint16_t{0}).append(index).append(user.userId).append(user.userId);
    sendTo(user, {kMainUser, kSubPropertySuccess}, success);
    if (index >= kFirstMemberProperty && index <= kLastMemberProperty) {
        // Properties 22 to 25 become member orders 1 to 4. The whole room is told, and userRecord
        // shows the new order to those who log on later.
        user.account->memberOrder = static_cast<std::uint8_t>(index - 21);
        broadcast({kMainUser, kSubPropertyEffect}, Packet().append(user.userId).append(user.account->memberOrder));
    }
    sendScore(user);
    m_ledger.save();
}

// Announces a user's money outside the end of a round. The layout is that of the score message in
// concludeRound, but the five last fields, where that one marks a win, a loss or a draw, stay zero
// here.
void RoomServer::sendScore(const User& user) {
    Packet score;
    score.append(user.userId).append(user.score()).append(Score{0});
    score.append(user.account ? user.account->bankGold : Score{0}).append(Score{0});
    for (int field = 0; field < 5; ++field)
        score.append(std::uint32_t{0});
    broadcast({kMainUser, kSubUserScore}, score);
}

void RoomServer::requestFailure(User& user, std::string_view text) {
    Packet failure;
    failure.append(std::uint32_t{1}).appendTrailingText(text);
    sendTo(user, {kMainUser, kSubRequestFailure}, failure);
}

// Refusals come before the old seat is given up, so a player who is turned away stays seated where
// he was.
void RoomServer::sitDown(User& user, TableId tableId, ChairId chair) {
    if (tableId >= m_tables.size() || chair >= m_options.chairCount || chairClosed(chair))
        return requestFailure(user, "请求无效");
    // A player with a held seat is led back to it, whichever table and chair the request named.
    if (returnToHeldSeat(user)) return;
    Table& table = *m_tables[tableId];
    // heldFor is empty until somebody leaves a round of a game that keeps seats, hence the test of
    // its size. A held chair looks empty in chairs but is refused to others.
    const bool held = chair < table.heldFor.size() && table.heldFor[chair] != 0;
    if (table.chairs[chair] != nullptr || held) return requestFailure(user, "此座位已有玩家，请换一个座位！");
    if (table.playing && !joinsInPlay(table)) return requestFailure(user, "游戏已经开始了，暂时不能进入！");
    // Covers the playing and the offline status, so nobody can leave a running round by choosing
    // another seat.
    if (user.status >= kPlaying) return requestFailure(user, "您正在游戏中，暂时不能离开，请先结束当前游戏！");
    if (user.score() < m_room.enterScore) return requestFailure(user, "您的游戏币不足，不能进入此房间！");
    // Giving up the old chair may start a round at that table, if the players left there are all
    // ready.
    if (user.table != kNoTable) standUp(user);
    table.chairs[chair] = &user;
    user.frameReady = false;
    setStatus(user, tableId, chair, 2);
    if (table.game->continuous()) joinContinuous(table, user);
}

// Brings a player who left a round in play back to the chair kept in heldFor. Returns true if it
// did, and the caller then has nothing more to do; a seated user is never moved by it.
bool RoomServer::returnToHeldSeat(User& user) {
    if (user.table != kNoTable) return false;
    for (auto& held : m_tables) {
        Table& table = *held;
        const auto place = std::ranges::find(table.heldFor, user.userId);
        if (!table.playing || place == table.heldFor.end()) continue;
        // The position in heldFor is the chair number: an id found in the third entry means chair
        // 2.
        const auto chair = static_cast<ChairId>(place - table.heldFor.begin());
        *place = 0;
        // Back in the round: its result is the seated player's again.
        if (chair < table.leftRound.size()) table.leftRound[chair] = nullptr;
        // The chair is still empty, because sitDown refuses a held one.
        table.chairs[chair] = &user;
        user.frameReady = false;
        setStatus(user, table.index, chair, kPlaying);
        // Called once the player is in the chair and has the playing status, so the game finds the
        // seat occupied when it asks the context.
        table.game->onReturn(*table.context, chair);
        return true;
    }
    return false;
}

bool RoomServer::joinsInPlay(const Table& table) const {
    // A room whose rule lets players join a round in play seats them to watch it out; the scene tells them so.
    return table.game->continuous() || (m_room.serverRule & kRuleJoinPlaying) != 0;
}

// A continuous game has no common start: whoever sits down is playing at once, without a ready
// message, and the table counts as in play.
void RoomServer::joinContinuous(Table& table, User& user) {
    table.playing = true;
    setStatus(user, user.table, user.chair, kPlaying);
    table.game->onJoin(*table.context, user.chair);
}

void RoomServer::standUp(User& user) {
    if (user.table == kNoTable) return;
    Table& table = *m_tables[user.table];
    const ChairId chair = user.chair;
    // Emptied before the game hears of the leave, so that the context already shows the chair as
    // free.
    table.chairs[chair] = nullptr;
    user.frameReady = false;
    if (table.playing && user.status >= kPlaying) {
        if (user.account && !table.game->continuous()) {
            // Recorded before onLeave, because the game may end the round from within that call,
            // and concludeRound needs the account to book the leaver's result.
            table.leftRound.resize(table.chairs.size());
            table.leftRound[chair] = user.account;
            if (table.game->keepsSeatOnLeave()) {
                table.heldFor.resize(table.chairs.size());
                // The user id is kept instead of a pointer, since the player may leave the room,
                // which destroys the user, and log on again later.
                table.heldFor[chair] = user.userId;
            }
        }
        table.game->onLeave(*table.context, chair);
    }
    setStatus(user, kNoTable, kNoChair, 1);
    // The player who left may have been the only one not ready, so the rest may start now. During
    // a round this does nothing.
    tryStart(table);
}

// Changes the user's own fields and tells every connected player, the user included. It does not
// touch the table's chairs; the callers do that themselves.
void RoomServer::setStatus(User& user, TableId table, ChairId chair, std::uint8_t status) {
    user.table = table;
    user.chair = chair;
    user.status = status;
    broadcast({kMainUser, kSubUserStatus}, Packet().append(user.userId).append(table).append(chair).append(status));
}

void RoomServer::onFrameMessage(User& user, std::uint16_t sub, Payload) {
    if (user.table == kNoTable) return;
    Table& table = *m_tables[user.table];
    if (sub == frame_cmd::kSubGameOption) {
        // From here on the context lets game messages through to this client.
        user.frameReady = true;
        sendTo(user, {kMainGameFrame, frame_cmd::kSubGameStatus},
               Packet().append(table.game->gameStatus()).append(std::uint8_t{0}));
        // The scene is made for the user's own chair, so a game can show each player a different
        // view.
        sendTo(user, {kMainGameFrame, frame_cmd::kSubGameScene}, table.game->scene(user.chair));
        if (table.playing) table.game->onSceneTaken(*table.context, user.chair);
        return;
    }
    // Only a seated player who is not ready yet gets here. A repeated ready message, or one sent
    // during a round, changes nothing.
    if (sub == frame_cmd::kSubUserReady && user.status < kReady) {
        setStatus(user, user.table, user.chair, kReady);
        tryStart(table);
    }
}

// Called whenever a chair empties or somebody becomes ready; starts the round once all conditions
// hold, and otherwise leaves the table as it is.
void RoomServer::tryStart(Table& table) {
    if (table.playing || table.game->continuous()) return;
    std::uint16_t players = 0;
    bool person = false;
    for (User* user : table.chairs) {
        if (user == nullptr) continue;
        // One seated player who is not ready holds up the whole table.
        if (user->status != kReady) return;
        ++players;
        person = person || !user->robot();
    }
    // Robots wait for a person: a hand among robots alone would keep the table busy, and nobody could sit down.
    if (players < table.game->minimumPlayers() || !person) return;
    // Set before onStart, because timers that the game sets there check both the flag and the
    // round number when they fire.
    table.playing = true;
    ++table.round;
    for (User* user : table.chairs)
        if (user) setStatus(*user, user->table, user->chair, kPlaying);
    broadcast({kMainStatus, kSubTableStatus},
              Packet().append(table.index).append(std::uint8_t{0}).append(std::uint8_t{1}));
    table.game->onStart(*table.context);
}

// Books the result of each chair, returns the seated users to status 2 and frees the table for the
// next round.
void RoomServer::concludeRound(Table& table, std::span<const Score> changes) {
    // A second call for the same round finds the table no longer playing and books nothing twice.
    if (!table.playing) return;
    if (table.game->continuous()) return bookRound(table, changes);
    table.playing = false;
    // Turns off the timers still waiting from the round that has ended.
    ++table.round;
    std::vector<Account*> left;
    // The swap empties the table's list, so that the next round does not book a result to a player
    // who left this one.
    left.swap(table.leftRound);
    table.heldFor.clear();
    // Players whose seat was kept for their return: the round is over without them, and so is their stay.
    std::vector<User*> away;
    for (ChairId chair = 0; chair < table.chairs.size(); ++chair) {
        // A chair for which the game gave no result counts as unchanged.
        Score change = chair < changes.size() ? changes[chair] : 0;
        if (chair < left.size() && left[chair]) {
            // If a player left chair 2 and the round ends with -500 there, 500 is taken from the
            // leaver's account, and someone who took the chair since gets 0.
            left[chair]->gold += change;
            change = 0;
        }
        User* user = table.chairs[chair];
        if (user == nullptr) continue;
        // Who sat down during the round only watched it.
        if (user->status < kPlaying) change = 0;
        if (user->account)
            user->account->gold += change;
        else
            user->robotScore += change;
        Packet score;
        score.append(user->userId).append(user->score()).append(Score{0});
        score.append(user->account ? user->account->bankGold : Score{0}).append(Score{0});
        // One of these three fields is 1 and the others are 0: a gain of 300 gives 1, 0, 0, and an
        // unchanged score gives 0, 0, 1.
        score.append(static_cast<std::uint32_t>(change > 0)).append(static_cast<std::uint32_t>(change < 0));
        score.append(static_cast<std::uint32_t>(change == 0)).append(std::uint32_t{0}).append(std::uint32_t{0});
        broadcast({kMainUser, kSubUserScore}, score);
        if (user->status == kOffline) {
            // The removal waits, because leaveRoom empties the chair and destroys the user while
            // this loop is still walking the table.
            away.push_back(user);
            continue;
        }
        setStatus(*user, user->table, user->chair, 2);
        if (user->robot()) {
            const std::uint32_t robotId = user->userId;
            // Holds the robot's id and looks it up among the chairs when the time comes, so that
            // no pointer to a user has to stay valid until then.
            m_server.timers().after(m_options.robotReadySeconds, m_alive, [this, robotId, &table] {
                for (User* seated : table.chairs) {
                    // Only a robot that is still seated and not ready becomes ready; after any
                    // other change the timer does nothing.
                    if (seated == nullptr || seated->userId != robotId || seated->status != 2) continue;
                    setStatus(*seated, seated->table, seated->chair, kReady);
                    tryStart(table);
                }
            });
        }
    }
    broadcast({kMainStatus, kSubTableStatus},
              Packet().append(table.index).append(std::uint8_t{0}).append(std::uint8_t{0}));
    m_ledger.save();
    // The round is closed and the ledger saved by now, so each leave is a plain standing up,
    // without a word to the game.
    for (User* user : away)
        leaveRoom(*user);
}

// Books a result in a continuous game: nobody changes status, the round number stays and the table
// remains in play. A robot's score changes without a message to the room.
void RoomServer::bookRound(Table& table, std::span<const Score> changes) {
    for (ChairId chair = 0; chair < table.chairs.size() && chair < changes.size(); ++chair) {
        User* user = table.chairs[chair];
        if (user == nullptr || changes[chair] == 0) continue;
        if (user->account)
            user->account->gold += changes[chair];
        else
            user->robotScore += changes[chair];
        if (!user->robot()) sendScore(*user);
    }
    m_ledger.save();
}

void RoomServer::onClosed(Connection& connection) {
    User* user = userOf(connection);
    // Nobody is found for a connection that never logged on, or whose user has since moved to
    // another connection.
    if (user == nullptr) return;
    // A reset is an ordinary close: the player stands up and leaves the room, unless the game keeps the seat.
    if (!keepSeat(*user)) leaveRoom(*user);
}

// Status 0 tells the clients that the user is gone. The erase comes last and destroys the user, so
// the reference must not be used after this call.
void RoomServer::leaveRoom(User& user) {
    standUp(user);
    setStatus(user, kNoTable, kNoChair, 0);
    std::erase_if(m_users, [&user](const auto& held) { return held.get() == &user; });
}

// Returns true if the seat is kept and the user stays in the room. That needs a running round, a
// user playing in it and a game that grants time for a return; a mere watcher leaves at once.
bool RoomServer::keepSeat(User& user) {
    if (m_closing || user.table == kNoTable) return false;
    Table& table = *m_tables[user.table];
    const std::uint8_t seconds = table.game->offlineSeconds();
    if (seconds == 0 || !table.playing || user.status != kPlaying) return false;
    user.connection.reset();
    // With id 0 the user is no longer found by connection, while findUser still finds it for the
    // return.
    user.connectionId = 0;
    user.frameReady = false;
    // If a player drops, returns and drops again, the first countdown carries 1 and the count is
    // now 2. It does nothing, and the second absence gets its full time.
    const std::uint64_t drop = ++user.drops;
    setStatus(user, user.table, user.chair, kOffline);
    table.game->onOffline(*table.context, user.chair, seconds);
    // Nobody back in time: the seat is given up as a leave.
    const std::uint32_t userId = user.userId;
    // Carries the id and not the user, because the round may end earlier and remove the player;
    // findUser then returns null.
    m_server.timers().after(seconds, m_alive, [this, userId, drop] {
        User* held = findUser(userId);
        if (held && held->status == kOffline && held->drops == drop) leaveRoom(*held);
    });
    return true;
}

} // namespace standin
