#include "tools/drive/HeadlessClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "host/Options.h"
#include "host/Startup.h"

#include <SDL.h>

#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

namespace drive {
namespace {

constexpr int kWindowWidth = 1280, kWindowHeight = 720;

std::optional<std::filesystem::path> makeTemporaryHome() {
    std::error_code error;
    const auto base = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::string pattern = (base / "quenmarix-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

/// What the window's own events ask of a program without a screen: only a request to quit matters.
void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) engine::director().quit();
}

/// With a deployment, the demo account is one of its settings: `demo_account` and `demo_password`, both strings.
std::optional<DemoAccount> deployedDemoAccount(const engine::Value& deployment) {
    if (!deployment.isMap()) return std::nullopt;
    const engine::Value& account = deployment["demo_account"];
    const engine::Value& password = deployment["demo_password"];
    if (!account.isString() || !password.isString()) return std::nullopt;
    return DemoAccount{account.asString(), password.asString()};
}

} // namespace

std::variant<std::unique_ptr<HeadlessClient>, std::string>
HeadlessClient::open(const DriveOptions& options, const ApplicationMaker& makeApplication,
                     std::optional<std::filesystem::path> pack) {
    // No display is ever used, whatever the environment says.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::unique_ptr<HeadlessClient> client(new HeadlessClient);
    if (options.home) {
        if (auto why = host::prepareHome(*options.home)) return *why;
        client->m_home = *options.home;
    } else {
        const auto home = makeTemporaryHome();
        if (!home) return std::string("cannot make a temporary home directory");
        client->m_home = *home;
        client->m_ownsHome = true;
    }

    Pacing pacing = Pacing::Stepped;
    if (options.config) {
        auto deployment = host::loadDeployment(options.config);
        if (auto* error = std::get_if<host::OptionError>(&deployment)) return error->message;
        engine::setDeployment(std::move(std::get<engine::Value>(deployment)));
        pacing = Pacing::RealTime;
    } else {
        engine::clock().useSteppedTime(
            std::chrono::time_point_cast<std::chrono::seconds>(engine::Clock::WallTime::clock::now()));
        std::string error;
        client->m_servers = startLocalServers(client->m_home / "standin", options.seed, error);
        if (!client->m_servers) return fmt::format("the local servers do not start: {}", error);
        engine::setDeployment(client->m_servers->clientSettings());
    }
    engine::files().setRoots(pack ? *pack : host::packBeside(host::executableFolder()), client->m_home);

    // SDL would turn an interrupt into an event that nobody reads while the driver waits for its next line.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fmt::format("no offscreen video: {}", SDL_GetError());
    // Held until the process ends, so that the GL driver stays loaded after the window closes and what it keeps
    // is reported under its own name.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) return fmt::format("no GL library: {}", SDL_GetError());
    auto opened = engine::GlWindow::open({.width = kWindowWidth, .height = kWindowHeight, .hidden = true});
    if (auto* why = std::get_if<std::string>(&opened)) return *why;
    client->m_window = std::move(std::get<std::unique_ptr<engine::GlWindow>>(opened));
    int width = 0, height = 0;
    client->m_window->pixelSize(width, height);
    engine::director().setWindowSize(width, height);
    engine::director().setUrlOpener(
        [](const std::string& url) { engine::log::info("would open {} in a browser", engine::log::address(url)); });

    client->m_application = makeApplication();
    if (!client->m_application || !client->m_application->applicationDidFinishLaunching())
        return std::string("the application did not start");
    engine::GlWindow* window = client->m_window.get();
    client->m_driver = std::make_unique<Driver>(*client->m_application, pacing, client->m_servers.get(), [window] {
        pumpEvents();
        host::followDensity(*window);
    });
    client->m_driver->setDemoAccount(client->m_servers ? std::optional(client->m_servers->demoAccount())
                                                       : deployedDemoAccount(engine::deployment()));
    // The first frame enters the first scene, as the host's first frame does.
    client->m_driver->runFrame();
    return client;
}

HeadlessClient::~HeadlessClient() {
    m_driver.reset();
    m_application.reset();
    // The GL objects go while their context is still current.
    engine::destroySingletons();
    m_window.reset();
    m_servers.reset();
    if (m_ownsHome) {
        std::error_code error;
        std::filesystem::remove_all(m_home, error);
    }
}

int HeadlessClient::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!engine::director().isQuitting() && std::getline(in, line)) {
        if (const auto reply = m_driver->execute(line)) out << reply->line() << std::endl;
    }
    const auto& missing = engine::files().missing();
    for (const auto& name : missing)
        engine::log::error("missing resource: {}", name);
    return m_driver->hasFailed() || !missing.empty() ? 1 : 0;
}

} // namespace drive
