#pragma once

#include "libQuenmarix/Wire/Frame.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

/// The far end of one accepted connection, driven from the test's own thread with plain sockets. Every wait is
/// bounded, so a fault shows as a failure and never as a hang.
class LoopbackPeer {
public:
    explicit LoopbackPeer(int descriptor);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    void send(std::span<const std::uint8_t> bytes);
    /// Sends all, or gives false once the client has gone; for threads where a failure is expected.
    bool trySend(std::span<const std::uint8_t> bytes);
    /// A frame as a server encodes it: with the inverse of the client's receive table.
    void sendFrame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload = {});
    static Bytes frame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload = {});

    /// Exactly `count` bytes; fewer when the client closed first.
    Bytes receive(std::size_t count);
    /// What to do when no frame comes in time: fail the test, or just say so.
    enum class Silence { Fails, Allowed };
    /// The next frame the client sent, decoded; nothing when the connection ended or nothing came in time.
    std::optional<std::pair<TCP_Command, Bytes>> receiveFrame(Silence silence = Silence::Fails);
    /// True when the client closed the connection (reading gives end of stream or a reset).
    bool closedByClient();

    /// An ordinary close, or one that resets the connection.
    void close();
    void reset();

private:
    int m_descriptor;
    FrameAssembler m_assembler;
};

/// A listening socket on 127.0.0.1 with a port of the system's choice.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return m_port; }
    /// The next connection. The client's connect has already returned, so this does not block for long.
    std::unique_ptr<LoopbackPeer> accept();
    /// Stops listening: later connects are refused.
    void stop();

private:
    int m_descriptor = -1;
    std::uint16_t m_port = 0;
};

} // namespace test
