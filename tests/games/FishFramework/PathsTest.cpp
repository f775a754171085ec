/*
 * Checks the cannon angle, the shared game record and the point lists that MathAide computes for
 * swimming fish: straight runs, curves, exit points and the scene formations. Some builders fill a
 * list handed in; the formation builders fill static scene_kind tables, so a formation test builds
 * for a screen size first and reads the tables afterwards. The larger formation tests work out the
 * expected figures again from that size, with width over 1366 and height over 768 as factors, and
 * mostly compare them through expectRun and expectRings. Statics outlive a test, so exit_game_ is
 * put back wherever it is set.
 */
#include "Classes/Games/FishFramework/GameDataHelper.h"
#include "Classes/Games/FishFramework/MathAide.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <span>
#include <string>
#include <tuple>

using namespace fish;

namespace {

// A target as seen from the origin, with the angle in degrees expected for it.
struct AngleCase {
    engine::Vec2 to;
    float degrees;
};

// The cases fix both sign and range, as atan2(dx, dy) in degrees would give them: (10, 0) is 90,
// (-10, 0) is -90, and straight down is +180, not -180.
TEST(FishAngles, CannonAngleIsMeasuredFromStraightUpClockwise) {
    for (const AngleCase& c : {AngleCase{{0, 10}, 0}, AngleCase{{10, 0}, 90}, AngleCase{{-10, 0}, -90},
                               AngleCase{{0, -10}, 180}, AngleCase{{10, 10}, 45}})
        EXPECT_NEAR(C3DGameDataHelper::getC3DAngle({0, 0}, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    // Two equal points would give no number at all, which would then steer guns, bullets and coins.
    EXPECT_EQ(C3DGameDataHelper::getC3DAngle({5, 5}, {5, 5}), 0.0f);
}

TEST(FishState, FactorsAndAFreshRecordAfterTheViewCloses) {
    ScreenFactors screen{{1920, 1080}};
    // The object factor is that of the width, 1920 / 1366 = 1.40556. The height's, 1080 / 768 =
    // 1.40625, would miss the tolerance of 1e-4.
    EXPECT_NEAR(screen.path(), 1.3333f, 1e-4);
    EXPECT_NEAR(screen.object(), 1.4056f, 1e-4);

    auto* data = C3DGameDataHelper::getInstance();
    data->m_wMeSeat = 5;
    data->m_nGameKind = kGameVeveredi;
    data->m_fMovementRate = 40;
    // The pointer taken above belongs to the destroyed record, so it has to be fetched again
    // before the reads below.
    C3DGameDataHelper::destroyInstance();
    data = C3DGameDataHelper::getInstance();
    // The new record knows neither seat nor game, and its movement rate is the default 60 instead
    // of the 40 set above.
    EXPECT_EQ(data->m_wMeSeat, kNoSeat);
    EXPECT_EQ(data->m_wMeChairID, kNoSeat);
    EXPECT_EQ(data->m_nGameKind, kNoFishGame);
    EXPECT_EQ(data->m_fMovementRate, 60);
}

TEST(FishPaths, TheSwimPathTableHoldsItsKnownRows) {
    // Indexed by path, then row, then column. Single cells are sampled near both ends of the
    // table, and then one column is checked across all paths.
    const auto& table = C3DGameDataHelper::ms_nPathIndex;
    EXPECT_EQ(table[0][0][0], 50);
    EXPECT_EQ(table[0][0][3], 150);
    EXPECT_EQ(table[26][3][3], 1000060);
    EXPECT_EQ(table[44][0][1], 990);
    EXPECT_EQ(table[44][4][4], 18);
    for (const auto& path : table)
        EXPECT_EQ(path[4][3], 100000000);
}

TEST(FishPaths, StraightRunsEndExactlyOnTheirLastPoint) {
    // The list starts with a stale point, so that finding it empty proves the builder clears what
    // it is given.
    PointList list{{1, 1, 1}};
    // Start and end coincide: there is no direction to run in, and the result is an empty list,
    // not a single point.
    MathAide::BuildLinear(3, 3, 3, 3, list, 1);
    EXPECT_TRUE(list.empty());
    // A step of 0 would never arrive, and also gives an empty list.
    MathAide::BuildLinear(0, 0, 10, 0, list, 0);
    EXPECT_TRUE(list.empty());

    // Length 10 in steps of 3 gives x = 0, 3, 6, 9 and then 10: the last gap is shortened to 1, so
    // the run neither overshoots nor stops short.
    MathAide::BuildLinear(0, 0, 10, 0, list, 3);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_FLOAT_EQ(list[1].x, 3);
    EXPECT_FLOAT_EQ(list.back().x, 10);
    EXPECT_FLOAT_EQ(list.back().y, 0);
    EXPECT_FLOAT_EQ(list[2].angle, 0); // towards +x

    MathAide::BuildLinear(0, 10, 0, 0, list, 5); // downwards: heading -pi/2
    EXPECT_NEAR(list[1].angle, -1.5707963f, 1e-5);
}

TEST(FishPaths, SamplingStopsWhenTheGameCloses) {
    const float x[] = {0, 50, 100};
    const float y[] = {0, 100, 0};
    PointList list;
    MathAide::BuildBezier(x, y, list, 10);
    EXPECT_GT(list.size(), 10u);
    // Unlike a straight run, a curve is not forced onto its last control point: the last sample
    // may lie up to about one step short of (100, 0).
    EXPECT_LT(std::hypot(list.back().x - 100, list.back().y), 10.5f);

    // The flag cuts the sampling short after the first point. The list still held the full curve,
    // so a size of 1 also shows that it was cleared.
    MathAide::exit_game_ = true;
    MathAide::BuildBezier(x, y, list, 10);
    // Put back before the assertions, because a failing ASSERT leaves the test at once and the
    // flag would then cut short the curves of later tests.
    MathAide::exit_game_ = false;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].x, 0);
}

TEST(FishPaths, ListsWithoutHeadingsFollowTheSameRules) {
    const float x[] = {0, 50, 100};
    const float y[] = {0, 0, 0};
    FPointList plain;
    PointList headed;
    // The same run is built once with headings and once without; both lists must agree in length
    // and in x, point by point.
    MathAide::BuildLinear(x, y, plain, 3);
    MathAide::BuildLinear(x, y, headed, 3);
    ASSERT_EQ(plain.size(), headed.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i].x, headed[i].x) << i;

    // Both curves keep their samples a step apart, the fine one from 100,001 parameters and the coarse one from
    // 101 (hundredths, 0 and 1 included).
    const float cy[] = {0, 100, 0};
    MathAide::BuildBezier(x, cy, plain, 10);
    ASSERT_GT(plain.size(), 10u);
    EXPECT_FLOAT_EQ(plain.front().x, 0);
    EXPECT_LT(std::hypot(plain.back().x - 100, plain.back().y), 10);
    // The gap is at least a step, never less: a sample is kept once the curve has moved 10 or more
    // from the last one kept.
    for (std::size_t i = 1; i < plain.size(); ++i)
        EXPECT_GE(std::hypot(plain[i].x - plain[i - 1].x, plain[i].y - plain[i - 1].y), 10) << i;
    // These control points lie on a line, so x is 100 times the parameter and a hundredth moves
    // the point by 1. A step of 9.5 is first reached after ten hundredths, which keeps x = 0, 10,
    // ... 100: 11 points, with 30 at index 3.
    MathAide::BuildBezierFast(x, y, plain, 9.5f);
    ASSERT_EQ(plain.size(), 11u);
    EXPECT_NEAR(plain[3].x, 30, 1e-3);
    EXPECT_NEAR(plain.back().x, 100, 1e-3);

    MathAide::exit_game_ = true;
    MathAide::BuildBezierFast(x, y, plain, 9.5f);
    MathAide::exit_game_ = false;
    // The coarse builder leaves nothing at all when the flag is set, where the fine one leaves its
    // first point.
    EXPECT_TRUE(plain.empty());
}

TEST(FishPaths, ExitPointsAndAngleRanges) {
    float tx = 0, ty = 0;
    // A fish leaves through a point 300 beyond the edge it heads for: heading 0 on a screen 800
    // wide ends at 800 + 300 = 1100, and heading pi at -300, both at the height it started from.
    MathAide::GetTargetPoint(800, 600, 100, 200, 0, tx, ty);
    EXPECT_FLOAT_EQ(tx, 1100);
    EXPECT_FLOAT_EQ(ty, 200);
    MathAide::GetTargetPoint(800, 600, 100, 200, 3.1415927f, tx, ty);
    EXPECT_FLOAT_EQ(tx, -300);
    EXPECT_NEAR(ty, 200, 1e-3);
    // Angles are folded into one turn from 0 up, by as many turns as needed: -7 + 2 * 6.2832 =
    // 5.566, which takes two.
    EXPECT_NEAR(MathAide::angle_range(-7.0f), 5.566f, 1e-3);
    EXPECT_NEAR(MathAide::angle_range(6.2832f), 0.0f, 1e-3);
    EXPECT_EQ(MathAide::Combination(4, 2), 6);
    EXPECT_EQ(MathAide::Factorial(0), 1);
    EXPECT_EQ(MathAide::Factorial(5), 120);
}

TEST(FishFormations, TablesHaveTheirShapeAndBuildingAgainChangesNothing) {
    // At the design's own size both factors are 1, so the figures below appear unscaled.
    MathAide::BuildSceneTraces(1366, 768);
    // Column 5 of the small fish: the spacing is (1366 - 27) / 100 = 13.39, with a margin of 13.5
    // on each side.
    EXPECT_NEAR(MathAide::scene_kind_2_trace_[5][0].x, 13.5f + 5 * 13.39f, 1e-3);
    const auto& one = MathAide::scene_kind_1_trace_;
    // (768 - 240) / 2 = 264, so the lists of formation one end at x = -528.
    const float r = (768 - 240) / 2.0f;
    for (const auto& list : one) {
        ASSERT_FALSE(list.empty());
        EXPECT_FLOAT_EQ(list.back().x, -2 * r);
    }
    // List 209 keeps angle 0 in each point although it ends at -2 * r like the others, so it does
    // not follow the rule that a point heads the way its run goes.
    for (const auto& point : one[209])
        EXPECT_EQ(point.angle, 0);
    // Formation five circles for its frames, then leaves the screen.
    const auto& five = MathAide::scene_kind_5_trace_;
    EXPECT_GT(five[0].size(), 480u);
    // A list ends about 300 outside the left or the right edge, whichever side its fish leaves by.
    EXPECT_TRUE(five[234].back().x < -299 || five[234].back().x > 1366 + 299);
    // Formation two's big fish wait until the last small fish stands on its line.
    EXPECT_GT(MathAide::scene_kind_2_big_fish_stop_count_, 0);
    EXPECT_GT(MathAide::scene_kind_2_small_fish_stop_count_, 0);

    // These are copies, taken before the second build writes to the same static tables. Formation
    // two is left out because its small fish start with a random stagger, so two builds differ.
    const auto first1 = MathAide::scene_kind_1_trace_;
    const auto first3 = MathAide::scene_kind_3_trace_;
    const auto first4 = MathAide::scene_kind_4_trace_;
    const auto first5 = MathAide::scene_kind_5_trace_;
    MathAide::BuildSceneTraces(1366, 768);
    // Compares exactly, without a tolerance: the same input must give the same floats.
    const auto same = [](const auto& a, const auto& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].size() != b[i].size()) return false;
            for (std::size_t j = 0; j < a[i].size(); ++j)
                if (a[i][j].x != b[i][j].x || a[i][j].y != b[i][j].y || a[i][j].angle != b[i][j].angle) return false;
        }
        return true;
    };
    EXPECT_TRUE(same(first1, MathAide::scene_kind_1_trace_));
    EXPECT_TRUE(same(first3, MathAide::scene_kind_3_trace_));
    EXPECT_TRUE(same(first4, MathAide::scene_kind_4_trace_));
    EXPECT_TRUE(same(first5, MathAide::scene_kind_5_trace_));
}

/// A list is a straight run from `from` to `to`: it starts and ends there, and its points are one step apart along
/// the line, heading the way it runs.
void expectRun(const PointList& list, FPoint from, FPoint to, float step, const std::string& what) {
    // A failing ASSERT here leaves this function, not the calling test, which goes on with its
    // next list.
    ASSERT_GE(list.size(), 2u) << what;
    EXPECT_NEAR(list.front().x, from.x, 0.01f) << what;
    EXPECT_NEAR(list.front().y, from.y, 0.01f) << what;
    EXPECT_NEAR(list.back().x, to.x, 0.01f) << what;
    EXPECT_NEAR(list.back().y, to.y, 0.01f) << what;
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // Length 10 in steps of 3 gives ceil(3.33) + 1 = 5 points. The small deduction keeps a
    // rounding error from adding a point when the length is a whole number of steps: 3.0001 still
    // counts as 3.
    EXPECT_EQ(list.size(), std::size_t(std::ceil(length / step - 1e-3f)) + 1) << what;
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    EXPECT_NEAR(std::hypot(list[1].x - list[0].x, list[1].y - list[0].y), std::min(step, length), 0.02f) << what;
    // In a list of two, list[1] is the end point, and its heading is not checked.
    if (list.size() > 2) {
        EXPECT_NEAR(list[1].angle, heading, 1e-3f) << what;
    }
}

/// A ring to x = e: one run a point of the circle, each straight across to x = e at its own height.
struct Ring {
    // The lists of a ring are consecutive: first 100 and count 17 cover lists 100 to 116.
    std::size_t first, count;
    FPoint centre;
    float radius, end;
};

void expectRings(std::span<const PointList> lists, std::initializer_list<Ring> rings, float step, const char* name) {
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i < ring.count; ++i) {
            // List i of the ring starts i / count of a turn round from the rightmost point of the
            // circle.
            const float t = float(i) * 2 * 3.1415927f / float(ring.count);
            const FPoint start{ring.centre.x + ring.radius * std::cos(t), ring.centre.y + ring.radius * std::sin(t)};
            // The runs of a ring share their end x but not their start x, so they differ in length
            // by up to the ring's diameter.
            expectRun(lists[ring.first + i], start, {ring.end, start.y}, step,
                      fmt::format("{} list {}", name, ring.first + i));
        }
}

TEST(FishFormations, RingsAndTrainsStartAndEndWhereTheirFiguresSay) {
    // A screen of another shape than the design's, so that the two factors differ.
    const float w = 1280, h = 720, kx = w / 1366, ky = h / 768;
    MathAide::BuildSceneTraces(w, h);

    // For this screen r is (720 - 225) / 2 = 247.5, and d is the offset along x and y of a point
    // at distance r2 on a diagonal.
    const float r = (h - 240 * ky) / 2, r2 = r / 2, r3 = r / 3, d = 0.70710677f * r2;
    // The centre is (1527.5, 360): the outer ring's leftmost point is at 1280, so the formation
    // starts just off the right edge.
    const FPoint k{w + r, r + 120 * ky};
    expectRings(MathAide::scene_kind_1_trace_,
                {{0, 100, k, r, -2 * r},
                 {100, 17, {k.x - d, k.y - d}, r3, -2 * r},
                 {117, 17, {k.x + d, k.y - d}, r3, -2 * r},
                 {134, 30, {k.x - d, k.y + d}, r3, -2 * r},
                 {164, 30, {k.x + d, k.y + d}, r3, -2 * r},
                 {194, 15, k, r2 / 2, -2 * r}},
                1.5f * kx, "formation 1");
    // List 209 is checked by its start alone, since expectRun would reject its constant angle of
    // 0.
    EXPECT_NEAR(MathAide::scene_kind_1_trace_[209].front().x, k.x, 0.01f);

    // The second half mirrors the first, from off the left edge to w + 2 * r. Ring radii shrink in
    // proportion to their counts (50, 40, 30), which keeps neighbours equally far apart.
    const FPoint l{-r, k.y};
    expectRings(MathAide::scene_kind_3_trace_,
                {{0, 50, k, r, -2 * r},
                 {50, 40, k, r * 40 / 50, -2 * r},
                 {90, 30, k, r * 30 / 50, -2 * r},
                 {121, 50, l, r, w + 2 * r},
                 {171, 40, l, r * 40 / 50, w + 2 * r},
                 {211, 30, l, r * 30 / 50, w + 2 * r}},
                1.5f * kx, "formation 3");
    expectRun(MathAide::scene_kind_3_trace_[120], k, {-2 * r, k.y}, 1.5f * kx, "formation 3 list 120");
    expectRun(MathAide::scene_kind_3_trace_[241], l, {w + 2 * r, l.y}, 1.5f * kx, "formation 3 list 241");

    // Formation 4: eight trains of eight, each fish half a spacing further back than the one before.
    const float s = 512 * kx, half = 152 * ky, hh = 304 * ky, w1 = w - half, h1 = h - half;
    // The angle of the diagonal of the w1 by h1 rectangle: 1137.5 by 577.5 here, about 26.9
    // degrees. Every train runs along it or along one of its mirror images.
    const float theta = std::acos(w1 / std::hypot(w1, h1));
    const FPoint u{std::cos(theta), std::sin(theta)};
    // Each row holds the border point a train is lined up on, its direction and the end its eight
    // fish share. Neighbouring rows in pairs have the same direction and run side by side.
    const std::array<std::array<FPoint, 3>, 8> trains{{
        {{{0, h1}, {u.x, -u.y}, {w1 + s, -hh}}},
        {{{half, h}, {u.x, -u.y}, {w + s, half - hh}}},
        {{{w1, h}, {-u.x, -u.y}, {-s, half - hh}}},
        {{{w, h1}, {-u.x, -u.y}, {half - s, -hh}}},
        {{{w, half}, {-u.x, u.y}, {half - s, h + hh}}},
        {{{w1, 0}, {-u.x, u.y}, {-s, h1 + hh}}},
        {{{half, 0}, {u.x, u.y}, {w + s, h1 + hh}}},
        {{{0, half}, {u.x, u.y}, {w1 + s, h + hh}}},
    }};
    for (std::size_t g = 0; g < 8; ++g)
        for (std::size_t f = 0; f < 8; ++f) {
            const auto& [border, dir, end] = trains[g];
            // Measured backwards from the border point: 239.9 for fish 0 and 719.7 for fish 1, so
            // a train starts outside the screen and later fish have longer lists.
            const float back = (float(f) + 0.5f) * s;
            expectRun(MathAide::scene_kind_4_trace_[8 * g + f], {border.x - back * dir.x, border.y - back * dir.y}, end,
                      3 * kx, fmt::format("formation 4 train {} fish {}", g, f));
        }
}

TEST(FishFormations, FormationTwosSmallFishPauseOnTheirLinesWhileTheBigFishCross) {
    const float w = 1280, h = 720, kx = w / 1366, ky = h / 768, step = 3 * kx;
    MathAide::BuildSceneKind2Trace(w, h);
    const auto& lists = MathAide::scene_kind_2_trace_;
    // 65 * 0.9375 = 60.94 is cut to 60, which bounds the stagger at 180.
    const float stagger = 3 * std::trunc(65 * ky);
    std::int32_t largest = 0;
    for (std::size_t i = 0; i < 200; ++i) {
        const auto& list = lists[i];
        const bool rising = i < 100;
        // Lists 0 to 99 rise and 100 to 199 come down, and both halves use the same hundred
        // columns.
        const float x = 13.5f * kx + float(i % 100) * (w - 27 * kx) / 100;
        const float start = rising ? -65 * ky : h + 65 * ky;
        ASSERT_FALSE(list.empty());
        EXPECT_NEAR(list.front().x, x, 0.01f) << i;
        // Each fish is held back by its own random stagger, less than three fish heights.
        EXPECT_LE(std::abs(list.front().y - start), stagger) << i;
        // The start is random, so the run is measured from the list's own first point.
        expectRun(list, {x, list.front().y}, {x, rising ? h + 65 * ky : -65 * ky}, step, fmt::format("small {}", i));
        // The pause is at the first point past the fish's line.
        const std::size_t stop = std::size_t(MathAide::scene_kind_2_small_fish_stop_index_[i]);
        ASSERT_LT(stop, list.size()) << i;
        // The lines are 168.75 from either edge on this screen. A rising fish counts as past when
        // it is exactly on its line, one coming down only when it is below.
        const auto past = [&](const FPointAngle& p) { return rising ? p.y >= 180 * ky : p.y < h - 180 * ky; };
        EXPECT_TRUE(past(list[stop])) << i;
        // The point before the stop must not be past the line, or the stop would come too late. A
        // stop at 0 has no such point.
        if (stop > 0) {
            EXPECT_FALSE(past(list[stop - 1])) << i;
        }
        largest = std::max(largest, std::int32_t(stop));
    }
    constexpr std::array<float, 7> kWidths{270, 226, 375, 420, 540, 454, 600};
    float sum = 0;
    for (std::size_t j = 0; j < 7; ++j) {
        const float width = kx * kWidths[j];
        // The sum includes the fish's own width, so each one starts behind all those before it:
        // the first at -270 * kx, the second at -496 * kx.
        sum += width;
        expectRun(lists[200 + j], {-sum, h / 2 - 125 * ky}, {w + width, h / 2 - 125 * ky}, step,
                  fmt::format("big {} rightwards", j));
        expectRun(lists[207 + j], {w + sum, h / 2 + 125 * ky}, {-width, h / 2 + 125 * ky}, step,
                  fmt::format("big {} leftwards", j));
    }
    // The small fish wait as long as the widest crossing takes; the big fish wait for the last small fish.
    EXPECT_EQ(MathAide::scene_kind_2_small_fish_stop_count_,
              std::int32_t(std::ceil((sum + w + kx * kWidths.back()) / step - 1e-3f)) + 1);
    // The big fish pause on their first point, still off the screen. A largest stop index of n
    // means n + 1 points for the last small fish, hence the count below.
    EXPECT_EQ(MathAide::scene_kind_2_big_fish_stop_index_, 0);
    EXPECT_EQ(MathAide::scene_kind_2_big_fish_stop_count_, largest + 1);
}

TEST(FishFormations, FormationFiveCirclesAFrameAtATimeAndThenLeaves) {
    const float w = 1280, h = 720, ky = h / 768;
    MathAide::BuildSceneKind5Trace(w, h);
    const auto& lists = MathAide::scene_kind_5_trace_;
    // A step of 1.5 degrees makes 240 frames to the turn, so a ring of 480 frames goes round
    // twice.
    constexpr float kDelta = 0.02617994f, kPi = 3.1415927f;
    const float r = (h - 200 * ky) / 2;
    const FPoint lc{w / 4, r + 100 * ky}, rc{w - w / 4, r + 100 * ky};
    // A ring of consecutive lists and the number of points each spends on the circle before its
    // exit begins. The counts rise from 480 to 720, so the rings leave one after another.
    struct Circling {
        std::size_t first, count;
        FPoint centre;
        float radius;
        std::size_t frames;
    };
    const float r2 = r - 34.5f * ky, r3 = r - 36 * ky;
    for (const Circling& c :
         {Circling{0, 40, lc, r, 480}, Circling{40, 40, rc, r, 540}, Circling{80, 40, rc, r2, 600},
          Circling{120, 40, lc, r3, 630}, Circling{160, 24, lc, r3 - 56 * ky, 660},
          Circling{184, 24, rc, r2 - 58.5f * ky, 680}, Circling{208, 13, rc, r2 - 58.5f * ky - 65 * ky, 700},
          Circling{221, 13, lc, r3 - 56 * ky - 68 * ky, 720}})
        for (std::size_t i = 0; i < c.count; ++i) {
            const auto& list = lists[c.first + i];
            // Longer than the circling, so that the indices below exist and an exit follows.
            ASSERT_GT(list.size(), c.frames) << c.first + i;
            for (const std::size_t f : {std::size_t(0), c.frames / 2, c.frames - 1}) {
                // 1.5 degrees further round each frame, heading along the circle.
                const float t = float(i) * 2 * kPi / float(c.count) + float(f) * kDelta;
                EXPECT_NEAR(list[f].x, c.centre.x + c.radius * std::cos(t), 0.05f) << c.first + i << "/" << f;
                EXPECT_NEAR(list[f].y, c.centre.y + c.radius * std::sin(t), 0.05f) << c.first + i << "/" << f;
                // The difference is folded into one turn, where a tiny negative error comes out
                // just under 2 * pi. Both ends of the range therefore count as equal.
                const float along = MathAide::angle_range(list[f].angle - (t + kPi / 2));
                EXPECT_TRUE(along < 0.02f || along > 2 * kPi - 0.02f) << c.first + i << "/" << f;
            }
            const FPointAngle last = list.back();
            EXPECT_TRUE(std::abs(last.x + 300) < 0.01f || std::abs(last.x - (w + 300)) < 0.01f) << c.first + i;
        }
    // The two centre fish stand on the spot and turn, then leave the same way.
    for (const auto& [index, centre, frames] :
         {std::tuple{std::size_t(234), lc, std::size_t(740)}, std::tuple{std::size_t(235), rc, std::size_t(760)}}) {
        const auto& list = lists[index];
        ASSERT_GT(list.size(), frames);
        // While it waits, the fish's points all but repeat: the position stays and the angle grows
        // without being folded, to about 17.78 after 740 frames.
        EXPECT_FLOAT_EQ(list[frames - 1].x, centre.x);
        EXPECT_FLOAT_EQ(list[frames - 1].y, centre.y);
        EXPECT_FLOAT_EQ(list[frames - 1].angle, float(frames - 1) * kDelta - kPi / 2);
        EXPECT_FLOAT_EQ(list[frames].angle, list[frames - 1].angle) << "the exit starts on the last heading";
    }
}

} // namespace
