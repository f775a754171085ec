/*
 * Plays the server's half of a room conversation by hand while heart-beats move the real client.
 * The constructor prepares a signed-in user and a room entry that points at the loopback listener.
 * connect() must come first, since it sets the m_peer that the other steps write to; finishLogon()
 * follows, and then sitAndStart() and standUp() as a pair. What the peer sends takes effect once a
 * heart-beat delivers it, which is why steps end in pumpUntil(). The client keeps its state in
 * shared objects that outlive a fixture, so the destructor empties them.
 */
#include "RoomFixture.h"

#include "libQuenmarix/Room/RoomCommands.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/RoomParameters.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

namespace test {

void TestLobby::startGame(int started) {
    // A start for another kind is dropped uncounted, so gamesStarted tells only of engines that
    // were really made.
    if (started != kind) return;
    ++gamesStarted;
    CGPlazaCenter::share()->startGameClient(std::make_unique<TestGameEngine>());
}

RoomFixture::RoomFixture() {
    CGlobalUserInfo& user = *center().userInfo();
    user.userId = kUserID;
    user.gameId = kGameID;
    user.nickName = "自己";
    user.dynamicPassword = "0123456789abcdef0123456789abcdef";
    ILobbyServices::install(&m_lobby);
    tagGameServer& server = m_item.m_GameServer;
    server.kindId = TestGameEngine::kKind;
    server.serverId = kServerID;
    server.serverType = 1;
    server.serverPort = m_listener.port();
    server.serverAddr = "127.0.0.1";
    server.serverName = "测试房间";
    m_roomSink = engine::make<CMissionServerSink>();
    m_roomSink->setPlazaSink(&m_lobby);
}

// Order matters: the center goes first, while the lobby, the room sink and the room entry it was
// given are still alive, as members outlast this body.
RoomFixture::~RoomFixture() {
    CGPlazaCenter::purge();
    CMSocketEngine::Release();
    // The installed pointer refers to m_lobby, which is about to be destroyed.
    ILobbyServices::install(nullptr);
    CServerListData::purge();
    CParameterGlobal::purge();
    CGameSeverRoom::getInstance().clear();
    CTablePassword::getInstance().clear();
}

// Beats once before it tests, so even a condition that already holds costs one heart-beat. When 10
// seconds pass without an event, the condition is tested one last time; the round limit ends a
// stream of events that never satisfies it.
bool RoomFixture::pumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 10'000; ++round) {
        CGPlazaCenter::share()->HeartBeat(1 / 60.f);
        if (done()) return true;
        if (!CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::seconds(10))) return done();
    }
    return false;
}

void RoomFixture::sync() {
    // Static, so that IDs go on rising across fixtures (900001, 900002 and so on) and a search
    // can't find an earlier marker. The trick rests on TCP keeping the order of the frames.
    static std::uint32_t marker = 900000;
    const std::uint32_t id = ++marker;
    m_peer->send(room_cmd::kMainUser, room_cmd::kSubUserEnter, userEnter(id, id, 0xFFFF, 0xFFFF, 1, u"标记"));
    EXPECT_TRUE(pumpUntil([&] { return room().SearchUserByUserID(id) != nullptr; }));
}

// Empties only what is queued now; bytes still on their way are not waited for. Use sync() for
// those.
void RoomFixture::drain() {
    while (CSocketDataQueue::GetInstance().queuedEvents() > 0)
        CGPlazaCenter::share()->HeartBeat(1 / 60.f);
}

// Reads the peer without any heart-beat, so the client must already have been brought to send. A
// missing peer or frame gives an empty result; a frame with another command fails the test but is
// still returned.
ReceivedFrame RoomFixture::expectRequest(std::uint16_t main, std::uint16_t sub) {
    std::optional<ReceivedFrame> frame = m_peer ? m_peer->receiveRequest() : std::nullopt;
    EXPECT_TRUE(frame.has_value()) << "no request (" << main << ", " << sub << ")";
    if (!frame) return {};
    EXPECT_EQ(frame->command, (TCP_Command{main, sub}));
    return *frame;
}

Bytes RoomFixture::connect() {
    EXPECT_TRUE(center().applyEnterGameRoom(&m_item, m_roomSink.get(), nullptr));
    m_peer = m_listener.accept();
    if (!m_peer) return {};
    // Read with receive(), because receiveRequest() would skip the keep-alive this step wants to
    // see.
    std::optional<ReceivedFrame> keepAlive = m_peer->receive();
    EXPECT_TRUE(keepAlive && keepAlive->command == (TCP_Command{0, 1}) && keepAlive->payload.empty());
    return expectRequest(room_cmd::kMainLogon, room_cmd::kSubLogonUser).payload;
}

void RoomFixture::finishLogon(std::uint16_t ownTable, std::uint16_t ownChair, std::uint8_t ownStatus) {
    using namespace room_cmd;
    RoomPeer& peer = *m_peer;
    peer.send(kMainLogon, kSubLogonSuccess, ByteWriter().u32(0).u32(0).take());
    peer.send(kMainConfig, kSubConfigServer,
              ByteWriter().u16(10).u16(TestGameEngine::kChairs).u16(1).u32(0).u32(0).take());
    peer.send(kMainConfig, kSubConfigProperty, ByteWriter().u8(0).take());
    peer.send(kMainUser, kSubUserEnter, userEnter(kUserID, kGameID, ownTable, ownChair, ownStatus, u"自己"));
    peer.send(kMainUser, kSubUserEnter, userEnter(kOtherID, 80002, 5, 0, 2, u"对手"));
    peer.send(kMainUser, kSubUserEnter, userEnter(kThirdID, 80003, 0xFFFF, 0xFFFF, 1, u"路人"));
    ByteWriter tables;
    // The count must agree with the 10 tables announced in the configuration. Table 5 alone is
    // flagged, matching the other user seated there. The payload is 2 + 10 * 6 = 62 bytes.
    tables.u16(10);
    for (int table = 0; table < 10; ++table)
        tables.u8(0).u8(table == 5 ? 1 : 0).u32(0);
    peer.send(kMainStatus, kSubTableInfo, tables.take());
    peer.send(kMainLogon, kSubLogonFinish);
    // Waiting for a rise and not for the value 1 lets a test log on again with the same lobby.
    const int before = m_lobby.configFinished;
    peer.send(kMainConfig, kSubConfigFinish);
    EXPECT_TRUE(pumpUntil([&] { return m_lobby.configFinished > before; }));
}

void RoomFixture::sitAndStart(std::uint16_t table, std::uint16_t chair) {
    using namespace room_cmd;
    const int started = m_lobby.gamesStarted;
    ASSERT_TRUE(room().PerformSitDownAction(table, chair, false));
    expectRequest(kMainUser, kSubUserSitDown);
    m_peer->send(kMainUser, kSubUserStatus, userStatus(kUserID, table, chair, 2));
    ASSERT_TRUE(pumpUntil([&] { return m_lobby.gamesStarted > started; }));
    // Takes the game's opening request off the connection; left there, it would be mistaken for
    // the next one a test expects.
    expectRequest(kMainGameFrame, 1);
}

void RoomFixture::standUp(std::uint16_t table, std::uint16_t chair) {
    using namespace room_cmd;
    game()->CloseGame();
    ReceivedFrame request = expectRequest(kMainUser, kSubUserStandUp);
    // For table 3, chair 1 the expected bytes are 03 00 01 00 01.
    EXPECT_EQ(request.payload, ByteWriter().u16(table).u16(chair).u8(1).take());
    m_peer->send(kMainUser, kSubUserStatus, userStatus(kUserID, 0xFFFF, 0xFFFF, 1));
    EXPECT_TRUE(pumpUntil([&] { return room().GetMeUserItem()->GetTableID() == 0xFFFF; }));
    center().closeGameClient();
}

} // namespace test
