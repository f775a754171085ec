#pragma once

#include "libQuenmarix/Wire/Frame.h"
#include "tests/support/net/LoopbackPeer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace test {

struct ReceivedFrame {
    TCP_Command command;
    Bytes payload;
};

/// The room server's end of one accepted connection: frames in the room's terms over the plain loopback peer. Every
/// wait is bounded, so a fault shows as a failure and never as a hang.
class RoomPeer {
public:
    explicit RoomPeer(std::unique_ptr<LoopbackPeer> peer);

    /// A frame as a server encodes it. False once the client has gone.
    bool send(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload = {});
    bool sendRaw(std::span<const std::uint8_t> bytes);
    static Bytes frame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload = {});
    /// The next frame from the client; nothing when the connection ended or nothing came in time.
    std::optional<ReceivedFrame> receive();
    /// The next frame that is not a keep-alive.
    std::optional<ReceivedFrame> receiveRequest();
    /// True once the client closed the connection.
    bool closedByClient();

    void close();
    /// Closes so that the client sees a reset.
    void reset();

private:
    std::unique_ptr<LoopbackPeer> m_peer;
};

/// A listening socket on 127.0.0.1 with a port of the system's choice.
class RoomListener {
public:
    std::uint16_t port() const { return m_server.port(); }
    /// The next connection; the client's connect has returned already.
    std::unique_ptr<RoomPeer> accept();

private:
    LoopbackServer m_server;
};

/// Little-endian bytes and UTF-16 text fields, written the plain way, for expected requests and for replies.
class ByteWriter {
public:
    ByteWriter& u8(std::uint32_t value);
    ByteWriter& u16(std::uint32_t value);
    ByteWriter& u32(std::uint32_t value);
    ByteWriter& i64(std::int64_t value);
    /// `units` UTF-16LE units of an ASCII or BMP text, zero-filled.
    ByteWriter& text(std::u16string_view value, std::size_t units);
    /// The units of the text with no terminator.
    ByteWriter& textToEnd(std::u16string_view value);
    ByteWriter& zeros(std::size_t count);
    ByteWriter& bytes(std::span<const std::uint8_t> value);
    Bytes take() { return std::move(m_bytes); }
    const Bytes& view() const { return m_bytes; }

private:
    Bytes m_bytes;
};

/// The room's user record (3, 100) as a server sends it, with a nickname descriptor.
Bytes userEnter(std::uint32_t userID, std::uint32_t gameID, std::uint16_t table, std::uint16_t chair,
                std::uint8_t status, std::u16string_view nickName, std::int64_t score = 1000);
Bytes userStatus(std::uint32_t userID, std::uint16_t table, std::uint16_t chair, std::uint8_t status);

} // namespace test
