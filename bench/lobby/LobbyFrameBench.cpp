// The lobby's frame on the main thread: the whole client, logged on at its own stand-in, shows the lobby as it opens,
// then with its game grid and the broadcast bar moving, then a game's room list, then a room's table carousel. Each
// frame counts the director's update (jobs, schedules, actions) and the visit that builds the vertices; the GL work of
// ending the frame is left out. After a short warm-up, every frame of every screen must keep to 2 ms of main-thread
// time, in a release build. The figures give the mean, the 95th percentile and the worst frame, both as time the main
// thread spent working and as time on the wall clock; the limit applies to the former, since on a loaded machine the
// wall clock also counts the time the thread waited for a core.

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/ApplicationFactory.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/webview/DesktopWebView.h"
#include "tools/drive/HeadlessClient.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr double kLimitMs = 2.0;
constexpr int kFrames = 600;
/// Frames between two unmeasured frames of the driver, which also let the stand-in answer.
constexpr int kServedEvery = 10;

/// One series of frame times, in milliseconds.
struct Series {
    std::vector<double> ms;

    double mean() const {
        double sum = 0;
        for (double m : ms)
            sum += m;
        return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    }
    double percentile(double share) const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
    }
    double worst() const { return ms.empty() ? 0 : *std::ranges::max_element(ms); }
};

struct Figures {
    std::string screen;
    int warmUp = 0;
    /// Time the main thread ran, which the limit holds to.
    Series working;
    Series wall;
    bool showed = true;
};

drive::HeadlessClient* g_client = nullptr;
std::vector<Figures> g_figures;

bool run(const std::string& line) {
    const auto reply = g_client->driver().execute(line);
    if (reply && !reply->ok) std::fprintf(stderr, "%s: %s\n", line.c_str(), reply->text.c_str());
    return !reply || reply->ok;
}

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTime {
    double working = 0, wall = 0;
};

/// One frame: update, then the visit between the renderer's begin and end; only the first two are timed.
FrameTime measuredFrame() {
    using Clock = std::chrono::steady_clock;
    engine::Director& director = engine::director();
    engine::Renderer& renderer = engine::renderer();
    const double working = threadMs();
    const auto start = Clock::now();
    director.frame(static_cast<float>(director.frameInterval()), false);
    renderer.beginFrame(director.designSize(), director.windowWidth(), director.windowHeight(), {0, 0, 0, 255});
    if (engine::Scene* scene = director.runningScene()) scene->visit(renderer, engine::Transform{});
    const FrameTime time{threadMs() - working, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
    renderer.endFrame();
    glFinish();
    return time;
}

/// Frames drawn before measuring a screen that was already showing: the driver's own frames are not drawn, so the
/// first drawn frame of a screen makes every label's glyphs at once, which the client spreads over the frames that
/// led there. A screen measured from the tap that opens it has all its frames drawn and skips none.
constexpr int kWarmUpFrames = 10;

struct Screen {
    const char* name;
    /// Lines that bring the screen up before measuring, and lines that check it showed afterwards.
    std::vector<std::string> before, after;
    int warmUp = kWarmUpFrames;
};

void screenFrames(benchmark::State& state, Figures& figures, int warmUp) {
    for (int i = 0; i < warmUp; ++i)
        measuredFrame();
    int frame = 0;
    for (auto _ : state) {
        const FrameTime time = measuredFrame();
        figures.working.ms.push_back(time.working);
        figures.wall.ms.push_back(time.wall);
        state.SetIterationTime(time.wall / 1000);
        if (++frame % kServedEvery == 0) run("step 0.017");
    }
    state.counters["mean_ms"] = figures.working.mean();
    state.counters["worst_ms"] = figures.working.worst();
}

bool runAll(const std::vector<std::string>& lines) {
    return std::ranges::all_of(lines, run);
}

void registerScreen(Screen screen) {
    benchmark::RegisterBenchmark(screen.name,
                                 [screen](benchmark::State& state) {
                                     if (!runAll(screen.before)) {
                                         state.SkipWithError("the screen did not show");
                                         return;
                                     }
                                     g_figures.push_back({screen.name, screen.warmUp, {}, {}});
                                     screenFrames(state, g_figures.back(), screen.warmUp);
                                     if (!runAll(screen.after)) {
                                         g_figures.back().showed = false;
                                         state.SkipWithError("the screen did not show");
                                     }
                                 })
        ->UseManualTime()
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::shared_ptr<void> platform;
    auto opened = drive::HeadlessClient::open(
        drive::DriveOptions{},
        [&] {
            platform = host::installDesktopPlatform();
            host::installWebView();
            return makeApplication();
        },
        std::filesystem::path(QUENMARIX_PACK_DIR));
    if (const auto* why = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "lobby bench: %s\n", why->c_str());
        return 1;
    }
    const auto client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
    g_client = client.get();
    if (!run("logon")) return 1;

    // The lobby as it opens: the grid's buttons appear one after another and the bar's first texts arrive. Then the
    // same lobby once both have settled.
    // A list and the carousel are measured from the tap that builds them, then once they show.
    const std::string rooms = "wait ListView_landlord/btnEnter", tables = "wait Panel_tables/PageView/table";
    registerScreen({"lobby_opening", {}, {}});
    registerScreen({"lobby_grid_and_bar", {"step 3"}, {}});
    registerScreen({"room_list_opening", {"tap Panel_games/landlord"}, {rooms}, 0});
    registerScreen({"room_list", {rooms, "step 1"}, {}});
    registerScreen({"table_carousel_opening", {"tap ListView_landlord/btnEnter"}, {tables}, 0});
    registerScreen({"table_carousel", {tables, "step 1"}, {}});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool within = g_figures.size() == 6;
    std::printf("%d frames of each screen; a frame's main-thread time may reach %.1f ms\n", kFrames, kLimitMs);
    for (const Figures& figures : g_figures) {
        const auto line = [&](const char* what, const Series& series) {
            std::printf("%-22s %-12s mean %.3f ms, 95th percentile %.3f ms, worst %.3f ms\n", figures.screen.c_str(),
                        what, series.mean(), series.percentile(0.95), series.worst());
        };
        std::printf("%-22s after %d unmeasured frames%s\n", figures.screen.c_str(), figures.warmUp,
                    figures.showed ? "" : ", but it did not show");
        line("main thread", figures.working);
        line("wall clock", figures.wall);
        const bool fits = figures.working.worst() <= kLimitMs;
        if (!fits)
            std::printf("%-22s a frame took %.3f ms, over the limit\n", figures.screen.c_str(),
                        figures.working.worst());
        within = within && fits && figures.showed;
    }
    std::printf("%zu resources missing\n", engine::files().missing().size());
    g_client = nullptr;
    return within ? 0 : 1;
}
