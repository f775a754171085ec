// A busy betting table: a hundred players betting, 3,000 chips on the ox table's areas, and a frame must cost at
// most 2 ms of the main thread apart from rasterising: the messages of the frame, the frame's updates and the
// drawing commands, timed up to the hand-over to GL, whose rasterising is waited for outside the timing.

#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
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
#include <filesystem>
#include <random>
#include <vector>

namespace {

using namespace DAZEZIRE;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kLimitMs = 2;
constexpr int kPlayers = 100;
constexpr std::size_t kChips = 3'000;
/// Bets that reach the table in one frame while a hundred players bet.
constexpr int kBetsPerFrame = 4;

double g_worstMedianMs = 0;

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

void BM_BusyTableFrame(benchmark::State& state) {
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
    // The table fills with single chips of every value.
    while (chipsOnTable(*view) < kChips) {
        for (int i = 0; i < 50; ++i)
            bet(g_lJettons[random() % g_lJettons.size()]);
        engine::director().frame(1.0f / 60, false);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBetsPerFrame; ++i)
            bet(100);
        engine::director().frame(1.0f / 60, false);
        engine::director().draw(engine::renderer());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        glFinish();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    std::ranges::sort(frames);
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    g_worstMedianMs = std::max(g_worstMedianMs, median);
    state.counters["chips"] = static_cast<double>(chipsOnTable(*view));
    state.counters["median_ms"] = median;
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyTableFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "no context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    const auto home = std::filesystem::temp_directory_path() / "tables_bench_home";
    std::filesystem::create_directories(home);
    engine::files().setRoots(QUENMARIX_PACK_DIR, home);
    engine::director().setWindowSize(kWidth, kHeight);
    engine::director().runWithScene(engine::Scene::create());
    engine::director().frame(1.0f / 60, false);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto missing = engine::files().missing().size();
    std::printf("busy table frame: median %.2f ms of main-thread time (limit %.0f ms); %zu resources missing\n",
                g_worstMedianMs, kLimitMs, missing);
    engine::destroySingletons();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    std::filesystem::remove_all(home);
    return g_worstMedianMs <= kLimitMs ? 0 : 1;
}
