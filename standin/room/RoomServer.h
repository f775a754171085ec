#pragma once

#include "standin/core/Connection.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/core/StandinData.h"
#include "standin/room/TableGame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace standin {

/// The dynamic password that the log-on server issued to a user at its last log-on; empty when none.
using DynamicPasswords = std::function<std::string(std::uint32_t userId)>;

/// A game room with its tables and robot players. A player logs on with the dynamic password that the log-on server
/// issued, sits down (every move between tables passes through "no table"), becomes ready, and plays the table's
/// game; a close or a reset stands the player up and takes it out of the room, except during a round of a game that
/// keeps the seat for the player's return (`TableGame::offlineSeconds`).
class RoomServer : public ConnectionHandler {
public:
    struct Options {
        std::uint16_t tableCount = 10;
        std::uint16_t chairCount = 4;
        /// Robots sit on the first tables, leaving one chair of each free.
        std::uint16_t robotTables = 3;
        /// Seconds a robot takes to become ready after a round.
        double robotReadySeconds = 1;
        /// Chairs that nobody may take: bit i closes chair i (a four-chair table played by two).
        std::uint32_t disabledChairs = 0;
        /// The chair that the robots leave free for a player; below 0, the last open one.
        int playerChair = -1;
    };

    RoomServer(Server& server, Ledger& ledger, DynamicPasswords passwords, RoomEntry& room, TableGameFactory factory,
               Options options);
    ~RoomServer() override;

    /// Listens on a port of its own and writes it into the room's entry.
    std::uint16_t listen();
    /// The properties that players may buy in the room, and their prices.
    void setProperties(std::vector<PropertyEntry> properties) { m_properties = std::move(properties); }

    void onOpened(Connection& connection) override;
    void onFrame(Connection& connection, TCP_Command command, std::span<const std::uint8_t> payload) override;
    void onClosed(Connection& connection) override;

    /// For tests: the seat and status of a user, or nothing when the user is not in the room.
    struct Seat {
        TableId table;
        ChairId chair;
        std::uint8_t status;
    };
    std::optional<Seat> seatOf(std::uint32_t userId) const;
    /// Robots and players in the room.
    std::size_t userCount() const { return m_users.size(); }
    std::uint16_t serverId() const { return m_room.serverId; }
    /// Closes every open connection from the room's end, as a network that fails does; how many there were.
    std::size_t dropConnections();
    /// A system message of the game frame, of that type and text, to every player whose game runs at a table; how
    /// many were sent one.
    std::size_t sendSystemMessage(std::uint16_t type, std::string_view text);

private:
    struct User;
    struct Table;
    class Context;
    using Payload = std::span<const std::uint8_t>;

    void onLogon(Connection& connection, Payload payload);
    /// The log-on's answer: the room's configuration, its users and tables, the own user first.
    void sendRoom(Connection& connection, const User& own);
    /// A player whose seat was kept logs on again: the seat, and the game's scene once the client asks for it.
    void returnToSeat(Connection& connection, User& user);
    /// Keeps the seat of a player whose connection dropped during a round of a game that asks for it (offline, the
    /// game told, a countdown to the leave); false when the drop is a leave.
    bool keepSeat(User& user);
    /// Stands the user up and takes it out of the room.
    void leaveRoom(User& user);
    void onUser(User& user, std::uint16_t sub, Payload payload);
    void onFrameMessage(User& user, std::uint16_t sub, Payload payload);
    void sitDown(User& user, TableId table, ChairId chair);
    /// A player who left a round of a game that keeps the seat sits down again while the round lasts: back to that
    /// seat, whichever chair was asked for. False when no seat waits for the user.
    bool returnToHeldSeat(User& user);
    bool chairClosed(ChairId chair) const { return chair < 32 && (m_options.disabledChairs & (1u << chair)) != 0; }
    void seatAnywhere(User& user);
    void standUp(User& user);
    void setStatus(User& user, TableId table, ChairId chair, std::uint8_t status);
    void requestFailure(User& user, std::string_view text);
    void buyProperty(User& user, Payload payload);
    void sendScore(const User& user);
    void tryStart(Table& table);
    void concludeRound(Table& table, std::span<const Score> changes);
    /// A continuous table's round: the changes booked, the table running on.
    void bookRound(Table& table, std::span<const Score> changes);
    /// A seat at a table whose game never stops (`TableGame::continuous`): whoever sits plays at once.
    void joinContinuous(Table& table, User& user);
    /// Whether a player may sit down while the table plays: the game never stops, or the room's rule lets players
    /// join a round in play and watch it out.
    bool joinsInPlay(const Table& table) const;
    void placeRobots();

    std::vector<std::uint8_t> userRecord(const User& user) const;
    void broadcast(TCP_Command command, Payload payload);
    void sendTo(const User& user, TCP_Command command, Payload payload = {});
    User* userOf(const Connection& connection);
    User* findUser(std::uint32_t userId);

    Server& m_server;
    Ledger& m_ledger;
    DynamicPasswords m_passwords;
    RoomEntry& m_room;
    TableGameFactory m_factory;
    Options m_options;
    std::vector<PropertyEntry> m_properties;
    /// In arrival order; robots first.
    std::vector<std::unique_ptr<User>> m_users;
    std::vector<std::unique_ptr<Table>> m_tables;
    /// Every connection that was opened, so that the room can close them before it goes.
    std::vector<std::weak_ptr<Connection>> m_connections;
    /// The room is going: a dropped connection keeps no seat.
    bool m_closing = false;
    /// Timers set by the room end with it.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace standin
