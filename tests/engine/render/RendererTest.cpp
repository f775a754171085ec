/*
 * Tests the renderer in two ways. Without a GL context it still counts draw calls, which shows
 * when quads share a batch and what breaks one. With a real context, frames are drawn and read
 * back, and single pixels prove where quads, clips, stencils and targets land. Drawing uses y
 * upwards from the lower left, while pixelAt counts rows from the top, so kHeight - 5 is a row
 * near the bottom. Sample points lie well inside each area, away from its edges.
 */
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Blend;
using engine::Color;
using engine::Rect;
using engine::renderer;
using test::pixelAt;
using test::quadOver;

// All opaque, so each colour is the same with and without premultiplied alpha and can be compared
// exactly.
constexpr Color kBackground{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// --- counting, with no GL context at all ---

class Batching : public test::PackTest {};

// Quads join one call as long as texture, blend mode, clip, stencil and target stay the same. Each
// case draws in a frame of its own and the count is read after endFrame, when the last batch is
// closed.
TEST_F(Batching, DrawCallsFollowTextureBlendAndClipChanges) {
    const auto a = engine::Texture::fromImage(test::solidImage(2, 2, kRed));
    const auto b = engine::Texture::fromImage(test::solidImage(2, 2, kGreen));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(renderer().hasContext());
    EXPECT_EQ(a->size(), engine::Size(2, 2)) << "a texture without a context still has its size";
    const auto quad = quadOver({0, 0, 1, 1});
    struct Case {
        const char* what;
        std::function<void()> draw;
        int calls;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}, 0},
        {"one texture",
         [&] {
             for (int i = 0; i < 50; ++i)
                 renderer().drawQuad(a, quad);
         },
         1},
        {"colour alone batches too",
         [&] {
             for (int i = 0; i < 5; ++i)
                 renderer().drawQuad(nullptr, quad);
         },
         1},
        {"textures alternating",
         [&] {
             // The third quad uses the first one's texture but cannot join it: quads are drawn in
             // the order given, or overlapping ones would change their look.
             renderer().drawQuad(a, quad);
             renderer().drawQuad(b, quad);
             renderer().drawQuad(a, quad);
         },
         3},
        {"a blend change",
         [&] {
             // The change of blend mode starts a second call, which the third quad then shares.
             renderer().drawQuad(a, quad);
             renderer().drawQuad(a, quad, Blend::Additive);
             renderer().drawQuad(a, quad, Blend::Additive);
         },
         2},
        {"a clip in between",
         [&] {
             // The last quad has the same state as the first, yet the clipped one lies between
             // them, so there are three calls.
             renderer().drawQuad(a, quad);
             renderer().pushClipRect({0, 0, 5, 5});
             renderer().drawQuad(a, quad);
             renderer().popClipRect();
             renderer().drawQuad(a, quad);
         },
         3},
        {"more quads than 16-bit indices reach",
         [&] {
             // 20000 quads have 80000 vertices, and a 16-bit index reaches 65536 of them, which is
             // 16384 quads. The rest needs a second call.
             const std::vector<engine::Quad> many(20000, quad);
             renderer().drawQuads(a, many);
         },
         2},
        {"a stencil: mask, content, and the pop's own pass",
         [&] {
             // The mask is drawn by the callback, inside pushStencil, and counts like other
             // drawing.
             renderer().pushStencil([&] { renderer().drawQuad(b, quad); }, 0.5f);
             renderer().drawQuad(a, quad);
             renderer().popStencil();
         },
         3},
        {"a target",
         [&] {
             // One call before the target, one into it and one after it, though all use the same
             // texture.
             const auto target = engine::Texture::blank(8, 8);
             renderer().drawQuad(a, quad);
             renderer().beginTarget(target);
             renderer().drawQuad(a, quad);
             renderer().endTarget();
             renderer().drawQuad(a, quad);
         },
         3},
    };
    for (const Case& c : cases) {
        renderer().beginFrame(engine::Size(100, 100), 100, 100, kBackground);
        c.draw();
        renderer().endFrame();
        EXPECT_EQ(renderer().drawCalls(), c.calls) << c.what;
    }
    // Without a context there are no pixels, so the picture is empty.
    EXPECT_TRUE(renderer().readScreen().isEmpty());
}

// Closing what was never opened is ignored, and what is still open is closed by endFrame. The quad
// drawn into the open target still counts as one call.
TEST_F(Batching, UnbalancedStacksCloseAtTheFrameEnd) {
    renderer().beginFrame(engine::Size(10, 10), 10, 10, kBackground);
    renderer().popClipRect();
    renderer().popStencil();
    renderer().endTarget();
    renderer().pushClipRect({0, 0, 5, 5});
    renderer().beginTarget(engine::Texture::blank(4, 4));
    renderer().drawQuad(nullptr, quadOver({0, 0, 1, 1}));
    renderer().endFrame();
    EXPECT_EQ(renderer().drawCalls(), 1);
}

// Going there and back gives the same point within rounding. The second transform squeezes
// everything onto one point and has no inverse; the identity takes its place, so the point comes
// back unchanged and not as infinity or NaN.
TEST(TransformTest, InverseUndoesAndAZeroScaleGivesTheIdentity) {
    const engine::Transform t{2, 0.5f, -1, 3, 10, -4};
    const engine::Vec2 p{3, 7};
    const engine::Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    const engine::Transform flat{0, 0, 0, 0, 5, 5};
    EXPECT_EQ(flat.inverse().apply(p), p);
}

// --- pixels, from a real context ---

class Drawing : public test::GlTest {};

TEST_F(Drawing, QuadsLandWithYUpAndPremultipliedBlending) {
    // A picture's colours are premultiplied already: full red at alpha 128 is stored as 128.
    const auto half = engine::Texture::fromImage(test::solidImage(1, 1, {128, 0, 0, 128}));
    beginFrame();
    renderer().drawQuad(nullptr, quadOver({0, 0, 10, 10}, kGreen));
    renderer().drawQuad(half, quadOver({20, 0, 10, 10}));
    // Vertex colours are given straight, so blue stays 255 here and the renderer scales it; both
    // translucent quads end near 128 on black.
    renderer().drawQuad(nullptr, quadOver({40, 0, 10, 10}, {0, 0, 255, 128}));
    const engine::Image screen = endFrame();
    ASSERT_EQ(screen.width, kWidth);
    EXPECT_EQ(pixelAt(screen, 5, kHeight - 5), kGreen) << "the design's origin is the lower left";
    EXPECT_EQ(pixelAt(screen, 5, 5), kBackground);
    EXPECT_NEAR(pixelAt(screen, 25, kHeight - 5).r, 128, 2);
    EXPECT_NEAR(pixelAt(screen, 45, kHeight - 5).b, 128, 2) << "a vertex colour's alpha is premultiplied";
    // No texture, then the picture, then no texture again: two changes make three calls.
    EXPECT_EQ(renderer().drawCalls(), 3);
}

TEST_F(Drawing, ClipRectanglesNestAsTheirIntersection) {
    beginFrame();
    renderer().pushClipRect({0, 0, 32, 48});
    // Across, 0 to 32 meets 16 to 64; upwards, 0 to 48 meets 0 to 24. Together they leave x from
    // 16 to 32 and y from 0 to 24.
    renderer().pushClipRect({16, 0, 48, 24});
    renderer().drawQuad(nullptr, quadOver({0, 0, kWidth, kHeight}, kRed));
    renderer().popClipRect();
    // A band along the top, above the inner clip. It shows only if the pop has brought the outer
    // clip back, and then only left of 32.
    renderer().drawQuad(nullptr, quadOver({0, 40, kWidth, 8}, kGreen));
    renderer().popClipRect();
    // Lies right of both clips, so it proves that the last pop removes clipping altogether.
    renderer().drawQuad(nullptr, quadOver({60, 0, 4, 4}, kBlue));
    const engine::Image screen = endFrame();
    EXPECT_EQ(pixelAt(screen, 20, kHeight - 10), kRed);
    EXPECT_EQ(pixelAt(screen, 10, kHeight - 10), kBackground) << "outside the inner clip";
    EXPECT_EQ(pixelAt(screen, 40, kHeight - 10), kBackground) << "outside the outer clip";
    EXPECT_EQ(pixelAt(screen, 20, kHeight - 30), kBackground) << "above the inner clip";
    EXPECT_EQ(pixelAt(screen, 10, 2), kGreen) << "the outer clip holds again";
    EXPECT_EQ(pixelAt(screen, 40, 2), kBackground);
    EXPECT_EQ(pixelAt(screen, 62, kHeight - 2), kBlue) << "no clip at all";
}

// Offers a mask with two halves and shorthands that cover the whole screen.
class Stencil : public test::GlTest {
protected:
    /// Opaque on the left half of the screen, `rightAlpha` on the right.
    engine::Ref<engine::Texture> mask(std::uint8_t rightAlpha) {
        engine::Image image = test::solidImage(2, 1, kGreen);
        // Bytes 4 to 7 are the right pixel's red, green, blue and alpha. Green is then cleared, so
        // no colour exceeds alpha, as premultiplied pixels require.
        image.pixels[4] = image.pixels[5] = image.pixels[6] = image.pixels[7] = rightAlpha;
        image.pixels[5] = 0;
        auto texture = engine::Texture::fromImage(image);
        // Smoothing would stretch the two pixels into a gradient across the screen; without it the
        // halves meet in a sharp edge.
        texture->setSmooth(false);
        return texture;
    }
    void drawMask(engine::Texture* texture) { renderer().drawQuad(texture, quadOver({0, 0, kWidth, kHeight})); }
    void fill(Color color) { renderer().drawQuad(nullptr, quadOver({0, 0, kWidth, kHeight}, color)); }
};

TEST_F(Stencil, MaskPixelsAboveTheThresholdPassOrTheirComplement) {
    // Alpha 100 of 255 is about 0.39, which lies between the two thresholds used below.
    const auto texture = mask(100);
    struct Case {
        float threshold;
        bool inverted;
        bool left, right;
    };
    // At 0.5 the right half fails and only the left passes; at 0.3 both pass. Inverting turns each
    // result round, so the last case leaves the screen empty.
    for (const Case& c : {Case{0.5f, false, true, false}, Case{0.3f, false, true, true}, Case{0.5f, true, false, true},
                          Case{0.3f, true, false, false}}) {
        beginFrame();
        renderer().pushStencil([&] { drawMask(texture); }, c.threshold, c.inverted);
        fill(kRed);
        renderer().popStencil();
        const engine::Image screen = endFrame();
        const auto what = ::testing::Message() << "threshold " << c.threshold << (c.inverted ? " inverted" : "");
        EXPECT_EQ(pixelAt(screen, 10, 10), c.left ? kRed : kBackground) << what;
        EXPECT_EQ(pixelAt(screen, 50, 10), c.right ? kRed : kBackground) << what;
    }
}

TEST_F(Stencil, NestedStencilsIntersectAndPopBackToTheOuterOne) {
    // Alpha 0 on the right, so only the left half passes even at the low threshold of 0.1.
    const auto left = mask(0);
    beginFrame();
    renderer().pushStencil([&] { drawMask(left); }, 0.1f);
    // The inner mask is the top half, inverted: what passes is the bottom left quarter.
    renderer().pushStencil([&] { renderer().drawQuad(nullptr, quadOver({0, 24, kWidth, 24})); }, 0.1f, true);
    // Covers the whole screen, so what turns red shows exactly where both stencils agree.
    fill(kRed);
    renderer().popStencil();
    // Runs along the top, where the inner stencil let nothing through. It must show after the pop,
    // but only on the left half.
    renderer().drawQuad(nullptr, quadOver({0, 40, kWidth, 8}, kGreen));
    renderer().popStencil();
    // Drawn with both stencils gone, in the right half that the outer one had blocked.
    renderer().drawQuad(nullptr, quadOver({60, 0, 4, 48}, kBlue));
    const engine::Image screen = endFrame();
    EXPECT_EQ(pixelAt(screen, 10, kHeight - 10), kRed);
    EXPECT_EQ(pixelAt(screen, 10, 10), kBackground) << "top left: the inner stencil";
    EXPECT_EQ(pixelAt(screen, 40, kHeight - 10), kBackground) << "bottom right: the outer stencil";
    EXPECT_EQ(pixelAt(screen, 10, 4), kGreen) << "the outer stencil alone";
    EXPECT_EQ(pixelAt(screen, 40, 4), kBackground);
    EXPECT_EQ(pixelAt(screen, 62, 10), kBlue) << "no stencil at all";
}

TEST_F(Drawing, TargetsReadLikePicturesAndNest) {
    const auto outer = engine::Texture::blank(32, 32);
    const auto inner = engine::Texture::blank(16, 16);
    beginFrame();
    // The colour passed to beginTarget fills the target first, so blue stays wherever nothing is
    // drawn over it.
    renderer().beginTarget(outer, {0, 0, 255, 255});
    renderer().drawQuad(nullptr, quadOver({0, 0, 32, 16}, kRed)); // its lower half
    renderer().beginTarget(inner, {0, 255, 0, 255});
    renderer().pushClipRect({0, 0, 8, 16}); // a clip inside a target is the target's
    renderer().drawQuad(nullptr, quadOver({0, 0, 16, 16}, kRed));
    // The clip was not popped. Ending the target drops it, or the next quad, which starts at (16,
    // 16), would be cut away entirely.
    renderer().endTarget();
    renderer().drawQuad(inner, quadOver({16, 16, 16, 16})); // its upper right quarter
    renderer().endTarget();
    // Targets are drawn like any texture, one unit to a pixel, and must not come out upside down:
    // red has to stay in the lower half.
    renderer().drawQuad(outer, quadOver({0, 0, 32, 32}));
    const engine::Image screen = endFrame();
    EXPECT_EQ(pixelAt(screen, 8, kHeight - 8), kRed) << "the outer target's lower half";
    EXPECT_EQ(pixelAt(screen, 8, kHeight - 24), kBlue) << "the outer target's clear colour";
    // Column 20 is column 4 of the inner target, inside its clip of 8; column 28 is column 12,
    // outside it, and keeps the clear colour.
    EXPECT_EQ(pixelAt(screen, 20, kHeight - 28), kRed) << "the inner target's clipped part";
    EXPECT_EQ(pixelAt(screen, 28, kHeight - 28), kGreen) << "the inner target's clear colour";
    EXPECT_EQ(pixelAt(screen, 40, kHeight - 8), kBackground) << "the screen outside";
}

// The quads come one by one and not as a list, and still share a call. Their 8000 vertices stay
// well within 16-bit indices.
TEST_F(Drawing, ManyQuadsOfOneAtlasAreOneDrawCall) {
    const auto atlas = engine::Texture::fromImage(test::solidImage(16, 16, kGreen));
    std::vector<engine::Quad> quads;
    for (int i = 0; i < 2000; ++i)
        quads.push_back(quadOver({float(i % kWidth), float(i % kHeight), 2, 2}));
    beginFrame();
    for (const auto& quad : quads)
        renderer().drawQuad(atlas, quad);
    endFrame();
    EXPECT_EQ(renderer().drawCalls(), 1);
}

} // namespace
