/*
 * Plays the far end of a TCP connection on loopback, so that a test can exchange raw bytes or
 * whole frames with a client over real sockets. LoopbackServer listens and hands each accepted
 * descriptor to a LoopbackPeer, which owns it from then on. Frames going out are encoded with the
 * peer's send table; bytes coming in gather in the frame assembler, which decodes them with the
 * peer's receive table. Reads wait in poll under one shared time limit, and most missing answers
 * are reported as test failures while the caller gets an empty or short result.
 */
#include "tests/support/net/LoopbackPeer.h"

#include "libQuenmarix/Wire/Substitution.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace test {
namespace {

// The limit holds for one poll, not for a whole call: a receive whose bytes come in three pieces
// may wait this long before each of them.
constexpr int kWaitMilliseconds = 10'000;

// Built on first use and then shared by all peers. The initialisation of a local static is
// thread-safe, so peers on several threads may come here at once.
const SubstitutionTables& peerTables() {
    static const SubstitutionTables tables = SubstitutionTables::builtIn().forPeer();
    return tables;
}

} // namespace

LoopbackPeer::LoopbackPeer(int descriptor) : m_descriptor(descriptor), m_assembler(peerTables().receive) {}

LoopbackPeer::~LoopbackPeer() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

void LoopbackPeer::send(std::span<const std::uint8_t> bytes) {
    // The socket may take only part of the bytes, so each round moves past what went out: 4 taken
    // of 10 leaves 6 for the next call.
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result; without it
        // SIGPIPE would end the whole test process.
        const ssize_t sent = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // The assertion returns from this function only. The rest of the bytes stay unsent, but
        // the calling test goes on unless it checks for the failure.
        ASSERT_GT(sent, 0) << "the client is gone";
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
}

bool LoopbackPeer::trySend(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return true;
}

Bytes LoopbackPeer::frame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    return encodeFrame(peerTables().send, {main, sub}, payload);
}

void LoopbackPeer::sendFrame(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> payload) {
    send(frame(main, sub, payload));
}

Bytes LoopbackPeer::receive(std::size_t count) {
    // Full size from the start, so that recv can write at an offset; the resize at the end cuts
    // off what never came.
    Bytes bytes(count);
    std::size_t received = 0;
    while (received < count) {
        pollfd readable{m_descriptor, POLLIN, 0};
        const int ready = poll(&readable, 1, kWaitMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            ADD_FAILURE() << "no bytes from the client";
            break;
        }
        const ssize_t got = recv(m_descriptor, bytes.data() + received, count - received, 0);
        if (got < 0 && errno == EINTR) continue;
        // End of stream and a socket error both stop here without a test failure; the caller sees
        // them as a result shorter than `count`.
        if (got <= 0) break;
        received += static_cast<std::size_t>(got);
    }
    bytes.resize(received);
    return bytes;
}

std::optional<std::pair<TCP_Command, Bytes>> LoopbackPeer::receiveFrame(Silence silence) {
    while (true) {
        // The assembler is asked before the socket, because one recv can bring several frames.
        // Polling first could wait for new bytes while a whole frame is already held.
        if (const auto frame = m_assembler.next()) {
            return std::pair{frame->command, Bytes(frame->payload.begin(), frame->payload.end())};
        }
        // No frame means either that bytes are still missing or that the stream is broken; only
        // the first is worth another read.
        if (m_assembler.error() != FrameError::None) {
            ADD_FAILURE() << "the client sent a broken frame";
            return std::nullopt;
        }
        std::array<std::uint8_t, 4096> buffer{};
        pollfd readable{m_descriptor, POLLIN, 0};
        const int ready = poll(&readable, 1, kWaitMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            if (silence == Silence::Fails) ADD_FAILURE() << "no frame from the client";
            return std::nullopt;
        }
        const ssize_t got = recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        m_assembler.append(std::span(buffer.data(), static_cast<std::size_t>(got)));
    }
}

bool LoopbackPeer::closedByClient() {
    std::array<std::uint8_t, 4096> buffer{};
    while (true) {
        pollfd readable{m_descriptor, POLLIN, 0};
        if (poll(&readable, 1, kWaitMilliseconds) <= 0) return false;
        // Bytes sent before the close are read and dropped, since the end of the stream shows only
        // after them.
        const ssize_t got = recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (got <= 0) return true;
    }
}

void LoopbackPeer::close() {
    if (m_descriptor >= 0) ::close(m_descriptor);
    // With -1 a second close, or the destructor, does nothing. The old number may by then belong
    // to another socket.
    m_descriptor = -1;
}

void LoopbackPeer::reset() {
    // Lingering switched on with a time of zero makes close drop unsent data and send a reset
    // instead of an ordinary end of stream.
    const linger abort{1, 0};
    setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
}

LoopbackServer::LoopbackServer() {
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, which lets bind choose a free one; getsockname then writes the
    // chosen port back into the same address.
    socklen_t length = sizeof address;
    if (bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_descriptor, 64) != 0 ||
        getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "cannot listen on loopback";
    }
    m_port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::unique_ptr<LoopbackPeer> LoopbackServer::accept() {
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
    return std::make_unique<LoopbackPeer>(peer);
}

void LoopbackServer::stop() {
    if (m_descriptor >= 0) ::close(m_descriptor);
    m_descriptor = -1;
}

} // namespace test
