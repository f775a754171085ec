#pragma once

#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"
#include "tests/support/net/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace test {

struct SocketEvent {
    enum Kind { Link, Read, Shut };
    Kind kind = Link;
    std::uint16_t socketId = 0;
    TCP_Command command;
    Bytes data;
    /// The link error or the shut reason.
    int value = 0;
};

/// Records what a socket reports; `onRead` and `onShut` let a test act from inside the events.
class RecordingSink : public ITCPSocketSink {
public:
    std::vector<SocketEvent> events;
    std::function<bool(const SocketEvent&)> onRead;
    std::function<void(const SocketEvent&)> onShut;

    void OnEventTCPSocketLink(std::uint16_t socketId, int error) override {
        events.push_back({SocketEvent::Link, socketId, {}, {}, error});
    }
    void OnEventTCPSocketShut(std::uint16_t socketId, std::uint8_t reason) override {
        events.push_back({SocketEvent::Shut, socketId, {}, {}, reason});
        if (onShut) onShut(events.back());
    }
    bool OnEventTCPSocketRead(std::uint16_t socketId, TCP_Command command,
                              std::span<const std::uint8_t> data) override {
        events.push_back({SocketEvent::Read, socketId, command, Bytes(data.begin(), data.end()), 0});
        return onRead ? onRead(events.back()) : true;
    }

    std::vector<SocketEvent> reads() const { return only(SocketEvent::Read); }
    std::size_t readCount() const {
        return static_cast<std::size_t>(std::count_if(
            events.begin(), events.end(), [](const SocketEvent& e) { return e.kind == SocketEvent::Read; }));
    }
    std::vector<SocketEvent> shuts() const { return only(SocketEvent::Shut); }

private:
    std::vector<SocketEvent> only(SocketEvent::Kind kind) const {
        std::vector<SocketEvent> found;
        for (const auto& event : events) {
            if (event.kind == kind) found.push_back(event);
        }
        return found;
    }
};

class TransportTest : public testing::Test {
protected:
    ~TransportTest() override { CMSocketEngine::Release(); }

    static CMSocketEngine& engine() { return *CMSocketEngine::GetInstance(); }
    static CSocketDataQueue& queue() { return CSocketDataQueue::GetInstance(); }

    /// A new socket connected to `server`, with the accepted far end, its keep-alive already read.
    std::pair<CTCPSocket*, std::unique_ptr<LoopbackPeer>> open(RecordingSink& sink, LoopbackServer& server) {
        auto* socket = static_cast<CTCPSocket*>(engine().CreateTCPSocket());
        socket->SetTCPSocketSink(&sink);
        EXPECT_EQ(socket->Connect("127.0.0.1", server.port()), 0);
        auto peer = server.accept();
        if (peer) {
            EXPECT_EQ(peer->receive(8).size(), 8u);
        }
        return {socket, std::move(peer)};
    }
    std::pair<CTCPSocket*, std::unique_ptr<LoopbackPeer>> open(RecordingSink& sink) { return open(sink, m_server); }

    /// Waits until the receive threads have queued `bytes` bytes of data, then runs one heart-beat.
    void deliverBytes(std::size_t bytes) {
        EXPECT_TRUE(queue().waitForBytes(bytes, kWait));
        engine().HeartBeat(1 / 60.f);
    }
    /// Waits until `events` events are queued, then runs one heart-beat.
    void deliverEvents(std::size_t events) {
        EXPECT_TRUE(queue().waitForEvents(events, kWait));
        engine().HeartBeat(1 / 60.f);
    }
    /// Heart-beats until `done` holds; false if the receive threads went quiet first.
    bool pumpUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 10'000; ++round) {
            engine().HeartBeat(1 / 60.f);
            if (done()) return true;
            if (!queue().waitForEvents(1, kWait)) return false;
        }
        return false;
    }

    static constexpr std::chrono::milliseconds kWait{10'000};
    LoopbackServer m_server;
};

} // namespace test
