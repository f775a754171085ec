/*
 * Plays a formation of the trace game with all guns firing, and separately loads its path worker,
 * holding both to fixed limits and printing the figures behind each verdict. The formation run
 * opens a real engine and view, sends the same scene message twice, first to warm up and then to
 * be measured, and goes on to time frames of steady fire. Its helpers write straight into the
 * shared game data, so the guns must be seated before they are refilled, and that data is
 * destroyed last. The worker run uses no engine: it asks for paths at a steady pace on the real
 * clock and times their return through the job queue.
 */
#include "TraceSea.h"

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/TraceFish/GameClientView.h"
#include "Classes/Games/TraceFish/Games.h"
#include "bench/probe/FrameCost.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Frame/GameFrameView.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace fishbench {

namespace {

using namespace tracefish;
using fish::C3DBulletRender;
using fish::C3DFishRender;
using fish::gameData;

constexpr float kTraceFrame = 1.0f / 60;
constexpr int kMeasured = 200;
// The first two are milliseconds apart from rasterising, for a median frame and for the one
// building frame. The last is a ratio to the bare GL frame.
constexpr double kFrameLimitMs = 2, kBuildLimitMs = 8, kBareRatioLimit = 1.25;
constexpr std::int32_t kFormation = 2;
constexpr std::size_t kGunBullets = 12;

/// What the game's loading scene puts in before its table opens: its effect and coin atlases and its fish atlases.
void loadPictures() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    const std::string effect = std::string(kRavivuru.folder) + "effect/";
    // In the lines below, each load stands before "&& loaded", so one missing atlas does not keep
    // the rest from being tried. A failure is reported and the bench goes on.
    bool loaded = frames.addSpriteFramesWithFile(effect + "effect_5.plist");
    loaded = frames.addSpriteFramesWithFile(effect + "GOLD.plist") && loaded;
    for (int kind = 0; kind <= 25; ++kind)
        loaded = frames.addSpriteFramesWithFile(fmt::format("fish_texture/FISH_{}.plist", kind)) && loaded;
    if (!loaded) std::fprintf(stderr, "pictures of the trace game missing\n");
}

/// The formation as the server sends it: its 242 members, small fish but every thirtieth.
CMD_S_SwitchScene formationTwo() {
    CMD_S_SwitchScene scene{.scene = kFormation, .count = kFormationMembers[kFormation]};
    for (std::int32_t i = 0; i < scene.count; ++i) {
        // Member 28 gets kind 8, while member 29 gets 15 + 4 = 19. Eight of the 242 members, 29 to
        // 239, take the larger kinds.
        scene.kinds[std::size_t(i)] = i % 30 == 29 ? 15 + i % 5 : i % 10;
        scene.fishIDs[std::size_t(i)] = 1000 + i;
    }
    return scene;
}

/// Eight guns with score to fire, the own on chair 6, each aimed across the sea somewhere else.
void seatEightGuns(TraceFishEngine& engine) {
    // Fills in by hand the state the guns fire from. The view has to exist already, since each
    // seat's battery, score and aim are set on it too.
    fish::C3DGameDataHelper& data = gameData();
    data.m_wMeChairID = data.m_wMeSeat = 6;
    data.m_fBulletSpeed.fill(14);
    for (auto& speed : data.m_fKindTables[1])
        speed = 3;
    IGameClientView& view = engine.view();
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat) {
        data.m_nBulletMultiple[seat] = 10;
        data.m_lFishScore[seat] = 1'000'000'000;
        view.setBatterysVisible(true, seat);
        view.setBulletScore(seat, 10);
        view.setExchangeScore(seat, data.m_lFishScore[seat]);
        // The aim points run from x 200 for seat 0 to 1180 for seat 7, at y 200 for the first
        // three seats and 560 for the rest.
        const float x = 200.0f + 140.0f * float(seat);
        view.setCannonGunRotation(seat, {x, seat <= 2 ? 200.0f : 560.0f});
    }
}

// Tops each gun up to twelve live bullets, so a seat with nine left fires three. The inner loop
// ends once the live count reaches twelve, so every shot has to raise it at once; that is why the
// seats need their score first.
void refillGuns(TraceFishEngine& engine, std::int64_t& shots) {
    for (std::uint16_t seat = 0; seat < kChairCount; ++seat)
        for (; std::size_t(gameData().m_nLiveBullets[seat]) < kGunBullets; ++shots)
            engine.UserShoot(seat, kNoHandler, 1, false, false);
}

const char* verdict(bool ok) {
    return ok ? "ok" : "FAILS";
}

} // namespace

bool traceFormation() {
    loadPictures();
    // Making the view comes before CreateGameViewWnd, which is reached through the static frame
    // view pointer. One frame then runs before the guns are seated on it.
    auto engine = std::make_unique<RAVIVURU::CGameClientEngine>(createGameClientView());
    engine->OnInitGameEngine();
    CGameFrameView::m_pGameFrameView->CreateGameViewWnd();
    engine::director().frame(kTraceFrame, false);
    seatEightGuns(*engine);
    bench::gl::BareReplay replay;
    const auto step = [] { engine::clock().advance(kTraceFrame); };
    for (int i = 0; i < 30; ++i)
        bench::measureUnprobedFrame(step, kTraceFrame);

    // A first formation, not counted, loads the pictures and sounds of the change and of its fish, as the game's
    // loading scene and its first minutes would.
    const CMD_S_SwitchScene scene = formationTwo();
    const auto bytes = bytesOf(scene);
    engine->OnEventGameMessage(SUB_S_SWITCH_SCENE, bytes.data(), bytes.size());
    fish::C3DGameDataHelper& data = gameData();
    // Clearing both flags and calling the wave's callback by hand ends the scene change at once,
    // with no wait for the wave to cross.
    data.m_bSceneSwitch = data.m_bSceneChanging = false;
    engine->waterWaveActionCallback();
    for (int i = 0; i < 60; ++i)
        bench::measureUnprobedFrame(step, kTraceFrame);
    // That formation leaves the sea, so that the measured one swims alone.
    C3DFishRender::getInstance()->recoveryAllBusyFish();
    C3DFishRender::getInstance()->deleteFishFromDeadVec();
    bench::measureUnprobedFrame(step, kTraceFrame);
    // The frame that builds the formation: its 242 fish made on their lists, the old sea sent out, the wave started.
    const bench::FrameCost build = bench::measureFrame(
        [&] {
            // The message is handled inside the measured work, so making the fish counts towards
            // the building frame and not just drawing them.
            step();
            engine->OnEventGameMessage(SUB_S_SWITCH_SCENE, bytes.data(), bytes.size());
        },
        kTraceFrame, replay);
    // The wave has crossed: the formation swims.
    data.m_bSceneSwitch = data.m_bSceneChanging = false;
    engine->waterWaveActionCallback();

    std::int64_t shots = 0;
    const auto play = [&] {
        refillGuns(*engine, shots);
        step();
    };
    // A second and a half of fire, uncounted, so that bullets are spread over the sea and hits are
    // under way when measuring starts.
    for (int i = 0; i < 90; ++i)
        bench::measureUnprobedFrame(play, kTraceFrame);
    bench::Frames frames;
    bench::Series bullets;
    // Each round plays one frame without the probe and one with it, 400 in all. Taking turns
    // spreads any slow drift of the machine or the sea evenly over both series.
    for (int i = 0; i < kMeasured; ++i) {
        frames.unprobed.add(bench::measureUnprobedFrame(play, kTraceFrame));
        bullets.add(double(C3DBulletRender::getInstance()->pool().busy().size()));
        frames.add(bench::measureFrame(play, kTraceFrame, replay));
    }
    const std::size_t fishLeft = C3DFishRender::getInstance()->liveCount();
    // Taken after the last measured frame, so reading the screen back costs the figures nothing. A
    // value of "sea" writes sea-trace.png.
    if (const char* shot = std::getenv("FISH_BENCH_SHOT")) {
        engine::director().frame(kTraceFrame, false);
        engine::director().draw(engine::renderer());
        engine::renderer().readScreen().savePng(fmt::format("{}-trace.png", shot));
    }
    // The engine closes, gets one more frame, and is destroyed before the game data it uses. The
    // figures printed below are already held in local values.
    engine->OnCloseGame();
    engine::director().frame(kTraceFrame, false);
    engine.reset();
    fish::C3DGameDataHelper::destroyInstance();

    frames.print("Formation 2 (242 fish) with eight guns refilled to twelve bullets each frame");
    std::printf("  bullets in flight as drawn %.0f (median, most %.0f); %zu fish at the end\n", bullets.median(),
                bullets.worst(), fishLeft);
    const bench::Series apart = frames.apart();
    const double ratio = frames.wallRatio();
    // An empty series fails instead of passing with a median of nothing; the ratio below likewise
    // has to be above zero to count.
    const bool fits = !apart.values.empty() && apart.median() <= kFrameLimitMs;
    const bool near = ratio > 0 && ratio <= kBareRatioLimit;
    const bool built = build.apart() <= kBuildLimitMs;
    std::printf("trace: %.3f ms a frame apart from rasterising (median; 95th %% %.3f, worst %.3f; limit %.0f ms): %s; "
                "whole frame %.2f times the bare GL frame (limit %.2f): %s\n",
                apart.median(), apart.percentile(0.95), apart.worst(), kFrameLimitMs, verdict(fits), ratio,
                kBareRatioLimit, verdict(near));
    std::printf("trace: the frame that builds the formation %.3f ms apart from rasterising (limit %.0f ms): %s\n",
                build.apart(), kBuildLimitMs, verdict(built));
    return fits && near && built;
}

bool traceWorker() {
    using Clock = std::chrono::steady_clock;
    // The stand-in sends at most four fish a second; at its busiest each is a king of five points, two lists each.
    constexpr double kBusiest = 4 * 2, kRate = 2 * kBusiest;
    // The rate comes to 16 lists a second, one every 62.5 ms, or about 960 over the minute.
    constexpr auto kRun = std::chrono::seconds(60);
    constexpr double kLateLimit = 1.0;
    engine::Jobs& jobs = engine::jobs();
    // Holds the requests still out, by serial, with the time each was asked. It has no lock, so
    // the callback must run on this thread, as part of draining the jobs.
    std::map<std::uint64_t, Clock::time_point> asked;
    double latest = 0;
    std::size_t delivered = 0;
    // Declared after the values its callback refers to, so it is destroyed before them. A serial
    // not in the map is ignored, and a known one is erased, so a list counts once.
    PathWorker worker(jobs, 1366, 768, [&](std::uint64_t serial, fish::PointList) {
        const auto found = asked.find(serial);
        if (found == asked.end()) return;
        latest = std::max(latest, std::chrono::duration<double>(Clock::now() - found->second).count());
        asked.erase(found);
        ++delivered;
    });
    // This flag belongs to no single worker, so it is cleared before the start whatever an earlier
    // game left in it.
    fish::MathAide::exit_game_ = false;
    worker.start();
    // Five x, y pairs that enter 200 left of the 1366 wide sea and leave 200 beyond its right
    // edge, so the curve crosses all of it.
    CMD_S_FishTrace curve{
        .points = {-200, 100, 300, 700, 700, 50, 1100, 650, 1566, 300}, .count = 5, .kind = 33, .curve = 1};
    const Clock::time_point start = Clock::now();
    std::uint64_t serial = 0;
    std::size_t queuedEarly = 0, queuedLate = 0;
    const auto period = std::chrono::duration<double>(1.0 / kRate);
    while (Clock::now() - start < kRun) {
        // Due times are reckoned from the start and not from the last request, so a slow turn of
        // the loop does not lower the rate: overdue requests follow one per turn until the pace is
        // met.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(period * double(serial));
        if (Clock::now() >= due) {
            curve.fishID = std::int32_t(++serial);
            // The time is noted before the request is queued, so the entry is there however soon
            // the answer comes and the wait in the queue is included.
            asked[serial] = Clock::now();
            worker.enqueue(requestFor(curve, 1, 1, 3, serial));
        }
        jobs.drain();
        const double at = std::chrono::duration<double>(Clock::now() - start).count();
        const std::size_t waiting = worker.queued() + asked.size();
        // Peaks of the first and the last ten seconds are compared; the forty seconds between give
        // a slow backlog time to build up.
        if (at < 10) queuedEarly = std::max(queuedEarly, waiting);
        if (at > 50) queuedLate = std::max(queuedLate, waiting);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // What is still out when the minute ends counts as late as it is now.
    for (const auto& [id, when] : asked)
        latest = std::max(latest, std::chrono::duration<double>(Clock::now() - when).count());
    worker.stop();
    std::uint64_t sampled = delivered;
    // Two more than the early peak are allowed for chance timing: an early 3 still passes with a
    // late 5, and 6 counts as growing.
    const bool flat = queuedLate <= queuedEarly + 2;
    // Requests still out were added to the latest time above, so a worker that delivers nothing
    // fails here.
    const bool prompt = latest <= kLateLimit;
    std::printf("worker: %.0f five-point curves a second for a minute (twice the stand-in's busiest %.0f): %llu asked, "
                "%llu delivered; lists waiting at most %zu in the first 10 s, %zu in the last 10 s: %s; latest list "
                "%.3f s after its message (limit %.0f s): %s\n",
                kRate, kBusiest, static_cast<unsigned long long>(serial), static_cast<unsigned long long>(sampled),
                queuedEarly, queuedLate, flat ? "flat" : "GROWING", latest, kLateLimit, verdict(prompt));
    return flat && prompt;
}

} // namespace fishbench
