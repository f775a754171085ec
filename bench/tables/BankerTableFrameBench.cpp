// A busy betting table: a hundred players betting, 3,000 chips on the ox table's areas, and a frame must cost at
// most 2 ms of the main thread apart from rasterising: the frame's messages, its updates and the building of its
// draw calls, in the main thread's own CPU time. GL here is a software rasteriser that does part of its work on the
// calling thread, so the limit holds for the frame without a current context (the renderer then counts its calls
// and hands nothing over); the frame with GL is measured beside it.

#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace DAZEZIRE;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kLimitMs = 2;
constexpr int kPlayers = 100;
constexpr std::size_t kChips = 3'000;
/// Bets that reach the table in one frame while a hundred players bet.
constexpr int kBetsPerFrame = 4;
constexpr int kFrames = 300;

double g_engineMedianMs = 0;
double g_withGlMedianMs = 0;

/// The main thread's own CPU time, which leaves out GL's rasteriser threads and every wait for them.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class R> void deliver(CGameClientEngine& engine, std::uint16_t sub, const R& record) {
    const auto bytes = encodeRecord(record);
    engine.OnEventGameMessage(sub, bytes.data(), bytes.size());
}

std::size_t chipsOnTable(const CGameClientView& view) {
    std::size_t chips = 0;
    for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
        chips += view.area(area)->chipCount();
    return chips;
}

/// Range 0: 1 times the frame with the GL driver's work in it; 0 without a current context, when the renderer counts
/// every call and hands nothing to GL, which leaves the engine's own work alone.
void BM_BusyTableFrame(benchmark::State& state) {
    const bool withGl = state.range(0) != 0;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    CGameClientView* view = viewOf(engine->view());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(CMD_S_StatusFree{.cbTimeLeave = 5, .bEnableSysBanker = true, .lAreaLimitScore = 1});
    engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size());
    deliver(engine.operator*(), SUB_S_GAME_START, CMD_S_GameStart{.lBankerScore = 1'000'000'000, .cbTimeLeave = 30});
    std::mt19937 random(104);
    const auto bet = [&](Score score) {
        deliver(*engine, SUB_S_PLACE_JETTON,
                CMD_S_PlaceJetton{.wChairID = static_cast<ChairId>(random() % kPlayers),
                                  .cbJettonArea = static_cast<std::uint8_t>(kFirstArea + random() % kAreaCount),
                                  .lJettonScore = score});
    };
    // The table fills with single chips of every value, to a little below the count so that the frames' own bets
    // bring it to the count half-way.
    while (chipsOnTable(*view) < kChips - kBetsPerFrame * kFrames / 2) {
        bet(g_lJettons[random() % g_lJettons.size()]);
        if (random() % 50 == 0) engine::director().frame(1.0f / 60, false);
    }
    std::vector<double> frames;
    std::vector<double> walls;
    if (!withGl) SDL_GL_MakeCurrent(window, nullptr);
    for (auto _ : state) {
        const double cpuStart = threadMs();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBetsPerFrame; ++i)
            bet(100);
        engine::director().frame(1.0f / 60, false);
        engine::director().draw(engine::renderer());
        const double ms = threadMs() - cpuStart;
        walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (withGl) glFinish();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    if (!withGl) SDL_GL_MakeCurrent(window, context);
    std::ranges::sort(frames);
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    (withGl ? g_withGlMedianMs : g_engineMedianMs) = median;
    state.counters["chips"] = static_cast<double>(chipsOnTable(*view));
    state.counters["median_ms"] = median;
    std::ranges::sort(walls);
    state.counters["wall_ms"] = walls.empty() ? 0 : walls[walls.size() / 2];
    state.counters["draw_calls"] = engine::renderer().drawCalls();
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyTableFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    auto opened = engine::GlWindow::open({.title = "bench", .width = kWidth, .height = kHeight, .hidden = true});
    if (auto* failed = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "no context: %s\n", failed->c_str());
        return 1;
    }
    const auto window = std::move(std::get<std::unique_ptr<engine::GlWindow>>(opened));
    const auto home = std::filesystem::temp_directory_path() / "tables_bench_home";
    std::filesystem::create_directories(home);
    engine::files().setRoots(QUENMARIX_PACK_DIR, home);
    engine::director().setWindowSize(kWidth, kHeight);
    engine::director().runWithScene(engine::Scene::create());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("busy table frame: median %.2f ms of the main thread's own work (limit %.0f ms), %.2f ms with the GL "
                "driver's; %zu resources missing\n",
                g_engineMedianMs, kLimitMs, g_withGlMedianMs, engine::files().missing().size());
    engine::destroySingletons();
    std::filesystem::remove_all(home);
    return g_engineMedianMs <= kLimitMs ? 0 : 1;
}
