/*
 * Serves update packages over HTTP on the loopback address, with faults that can be set per file.
 * `publish` stores a package, and the route set up by `serve` answers with its version, its
 * manifest or a file. Requests run on the HTTP library's threads, so packages, request counts and
 * the hold flag are shared under `m_mutex`. `hold` stops downloads halfway until it is released.
 */
#include "standin/download/DownloadServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sodium.h>
#include <zip.h>

#include <cstdio>
#include <random>
#include <vector>

namespace standin {
namespace {

std::string digestOf(std::string_view content) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(content.data()), content.size());
    // Two hex digits for each of the 32 bytes and a terminating zero, 65 characters in all.
    char text[2 * sizeof digest + 1];
    sodium_bin2hex(text, sizeof text, digest, sizeof digest);
    return text;
}

// Escapes quotes and backslashes only, which suits names, versions and paths without control
// characters.
std::string jsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

/// The bytes as they go out: a broken archive is not an archive at all, yet the manifest is made from these same
/// bytes, so only unpacking finds out.
std::string servedBytes(const DownloadServer::File& file) {
    std::string content = file.content;
    if (file.fault == DownloadServer::Fault::BrokenArchive) {
        for (auto& c : content)
            c = static_cast<char>(c ^ 0x5A);
    }
    return content;
}

} // namespace

DownloadServer::DownloadServer(std::uint64_t seed) : m_server(std::make_unique<httplib::Server>()), m_seed(seed) {
    if (sodium_init() < 0) std::fprintf(stderr, "stand-in: libsodium did not start\n");
}

DownloadServer::~DownloadServer() {
    // A download waiting at its halfway point would keep its thread busy, and the join below would
    // then never return.
    hold(false);
    // Stopping a loop that has not started yet does nothing, and the loop would then never end.
    while (m_thread.joinable() && !m_server->is_running())
        std::this_thread::yield();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::uint16_t DownloadServer::listen() {
    // The route is registered before the loop's thread starts, so the first request already finds
    // it.
    serve();
    // Connections close after each answer, so that stopping need not wait for idle ones.
    m_server->set_keep_alive_max_count(1);
    const int port = m_server->bind_to_any_port("127.0.0.1");
    // No thread is started when binding fails, and the caller gets 0.
    if (port <= 0) return 0;
    m_port = static_cast<std::uint16_t>(port);
    // Bound means listening: connections wait in the backlog until the loop accepts them.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    return m_port;
}

std::string DownloadServer::base() const {
    return fmt::format("http://127.0.0.1:{}/", m_port);
}

void DownloadServer::publish(const std::string& package, std::string version, std::map<std::string, File> files) {
    const std::lock_guard lock(m_mutex);
    // Replaces the whole package, with its files' remaining failure counts. The request counts
    // stay.
    m_packages[package] = Package{std::move(version), std::move(files)};
}

std::map<std::string, std::string> DownloadServer::publishNewer(const std::string& package, Fault fault) {
    // Seeded from the server's seed and the package name, so the same pair gives the same contents
    // on each call within a run.
    std::mt19937_64 random(m_seed ^ std::hash<std::string>{}(package));
    std::map<std::string, std::string> entries;
    for (const char* name : {"news.json", "pictures/banner.txt"}) {
        // Between 64 and 127 lowercase letters.
        std::string content(64 + random() % 64, '\0');
        for (auto& c : content)
            c = static_cast<char>('a' + random() % 26);
        entries[name] = content;
    }
    std::map<std::string, File> files;
    files[package + "_base.zip"] = File{.content = zipOf(entries), .compressed = true, .fault = fault};
    publish(package, "1.0.1", std::move(files));
    // The unpacked contents, for comparison with what a client ends up with.
    return entries;
}

void DownloadServer::hold(bool held) {
    {
        // The flag changes under the mutex, so a download cannot read the old value and then miss
        // the notification.
        const std::lock_guard lock(m_mutex);
        m_held = held;
    }
    m_released.notify_all();
}

int DownloadServer::requestCount(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    // The key is the package and path without a leading slash, such as "lobby/project.manifest".
    // Requests answered with 404 or 503 count too.
    const auto found = m_requests.find(path);
    return found == m_requests.end() ? 0 : found->second;
}

std::string DownloadServer::manifestOf(const std::string& package, const Package& published) const {
    std::string assets;
    for (const auto& [name, file] : published.files) {
        const std::string bytes = servedBytes(file);
        // The wrong digest is a well-formed SHA-256 of other bytes, so it shows only when the
        // download is compared with it.
        const std::string digest = file.fault == Fault::WrongDigest ? digestOf(bytes + "changed") : digestOf(bytes);
        assets +=
            fmt::format("{}{}: {{\"digest\": \"{}\", \"size\": {}, \"compressed\": {}}}", assets.empty() ? "" : ", ",
                        jsonText(name), digest, file.content.size(), file.compressed ? "true" : "false");
    }
    return fmt::format("{{\"version\": {}, \"packageUrl\": {}, \"remoteManifestUrl\": {}, \"remoteVersionUrl\": {}, "
                       "\"assets\": {{{}}}}}",
                       jsonText(published.version), jsonText(package + "/"), jsonText(package + "/project.manifest"),
                       jsonText(package + "/version.manifest"), assets);
}

void DownloadServer::serve() {
    // "/lobby/a/b.zip" splits into the package "lobby" and the path "a/b.zip". The first part
    // allows only letters, digits and underscores.
    m_server->Get(R"(/([A-Za-z0-9_]+)/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string package = request.matches[1];
        const std::string path = request.matches[2];
        const std::lock_guard lock(m_mutex);
        ++m_requests[package + "/" + path];
        // A package that was never published still gets a version and a manifest: the shipped
        // version with no assets.
        Package published{std::string(kShippedVersion), {}};
        if (const auto found = m_packages.find(package); found != m_packages.end()) published = found->second;
        if (path == "version.manifest") {
            response.set_content(fmt::format("{{\"version\": {}}}", jsonText(published.version)), "application/json");
            return;
        }
        if (path == "project.manifest") {
            response.set_content(manifestOf(package, published), "application/json");
            return;
        }
        // Looked up again because `published` is a copy, and the failure count must go down in the
        // stored file.
        const auto found = m_packages.find(package);
        const auto file = found == m_packages.end() ? nullptr : &found->second.files;
        if (!file || !file->contains(path)) {
            response.status = 404;
            return;
        }
        auto& served = file->at(path);
        // With a count of 2, two requests get 503 and the third gets the file.
        if (served.failuresLeft > 0) {
            --served.failuresLeft;
            response.status = 503;
            return;
        }
        std::string content = servedBytes(served);
        if (served.fault == Fault::Cut) {
            // Read before the content moves into the lambda, since the order in which arguments
            // are evaluated is not fixed.
            const std::size_t total = content.size();
            response.set_content_provider(
                total, "application/octet-stream",
                [content = std::move(content)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The full length is announced but only half is sent: of 100 bytes, the first
                    // call writes 50 and the call at offset 50 breaks off the transfer.
                    if (offset >= content.size() / 2) return false;
                    sink.write(content.data() + offset, content.size() / 2 - offset);
                    return true;
                });
            return;
        }
        const std::size_t total = content.size();
        response.set_content_provider(
            total, "application/octet-stream",
            [this, content = std::move(content)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                const std::size_t half = content.size() / 2;
                if (offset >= half) {
                    std::unique_lock lock(m_mutex);
                    // Waiting gives up the mutex, so other requests are still answered while this
                    // one is held.
                    m_released.wait(lock, [this] { return !m_held; });
                }
                // Of 101 bytes, the first call sends 50 and the second, after any hold, sends 51.
                const std::size_t end = offset < half ? half : content.size();
                sink.write(content.data() + offset, end - offset);
                return true;
            });
    });
}

std::string DownloadServer::zipOf(const std::map<std::string, std::string>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        // A failed open leaves the buffer with the caller, so it is freed here.
        if (buffer) zip_source_free(buffer);
        zip_error_fini(&error);
        return {};
    }
    // `zip_close` drops the archive's reference to the buffer. This extra one keeps it readable
    // afterwards and is given back by the last `zip_source_free`.
    zip_source_keep(buffer);
    for (const auto& [name, content] : entries) {
        // Points at the entry's text without copying it. The text is read during `zip_close`, so
        // `entries` must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
        // The archive owns the source once it is added; only a failed add leaves it to be freed
        // here, and that entry is then missing from the archive.
        if (data && zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(data);
    }
    std::string bytes;
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it is discarded and the result is empty.
        zip_discard(archive);
    } else if (zip_source_open(buffer) == 0) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            bytes.resize(stat.size);
            // A short read gives an empty result rather than part of an archive.
            if (zip_source_read(buffer, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

} // namespace standin

// The HTTP library is built without ThreadSanitizer, which then misreads the hand-offs inside its own thread pool.
// Weak, so that a program with suppressions of its own keeps them.
extern "C" __attribute__((weak)) const char* __tsan_default_suppressions();
// The ThreadSanitizer runtime looks this function up by name and reads one suppression from each
// line of the text.
extern "C" __attribute__((weak)) const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so*\n";
}
