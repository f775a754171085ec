/*
 * Runs a board scene in a hidden window and judges its cost against a bare GL drawing passed in by
 * the caller. The window has to be opened first, since that also sets up the files, the clock and
 * the director that the measured frames use. Measuring yields medians and one recorded frame,
 * which the report turns into verdicts and a single pass or fail. Closing comes last, because it
 * destroys the engine's singletons.
 */
#include "bench/probe/BoardBench.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace bench::gl {
namespace {

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy, so the caller's order stays as it was. An even count gives the upper of the two
// middle values: of 1, 2, 3, 4 it picks index 2, which is 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

std::unique_ptr<engine::GlWindow> openBoardWindow(const char* program, int width, int height, engine::Size design,
                                                  const std::string& pack) {
    // The last 0 keeps a driver already set in the environment. This goes before SDL_Init, which
    // chooses the driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: no video: %s\n", program, SDL_GetError());
        return nullptr;
    }
    auto opened = engine::GlWindow::open({.title = "bench", .width = width, .height = height, .hidden = true});
    if (auto* why = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "%s: %s\n", program, why->c_str());
        return nullptr;
    }
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // `program` becomes part of a directory name, so it should be a plain name: joined to the
    // temporary directory, an absolute path would replace it.
    engine::files().setRoots(pack, std::filesystem::temp_directory_path() / (std::string(program) + "_home"));
    engine::clock().useSteppedTime(engine::Clock::WallTime{});
    engine::director().setDesignSize(design);
    engine::director().setWindowSize(width, height);
    return std::move(std::get<std::unique_ptr<engine::GlWindow>>(opened));
}

void closeBoardWindow(std::unique_ptr<engine::GlWindow> window) {
    // The singletons go while the window still stands, so that GL objects they hold can be freed.
    // The window is reset by hand because the parameter would otherwise outlive SDL_Quit.
    engine::destroySingletons();
    window.reset();
    SDL_Quit();
}

BoardFigures measureBoard(int rounds, bool recordQuads, const std::function<void(const Frame& frame)>& bare) {
    const float elapsed = 1.0f / 60;
    for (int i = 0; i < 30; ++i)
        engine::director().frame(elapsed, true);
    std::vector<double> updates, frames, bares;
    Frame recorded;
    for (int i = 0; i < rounds; ++i) {
        // The update is timed in thread time, but the drawing below in wall time up to glFinish,
        // so that it includes the wait for pixels.
        const double updateStart = threadMs();
        engine::director().frame(elapsed, false);
        updates.push_back(threadMs() - updateStart);

        // Starting and stopping the recorder stay outside the timed stretch. Without
        // `recordQuads`, `bare` is handed an empty Frame.
        if (recordQuads) startRecording();
        const double frameStart = wallMs();
        engine::director().draw(engine::renderer());
        glFinish();
        frames.push_back(wallMs() - frameStart);
        if (recordQuads) recorded = stopRecording();

        const double bareStart = wallMs();
        bare(recorded);
        glFinish();
        bares.push_back(wallMs() - bareStart);
    }
    // The probe takes the last frame apart: the depth pass's draws, and the quads of the 2D one.
    startRecording();
    engine::director().draw(engine::renderer());
    return {median(updates), median(frames), median(bares), stopRecording()};
}

bool reportBoard(const char* program, const std::string& title, const BoardFigures& figures, int rounds,
                 const std::string& triangles) {
    bool ok = true;
    // Each call also lowers `ok`, so one failed figure fails the report, whatever comes after it.
    const auto verdict = [&](bool holds) {
        ok = ok && holds;
        return holds ? "ok" : "FAILS";
    };
    // A bare time of 0 gives the ratio 0, which the verdict below counts as a failure. Otherwise 5
    // ms against 4 ms is 1.25 and still holds, while 5.2 ms against 4 ms is 1.3 and fails.
    const double ratio = figures.bare > 0 ? figures.frame / figures.bare : 0;
    std::printf("\n%s\n", title.c_str());
    std::printf("  depth-pass triangles      %s\n", triangles.c_str());
    std::printf("  the probe's view          %d draws of the depth pass, %zu quads in %zu 2D draws\n",
                figures.recorded.depthDraws, figures.recorded.quads(), figures.recorded.batches.size());
    std::printf("  update                    %.3f ms of main-thread time  (at most 2 ms: %s)\n", figures.update,
                verdict(figures.update <= 2.0));
    std::printf("  frame / bare GL frame     %.3f / %.3f ms = %.2f, medians of %d frames each, taken in turns "
                "(at most 1.25: %s)\n",
                figures.frame, figures.bare, ratio, rounds, verdict(ratio > 0 && ratio <= 1.25));
    if (!engine::files().missing().empty()) {
        std::fprintf(stderr, "%s: %zu resources are missing\n", program, engine::files().missing().size());
        for (const auto& name : engine::files().missing())
            std::fprintf(stderr, "  %s\n", name.c_str());
        ok = false;
    }
    return ok;
}

} // namespace bench::gl
