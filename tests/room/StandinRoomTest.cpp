/*
 * Plays whole visits to a room with the client and a room server in one process, on one thread.
 * `run` alternates a poll of the server with a heartbeat of the client and moves the server's
 * clock by hand, so rounds lasting seconds pass without waiting for them. Two small table games,
 * handed to the server as factories, decide how a round goes and what it pays. A visit enters the
 * room, sits down, waits for the scene, reports ready and plays, and the tests then compare the
 * client's view, the server's seat record and the ledger's balance.
 */
#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/room/RoomServer.h"
#include "standin/room/TableGames.h"

#include "support/RoomFixture.h"
#include <array>
#include <fmt/format.h>
#include <random>

namespace test {
namespace {

/// A round of the simplest kind: the room deals one byte to everybody, and two seconds later the first chair wins
/// ten from each of the others.
class OneCardGame final : public standin::TableGame {
public:
    // 100 while a round is in play and 0 between rounds.
    std::uint8_t gameStatus() const override { return m_playing ? 100 : 0; }
    // The scene names the chair it was made for, so a test can tell that the player got the scene
    // of its own seat: chair 3 receives {3, 0x5A}.
    std::vector<std::uint8_t> scene(ChairId chair) const override { return {static_cast<std::uint8_t>(chair), 0x5A}; }
    void onStart(standin::TableContext& table) override {
        m_playing = true;
        for (ChairId chair = 0; chair < table.chairCount(); ++chair) {
            // A value from 0 to 51.
            const std::uint8_t card = static_cast<std::uint8_t>(table.random()() % 52);
            table.send(chair, 100, std::span(&card, 1));
        }
        // The callback keeps `this` and a reference to the table, so both must still exist when
        // the two seconds are over.
        table.after(2, [this, &table] {
            // Cleared before the result goes out, so that the game already reports status 0 while
            // the table concludes the round.
            m_playing = false;
            std::vector<Score> changes(table.chairCount(), -10);
            // The changes add up to zero: with four chairs the first gets 30 and the other three
            // lose 10 each.
            changes[0] = 10 * (table.chairCount() - 1);
            table.conclude(changes);
        });
    }
    bool onMessage(standin::TableContext&, ChairId, std::uint16_t sub, std::span<const std::uint8_t>) override {
        // Only sub 1 is accepted; for any other message the game answers false.
        return sub == 1;
    }

private:
    bool m_playing = false;
};

/// What the room told a seat-keeping table, and how long the table keeps a seat.
struct SeatKeeping {
    // Shorter than the four-second round, so by default the countdown of a dropped player ends
    // while the round is still in play.
    std::uint8_t seconds = 2;
    // One text per call in the order made, with the chair first: "offline 3 2" is chair 3 dropped
    // with two seconds to come back, "return 3" the same chair taken again.
    std::vector<std::string> events;
    /// The table keeps the seat of a player who leaves too, and plays on without the player.
    bool keepOnLeave = false;
};

/// A round of four seconds in which the first chair wins ten from each of the others, ended early by a leave (unless
/// it keeps the seat of one who leaves), at a table that keeps a dropped player's seat. A player who takes the scene in
/// play gets sub 109 after it.
class SeatKeepingGame final : public standin::TableGame {
public:
    // The settings are shared with the test, not copied: a test may change them after the tables
    // were made, and it reads the events from the same object.
    explicit SeatKeepingGame(std::shared_ptr<SeatKeeping> keeping) : m_keeping(std::move(keeping)) {}

    std::uint8_t gameStatus() const override { return m_playing ? 100 : 0; }
    std::vector<std::uint8_t> scene(ChairId chair) const override {
        // The second byte is the current status, which lets a test tell a scene taken in play, {3,
        // 100}, from one taken between rounds, {3, 0}.
        return {static_cast<std::uint8_t>(chair), gameStatus()};
    }
    void onStart(standin::TableContext& table) override {
        m_playing = true;
        table.after(4, [this, &table] { end(table); });
    }
    bool onMessage(standin::TableContext&, ChairId, std::uint16_t, std::span<const std::uint8_t>) override {
        return true;
    }
    void onLeave(standin::TableContext& table, ChairId chair) override {
        // Noted before the round is ended, and noted even when the seat is kept and the round goes
        // on.
        m_keeping->events.push_back(fmt::format("leave {}", chair));
        if (!m_keeping->keepOnLeave) end(table);
    }
    bool keepsSeatOnLeave() const override { return m_keeping->keepOnLeave; }
    // An empty message that follows the scene. Once a test has seen it, the scene has arrived too.
    void onSceneTaken(standin::TableContext& table, ChairId chair) override { table.send(chair, 109); }
    std::uint8_t offlineSeconds() const override { return m_keeping->seconds; }
    void onOffline(standin::TableContext&, ChairId chair, std::uint8_t seconds) override {
        m_keeping->events.push_back(fmt::format("offline {} {}", chair, seconds));
    }
    void onReturn(standin::TableContext&, ChairId chair) override {
        m_keeping->events.push_back(fmt::format("return {}", chair));
    }

private:
    void end(standin::TableContext& table) {
        // The four-second timer and a leave both come here. Whichever is first ends the round and
        // books the result; a call made while no round is in play does nothing, so the same round
        // is not paid twice.
        if (!m_playing) return;
        m_playing = false;
        std::vector<Score> changes(table.chairCount(), -10);
        changes[0] = 10 * (table.chairCount() - 1);
        table.conclude(changes);
    }

    std::shared_ptr<SeatKeeping> m_keeping;
    bool m_playing = false;
};

// Holds the ledger, the server and one room with a single account of 5,000 gold, and points the
// client's lobby entry at that room. By default there are four tables of four chairs, and robots
// hold chairs 0 to 2 of table 0, which leaves chair 3 for the player.
class StandinRoom : public RoomFixture {
protected:
    explicit StandinRoom(
        standin::RoomServer::Options options = {.tableCount = 4, .chairCount = 4, .robotTables = 1},
        standin::TableGameFactory factory = [] { return std::make_unique<OneCardGame>(); })
        : m_ledger({}, {.cheapHashing = true}), m_server(7),
          m_account(m_ledger.createAccount("demo", "演示", std::string(32, 'a'), 5000)),
          m_rooms(
              m_server, m_ledger, [this](std::uint32_t id) { return passwordOf(id); }, m_entry, std::move(factory),
              options) {
        // The entry is completed only after the room has been built from it, and the port is read
        // back from it after `listen()`. Room and fixture therefore work on the same entry, which
        // also lets a test change it later. The ids must be set before `listen()`, and the port
        // may be read only afterwards.
        m_entry.serverId = kServerID;
        m_entry.kindId = TestGameEngine::kKind;
        m_rooms.listen();
        m_item.m_GameServer.serverPort = m_entry.port;
        // The client logs on with the ids of its user info, so they must be those of the account
        // in the ledger.
        CGlobalUserInfo& user = *center().userInfo();
        user.userId = m_account->userId;
        user.gameId = m_account->gameId;
    }

    // The room is given this as a callback and asks it for the password belonging to an id. Ids
    // other than the account's get an empty string.
    std::string passwordOf(std::uint32_t id) const {
        return id == m_account->userId ? std::string("0123456789abcdef0123456789abcdef") : std::string();
    }

    /// Runs both ends on this thread until `done` holds; `seconds` moves the stand-in's clock first.
    bool run(const std::function<bool()>& done, double seconds = 0) {
        // The clock moves once, before the first poll, and then stands still for the whole loop.
        // Timers due at the new time can fire, while later ones stay pending however long the loop
        // runs.
        m_now += seconds;
        // With waits of up to 5 ms, 2,000 turns bound an unmet condition to about ten seconds. A
        // condition that is always false uses all the turns on purpose, to let everything already
        // due be handled on both ends.
        for (int round = 0; round < 2000; ++round) {
            m_server.poll(m_now);
            center().HeartBeat(1 / 60.f);
            if (done()) return true;
            CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(5));
        }
        return false;
    }

    /// Enters the room, sits beside the robots and plays until the round is under way.
    void playARound() {
        // The lobby's counter keeps growing over several entries, so the wait is for one more than
        // before, not for a fixed number. This is what allows a test to call the helper in a loop.
        const int entries = m_lobby.configFinished;
        ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
        ASSERT_TRUE(run([&] { return m_lobby.configFinished == entries + 1; }));
        // Chair 3 of table 0 is the only one the robots leave free there.
        ASSERT_TRUE(room().PerformSitDownAction(0, 3, false));
        // The game object can exist before its scene has arrived, so both are waited for.
        ASSERT_TRUE(run([&] { return game() != nullptr && !game()->scenes.empty(); }));
        ASSERT_TRUE(game()->SendUserReady(nullptr, 0));
        // The round starts after the ready only if the server's clock moves on, hence the one
        // second.
        ASSERT_TRUE(run([&] { return me()->GetUserStatus() == US_PLAYING; }, 1));
    }
    std::uint32_t self() const { return m_account->userId; }
    IClientUserItem* me() { return room().GetMeUserItem(); }

    // The order of these members matters: the account comes out of the ledger, and the room is
    // built from the ledger, the server and the entry, so they must stand before it. Destruction
    // runs the other way round, and the room goes first.
    standin::Ledger m_ledger;
    standin::Server m_server;
    // Gold read through this pointer is the ledger's own balance, so it shows bookings at once,
    // without a message to the client.
    standin::Account* m_account;
    standin::RoomEntry m_entry;
    standin::RoomServer m_rooms;
    // The server's time in seconds. `run` is the only place that moves it.
    double m_now = 0;
};

TEST_F(StandinRoom, EnterSitPlayAStandAndAgainWithRobots) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    EXPECT_EQ(m_lobby.logonFinished, 1);
    ASSERT_NE(me(), nullptr);
    EXPECT_EQ(room().GetTableViewFrame().GetClientUserItem(0, 0)->GetUserID(), 900001u) << "robots sit on table 0";

    // The second pass shows that a player who stood up can sit down again over the same connection
    // and play another round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(room().PerformSitDownAction(0, 3, false));
        ASSERT_TRUE(run([&] { return game() != nullptr && !game()->scenes.empty(); }));
        EXPECT_EQ(game()->scenes[0].data, (Bytes{3, 0x5A}));
        EXPECT_EQ(game()->GetTableUserItem(1)->GetUserID(), 900002u);
        // The robots are ready; so is the player now, and the round starts.
        ASSERT_TRUE(game()->SendUserReady(nullptr, 0));
        ASSERT_TRUE(run([&] { return !game()->messages.empty(); }, 1));
        EXPECT_EQ(game()->messages[0].sub, 100);
        EXPECT_EQ(me()->GetUserStatus(), US_PLAYING);
        // Read while the round is still in play, since its end changes the score. Chair 3 is not
        // the first chair, so it loses 10 each time: 4,990 gold after the first round and 4,980
        // after the second.
        const Score before = me()->GetUserScore();
        ASSERT_TRUE(run([&] { return me()->GetUserScore() != before; }, 2));
        EXPECT_EQ(me()->GetUserScore(), before - 10);
        EXPECT_EQ(m_account->gold, 5000 - 10 * round) << "the ledger booked it";

        game()->CloseGame();
        ASSERT_TRUE(run([&] { return me()->GetTableID() == kInvalidTable; }));
        // Standing up is not leaving the room: the server still has a record of the player, now
        // without a table.
        EXPECT_EQ(m_rooms.seatOf(self())->table, kNoTable);
        // The old game must be gone before the next pass, whose wait for a game with a scene would
        // otherwise be met by this one.
        center().closeGameClient();
    }

    center().closeGameRoom();
    EXPECT_TRUE(run([&] { return !m_rooms.seatOf(self()); })) << "a close takes the player out of the room";
}

// This game does not end its round on a leave, so the timer set at the start still runs out after
// the player has gone.
TEST_F(StandinRoom, APlayerWhoLeavesARoundInPlayStillHasItsResult) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    ASSERT_TRUE(room().PerformSitDownAction(0, 3, false));
    ASSERT_TRUE(run([&] { return game() != nullptr && !game()->scenes.empty(); }));
    ASSERT_TRUE(game()->SendUserReady(nullptr, 0));
    ASSERT_TRUE(run([&] { return !game()->messages.empty(); }, 1));
    ASSERT_EQ(me()->GetUserStatus(), US_PLAYING);

    game()->CloseGame();
    ASSERT_TRUE(run([&] { return m_rooms.seatOf(self())->table == kNoTable; }));
    center().closeGameClient();
    // The round ends without the player; its loss is still booked to the player's account.
    run([] { return false; }, 3);
    EXPECT_EQ(m_account->gold, 5000 - 10);
}

TEST_F(StandinRoom, AWrongDynamicPasswordIsRefused) {
    // Differs from what `passwordOf` returns for this account, so the log-on is refused before a
    // seat record is made.
    center().userInfo()->dynamicPassword = "ffffffffffffffffffffffffffffffff";
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return !m_lobby.dialogs.empty(); }));
    EXPECT_EQ(m_lobby.dialogs[0], "登录房间失败，请重新登录！");
    EXPECT_FALSE(m_rooms.seatOf(self()));
}

TEST_F(StandinRoom, APasswordRoomIsEnteredOnlyWithItsPassword) {
    m_entry.serverKind = 0x0002;
    m_entry.password = "8888";
    // "88888" begins with the right password, so a comparison of only the first four characters
    // would let it in.
    for (const char* typed : {"", "1234", "88888"}) {
        SCOPED_TRACE(typed);
        m_lobby.dialogs.clear();
        // The typed password lives in one string shared by the whole process, from which the entry
        // takes it. It is cleared at the end so that later tests do not start with it.
        CGameSeverRoom::getInstance() = typed;
        ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
        ASSERT_TRUE(run([&] { return !m_lobby.dialogs.empty(); }));
        EXPECT_EQ(m_lobby.dialogs[0], "房间密码错误，请重新输入！");
        EXPECT_FALSE(m_rooms.seatOf(self()));
        center().closeGameRoom();
    }
    CGameSeverRoom::getInstance() = "8888";
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    // Still 1 after three refusals, because a refused entry does not get as far as a finished
    // configuration.
    EXPECT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    CGameSeverRoom::getInstance().clear();
}

TEST_F(StandinRoom, AResetStandsThePlayerUpAndOthersSeeItLeave) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    ASSERT_TRUE(room().PerformSitDownAction(2, 1, false));
    ASSERT_TRUE(run([&] { return game() != nullptr && !game()->scenes.empty(); }));
    EXPECT_EQ(m_rooms.seatOf(self())->table, 2);
    // The player sits at table 2 but no round is in play, so nothing holds the seat and the drop
    // removes the player from the room altogether.
    room().IntermitConnect(false);
    EXPECT_TRUE(run([&] { return !m_rooms.seatOf(self()); }));
    EXPECT_EQ(m_rooms.userCount(), 3u) << "the robots stay";
}

TEST_F(StandinRoom, AKindWithoutItsClassPlaysRoundsThatChangeNothing) {
    // A second room on the same server and ledger, with an entry and id of its own. The entry is
    // declared before the room that uses it, so it also outlives it.
    standin::RoomEntry entry = m_entry;
    entry.serverId = 8;
    // No class belongs to kind 9999, and the lookup still yields a factory and options that a room
    // can be built with.
    standin::TableGameKind idle = standin::TableGames::shared().find(9999);
    standin::RoomServer rooms(
        m_server, m_ledger, [this](std::uint32_t id) { return passwordOf(id); }, entry, idle.make, idle.options);
    // Sends the client to the second room; from here on seats must be looked up in `rooms`, not in
    // `m_rooms`.
    m_item.m_GameServer.serverPort = rooms.listen();
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    ASSERT_TRUE(room().PerformQuickSitDown());
    ASSERT_TRUE(run([&] { return game() != nullptr && !game()->scenes.empty(); }));
    EXPECT_EQ(rooms.seatOf(self())->table, 0) << "the quick seat is at a table with robots";
    game()->SendUserReady(nullptr, 0);
    ASSERT_TRUE(run([&] { return me()->GetUserStatus() == US_PLAYING; }, 1));
    // The round ends by itself within three more seconds and leaves the player seated, with the
    // balance still at 5,000.
    ASSERT_TRUE(run([&] { return me()->GetUserStatus() == US_SIT; }, 3));
    EXPECT_EQ(m_account->gold, 5000);
}

TEST_F(StandinRoom, ASeatWithNoTableNamedIsChosenByTheRoom) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    // With neither table nor chair named, the room prefers the table where robots wait, though
    // tables 1 to 3 are empty.
    ASSERT_TRUE(room().PerformSitDownAction(kInvalidTable, kInvalidChair, false));
    ASSERT_TRUE(run([&] { return game() != nullptr; }));
    EXPECT_EQ(m_rooms.seatOf(self())->table, 0);
    EXPECT_EQ(m_rooms.seatOf(self())->chair, 3) << "the free chair beside the robots";
}

/// Four-chair tables of which chairs 1 and 3 are closed, as tables played by two are.
class StandinRoomForTwo : public StandinRoom {
protected:
    // The closed chairs are given as bits: 10 is binary 1010, so bits 1 and 3 are set. Chairs 0
    // and 2 stay open, one for a robot and one for the player.
    StandinRoomForTwo() : StandinRoom({.tableCount = 2, .chairCount = 4, .robotTables = 1, .disabledChairs = 10}) {}
};

TEST_F(StandinRoomForTwo, NobodySitsOnAClosedChair) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    ASSERT_TRUE(room().PerformSitDownAction(1, 1, false));
    ASSERT_TRUE(run([&] { return !m_lobby.dialogs.empty(); })) << "the room says why";
    // The refusal concerns only the chair: the player stays in the room without a table and can
    // ask again below.
    ASSERT_TRUE(m_rooms.seatOf(self()).has_value());
    EXPECT_EQ(m_rooms.seatOf(self())->table, kNoTable) << "chair 1 is closed";
    ASSERT_TRUE(room().PerformSitDownAction(kInvalidTable, kInvalidChair, false));
    ASSERT_TRUE(run([&] { return game() != nullptr; }));
    EXPECT_EQ(m_rooms.seatOf(self())->table, 0);
    EXPECT_EQ(m_rooms.seatOf(self())->chair, 2) << "the robot took chair 0, and 1 is closed";
}

/// Four-chair tables whose robots leave chair 1 free for a player.
class StandinRoomKeepingChairOne : public StandinRoom {
protected:
    StandinRoomKeepingChairOne()
        : StandinRoom({.tableCount = 2, .chairCount = 4, .robotTables = 1, .playerChair = 1}) {}
};

TEST_F(StandinRoomKeepingChairOne, ThePlayerTakesTheChairTheRobotsLeft) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    ASSERT_TRUE(room().PerformSitDownAction(kInvalidTable, kInvalidChair, false));
    ASSERT_TRUE(run([&] { return game() != nullptr; }));
    EXPECT_EQ(m_rooms.seatOf(self())->table, 0);
    EXPECT_EQ(m_rooms.seatOf(self())->chair, 1) << "robots on 0, 2 and 3";
}

TEST_F(StandinRoom, BuyingAPropertyChargesTheLedgerAndRaisesTheMemberOrder) {
    struct Shop final : IPropertySink {
        std::vector<std::string> results;
        void OnLoadProperty(const std::uint8_t*, std::size_t) override {}
        void OnPropertyBuyResult(bool success, std::string_view text, std::uint16_t index) override {
            // Result, text and property index end up in one line, so a single comparison checks
            // all three. The index is 22 for the purchase that succeeds and 0 for the refused one.
            results.push_back(fmt::format("{} {}{}", success, text, index));
        }
    } shop;
    // Prices by property index: 1,000 for 22 and 1,000,000 for 25.
    m_rooms.setProperties({{22, 1000}, {25, 1'000'000}});
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), &shop));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    // Two pieces at 1,000 cost 2,000, which takes the balance from 5,000 to 3,000.
    ASSERT_TRUE(room().PerformBuyProperty(0, m_account->gameId, 22, 2));
    // The purchase result and the new score are both waited for, since having one does not prove
    // that the other has arrived.
    ASSERT_TRUE(run([&] { return shop.results.size() == 1 && me()->GetUserScore() == 3000; }));
    EXPECT_EQ(shop.results[0], "true 购买道具 22");
    EXPECT_EQ(m_account->gold, 3000);
    EXPECT_EQ(m_account->memberOrder, 1);
    EXPECT_EQ(center().userInfo()->memberOrder, 1);
    ASSERT_TRUE(run([&] { return me()->GetMemberOrder() == 1; }));
    // A million is more than the 3,000 left, so the purchase is refused and nothing is taken.
    ASSERT_TRUE(room().PerformBuyProperty(0, m_account->gameId, 25, 1));
    ASSERT_TRUE(run([&] { return shop.results.size() == 2; }));
    EXPECT_EQ(shop.results[1], "false 您的游戏币不足，购买道具失败！0");
    EXPECT_EQ(m_account->gold, 3000);
}

TEST_F(StandinRoom, RandomRequestsLeaveTheRoomSound) {
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    // The seed is fixed, so the same requests are sent on every run.
    std::mt19937 random(29);
    const std::array<std::uint16_t, 5> mains = {1, 3, 100, 200, 9};
    const std::array<std::uint16_t, 8> subs = {1, 2, 3, 4, 9, 10, 100, 300};
    // Up to 200 requests go out, fewer if one of them makes the room end the connection. Both
    // outcomes are accepted; what counts is the fresh entry afterwards.
    for (int round = 0; round < 200 && room().GetServiceStatus() == ServiceStatus_ServiceIng; ++round) {
        Bytes payload(random() % 80);
        for (std::uint8_t& byte : payload)
            byte = static_cast<std::uint8_t>(random());
        room().SendSocketData(mains[random() % mains.size()], subs[random() % subs.size()], payload.data(),
                              payload.size());
        // A condition that holds at once gives exactly one server poll and one client heartbeat
        // per request.
        run([] { return true; });
    }
    // Whatever happened, a fresh entry still works.
    center().closeGameRoom();
    // The old record must be gone before the account enters again, or the check at the end could
    // be met by the earlier visit.
    ASSERT_TRUE(run([&] { return !m_rooms.seatOf(self()); }));
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 2; }));
    EXPECT_TRUE(m_rooms.seatOf(self()));
}

// The counterpart of the seat-keeping tests below: the same drop in the middle of a round, but the
// record vanishes without the clock being moved.
TEST_F(StandinRoom, ADropDuringARoundOfAGameThatKeepsNoSeatIsALeave) {
    playARound();
    room().IntermitConnect(false);
    EXPECT_TRUE(run([&] { return !m_rooms.seatOf(self()); }));
}

/// Made before the room, whose tables share it.
struct SharedSeatKeeping {
    std::shared_ptr<SeatKeeping> m_keeping = std::make_shared<SeatKeeping>();
};

/// Rooms whose tables keep a dropped player's seat.
class StandinRoomKeepingSeats : protected SharedSeatKeeping, public StandinRoom {
protected:
    StandinRoomKeepingSeats()
        : StandinRoom({.tableCount = 2, .chairCount = 4, .robotTables = 1},
                      [keeping = m_keeping] { return std::make_unique<SeatKeepingGame>(keeping); }) {}

    /// The connection drops (the client closes it, as a lost network does) and the client leaves the room.
    void drop() {
        room().IntermitConnect(false);
        center().closeGameClient();
        center().closeGameRoom();
        // Waits until the server has noticed the drop. The clock is not moved here, so the whole
        // countdown is still ahead when this returns.
        ASSERT_TRUE(run([&] {
            const auto seat = m_rooms.seatOf(self());
            return seat && seat->status == US_OFFLINE;
        }));
    }
};

TEST_F(StandinRoomKeepingSeats, APlayerWhoseConnectionDropsLogsOnAgainToTheSeatAndTheGameUnderWay) {
    playARound();
    drop();
    EXPECT_EQ(m_rooms.seatOf(self())->table, 0);
    EXPECT_EQ(m_rooms.seatOf(self())->chair, 3);
    // Chair 3, with the two seconds that the table gives by default.
    EXPECT_EQ(m_keeping->events, (std::vector<std::string>{"offline 3 2"}));

    // Back within the countdown: the room's own record names the seat, so the game starts again at once and is
    // given the scene in play, then what the table sends after it.
    ASSERT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return game() != nullptr && !game()->messages.empty(); }));
    // The one counted log-on is that of the first entry; the return does not add another.
    EXPECT_EQ(m_lobby.logonFinished, 1) << "no table list: straight back into the game";
    EXPECT_EQ(game()->GetGameStatus(), 100);
    EXPECT_EQ(game()->scenes.at(0).data, (Bytes{3, 100}));
    EXPECT_EQ(game()->messages.at(0).sub, 109);
    EXPECT_EQ(me()->GetUserStatus(), US_PLAYING);
    EXPECT_EQ(m_rooms.seatOf(self())->status, US_PLAYING);
    EXPECT_EQ(m_keeping->events, (std::vector<std::string>{"offline 3 2", "return 3"}));

    // The countdown of the drop is over and does nothing; the round ends as usual, the player seated.
    run([] { return false; }, 2);
    EXPECT_EQ(m_rooms.seatOf(self())->table, 0);
    ASSERT_TRUE(run([&] { return me()->GetUserStatus() == US_SIT; }, 2));
    EXPECT_EQ(m_account->gold, 5000 - 10);
    EXPECT_EQ(m_keeping->events.size(), 2u);
}

TEST_F(StandinRoomKeepingSeats, APlayerWhoLeavesARoundThatKeepsTheSeatSitsBackOnItAtAnyChair) {
    // The table asks for this setting when a player leaves, so it has to be set before the game is
    // closed.
    m_keeping->keepOnLeave = true;
    playARound();
    game()->CloseGame();
    ASSERT_TRUE(run([&] { return me()->GetTableID() == kNoTable; }));
    center().closeGameClient();
    EXPECT_EQ(m_keeping->events, (std::vector<std::string>{"leave 3"}));

    // The chair waits for its player: a sit-down on another table's chair is a return to it, in play.
    ASSERT_TRUE(room().PerformSitDownAction(1, 0, false));
    ASSERT_TRUE(run([&] { return game() != nullptr && !game()->messages.empty(); }));
    EXPECT_EQ(m_rooms.seatOf(self())->table, 0);
    EXPECT_EQ(m_rooms.seatOf(self())->chair, 3);
    EXPECT_EQ(me()->GetUserStatus(), US_PLAYING);
    EXPECT_EQ(game()->scenes.at(0).data, (Bytes{3, 100})) << "the scene in play";
    EXPECT_EQ(m_keeping->events, (std::vector<std::string>{"leave 3", "return 3"}));
    // The round's result is booked once, to the seated player.
    ASSERT_TRUE(run([&] { return me()->GetUserStatus() == US_SIT; }, 4));
    EXPECT_EQ(m_account->gold, 5000 - 10);

    // Once the round is over no seat waits: the next round's leave is followed by an ordinary sit-down.
    ASSERT_TRUE(game()->SendUserReady(nullptr, 0));
    ASSERT_TRUE(run([&] { return me()->GetUserStatus() == US_PLAYING; }, 1));
    game()->CloseGame();
    ASSERT_TRUE(run([&] { return me()->GetTableID() == kNoTable; }));
    center().closeGameClient();
    // Longer than the four-second round, so it ends while the player is away and the hold on chair
    // 3 ends with it. The same request as before now leads to table 1, and the second loss brings
    // the balance to 4,980.
    run([] { return false; }, 5);
    ASSERT_TRUE(room().PerformSitDownAction(1, 0, false));
    ASSERT_TRUE(run([&] { return m_rooms.seatOf(self())->table == 1; }));
    EXPECT_EQ(m_account->gold, 5000 - 20);
}

TEST_F(StandinRoomKeepingSeats, ASeatNobodyComesBackToIsGivenUpAndItsResultBooked) {
    struct Case {
        std::uint8_t seconds;
        const char* how;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {2, "the countdown runs out first: a leave", {"offline 3 2", "leave 3"}},
        {10, "the round ends first: the stay ends with it", {"offline 3 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        m_keeping->seconds = c.seconds;
        m_keeping->events.clear();
        // The balance carries over from one case to the next, so each case compares with its own
        // start: 5,000 to 4,990, then 4,990 to 4,980.
        const Score before = m_account->gold;
        playARound();
        drop();
        // The clock jumps five seconds in one go. With a countdown of 2, both it and the
        // four-second round are due, and the expected "leave 3" requires the earlier one to be
        // handled first. With a countdown of 10 only the round is due, and the player is removed
        // when it ends, without a leave being reported.
        EXPECT_TRUE(run([&] { return !m_rooms.seatOf(self()); }, 5)) << "out of the room";
        EXPECT_EQ(m_keeping->events, c.events);
        EXPECT_EQ(m_account->gold, before - 10);
        EXPECT_EQ(m_rooms.userCount(), 3u) << "the robots stay";
    }
}

} // namespace
} // namespace test
