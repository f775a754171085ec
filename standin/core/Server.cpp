/*
 * Runs listeners, connections and timers on one `io_context` that advances only inside `poll` or
 * `wait`. Each listener keeps one accept pending, and its handler makes a `Connection`, starts it
 * and accepts again. The server holds connections only weakly, for counting them and for
 * abandoning them at the end. Handlers and timers run under the optional guard.
 */
#include "standin/core/Server.h"

#include <asio/ip/address_v4.hpp>

#include <chrono>
#include <thread>

namespace standin {

struct Server::Listener {
    Listener(asio::io_context& io, ConnectionHandler& handler) : acceptor(io), handler(handler) {}
    asio::ip::tcp::acceptor acceptor;
    ConnectionHandler& handler;
};

Server::Server(std::uint64_t seed, const SubstitutionTables& clientTables)
    : m_tables(clientTables.forPeer()), m_random(seed) {}

// `m_listeners` has to outlive the last poll, because an accept handler still queued may use its
// listener.
Server::~Server() {
    for (auto& listener : m_listeners) {
        asio::error_code ignored;
        listener->acceptor.close(ignored);
    }
    for (auto& weak : m_connections) {
        if (auto connection = weak.lock()) connection->abandon();
    }
    // Lets the closed sockets' handlers run and release their connections before the context goes.
    m_io.restart();
    m_io.poll();
}

std::uint16_t Server::listen(ConnectionHandler& handler, std::uint16_t port) {
    // On the heap, because the pending accept keeps a reference to it: the address stays the same
    // when the pointer moves into the vector and when the vector grows.
    auto listener = std::make_unique<Listener>(m_io, handler);
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    listener->acceptor.open(endpoint.protocol());
    listener->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    listener->acceptor.bind(endpoint);
    listener->acceptor.listen();
    // Read back from the socket, since with port 0 the system chooses the number during `bind`.
    const std::uint16_t bound = listener->acceptor.local_endpoint().port();
    accept(*listener);
    m_listeners.push_back(std::move(listener));
    return bound;
}

void Server::accept(Listener& listener) {
    listener.acceptor.async_accept([this, &listener](asio::error_code error, asio::ip::tcp::socket socket) {
        // A closed acceptor ends the chain here. After other errors a new accept is set, so that
        // one failed connection does not silence the port.
        if (error) {
            if (error == asio::error::operation_aborted || !listener.acceptor.is_open()) return;
            return accept(listener);
        }
        asio::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        auto connection =
            std::make_shared<Connection>(std::move(socket), m_tables, listener.handler, m_nextConnection++);
        std::erase_if(m_connections, [](const auto& weak) { return weak.expired(); });
        m_connections.push_back(connection);
        connection->start();
        accept(listener);
    });
}

std::size_t Server::poll(double now) {
    std::unique_lock<std::recursive_mutex> guard;
    if (m_guard) guard = std::unique_lock(*m_guard);
    // A context that has run out of work counts as stopped, and `poll` would return at once
    // without this restart.
    m_io.restart();
    std::size_t ran = m_io.poll();
    m_timers.advance(now);
    m_io.restart();
    // Timer callbacks may have queued network work, which this second pass runs in the same step.
    ran += m_io.poll();
    return ran;
}

void Server::wait(double seconds, double now) {
    // Polls rather than blocking inside the loop, so that the guard is never held while nothing happens.
    constexpr auto kNap = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    for (;;) {
        std::unique_lock<std::recursive_mutex> guard;
        if (m_guard) guard = std::unique_lock(*m_guard);
        m_io.restart();
        // Polls at least once, even when `seconds` is 0. Network work caused by the timers here
        // waits for the next call, unlike in `poll`.
        if (m_io.poll() != 0 || std::chrono::steady_clock::now() >= deadline) {
            m_timers.advance(now);
            return;
        }
        guard = {};
        std::this_thread::sleep_for(kNap);
    }
}

std::int64_t Server::randomBetween(std::int64_t low, std::int64_t high) {
    // Both ends can come up, and `low` must not exceed `high`.
    return std::uniform_int_distribution<std::int64_t>(low, high)(m_random);
}

std::size_t Server::openConnections() const {
    std::size_t count = 0;
    for (const auto& weak : m_connections) {
        if (const auto connection = weak.lock(); connection && connection->isOpen()) ++count;
    }
    return count;
}

} // namespace standin
