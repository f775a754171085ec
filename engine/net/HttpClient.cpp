#include "engine/net/HttpClient.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* file) {
    // A short write makes the transfer fail.
    return std::fwrite(data, 1, size * count, static_cast<std::FILE*>(file));
}

} // namespace

/// One thread drives every transfer through one multi handle.
struct HttpClient::Worker {
    struct Transfer {
        std::uint64_t id = 0;
        Lifetime owner;
        HttpRequest request;
        std::shared_ptr<void> busy;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpResponse response;
        char error[CURL_ERROR_SIZE] = {};
        /// Where a download is written until it is complete.
        std::filesystem::path partial;
        std::FILE* file = nullptr;
        Worker* worker = nullptr;
        /// The latest figures, and whether a report of them waits on the main thread.
        struct Progress {
            std::atomic<std::int64_t> received{0};
            std::atomic<std::int64_t> total{0};
            std::atomic<bool> queued{false};
        };
        std::shared_ptr<Progress> progress;

        /// Closes a download, keeping it under its real name or throwing it away.
        bool closeFile(bool keep) {
            if (!file) return true;
            const bool closed = std::fclose(file) == 0;
            file = nullptr;
            std::error_code renamed;
            if (closed && keep) std::filesystem::rename(partial, request.saveTo, renamed);
            if (closed && keep && !renamed) return true;
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }

        ~Transfer() {
            closeFile(false);
            curl_easy_cleanup(easy);
            curl_slist_free_all(headers);
        }
    };

    Worker(HttpClient& outer, Jobs& jobs)
        : outer(outer), jobs(jobs), client(outer.lifetime()), multi(curl_multi_init()) {
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_one();
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        {
            const std::scoped_lock lock(mutex);
            incoming.push_back(std::move(transfer));
        }
        changed.notify_one();
        curl_multi_wakeup(multi);
    }

    void run();
    void start(std::unique_ptr<Transfer> transfer);
    /// On the worker, as bytes come; a non-zero result abandons the transfer.
    static int onProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);
    void finish(Transfer& transfer, CURLcode result);
    /// Hands the outcome to the main thread; no response means the transfer was cancelled.
    void report(Transfer& transfer, bool cancelled);

    HttpClient& outer;
    Jobs& jobs;
    Lifetime client;
    CURLM* multi;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    // The worker's own.
    std::vector<std::unique_ptr<Transfer>> active;
    std::thread thread;
};

void HttpClient::Worker::run() {
    for (;;) {
        std::deque<std::unique_ptr<Transfer>> arrived;
        {
            // With nothing under way the worker sleeps until a request comes.
            std::unique_lock lock(mutex);
            if (active.empty()) changed.wait(lock, [this] { return stopping || !incoming.empty(); });
            if (stopping) break;
            arrived.swap(incoming);
        }
        for (auto& transfer : arrived)
            start(std::move(transfer));

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::ranges::find(active, message->easy_handle, [](const auto& t) { return t->easy; });
            if (found == active.end()) continue;
            finish(**found, message->data.result);
            active.erase(found);
        }
        // A transfer whose owner is gone is abandoned at once.
        std::erase_if(active, [this](const std::unique_ptr<Transfer>& transfer) {
            if (!transfer->owner.expired()) return false;
            curl_multi_remove_handle(multi, transfer->easy);
            report(*transfer, true);
            return true;
        });
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto& transfer : active)
        curl_multi_remove_handle(multi, transfer->easy);
    active.clear();
}

void HttpClient::Worker::start(std::unique_ptr<Transfer> transfer) {
    Transfer& t = *transfer;
    t.easy = curl_easy_init();
    const HttpRequest& request = t.request;
    for (const std::string& header : request.headers)
        t.headers = curl_slist_append(t.headers, header.c_str());
    const auto timeout = static_cast<long>(std::max(request.timeoutSeconds, 0.001) * 1000);

    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 10'000L));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quenmarix");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    if (request.saveTo.empty()) {
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t.response.body);
    } else {
        std::error_code error;
        if (request.saveTo.has_parent_path()) std::filesystem::create_directories(request.saveTo.parent_path(), error);
        t.partial = request.saveTo;
        t.partial += fmt::format(".part-{}", t.id);
        t.file = std::fopen(t.partial.c_str(), "wbx");
        if (!t.file) {
            std::snprintf(t.error, sizeof t.error, "cannot write %s", request.saveTo.c_str());
            finish(t, CURLE_WRITE_ERROR);
            return;
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.file);
    }
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    t.worker = this;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        finish(t, CURLE_FAILED_INIT);
        return;
    }
    active.push_back(std::move(transfer));
}

void HttpClient::Worker::finish(Transfer& transfer, CURLcode result) {
    curl_multi_remove_handle(multi, transfer.easy);
    HttpResponse& response = transfer.response;
    response.tag = transfer.request.tag;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    } else if (response.status < 200 || response.status > 299) {
        response.error = fmt::format("HTTP status {}", response.status);
    } else {
        response.succeeded = true;
    }
    if (!transfer.closeFile(response.succeeded) && response.succeeded) {
        response.succeeded = false;
        response.error = fmt::format("cannot write {}", transfer.request.saveTo.string());
    }
    if (!response.succeeded) {
        log::info("HTTP {} {}: {}", transfer.request.tag, log::address(transfer.request.url), response.error);
    }
    report(transfer, false);
}

int HttpClient::Worker::onProgress(void* data, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(data);
    // Abandoned at once, rather than at the worker's next round.
    if (transfer.owner.expired()) return 1;
    const auto& progress = transfer.progress;
    if (!progress) return 0;
    progress->received = received;
    progress->total = total;
    if (progress->queued.exchange(true)) return 0;
    Worker& worker = *transfer.worker;
    worker.jobs.post(worker.client, [&worker, id = transfer.id, progress] {
        progress->queued = false;
        worker.outer.report(id, progress->received, progress->total);
    });
    return 0;
}

void HttpClient::Worker::report(Transfer& transfer, bool cancelled) {
    const std::uint64_t id = transfer.id;
    // The client's lifetime guards `outer`: the worker dies with it.
    if (cancelled) {
        jobs.post(client, [this, id] { outer.complete(id, nullptr); });
    } else {
        jobs.post(client, [this, id, response = std::move(transfer.response)] { outer.complete(id, &response); });
    }
    // Dropped after the result is queued, so that whoever waits for the mark finds the result.
    transfer.busy.reset();
}

HttpClient::HttpClient() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) log::error("The HTTP library could not start");
    m_worker = std::make_unique<Worker>(*this, jobs());
}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner& owner, HttpRequest request, Completion done, Progress progress) {
    auto transfer = std::make_unique<Worker::Transfer>();
    transfer->id = ++m_nextId;
    transfer->owner = owner.lifetime();
    transfer->request = std::move(request);
    transfer->busy = m_worker->jobs.markBusy();
    if (progress) transfer->progress = std::make_shared<Worker::Transfer::Progress>();
    m_pending.emplace(transfer->id, Pending{owner.lifetime(), std::move(done), std::move(progress)});
    m_worker->add(std::move(transfer));
}

void HttpClient::post(const Owner& owner, std::string url, std::string body, std::string tag, Completion done) {
    send(owner, {.method = HttpMethod::Post, .url = std::move(url), .body = std::move(body), .tag = std::move(tag)},
         std::move(done));
}

void HttpClient::get(const Owner& owner, std::string url, std::string tag, Completion done) {
    send(owner, {.method = HttpMethod::Get, .url = std::move(url), .tag = std::move(tag)}, std::move(done));
}

std::size_t HttpClient::pendingCount() const {
    return m_pending.size();
}

void HttpClient::complete(std::uint64_t id, const HttpResponse* response) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) return;
    // Taken out first, so that the completion may send again.
    const Pending pending = std::move(found->second);
    m_pending.erase(found);
    if (response && !pending.owner.expired() && pending.done) pending.done(*response);
}

void HttpClient::report(std::uint64_t id, std::int64_t received, std::int64_t total) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end() || found->second.owner.expired() || !found->second.progress) return;
    // A copy, since the callback may cancel or complete what it reports on.
    const Progress progress = found->second.progress;
    progress(received, total);
}

HttpClient& http() {
    return singleton<HttpClient>();
}

} // namespace engine
