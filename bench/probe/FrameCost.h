#pragma once

// One drawn frame of the running scene, taken apart into the work that is ours (the update, the visit that builds
// vertices and batches, and the GL calls that hand them over) and the driver's rasterising, which on a software GL
// partly runs on the calling thread too. All in the main thread's own CPU time except the two wall-clock figures.

#include "bench/probe/GlProbe.h"

#include <functional>
#include <vector>

namespace bench {

struct FrameCost {
    /// `update` and the director's frame, less the GL calls made in them.
    double update = 0;
    /// The visit: vertex building, batching and what the renderer does around its GL calls.
    double building = 0;
    /// Inside GL, by kind of call.
    gl::InsideGl inside;
    /// The part of `inside` that is the driver setting up and rasterising pixels: the bare replay as recorded less the
    /// same replay outside the viewport.
    double rasterising = 0;
    /// The bare replay outside the viewport: the GL calls of the frame's quads made as few as they can be, less the
    /// rasterising, which is what `submission` is compared with.
    double bareSubmission = 0;
    /// The whole frame and the bare replay of its quads, each with the wait for its pixels.
    double wall = 0, bareWall = 0;
    int drawCalls = 0;
    std::size_t quads = 0;
    int leftOut = 0;
    int depthDraws = 0;

    /// The GL calls less the rasterising: state, uploads, draw calls and the vertices they shade.
    double submission() const;
    /// Main-thread time apart from rasterising.
    double apart() const { return update + building + submission(); }
};

/// Runs `update`, one director frame of `seconds` and one drawn frame, then replays its quads with bare GL as recorded
/// and outside the viewport. Needs a current context.
FrameCost measureFrame(const std::function<void()>& update, float seconds, gl::BareReplay& replay);

/// The same frame with nothing recorded or counted: the update, the director's frame and the drawing with its GL
/// calls, until the wait for the pixels. Shows what the probes themselves cost.
double measureUnprobedFrame(const std::function<void()>& update, float seconds);

/// Draws one frame and then its bare replay, and gives the share of the window's pixels in which the two differ:
/// near 0 when the replay draws the same picture, as the comparison of the two frames assumes.
double replayDifference(const std::function<void()>& update, float seconds, gl::BareReplay& replay);

/// A series of one figure over many frames.
struct Series {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double worst() const { return percentile(1); }
};

/// Frame costs of one scene, printed as a table of medians, 95th percentiles and worst frames.
struct Frames {
    std::vector<FrameCost> costs;
    /// Frames taken in turns with the probed ones.
    Series unprobed;

    void add(const FrameCost& cost) { costs.push_back(cost); }
    Series of(double (*figure)(const FrameCost&)) const;
    Series apart() const;
    /// The whole frame over its bare replay, each the median of its own frames, which were taken in turns.
    double wallRatio() const;
    void print(const char* title) const;
};

} // namespace bench
