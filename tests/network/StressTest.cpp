/*
 * Puts the TCP transport under load over the loopback: random input, large volumes in both
 * directions, quick reconnects, and a watch on the log for secrets. Receive threads queue what
 * arrives, and a sink hears of it when the test's own thread runs a heart-beat, so the tests pump
 * until the events they expect are in. Where a far end must read or write at the same time, it
 * gets a thread of its own, which is joined before its results are compared.
 */
#include "TransportFixture.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Wire/Md5.h"
#include "libQuenmarix/Wire/Record.h"

#include <atomic>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace test {
namespace {

using Stress = TransportTest;

TEST_F(Stress, SeededRandomInputEndsCleanly) {
    // A fixed seed gives the same number sequence at each run, so a failing round can be run
    // again.
    std::mt19937 random(20261229);
    for (int round = 0; round < 40; ++round) {
        RecordingSink sink;
        auto [socket, peer] = open(sink);
        ASSERT_TRUE(peer);
        // Valid frames mixed with noise; noise that happens to start with the cipher kind reaches the size checks.
        Bytes stream;
        for (int piece = 0; piece < 30; ++piece) {
            Bytes bytes;
            // About a third of the pieces are whole frames, with commands 0 to 299 and up to 199
            // bytes of payload; the others are 0 to 99 bytes of noise.
            if (random() % 3 == 0) {
                bytes = LoopbackPeer::frame(static_cast<std::uint16_t>(random() % 300), 1, Bytes(random() % 200, 7));
            } else {
                bytes.resize(random() % 100);
                for (auto& byte : bytes)
                    byte = static_cast<std::uint8_t>(random() % 5 == 0 ? 2 : random());
            }
            stream.insert(stream.end(), bytes.begin(), bytes.end());
        }
        peer->send(stream);
        peer->close();
        ASSERT_TRUE(pumpUntil([&] { return !sink.shuts().empty(); })) << round;
        // The stream may be refused at a broken frame or run out at the peer's close; either way
        // the sink must hear of exactly one end.
        EXPECT_EQ(sink.shuts().size(), 1u);
        EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
        for (const auto& read : sink.reads())
            EXPECT_LE(read.data.size(), kMaxFramePayload);
        // The sink lives for one round, so the socket that points at it has to be released before
        // the round ends.
        engine().releaseTCPSocket(socket);
    }
}

TEST_F(Stress, LargeVolumesArriveIntactBothWays) {
    RecordingSink sink;
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    constexpr int kFrames = 200;
    // The far end reads on its own thread while the main thread sends more than the socket buffers hold.
    std::atomic<int> intact = 0;
    // The thread borrows a plain pointer; the peer itself stays with this scope, which joins the
    // thread before it ends.
    std::thread reader([&, peer = peer.get()] {
        for (int i = 0; i < kFrames; ++i) {
            const auto frame = peer->receiveFrame();
            // A lost connection ends the reader early, which then shows as too low a count rather
            // than as a hang.
            if (!frame) return;
            // Size and filling both depend on the number: frame 3 is three bytes short of the
            // largest payload and filled with 3s. A frame that is cut, merged or out of order
            // therefore does not match.
            if (frame->first == TCP_Command{200, static_cast<std::uint16_t>(i)} &&
                frame->second == Bytes(kMaxFramePayload - i, static_cast<std::uint8_t>(i))) {
                ++intact;
            }
        }
    });
    for (int i = 0; i < kFrames; ++i) {
        // SendData returns the size of the whole frame, header included, so the result shrinks by
        // one byte with each round just as the payload does.
        EXPECT_EQ(socket->SendData(200, static_cast<std::uint16_t>(i),
                                   Bytes(kMaxFramePayload - i, static_cast<std::uint8_t>(i))),
                  kMaxFrameSize - i);
    }
    reader.join();
    EXPECT_EQ(intact, kFrames);

    Bytes stream;
    for (int i = 0; i < kFrames; ++i) {
        const Bytes frame = LoopbackPeer::frame(300, static_cast<std::uint16_t>(i), Bytes(5000, std::uint8_t(i)));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // 200 frames of 5000 bytes are a million bytes of payload, which may block the sender until
    // somebody reads. The writer thus has its own thread while this one pumps.
    std::thread writer([&, peer = peer.get()] { peer->send(stream); });
    EXPECT_TRUE(pumpUntil([&] { return sink.readCount() == kFrames; }));
    writer.join();
    const auto reads = sink.reads();
    for (int i = 0; i < static_cast<int>(reads.size()); ++i) {
        EXPECT_EQ(reads[i].command.subCommand, i);
        EXPECT_EQ(reads[i].data, Bytes(5000, std::uint8_t(i)));
    }
}

/// Closes and reconnects while the far end keeps writing, so that receive threads end while they still read.
TEST_F(Stress, RapidCloseAndReconnect) {
    constexpr int kRounds = 60;
    std::atomic<int> accepted = 0;
    std::thread server([&] {
        const Bytes frame = LoopbackPeer::frame(200, 1, Bytes(64, 1));
        Bytes burst;
        for (int i = 0; i < 50; ++i)
            burst.insert(burst.end(), frame.begin(), frame.end());
        for (int round = 0; round < kRounds; ++round) {
            auto peer = m_server.accept();
            // Without a connection the server gives up, so that the join at the end still returns.
            if (!peer) return;
            ++accepted;
            // Writes until the client goes away.
            for (int i = 0; i < 20 && peer->trySend(burst); ++i) {
            }
        }
    });
    RecordingSink sink;
    auto* socket = static_cast<CTCPSocket*>(engine().CreateTCPSocket());
    socket->SetTCPSocketSink(&sink);
    std::mt19937 random(3);
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(socket->Connect("127.0.0.1", m_server.port()), 0) << round;
        // Each round closes from another state: at once, after some data has been delivered, or
        // after something has been sent.
        switch (random() % 3) {
        case 0: break; // close at once, with the receive thread in full flow
        case 1:
            queue().waitForEvents(1, kWait);
            engine().HeartBeat(0);
            break;
        case 2:
            socket->SendData(1, 1, Bytes(32));
            engine().HeartBeat(0);
            break;
        }
        socket->CloseSocket();
        // Runs the events of this round through before the next Connect on the same socket.
        engine().HeartBeat(0);
    }
    server.join();
    EXPECT_EQ(accepted, kRounds);
    // One end for each connection: none may be lost when a close meets a busy receive thread, and
    // none reported twice.
    EXPECT_EQ(sink.shuts().size(), static_cast<std::size_t>(kRounds));
    EXPECT_EQ(socket->GetSocketStatus(), kSocketIdle);
}

TEST_F(Stress, NoPasswordOrDigestReachesTheLog) {
    const std::string password = "hunter2-秘密";
    const std::string digest = md5(password);
    std::mutex mutex;
    std::vector<std::string> lines;
    engine::log::setListener([&](engine::log::Level, std::string_view line) {
        // Lines may come from the receive threads as well as from this one, so the list is
        // guarded.
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
    });

    RecordingSink sink;
    // Returning false refuses the frame, which ends the connection.
    sink.onRead = [](const SocketEvent&) { return false; };
    auto [socket, peer] = open(sink);
    ASSERT_TRUE(peer);
    WireMessage request;
    request.appendText(digest, 33).appendText(password, 32);
    socket->SendData(1, 2, request);
    ASSERT_TRUE(peer->receiveFrame());
    // A refused frame and a broken one, both carrying the secrets.
    peer->sendFrame(100, 100, request);
    Bytes broken = LoopbackPeer::frame(100, 101, request);
    // Spoils the first byte of the header, so the frame is rejected while its payload still
    // carries the secrets.
    broken[0] = 7;
    peer->send(broken);
    ASSERT_TRUE(pumpUntil([&] { return !sink.shuts().empty(); }));
    // The refusal may end the first connection before the broken frame is read; on a second one
    // the broken frame comes first and has to be dealt with.
    socket->Connect("127.0.0.1", m_server.port());
    auto second = m_server.accept();
    ASSERT_TRUE(second);
    second->send(broken);
    ASSERT_TRUE(pumpUntil([&] { return sink.shuts().size() == 2; }));
    // The listener refers to the local list and mutex, so it is removed before they go.
    engine::log::setListener({});

    const std::scoped_lock lock(mutex);
    // An empty log would let the search below pass without having looked at anything.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    }
}

} // namespace
} // namespace test
