// From the seat to the first frame: once the room seats the player, the game's engine and screen are made, the entry
// scene arrives and the first frame of the table is drawn. It must take at most 250 ms, on a real GLES 2 context
// with no display, so that the table follows the tap without a visible pause.

#include "Classes/Games/Landlord/GameClientEngine.h"
#include "Classes/Games/Landlord/GameClientView.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kLimitMs = 250;

double g_worstMs = 0;

/// One visit to the table: made, entered, shown once, closed again.
double seatToFirstFrame() {
    const auto start = std::chrono::steady_clock::now();
    auto engine = std::make_unique<LANDLORD::CGameClientEngine>(LANDLORD::createGameClientView());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(LANDLORD::CMD_S_StatusFree{.lCellScore = 1, .times = {20, 15, 30, 30}});
    engine->OnEventSceneMessage(LANDLORD::GS_T_FREE, false, scene.data(), scene.size());
    engine::director().frame(1.0f / 60, false);
    engine::director().draw(engine::renderer());
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
    return ms;
}

void BM_SeatToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double ms = seatToFirstFrame();
        g_worstMs = std::max(g_worstMs, ms);
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_SeatToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
    const auto home = std::filesystem::temp_directory_path() / "games_bench_home";
    std::filesystem::create_directories(home);
    engine::files().setRoots(QUENMARIX_PACK_DIR, home);
    engine::director().setWindowSize(kWidth, kHeight);
    engine::director().runWithScene(engine::Scene::create());
    engine::director().frame(1.0f / 60, false);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto missing = engine::files().missing().size();
    std::printf("seat to first frame: worst %.1f ms (limit %.0f ms); %zu resources missing\n", g_worstMs, kLimitMs,
                missing);
    engine::destroySingletons();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    std::filesystem::remove_all(home);
    return g_worstMs <= kLimitMs ? 0 : 1;
}
