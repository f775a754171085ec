#pragma once

#include "libQuenmarix/Wire/Frame.h"

#include <asio/ip/tcp.hpp>
#include <atomic>

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace standin {

class Connection;

/// What a server does with its connections' frames. Calls come from `Server::poll`, on the stand-in's one thread.
class ConnectionHandler {
public:
    virtual void onOpened(Connection&) {}
    /// One frame of the client's (keep-alives are taken care of by the connection and never arrive here).
    virtual void onFrame(Connection& connection, TCP_Command command, std::span<const std::uint8_t> payload) = 0;
    /// Once, however the connection ended: by either end, a reset, or broken framing.
    virtual void onClosed(Connection&) {}

protected:
    virtual ~ConnectionHandler() = default;
};

/// One client connection: reads and cuts frames, writes frames in order. The client answers every keep-alive, so a
/// server never sends one of its own and never answers the client's, or the two would answer each other for ever.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, const SubstitutionTables& tables, ConnectionHandler& handler,
               std::uint64_t id);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start();

    /// Queues one frame; false when the connection is closed or the payload too large.
    bool send(TCP_Command command, std::span<const std::uint8_t> payload = {});
    /// Queues bytes as they are, for tests that play a faulty server.
    void sendRaw(std::span<const std::uint8_t> bytes);
    /// Bytes that every connection of the process has handed to the network, so that a client in the same process
    /// can wait until it has read them.
    static std::uint64_t bytesWritten() { return s_bytesWritten; }
    /// Closes once everything queued has been written.
    void closeAfterSending();
    /// Closes at once, dropping what is queued.
    void close();
    /// Closes without telling the handler, which may be gone: for the server's own end.
    void abandon();

    bool isOpen() const { return m_open; }
    std::uint64_t id() const { return m_id; }
    /// Whoever must know that this connection is gone holds this.
    std::weak_ptr<const void> lifetime() const { return shared_from_this(); }

private:
    void readMore();
    void scheduleWrite();
    void writeMore();
    void finish();

    asio::ip::tcp::socket m_socket;
    const SubstitutionTables& m_tables;
    ConnectionHandler& m_handler;
    std::uint64_t m_id;
    FrameAssembler m_assembler;
    std::array<std::uint8_t, kMaxFrameSize> m_readBuffer{};
    static inline std::atomic<std::uint64_t> s_bytesWritten{0};
    std::deque<std::vector<std::uint8_t>> m_writes;
    bool m_writing = false;
    bool m_writePosted = false;
    bool m_open = true;
    bool m_closeWhenWritten = false;
    bool m_reported = false;
};

} // namespace standin
