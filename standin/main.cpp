// quenmarix-standin [--home DIR] [--seed N] [--write-config FILE]: the stand-in's servers on loopback, on free
// ports, until interrupted.
#include "standin/Standin.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// Set from the signal handler and polled by the loop in main; an atomic, because a handler may
// interrupt the loop at any point.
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
    standin::Standin::Options options;
    options.home = std::filesystem::current_path() / "standin-home";
    std::string configFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Each option takes a value, so this check stands before the names are compared: a last
        // argument without a follower ends here, even an unknown one.
        if (i + 1 >= argc) return usage("an option lacks its value");
        if (argument == "--home") {
            options.home = argv[++i];
        } else if (argument == "--seed") {
            try {
                // std::stoull throws for text without a leading number and for one too large for
                // its type; both exceptions derive from std::exception and end in the usage text.
                options.seed = std::stoull(argv[++i]);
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
    const auto standin = standin::Standin::start(options, error);
    if (!standin) return usage(error.c_str());
    if (!configFile.empty() && !standin->clientSettings().write(configFile)) {
        return usage("cannot write the client's settings");
    }
    std::fprintf(stderr, "quenmarix-standin: log-on server on 127.0.0.1:%u\n", standin->logon().port());
    std::fprintf(stderr, "quenmarix-standin: download server on 127.0.0.1:%u\n", standin->download().port());

    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    const auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
        // Seconds since the loop began, from the steady clock, so a change of the system time does
        // not make them jump.
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        standin->wait(0.05, now);
    }
    return 0;
}
