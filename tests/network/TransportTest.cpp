#include "TransportFixture.h"

#include "engine/core/Singleton.h"
#include "tests/support/TempDir.h"

#include <string>

namespace test {
namespace {

using Transport = TransportTest;

TEST_F(Transport, ConnectSendsAKeepAliveAndLinksBeforeReturning) {
    RecordingSink sink;
    auto* socket = static_cast<CTCPSocket*>(engine().CreateTCPSocket());
    socket->SetTCPSocketSink(&sink);
    ASSERT_EQ(socket->Connect("localhost", m_server.port()), 0);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].kind, SocketEvent::Link);
    EXPECT_EQ(sink.events[0].value, 0);
    EXPECT_EQ(sink.events[0].socketId, socket->GetSocket() & 0xFFFF);
    EXPECT_EQ(socket->GetSocketStatus(), kSocketConnected);
    EXPECT_TRUE(socket->IsAlive());

    const auto peer = m_server.accept();
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->receive(8), (Bytes{0x02, 0x00, 0x08, 0x00, 0x0A, 0x0A, 0x10, 0x0A}));

    // Connecting what is connected repeats the link event and reports failure.
    EXPECT_EQ(socket->Connect("127.0.0.1", m_server.port()), 1);
    EXPECT_EQ(sink.events.size(), 2u);
    EXPECT_TRUE(socket->IsAlive());
}

TEST_F(Transport, SendsFramesWithCommandsAndPayloadSubstituted) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    const Bytes payload{0x00, 0x01, 0x02};
    EXPECT_EQ(socket->SendData(0x0201, 0x0100, payload), 11);
    EXPECT_EQ(peer->receive(11), (Bytes{0x02, 0x00, 0x0B, 0x00, 0x10, 0x49, 0x0A, 0x10, 0x0A, 0x10, 0x49}));

    // The largest payload makes a frame of 16,384 bytes; one byte more sends nothing.
    EXPECT_EQ(socket->SendData(7, 8, Bytes(kMaxFramePayload + 1, 1)), 0);
    EXPECT_EQ(socket->SendData(7, 8, Bytes(kMaxFramePayload, 0x5C)), kMaxFrameSize);
    EXPECT_EQ(socket->SendData(5, 6), 8);
    const auto largest = peer->receiveFrame();
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->first, (TCP_Command{7, 8}));
    EXPECT_EQ(largest->second, Bytes(kMaxFramePayload, 0x5C));
    const auto empty = peer->receiveFrame();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->first, (TCP_Command{5, 6}));
    EXPECT_TRUE(empty->second.empty());
    EXPECT_TRUE(sink.shuts().empty());
}

TEST_F(Transport, DeliversSplitAndCoalescedFramesInOrder) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);

    Bytes two = LoopbackPeer::frame(100, 1, Bytes{1, 2, 3});
    const Bytes second = LoopbackPeer::frame(200, 2);
    two.insert(two.end(), second.begin(), second.end());
    peer->send(two);
    deliverBytes(two.size());
    ASSERT_EQ(sink.reads().size(), 2u);
    EXPECT_EQ(sink.reads()[0].command, (TCP_Command{100, 1}));
    EXPECT_EQ(sink.reads()[0].data, (Bytes{1, 2, 3}));
    EXPECT_EQ(sink.reads()[0].socketId, socket->GetSocket() & 0xFFFF);
    EXPECT_EQ(sink.reads()[1].command, (TCP_Command{200, 2}));

    const Bytes split = LoopbackPeer::frame(300, 3, Bytes(40, 9));
    const std::uint64_t before = queue().receivedBytes();
    peer->send(std::span(split).first(5));
    EXPECT_TRUE(queue().waitForReceived(before + 5, kWait));
    engine().HeartBeat(0);
    EXPECT_EQ(sink.reads().size(), 2u);
    peer->send(std::span(split).subspan(5));
    deliverBytes(split.size() - 5);
    ASSERT_EQ(sink.reads().size(), 3u);
    EXPECT_EQ(sink.reads()[2].data, Bytes(40, 9));

    // The largest frame, whatever the reads it comes in.
    const Bytes largest = LoopbackPeer::frame(400, 4, Bytes(kMaxFramePayload, 0xA5));
    peer->send(largest);
    ASSERT_TRUE(pumpUntil([&] { return sink.readCount() == 4; }));
    EXPECT_EQ(sink.reads()[3].data, Bytes(kMaxFramePayload, 0xA5));
    EXPECT_TRUE(socket->IsAlive());
}

TEST_F(Transport, AnswersKeepAlivesAndKeepsThemFromTheReceiver) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    Bytes stream = LoopbackPeer::frame(kTransportMain, kKeepAliveSub);
    for (const auto& frame : {LoopbackPeer::frame(kTransportMain, 7), LoopbackPeer::frame(3, 3)}) {
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    peer->send(stream);
    deliverBytes(stream.size());
    ASSERT_EQ(sink.reads().size(), 1u);
    EXPECT_EQ(sink.reads()[0].command, (TCP_Command{3, 3}));

    // One answer, and nothing for main 0 with another sub: the next frame is the one sent after it.
    socket->SendData(9, 9);
    const auto answer = peer->receiveFrame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, (TCP_Command{kTransportMain, kKeepAliveSub}));
    const auto next = peer->receiveFrame();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, (TCP_Command{9, 9}));
}

TEST_F(Transport, BrokenOrRefusedFramesCloseTheConnection) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::uint8_t reason;
    };
    Bytes refusedThenMore = LoopbackPeer::frame(66, 6);
    const Bytes after = LoopbackPeer::frame(1, 1);
    refusedThenMore.insert(refusedThenMore.end(), after.begin(), after.end());
    Bytes wrongKind = LoopbackPeer::frame(1, 1);
    wrongKind[0] = 3;
    const Case cases[] = {
        {"wrong cipher kind", wrongKind, kShutFrameError},
        {"announces 16,385 bytes", {0x02, 0x00, 0x01, 0x40, 0, 0, 0, 0}, kShutFrameError},
        {"shorter than its header", {0x02, 0x00, 0x07, 0x00, 0, 0, 0, 0}, kShutNormal},
        {"refused by the receiver", refusedThenMore, kShutNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSink sink;
        sink.onRead = [](const SocketEvent& event) { return event.command.mainCommand != 66; };
        auto [socket, peer] = open(sink);
        ASSERT_TRUE(peer);
        peer->send(c.bytes);
        deliverBytes(c.bytes.size());
        ASSERT_EQ(sink.shuts().size(), 1u);
        EXPECT_EQ(sink.shuts()[0].value, c.reason);
        // The frame after a refused one, in the same read, is not delivered.
        EXPECT_LE(sink.reads().size(), 1u);
        EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
        EXPECT_EQ(socket->registryId(), -1);
        EXPECT_TRUE(peer->closedByClient());
        engine().releaseTCPSocket(socket);
    }
}

TEST_F(Transport, ABrokenFrameAlsoClosesSocketsWithQueuedEvents) {
    RecordingSink brokenSink, queuedSink, quietSink;
    auto [broken, brokenPeer] = open(brokenSink);
    auto [queued, queuedPeer] = open(queuedSink);
    auto [quiet, quietPeer] = open(quietSink);
    ASSERT_TRUE(brokenPeer && queuedPeer && quietPeer);

    brokenPeer->send(Bytes{0x02, 0x00, 0xFF, 0xFF, 0, 0, 0, 0});
    ASSERT_TRUE(queue().waitForEvents(1, kWait));
    queuedPeer->sendFrame(1, 2);
    deliverEvents(2);
    ASSERT_EQ(brokenSink.shuts().size(), 1u);
    EXPECT_EQ(brokenSink.shuts()[0].value, kShutFrameError);
    ASSERT_EQ(queuedSink.shuts().size(), 1u);
    EXPECT_EQ(queuedSink.shuts()[0].value, kShutNormal);
    EXPECT_TRUE(queuedSink.reads().empty());
    EXPECT_EQ(queue().queuedEvents(), 0u);
    EXPECT_TRUE(quiet->IsAlive());
    EXPECT_TRUE(quietSink.shuts().empty());
}

TEST_F(Transport, TheCloseReasonIsReportedOnce) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    const int firstId = socket->registryId();
    peer->send(Bytes{0x09, 0x00, 0x08, 0x00, 0, 0, 0, 0});
    deliverBytes(8);
    ASSERT_EQ(sink.shuts().size(), 1u);
    EXPECT_EQ(sink.shuts()[0].value, kShutFrameError);

    ASSERT_EQ(socket->Connect("127.0.0.1", m_server.port()), 0);
    EXPECT_NE(socket->registryId(), firstId);
    const auto second = m_server.accept();
    ASSERT_TRUE(second);
    second->close();
    ASSERT_TRUE(pumpUntil([&] { return sink.shuts().size() == 2; }));
    EXPECT_EQ(sink.shuts()[1].value, kShutNormal);
}

TEST_F(Transport, AReconnectIsNotDisturbedByTheOldConnection) {
    RecordingSink sink;
    auto [socket, oldPeer] = open(sink);
    ASSERT_TRUE(oldPeer);
    oldPeer->sendFrame(1, 1);
    ASSERT_TRUE(queue().waitForEvents(1, kWait));
    // Closed and connected again before the queued frame and the old thread's closed event are handled.
    socket->CloseSocket();
    ASSERT_EQ(socket->Connect("127.0.0.1", m_server.port()), 0);
    const auto peer = m_server.accept();
    ASSERT_TRUE(peer);
    oldPeer->close();
    peer->sendFrame(2, 2);
    ASSERT_TRUE(pumpUntil([&] { return !sink.reads().empty(); }));
    ASSERT_EQ(sink.reads().size(), 1u);
    EXPECT_EQ(sink.reads()[0].command, (TCP_Command{2, 2}));
    EXPECT_TRUE(socket->IsAlive());
    ASSERT_EQ(sink.shuts().size(), 1u); // the local close only
}

TEST_F(Transport, AVanishingServerClosesOnce) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        RecordingSink sink;
        auto [socket, peer] = open(sink);
        ASSERT_TRUE(peer);
        if (reset)
            peer->reset();
        else
            peer->close();
        ASSERT_TRUE(pumpUntil([&] { return !sink.shuts().empty(); }));
        EXPECT_EQ(sink.shuts()[0].value, kShutNormal);
        EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
        EXPECT_EQ(socket->SendData(1, 1), 0);
        engine().HeartBeat(0);
        EXPECT_EQ(sink.shuts().size(), 1u);
        engine().releaseTCPSocket(socket);
    }
}

TEST_F(Transport, AFailedSendClosesTheConnection) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    peer->reset();
    // The receive thread has seen the reset, but the heart-beat has not yet handled it.
    ASSERT_TRUE(queue().waitForEvents(2, kWait));
    EXPECT_EQ(socket->SendData(1, 1, Bytes(100)), 0);
    ASSERT_EQ(sink.shuts().size(), 1u);
    EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
    engine().HeartBeat(0);
    EXPECT_EQ(sink.shuts().size(), 1u);
}

TEST_F(Transport, AReleasedSocketIsSilentAndComesBackFromThePool) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    EXPECT_EQ(engine().releaseTCPSocket(socket), 1);
    EXPECT_EQ(engine().releaseTCPSocket(socket), 0);
    EXPECT_EQ(engine().releaseTCPSocket(nullptr), 1);
    EXPECT_TRUE(socket->IsAlive());

    peer->sendFrame(1, 1);
    deliverBytes(8);
    peer->close();
    EXPECT_TRUE(queue().waitForEvents(1, kWait));
    engine().HeartBeat(0);
    EXPECT_EQ(sink.events.size(), 1u); // the link event only
    EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
    EXPECT_EQ(engine().CreateTCPSocket(), socket);
    EXPECT_EQ(engine().socketsPooled(), 0u);
}

TEST_F(Transport, AFailedConnectLeavesNothingBehind) {
    RecordingSink sink;
    auto* socket = static_cast<CTCPSocket*>(engine().CreateTCPSocket());
    // Without a receiver the connection is made and undone.
    EXPECT_EQ(socket->Connect("127.0.0.1", m_server.port()), 1);
    EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
    EXPECT_EQ(socket->registryId(), -1);
    EXPECT_EQ(socket->GetSocket(), -1);
    const auto undone = m_server.accept();
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->closedByClient());

    socket->SetTCPSocketSink(&sink);
    EXPECT_EQ(socket->Connect("", m_server.port()), 1);
    m_server.stop();
    EXPECT_EQ(socket->Connect("127.0.0.1", m_server.port()), 1);
    EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(socket->CloseSocket(), 1);
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(Transport, AReceiverMayCloseAndReconnectFromItsOwnEvent) {
    LoopbackServer other;
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    sink.onRead = [&, socket = socket](const SocketEvent& event) {
        if (event.command.mainCommand == 1) {
            socket->CloseSocket();
            EXPECT_EQ(socket->Connect("127.0.0.1", other.port()), 0);
        }
        return true;
    };
    Bytes stream = LoopbackPeer::frame(1, 0);
    const Bytes stale = LoopbackPeer::frame(2, 0);
    stream.insert(stream.end(), stale.begin(), stale.end());
    peer->send(stream);
    deliverBytes(stream.size());
    // The frame after the reconnect belonged to the old connection.
    ASSERT_EQ(sink.reads().size(), 1u);
    const auto second = other.accept();
    ASSERT_TRUE(second);
    second->sendFrame(3, 0);
    ASSERT_TRUE(pumpUntil([&] { return sink.reads().size() == 2; }));
    EXPECT_EQ(sink.reads()[1].command, (TCP_Command{3, 0}));
    EXPECT_TRUE(socket->IsAlive());
}

TEST_F(Transport, ReleasingTheEngineFromAnEventWaitsForTheHeartBeat) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    sink.onRead = [](const SocketEvent&) {
        CMSocketEngine::Release();
        return true;
    };
    Bytes stream = LoopbackPeer::frame(1, 0);
    const Bytes more = LoopbackPeer::frame(2, 0);
    stream.insert(stream.end(), more.begin(), more.end());
    peer->send(stream);
    deliverBytes(stream.size());
    EXPECT_EQ(sink.reads().size(), 2u);
    EXPECT_EQ(::engine::existingSingleton<CMSocketEngine>(), nullptr);
    EXPECT_TRUE(peer->closedByClient());
}

TEST_F(Transport, ADeploymentMayReplaceTheTables) {
    test::TempDir folder;
    std::string file(512, '\0');
    for (std::size_t i = 0; i < 256; ++i) {
        file[i] = static_cast<char>(255 - i);
        file[256 + i] = static_cast<char>(i ^ 0x5A);
    }
    std::string repeated = file;
    repeated[3] = repeated[4];
    EXPECT_FALSE(installSubstitutionFile(folder.write("short.bin", file.substr(0, 511))));
    EXPECT_FALSE(installSubstitutionFile(folder.write("repeated.bin", repeated)));
    EXPECT_FALSE(installSubstitutionFile(folder.path() / "absent.bin"));
    EXPECT_EQ(engine().substitutionTables(), SubstitutionTables::builtIn());

    ASSERT_TRUE(installSubstitutionFile(folder.write("tables.bin", file)));
    RecordingSink sink;
    auto* socket = engine().CreateTCPSocket();
    socket->SetTCPSocketSink(&sink);
    ASSERT_EQ(socket->Connect("127.0.0.1", m_server.port()), 0);
    const auto peer = m_server.accept();
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->receive(8), (Bytes{0x02, 0x00, 0x08, 0x00, 0xFF, 0xFF, 0xFE, 0xFF}));
    const auto peerTables = engine().substitutionTables().forPeer();
    const Bytes frame = encodeFrame(peerTables.send, {4, 5}, Bytes{6});
    peer->send(frame);
    deliverBytes(frame.size());
    ASSERT_EQ(sink.reads().size(), 1u);
    EXPECT_EQ(sink.reads()[0].command, (TCP_Command{4, 5}));
    EXPECT_EQ(sink.reads()[0].data, Bytes{6});
}

} // namespace
} // namespace test
