/*
 * Gives room tests a server-side connection and a way to build payloads byte by byte. RoomListener
 * hands out a RoomPeer for each accepted connection, and the peer passes framing, sending and
 * receiving on to the loopback peer it owns. ByteWriter's wider writes all come down to u8(),
 * which fixes the byte order in one place, and userEnter() and userStatus() use it to lay out
 * whole records.
 */
#include "RoomPeer.h"

namespace test {

RoomPeer::RoomPeer(std::unique_ptr<LoopbackPeer> peer) : m_peer(std::move(peer)) {}

bool RoomPeer::send(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    return sendRaw(frame(main, sub, payload));
}

Bytes RoomPeer::frame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    return LoopbackPeer::frame(main, sub, payload);
}

bool RoomPeer::sendRaw(std::span<const std::uint8_t> bytes) {
    return m_peer->trySend(bytes);
}

std::optional<ReceivedFrame> RoomPeer::receive() {
    auto frame = m_peer->receiveFrame(LoopbackPeer::Silence::Allowed);
    if (!frame) return std::nullopt;
    return ReceivedFrame{frame->first, std::move(frame->second)};
}

std::optional<ReceivedFrame> RoomPeer::receiveRequest() {
    // Drops transport frames until another one comes. The time limit applies to each receive, so
    // every keep-alive starts a new wait.
    while (auto frame = receive())
        if (frame->command.mainCommand != kTransportMain) return frame;
    return std::nullopt;
}

bool RoomPeer::closedByClient() {
    return m_peer->closedByClient();
}

void RoomPeer::close() {
    m_peer->close();
}

void RoomPeer::reset() {
    m_peer->reset();
}

std::unique_ptr<RoomPeer> RoomListener::accept() {
    auto peer = m_server.accept();
    // A failed accept stays a null pointer, which RoomFixture::connect() tests for.
    return peer ? std::make_unique<RoomPeer>(std::move(peer)) : nullptr;
}

ByteWriter& ByteWriter::u8(std::uint32_t value) {
    // The cast keeps the low 8 bits, and the wider writes rely on it: u16(0x1234) passes 0x1234
    // and 0x12 and stores 34 12.
    m_bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}
ByteWriter& ByteWriter::u16(std::uint32_t value) {
    return u8(value).u8(value >> 8);
}
ByteWriter& ByteWriter::u32(std::uint32_t value) {
    return u16(value).u16(value >> 16);
}
ByteWriter& ByteWriter::i64(std::int64_t value) {
    // Made unsigned first, so the halves are plain bit patterns: -1 becomes eight FF bytes.
    auto bits = static_cast<std::uint64_t>(value);
    return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
}
// Text longer than the field is cut, and then no zero unit follows it. "ab" in 4 units gives 61 00
// 62 00 00 00 00 00.
ByteWriter& ByteWriter::text(std::u16string_view value, std::size_t units) {
    for (std::size_t i = 0; i < units; ++i)
        u16(i < value.size() ? value[i] : 0);
    return *this;
}
ByteWriter& ByteWriter::textToEnd(std::u16string_view value) {
    return text(value, value.size());
}
ByteWriter& ByteWriter::zeros(std::size_t count) {
    m_bytes.insert(m_bytes.end(), count, 0);
    return *this;
}
ByteWriter& ByteWriter::bytes(std::span<const std::uint8_t> value) {
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    return *this;
}

Bytes userEnter(std::uint32_t userID, std::uint32_t gameID, std::uint16_t table, std::uint16_t chair,
                std::uint8_t status, std::u16string_view nickName, std::int64_t score) {
    ByteWriter writer;
    // The game ID goes first on the wire, although the parameters start with the user ID.
    writer.u32(gameID).u32(userID).u16(3).u32(0).u8(1).u8(0).u16(table).u16(chair).u8(status);
    writer.i64(score).i64(500).u32(3).u32(1).u32(0).u32(0).u32(40).u8(0);
    // The length counts bytes, not units: a two-character nickname gives 4, and the whole record
    // is then 62 + 4 = 66 bytes.
    writer.u16(static_cast<std::uint32_t>(nickName.size() * 2)).u16(10).textToEnd(nickName);
    return writer.take();
}

Bytes userStatus(std::uint32_t userID, std::uint16_t table, std::uint16_t chair, std::uint8_t status) {
    return ByteWriter().u32(userID).u16(table).u16(chair).u8(status).take();
}

} // namespace test
