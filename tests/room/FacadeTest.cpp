/*
 * Drives the life cycle of rooms and games through center(), with a test peer playing the room
 * server. connect() enters the room and leaves the accepted connection in m_peer, finishLogon()
 * carries the session past the logon, and sitAndStart() brings up a game engine, so they have to
 * run in that order. The tests then check which connection gets closed, when a replaced object is
 * let go and which engine is current afterwards.
 */
#include "libQuenmarix/Frame/ClientKernelSink.h"
#include "libQuenmarix/Room/RoomCommands.h"
#include "support/RoomFixture.h"

using namespace room_cmd;

namespace test {
namespace {

class Facade : public RoomFixture {};

TEST_F(Facade, NothingIsSentWithoutALogonClientOrAnEngine) {
    EXPECT_FALSE(center().sendLoginServerData(1, 2));
    EXPECT_FALSE(center().setLoginServerSink(nullptr));
    EXPECT_FALSE(center().applyConnectLoginServer());
    EXPECT_FALSE(center().startGameClient(nullptr));
    EXPECT_FALSE(center().applyEnterGameRoom(nullptr, m_roomSink.get(), nullptr));
}

TEST_F(Facade, WithoutAnAddressResourceTheLogonServerIsTheDefault) {
    setLoginInfo();
    EXPECT_EQ(getIP(), "127.0.0.1");
    EXPECT_EQ(getPort(), 3100);
    EXPECT_EQ(getGameVersion(), 0x01000105u);
}

TEST_F(Facade, EnteringASecondRoomClosesTheFirstBeforeConnecting) {
    connect();
    finishLogon();
    // connect() fills m_peer again, so the first peer is moved aside; it has to outlive the second
    // connect() to report that its connection was closed.
    std::unique_ptr<RoomPeer> first = std::move(m_peer);
    connect();
    EXPECT_TRUE(first->closedByClient());
    EXPECT_EQ(room().GetServiceStatus(), ServiceStatus_Validate);
}

TEST_F(Facade, ARoomReceiverThatTheLobbyDroppedLivesUntilTheRoomIsLeft) {
    auto dropped = engine::make<CMissionServerSink>();
    EXPECT_TRUE(center().applyEnterGameRoom(&m_item, dropped.get(), nullptr));
    m_peer = m_listener.accept();
    // A raw pointer adds no reference, so the use count of 1 below belongs to the facade. It must
    // not be read after the final HeartBeat.
    CMissionServerSink* receiver = dropped.get();
    dropped = nullptr; // the navigator let go of its receiver, as entering a password room does
    EXPECT_EQ(receiver->useCount(), 1) << "the facade holds it";
    EXPECT_TRUE(center().closeGameRoom());
    EXPECT_EQ(center().currentRoom(), nullptr);
    center().HeartBeat(0); // it goes now
}

TEST_F(Facade, ConnectingTheSameRoomAgainClosesItsEarlierConnection) {
    connect();
    std::unique_ptr<RoomPeer> first = std::move(m_peer);
    ASSERT_TRUE(room().ConnectServer(&m_item));
    EXPECT_TRUE(first->closedByClient());
    m_peer = m_listener.accept();
    ASSERT_TRUE(m_peer);
    EXPECT_EQ(m_peer->receiveRequest()->command, (TCP_Command{kMainLogon, kSubLogonUser}));
}

TEST_F(Facade, ARoomMayBeLeftFromInsideItsOwnEvent) {
    connect();
    finishLogon();
    // The callback runs while the room is still handling the system message, so closeGameRoom() is
    // entered from inside the room's own code. currentRoom() turns null first; the HeartBeat(0)
    // further down then runs outside that event.
    m_lobby.onDialog = [this] { center().closeGameRoom(); };
    m_peer->send(kMainSystem, kSubSystemMessage, ByteWriter().u16(0x0400).u16(2).textToEnd(u"再见").take());
    ASSERT_TRUE(pumpUntil([&] { return center().currentRoom() == nullptr; }));
    center().HeartBeat(0);
    EXPECT_EQ(m_lobby.dialogs, (std::vector<std::string>{"再见"}));
    EXPECT_TRUE(m_peer->closedByClient());
}

TEST_F(Facade, LeavingTheRoomStopsTheGameAndTakesItsSocket) {
    connect();
    finishLogon();
    sitAndStart(4, 1);
    center().closeGameRoom();
    EXPECT_FALSE(center().kernelSink()->isStarted());
    EXPECT_FALSE(game()->SendSocketData(1)) << "the socket went back to the pool";
    EXPECT_TRUE(game()->GetClientKernel()->IsSingleMode());
}

TEST_F(Facade, AStartedGameReplacesThePreviousOne) {
    connect();
    finishLogon();
    sitAndStart(4, 1);
    TestGameEngine* first = game();
    // The launcher makes the next engine, which becomes current at once, before the old one goes.
    auto next = std::make_unique<TestGameEngine>();
    // Ownership of the engine passes to startGameClient(), so its address is kept here for the
    // comparisons.
    TestGameEngine* second = next.get();
    EXPECT_TRUE(center().startGameClient(std::move(next)));
    EXPECT_NE(game(), first);
    EXPECT_EQ(game(), second);
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, second) << "the old engine's end left the new one current";
    EXPECT_EQ(CGameFrameView::m_pGameFrameView, second->view.get());
    EXPECT_EQ(second->view->created, 1);
    EXPECT_EQ(expectRequest(kMainGameFrame, 1).payload.size(), 9u) << "the new game was told to the room";
}

} // namespace
} // namespace test
