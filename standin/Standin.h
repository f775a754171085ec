#pragma once

#include "standin/core/ClientSettings.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/core/StandinData.h"
#include "standin/download/DownloadServer.h"
#include "standin/logon/LogonServer.h"
#include "standin/room/RoomServer.h"
#include "standin/web/PayService.h"
#include "standin/web/WebServer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// All of the stand-in in one object: the thread's server, the ledger, the data and the servers on them. The program
/// runs one; a client that brings its own stand-in (the driver, the scenario tests) makes one and polls it.
class Standin {
public:
    struct Options {
        /// Where the ledger lives; empty keeps it in memory.
        std::filesystem::path home;
        std::uint64_t seed = 1;
        std::filesystem::path dataFile = StandinData::defaultFile();
        bool cheapHashing = false;
    };

    /// Nothing, with `error` said, when the data file cannot be read.
    static std::unique_ptr<Standin> start(const Options& options, std::string& error);

    /// See `Server::poll`.
    std::size_t poll(double now) { return m_server.poll(now); }
    void wait(double seconds, double now) { m_server.wait(seconds, now); }

    Server& server() { return m_server; }
    Ledger& ledger() { return m_ledger; }
    LogonServer& logon() { return *m_logon; }
    DownloadServer& download() { return *m_download; }
    /// The web service, which answers on a thread of its own.
    WebServer& web() { return m_web; }
    PayService& pay() { return *m_pay; }
    /// One room server a listed room, in the order of the list.
    std::vector<std::unique_ptr<RoomServer>>& rooms() { return m_rooms; }
    /// The settings that reach these servers.
    const ClientSettings& clientSettings() const { return m_settings; }
    ClientSettings& clientSettings() { return m_settings; }

private:
    Standin(const Options& options, StandinData data);

    Server m_server;
    Ledger m_ledger;
    std::unique_ptr<LogonServer> m_logon;
    std::unique_ptr<DownloadServer> m_download;
    ClientSettings m_settings;
    /// Before the web server, which calls it from its thread until it stops.
    std::unique_ptr<PayService> m_pay;
    WebServer m_web;
    /// Last, so that the rooms close their connections while the log-on server and the ledger still exist.
    std::vector<std::unique_ptr<RoomServer>> m_rooms;
};

} // namespace standin
