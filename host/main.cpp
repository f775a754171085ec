// quenmarix [--config FILE] [--home DIR]: the client in a desktop window.

#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"
#include "engine/ui/InputMethod.h"
#include "host/ApplicationFactory.h"
#include "host/FramePacer.h"
#include "host/Input.h"
#include "host/Options.h"
#include "host/Startup.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/webview/DesktopWebView.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// Runs the client from the home directory to the last frame and returns the exit status. The order
// of the locals matters: the window comes before the platform and the application, so it is
// destroyed after them.
int run(const host::Options& options) {
    if (const auto why = host::prepareHome(options.home)) {
        fmt::print(stderr, "quenmarix: {}\n", *why);
        return 1;
    }
    // Must precede installDesktopPlatform, which builds the path of its identifier file from the
    // writable root.
    engine::files().setRoots(host::packBeside(host::executableFolder()), options.home);

    // SDL falls back to drawing off screen when there is no display; that must be asked for, not happen unseen.
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenWanted = wanted && std::string_view(wanted) == "offscreen";
    constexpr std::string_view kNoDisplay =
        "quenmarix: no display to open a window on (SDL_VIDEODRIVER=offscreen runs without one)";
    // With no driver named and neither display variable set, the program stops here before SDL can
    // pick a fallback.
    if (!wanted && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fmt::print(stderr, "{}\n", kNoDisplay);
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fmt::print(stderr, "quenmarix: no usable display: {}\n", SDL_GetError());
        return 1;
    }
    // A display variable may be set and yet lead nowhere, so the driver that SDL really chose is
    // checked too.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !offscreenWanted) {
        fmt::print(stderr, "{}\n", kNoDisplay);
        return 1;
    }
    auto opened = engine::GlWindow::open({.title = "Quenmarix", .width = kWindowWidth, .height = kWindowHeight});
    if (auto* why = std::get_if<std::string>(&opened)) {
        fmt::print(stderr, "quenmarix: {}\n", *why);
        SDL_Quit();
        return 1;
    }
    const std::unique_ptr<engine::GlWindow> window = std::move(std::get<std::unique_ptr<engine::GlWindow>>(opened));
    engine::log::info("window on the {} video driver", SDL_GetCurrentVideoDriver());
    int width = 0, height = 0;
    // The director gets the size in pixels, which on a high-density display can exceed the
    // 1280x720 asked for.
    window->pixelSize(width, height);
    engine::director().setWindowSize(width, height);
    // Held until run returns, because releasing it unregisters the Java side and the sharing SDK.
    const std::shared_ptr<void> platform = host::installDesktopPlatform();
    host::installWebView();
    // Serves while the application starts; once the input object exists, a version that also
    // informs it takes over.
    engine::director().setUrlOpener([](const std::string& url) { host::openWebAddress(url); });
    // Desktop SDL takes text from the start; here only a text field that has the input method does.
    SDL_StopTextInput();
    engine::ui::inputMethod().setSystemInput(&host::Input::startTextInput);

    int status = 0;
    {
        // The inner block ends the application's life before the singletons are destroyed below.
        std::unique_ptr<engine::Application> application = makeApplication();
        if (!application->applicationDidFinishLaunching()) {
            fmt::print(stderr, "quenmarix: the application did not start\n");
            status = 1;
        } else {
            host::Input input(*window, *application);
            // This closure refers to the local input object, so it has to be replaced before that
            // object goes out of scope.
            engine::director().setUrlOpener([&input](const std::string& url) {
                if (host::openWebAddress(url)) input.noteAddressOpened();
            });
            host::FramePacer pacer;
            const auto started = std::chrono::steady_clock::now();
            bool open = true;
            while (open && !engine::director().isQuitting()) {
                SDL_Event event;
                // The queue is emptied before a frame is made, unless an event closes the window;
                // then the rest is left and no further frame runs.
                while (open && SDL_PollEvent(&event))
                    open = input.handle(event);
                if (!open) break;
                // The measured time is what the director advances by, so a late frame moves the
                // game further.
                const double elapsed = pacer.waitForFrame(engine::director().frameInterval());
                host::followDensity(*window);
                // A minimised window still runs its schedules, but draws nothing.
                const bool draw = !input.isInBackground();
                engine::director().frame(static_cast<float>(elapsed), draw);
                // The loop state is read after the frame, since the frame itself may change it.
                if (draw && engine::director().isLoopRunning()) window->swap();
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            engine::log::info("{} frames in {:.2f} s", engine::director().frameCount(), seconds);
            // Drops the reference to input, which dies at the end of this block, while the
            // application lives a little longer.
            engine::director().setUrlOpener([](const std::string& url) { host::openWebAddress(url); });
        }
    }
    // The GL objects go while their context is still current.
    engine::destroySingletons();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // The lambda adapts the return type: std::getenv gives char*, while parseOptions expects a
    // function returning const char*.
    const auto parsed =
        host::parseOptions(argc, argv, [](const char* name) -> const char* { return std::getenv(name); });
    if (const auto* error = std::get_if<host::OptionError>(&parsed)) {
        // Help travels as an OptionError too and is told apart by its prefix. It goes to standard
        // output with status 0, a wrong command line to standard error with status 2.
        const bool help = error->message.starts_with("usage:");
        fmt::print(help ? stdout : stderr, "{}\n", error->message);
        return help ? 0 : 2;
    }
    const auto& options = std::get<host::Options>(parsed);
    auto deployment = host::loadDeployment(options.config);
    if (const auto* error = std::get_if<host::OptionError>(&deployment)) {
        fmt::print(stderr, "{}\n", error->message);
        return 1;
    }
    // The settings are in place before run creates the application.
    engine::setDeployment(std::move(std::get<engine::Value>(deployment)));
    const int status = run(options);
    // By now run has returned and its window is gone, so SDL is shut down last, after its early
    // failures as well.
    SDL_Quit();
    return status;
}
