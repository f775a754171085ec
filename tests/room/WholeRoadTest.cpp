// The whole road over loopback TCP: log-on at the stand-in's log-on server, the room list, a room of the list served
// by the stand-in's room server, a seat, a round with robots, standing up, and the same again.
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "standin/Standin.h"
#include "standin/room/TableGames.h"
#include "support/RoomFixture.h"

namespace test {
namespace {

/// The lobby's log-on receiver, as far as this road needs it.
struct LogonProgress final : IMissionLogonSink {
    // The comma operator bumps the counter and then yields true, so the answer to the caller does
    // not depend on the count.
    bool OnLogonSuccess() override { return ++succeeded, true; }
    bool OnLogonFailure(std::string_view) override { return ++failed, true; }
    bool OnLogonFinish() override { return true; }
    bool OnUpdateNotify(std::uint8_t, std::string_view) override { return true; }
    bool OnListFinish() override { return ++listed, true; }
    bool OnNotifyMsg(std::string_view, bool) override { return true; }
    bool OnTCPSocketRead(std::uint16_t, std::uint16_t, std::span<const std::uint8_t>) override { return true; }
    bool OnTCPSocketShut(std::uint8_t, bool) override { return true; }
    bool OnTCPSocketLink(std::uint16_t, int) override { return true; }

    int succeeded = 0;
    int failed = 0;
    int listed = 0;
};

class WholeRoad : public RoomFixture {
protected:
    static constexpr std::uint16_t kIdleKind = 104;

    WholeRoad() {
        // Rounds that end by themselves: a kind whose tables have no game of their own, registered so that the
        // stand-in lists its rooms.
        standin::TableGames::shared().add(kIdleKind, standin::TableGames::shared().find(kIdleKind));
        std::string error;
        m_standin = standin::Standin::start({.seed = 11, .cheapHashing = true}, error);
        EXPECT_TRUE(m_standin) << error;
        // Takes the first room of the idle kind. With no match the index stays 0 and the first
        // room of the list is used, whatever its kind.
        for (std::size_t index = 0; index < m_standin->logon().rooms().size(); ++index) {
            if (m_standin->logon().rooms()[index].kindId != kIdleKind) continue;
            m_roomIndex = index;
            break;
        }
        // TestLobby::startGame() ignores a kind other than its own, which is 2001 by default.
        // Without this line no game would start for a room of kind 104.
        m_lobby.kind = m_standin->logon().rooms()[m_roomIndex].kindId;
    }
    ~WholeRoad() override { CGPlazaCenter::purge(); }

    bool run(const std::function<bool()>& done, double seconds = 0) {
        m_now += seconds;
        for (int round = 0; round < 4000; ++round) {
            m_standin->poll(m_now);
            center().HeartBeat(1 / 60.f);
            if (done()) return true;
            CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(2));
        }
        return false;
    }

    std::unique_ptr<standin::Standin> m_standin;
    LogonProgress m_progress;
    double m_now = 0;
    std::size_t m_roomIndex = 0;
};

TEST_F(WholeRoad, LogOnEnterARoomFromTheListSitPlayStandAndAgain) {
    // The fixture presets a 32-character value. Cleared here, it can only reach the size checked
    // below if the log-on fills it in.
    center().userInfo()->dynamicPassword.clear();
    ASSERT_TRUE(m_standin);
    ASSERT_TRUE(center().setLoginServerIP("127.0.0.1", m_standin->logon().port()));
    ASSERT_TRUE(center().setLoginServerSink(&m_progress));
    ASSERT_EQ(center().applyMoreGameLoginAccouts("demo", "demo123"), 1);
    ASSERT_TRUE(run([&] { return m_progress.listed == 1; }));
    EXPECT_EQ(m_progress.succeeded, 1);
    EXPECT_EQ(center().userInfo()->dynamicPassword.size(), 32u);

    const standin::RoomEntry& entry = m_standin->logon().rooms()[m_roomIndex];
    standin::RoomServer& roomServer = *m_standin->rooms()[m_roomIndex];
    CGameServerItem* item = CServerListData::shared()->SearchGameServer(entry.serverId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_GameServer.serverPort, entry.port) << "the list carries the room server's own port";

    ASSERT_TRUE(center().applyEnterGameRoom(item, m_roomSink.get(), nullptr));
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    // Read from the user info instead of using kUserID, since this user comes from a log-on and
    // not from the fixture.
    const std::uint32_t self = center().userInfo()->userId;
    ASSERT_NE(room().GetMeUserItem(), nullptr);
    EXPECT_EQ(room().GetMeUserItem()->GetUserID(), self);

    // The second pass sits down again over the same room connection, so anything left behind by
    // the first game or seat would show there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(room().PerformQuickSitDown());
        // The game is null until the lobby starts it, hence the null test first. The scene arrives
        // later still.
        ASSERT_TRUE(run([&] { return game() != nullptr && !game()->scenes.empty(); }));
        EXPECT_EQ(roomServer.seatOf(self)->table, 0);
        game()->SendUserReady(nullptr, 0);
        // Time is moved by hand: 1 second to get the round going, then 3 more to let it end. Both
        // passes together bring m_now to 8.
        ASSERT_TRUE(run([&] { return room().GetMeUserItem()->GetUserStatus() == US_PLAYING; }, 1));
        ASSERT_TRUE(run([&] { return room().GetMeUserItem()->GetUserStatus() == US_SIT; }, 3));
        game()->CloseGame();
        // The own user must have left the table before the game client is closed, as in standUp().
        ASSERT_TRUE(run([&] { return room().GetMeUserItem()->GetTableID() == kInvalidTable; }));
        center().closeGameClient();
    }
    center().closeGameRoom();
    // Looks at the server's side, which notices the departure only while it is polled, so the
    // check needs run() too.
    EXPECT_TRUE(run([&] { return !roomServer.seatOf(self); }));
}

} // namespace
} // namespace test
