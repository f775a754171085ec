#include "libQuenmarix/ZNetwork/TCPSocket.h"

#include "engine/core/Log.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr int kConnectTimeoutSeconds = 2;
constexpr int kSendTimeoutSeconds = 75;
constexpr std::size_t kReadSize = kMaxFrameSize;

void ignoreBrokenPipes() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

bool setSendTimeout(int descriptor, int seconds) {
    const timeval timeout{seconds, 0};
    return setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) == 0;
}

/// Frames are small and often answer one another; waiting to merge them would delay each by a round trip.
bool disableCoalescing(int descriptor) {
    const int on = 1;
    return setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

/// The first IPv4 address of a host name or dotted address.
std::optional<in_addr> lookUp(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

/// The receive thread: reads until the descriptor is shut down, closed by the peer or fails, and queues what it
/// read. It touches nothing but its descriptor, its buffer and the queue.
void receiveLoop(int descriptor, std::int32_t registryId) {
    CSocketDataQueue& queue = CSocketDataQueue::GetInstance();
    std::vector<std::uint8_t> buffer(kReadSize);
    while (true) {
        pollfd readable{descriptor, POLLIN, 0};
        if (poll(&readable, 1, -1) < 0) {
            if (errno == EINTR) continue;
            queue.push(registryId, SocketEventKind::Error, {}, errno);
            break;
        }
        const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
        if (count > 0) {
            queue.push(registryId, SocketEventKind::Data, std::span(buffer.data(), static_cast<std::size_t>(count)));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR && errno != EAGAIN) {
            queue.push(registryId, SocketEventKind::Error, {}, errno);
            break;
        }
    }
    queue.push(registryId, SocketEventKind::Closed);
}

} // namespace

CTCPSocket::CTCPSocket(const SubstitutionTables& tables) : m_tables(tables), m_assembler(tables.receive) {}

CTCPSocket::~CTCPSocket() {
    m_sink = nullptr;
    CloseSocket();
}

int CTCPSocket::SetTCPSocketSink(ITCPSocketSink* sink) {
    m_sink = sink;
    return 1;
}

int CTCPSocket::Connect(std::string_view host, std::uint16_t port) {
    if (m_status == kSocketConnected) {
        if (m_sink) m_sink->OnEventTCPSocketLink(socketId(), 0);
        return 1;
    }
    if (host.empty()) return 1;
    const auto address = lookUp(std::string(host));
    if (!address) {
        engine::log::warning("cannot look up host {}", host);
        return 1;
    }
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return 1;

    ignoreBrokenPipes();
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr = *address;
    remote.sin_port = htons(port);
    // The send time-out also bounds the connect, so a dead address blocks the main thread for about 2 s at most.
    const bool connected = bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                           setSendTimeout(descriptor, kConnectTimeoutSeconds) &&
                           connect(descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0 &&
                           setSendTimeout(descriptor, kSendTimeoutSeconds) && disableCoalescing(descriptor);
    if (!connected) {
        engine::log::info("cannot connect to {}:{}: {}", host, port, std::strerror(errno));
        ::close(descriptor);
        return 1;
    }
    engine::log::debug("connected to {}:{}", host, port);

    m_registryId = CSocketDataQueue::GetInstance().registerSocket(this);
    m_descriptor = descriptor;
    m_status = kSocketConnected;
    m_closeReason = kShutNormal;
    m_assembler.clear();
    if (!m_sink) {
        abandonConnect();
        return 1;
    }
    try {
        m_receiver = std::thread(receiveLoop, descriptor, m_registryId);
    } catch (const std::system_error& error) {
        engine::log::error("create connect thread fail! {}", error.what());
        abandonConnect();
        return 1;
    }
    if (!writeFrame({kTransportMain, kKeepAliveSub}, {})) {
        abandonConnect();
        return 1;
    }
    m_sink->OnEventTCPSocketLink(socketId(), 0);
    return 0;
}

void CTCPSocket::abandonConnect() {
    // No link event went out, so no shut event may follow.
    ITCPSocketSink* const sink = m_sink;
    m_sink = nullptr;
    CloseSocket();
    m_sink = sink;
}

int CTCPSocket::CloseSocket(std::uint8_t reason) {
    m_closeReason = reason;
    return CloseSocket();
}

int CTCPSocket::CloseSocket() {
    m_status = kSocketIdle;
    if (m_registryId >= 0) {
        CSocketDataQueue::GetInstance().unregisterSocket(m_registryId);
        m_registryId = -1;
    }
    if (m_descriptor < 0) return 1;

    const int descriptor = m_descriptor;
    const std::uint16_t id = socketId();
    m_descriptor = -1;
    ++m_generation;
    // A zero linger drops what is unsent and spares the port a wait, so that a reconnect can follow at once.
    const linger abort{1, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    shutdown(descriptor, SHUT_RDWR);
    if (m_receiver.joinable()) m_receiver.join();
    ::close(descriptor);
    m_assembler.clear();

    const std::uint8_t reason = m_closeReason;
    m_closeReason = kShutNormal;
    // Last, so that the receiver may connect again from inside the event.
    if (m_sink) m_sink->OnEventTCPSocketShut(id, reason);
    return 1;
}

std::uint16_t CTCPSocket::SendData(std::uint16_t main, std::uint16_t sub, std::span<const std::uint8_t> data) {
    if (m_status != kSocketConnected || data.size() > kMaxFramePayload) return 0;
    if (!writeFrame({main, sub}, data)) {
        engine::log::warning("send of {}-{} failed, closing the connection", main, sub);
        CloseSocket();
        return 0;
    }
    return static_cast<std::uint16_t>(kFrameHeaderSize + data.size());
}

bool CTCPSocket::writeFrame(TCP_Command command, std::span<const std::uint8_t> payload) {
    const std::size_t size = encodeFrame(m_sendBuffer, m_tables.send, command, payload);
    return size > 0 && writeAll(std::span(m_sendBuffer.data(), size));
}

bool CTCPSocket::writeAll(std::span<const std::uint8_t> bytes) {
    // A short write is followed by the rest; the wait for room is bounded like the send itself.
    while (!bytes.empty()) {
        pollfd writable{m_descriptor, POLLOUT, 0};
        const int ready = poll(&writable, 1, kSendTimeoutSeconds * 1000);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || !(writable.revents & POLLOUT)) return false;
        const ssize_t sent = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            // EAGAIN here means the send time-out passed with no room.
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return true;
}

int CTCPSocket::OnSocketNotifyErr(int code) {
    engine::log::info("shut down Code {}", code);
    return 1;
}

int CTCPSocket::OnSocketNotifyRead(std::span<const std::uint8_t> data) {
    if (!m_sink) {
        // Dropped, and with them any start of a frame: what follows cannot be cut correctly any more.
        m_assembler.clear();
        return 0;
    }
    if (!m_assembler.append(data)) {
        engine::log::warning("more than {} bytes held without a whole frame", FrameAssembler::kDefaultCapacity - 1);
        CloseSocket(kShutFrameError);
        return 0;
    }
    const std::uint32_t generation = m_generation;
    while (const auto frame = m_assembler.next()) {
        if (frame->command.mainCommand == kTransportMain) {
            // The peer checks that the line is alive; nothing else is sent on this command.
            if (frame->command.subCommand == kKeepAliveSub) SendData(kTransportMain, kKeepAliveSub);
        } else if (m_sink) {
            if (!m_sink->OnEventTCPSocketRead(socketId(), frame->command, frame->payload) &&
                generation == m_generation) {
                engine::log::warning("网络数据包处理失败 {}-{}", frame->command.mainCommand, frame->command.subCommand);
                CloseSocket(kShutNormal);
            }
        }
        // The receiver closed or reconnected this socket: the rest belonged to a connection that is gone.
        if (generation != m_generation) return 1;
        // Released to the pool: what follows is dropped, as it would have been on arrival.
        if (!m_sink) {
            m_assembler.clear();
            return 1;
        }
    }
    if (m_assembler.error() != FrameError::None) closeFrameError(m_assembler.error(), m_assembler.errorValue());
    return 1;
}

void CTCPSocket::closeFrameError(FrameError error, unsigned value) {
    switch (error) {
    case FrameError::WrongCipher:
        engine::log::warning("类型错误 {}: 只支持映射加密", value);
        CloseSocket(kShutFrameError);
        break;
    case FrameError::TooLarge:
        engine::log::warning("数据包太大 {}", value);
        CloseSocket(kShutFrameError);
        break;
    case FrameError::TooShort:
        engine::log::warning("frame of {} bytes is shorter than its header", value);
        CloseSocket(kShutNormal);
        break;
    case FrameError::None: return;
    }
    CSocketDataQueue::GetInstance().resetAllSocket();
}
