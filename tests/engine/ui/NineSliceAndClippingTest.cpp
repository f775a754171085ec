/*
 * Draws nine-slice sprites, clipping nodes and a panel, then reads single pixels back, or looks at
 * the quads a sprite builds without drawing a frame. The pictures are made of flat colours, so the
 * colour at a point tells which part of a picture landed there or that nothing did. A node tree
 * goes through draw() to become an image, at() picks a pixel counted from the bottom, and
 * sameRgb() compares it. Several tests change a property and draw the same tree again, so their
 * later checks depend on the earlier settings.
 */
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhiteOpaque{255, 255, 255};

/// 30 x 30: corners red, edges green, the middle blue, in bands of 10.
Image bandedImage() {
    Image image;
    image.width = image.height = 30;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Counts the axes on which the pixel lies outside the middle band. At (13, 3), 13 / 10
            // is 1 and 3 / 10 is 0, so one axis is outside and the pixel is green.
            const int edges = (x / 10 != 1) + (y / 10 != 1);
            const Color c = edges == 2 ? kRed : edges == 1 ? kGreen : kBlue;
            image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, 255});
        }
    return image;
}

// Alpha is left out of the comparison.
bool sameRgb(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// For tests that need real pixels; the node is visited between beginFrame() and endFrame(), and
// the latter hands back the picture.
class NineSliceAndClippingTest : public test::GlTest {
protected:
    Image draw(Node& node) {
        beginFrame();
        node.visit(renderer(), Transform{});
        return endFrame();
    }
    /// The pixel at (x, y) counted from the bottom, as design units are.
    static Color at(const Image& image, int x, int y) { return test::pixelAt(image, x, image.height - 1 - y); }
};

class NineSliceTest : public test::PackTest {};

} // namespace

TEST_F(NineSliceAndClippingTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    Ref<Texture> texture = Texture::fromImage(bandedImage());
    // The four borders of 10 match the bands of the picture, so each of the nine slices holds a
    // single colour.
    Ref<Scale9Sprite> sprite = Scale9Sprite::create(texture, {}, {10, 10, 10, 10});
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 30})) << "a new picture gives its own size";
    sprite->setContentSize({kWidth, kHeight});
    const Image image = draw(*sprite);
    EXPECT_TRUE(sameRgb(at(image, 3, 3), kRed));
    EXPECT_TRUE(sameRgb(at(image, 13, 3), kGreen)) << "the corner stays 10 wide";
    // Red here means the point lies within 10 units of both the right and the top edge, while 10
    // units further left the top edge is already green.
    EXPECT_TRUE(sameRgb(at(image, 60, 44), kRed));
    EXPECT_TRUE(sameRgb(at(image, 50, 44), kGreen));
    EXPECT_TRUE(sameRgb(at(image, 3, 24), kGreen));
    EXPECT_TRUE(sameRgb(at(image, 32, 24), kBlue));

    // Without slices the red band takes a third of the width, so x = 13 turns red as long as the
    // frame is wider than 39.
    sprite->setScale9Enabled(false);
    const Image stretched = draw(*sprite);
    EXPECT_TRUE(sameRgb(at(stretched, 13, 3), kRed)) << "one stretched quad widens the corner";
}

TEST_F(NineSliceTest, BordersShrinkAlikeWhenTheSizeIsSmallerThanThey) {
    Ref<Texture> texture = Texture::fromImage(bandedImage());
    Ref<Scale9Sprite> sprite = Scale9Sprite::create(texture, {}, {10, 10, 10, 10});
    // The borders need 10 + 10 = 20 across but only 10 are there, so each is halved to 5. Upright,
    // 40 holds both borders in full. A column without width gives no quads, which leaves 2 columns
    // of 3 rows.
    sprite->setContentSize({10, 40});
    const std::vector<Quad> quads = sprite->buildQuads(Transform{});
    // Across, the two borders share the 10 units and the middle has none; upright the middle keeps 20.
    ASSERT_EQ(quads.size(), 6u);
    // Corner 0 is on the left and corner 1 on the right. The bounds also show that the quads stay
    // inside the sprite's own box, which starts at 0.
    for (const Quad& quad : quads) {
        EXPECT_FLOAT_EQ(quad[1].x - quad[0].x, 5);
        EXPECT_GE(quad[0].x, 0);
        EXPECT_LE(quad[1].x, 10);
    }
    // A size with no width builds nothing at all, rather than quads of no area.
    sprite->setContentSize({0, 40});
    EXPECT_TRUE(sprite->buildQuads(Transform{}).empty());
}

TEST_F(NineSliceAndClippingTest, ClipsToARectangleOrToAStencilAboveItsThreshold) {
    Ref<Texture> white = Texture::fromImage(test::solidImage(4, 4, kWhiteOpaque));
    // Makes a new white sprite for each clipping node. It covers the whole frame from its bottom
    // left, so a black pixel can only come from clipping.
    const auto fill = [&] {
        Ref<Scale9Sprite> sprite = Scale9Sprite::create(white);
        sprite->setAnchorPoint({0, 0});
        sprite->setContentSize({kWidth, kHeight});
        return sprite;
    };

    // The rectangle reaches from 10 to 30 on both axes; (40, 20) is outside it across only.
    Ref<ClippingNode> byRect = ClippingNode::createWithRect({10, 10, 20, 20});
    byRect->addChild(fill());
    Image image = draw(*byRect);
    EXPECT_TRUE(sameRgb(at(image, 20, 20), kWhiteOpaque));
    EXPECT_TRUE(sameRgb(at(image, 5, 5), kBlack));
    EXPECT_TRUE(sameRgb(at(image, 40, 20), kBlack));

    // A stencil whose left half is clear and right half opaque: only the right half passes a threshold of 0.5.
    Image half = test::solidImage(20, 20, kWhiteOpaque);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            std::fill_n(half.pixels.begin() + (y * 20 + x) * 4, 4, 0);
    // The stencil is as large as its picture, 20 x 20. Placed by its bottom left at (20, 10), its
    // clear half spans 20-30 across and its opaque half 30-40, which is why the checks read x = 25
    // and x = 35.
    Ref<Scale9Sprite> stencil = Scale9Sprite::create(Texture::fromImage(half));
    stencil->setAnchorPoint({0, 0});
    stencil->setPosition(20, 10);
    Ref<ClippingNode> byStencil = ClippingNode::create(stencil);
    byStencil->setAlphaThreshold(0.5f);
    byStencil->addChild(fill());
    image = draw(*byStencil);
    EXPECT_TRUE(sameRgb(at(image, 35, 20), kWhiteOpaque));
    EXPECT_TRUE(sameRgb(at(image, 25, 20), kBlack)) << "the clear half of the stencil lets nothing through";
    EXPECT_TRUE(sameRgb(at(image, 5, 5), kBlack));

    // Inverting swaps the two sides: content now shows where there is no stencil, such as (5, 5),
    // and goes where the stencil is opaque.
    byStencil->setInverted(true);
    image = draw(*byStencil);
    EXPECT_TRUE(sameRgb(at(image, 35, 20), kBlack));
    EXPECT_TRUE(sameRgb(at(image, 5, 5), kWhiteOpaque));

    // The inversion must go first: with it on, (35, 20) was black already and would say nothing
    // about the hidden stencil.
    byStencil->setInverted(false);
    stencil->setVisible(false);
    image = draw(*byStencil);
    EXPECT_TRUE(sameRgb(at(image, 35, 20), kBlack)) << "a hidden stencil shows nothing";
}

TEST_F(NineSliceTest, ATrimmedFrameKeepsItsUntrimmedSizeAndItsPlaceInIt) {
    Ref<Texture> texture = Texture::fromImage(test::solidImage(10, 10, kWhiteOpaque));
    // Cut from a picture of 20 x 20 whose top-right quarter alone was drawn.
    Ref<SpriteFrame> frame = SpriteFrame::create(texture, {0, 0, 10, 10}, {5, 5}, {20, 20});
    Ref<Scale9Sprite> sprite = Scale9Sprite::create(frame);
    sprite->setScale9Enabled(false);
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
    // Twice the untrimmed size, so everything doubles. The drawn part is centred at 10 + 5 = 15
    // and spans 10-20 of the 20 units, which becomes 20-40 of the 40.
    sprite->setContentSize({40, 40});
    const std::vector<Quad> quads = sprite->buildQuads(Transform{});
    ASSERT_EQ(quads.size(), 1u);
    // Corner 0 is the bottom left and corner 3 the top right, so these two fix the whole quad.
    EXPECT_EQ((Vec2{quads[0][0].x, quads[0][0].y}), (Vec2{20, 20}));
    EXPECT_EQ((Vec2{quads[0][3].x, quads[0][3].y}), (Vec2{40, 40}));
}

TEST_F(NineSliceAndClippingTest, APanelDrawsItsColourAndClipsItsChildren) {
    const Image white = test::solidImage(40, 40, kWhiteOpaque);
    // The picture must be in the pack folder before the image view is created, since that asks for
    // it by name.
    ASSERT_TRUE(white.savePng(m_pack.path() / "white.png"));
    Ref<ui::Layout> panel = ui::Layout::create();
    panel->setContentSize({20, 20});
    panel->setPosition(10, 10);
    panel->setBackGroundColor(kRed);
    panel->setBackGroundColorOpacity(255);
    Ref<ui::ImageView> image = ui::ImageView::create("white.png");
    // The picture is centred at (25, 10) in the panel, so at (35, 20) in the frame, and spans
    // 15-55 across. The panel spans 10-30: x = 12 is panel alone, 25 is both and 40 is picture
    // alone.
    image->setPosition(25, 10);
    panel->addChild(image);
    Image shot = draw(*panel);
    EXPECT_TRUE(sameRgb(at(shot, 12, 15), kRed)) << "the colour shows where the picture does not reach";
    EXPECT_TRUE(sameRgb(at(shot, 40, 15), kWhiteOpaque)) << "without clipping the picture spills over";

    panel->setClippingEnabled(true);
    shot = draw(*panel);
    EXPECT_TRUE(sameRgb(at(shot, 12, 15), kRed));
    EXPECT_TRUE(sameRgb(at(shot, 25, 15), kWhiteOpaque));
    EXPECT_TRUE(sameRgb(at(shot, 40, 15), kBlack));

    // Black instead of red also shows that the panel's own colour has faded with the picture.
    panel->setOpacity(0);
    shot = draw(*panel);
    EXPECT_TRUE(sameRgb(at(shot, 25, 15), kBlack)) << "the panel's opacity reaches its picture";
}
