#pragma once

// Path mathematics: straight runs, Bezier curves and circles sampled into point lists, and the five formations of the
// trace games. Point lists are in a space whose y axis points up from the bottom of the screen; headings are
// mathematical angles in radians (0 towards +x, positive towards +y).
//
// Nothing here touches shared state but `MathAide::exit_game_`, so the trace games' path worker may sample while the
// main thread runs; every sampling loop stops at its next check once the flag is set.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace fish {

struct FPoint {
    float x = 0, y = 0;
};

struct FPointAngle {
    float x = 0, y = 0;
    /// Radians, -pi to pi.
    float angle = 0;
};

using PointList = std::vector<FPointAngle>;
/// A point list without headings.
using FPointList = std::vector<FPoint>;

class MathAide {
public:
    /// Set by the main thread when a trace game closes; the sampling loops return what they have.
    static inline std::atomic<bool> exit_game_{false};

    /// n! in 32 bits (1 for n of 0 or less).
    static std::int32_t Factorial(std::int32_t n);
    static std::int32_t Combination(std::int32_t n, std::int32_t k);
    static float CalcDistance(float x1, float y1, float x2, float y2);
    static float CalcAngle(float x1, float y1, float x2, float y2);

    /// n points evenly on a circle, point i at angle i x 2 pi / n.
    static void BuildCircle(float cx, float cy, float r, std::span<FPoint> points);
    /// n points at angles i x 2 pi / n + rotation, each heading from the circle point `delta` behind it.
    static void BuildCircle(float cx, float cy, float r, std::span<FPointAngle> points, float rotation, float delta);

    /// A straight run from the first control point to the last, `step` apart, ending exactly on the last.
    static void BuildLinear(std::span<const float> x, std::span<const float> y, PointList& list, float step);
    /// The Bezier curve of the control points, sampled at 100,000 parameters, points kept `step` apart.
    static void BuildBezier(std::span<const float> x, std::span<const float> y, PointList& list, float step);
    /// The same two without headings; here the curve's parameter runs to 1 inclusive. Nothing in the games samples
    /// these.
    static void BuildLinear(std::span<const float> x, std::span<const float> y, FPointList& list, float step);
    static void BuildBezier(std::span<const float> x, std::span<const float> y, FPointList& list, float step);
    /// A coarse curve: 101 parameters, 0 to 1 in hundredths.
    static void BuildBezierFast(std::span<const float> x, std::span<const float> y, FPointList& list, float step);

    /// a brought into [0, 2 pi).
    static float angle_range(float a);
    /// Where a fish leaving (x, y) on heading a leaves the screen, 300 beyond the left or right edge.
    static void GetTargetPoint(float w, float h, float x, float y, float a, float& tx, float& ty);

    /// The formation tables for a visible size; building again replaces them.
    static void BuildSceneKind1Trace(float w, float h);
    static void BuildSceneKind2Trace(float w, float h);
    static void BuildSceneKind3Trace(float w, float h);
    static void BuildSceneKind4Trace(float w, float h);
    static void BuildSceneKind5Trace(float w, float h);
    /// All five, in order.
    static void BuildSceneTraces(float w, float h);

    static inline std::array<PointList, 210> scene_kind_1_trace_;
    /// 200 small fish, then 14 big fish.
    static inline std::array<PointList, 214> scene_kind_2_trace_;
    static inline std::array<PointList, 242> scene_kind_3_trace_;
    static inline std::array<PointList, 64> scene_kind_4_trace_;
    static inline std::array<PointList, 236> scene_kind_5_trace_;
    /// Where and for how many frames formation two's fish pause.
    static inline std::array<std::int32_t, 200> scene_kind_2_small_fish_stop_index_{};
    static inline std::int32_t scene_kind_2_small_fish_stop_count_ = 0;
    static inline std::int32_t scene_kind_2_big_fish_stop_index_ = 0;
    static inline std::int32_t scene_kind_2_big_fish_stop_count_ = 0;

    /// A straight run between two points.
    static void BuildLinear(float x1, float y1, float x2, float y2, PointList& list, float step);
};

} // namespace fish
