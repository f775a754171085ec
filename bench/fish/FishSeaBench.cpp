// The fish sea on its real screen, drawn by the software GL of the machine:
// - `full`: the 402-fish formation with six guns firing and 72 bullets in flight, every gun refilled the moment one of
//   its bullets hits, with the nets those hits open and the coins of the catches the server answers them with, takes
//   at most 2 ms of the main thread a frame apart from rasterising (the median), and the whole frame stays within
//   1.25 times drawing the same quads with bare GL;
// - `formation`: the same sea with the guns firing as fast as the game lets them, which over a full sea keeps only a
//   bullet or two in flight, held to the same limits; `refilled` refills every gun at the start of each frame, so
//   most of its bullets hit before the frame is drawn, and is held to no limit;
// - a bomb that takes 300 fish costs no frame more than 8 ms of that time;
// - 30 minutes of play on the stepped clock leave the stores and the memory where they were (the `memory` mode, on
//   the engine with a screen that draws nothing, since GL's own allocations would hide the game's);
// - `trace`: the trace games' formation number 2 (242 fish) with eight guns refilled to twelve bullets, held to the
//   formation's limits, and the frame that builds it to the bomb's; `worker`: their path worker for a minute at twice
//   the stand-in's busiest rate, whose queue must not grow and whose lists must come within a second.
// Each frame is taken apart as the busy-table bench does: the update, the visit that builds and batches vertices,
// the GL calls, and of those the driver's rasterising, found by replaying the frame's recorded quads with bare GL
// inside and outside the viewport. The bare replay is also the frame the whole one is compared with.
//
// fish_bench [formation] [full] [refilled] [bomb] [memory] [trace] [worker]: the modes named, or all but refilled.

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/PathFish/GameClientEngine.h"
#include "Classes/Games/PathFish/GameClientView.h"
#include "Guns.h"
#include "MemoryRun.h"
#include "TraceSea.h"
#include "bench/probe/FrameCost.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace pathfish;
using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::gameData;
using namespace fishbench;

namespace {

constexpr int kWidth = 1366, kHeight = 768;
constexpr double kFrameLimitMs = 2;
constexpr double kBombLimitMs = 8;
constexpr double kBareRatioLimit = 1.25;
constexpr int kFormationFrames = 200;
constexpr int kBombs = 3;
/// Frames after the catch: the coins fly to the battery, the labels rise and fade.
constexpr int kFramesAfterBomb = 150;

/// What the game's loading scene puts in before its table opens: its effect and coin atlases and its fish atlases.
/// Without them the fish and the coins would have no frames and the sea would draw none of them.
void loadPictures(const GameTable& game, int firstKind, int lastKind) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    const std::string effect = std::string(game.folder) + "effect/";
    bool loaded = frames.addSpriteFramesWithFile(effect + "effect_5.plist");
    loaded = frames.addSpriteFramesWithFile(effect + "GOLD.plist") && loaded;
    for (int kind = firstKind; kind <= lastKind; ++kind)
        loaded = frames.addSpriteFramesWithFile(fmt::format("fish_texture/FISH_{}.plist", kind)) && loaded;
    if (!loaded) std::fprintf(stderr, "pictures of %.*s missing\n", int(game.title.size()), game.title.data());
}

/// A table of a game on its real screen, the scene running.
struct DrawnTable {
    std::unique_ptr<PathFishEngine> engine;

    explicit DrawnTable(const GameTable& game) {
        if (game.kind == kVeveredi.kind) loadPictures(game, 34, 65);
        if (game.kind == kDuzoredi.kind) loadPictures(game, 66, 97);
        engine = std::make_unique<PathFishEngine>(game, createGameClientView());
        engine->OnInitGameEngine();
        CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
        engine::director().frame(kFrame, false);
        seatSixGuns();
        IGameClientView& view = engine->view();
        for (const std::uint16_t seat : kGunSeats) {
            view.setBatterysVisible(true, seat);
            view.setBulletScore(seat, 10);
            view.setExchangeScore(seat, gameData().m_lFishScore[seat]);
            // The guns aim across the sea, each somewhere else, so the bullets spread and bounce.
            const float x = 200.0f + 160.0f * float(seat);
            view.setCannonGunRotation(seat, {x, seat <= 2 ? 200.0f : 560.0f});
        }
    }
    ~DrawnTable() {
        engine->OnCloseGame();
        engine::director().frame(kFrame, false);
        engine.reset();
        fish::C3DGameDataHelper::destroyInstance();
    }
    DrawnTable(const DrawnTable&) = delete;
    DrawnTable& operator=(const DrawnTable&) = delete;
};

/// The server's side of a sea whose guns are refilled as their bullets hit. It stands between the fish store and the
/// engine: every bullet that hits is followed at once by the next shot of its gun, so each gun has twelve bullets in
/// flight when the frame is drawn, and the hits are answered with the next frame's messages as the stand-in answers
/// them, a fish worth m times the shot caught once in m hits. A caught fish's place in the formation is taken by a new
/// one, so the formation stays whole while the caught one dies and its coins fly.
class Refiller final : public fish::C3DCatchFishSink {
public:
    /// What the stand-in's table gives the formation's kinds: the most a fish is worth.
    static constexpr std::uint32_t kFishMultiple = 300;

    explicit Refiller(PathFishEngine& engine) : m_engine(engine) {
        for (std::uint16_t chair = 0; chair < 6; ++chair)
            if (const auto seat = engine.SwitchChairID(chair)) m_chairOf[*seat] = chair;
        C3DFishRender::getInstance()->setCatchSink(this);
    }
    ~Refiller() override { C3DFishRender::getInstance()->setCatchSink(&inner()); }
    Refiller(const Refiller&) = delete;
    Refiller& operator=(const Refiller&) = delete;

    std::int64_t shots = 0;
    std::int64_t catches = 0;

    bool contactFishCallback(fish::C3DBullet* bullet, fish::C3DFish* fish) override {
        if (!bullet || !fish) return false;
        const std::int32_t seat = bullet->m_attribute.seat;
        const std::int32_t fishID = fish->m_attribute.fishID;
        if (!inner().contactFishCallback(bullet, fish)) return false;
        m_hits.push_back({seat, fishID});
        // The store tests the bullets it had when the pass began: this one waits for the next frame.
        m_engine.UserShoot(std::uint16_t(seat), std::uint16_t(seat), 1, false, false);
        ++shots;
        return true;
    }
    bool laserContactFishCallback(fish::C3DBullet* laser, fish::C3DFish* fish) override {
        return inner().laserContactFishCallback(laser, fish);
    }
    void catchFishCallback(std::int32_t seat, std::int64_t score, fish::C3DFish* fish) override {
        inner().catchFishCallback(seat, score, fish);
    }
    void lockFishCallback(std::int32_t fishID) override { inner().lockFishCallback(fishID); }
    void runLockFishCallback(std::uint16_t seat, fish::C3DFish* fish) override {
        inner().runLockFishCallback(seat, fish);
    }

    /// The answers to the hits since the last call, as the server's messages bring them.
    void answerHits() {
        for (const auto& [seat, fishID] : m_hits) {
            if (m_random() % kFishMultiple != 0 || !fish::isSeat(std::uint32_t(seat))) continue;
            const std::int32_t score = std::int32_t(kFishMultiple) * gameData().m_nBulletMultiple[std::size_t(seat)];
            const auto capture = bytesOf(CMD_S_CaptureFishWide{.chair = m_chairOf[std::size_t(seat)],
                                                               .fishID = fishID,
                                                               .multiple = std::int32_t(kFishMultiple),
                                                               .score = score,
                                                               .fishScore = 1'000'000'000});
            m_engine.OnEventGameMessage(63, capture.data(), capture.size());
            ++catches;
            const std::int32_t slot = slotOf(fishID);
            const std::int32_t next = m_nextID++;
            m_slots[next] = slot;
            m_engine.placer().CreatRegFishThree({.fishID = next, .kind = 34 + slot % 8, .code = slot}, 0);
        }
        m_hits.clear();
    }

private:
    fish::C3DCatchFishSink& inner() { return m_engine; }
    /// The formation's own fish are numbered from 1000 by their slot.
    std::int32_t slotOf(std::int32_t fishID) const {
        const auto found = m_slots.find(fishID);
        return found != m_slots.end() ? found->second : std::clamp(fishID - 1000, 0, 401);
    }

    PathFishEngine& m_engine;
    std::array<ChairId, fish::kSeatCount> m_chairOf{};
    std::vector<std::pair<std::int32_t, std::int32_t>> m_hits;
    std::unordered_map<std::int32_t, std::int32_t> m_slots;
    std::int32_t m_nextID = 100'000;
    std::minstd_rand m_random{20101};
};

const char* verdict(bool ok) {
    return ok ? "ok" : "FAILS";
}

/// The figures of one formation run: its frames, and what the sea held in them.
struct Formation {
    bench::Frames frames;
    bench::Series bullets;
    bench::Series nets;
    bench::Series coins;
    double shotsAFrame = 0;
    double catchesAFrame = 0;
    double replayDifference = 1;
};

Formation g_formation;
Formation g_refilled;
Formation g_full;
bench::Frames g_bomb;

void formationWithSixGuns(benchmark::State& state, Pace pace, Formation& figures) {
    DrawnTable table(kVeveredi);
    bench::gl::BareReplay replay;
    Guns guns(pace);
    std::optional<Refiller> refiller;
    if (pace == Pace::AsTheyHit) refiller.emplace(*table.engine);
    formationThree(*table.engine);
    const auto play = [&] {
        if (refiller) refiller->answerHits();
        // Fish that left come back, so the sea stays full.
        if (C3DFishRender::getInstance()->liveCount() < 380) formationThree(*table.engine);
        guns.fire(*table.engine);
        engine::clock().advance(kFrame);
    };
    const auto count = [&] {
        figures.bullets.add(double(C3DBulletRender::getInstance()->pool().busy().size()));
        figures.nets.add(double(fish::C3DNetRender::getInstance()->pool().busy().size()));
        figures.coins.add(double(fish::C3DGoldRender::getInstance()->pool().busy().size()));
    };
    const auto shots = [&] { return guns.shots + (refiller ? refiller->shots : 0); };
    // The fish swim in and the bullets fill up; the glyphs and the driver's shader variants are made.
    for (int i = 0; i < 90; ++i)
        bench::measureUnprobedFrame(play, kFrame);
    const std::int64_t shotsBefore = shots();
    const std::int64_t catchesBefore = refiller ? refiller->catches : 0;
    int played = 0;
    for (auto _ : state) {
        // Each measured frame follows a frame as the game draws it, not the replays.
        bench::measureUnprobedFrame(play, kFrame);
        count();
        figures.frames.unprobed.add(bench::measureUnprobedFrame(play, kFrame));
        count();
        const bench::FrameCost cost = bench::measureFrame(play, kFrame, replay);
        count();
        played += 3;
        figures.frames.add(cost);
        state.SetIterationTime(cost.apart() / 1000);
    }
    // FISH_BENCH_SHOT=prefix keeps a picture of the sea as the mode left it, to see what was measured.
    if (const char* shot = std::getenv("FISH_BENCH_SHOT")) {
        engine::director().frame(kFrame, false);
        engine::director().draw(engine::renderer());
        const char* mode = pace == Pace::Game ? "formation" : pace == Pace::Refill ? "refilled" : "full";
        engine::renderer().readScreen().savePng(fmt::format("{}-{}.png", shot, mode));
    }
    figures.shotsAFrame = played > 0 ? double(shots() - shotsBefore) / played : 0;
    if (refiller && played > 0) figures.catchesAFrame = double(refiller->catches - catchesBefore) / played;
    figures.replayDifference = bench::replayDifference(play, kFrame, replay);
    state.counters["fish"] = double(C3DFishRender::getInstance()->liveCount());
    state.counters["bullets"] = figures.bullets.median();
    state.counters["nets"] = figures.nets.median();
}

void BM_FormationWithSixGuns(benchmark::State& state) {
    formationWithSixGuns(state, Pace::Game, g_formation);
}

void BM_FormationRefilled(benchmark::State& state) {
    formationWithSixGuns(state, Pace::Refill, g_refilled);
}

void BM_FormationFull(benchmark::State& state) {
    formationWithSixGuns(state, Pace::AsTheyHit, g_full);
}

/// Prints a formation run, with the verdicts when it is `held` to the limits; true when its median frame keeps to
/// them.
bool report(const Formation& figures, const char* title, const char* mode, bool held) {
    figures.frames.print(title);
    std::printf("  in the measured frames, as drawn: bullets in flight %.0f (median, fewest %.0f, most %.0f), nets "
                "shown %.0f (median, most %.0f), coins flying %.0f (median, most %.0f)\n",
                figures.bullets.median(), figures.bullets.percentile(0), figures.bullets.worst(), figures.nets.median(),
                figures.nets.worst(), figures.coins.median(), figures.coins.worst());
    std::printf("  %.2f shots a frame, %.2f catches a frame\n", figures.shotsAFrame, figures.catchesAFrame);
    std::printf("  the bare replay differs from the frame in %.3f %% of the pixels\n", figures.replayDifference * 100);
    const bench::Series apart = figures.frames.apart();
    const double ratio = figures.frames.wallRatio();
    const bool fits = !apart.values.empty() && apart.median() <= kFrameLimitMs;
    const bool near = ratio > 0 && ratio <= kBareRatioLimit;
    if (held)
        std::printf("%s: %.3f ms a frame apart from rasterising (median; 95th %% %.3f, worst %.3f; limit %.0f ms on "
                    "the median): %s; whole frame %.2f times the bare GL frame (limit %.2f): %s\n",
                    mode, apart.median(), apart.percentile(0.95), apart.worst(), kFrameLimitMs, verdict(fits), ratio,
                    kBareRatioLimit, verdict(near));
    else
        std::printf("%s: %.3f ms a frame apart from rasterising (median; 95th %% %.3f, worst %.3f); whole frame %.2f "
                    "times the bare GL frame (held to no limit)\n",
                    mode, apart.median(), apart.percentile(0.95), apart.worst(), ratio);
    return fits && near;
}

/// A table of the bomb game with 320 fish in the bomb's range and the bomb, then the hit, every fish caught at once,
/// and the frames in which the coins fly and the labels fade; `frame` is given each of those frames' costs.
void bombTakesThreeHundredFish(const std::function<void(const bench::FrameCost&)>& frame) {
    DrawnTable table(kDuzoredi);
    bench::gl::BareReplay replay;
    gameData().m_nBombRangeWidth = 4000;
    gameData().m_nBombRangeHeight = 4000;
    for (int i = 0; i < 320; ++i)
        C3DFishRender::getInstance()->addFish(70, 70, 10 + i, {float(60 + (i % 32) * 38), float(80 + (i / 32) * 60)}, 0,
                                              0, true, -1, -1);
    C3DFishRender::getInstance()->addFish(22, 90, 1, {40, 40}, 0, 0, true, -1, -1);
    const auto step = [] { engine::clock().advance(kFrame); };
    for (int i = 0; i < 10; ++i)
        bench::measureUnprobedFrame(step, kFrame);
    frame(bench::measureFrame(
        [&] {
            step();
            const auto hit = bytesOf(CMD_S_HitBomb{.chair = 1, .bombID = 1});
            table.engine->OnEventGameMessage(84, hit.data(), hit.size());
        },
        kFrame, replay));
    // The server's answer: every fish caught at once.
    frame(bench::measureFrame(
        [&] {
            step();
            for (int i = 0; i < 300; ++i) {
                const auto capture =
                    bytesOf(CMD_S_CaptureFishWide{.chair = 1, .fishID = 10 + i, .multiple = 2, .score = 20});
                table.engine->OnEventGameMessage(63, capture.data(), capture.size());
            }
        },
        kFrame, replay));
    for (int i = 0; i < kFramesAfterBomb; ++i)
        frame(bench::measureFrame(step, kFrame, replay));
}

void BM_BombTakesThreeHundredFish(benchmark::State& state) {
    // A first bomb, not counted, loads the pictures and sounds of coins, bars and labels, as the game's loading scene
    // does before the table opens.
    bombTakesThreeHundredFish([](const bench::FrameCost&) {});
    for (auto _ : state) {
        double worst = 0;
        bombTakesThreeHundredFish([&](const bench::FrameCost& cost) {
            g_bomb.add(cost);
            worst = std::max(worst, cost.apart());
        });
        state.SetIterationTime(worst / 1000);
    }
}

/// Opens the hidden window whose context every drawn mode uses; null, said why, when there is none.
std::unique_ptr<engine::GlWindow> openWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return nullptr;
    }
    auto opened = engine::GlWindow::open({.title = "bench", .width = kWidth, .height = kHeight, .hidden = true});
    if (auto* failed = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "no context: %s\n", failed->c_str());
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<engine::GlWindow>>(opened));
}

} // namespace

int main(int argc, char** argv) {
    engine::clock().useSteppedTime(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
    benchmark::Initialize(&argc, argv);
    std::set<std::string> modes(argv + 1, argv + argc);
    const std::set<std::string> known{"formation", "full", "refilled", "bomb", "memory", "trace", "worker"};
    if (modes.empty()) modes = {"formation", "full", "bomb", "memory", "trace", "worker"};
    for (const std::string& mode : modes)
        if (!known.contains(mode)) {
            std::fprintf(stderr, "usage: fish_bench [formation] [full] [refilled] [bomb] [memory] [trace] [worker]\n");
            return 2;
        }
    bool within = true;

    // First, while no window and no GL driver have taken memory of their own.
    if (modes.contains("memory")) {
        const bool flat = thirtyMinutes();
        std::printf("memory over 30 minutes of play: %s\n", flat ? "flat" : "GROWING");
        within = within && flat;
    }

    if (modes.contains("worker")) within = traceWorker() && within;

    if (modes.contains("formation") || modes.contains("full") || modes.contains("refilled") || modes.contains("bomb") ||
        modes.contains("trace")) {
        const auto window = openWindow();
        if (!window) return 1;
        const auto home = std::filesystem::temp_directory_path() / "fish_bench_home";
        std::filesystem::create_directories(home);
        engine::files().setRoots(QUENMARIX_PACK_DIR, home);
        engine::director().setWindowSize(kWidth, kHeight);
        engine::director().runWithScene(engine::Scene::create());
        // Each mode named is one benchmark of a number of measured frames, timed by hand.
        const auto add = [&](const char* mode, const char* name, void (*run)(benchmark::State&), int iterations) {
            if (modes.contains(mode))
                benchmark::RegisterBenchmark(name, run)
                    ->UseManualTime()
                    ->Iterations(iterations)
                    ->Unit(benchmark::kMillisecond);
        };
        add("formation", "formation_with_six_guns", BM_FormationWithSixGuns, kFormationFrames);
        add("full", "formation_with_72_bullets", BM_FormationFull, kFormationFrames);
        add("refilled", "formation_refilled_every_frame", BM_FormationRefilled, kFormationFrames);
        add("bomb", "bomb_takes_300_fish", BM_BombTakesThreeHundredFish, kBombs);
        benchmark::RunSpecifiedBenchmarks();

        if (modes.contains("formation"))
            within = report(g_formation, "The 402-fish formation with six guns firing at the game's pace", "formation",
                            true) &&
                     within;
        if (modes.contains("full"))
            within = report(g_full,
                            "The 402-fish formation with 72 bullets in flight, every gun refilled as its bullets hit",
                            "full", true) &&
                     within;
        // Far beyond what guns can fire: shown for what the sea costs under stress, held to no limit.
        if (modes.contains("refilled"))
            report(g_refilled, "The same with every gun refilled to twelve bullets each frame", "refilled", false);
        if (modes.contains("bomb")) {
            g_bomb.print("A bomb that takes 300 fish, the frames of the hit, the catch and after");
            const double worst = g_bomb.apart().worst();
            const bool fits = !g_bomb.costs.empty() && worst <= kBombLimitMs;
            std::printf("bomb: worst frame %.3f ms apart from rasterising (limit %.0f ms): %s\n", worst, kBombLimitMs,
                        verdict(fits));
            within = within && fits;
        }
        if (modes.contains("trace")) within = traceFormation() && within;
        std::printf("%zu resources missing\n", engine::files().missing().size());
        within = within && engine::files().missing().empty();
        engine::destroySingletons();
        std::filesystem::remove_all(home);
    }
    benchmark::Shutdown();

    return within ? 0 : 1;
}
