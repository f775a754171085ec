// quenmarix-drive [--config FILE] [--home DIR] [--seed N] [SCRIPT]: the client without a display, driven by the lines
// of SCRIPT or of standard input, each answered with one line on standard output.

#include "host/ApplicationFactory.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/webview/DesktopWebView.h"
#include "tools/drive/DriveOptions.h"
#include "tools/drive/HeadlessClient.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

/// An interrupt ends the input, so that the run ends as at the end of a script: answered lines stay answered and a
/// temporary home is removed.
void endInput(int) {
    close(STDIN_FILENO);
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = drive::parseDriveOptions(argc, argv);
    if (const auto* error = std::get_if<host::OptionError>(&parsed)) {
        const bool help = error->message.starts_with("usage:");
        fmt::print(help ? stdout : stderr, "{}\n", error->message);
        return help ? 0 : 2;
    }
    const auto& options = std::get<drive::DriveOptions>(parsed);
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            fmt::print(stderr, "quenmarix-drive: cannot read the script {}\n", options.script->string());
            return 2;
        }
    }
    struct sigaction interrupt = {};
    interrupt.sa_handler = endInput;
    sigaction(SIGINT, &interrupt, nullptr);
    sigaction(SIGTERM, &interrupt, nullptr);
    // The desktop's Java side and sharing SDK, made once the client's folders are set.
    std::shared_ptr<void> platform;
    auto opened = drive::HeadlessClient::open(options, [&] {
        platform = host::installDesktopPlatform();
        host::installWebView();
        return makeApplication();
    });
    if (const auto* why = std::get_if<std::string>(&opened)) {
        fmt::print(stderr, "quenmarix-drive: {}\n", *why);
        return 1;
    }
    const auto client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
    return client->run(options.script ? static_cast<std::istream&>(script) : std::cin, std::cout);
}
