/*
 * Splits the main-thread time of a frame into update, building and GL calls, and sets it against a
 * replay of the same quads with bare GL. A probed frame is recorded and timed at once, then
 * replayed twice to estimate how much of the GL time is rasterising. The resulting costs are
 * gathered in a list, from which medians, percentiles and the printed table are drawn. Unprobed
 * frames and a pixel comparison serve as checks on the probe and on the replay.
 */
#include "bench/probe/FrameCost.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

// The two figures come from different drawings, the engine's frame and the replays, so noise could
// take the difference below 0. With 7 ms submitted and 4.5 ms rasterising, 2.5 ms remain.
double FrameCost::submission() const {
    return std::max(0.0, inside.submitted() - rasterising);
}

FrameCost measureFrame(const std::function<void()>& update, float seconds, gl::BareReplay& replay) {
    using Clock = std::chrono::steady_clock;
    const auto wallMs = [](Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    };
    FrameCost cost;
    const double clockRead = gl::clockReadMs();

    gl::startRecording();
    const auto wallStart = Clock::now();
    gl::startTiming();
    const double start = gl::threadMs();
    if (update) update();
    engine::director().frame(seconds, false);
    const double updated = gl::threadMs();
    // The probe's totals run on from startTiming, so this reading marks where the update's share
    // ends and the drawing's begins.
    const gl::InsideGl inUpdate = gl::timingSoFar();
    engine::director().draw(engine::renderer());
    const double drawn = gl::threadMs();
    const gl::Frame frame = gl::stopRecording();
    // The wait comes before stopTiming and the wall reading, so both cover it; the thread time in
    // `drawn` was read earlier and leaves it out.
    glFinish();
    cost.inside = gl::stopTiming();
    cost.wall = wallMs(wallStart);

    // What the probe itself costs is taken off along with the GL time, at one clock read a call.
    // For 3 ms in all, 0.5 submitted, 0.2 aside and 100 calls at 0.001 ms, the update is 2.2 ms.
    cost.update = updated - start - inUpdate.submitted() - inUpdate.asideMs - inUpdate.calls * clockRead;
    cost.building = drawn - updated - (cost.inside.submitted() - inUpdate.submitted()) -
                    (cost.inside.asideMs - inUpdate.asideMs) - (cost.inside.calls - inUpdate.calls) * clockRead;
    cost.drawCalls = engine::renderer().drawCalls();
    cost.quads = frame.quads();
    cost.leftOut = frame.leftOut;
    cost.depthDraws = frame.depthDraws;

    const auto bareStart = Clock::now();
    const double asRecorded = gl::threadMs();
    replay.draw(frame, gl::BareReplay::Mode::AsRecorded);
    const double asRecordedMs = gl::threadMs() - asRecorded;
    glFinish();
    cost.bareWall = wallMs(bareStart);
    // The glFinish above keeps work left from the first replay out of this one. Both replays issue
    // the recorded frame, so the extra thread time of the first is put down to filling pixels: 6
    // ms against 1.5 gives 4.5 rasterising and 1.5 bare submission. Pixels filled on another
    // thread or on a GPU don't show in this difference.
    const double outside = gl::threadMs();
    replay.draw(frame, gl::BareReplay::Mode::OutsideViewport);
    const double outsideMs = gl::threadMs() - outside;
    glFinish();
    cost.rasterising = std::max(0.0, asRecordedMs - outsideMs);
    cost.bareSubmission = outsideMs;
    return cost;
}

// Covers the same steps as a probed frame but without recorder or timer, so the gap between the
// two shows what probing costs. The closing glFinish isn't counted; it keeps this frame's work
// from running into the next.
double measureUnprobedFrame(const std::function<void()>& update, float seconds) {
    const double start = gl::threadMs();
    if (update) update();
    engine::director().frame(seconds, false);
    engine::director().draw(engine::renderer());
    const double ms = gl::threadMs() - start;
    glFinish();
    return ms;
}

double replayDifference(const std::function<void()>& update, float seconds, gl::BareReplay& replay) {
    gl::startRecording();
    if (update) update();
    engine::director().frame(seconds, false);
    engine::director().draw(engine::renderer());
    const gl::Frame frame = gl::stopRecording();
    glFinish();
    const engine::Image drawn = engine::renderer().readScreen();
    replay.draw(frame, gl::BareReplay::Mode::AsRecorded);
    glFinish();
    const engine::Image replayed = engine::renderer().readScreen();
    // Images that are empty or differ in size count as wholly different.
    if (drawn.pixels.empty() || drawn.pixels.size() != replayed.pixels.size()) return 1;
    std::size_t differing = 0;
    // A pixel is 4 bytes and counts once if one or more of them differ, with no tolerance. At 800
    // by 600, 1200 such pixels of 480000 give 0.0025.
    for (std::size_t i = 0; i < drawn.pixels.size(); i += 4)
        differing += !std::equal(drawn.pixels.begin() + std::ptrdiff_t(i), drawn.pixels.begin() + std::ptrdiff_t(i + 4),
                                 replayed.pixels.begin() + std::ptrdiff_t(i));
    return double(differing) / double(drawn.pixels.size() / 4);
}

double Series::percentile(double share) const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Rounds to the nearest rank: for 21 values and a share of 0.95, 0.95 * 20 + 0.5 = 19.5
    // becomes index 19, the second largest. `share` must not be negative; one above 1 is held to
    // the last value.
    const auto at = std::size_t(share * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

Series Frames::of(double (*figure)(const FrameCost&)) const {
    Series series;
    for (const FrameCost& cost : costs)
        series.add(figure(cost));
    return series;
}

Series Frames::apart() const {
    return of([](const FrameCost& c) { return c.apart(); });
}

// Divides one median by the other instead of taking the median of each frame's ratio, so a single
// slow frame hardly moves it. It gives 0 when there is no bare time.
double Frames::wallRatio() const {
    const double bare = of([](const FrameCost& c) { return c.bareWall; }).median();
    return bare > 0 ? of([](const FrameCost& c) { return c.wall; }).median() / bare : 0;
}

void Frames::print(const char* title) const {
    if (costs.empty()) return;
    const FrameCost& last = costs.back();
    std::printf("\n%s: %zu frames, %d draw calls and %zu quads in the last (%d draws left out of the bare replay)\n",
                title, costs.size(), last.drawCalls, last.quads, last.leftOut);
    if (last.depthDraws) std::printf("  and %d draws of the depth pass, not replayed\n", last.depthDraws);
    std::printf("  main thread, ms a frame                       median   95th %%   worst\n");
    // Each row is sorted on its own, so its median may come from another frame than the next
    // row's, and the rows needn't add up to the totals.
    const auto line = [&](const char* what, double (*figure)(const FrameCost&)) {
        const Series series = of(figure);
        std::printf("  %-44s %7.3f  %7.3f  %7.3f\n", what, series.median(), series.percentile(0.95), series.worst());
    };
    using gl::Call;
    line("update (messages, schedules, actions)", [](const FrameCost& c) { return c.update; });
    line("visit, vertex building, batching", [](const FrameCost& c) { return c.building; });
    line("GL: state changes", [](const FrameCost& c) { return c.inside[Call::State]; });
    line("GL: vertex and texture uploads", [](const FrameCost& c) { return c.inside[Call::Upload]; });
    line("GL: draw calls", [](const FrameCost& c) { return c.inside[Call::Draw]; });
    line("GL: clear", [](const FrameCost& c) { return c.inside[Call::Clear]; });
    line("GL: of these, rasterising", [](const FrameCost& c) { return c.rasterising; });
    line("GL: submission apart from rasterising", [](const FrameCost& c) { return c.submission(); });
    line("GL: the same quads with bare GL, apart from it", [](const FrameCost& c) { return c.bareSubmission; });
    line("all apart from rasterising", [](const FrameCost& c) { return c.apart(); });
    line("update, drawing and GL, in the probed frames",
         [](const FrameCost& c) { return c.update + c.building + c.inside.submitted(); });
    if (!unprobed.values.empty())
        std::printf("  %-44s %7.3f  %7.3f  %7.3f\n", "the same, frames taken without probes", unprobed.median(),
                    unprobed.percentile(0.95), unprobed.worst());
    line("GL: waiting for the pixels (glFinish)", [](const FrameCost& c) { return c.inside[Call::Finish]; });
    std::printf("  wall clock, ms a frame\n");
    line("whole frame, with the wait for its pixels", [](const FrameCost& c) { return c.wall; });
    line("its quads drawn with bare GL, likewise", [](const FrameCost& c) { return c.bareWall; });
    std::printf("  whole frame / bare GL (medians)               %7.3f\n", wallRatio());
}

} // namespace bench
