// The lobby's frame on the main thread: the whole client, logged on at its own stand-in, shows the lobby with its
// game grid and the broadcast bar moving, then a game's room list, then a room's table carousel. Each frame counts
// the director's update (jobs, schedules, actions) and the visit that builds the vertices; the GL work of ending the
// frame is left out. Each screen must keep to 2 ms a frame on average, in a release build; the figures also give the
// 95th percentile and the worst frame, which is one where a new broadcast text is laid out.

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
#include <string>
#include <vector>

namespace {

constexpr double kLimitMs = 2.0;
/// Frames between two unmeasured frames of the driver, which also let the stand-in answer.
constexpr int kServedEvery = 10;

struct Figures {
    std::string screen;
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
};

drive::HeadlessClient* g_client = nullptr;
std::vector<Figures> g_figures;

bool run(const std::string& line) {
    const auto reply = g_client->driver().execute(line);
    if (reply && !reply->ok) std::fprintf(stderr, "%s: %s\n", line.c_str(), reply->text.c_str());
    return !reply || reply->ok;
}

/// One frame: update, then the visit between the renderer's begin and end; only the first two are timed.
double measuredFrame() {
    using Clock = std::chrono::steady_clock;
    engine::Director& director = engine::director();
    engine::Renderer& renderer = engine::renderer();
    const auto start = Clock::now();
    director.frame(static_cast<float>(director.frameInterval()), false);
    renderer.beginFrame(director.designSize(), director.windowWidth(), director.windowHeight(), {0, 0, 0, 255});
    if (engine::Scene* scene = director.runningScene()) scene->visit(renderer, engine::Transform{});
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    renderer.endFrame();
    glFinish();
    return ms;
}

/// Frames drawn before measuring: the driver's own frames are not drawn, so the first drawn frame of a screen makes
/// every label's glyphs at once, which the client spreads over the frames that led there.
constexpr int kWarmUpFrames = 10;

void screenFrames(benchmark::State& state, Figures& figures) {
    for (int i = 0; i < kWarmUpFrames; ++i)
        measuredFrame();
    int frame = 0;
    for (auto _ : state) {
        const double ms = measuredFrame();
        figures.ms.push_back(ms);
        state.SetIterationTime(ms / 1000);
        if (++frame % kServedEvery == 0) run("step 0.017");
    }
    state.counters["mean_ms"] = figures.mean();
}

void registerScreen(const char* name, std::vector<std::string> lines) {
    benchmark::RegisterBenchmark(name,
                                 [lines = std::move(lines), name](benchmark::State& state) {
                                     for (const std::string& line : lines)
                                         if (!run(line)) {
                                             state.SkipWithError("the screen did not show");
                                             return;
                                         }
                                     g_figures.push_back({name, {}});
                                     screenFrames(state, g_figures.back());
                                 })
        ->UseManualTime()
        ->Iterations(600)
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

    // The grid's buttons appear one after another and the bar's texts arrive: let both settle first.
    registerScreen("lobby_grid_and_bar", {"step 3"});
    registerScreen("room_list", {"tap Panel_games/landlord", "wait ListView_landlord/btnEnter", "step 1"});
    registerScreen("table_carousel", {"tap ListView_landlord/btnEnter", "wait Panel_tables/PageView/table", "step 1"});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool within = g_figures.size() == 3;
    for (const Figures& figures : g_figures) {
        std::printf("%-20s mean %.3f ms, 95th percentile %.3f ms, worst %.3f ms (limit %.1f ms on average)\n",
                    figures.screen.c_str(), figures.mean(), figures.percentile(0.95), figures.percentile(1.0),
                    kLimitMs);
        within = within && figures.mean() <= kLimitMs;
    }
    std::printf("%zu resources missing\n", engine::files().missing().size());
    g_client = nullptr;
    return within ? 0 : 1;
}
