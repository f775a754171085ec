#include "RoomPeer.h"

#include "libQuenmarix/Wire/Substitution.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace test {
namespace {

constexpr int kWaitMilliseconds = 10'000;

const SubstitutionTables& peerTables() {
    static const SubstitutionTables tables = SubstitutionTables::builtIn().forPeer();
    return tables;
}

} // namespace

RoomPeer::RoomPeer(int descriptor) : m_descriptor(descriptor), m_assembler(peerTables().receive) {}

RoomPeer::~RoomPeer() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

bool RoomPeer::send(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    return sendRaw(frame(main, sub, payload));
}

Bytes RoomPeer::frame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    return encodeFrame(peerTables().send, {main, sub}, payload);
}

bool RoomPeer::sendRaw(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<ReceivedFrame> RoomPeer::receive() {
    while (true) {
        if (const auto frame = m_assembler.next())
            return ReceivedFrame{frame->command, Bytes(frame->payload.begin(), frame->payload.end())};
        if (m_assembler.error() != FrameError::None) {
            ADD_FAILURE() << "the client sent a broken frame";
            return std::nullopt;
        }
        std::array<std::uint8_t, 4096> buffer{};
        pollfd readable{m_descriptor, POLLIN, 0};
        const int ready = poll(&readable, 1, kWaitMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t got = recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        m_assembler.append(std::span(buffer.data(), static_cast<std::size_t>(got)));
    }
}

std::optional<ReceivedFrame> RoomPeer::receiveRequest() {
    while (auto frame = receive())
        if (frame->command.mainCommand != kTransportMain) return frame;
    return std::nullopt;
}

bool RoomPeer::closedByClient() {
    std::array<std::uint8_t, 4096> buffer{};
    while (true) {
        pollfd readable{m_descriptor, POLLIN, 0};
        if (poll(&readable, 1, kWaitMilliseconds) <= 0) return false;
        const ssize_t got = recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (got <= 0) return true;
    }
}

void RoomPeer::close() {
    if (m_descriptor >= 0) ::close(m_descriptor);
    m_descriptor = -1;
}

void RoomPeer::reset() {
    const linger abort{1, 0};
    setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
}

RoomListener::RoomListener() {
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_descriptor, 64) != 0 ||
        getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        ADD_FAILURE() << "cannot listen on loopback";
    m_port = ntohs(address.sin_port);
}

RoomListener::~RoomListener() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

std::unique_ptr<RoomPeer> RoomListener::accept() {
    pollfd readable{m_descriptor, POLLIN, 0};
    if (poll(&readable, 1, kWaitMilliseconds) <= 0) {
        ADD_FAILURE() << "no connection came";
        return nullptr;
    }
    const int peer = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
        ADD_FAILURE() << "accept failed";
        return nullptr;
    }
    return std::make_unique<RoomPeer>(peer);
}

ByteWriter& ByteWriter::u8(std::uint32_t value) {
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
    auto bits = static_cast<std::uint64_t>(value);
    return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
}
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
    writer.u32(gameID).u32(userID).u16(3).u32(0).u8(1).u8(0).u16(table).u16(chair).u8(status);
    writer.i64(score).i64(500).u32(3).u32(1).u32(0).u32(0).u32(40).u8(0);
    writer.u16(static_cast<std::uint32_t>(nickName.size() * 2)).u16(10).textToEnd(nickName);
    return writer.take();
}

Bytes userStatus(std::uint32_t userID, std::uint16_t table, std::uint16_t chair, std::uint8_t status) {
    return ByteWriter().u32(userID).u16(table).u16(chair).u8(status).take();
}

} // namespace test
