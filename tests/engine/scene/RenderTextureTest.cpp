#include "engine/scene/RenderTexture.h"
#include "engine/core/Files.h"
#include "engine/scene/Armature.h"
#include "engine/scene/SkeletonCache.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using test::pixelAt;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kClear{0, 0, 0, 0};

/// Pixels of a real offscreen context, one design unit each.
class RenderTextureTest : public test::GlTest {
protected:
    Ref<Sprite> square(Color color, float size, Vec2 at) {
        const auto sprite = Sprite::createWithTexture(Texture::fromImage(test::solidImage(1, 1, color)));
        sprite->setScale(size);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(at);
        return sprite;
    }

    void addPicture(const std::string& name, int width, int height, Color color) {
        ASSERT_TRUE(test::solidImage(width, height, color).savePng(m_pack.path() / name));
    }

    /// A pixel of an image, with y up as design units have it.
    static Color at(const Image& image, int x, int y) { return pixelAt(image, x, image.height - 1 - y); }
};

TEST_F(RenderTextureTest, NodesDrawnIntoItShowThroughItsSprite) {
    const auto target = RenderTexture::create({16, 16});
    ASSERT_NE(target, nullptr);
    beginFrame();
    target->begin(kBlue);
    // The sprite and its texture go as soon as it is drawn.
    target->render(square(kRed, 8, {4, 4}));
    target->end();
    target->setPosition(32, 24);
    target->visit(renderer(), {});
    const Image screen = endFrame();

    const Image pixels = target->readPixels();
    ASSERT_EQ(pixels.width, 16);
    EXPECT_EQ(at(pixels, 6, 6), kRed);
    EXPECT_EQ(at(pixels, 13, 13), kBlue);
    EXPECT_EQ(at(pixels, 2, 2), kBlue);
    // Centred on (32, 24): its lower-left corner is at (24, 16), and it reads like a picture, top row first.
    EXPECT_EQ(at(screen, 24 + 6, 16 + 6), kRed);
    EXPECT_EQ(at(screen, 24 + 13, 16 + 13), kBlue);
    EXPECT_EQ(at(screen, 24 + 6, 16 + 13), kBlue);
    EXPECT_EQ(at(screen, 5, 5), kBlack);
    EXPECT_EQ(at(screen, 45, 24), kBlack);
}

TEST_F(RenderTextureTest, DrawingOutsideAFrameAddsToWhatItHoldsAndSavesAsPng) {
    // The renderer has drawn once in this context; from then on a texture may be drawn into at any time.
    beginFrame();
    endFrame();
    const auto target = RenderTexture::create({8, 4});
    target->clear(kClear);
    target->begin(kClear);
    target->render(square(kRed, 4, {0, 0}));
    target->end();
    target->beginWithoutClear();
    target->render(square(kBlue, 2, {6, 2}));
    target->end();
    const Image pixels = target->readPixels();
    EXPECT_EQ(at(pixels, 1, 1), kRed) << "kept";
    EXPECT_EQ(at(pixels, 7, 3), kBlue) << "added";
    EXPECT_EQ(at(pixels, 5, 1), kClear);

    ASSERT_TRUE(target->saveToFile("shots/target.png"));
    const auto saved = readFile(m_home.path() / "shots/target.png");
    ASSERT_TRUE(saved.has_value()) << "relative paths lie in the writable directory";
    const auto decoded = Image::decode(*saved);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 8);
    EXPECT_EQ(decoded->height, 4);
    EXPECT_EQ(decoded->pixels, pixels.pixels);
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / "shots/target.png.tmp"));
}

TEST_F(RenderTextureTest, ArmaturesDrawTheirBonesTurnedAndInZOrder) {
    addPicture("bar.png", 8, 2, kRed);
    addPicture("dot.png", 2, 2, kBlue);
    // The dot comes first in the file but lies above the bar; the bar turns a quarter round clockwise.
    m_pack.write("rig.ExportJson", R"({"format": "quenmarix-skeleton", "version": 1, "name": "rig", "fps": 30,
        "bones": [{"name": "dot", "image": "dot.png", "x": 4, "y": 2, "z": 2},
                  {"name": "bar", "image": "bar.png", "x": 4, "rotation": 90, "z": 1}],
        "animations": [{"name": "idle", "frames": 1, "tracks": {}}]})");
    ASSERT_TRUE(skeletons().addFile("rig.ExportJson"));
    const auto rig = Armature::create("rig");
    rig->setPosition(4, 8);
    const auto target = RenderTexture::create({16, 16});
    beginFrame();
    target->begin(kClear);
    target->render(rig);
    target->end();
    endFrame();
    const Image pixels = target->readPixels();
    // The bar's centre is at (8, 8); turned, it covers x 7-9 and y 4-12.
    EXPECT_EQ(at(pixels, 8, 5), kRed);
    EXPECT_EQ(at(pixels, 7, 11), kRed);
    EXPECT_EQ(at(pixels, 11, 8), kClear) << "not along x any more";
    EXPECT_EQ(at(pixels, 8, 10), kBlue) << "the dot at (8, 10) is over the bar";
    EXPECT_TRUE(files().missing().empty());
}

} // namespace
