/*
 * Checks how 3D nodes keep their values, place their children, hand down camera masks and run
 * actions, and how the default camera projects. The placement tests build small trees, partly
 * under 2D nodes, and read positions from the world matrix. The action test advances the fixture's
 * clock in frames of 1/60 second, so its expected values follow from frame counts.
 */
#include "engine/scene3d/Node3D.h"
#include "engine/scene/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene3d/Camera3D.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

class Node3DTest : public test::SceneTest {};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Vec3 worldOf(const Node3D& node) {
    // The fourth component is 1 so that the matrix's translation counts; the node's own origin
    // thus lands at its position in the world.
    return Vec3(node.worldMatrix() * glm::vec4(0, 0, 0, 1));
}

TEST_F(Node3DTest, ReadsBackWhatWasSet) {
    auto node = Node3D::create();
    for (const float turn : {-30.0f, 0.0f, 359.5f, 375.0f, 1080.0f, -725.25f}) {
        node->setRotationY(turn);
        EXPECT_EQ(node->getRotationY(), turn);
    }
    node->setPosition3D({589.5f, -277, -12.25f});
    EXPECT_EQ(node->getPosition3D(), Vec3(589.5f, -277, -12.25f));
    // The 2D position is the x and y of the 3D one, not a second value kept beside it.
    EXPECT_EQ(node->getPosition(), Vec2(589.5f, -277));
    node->setScale(0.7f);
    EXPECT_EQ(node->getScale(), 0.7f);
}

TEST_F(Node3DTest, TurningByTMovesAnAngleAToAPlusT) {
    // A ring of children at angle a, as the board lays its slots out; the ring turned by t.
    auto ring = Node3D::create();
    m_scene->addChild(ring);
    for (const float t : {15.0f, 90.0f, -40.0f, 400.0f}) {
        ring->setRotationY(t);
        for (const float a : {0.0f, 30.0f, 135.0f, 300.0f}) {
            auto slot = Node3D::create();
            // Angles run from +Z towards +X, hence the sine in x and the cosine in z. With a = 30
            // and t = 15 the slot must end at 45 degrees, about {416.5, 0, 416.5}.
            slot->setPosition3D({589 * std::sin(toRadians(a)), 0, 589 * std::cos(toRadians(a))});
            ring->addChild(slot);
            const float turned = toRadians(a + t);
            expectNear(worldOf(*slot), {589 * std::sin(turned), 0, 589 * std::cos(turned)}, 0.05f);
            slot->removeFromParent();
        }
    }
}

TEST_F(Node3DTest, PlacesUnderA2DParentInItsPlaneAndScalesUniformly) {
    auto layer = Node::create();
    layer->setPosition(100, 50);
    m_scene->addChild(layer);
    auto root = Node3D::create();
    root->setPosition3D({400, 240, 0});
    root->setScale(2);
    layer->addChild(root);
    auto child = Node3D::create();
    child->setPosition3D({10, 20, 30});
    root->addChild(child);
    // The layer adds its offset and the root its own, and the root's scale doubles the child's:
    // 100 + 400 + 2 * 10 = 520, 50 + 240 + 2 * 20 = 330, and 2 * 30 = 60.
    expectNear(worldOf(*child), {520, 330, 60});
}

TEST_F(Node3DTest, DescendantsInheritTheCameraMask) {
    auto layer = Node::create();
    auto outer = Node3D::create();
    auto inner = Node3D::create();
    layer->addChild(outer);
    outer->addChild(inner);
    EXPECT_EQ(inner->getCameraMask(), 1);
    layer->setCameraMask(2);
    EXPECT_EQ(inner->getCameraMask(), 2);
    // A mask set on a node goes down the tree, never up, so outer keeps the 2 it got from the
    // layer.
    inner->setCameraMask(4);
    EXPECT_EQ(inner->getCameraMask(), 4);
    EXPECT_EQ(outer->getCameraMask(), 2);
}

TEST_F(Node3DTest, RotateAndMoveRunInRepeatsAndSequences) {
    auto node = Node3D::create();
    node->setPosition3D({0, 300, 0});
    m_scene->addChild(node);
    // The forest's bobbing crown and its turning clouds.
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy3D::create(0.8f, {0, -80, 0}), MoveBy3D::create(0.8f, {0, 80, 0}))));
    node->runAction(RepeatForever::create(RotateBy3D::create(10, -360)));
    // The first frame of an action counts no time.
    step(49, 1.0f / 60);
    // 48 counted frames are 0.8 seconds: the first move is done, 300 - 80 = 220, and the turn has
    // made 0.8 / 10 of -360, which is -28.8.
    EXPECT_NEAR(node->getPosition3D().y, 220, 0.5f);
    EXPECT_NEAR(node->getRotationY(), -28.8f, 0.2f);
    step(48, 1.0f / 60);
    EXPECT_NEAR(node->getPosition3D().y, 300, 0.5f);
    EXPECT_NEAR(node->getRotationY(), -57.6f, 0.2f);
    // Turns accumulate past a whole turn; nothing wraps them.
    step(600, 1.0f / 60);
    // These ten seconds cross the end of the first full turn, so the repeat has to carry on from
    // -360 and not start again from 0.
    EXPECT_NEAR(node->getRotationY(), -417.6f, 0.5f);
}

TEST_F(Node3DTest, TheDefaultCameraStandsOverTheCentre) {
    director().setDesignSize({1920, 1080});
    const Vec3 eye = Camera3D::defaultPosition();
    EXPECT_EQ(eye.x, 960);
    EXPECT_EQ(eye.y, 540);
    // Half the design height over the tangent of half the 60 degree view: 540 / tan(30) is about
    // 935.3.
    EXPECT_NEAR(eye.z, 935.3f, 0.1f);
    // Through it, with the aspect the board asks for, the centre of the plane z = 0 is the centre of the screen.
    auto camera = Camera3D::createPerspective(60, (1920 / 1.05f) / 1080, 1, 10000);
    camera->setPosition3D(eye);
    camera->lookAt({960, 540, 0});
    Vec2 screen;
    ASSERT_TRUE(camera->project({960, 540, 0}, screen));
    EXPECT_NEAR(screen.x, 960, 0.01f);
    EXPECT_NEAR(screen.y, 540, 0.01f);
    // The point at z = 2000 lies behind the eye, which looks towards z = 0, so there is no screen
    // position to give.
    EXPECT_FALSE(camera->project({960, 540, 2000}, screen));
}

} // namespace
