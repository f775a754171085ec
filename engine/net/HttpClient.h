#pragma once

#include "engine/core/Owner.h"

#include <cstdint>
#include <filesystem>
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
    /// When set, the body goes to this file instead of the response: written under a temporary name beside it and
    /// renamed once all of it has come with a 2xx status, so that a broken download never takes the file's place.
    std::filesystem::path saveTo;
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
    /// Bytes received and expected (0 when the server does not say). Runs on the main thread, at most once a drain.
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

    HttpClient();
    /// Cancels what is under way; no completion runs after this.
    ~HttpClient() override;

    void send(const Owner& owner, HttpRequest request, Completion done, Progress progress = {});
    void post(const Owner& owner, std::string url, std::string body, std::string tag, Completion done);
    void get(const Owner& owner, std::string url, std::string tag, Completion done);

    /// Requests sent and not yet completed or dropped.
    std::size_t pendingCount() const;

private:
    struct Worker;
    struct Pending {
        Lifetime owner;
        Completion done;
        Progress progress;
    };

    void complete(std::uint64_t id, const HttpResponse* response);
    void report(std::uint64_t id, std::int64_t received, std::int64_t total);

    std::unique_ptr<Worker> m_worker;
    std::uint64_t m_nextId = 0;
    std::map<std::uint64_t, Pending> m_pending;
};

HttpClient& http();

} // namespace engine
