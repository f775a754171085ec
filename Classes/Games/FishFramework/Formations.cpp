/*
 * Fills MathAide's five scene_kind traces with one point list per fish, and for kind 2 also the
 * indices and counts of its stops. Sizes are written for 1366 x 768 and scaled by the w and h
 * passed in. BuildLinear and BuildCircle supply the points; four formations need only a start and
 * an end per fish, while kind 5 records turning rings frame by frame and then appends a run out.
 * The order of building fixes which list belongs to which fish, so changing a count shifts all
 * lists after it.
 */
#include "Classes/Games/FishFramework/MathAide.h"

#include "libQuenmarix/Wire/Utilities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The trace games' five formations, computed once a game entry for the visible size. Every line of a formation is a
// straight run; a "ring to x = e" is a circle of start points, each running straight across to x = e.

namespace fish {

namespace {

/// One list a point of a circle, each a run from its point to x = e; fills `lists` from `first`.
template <std::size_t N>
std::size_t ring(std::array<PointList, N>& lists, std::size_t first, float cx, float cy, float r, std::size_t n,
                 float e, float step) {
    // The vector's size tells BuildCircle how many points to place. The caller must leave room for
    // first + n lists, and gets that sum back as the next free index.
    std::vector<FPoint> points(n);
    MathAide::BuildCircle(cx, cy, r, points);
    for (std::size_t i = 0; i < n; ++i)
        MathAide::BuildLinear(points[i].x, points[i].y, e, points[i].y, lists[first + i], step);
    return first + n;
}

} // namespace

// One large ring holding four small ones and an inner one, with a single fish in the centre. The
// lists run 0-99, 100-116, 117-133, 134-163, 164-193 and 194-208, with the centre at 209.
void MathAide::BuildSceneKind1Trace(float w, float h) {
    auto& lists = scene_kind_1_trace_;
    const float kx = w / 1366, ky = h / 768;
    const float step = 1.5f * kx;
    const float r = (h - 240 * ky) / 2;
    // At 1366 x 768 r is 264 and the centre (1630, 384), so the ring's leftmost point starts
    // exactly on the right edge. Ending at -528 takes the whole formation past the left edge.
    const FPoint k{w + r, r + 120 * ky};
    const float e = -2 * r;
    const float r2 = r / 2, r3 = r / 3;
    // 0.7071 is the sine of 45 degrees: the small rings' centres lie on the diagonals, r2 away
    // from the middle.
    const float d = 0.70710677f * r2;
    std::size_t next = ring(lists, 0, k.x, k.y, r, 100, e, step);
    next = ring(lists, next, k.x - d, k.y - d, r3, 17, e, step);
    next = ring(lists, next, k.x + d, k.y - d, r3, 17, e, step);
    next = ring(lists, next, k.x - d, k.y + d, r3, 30, e, step);
    next = ring(lists, next, k.x + d, k.y + d, r3, 30, e, step);
    next = ring(lists, next, k.x, k.y, r2 / 2, 15, e, step);
    BuildLinear(k.x, k.y, e, k.y, lists[next], step);
    for (auto& point : lists[next])
        point.angle = 0;
}

// Two groups of three concentric rings and a centre fish cross in opposite directions. The group
// from the right takes lists 0-120, the one from the left 121-241.
void MathAide::BuildSceneKind3Trace(float w, float h) {
    auto& lists = scene_kind_3_trace_;
    const float kx = w / 1366, ky = h / 768;
    const float step = 1.5f * kx;
    const float r = (h - 240 * ky) / 2;
    const FPoint k{w + r, r + 120 * ky};
    const FPoint l{-r, k.y};
    const float left = -2 * r, right = w + 2 * r;
    std::size_t next = ring(lists, 0, k.x, k.y, r, 50, left, step);
    next = ring(lists, next, k.x, k.y, r * 40 / 50, 40, left, step);
    next = ring(lists, next, k.x, k.y, r * 30 / 50, 30, left, step);
    BuildLinear(k.x, k.y, left, k.y, lists[next++], step);
    next = ring(lists, next, l.x, l.y, r, 50, right, step);
    next = ring(lists, next, l.x, l.y, r * 40 / 50, 40, right, step);
    next = ring(lists, next, l.x, l.y, r * 30 / 50, 30, right, step);
    BuildLinear(l.x, l.y, right, l.y, lists[next], step);
}

// Two rows of 100 small fish enter from the top and bottom edges (lists 0-99 and 100-199), while
// two files of seven big fish cross between them (200-206 and 207-213).
void MathAide::BuildSceneKind2Trace(float w, float h) {
    auto& lists = scene_kind_2_trace_;
    const float kx = w / 1366, ky = h / 768;
    const float step = 3 * kx;
    const long stagger = 3 * static_cast<long>(65 * ky);
    for (int i = 0; i < 200; ++i) {
        const float x = 13.5f * kx + static_cast<float>(i % 100) * (w - 27 * kx) / 100;
        // The random extra distance breaks up the row: at 768 high it is at most 194. A height so
        // small that stagger becomes 0 would make the remainder a division by zero, hence the
        // test.
        const float r = stagger > 0 ? static_cast<float>(getRandom() % stagger) : 0.0f;
        if (i < 100)
            BuildLinear(x, -65 * ky - r, x, h + 65 * ky, lists[i], step);
        else
            BuildLinear(x, h + 65 * ky + r, x, -65 * ky, lists[i], step);
    }
    constexpr std::array<float, 7> kWidths{270, 226, 375, 420, 540, 454, 600};
    float sum = 0;
    for (std::size_t j = 0; j < kWidths.size(); ++j) {
        // Each fish starts behind the summed widths so that the file does not overlap. At 1366
        // wide the second has sum 496 and runs from -496 to 1592; its opposite runs from 1862 to
        // -226.
        const float width = kx * kWidths[j];
        sum += width;
        BuildLinear(-sum, h / 2 - 125 * ky, w + width, h / 2 - 125 * ky, lists[200 + j], step);
        BuildLinear(w + sum, h / 2 + 125 * ky, -width, h / 2 + 125 * ky, lists[207 + j], step);
    }
    // A small fish's stop index is its first point 180 scaled units inside its edge, or the list's
    // size if it never gets there. The latest of them sets the big fish's stop count below.
    std::int32_t largest = 0;
    for (int i = 0; i < 200; ++i) {
        const auto& list = lists[i];
        const auto stop = std::find_if(list.begin(), list.end(), [&](const FPointAngle& p) {
            return i < 100 ? p.y >= 180 * ky : p.y < h - 180 * ky;
        });
        scene_kind_2_small_fish_stop_index_[i] = static_cast<std::int32_t>(stop - list.begin());
        largest = std::max(largest, scene_kind_2_small_fish_stop_index_[i]);
    }
    // This run has the length of the last big fish's path, -2885 to 1966 at 1366 wide, so its
    // point count tells how long the small fish must hold for the big ones to cross.
    PointList crossing;
    BuildLinear(-sum, 0, w + kx * kWidths.back(), 0, crossing, step);
    scene_kind_2_small_fish_stop_count_ = static_cast<std::int32_t>(crossing.size());
    scene_kind_2_big_fish_stop_index_ = 0;
    scene_kind_2_big_fish_stop_count_ = largest + 1;
}

// Eight trains of eight fish cross the screen diagonally, two from each corner. Train g uses lists
// 8g to 8g + 7.
void MathAide::BuildSceneKind4Trace(float w, float h) {
    auto& lists = scene_kind_4_trace_;
    const float kx = w / 1366, ky = h / 768;
    const float step = 3 * kx;
    const float s = 512 * kx;
    const float half = 152 * ky, hh = 304 * ky;
    const float w1 = w - half, h1 = h - half;
    // The angle of the line from (0, h1) to (w1, 0), about 27 degrees at 1366 x 768. Both parts of
    // u are positive, so the signs in the table alone choose the direction.
    const float theta = std::acos(w1 / CalcDistance(w1, 0, 0, h1));
    const FPoint u{std::cos(theta), std::sin(theta)};
    struct Train {
        FPoint border, dir, end;
    };
    const std::array<Train, 8> trains{{
        {{0, h1}, {u.x, -u.y}, {w1 + s, -hh}},
        {{half, h}, {u.x, -u.y}, {w + s, half - hh}},
        {{w1, h}, {-u.x, -u.y}, {-s, half - hh}},
        {{w, h1}, {-u.x, -u.y}, {half - s, -hh}},
        {{w, half}, {-u.x, u.y}, {half - s, h + hh}},
        {{w1, 0}, {-u.x, u.y}, {-s, h1 + hh}},
        {{half, 0}, {u.x, u.y}, {w + s, h1 + hh}},
        {{0, half}, {u.x, u.y}, {w1 + s, h + hh}},
    }};
    for (std::size_t g = 0; g < trains.size(); ++g) {
        const Train& train = trains[g];
        for (int k = 0; k < 8; ++k) {
            // Fish k starts (k + 0.5) spacings behind the border point: 256 units for the first
            // and 3840 for the eighth at 1366 wide. The whole train shares one end point.
            const float back = (static_cast<float>(k) + 0.5f) * s;
            BuildLinear(train.border.x - back * train.dir.x, train.border.y - back * train.dir.y, train.end.x,
                        train.end.y, lists[8 * g + static_cast<std::size_t>(k)], step);
        }
    }
}

// Two sets of concentric rings turn side by side and then leave. Rings fill lists 0-233 in table
// order, and the two centre fish take 234 and 235.
void MathAide::BuildSceneKind5Trace(float w, float h) {
    auto& lists = scene_kind_5_trace_;
    const float ky = h / 768;
    const float r = (h - 200 * ky) / 2;
    const FPoint lc{w / 4, r + 100 * ky};
    const FPoint rc{w - w / 4, r + 100 * ky};
    // 1.5 degrees in radians, the turn per frame, so 240 frames make a full circle.
    constexpr float kDelta = 0.02617994f;
    const float r2 = r - 34.5f * ky;
    const float r3 = r - 36 * ky;
    struct Ring {
        FPoint centre;
        float radius;
        std::size_t count;
        int frames;
    };
    // Frame counts grow down the table, so the outer rings leave first: 480 frames are two turns,
    // 720 are three.
    const std::array<Ring, 8> rings{{
        {lc, r, 40, 480},
        {rc, r, 40, 540},
        {rc, r2, 40, 600},
        {lc, r3, 40, 630},
        {lc, r3 - 56 * ky, 24, 660},
        {rc, r2 - 58.5f * ky, 24, 680},
        {rc, r2 - 58.5f * ky - 65 * ky, 13, 700},
        {lc, r3 - 56 * ky - 68 * ky, 13, 720},
    }};
    // The points below are appended, so a second build without this would continue the old paths.
    for (auto& list : lists)
        list.clear();
    std::size_t first = 0;
    std::vector<FPointAngle> points;
    for (const Ring& ring : rings) {
        points.assign(ring.count, {});
        float rotation = 0;
        for (int f = 0; f < ring.frames; ++f) {
            // Checked on every frame so that a long build can be cut short. The lists are then
            // left partial, without centre fish or exit runs.
            if (exit_game_) return;
            MathAide::BuildCircle(ring.centre.x, ring.centre.y, ring.radius, points, rotation, kDelta);
            for (std::size_t i = 0; i < ring.count; ++i)
                lists[first + i].push_back(points[i]);
            rotation += kDelta;
        }
        first += ring.count;
    }
    // The two centre fish stand and turn on the spot, a frame's turn times the frame.
    const auto standing = [&](PointList& list, FPoint centre, int frames) {
        for (int f = 0; f < frames; ++f)
            list.push_back({centre.x, centre.y, static_cast<float>(f) * kDelta - std::numbers::pi_v<float> / 2});
    };
    standing(lists[234], lc, 740);
    standing(lists[235], rc, 760);
    PointList exit;
    // Each path gets a straight run out, aimed by GetTargetPoint from its last position and
    // heading. Empty lists are passed over because they have no last point.
    for (auto& list : lists) {
        if (list.empty()) continue;
        const FPointAngle last = list.back();
        float tx = 0, ty = 0;
        GetTargetPoint(w, h, last.x, last.y, last.angle, tx, ty);
        BuildLinear(last.x, last.y, tx, ty, exit, 5 * w / 1366);
        // The first two points of the run keep the heading the fish had when its turning ended.
        for (std::size_t i = 0; i < exit.size() && i < 2; ++i)
            exit[i].angle = last.angle;
        list.insert(list.end(), exit.begin(), exit.end());
    }
}

} // namespace fish
