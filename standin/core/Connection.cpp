/*
 * Carries one client's socket from accept to close on asio callbacks. Incoming bytes go through
 * the assembler, which cuts them into frames for the handler, while outgoing frames wait in a
 * queue that is written in batches. Pending callbacks hold a shared pointer to the connection, so
 * it outlives them even when its owner lets go. Closing, from either side or on an error, ends in
 * finish, which reports it to the handler at most once.
 */
#include "standin/core/Connection.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <cstdio>

namespace standin {

// The tables and the handler are kept by reference, so both must outlive the connection.
Connection::Connection(asio::ip::tcp::socket socket, const SubstitutionTables& tables, ConnectionHandler& handler,
                       std::uint64_t id)
    : m_socket(std::move(socket)), m_tables(tables), m_handler(handler), m_id(id), m_assembler(tables.receive) {}

Connection::~Connection() = default;

// Separate from the constructor because reading calls shared_from_this, which needs a shared
// pointer that already owns the object. The handler may close the connection in onOpened; readMore
// then does nothing.
void Connection::start() {
    m_handler.onOpened(*this);
    readMore();
}

void Connection::readMore() {
    if (!m_open) return;
    m_socket.async_read_some(asio::buffer(m_readBuffer),
                             [self = shared_from_this()](asio::error_code error, std::size_t count) {
                                 // The connection was closed while this read was pending, and
                                 // finish has already run.
                                 if (!self->m_open) return;
                                 // A reset is a close like any other.
                                 if (error || count == 0) return self->finish();
                                 if (!self->m_assembler.append(std::span(self->m_readBuffer).first(count)))
                                     return self->finish();
                                 // One read can bring several frames or a part of one. The open
                                 // flag is tested again for each, since the handler may close the
                                 // connection while it deals with a frame.
                                 while (self->m_open) {
                                     const auto frame = self->m_assembler.next();
                                     if (!frame) break;
                                     if (frame->command.mainCommand == kTransportMain) continue;
                                     self->m_handler.onFrame(*self, frame->command, frame->payload);
                                 }
                                 // An empty result from next means either an incomplete frame or
                                 // broken framing; the error tells them apart.
                                 if (self->m_assembler.error() != FrameError::None) return self->finish();
                                 self->readMore();
                             });
}

bool Connection::send(TCP_Command command, std::span<const std::uint8_t> payload) {
    if (!m_open || m_closeWhenWritten) return false;
    auto frame = encodeFrame(m_tables.send, command, payload);
    if (frame.empty()) return false;
    m_writes.push_back(std::move(frame));
    scheduleWrite();
    return true;
}

void Connection::sendRaw(std::span<const std::uint8_t> bytes) {
    if (!m_open || m_closeWhenWritten) return;
    m_writes.emplace_back(bytes.begin(), bytes.end());
    scheduleWrite();
}

void Connection::scheduleWrite() {
    // Frames queued by one handler go out in one write, as a real server's replies to one request do.
    if (m_writePosted) return;
    // Three sends in one handler call post a single writeMore, which finds all three frames in the
    // queue.
    m_writePosted = true;
    asio::post(m_socket.get_executor(), [self = shared_from_this()] {
        self->m_writePosted = false;
        self->writeMore();
    });
}

void Connection::closeAfterSending() {
    m_closeWhenWritten = true;
    // With a write posted or under way, writeMore closes the connection later, once it finds the
    // queue empty.
    if (!m_writing && !m_writePosted && m_writes.empty()) finish();
}

void Connection::close() {
    finish();
}

void Connection::abandon() {
    // Marked as reported beforehand, so that finish closes the socket but skips onClosed.
    m_reported = true;
    finish();
}

void Connection::writeMore() {
    // Two async_write calls on one socket must not overlap, or their bytes could mix. Frames
    // queued meanwhile are picked up when the current write completes.
    if (m_writing || !m_open) return;
    if (m_writes.empty()) {
        if (m_closeWhenWritten) finish();
        return;
    }
    // The callback shares ownership of this buffer, because asio does not copy the bytes and needs
    // them until the write ends.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    for (auto& item : m_writes)
        bytes->insert(bytes->end(), item.begin(), item.end());
    m_writes.clear();
    m_writing = true;
    asio::async_write(m_socket, asio::buffer(*bytes),
                      [self = shared_from_this(), bytes](asio::error_code error, std::size_t written) {
                          self->m_writing = false;
                          s_bytesWritten += written;
                          if (error) return self->finish();
                          self->writeMore();
                      });
}

void Connection::finish() {
    if (m_open) {
        // Cleared before the handler hears of the close, so a send from within onClosed is refused
        // and a nested close does not report again.
        m_open = false;
        asio::error_code ignored;
        m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
        m_writes.clear();
    }
    if (!m_reported) {
        m_reported = true;
        m_handler.onClosed(*this);
    }
}

} // namespace standin
