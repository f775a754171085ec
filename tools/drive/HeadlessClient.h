#pragma once

#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"
#include "tools/drive/DriveOptions.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServers.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace drive {

/// The whole client in this process without a display: the offscreen video driver with a real GLES 2 context,
/// silent audio, the application, and the driver that runs script lines against it. One at a time.
class HeadlessClient {
public:
    using ApplicationMaker = std::function<std::unique_ptr<engine::Application>()>;

    /// Starts the client; the reason, for one line on standard error, when it cannot. `pack` defaults to the one
    /// beside the program.
    static std::variant<std::unique_ptr<HeadlessClient>, std::string>
    open(const DriveOptions& options, const ApplicationMaker& makeApplication,
         std::optional<std::filesystem::path> pack = std::nullopt);
    ~HeadlessClient();
    HeadlessClient(const HeadlessClient&) = delete;
    HeadlessClient& operator=(const HeadlessClient&) = delete;

    /// Answers each line of `in` on `out`, flushed, until the input ends or the application quits. The exit
    /// status: 1 when a line failed or a resource was missing, else 0.
    int run(std::istream& in, std::ostream& out);

    Driver& driver() { return *m_driver; }
    engine::Application& application() { return *m_application; }
    const engine::GlWindow& window() const { return *m_window; }
    const std::filesystem::path& home() const { return m_home; }

private:
    HeadlessClient() = default;

    std::filesystem::path m_home;
    bool m_ownsHome = false;
    std::unique_ptr<LocalServers> m_servers;
    std::unique_ptr<engine::GlWindow> m_window;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<Driver> m_driver;
};

} // namespace drive
