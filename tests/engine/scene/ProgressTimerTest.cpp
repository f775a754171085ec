/*
 * Checks the shape a progress timer cuts from its picture by reading the quads it builds, without
 * looking at pixels. A test sets type, direction, midpoint or percentage and then compares the
 * number of quads, their total area and their bounding box with figures worked out for a 40 x 20
 * picture. Area and box together catch gaps, overlaps and pieces on the wrong side. The last test
 * puts the timer into the running scene and lets actions change the percentage frame by frame.
 */
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

/// A timer over a picture of 40 x 20 units, so that its own space runs from (0, 0) to (40, 20).
class ProgressTimerTest : public test::SceneTest {
protected:
    ProgressTimerTest()
        : m_timer(
              ProgressTimer::create(Sprite::createWithTexture(Texture::fromImage(test::solidImage(40, 20, kWhite))))) {}

    /// The area the quads cover; triangles count as such.
    static float area(const std::vector<Quad>& quads) {
        // Splits a quad along its 1-2 diagonal. A quad whose last two corners coincide is a
        // triangle, and its second half adds nothing. Taking the absolute value makes the winding
        // irrelevant, but overlapping pieces count twice, so a sum of 800 with a full box means
        // the picture is covered once.
        float sum = 0;
        for (const Quad& q : quads) {
            const auto triangle = [](const Vertex& a, const Vertex& b, const Vertex& c) {
                return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            };
            sum += triangle(q[0], q[1], q[2]) + triangle(q[2], q[1], q[3]);
        }
        return sum;
    }

    static Rect bounds(const std::vector<Quad>& quads) {
        // An empty list leaves these limits crossed and gives a negative size, so callers deal
        // with empty lists first.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const Quad& q : quads)
            for (const Vertex& v : q) {
                left = std::min(left, v.x);
                right = std::max(right, v.x);
                bottom = std::min(bottom, v.y);
                top = std::max(top, v.y);
            }
        return {left, bottom, right - left, top - bottom};
    }

    int drawCalls() {
        renderer().beginFrame(Size(800, 480), 800, 480, kBlack);
        m_timer->visit(renderer(), {});
        renderer().endFrame();
        return renderer().drawCalls();
    }

    // Made after the base class has set up the director, and released before the base destructor
    // takes the engine down.
    Ref<ProgressTimer> m_timer;
};

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClock) {
    struct Case {
        float percentage;
        bool reverse;
        std::size_t triangles;
        float area;
        Rect bounds;
    };
    // The picture is 800 square units; its centre is (20, 10).
    for (const Case& c : {
             // Angles are measured as if the picture were square and then stretched: 12.5% is 45
             // degrees and reaches the corner (40, 20), giving one triangle of 20 x 10 / 2 = 100.
             // The fan gets a new triangle at each corner it passes, hence five for the whole
             // round: four corners and the closing piece.
             Case{0, false, 0, 0, {}},
             Case{12.5f, false, 1, 100, {20, 10, 20, 10}},
             Case{25, false, 2, 200, {20, 10, 20, 10}},
             Case{50, false, 3, 400, {20, 0, 20, 20}},
             Case{75, false, 4, 600, {0, 0, 40, 20}},
             Case{100, false, 5, 800, {0, 0, 40, 20}},
             Case{25, true, 2, 200, {0, 10, 20, 10}},
         }) {
        m_timer->setReverseDirection(c.reverse);
        m_timer->setPercentage(c.percentage);
        const auto& quads = m_timer->quads();
        const auto what = testing::Message() << c.percentage << "%" << (c.reverse ? " reversed" : "");
        ASSERT_EQ(quads.size(), c.triangles) << what;
        EXPECT_NEAR(area(quads), c.area, 0.01f) << what;
        // Zero percent has no quads, so there is no box to compare and no quads[0] to read below.
        if (quads.empty()) continue;
        const Rect box = bounds(quads);
        EXPECT_NEAR(box.x, c.bounds.x, 1e-3f) << what;
        EXPECT_NEAR(box.y, c.bounds.y, 1e-3f) << what;
        EXPECT_NEAR(box.width, c.bounds.width, 1e-3f) << what;
        EXPECT_NEAR(box.height, c.bounds.height, 1e-3f) << what;
        // Every fan starts at the centre, and the first edge points straight up.
        EXPECT_EQ(quads[0][0].x, 20);
        EXPECT_EQ(quads[0][0].y, 10);
        EXPECT_EQ(quads[0][1].x, 20);
        EXPECT_EQ(quads[0][1].y, 20);
    }

    // Between corners the sweep's edge lies where its angle says.
    m_timer->setReverseDirection(false);
    m_timer->setPercentage(100.0f / 3);
    // Corner 2 of the last quad is the leading end of the sweep. At 120 degrees it lies on the
    // right edge at y = 10 - 5.77 = 4.23, and v is 0.5 + 0.289 = 0.789. The factor is 10, half the
    // height, because of the stretched angle.
    const Vertex& end = m_timer->quads().back()[2];
    EXPECT_NEAR(end.x, 40, 1e-3f);
    EXPECT_NEAR(end.y, 10 - 10 * std::tan(toRadians(30)), 1e-3f)
        << "a third of the way round is 30 degrees below three o'clock";
    EXPECT_NEAR(end.u, 1, 1e-5f);
    EXPECT_NEAR(end.v, 0.5f + 0.5f * std::tan(toRadians(30)), 1e-5f) << "texture coordinates run downward";
}

TEST_F(ProgressTimerTest, BarsGrowFromTheirMidpointAlongTheirRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    };
    m_timer->setType(ProgressTimer::Type::Bar);
    for (const Case& c : {
             Case{{1, 0}, {0, 1}, 50, {0, 0, 40, 10}},        // fills upwards
             Case{{0, 0.5f}, {1, 0}, 25, {0, 0, 10, 20}},     // from the left
             Case{{1, 0.5f}, {1, 0}, 25, {30, 0, 10, 20}},    // from the right
             Case{{0.5f, 0.5f}, {1, 1}, 50, {10, 5, 20, 10}}, // from the centre outwards
             Case{{0.8f, 0}, {1, 0}, 60, {16, 0, 24, 20}},    // what passes the edge goes to the other side
             Case{{1, 0}, {0, 1}, 0, {}},
         }) {
        // The shown part spreads around the midpoint and is pushed back inside where it crosses an
        // edge. For 0.8 and 60% that is 0.5 to 1.1, shifted to 0.4 to 1.0, or x from 16 to 40. An
        // axis with rate 0 is shown whole, whatever its midpoint.
        m_timer->setMidpoint(c.midpoint);
        m_timer->setBarChangeRate(c.rate);
        m_timer->setPercentage(c.percentage);
        const auto& quads = m_timer->quads();
        const auto what = testing::Message() << c.percentage << "% from " << c.midpoint.x << "," << c.midpoint.y;
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(quads.empty()) << what;
            continue;
        }
        ASSERT_EQ(quads.size(), 1u) << what;
        const Rect box = bounds(quads);
        EXPECT_NEAR(box.x, c.shown.x, 1e-3f) << what;
        EXPECT_NEAR(box.y, c.shown.y, 1e-3f) << what;
        EXPECT_NEAR(box.width, c.shown.width, 1e-3f) << what;
        EXPECT_NEAR(box.height, c.shown.height, 1e-3f) << what;
    }
    // The texture follows the shown part: the lower half of the picture is the lower rows of the texture.
    m_timer->setMidpoint({1, 0});
    m_timer->setBarChangeRate({0, 1});
    m_timer->setPercentage(50);
    const Quad& quad = m_timer->quads()[0];
    // v is 1 at the bottom edge and 0.5 at the cut, so the picture is cropped and not squeezed
    // into the smaller quad.
    EXPECT_FLOAT_EQ(quad[0].v, 1);
    EXPECT_FLOAT_EQ(quad[2].v, 0.5f);
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(ProgressTimerTest, PercentagesAreClampedAndDrawInOneCall) {
    m_timer->setPercentage(140);
    EXPECT_EQ(m_timer->getPercentage(), 100);
    EXPECT_EQ(drawCalls(), 1) << "the fan's five triangles are one batch";
    m_timer->setPercentage(-5);
    EXPECT_EQ(m_timer->getPercentage(), 0);
    EXPECT_EQ(drawCalls(), 0);
    // NaN compares false with both limits, so a plain clamp would let it through.
    m_timer->setPercentage(std::nanf(""));
    EXPECT_EQ(m_timer->getPercentage(), 0);
    // A timer without a sprite can still be made and asked for its quads.
    EXPECT_EQ(ProgressTimer::create(nullptr)->quads().size(), 0u);
}

TEST_F(ProgressTimerTest, ProgressActionsMoveThePercentageOnTheClock) {
    m_scene->addChild(m_timer);
    m_timer->setPercentage(20);
    m_timer->runAction(ProgressTo::create(1, 80));
    // One frame is worth 60 / 60 = 1 percent, so 31 frames fit the tolerance only if the first one
    // starts the action at zero elapsed time.
    step(31);
    EXPECT_NEAR(m_timer->getPercentage(), 50, 0.5f) << "from where it was, halfway after half a second";
    step(40);
    EXPECT_FLOAT_EQ(m_timer->getPercentage(), 80);

    // The first half runs from 0 although the timer stands at 80, since both ends are given. Its
    // reverse runs from 100 back to 0. Sixteen frames are the starting one and 15 of the 30 in the
    // first half.
    m_timer->runAction(
        Sequence::create(ProgressFromTo::create(0.5f, 0, 100), ProgressFromTo::create(0.5f, 0, 100)->reverse()));
    step(16);
    EXPECT_NEAR(m_timer->getPercentage(), 50, 2);
    step(60);
    EXPECT_FLOAT_EQ(m_timer->getPercentage(), 0);
}

} // namespace
