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

class PayService;

/// The stand-in's web service, on loopback on a free port, on a thread of its own: the lobby's broadcast texts and,
/// once given one, the pay service's pages. The broadcasts are fixed when it is made; the pay service guards what it
/// shares with the stand-in's thread itself, so nothing here waits for that thread.
class WebServer {
public:
    /// The broadcast texts are UTF-8 mark-up; the service sends them GBK-encoded with "<", ">" and double quotes
    /// written as entities, as the lobby expects them.
    explicit WebServer(std::vector<std::string> broadcasts = defaultBroadcasts());
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    /// Hands the pay service's paths to `pay`, which must outlive the server; set it before `start`.
    void setPayService(PayService* pay) { m_pay = pay; }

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
    PayService* m_pay = nullptr;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::uint16_t m_port = 0;
    std::atomic<std::size_t> m_broadcastRequests = 0;
};

} // namespace standin
