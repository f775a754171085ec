#pragma once

#include "engine/core/Owner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only http and https are fetched; https certificates are verified.
    std::string url;
    /// Sent as it stands with a POST, as a form unless a header says otherwise.
    std::string body;
    /// Handed back with the response, so that one callback can tell its requests apart.
    std::string tag;
    /// Lines of the form "Name: value".
    std::vector<std::string> headers;
    /// The whole exchange, connecting included.
    double timeoutSeconds = 30;
};

struct HttpResponse {
    std::string tag;
    /// The exchange completed and the status is 2xx.
    bool succeeded = false;
    /// Zero when no answer came.
    long status = 0;
    std::string body;
    /// Why it did not succeed; empty when it did.
    std::string error;
};

/// Requests run on a worker; each completion runs on the main thread through the jobs queue, unless its owner is
/// gone by then. An owner's death also cancels its transfer. Main thread only.
class HttpClient : public Owner {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Cancels what is under way; no completion runs after this.
    ~HttpClient() override;

    void send(const Owner& owner, HttpRequest request, Completion done);
    void post(const Owner& owner, std::string url, std::string body, std::string tag, Completion done);
    void get(const Owner& owner, std::string url, std::string tag, Completion done);

    /// Requests sent and not yet completed or dropped.
    std::size_t pendingCount() const;

private:
    struct Worker;
    struct Pending {
        Lifetime owner;
        Completion done;
    };

    void complete(std::uint64_t id, const HttpResponse* response);

    std::unique_ptr<Worker> m_worker;
    std::uint64_t m_nextId = 0;
    std::map<std::uint64_t, Pending> m_pending;
};

HttpClient& http();

} // namespace engine
