/*
 * Checks sprites, atlas frames, the frame cache and frame animations against pictures and plists
 * that the tests write into a temporary pack. Helpers build PNG files carrying a density, load an
 * atlas from them and count the draw calls of a node tree. The tests then compare sizes, quads and
 * texture rectangles in design units, which are pixels divided by the picture's density. Files
 * have to be in the pack before the cache or a sprite asks for them, and asynchronous loads report
 * back when the job queue is drained.
 */
#include "engine/scene/Sprite.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;

/// An atlas of 8 x 4 pixels at density 2: frame "a" is trimmed, "b" is whole, "bad" lies beyond the picture.
constexpr std::string_view kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>texture</key><string>cards.png</string>
<key>density</key><real>2</real>
<key>frames</key><dict>
  <key>a.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
    <key>w</key><integer>4</integer><key>h</key><integer>2</integer>
    <key>ox</key><integer>2</integer><key>oy</key><integer>-2</integer>
    <key>sw</key><integer>8</integer><key>sh</key><integer>6</integer></dict>
  <key>b.png</key><dict><key>x</key><integer>4</integer><key>y</key><integer>0</integer>
    <key>w</key><integer>4</integer><key>h</key><integer>4</integer>
    <key>ox</key><integer>0</integer><key>oy</key><integer>0</integer>
    <key>sw</key><integer>4</integer><key>sh</key><integer>4</integer></dict>
  <key>bad.png</key><dict><key>x</key><integer>6</integer><key>y</key><integer>0</integer>
    <key>w</key><integer>4</integer><key>h</key><integer>4</integer></dict>
</dict></dict></plist>)";

class SpriteTest : public test::SceneTest {
protected:
    /// Writes a white picture into the pack, with a density chunk as the pack builder writes one.
    void addPicture(const std::string& name, int width, int height, int density = 1) {
        const Image image = test::solidImage(width, height, kWhite);
        std::filesystem::create_directories((m_pack.path() / name).parent_path());
        // A failed ASSERT returns from this helper alone, not from the calling test, and needs the
        // helper to return void.
        ASSERT_TRUE(image.savePng(m_pack.path() / name));
        std::string png = m_pack.read(name);
        // The zero byte between keyword and text goes in as an argument, because inside the
        // literal it would end the format string.
        const std::string body = fmt::format("tEXtDensity{}{}", '\0', density);
        std::string chunk;
        const auto put32 = [&chunk](std::uint32_t value) {
            // PNG stores its numbers with the highest byte first, so the shifts run from 24 down
            // to 0.
            for (const int shift : {24, 16, 8, 0})
                chunk.push_back(static_cast<char>((value >> shift) & 0xFF));
        };
        // The length field counts the data without the four letters of the chunk type: for density
        // 2 the body has 13 bytes and the length is 9.
        put32(static_cast<std::uint32_t>(body.size() - 4));
        chunk += body;
        // Unlike the length, the checksum covers the chunk type as well as the data.
        put32(crc32(body));
        // After the signature and the 25 bytes of the header chunk.
        png.insert(8 + 25, chunk);
        m_pack.write(name, png);
    }

    // The bitwise CRC-32 that PNG asks for: it starts with all bits set, takes the lowest bit
    // first and inverts the result at the end.
    static std::uint32_t crc32(std::string_view bytes) {
        std::uint32_t crc = 0xFFFFFFFF;
        for (const char c : bytes) {
            crc ^= static_cast<unsigned char>(c);
            for (int k = 0; k < 8; ++k)
                crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        }
        return ~crc;
    }

    // The plist names its texture as plain cards.png, which is found beside the plist in ui/. The
    // load succeeds although one of the three frames is unusable.
    void addAtlas() {
        addPicture("ui/cards.png", 8, 4, 2);
        m_pack.write("ui/cards.plist", kAtlas);
        ASSERT_TRUE(spriteFrameCache().addSpriteFramesWithFile("ui/cards.plist"));
    }

    // Draws one frame of the tree under root, outside the director, and reads the count after the
    // frame has ended.
    int drawCalls(Node* root) {
        renderer().beginFrame(Size(800, 480), 800, 480, kBlack);
        root->visit(renderer(), {});
        renderer().endFrame();
        return renderer().drawCalls();
    }
};

TEST_F(SpriteTest, AtlasFramesAreInDesignUnitsOfThePicturesDensity) {
    addAtlas();
    const SpriteFrame* a = spriteFrameCache().getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    // The plist's 4 x 2 pixels at density 2 become 2 x 1 units; offset (2, -2) becomes (1, -1) and
    // the untrimmed 8 x 6 becomes 4 x 3.
    EXPECT_EQ(a->getRect(), Rect(0, 0, 2, 1));
    EXPECT_EQ(a->getOffset(), Vec2(1, -1));
    EXPECT_EQ(a->getOriginalSize(), Size(4, 3));
    EXPECT_TRUE(spriteFrameCache().hasSpriteFrame("b.png"));
    // Starts at x = 6 and is 4 wide, so it would end at 10 in a picture of 8 pixels; that frame is
    // dropped while its neighbours stay.
    EXPECT_FALSE(spriteFrameCache().hasSpriteFrame("bad.png"));
    EXPECT_FALSE(spriteFrameCache().hasSpriteFrame("none.png"));
    EXPECT_TRUE(files().missing().empty());
    // Asking with has leaves no trace, while a failed get enters the name in the list of missing
    // files; hence the list is checked before and after.
    EXPECT_EQ(spriteFrameCache().getSpriteFrameByName("none.png"), nullptr);
    EXPECT_EQ(files().missing().count("none.png"), 1u);
}

TEST_F(SpriteTest, ATrimmedFrameSitsAtItsOffsetAndFlipsMirrorIt) {
    addAtlas();
    const auto sprite = Sprite::createWithSpriteFrameName("a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    // One pair of flips with the expected position rectangle and texture rectangle; a negative
    // size in uv means that the texture is read backwards along that axis.
    struct Case {
        bool flipX, flipY;
        Rect place;
        Rect uv;
    };
    // The trimmed 2 x 1 sits at ((4 - 2) / 2 + 1, (3 - 1) / 2 - 1); its texture rectangle is the picture's top left.
    const Case cases[] = {
        {false, false, {2, 0, 2, 1}, {0, 0, 0.5f, 0.5f}},
        {true, false, {0, 0, 2, 1}, {0.5f, 0, -0.5f, 0.5f}},
        {false, true, {2, 2, 2, 1}, {0, 0.5f, 0.5f, -0.5f}},
    };
    for (const auto& c : cases) {
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const Quad quad = sprite->localQuad();
        // Corner 0 is bottom left and corner 3 top right. Flipped in X, the picture moves from x =
        // 2 to 4 - 2 - 2 = 0, mirrored within the untrimmed box and not just within itself.
        EXPECT_EQ(Rect(quad[0].x, quad[0].y, quad[3].x - quad[0].x, quad[3].y - quad[0].y), c.place);
        // Bottom left takes the rectangle's bottom edge, top right its top edge.
        EXPECT_EQ(Rect(quad[2].u, quad[2].v, quad[1].u - quad[2].u, quad[1].v - quad[2].v), c.uv);
    }
}

TEST_F(SpriteTest, ANewPictureFrameOrRectangleResetsTheContentSize) {
    addAtlas();
    addPicture("big.png", 30, 20);
    const auto sprite = Sprite::create("big.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getFileName(), "big.png");
    sprite->setTextureRect({0, 0, 10, 5});
    EXPECT_EQ(sprite->getContentSize(), Size(10, 5));
    // Frame b has 4 x 4 pixels at density 2, thus 2 x 2 units; the file name now gives the frame's
    // name.
    sprite->setSpriteFrame("b.png");
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_EQ(sprite->getFileName(), "b.png");
    sprite->setTexture("big.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 20));
}

TEST_F(SpriteTest, EmptyHiddenAndZeroSizeSpritesDrawAsTheySay) {
    addPicture("one.png", 4, 4);
    addPicture("two.png", 4, 4);
    const auto parent = Sprite::create("one.png");
    parent->addChild(Sprite::create("two.png"));
    // Two different pictures, so the expected count does not depend on sprites of one texture
    // sharing a draw call.
    EXPECT_EQ(drawCalls(parent), 2);

    parent->setTextureRect({0, 0, 0, 0});
    EXPECT_EQ(parent->getContentSize(), Size(0, 0));
    EXPECT_EQ(drawCalls(parent), 1) << "a zero-size sprite still draws its children";

    parent->setTexture("one.png");
    parent->setVisible(false);
    // Hiding takes the child along, unlike the zero-size case above.
    EXPECT_EQ(drawCalls(parent), 0);
    EXPECT_EQ(parent->getContentSize(), Size(4, 4)) << "a hidden sprite keeps its box";

    EXPECT_EQ(drawCalls(Sprite::create("absent.png")), 0);
    EXPECT_EQ(files().missing().count("absent.png"), 1u);
}

TEST_F(SpriteTest, PurgingFramesAndTexturesLeavesLiveSpritesIntact) {
    addAtlas();
    const auto sprite = Sprite::createWithSpriteFrameName("b.png");
    spriteFrameCache().removeSpriteFrames();
    textures().clear();
    EXPECT_FALSE(spriteFrameCache().hasSpriteFrame("b.png"));
    ASSERT_NE(sprite->getTexture(), nullptr);
    // Width in pixels of the whole atlas picture, not of the frame and not in design units.
    EXPECT_EQ(sprite->getTexture()->pixelWidth(), 8);
    EXPECT_EQ(drawCalls(sprite), 1);
    // Loading the atlas again brings the frames back.
    EXPECT_FALSE(spriteFrameCache().isSpriteFramesWithFileLoaded("ui/cards.plist"));
}

TEST_F(SpriteTest, AtlasesLoadOnTheLoaderAndCompleteInRequestOrder) {
    addPicture("ui/cards.png", 8, 4, 2);
    m_pack.write("ui/cards.plist", kAtlas);
    // Gives no density and no x or y for its frame: the position falls back to 0, and the density
    // comes from the picture, making 2 pixels 1 unit.
    m_pack.write("ui/other.plist", R"(<plist version="1.0"><dict><key>texture</key><string>cards.png</string>
        <key>frames</key><dict><key>c.png</key><dict><key>w</key><integer>2</integer>
        <key>h</key><integer>2</integer></dict></dict></dict></plist>)");
    const Owner owner;
    std::vector<std::string> done;
    const auto load = [&](const std::string& plist) {
        // The callback runs after load has returned, so it copies the name; the list it refers to
        // must outlive the loop below.
        spriteFrameCache().addSpriteFramesWithFileAsync(
            owner, plist, [&done, plist](bool ok) { done.push_back(plist + (ok ? " ok" : " failed")); });
    };
    load("ui/cards.plist");
    load("ui/none.plist");
    load("ui/other.plist");
    load("ui/cards.plist");
    EXPECT_TRUE(done.empty());
    // Checks again after each drain, so that work queued by a drain is waited for too.
    while (jobs().isBusy()) {
        jobs().waitWhileBusy();
        jobs().drain();
    }
    // The failure keeps its place in the order and does not stop the later loads; the repeated
    // atlas reports success again.
    EXPECT_THAT(done, testing::ElementsAre("ui/cards.plist ok", "ui/none.plist failed", "ui/other.plist ok",
                                           "ui/cards.plist ok"));
    EXPECT_TRUE(spriteFrameCache().hasSpriteFrame("a.png"));
    EXPECT_EQ(spriteFrameCache().getSpriteFrameByName("c.png")->getRect(), Rect(0, 0, 1, 1));
}

TEST_F(SpriteTest, AFrameAnimationKeepsTheDelayItStartedWith) {
    addAtlas();
    auto* a = spriteFrameCache().getSpriteFrameByName("a.png");
    auto* b = spriteFrameCache().getSpriteFrameByName("b.png");
    // Two frames of 0.1 s played twice take 0.4 s, which the 28 steps below have to cover.
    auto animation = Animation::create({a, b}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    animationCache().addAnimation(animation, "flip");
    EXPECT_FALSE(animationCache().hasAnimation("flop"));

    addPicture("start.png", 6, 6);
    const auto sprite = Sprite::create("start.png");
    m_scene->addChild(sprite);
    sprite->runAction(Animate::create(animationCache().getAnimation("flip")));
    // Changed after the action has started: if the running action took up the 10 s, the list would
    // never get past "a".
    animation->setDelayPerUnit(10);
    std::vector<std::string> shown;
    for (int i = 0; i < 28; ++i) {
        step();
        // The pointer is only compared with the two cached frames; a frame that is neither counts
        // as the start picture.
        const auto* frame = sprite->getSpriteFrame().get();
        const std::string name = frame == a ? "a" : frame == b ? "b" : "start";
        // Notes a name only when it changes, so the result does not depend on how many steps a
        // frame lasts.
        if (shown.empty() || shown.back() != name) shown.push_back(name);
    }
    EXPECT_THAT(shown, testing::ElementsAre("a", "b", "a", "b", "start"));
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
}

} // namespace
