#include "standin/web/WebServer.h"

#include "libQuenmarix/Wire/TextCodec.h"
#include "standin/web/PayService.h"

#include <httplib.h>

#include <fmt/format.h>

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBroadcastPath = "/WS/Validate.ashx/Info";

/// Mark-up brackets and quotes as the service writes them inside its JSON.
std::string escapeMarkup(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

/// A JSON string of bytes: quotes, backslashes and control characters escaped, other bytes (GBK) as they are.
std::string jsonString(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += fmt::format("\\u{:04x}", byte);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

WebServer::WebServer(std::vector<std::string> broadcasts) : m_broadcasts(std::move(broadcasts)) {}

WebServer::~WebServer() {
    stop();
}

std::vector<std::string> WebServer::defaultBroadcasts() {
    return {"欢迎来到游戏大厅，祝您游戏愉快！", "<color=FFD700FF>每日签到</color>，连续七天奖励翻倍！",
            "文明游戏，远离沉迷，合理安排游戏时间。"};
}

std::string WebServer::broadcastBody(const std::vector<std::string>& texts) {
    std::string body = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) body += ",";
        body += fmt::format("{{\"c\":{}}}", jsonString(CMUtf8::utf8_gbk(escapeMarkup(texts[i]))));
    }
    return body + "]";
}

std::uint16_t WebServer::start() {
    if (m_server) return m_port;
    m_server = std::make_unique<httplib::Server>();
    const std::string body = broadcastBody(m_broadcasts);
    m_server->Post(kBroadcastPath, [this, body](const httplib::Request&, httplib::Response& response) {
        ++m_broadcastRequests;
        response.set_content(body, "application/json; charset=gbk");
    });
    if (m_pay) {
        // Every other path goes to the pay service, which knows its own and answers nothing to the rest.
        const auto pay = [pay = m_pay](const httplib::Request& request, httplib::Response& response) {
            const std::size_t mark = request.target.find('?');
            const std::string_view query =
                mark == std::string::npos ? std::string_view{} : std::string_view(request.target).substr(mark + 1);
            const std::optional<WebReply> reply = pay->handle(request.method, request.path, query, request.body);
            if (!reply) {
                response.status = 404;
                return;
            }
            response.status = reply->status;
            response.set_content(reply->body, reply->contentType);
        };
        m_server->Get(".*", pay);
        m_server->Post(".*", pay);
    }
    const int port = m_server->bind_to_any_port(kHost);
    if (port <= 0) {
        m_server.reset();
        return 0;
    }
    m_port = static_cast<std::uint16_t>(port);
    // The socket already listens, so a client that connects before the thread runs waits in its queue.
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    return m_port;
}

void WebServer::stop() {
    if (!m_server) return;
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
    m_port = 0;
}

std::string WebServer::base() const {
    return fmt::format("http://{}:{}", kHost, m_port);
}

} // namespace standin
