/*
 * Samples straight runs, circles and Bezier curves into point lists, with helpers for angles and
 * combinations. Lines advance from the start by a fixed distance, while curves are evaluated at
 * many small parameter steps and keep a sample once it lies a step from the last one kept. Points
 * that carry an angle get a heading in radians, taken from the previous point of the run or a
 * nearby point of the circle. Apart from the plain circle's, the sampling loops poll a shared exit
 * flag, so a result can be cut short.
 */
#include "Classes/Games/FishFramework/MathAide.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace fish {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Relaxed order is enough for a flag that is polled only to stop early.
bool exiting() {
    return MathAide::exit_game_.load(std::memory_order_relaxed);
}

/// The heading from one sampled point to the next; 1.0 when they coincide.
float headingBetween(const FPointAngle& from, float x, float y) {
    const float dx = x - from.x;
    const float dy = y - from.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return 1.0f;
    // Rounding can push dx / d just past 1, where acos gives NaN, hence the clamp. acos covers
    // only 0 to pi, so the sign comes from dy: a step from (0, 0) to (0, -5) gives -pi/2.
    const float a = std::acos(std::clamp(dx / d, -1.0f, 1.0f));
    return dy < 0 ? -a : a;
}

/// A sampled point after `from` (none for the first): with a heading from `from` where the list keeps headings.
template <class Point> Point sampled(float x, float y, const Point* from) {
    if constexpr (std::is_same_v<Point, FPointAngle>)
        return {x, y, from ? headingBetween(*from, x, y) : 1.0f};
    else
        return {x, y};
}

/// A straight run from (x1, y1) to (x2, y2), `step` apart, the last point moved onto the end.
template <class Point> void linearRun(float x1, float y1, float x2, float y2, std::vector<Point>& list, float step) {
    list.clear();
    // Written as a negated comparison so that a NaN step is refused too; a step of zero would
    // never reach the end.
    if (!(step > 0) || (x1 == x2 && y1 == y2)) return;
    const float d = MathAide::CalcDistance(x1, y1, x2, y2);
    const float a = std::acos(std::clamp(std::fabs(y2 - y1) / d, -1.0f, 1.0f));
    const float sa = std::sin(a);
    const float ca = std::cos(a);
    list.push_back(sampled<Point>(x1, y1, nullptr));
    // From (0, 0) to (30, 40) with step 20, d is 50 and the shares are 0.6 and 0.8. The points are
    // (0, 0), (12, 16), (24, 32) and (36, 48); the last is 60 away, which ends the loop, and is
    // then moved back to (30, 40). Each point is computed from the start, so rounding does not
    // build up.
    while (MathAide::CalcDistance(list.back().x, list.back().y, x1, y1) < d) {
        const float k = static_cast<float>(list.size());
        const float x = x1 > x2 ? x1 - sa * step * k : x1 + sa * step * k;
        const float y = y1 > y2 ? y1 - ca * step * k : y1 + ca * step * k;
        if (exiting()) break;
        list.push_back(sampled<Point>(x, y, &list.back()));
    }
    list.back().x = x2;
    list.back().y = y2;
}

/// The Bernstein weights of a curve's control points.
std::vector<float> bezierWeights(std::size_t n) {
    std::vector<float> weights(n);
    for (std::size_t i = 0; i < n; ++i)
        weights[i] =
            static_cast<float>(MathAide::Combination(static_cast<std::int32_t>(n) - 1, static_cast<std::int32_t>(i)));
    return weights;
}

/// The curve's point at parameter t: powers in double precision, sums in single.
FPoint bezierAt(float t, std::span<const float> x, std::span<const float> y, const std::vector<float>& weights) {
    // Both x and y need at least as many entries as there are weights; callers ensure it by taking
    // the shorter length. pow(0, 0) is 1, so t = 0 gives the first control point and t = 1 the
    // last.
    const int degree = static_cast<int>(weights.size()) - 1;
    float bx = 0, by = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float b = weights[i] * static_cast<float>(std::pow(double(t), double(i)) *
                                                        std::pow(1.0 - double(t), double(degree - int(i))));
        bx += b * x[i];
        by += b * y[i];
    }
    return {bx, by};
}

/// Keeps a sample that lies at least a step from the last point kept.
template <class Point> void keepIfStepAway(std::vector<Point>& list, FPoint b, float step) {
    // The first sample into an empty list is always kept. A step of zero or less keeps every
    // sample.
    if (list.empty() || MathAide::CalcDistance(b.x, b.y, list.back().x, list.back().y) >= step)
        list.push_back(sampled<Point>(b.x, b.y, list.empty() ? nullptr : &list.back()));
}

} // namespace

std::int32_t MathAide::Factorial(std::int32_t n) {
    // Wraps like the 32-bit product it is for n above 12, without the undefined overflow of a signed one.
    std::uint32_t product = 1;
    for (std::int32_t i = 2; i <= n; ++i)
        product *= static_cast<std::uint32_t>(i);
    return static_cast<std::int32_t>(product);
}

std::int32_t MathAide::Combination(std::int32_t n, std::int32_t k) {
    if (k < 0 || k > n) return 0;
    // The multiplicative form gives n! / (k! (n - k)!) exactly where the factorials would overflow.
    std::uint64_t result = 1;
    // Multiplying before dividing keeps each division exact, since every partial result is itself
    // a combination: for n = 5, k = 2 it goes 4, then 4 * 5 / 2 = 10. Results fit the 32-bit
    // return for every k up to n = 33.
    for (std::int32_t i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return static_cast<std::int32_t>(result);
}

float MathAide::CalcDistance(float x1, float y1, float x2, float y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

float MathAide::CalcAngle(float x1, float y1, float x2, float y2) {
    const float distance = CalcDistance(x1, y1, x2, y2);
    if (distance == 0) return 0;
    // The direction runs from the second point to the first, and a quarter turn is added without
    // wrapping, so distinct points give pi/2 to 5pi/2. For (0, 10) and (0, 0) the result is pi.
    float a = std::acos(std::clamp((x1 - x2) / distance, -1.0f, 1.0f));
    if (y1 < y2) a = 2 * kPi - a;
    return a + kPi / 2;
}

void MathAide::BuildCircle(float cx, float cy, float r, std::span<FPoint> points) {
    const float n = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = static_cast<float>(i) * 2 * kPi / n;
        points[i] = {cx + r * std::cos(t), cy + r * std::sin(t)};
    }
}

void MathAide::BuildCircle(float cx, float cy, float r, std::span<FPointAngle> points, float rotation, float delta) {
    const float n = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (exiting()) return;
        const float t = static_cast<float>(i) * 2 * kPi / n + rotation;
        // The heading is that of the chord from delta radians behind. At t = 0 with a small
        // positive delta it is pi/2 - delta/2, nearly the tangent; a negative delta turns it
        // round.
        const FPointAngle behind{cx + r * std::cos(t - delta), cy + r * std::sin(t - delta), 0};
        const float x = cx + r * std::cos(t);
        const float y = cy + r * std::sin(t);
        const bool same = behind.x == x && behind.y == y;
        points[i] = {x, y, same ? kPi / 2 : headingBetween(behind, x, y)};
    }
}

void MathAide::BuildLinear(std::span<const float> x, std::span<const float> y, PointList& list, float step) {
    list.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n <= 1) return;
    // Only the first and last control points matter; those between are ignored.
    BuildLinear(x[0], y[0], x[n - 1], y[n - 1], list, step);
}

void MathAide::BuildLinear(float x1, float y1, float x2, float y2, PointList& list, float step) {
    linearRun(x1, y1, x2, y2, list, step);
}

void MathAide::BuildBezier(std::span<const float> x, std::span<const float> y, PointList& list, float step) {
    list.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    list.push_back({x[0], y[0], 1.0f});
    const std::vector<float> weights = bezierWeights(n);
    // t = 1 is never sampled, and the last kept point may lie up to about a step short of the
    // curve's end.
    for (float t = 0; t < 1; t += 0.00001f) {
        if (exiting()) return;
        keepIfStepAway(list, bezierAt(t, x, y, weights), step);
    }
}

void MathAide::BuildLinear(std::span<const float> x, std::span<const float> y, FPointList& list, float step) {
    list.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n <= 1) return;
    linearRun(x[0], y[0], x[n - 1], y[n - 1], list, step);
}

void MathAide::BuildBezier(std::span<const float> x, std::span<const float> y, FPointList& list, float step) {
    list.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    list.push_back({x[0], y[0]});
    const std::vector<float> weights = bezierWeights(n);
    // Counting in integers avoids summing rounding errors and makes the last parameter exactly 1.
    for (int i = 0; i <= 100000; ++i) {
        if (exiting()) return;
        keepIfStepAway(list, bezierAt(static_cast<float>(i) / 100000, x, y, weights), step);
    }
}

void MathAide::BuildBezierFast(std::span<const float> x, std::span<const float> y, FPointList& list, float step) {
    list.clear();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return;
    const std::vector<float> weights = bezierWeights(n);
    // With 101 samples, the step is only a lower bound on spacing: a curve 2000 long has samples
    // about 20 apart, even for a step of 5.
    for (int i = 0; i <= 100; ++i) {
        if (exiting()) return;
        keepIfStepAway(list, bezierAt(static_cast<float>(i) / 100, x, y, weights), step);
    }
}

float MathAide::angle_range(float a) {
    const float full = 2 * kPi;
    while (a <= -full)
        a += full;
    // A tiny negative angle can round up to a full turn here, so the subtracting loop must come
    // after. -5pi becomes -pi in the first loop, then pi. The angle must be finite.
    if (a < 0) a += full;
    while (a >= full)
        a -= full;
    return a;
}

void MathAide::GetTargetPoint(float w, float, float x, float y, float a, float& tx, float& ty) {
    a = angle_range(a);
    if (a >= kPi / 2 && a < 3 * kPi / 2) {
        tx = -300;
        ty = y - (x + 300) * std::tan(a);
    } else {
        tx = w + 300;
        ty = y + (w - x + 300) * std::tan(a);
    }
}

void MathAide::BuildSceneTraces(float w, float h) {
    BuildSceneKind1Trace(w, h);
    BuildSceneKind2Trace(w, h);
    BuildSceneKind3Trace(w, h);
    BuildSceneKind4Trace(w, h);
    BuildSceneKind5Trace(w, h);
}

} // namespace fish
