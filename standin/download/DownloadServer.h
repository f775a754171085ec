#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

/// Serves each package's version file, manifest and files over HTTP, on a thread of its own so that a client that
/// blocks its main loop on a download still gets an answer. Every package that has not been published is at
/// `kShippedVersion` with no files, which is what the client ships, so a check answers "up to date".
///
/// Under "/<package>/": "version.manifest", "project.manifest" and the files the manifest lists.
class DownloadServer {
public:
    static constexpr std::string_view kShippedVersion = "1.0.0";

    /// How one file is served wrongly, for tests.
    enum class Fault {
        None,
        /// The connection closes half-way through the body.
        Cut,
        /// The manifest's digest is not that of the file.
        WrongDigest,
        /// The file is not a zip archive, though its digest matches.
        BrokenArchive,
    };

    struct File {
        /// The bytes as served; for an archive, the zip that `zipOf` made.
        std::string content;
        bool compressed = false;
        Fault fault = Fault::None;
        /// Answers the first this many requests for the file with status 503.
        int failuresLeft = 0;
    };

    explicit DownloadServer(std::uint64_t seed);
    /// Stops serving and joins the thread.
    ~DownloadServer();
    DownloadServer(const DownloadServer&) = delete;
    DownloadServer& operator=(const DownloadServer&) = delete;

    /// Binds loopback on a free port and starts serving; 0 when it cannot.
    std::uint16_t listen();
    std::uint16_t port() const { return m_port; }
    /// What the client's "download_base" setting says.
    std::string base() const;

    /// Makes `version` with these files the package's current one. Any thread.
    void publish(const std::string& package, std::string version, std::map<std::string, File> files);
    /// A version after the shipped one with one archive of a few seeded files, and the entries of that archive.
    std::map<std::string, std::string> publishNewer(const std::string& package, Fault fault = Fault::None);
    /// While held, every file stops half-way until it is let go, so that a client can be seen mid-download. Any
    /// thread.
    void hold(bool held);
    /// Files served so far, by path. Any thread.
    int requestCount(const std::string& path) const;

    /// A zip archive holding these entries (name, content), stored uncompressed.
    static std::string zipOf(const std::map<std::string, std::string>& entries);

private:
    struct Package {
        std::string version;
        std::map<std::string, File> files;
    };

    std::string manifestOf(const std::string& package, const Package& published) const;
    void serve();

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::uint16_t m_port = 0;
    std::uint64_t m_seed;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_held = false;
    std::map<std::string, Package> m_packages;
    std::map<std::string, int> m_requests;
};

} // namespace standin
