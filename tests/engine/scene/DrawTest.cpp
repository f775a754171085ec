/*
 * Renders small scenes through the director and checks the pixels that come back. The fixture
 * makes one design unit equal one pixel, so positions in a scene can be read directly as positions
 * in the image. A test builds a scene, runs it, calls frame to draw and read the screen, and then
 * either samples points with near or counts pixels of an exact colour. Changes to a node show in
 * the next image that frame returns.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 255, 0};

/// Draws through the director into a real context whose pixels are design units.
class DrawTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Stepped time keeps animations in line with the frames a test asks for, whatever the
        // speed of the machine.
        engine::clock().useSteppedTime(Clock::WallTime{});
        director().setDesignSize({kWidth, kHeight});
        director().setWindowSize(kWidth, kHeight);
    }

    // Runs the given number of frames, passing true for the last alone, and returns the screen as
    // that frame left it. One frame is drawn even when frames is 0.
    Image frame(int frames = 1) {
        for (int i = 1; i < frames; ++i)
            director().frame(1.0f / 60, false);
        director().frame(1.0f / 60, true);
        return renderer().readScreen();
    }

    /// A scene filled with one colour.
    static Ref<Scene> filled(Color color) {
        auto scene = Scene::create();
        scene->addChild(LayerColor::create(color));
        return scene;
    }

    /// Whether a pixel, with y up, is near a colour.
    static testing::AssertionResult near(const Image& image, int x, int y, Color color, int tolerance = 8) {
        // Tests count y from the bottom and image rows count from the top, so y = 0 reads row
        // kHeight - 1. Alpha is left out of the comparison.
        const Color c = test::pixelAt(image, x, kHeight - 1 - y);
        const bool close = std::abs(c.r - color.r) <= tolerance && std::abs(c.g - color.g) <= tolerance &&
                           std::abs(c.b - color.b) <= tolerance;
        if (close) return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("({}, {}) is {} {} {}", x, y, c.r, c.g, c.b);
    }
};

TEST_F(DrawTest, SpritesTakeTheirRectangleWithYDownAndFlip) {
    // Four by two pixels: red on the left, blue on the right, and the top-right pixel green.
    Image picture = test::solidImage(4, 2, kRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) {
            const Color c = x == 3 && y == 0 ? kGreen : kBlue;
            // Four bytes per pixel, rows from the top: the green pixel at x = 3, y = 0 starts at
            // byte (0 * 4 + 3) * 4 = 12.
            std::copy_n(std::array{c.r, c.g, c.b, c.a}.begin(), 4, picture.pixels.begin() + (y * 4 + x) * 4);
        }
    const Ref<Texture> texture = Texture::fromImage(picture);
    // Without smoothing each picture pixel becomes a block of one flat colour, so a sample inside
    // it does not mix with its neighbours.
    texture->setSmooth(false);
    auto scene = Scene::create();
    const auto sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    // The picture now covers 32 x 16 units and each of its pixels 8 x 8. The green one fills x
    // from 24 to 32 and y from 8 to 16, so it is sampled at (28, 12).
    sprite->setScale(8);
    scene->addChild(sprite);
    director().runWithScene(scene);

    auto image = frame();
    EXPECT_TRUE(near(image, 4, 4, kRed));
    EXPECT_TRUE(near(image, 20, 4, kBlue));
    EXPECT_TRUE(near(image, 28, 12, kGreen)) << "the picture's top row is drawn at the top";

    sprite->setFlippedX(true);
    image = frame();
    EXPECT_TRUE(near(image, 4, 12, kGreen));
    EXPECT_TRUE(near(image, 28, 4, kRed));

    sprite->setFlippedX(false);
    // Picks the green pixel alone. The sprite shrinks to 8 x 8 units, which leaves x = 12 outside
    // it.
    sprite->setTextureRect({3, 0, 1, 1});
    image = frame();
    EXPECT_TRUE(near(image, 4, 4, kGreen));
    EXPECT_TRUE(near(image, 12, 4, kBlack)) << "only the rectangle is drawn";
}

TEST_F(DrawTest, ACharacterMapLabelDrawsEachCharactersCell) {
    // Cells of 2 x 2 pixels: '0' red, '1' green, '2' blue; the picture is written to the pack.
    Image strip = test::solidImage(6, 2, kRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 6; ++x) {
            const Color c = x < 4 ? kGreen : kBlue;
            std::copy_n(std::array{c.r, c.g, c.b, c.a}.begin(), 4, strip.pixels.begin() + (y * 6 + x) * 4);
        }
    // The label finds its picture by name, so the file has to be in the pack before the label is
    // created.
    ASSERT_TRUE(strip.savePng(m_pack.path() / "digits.png"));
    auto scene = Scene::create();
    // '0' names the character of the first cell. In "20:1" the ':' comes ten places after '0'
    // while the strip has three cells, so nothing is drawn for it, yet the '1' after it keeps its
    // place.
    const auto label = LabelAtlas::create("20:1", "digits.png", 2, 2, '0');
    label->setScale(8);
    scene->addChild(label);
    director().runWithScene(scene);
    textures().find("digits.png")->setSmooth(false);
    // Cells are 2 * 8 = 16 units wide, so the four characters are sampled at their middles: 8, 24,
    // 40 and 56.
    const auto image = frame();
    EXPECT_TRUE(near(image, 8, 8, kBlue));
    EXPECT_TRUE(near(image, 24, 8, kRed));
    EXPECT_TRUE(near(image, 40, 8, kBlack)) << "a character beyond the strip leaves its cell empty";
    EXPECT_TRUE(near(image, 56, 8, kGreen));
}

TEST_F(DrawTest, ALabelDrawsAnewWhenItsTextFontSizeOrColoursChange) {
    addFonts();
    auto scene = Scene::create();
    // "骨" is drawn differently in the collection's Chinese and Japanese faces.
    const auto label = Label::createWithTTF("骨", "body", 16);
    label->setAnchorPoint({0, 0});
    label->setPosition(4, 4);
    label->setTextColor(kGreen);
    scene->addChild(label);
    director().runWithScene(scene);
    // Counts exact matches, so blended pixels at the edge of a glyph are left out. The whole image
    // is scanned, so the direction of y does not matter.
    const auto count = [](const Image& image, Color color) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += test::pixelAt(image, x, y) == color;
        return n;
    };
    const Image green = frame();
    const int glyph = count(green, kGreen);
    // Guards the comparisons below, which would hold for an empty picture too if glyph were 0.
    ASSERT_GT(glyph, 10);

    label->setTextColor(kRed);
    const Image red = frame();
    EXPECT_EQ(count(red, kGreen), 0);
    EXPECT_EQ(count(red, kRed), glyph) << "the same glyph in the new colour";

    label->enableOutline(kBlue, 2);
    EXPECT_GT(count(frame(), kBlue), 0);
    // The width stays at 2, so the colour is the one thing that can make the label draw anew.
    label->enableOutline(kGreen, 2);
    const Image outlined = frame();
    EXPECT_EQ(count(outlined, kBlue), 0) << "a new outline colour alone shows";
    EXPECT_GT(count(outlined, kGreen), 0);
    label->disableOutline();
    EXPECT_EQ(count(frame(), kRed), glyph);

    label->setFont("display");
    const Image otherFace = frame();
    // The label is red again and has no outline, as in the earlier image, so a difference in
    // pixels comes from the face.
    EXPECT_NE(otherFace.pixels, red.pixels);
    label->setFont("body");
    label->setString("骨骨");
    // Two glyphs should give about twice the pixels; one and a half times is asked for to leave
    // room. Size 24 in place of 16 scales the area by about 2.25 and has to pass the same bound.
    EXPECT_GT(count(frame(), kRed), glyph * 3 / 2);
    label->setString("骨");
    label->setFontSize(24);
    EXPECT_GT(count(frame(), kRed), glyph * 3 / 2);
}

TEST_F(DrawTest, AFadeGoesThroughItsColourAndAPageTurnShowsBothScenes) {
    director().runWithScene(filled(kRed));
    EXPECT_TRUE(near(frame(), 10, 10, kRed));

    director().replaceScene(TransitionFade::create(1, filled(kBlue), kBlack));
    // This frame puts the transition in place. The 30 after it reach about the middle of its one
    // second, and 40 more go well past the end.
    frame();
    const auto half = frame(30);
    // The wide tolerance allows for a frame that is near the darkest point and not exactly on it.
    EXPECT_TRUE(near(half, 10, 10, kBlack, 40));
    EXPECT_TRUE(near(frame(40), 10, 10, kBlue));

    director().replaceScene(TransitionPageTurn::create(1, filled(kGreen)));
    frame();
    const auto turning = frame(30);
    EXPECT_TRUE(near(turning, 2, 24, kBlue)) << "the page still covers the left";
    EXPECT_TRUE(near(turning, kWidth - 2, 24, kGreen)) << "the new scene shows on the right";
    EXPECT_TRUE(near(frame(40), 2, 24, kGreen));
}

} // namespace
