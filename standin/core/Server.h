#pragma once

#include "standin/core/Connection.h"
#include "standin/core/Timers.h"

#include "libQuenmarix/Wire/Substitution.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace standin {

/// The stand-in's one thread: its sockets, its timers and its randomness. Nothing happens between calls of `poll`,
/// which does whatever network work is ready without waiting and then runs the timers due by the given time, so a
/// test that steps its clock steps the servers with it.
class Server {
public:
    explicit Server(std::uint64_t seed, const SubstitutionTables& clientTables = SubstitutionTables::builtIn());
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Accepts connections on 127.0.0.1 for `handler`; port 0 takes a free one. Returns the port.
    std::uint16_t listen(ConnectionHandler& handler, std::uint16_t port = 0);

    /// Does the ready network work, runs the timers due by `now` (seconds on the stand-in's clock), and does the
    /// network work that they caused. Returns the number of network handlers run.
    std::size_t poll(double now);
    /// For the program: waits up to `seconds` for network work, then runs the timers due by `now`.
    void wait(double seconds, double now);

    /// A lock held while handlers and timers run, for state that another thread also touches (the ledger, which
    /// the web service changes from its own thread). It is never held between calls.
    void guardWith(std::recursive_mutex* guard) { m_guard = guard; }

    Timers& timers() { return m_timers; }
    std::mt19937_64& random() { return m_random; }
    /// A random integer in [low, high].
    std::int64_t randomBetween(std::int64_t low, std::int64_t high);
    asio::io_context& io() { return m_io; }
    /// The tables of this end of every connection.
    const SubstitutionTables& tables() const { return m_tables; }
    std::size_t openConnections() const;

private:
    struct Listener;
    void accept(Listener& listener);

    asio::io_context m_io;
    SubstitutionTables m_tables;
    Timers m_timers;
    std::mt19937_64 m_random;
    std::vector<std::unique_ptr<Listener>> m_listeners;
    std::vector<std::weak_ptr<Connection>> m_connections;
    std::uint64_t m_nextConnection = 1;
    std::recursive_mutex* m_guard = nullptr;
};

} // namespace standin
