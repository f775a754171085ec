// quenmarix-standin [--home DIR] [--seed N] [--write-config FILE]: the log-on server (and whatever servers are built
// on the same core) on loopback, on free ports, until interrupted.
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/core/StandinData.h"
#include "standin/logon/LogonServer.h"
#include "standin/room/RoomServer.h"
#include "standin/room/TableGames.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::atomic<bool> g_stop = false;

void stop(int) {
    g_stop = true;
}

int usage(const char* why) {
    std::fprintf(
        stderr, "quenmarix-standin: %s\nusage: quenmarix-standin [--home DIR] [--seed N] [--write-config FILE]\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path home = std::filesystem::current_path() / "standin-home";
    std::uint64_t seed = 1;
    std::string configFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i + 1 >= argc) return usage("an option lacks its value");
        if (argument == "--home") {
            home = argv[++i];
        } else if (argument == "--seed") {
            try {
                seed = std::stoull(argv[++i]);
            } catch (const std::exception&) {
                return usage("--seed takes a number");
            }
        } else if (argument == "--write-config") {
            configFile = argv[++i];
        } else {
            return usage("unknown option");
        }
    }

    std::string error;
    auto data = standin::StandinData::load(standin::StandinData::defaultFile(), error);
    if (!data) return usage(error.c_str());
    standin::Ledger ledger(home / "ledger.json", {});
    standin::ensureDemoAccount(ledger, *data);

    standin::Server server(seed);
    standin::LogonServer logon(server, ledger, std::move(*data));
    const std::uint16_t port = logon.listen();
    // One room server a listed room, each on a port of its own, which the room list then carries.
    std::vector<std::unique_ptr<standin::RoomServer>> rooms;
    for (standin::RoomEntry& entry : logon.rooms()) {
        standin::TableGameKind kind = standin::TableGames::shared().find(entry.kindId);
        rooms.push_back(std::make_unique<standin::RoomServer>(
            server, ledger, [&logon](std::uint32_t userId) { return logon.dynamicPassword(userId); }, entry,
            std::move(kind.make), kind.options));
        rooms.back()->listen();
    }

    if (!configFile.empty()) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter writer(buffer);
        writer.StartObject();
        writer.Key("logon_host");
        writer.String("127.0.0.1");
        writer.Key("logon_port");
        writer.Int(port);
        writer.Key("web_base");
        writer.String(fmt::format("http://127.0.0.1:{}/", port).c_str());
        writer.Key("download_base");
        writer.String(fmt::format("http://127.0.0.1:{}/download/", port).c_str());
        writer.EndObject();
        std::ofstream out(configFile, std::ios::binary | std::ios::trunc);
        out << buffer.GetString() << "\n";
        if (!out) return usage("cannot write the client's settings");
    }
    std::fprintf(stderr, "quenmarix-standin: log-on server on 127.0.0.1:%u, %zu rooms\n", port, rooms.size());

    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    const auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        server.wait(0.05, now);
    }
    return 0;
}
