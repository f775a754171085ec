#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

/// The stand-in's web service, on loopback on a free port, on a thread of its own: for now the lobby's broadcast
/// texts. It shares nothing with the other servers but what it is given when made, which it only reads.
class WebServer {
public:
    /// The broadcast texts are UTF-8 mark-up; the service sends them GBK-encoded with "<", ">" and double quotes
    /// written as entities, as the lobby expects them.
    explicit WebServer(std::vector<std::string> broadcasts = defaultBroadcasts());
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    /// Binds and starts serving; the port, or 0 when nothing could be bound.
    std::uint16_t start();
    void stop();

    std::uint16_t port() const { return m_port; }
    /// What the client's `web_base` setting names.
    std::string base() const;
    std::size_t broadcastRequests() const { return m_broadcastRequests.load(); }

    static std::vector<std::string> defaultBroadcasts();
    /// The reply's body: a JSON array of objects whose "c" is a text.
    static std::string broadcastBody(const std::vector<std::string>& texts);

private:
    std::vector<std::string> m_broadcasts;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::uint16_t m_port = 0;
    std::atomic<std::size_t> m_broadcastRequests = 0;
};

} // namespace standin
