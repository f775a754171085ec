// A busy betting table: a hundred players betting, 3,000 chips on the areas of the ox table, of the pai gow table, of
// the two-eight bar table and of the baccarat table (whose frame with its 20,000-particle fireworks is printed beside)
// and of the bumper-car table (there with the wheel running onto its slot), and a frame must cost at most 2 ms of the
// main thread apart from rasterising. GL here is a software rasteriser that does part of its work on the calling
// thread, so each frame is taken apart: the update and the visit that builds and batches the vertices, the GL calls by
// kind, and of those the driver's rasterising, found by drawing the frame's recorded quads again with bare GL as they
// were and once outside the viewport. Everything but the rasterising counts.

#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "Classes/Games/Baccarat/GameClientView.h"
#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "Classes/Games/BumperCar/GameClientView.h"
#include "Classes/Games/OxTable/GameClientEngine.h"
#include "Classes/Games/OxTable/GameClientView.h"
#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "Classes/Games/PaiGow/GameClientView.h"
#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "Classes/Games/TwoEightBar/GameClientView.h"
#include "bench/probe/FrameCost.h"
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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kLimitMs = 2;
constexpr int kPlayers = 100;
constexpr std::size_t kChips = 3'000;
/// Bets that reach the table in one frame while a hundred players bet.
constexpr int kBetsPerFrame = 4;
constexpr int kFrames = 300;
/// Frames drawn for each measured one: one to follow the replays, one without probes, one taken apart.
constexpr int kFramesEach = 3;

/// What one table's frames cost.
struct TableFrames {
    const char* title;
    bench::Frames frames;
    double replayDifference = 1;
};
TableFrames g_ox{"A hundred players betting, 3,000 chips on the ox table"};
TableFrames g_paigow{"A hundred players betting, 3,000 chips on the pai gow table"};
TableFrames g_baccarat{"A hundred players betting, 3,000 chips on the baccarat table"};
/// Printed beside the tables, not held to the limit: the result's fireworks over the chips.
TableFrames g_fireworks{"The baccarat table's result with its 20,000-particle fireworks over 3,000 chips"};
constexpr int kFireworkFrames = 40;
TableFrames g_twoEight{"A hundred players betting, 3,000 chips on the two-eight bar table"};
TableFrames g_car{"A hundred players betting, 3,000 chips on the bumper-car table, the wheel running"};

template <class Engine, class R> void deliver(Engine& engine, std::uint16_t sub, const R& record) {
    const auto bytes = encodeRecord(record);
    engine.OnEventGameMessage(sub, bytes.data(), bytes.size());
}

/// A bet of the score by a random one of the hundred players on a random area of the table.
template <class PlaceJetton, class Engine>
auto randomBettor(Engine& engine, std::mt19937& random, std::uint8_t firstArea, std::size_t areas) {
    return [&engine, &random, firstArea, areas](Score score) {
        deliver(engine, BANKER::SUB_S_PLACE_JETTON,
                PlaceJetton{.wChairID = static_cast<ChairId>(random() % kPlayers),
                            .cbJettonArea = static_cast<std::uint8_t>(firstArea + random() % areas),
                            .lJettonScore = score});
    };
}

/// Fills the table with single chips of the values to a little below the count, so that the frames' own bets bring
/// it to the count half-way, then measures the frames while the players go on betting.
template <class Count, class Bet, class Prepare = void (*)()>
void measureTable(
    benchmark::State& state, TableFrames& table, Count chipsOnTable, Bet bet, std::span<const Score> values,
    std::mt19937& random, Prepare prepare = [] {}) {
    while (chipsOnTable() < kChips - kBetsPerFrame * kFramesEach * kFrames / 2) {
        bet(values[random() % values.size()]);
        if (random() % 50 == 0) engine::director().frame(1.0f / 60, false);
    }
    prepare();
    const auto betting = [&] {
        for (int i = 0; i < kBetsPerFrame; ++i)
            bet(100);
    };
    bench::gl::BareReplay replay;
    // Frames that make the glyphs and the driver's shader variants before any is counted.
    for (int i = 0; i < 4; ++i)
        bench::measureFrame(betting, 1.0f / 60, replay);
    for (auto _ : state) {
        // Each measured frame follows a frame as the game draws it, not the replays, whose GL work leaves the caches
        // colder than a frame of the game would.
        bench::measureUnprobedFrame(betting, 1.0f / 60);
        table.frames.unprobed.add(bench::measureUnprobedFrame(betting, 1.0f / 60));
        const bench::FrameCost cost = bench::measureFrame(betting, 1.0f / 60, replay);
        table.frames.add(cost);
        state.SetIterationTime(cost.apart() / 1000);
    }
    table.replayDifference = bench::replayDifference(betting, 1.0f / 60, replay);
    state.counters["chips"] = static_cast<double>(chipsOnTable());
    state.counters["draw_calls"] = engine::renderer().drawCalls();
}

void BM_BusyTableFrame(benchmark::State& state) {
    using namespace DAZEZIRE;
    const auto chipsOnTable = [](const CGameClientView& view) {
        std::size_t chips = 0;
        for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
            chips += view.area(area)->chipCount();
        return chips;
    };
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    CGameClientView* view = viewOf(engine->view());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(CMD_S_StatusFree{.cbTimeLeave = 5, .bEnableSysBanker = true, .lAreaLimitScore = 1});
    engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size());
    deliver(*engine, SUB_S_GAME_START, CMD_S_GameStart{.lBankerScore = 1'000'000'000, .cbTimeLeave = 30});
    std::mt19937 random(104);
    measureTable(
        state, g_ox, [&] { return chipsOnTable(*view); },
        randomBettor<CMD_S_PlaceJetton>(*engine, random, kFirstArea, kAreaCount), std::span<const Score>(g_lJettons),
        random);
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyTableFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_BusyPaiGowFrame(benchmark::State& state) {
    using namespace WENZHOUTWO;
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    CGameClientView* view = viewOf(engine->view());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(CMD_S_StatusFree{.cbTimeLeave = 5, .wBankerUser = kNoChair, .lAreaLimitScore = 1});
    engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size());
    deliver(*engine, SUB_S_GAME_START, CMD_S_GameStart{.wBankerUser = kNoChair, .cbTimeLeave = 30});
    const auto chipsOnTable = [&] {
        std::size_t chips = 0;
        for (std::uint8_t area = kFirstArea; area <= kLastArea; ++area)
            chips += view->chipsOn(area);
        return chips;
    };
    std::mt19937 random(14);
    measureTable(state, g_paigow, chipsOnTable,
                 randomBettor<CMD_S_PlaceJetton>(*engine, random, kFirstArea, kAreaCount),
                 std::span<const Score>(lScoreIndex), random);
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyPaiGowFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// The baccarat table in its betting phase, the system banking.
std::unique_ptr<BACCARATNEW::CGameClientEngine> openBaccarat() {
    using namespace BACCARATNEW;
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(
        CMD_S_StatusFree{.cbTimeLeave = 5, .wBankerUser = kNoChair, .bEnableSysBanker = true, .lAreaLimitScore = 1});
    engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size());
    deliver(*engine, SUB_S_GAME_START,
            CMD_S_GameStart{.cbTimeLeave = 30, .wBankerUser = kNoChair, .lBankerScore = 1'000'000'000});
    return engine;
}

/// The chips on the baccarat table's areas.
std::size_t baccaratChips(BACCARATNEW::CGameClientEngine& engine) {
    std::size_t chips = 0;
    for (std::uint8_t area = 0; area < BACCARATNEW::kAreaCount; ++area)
        chips += BACCARATNEW::viewOf(engine.view())->chipsOn(area);
    return chips;
}

void BM_BusyBaccaratFrame(benchmark::State& state) {
    using namespace BACCARATNEW;
    auto engine = openBaccarat();
    std::mt19937 random(122);
    measureTable(
        state, g_baccarat, [&] { return baccaratChips(*engine); },
        randomBettor<CMD_S_PlaceJetton>(*engine, random, 0, kAreaCount), std::span<const Score>(kChipValues), random);
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyBaccaratFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_BaccaratFireworksFrame(benchmark::State& state) {
    using namespace BACCARATNEW;
    auto engine = openBaccarat();
    CGameClientView* view = viewOf(engine->view());
    std::mt19937 random(123);
    auto bet = randomBettor<CMD_S_PlaceJetton>(*engine, random, 0, kAreaCount);
    while (baccaratChips(*engine) < kChips)
        bet(kChipValues[random() % kChipValues.size()]);
    // A round the player won: the result shows at once, with its fireworks.
    deliver(*engine, SUB_S_GAME_END,
            CMD_S_GameEnd{.cbTimeLeave = 14,
                          .cbCardCount = {2, 2},
                          .cbTableCardArray = {{{0x09, 0x0A, 0}, {0x02, 0x03, 0}}},
                          .lPlayAllScore = 1'000});
    engine->OnEventGameClockInfo(engine->GetMeChairID(), 14, BANKER::IDI_DISPATCH_CARD);
    const auto idle = [] {};
    bench::gl::BareReplay replay;
    for (int i = 0; i < 2; ++i)
        bench::measureFrame(idle, 1.0f / 60, replay);
    for (auto _ : state) {
        g_fireworks.frames.unprobed.add(bench::measureUnprobedFrame(idle, 1.0f / 60));
        const bench::FrameCost cost = bench::measureFrame(idle, 1.0f / 60, replay);
        g_fireworks.frames.add(cost);
        state.SetIterationTime(cost.apart() / 1000);
    }
    g_fireworks.replayDifference = bench::replayDifference(idle, 1.0f / 60, replay);
    state.counters["fireworks"] = static_cast<double>(view->fireworks());
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BaccaratFireworksFrame)->UseManualTime()->Iterations(kFireworkFrames)->Unit(benchmark::kMillisecond);

void BM_BusyTwoEightBarFrame(benchmark::State& state) {
    using namespace GANGBATTLE28;
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    CGameClientView* view = viewOf(engine->view());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(CMD_S_StatusFree{
        .cbTimeLeave = 5, .wBankerUser = kNoChair, .bEnableSysBanker = true, .lAreaLimitScore = 1'000'000'000});
    engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size());
    deliver(*engine, SUB_S_GAME_START,
            CMD_S_GameStart{.wBankerUser = kNoChair, .lBankerScore = 1'000'000'000, .cbTimeLeave = 30});
    std::mt19937 random(120);
    measureTable(
        state, g_twoEight, [&] { return view->chipCount(); },
        randomBettor<CMD_S_PlaceJetton>(*engine, random, kFirstArea, kAreaCount), std::span<const Score>(JecttonValue),
        random);
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyTwoEightBarFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_BusyBumperCarFrame(benchmark::State& state) {
    using namespace PENGPENGCAR;
    auto engine = std::make_unique<CGameClientEngine>(createGameClientView());
    CGameClientView* view = viewOf(engine->view());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    const auto scene = encodeRecord(CMD_S_StatusFree{
        .cbTimeLeave = 5, .wBankerUser = kNoChair, .bEnableSysBanker = 1, .lAreaLimitScore = 1'000'000'000});
    engine->OnEventSceneMessage(GS_FREE, false, scene.data(), scene.size());
    deliver(*engine, SUB_S_GAME_START,
            CMD_S_GameStart{.wBankerUser = kNoChair, .lBankerScore = 1'000'000'000, .cbTimeLeave = 30});
    std::mt19937 random(108);
    const auto bettor = randomBettor<CMD_S_PlaceJetton>(*engine, random, kFirstArea, kAreaCount);
    // Others' bets wait in the queue, a frame apart at most; here each is drawn as it comes, so that the table
    // fills and every frame draws its bets.
    const auto bet = [&](Score score) {
        bettor(score);
        view->drainBets();
    };
    // The result: the highlight runs round the wheel over the measured frames, which stay within its 16 s.
    const auto result = [&] { deliver(*engine, SUB_S_GAME_END, CMD_S_GameEnd{.cbTimeLeave = 30, .cbCarSlot = 5}); };
    measureTable(
        state, g_car, [&] { return view->chipCount(); }, bet, std::span<const Score>(g_lJettons.data(), 6), random,
        result);
    state.counters["wheel_steps"] = view->wheel().wheelRun().steps();
    engine->OnCloseGame();
    engine::director().frame(1.0f / 60, false);
    engine.reset();
}
BENCHMARK(BM_BusyBumperCarFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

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

    bool ok = true;
    for (TableFrames* table : {&g_ox, &g_paigow, &g_baccarat, &g_twoEight, &g_car}) {
        table->frames.print(table->title);
        std::printf("  the bare replay differs from the frame in %.3f %% of the pixels\n",
                    table->replayDifference * 100);
        const double apart = table->frames.apart().median();
        std::printf(
            "\nbusy table frame: median %.3f ms of main-thread time apart from rasterising (limit %.0f ms): %s\n\n",
            apart, kLimitMs, apart <= kLimitMs ? "ok" : "FAILS");
        ok = ok && !table->frames.costs.empty() && apart <= kLimitMs;
    }
    g_fireworks.frames.print(g_fireworks.title);
    std::printf("  the bare replay differs from the frame in %.3f %% of the pixels\n",
                g_fireworks.replayDifference * 100);
    std::printf(
        "\nbaccarat result frame with its fireworks: median %.3f ms of main-thread time apart from rasterising\n\n",
        g_fireworks.frames.apart().median());
    std::printf("%zu resources missing\n", engine::files().missing().size());
    engine::destroySingletons();
    std::filesystem::remove_all(home);
    return ok ? 0 : 1;
}
