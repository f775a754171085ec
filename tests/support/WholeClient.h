#pragma once

// The whole client in this process through the driver: the application with the desktop platform, without a
// display, against the driver's own stand-in. For tests that link the driver, the application and the desktop host.

#include "Classes/App/AppDelegate.h"
#include "host/desktop/DesktopPlatform.h"
#include "tools/drive/HeadlessClient.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace test {

/// Starts the client on `home` with the pack at `pack`; `platform` keeps the desktop platform for as long as the
/// client runs. The reason when it cannot start.
inline std::variant<std::unique_ptr<drive::HeadlessClient>, std::string>
openWholeClient(const std::filesystem::path& home, const std::filesystem::path& pack, std::shared_ptr<void>& platform) {
    drive::DriveOptions options;
    options.home = home;
    return drive::HeadlessClient::open(
        options,
        [&]() -> std::unique_ptr<engine::Application> {
            platform = host::installDesktopPlatform();
            return std::make_unique<AppDelegate>(BackgroundCheck::Wait{});
        },
        pack);
}

} // namespace test
