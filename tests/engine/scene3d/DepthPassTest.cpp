#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Sprite3D.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using namespace engine;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 255, 0};

/// A square of w x h in the plane z = 0, lower left at the origin, facing +z (or -z).
ModelFile square(float w, float h, bool towardsViewer = true) {
    ModelFile model;
    ModelPart& part = model.parts.emplace_back();
    part.name = "square";
    const float nz = towardsViewer ? 1 : -1;
    part.vertices = {
        {0, 0, 0, 0, 0, nz, 0, 1}, {w, 0, 0, 0, 0, nz, 1, 1}, {0, h, 0, 0, 0, nz, 0, 0}, {w, h, 0, 0, 0, nz, 1, 0}};
    part.indices =
        towardsViewer ? std::vector<std::uint16_t>{0, 1, 2, 2, 1, 3} : std::vector<std::uint16_t>{0, 2, 1, 2, 3, 1};
    return model;
}

/// A 3D scene through the director in a real context: a camera where the default one stands, over a window whose
/// pixels are design units, and the board's lights.
class DepthPassTest : public test::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        engine::clock().useSteppedTime(Clock::WallTime{});
        director().setDesignSize({kWidth, kHeight});
        director().setWindowSize(kWidth, kHeight);
        m_scene = Scene::create();
        m_camera = Camera3D::createPerspective(60, float(kWidth) / kHeight, 1, 10000);
        m_camera->setPosition3D(Camera3D::defaultPosition());
        m_camera->lookAt({kWidth / 2.0f, kHeight / 2.0f, 0});
        m_camera->setCameraFlag(2);
        m_scene->addChild(m_camera);
        auto ambient = Light3D::createAmbient({200, 200, 200});
        ambient->setLightFlag(2);
        auto sun = Light3D::createDirectional({0, -1, 0}, {200, 200, 200});
        sun->setIntensity(0.8f);
        sun->setLightFlag(2);
        m_scene->addChild(ambient);
        m_scene->addChild(sun);
        m_scene->setCameraMask(2);
        director().runWithScene(m_scene);
        write("square.c3b", encodeModel(square(kWidth, kHeight)));
        write("back.c3b", encodeModel(square(kWidth, kHeight, false)));
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_pack.path() / name, std::ios::binary) << bytes;
    }

    Image frame() {
        director().frame(1.0f / 60, true);
        return renderer().readScreen();
    }

    /// A square of one colour at depth z; a colour with alpha below 255 makes a translucent texture.
    Ref<Sprite3D> plate(Color color, float z, const char* model = "square.c3b") {
        auto sprite = Sprite3D::create(model);
        sprite->setPosition3D({0, 0, z});
        sprite->setTexture(Texture::fromImage(test::solidImage(4, 4, color)));
        m_scene->addChild(sprite);
        return sprite;
    }

    static testing::AssertionResult near(Color c, Color expected, int tolerance = 6) {
        if (std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
            std::abs(c.b - expected.b) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
    Color centre(const Image& image) { return test::pixelAt(image, kWidth / 2, kHeight / 2); }

    Ref<Scene> m_scene;
    Ref<Camera3D> m_camera;
};

TEST_F(DepthPassTest, LightsATextureByAmbientPlusLambert) {
    // Facing the camera, the square is at right angles to the light from above: ambient alone, 200 of 255.
    plate(kWhite, 0);
    EXPECT_TRUE(near(centre(frame()), {200, 200, 200}));
}

TEST_F(DepthPassTest, TheLightIsClampedBeforeItScalesTheTexture) {
    // The square tilted 45 degrees about X: its top leans away, its normal towards the light from above, which then
    // adds 0.8 x 0.71 of 200 to the ambient 200; leaning the other way, it gets the ambient alone. Clamped, a grey
    // texture stays as grey as it is instead of brightening to 157.
    const struct {
        float degrees;
        int expected;
    } cases[] = {{-45, 128}, {45, 100}};
    for (const auto& c : cases) {
        ModelFile tilted = square(kWidth, kHeight);
        tilted.parts[0].rest.rotation = glm::angleAxis(glm::radians(c.degrees), glm::vec3{1, 0, 0});
        write("tilted.c3b", encodeModel(tilted));
        models().clear();
        auto sprite = plate({128, 128, 128, 255}, 0, "tilted.c3b");
        EXPECT_TRUE(
            near(centre(frame()), {std::uint8_t(c.expected), std::uint8_t(c.expected), std::uint8_t(c.expected)}, 3))
            << c.degrees;
        sprite->removeFromParent();
    }
}

TEST_F(DepthPassTest, AMeshGivenItsOwnTextureKeepsItWhileTheNodesChanges) {
    // Two halves of the screen, the right one a part named as the mane is.
    ModelFile halves = square(kWidth / 2.0f, kHeight);
    ModelPart right = halves.parts[0];
    right.name = "shizi_toufa";
    right.rest.translation = {kWidth / 2.0f, 0, 0};
    halves.parts.push_back(right);
    write("halves.c3b", encodeModel(halves));
    auto sprite = plate(kRed, 0, "halves.c3b");
    sprite->getMeshByName("shizi_toufa")->setTexture(Texture::fromImage(test::solidImage(4, 4, kBlue)));
    for (const Color node : {kRed, kGreen}) {
        sprite->setTexture(Texture::fromImage(test::solidImage(4, 4, node)));
        const Image image = frame();
        const auto lit = [](Color c) {
            return Color{std::uint8_t(c.r * 200 / 255), std::uint8_t(c.g * 200 / 255), std::uint8_t(c.b * 200 / 255)};
        };
        EXPECT_TRUE(near(test::pixelAt(image, kWidth / 4, kHeight / 2), lit(node)));
        EXPECT_TRUE(near(test::pixelAt(image, 3 * kWidth / 4, kHeight / 2), lit(kBlue)));
    }
}

TEST_F(DepthPassTest, TheNearerOpaqueMeshHidesTheFartherWhateverTheOrder) {
    auto red = plate(kRed, 10);
    auto blue = plate(kBlue, -10);
    EXPECT_TRUE(near(centre(frame()), {200, 0, 0}));
    red->removeFromParent();
    m_scene->addChild(red);
    EXPECT_TRUE(near(centre(frame()), {200, 0, 0}));
    blue->setPositionZ(20);
    EXPECT_TRUE(near(centre(frame()), {0, 0, 200}));
}

TEST_F(DepthPassTest, BackFacesAreCulled) {
    plate(kRed, 0, "back.c3b");
    EXPECT_TRUE(near(centre(frame()), {0, 0, 0}, 0));
}

TEST_F(DepthPassTest, BlendedMeshesGoAfterTheOpaqueOnesFarToNear) {
    // Added first and nearest, the translucent ones still show what lies behind them; the nearer is on top.
    plate({0, 0, 255, 128}, 20);
    plate({0, 255, 0, 128}, 10);
    plate(kRed, 0);
    const Color c = centre(frame());
    EXPECT_GT(c.b, c.g) << int(c.r) << " " << int(c.g) << " " << int(c.b);
    EXPECT_GT(c.g, 0);
    EXPECT_GT(c.r, 0);
}

TEST_F(DepthPassTest, BlendedMeshesWriteNoDepth) {
    // A translucent square in front of an opaque one drawn after it would hide it if it wrote depth.
    plate({0, 255, 0, 128}, 10);
    auto later = plate(kRed, 0);
    const Color c = centre(frame());
    EXPECT_GT(c.r, 60);
    EXPECT_GT(c.g, 60);
}

TEST_F(DepthPassTest, TwoDDrawsOverTheWholePass) {
    plate(kRed, 30);
    auto bar = LayerColor::create({0, 0, 255, 255}, kWidth, 10);
    bar->setPosition(0, kHeight / 2.0f - 5);
    m_scene->addChild(bar);
    EXPECT_TRUE(near(centre(frame()), kBlue));
    EXPECT_TRUE(near(test::pixelAt(renderer().readScreen(), kWidth / 2, 4), {200, 0, 0}));
}

TEST_F(DepthPassTest, OnlyTheCamerasOwnMaskIsDrawn) {
    auto sprite = plate(kRed, 0);
    sprite->setCameraMask(4);
    EXPECT_TRUE(near(centre(frame()), {0, 0, 0}, 0));
    sprite->setCameraMask(0);
    EXPECT_TRUE(near(centre(frame()), {200, 0, 0}));
    EXPECT_EQ(renderer().depthTriangles(), 2);
}

TEST_F(DepthPassTest, APictureUnderA3DNodeStandsUnlitAndShowsItsBack) {
    // Turned half round, the camera sees the back of the sprite's plane.
    auto holder = Node3D::create();
    holder->setPosition3D({kWidth / 2.0f, 0, 0});
    holder->setRotationY(180);
    m_scene->addChild(holder);
    auto bolt = Sprite::createWithTexture(Texture::fromImage(test::solidImage(40, 48, kGreen)));
    bolt->setAnchorPoint({0.5f, 0});
    holder->addChild(bolt);
    EXPECT_TRUE(near(centre(frame()), kGreen));
}

TEST_F(DepthPassTest, A3DNodeUnderAPlain2DOneUnderA3DOneMovesWithBoth) {
    // A board's holder of empty 2D nodes: the model under it is drawn, halved and moved by the 3D node above.
    auto board = Node3D::create();
    board->setPosition3D({kWidth / 4.0f, kHeight / 8.0f, 0});
    board->setScale(0.5f);
    m_scene->addChild(board);
    auto holder = Node::create();
    holder->setPosition(0, kHeight / 4.0f);
    board->addChild(holder);
    auto square = Sprite3D::create("square.c3b");
    square->setTexture(Texture::fromImage(test::solidImage(4, 4, kRed)));
    holder->addChild(square);
    const Image image = frame();
    EXPECT_TRUE(near(centre(image), {200, 0, 0}));
    EXPECT_TRUE(near(test::pixelAt(image, 2, 2), kBlack, 0));
    const auto box = screenBox(*square);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->x, kWidth / 4.0f, 0.01f);
    EXPECT_NEAR(box->y, kHeight / 4.0f, 0.01f);
    EXPECT_NEAR(box->width, kWidth / 2.0f, 0.01f);
}

TEST_F(DepthPassTest, ANodeOfThe3DSceneIsWhereItsCameraShowsIt) {
    const auto expectBox = [](std::optional<Rect> box, Rect expected) {
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->x, expected.x, 0.01f);
        EXPECT_NEAR(box->y, expected.y, 0.01f);
        EXPECT_NEAR(box->width, expected.width, 0.01f);
        EXPECT_NEAR(box->height, expected.height, 0.01f);
    };
    // In the plane z = 0 the default camera shows design units as they are, once it is on the running scene.
    auto square = plate(kRed, 0);
    EXPECT_FALSE(screenBox(*square));
    frame();
    expectBox(screenBox(*square), {0, 0, kWidth, kHeight});
    auto holder = Node3D::create();
    holder->setPosition3D({10, 20, 0});
    m_scene->addChild(holder);
    expectBox(screenBox(*holder), {10, 20, 0, 0});
    auto bolt = Sprite::createWithTexture(Texture::fromImage(test::solidImage(8, 6, kGreen)));
    bolt->setAnchorPoint({0, 0});
    bolt->setPosition(2, 3);
    holder->addChild(bolt);
    expectBox(screenBox(*bolt), {12, 23, 8, 6});
    // Farther away it looks smaller; 2D nodes and nodes that no camera draws have none.
    square->setPositionZ(-m_camera->getPosition3D().z);
    const auto far = screenBox(*square);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->width, kWidth / 2.0f, 0.01f);
    EXPECT_FALSE(screenBox(*m_scene));
    holder->setCameraMask(1);
    EXPECT_FALSE(screenBox(*bolt));
}

TEST_F(DepthPassTest, ASceneWithoutACameraDrawsNoPass) {
    m_scene->removeAllChildren();
    plate(kRed, 0);
    EXPECT_TRUE(near(centre(frame()), {0, 0, 0}, 0));
    EXPECT_EQ(renderer().depthTriangles(), 0);
}

} // namespace
