#pragma once

// What the benches of a 3D board share: the hidden window, and frames taken in turns with a bare GL drawing of the
// same triangles and quads, judged by two figures:
// - the drawn frame (the visit, the depth pass and the 2D pass with their GL calls, until the pixels are there) at
//   most 1.25 times the bare GL frame;
// - the update (actions, clips, schedules) at most 2 ms of main-thread time a frame.

#include "bench/probe/GlProbe.h"
#include "engine/render/GlWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace bench::gl {

/// SDL's offscreen video and a hidden window of that size, with the GL renderer named; null after saying why.
/// `home` is the writable directory and `pack` the resources, on the stepped clock, at `design` units.
std::unique_ptr<engine::GlWindow> openBoardWindow(const char* program, int width, int height, engine::Size design,
                                                  const std::string& pack);
void closeBoardWindow(std::unique_ptr<engine::GlWindow> window);

struct BoardFigures {
    double update = 0, frame = 0, bare = 0;
    /// The last frame as the probe recorded it.
    Frame recorded;
};

/// After 30 frames to settle, `rounds` turns of an update, a drawn frame and the bare drawing, whose medians it
/// gives. `bare` draws the last frame again; it is handed that frame's quads when `recordQuads`, and is timed until
/// the pixels are there.
BoardFigures measureBoard(int rounds, bool recordQuads, const std::function<void(const Frame& frame)>& bare);

/// Prints the figures under `title` with their verdicts, and the missing resources; false when anything fails.
bool reportBoard(const char* program, const std::string& title, const BoardFigures& figures, int rounds,
                 const std::string& triangles);

} // namespace bench::gl
