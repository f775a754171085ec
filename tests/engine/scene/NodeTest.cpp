/*
 * Checks a scene node by itself and in a running scene: the order of its children, lookup,
 * geometry, cascading colour, and the lifetime of what it holds. Drawing order is recorded by
 * nodes that log their names, and destruction by nodes that set a flag in their destructor. Tests
 * of lifetime drop their own references first, so that the scene and the node's schedules and
 * actions are all that can keep an object alive.
 */
#include "engine/scene/Node.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::make;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;

class NodeTest : public test::SceneTest {};

/// Records the order in which nodes draw.
class DrawProbe : public Node {
public:
    // The probe keeps a reference to the log, so the log has to be declared before the nodes and
    // outlive them.
    DrawProbe(std::string name, std::vector<std::string>& log) : m_log(log) { setName(name); }
    void draw(engine::Renderer&, const engine::Transform&) override { m_log.push_back(getName()); }

private:
    std::vector<std::string>& m_log;
};

// Reads the stored order of the children without drawing them.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> result;
    for (const auto& child : parent.getChildren())
        result.push_back(child->getName());
    return result;
}

TEST_F(NodeTest, ChildrenDrawByZThenInTheOrderOfAdding) {
    std::vector<std::string> log;
    const auto parent = make<DrawProbe>("parent", log);
    parent->addChild(make<DrawProbe>("a", log), 1);
    parent->addChild(make<DrawProbe>("b", log), -1);
    parent->addChild(make<DrawProbe>("c", log), 1);
    parent->addChild(make<DrawProbe>("d", log), 0);
    parent->addChild(make<DrawProbe>("e", log), -1);
    // Children below z 0 draw before the parent and the others after it; equal z keeps the order
    // of adding, so b comes before e and a before c.
    parent->visit(engine::renderer(), {});
    EXPECT_THAT(log, ElementsAre("b", "e", "parent", "d", "a", "c"));

    // A new z puts the child behind those already at that z.
    parent->getChildByName("a")->setLocalZOrder(1);
    // The child "a" had z 1 already. Setting the same value again still moves it behind c.
    EXPECT_THAT(names(*parent), ElementsAre("b", "e", "d", "c", "a"));

    log.clear();
    parent->getChildByName("d")->setVisible(false);
    parent->visit(engine::renderer(), {});
    EXPECT_THAT(log, ElementsAre("b", "e", "parent", "c", "a"));
}

TEST_F(NodeTest, TagsAndNamesFindDirectChildrenFirst) {
    const auto parent = Node::create();
    EXPECT_EQ(parent->getTag(), Node::kNoTag);
    EXPECT_EQ(Node::kNoTag, -1);

    const auto first = Node::create();
    const auto deep = Node::create();
    deep->setName("x");
    deep->setTag(7);
    first->addChild(deep);
    parent->addChild(first);
    const auto direct = Node::create();
    parent->addChild(direct, 0, "x");
    const auto twin = Node::create();
    parent->addChild(twin, 0, 8);
    parent->addChild(Node::create(), 0, 8);

    // The nested "x" sits under a child added earlier, yet the direct child wins.
    EXPECT_EQ(parent->getChildByName("x"), direct.get());
    // Would close a ring, since parent holds first and first holds deep. The call has to leave
    // parent without a parent.
    deep->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr) << "no node goes below itself";
    EXPECT_EQ(first->getChildByName("x"), deep.get());
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), twin.get());

    // Tag 7 belongs to a grandchild and 99 to nobody, so neither call removes anything.
    parent->removeChildByTag(7);
    parent->removeChildByTag(99);
    EXPECT_EQ(parent->getChildrenCount(), 4u);
    // Two children carry tag 8; one call takes away just the one added first.
    parent->removeChildByTag(8);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(twin->getParent(), nullptr);
}

// One placement and one point: local is given in the node's own space, and world is where it must
// land when the parent stands at (100, 200) and the node measures 40 x 20.
struct PlaceCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    float rotation;
    Vec2 scale;
    bool ignoreAnchor;
    Vec2 local;
    Vec2 world;
};

TEST_F(NodeTest, TransformsPlaceFromTheParentsLowerLeftAndTurnClockwise) {
    // In "clockwise", a quarter turn takes (10, 0) to (0, -10), which gives (100, 190). In "scaled
    // about anchor", the anchor is at (20, 10), so (40, 20) lies (20, 10) away from it; scaled by
    // 2 and 3 that is (40, 30), which gives (140, 230).
    const PlaceCase cases[] = {
        {"lower left", {10, 20}, {0, 0}, 0, {1, 1}, false, {0, 0}, {110, 220}},
        {"anchor at centre", {10, 20}, {0.5f, 0.5f}, 0, {1, 1}, false, {20, 10}, {110, 220}},
        {"anchor ignored", {10, 20}, {0.5f, 0.5f}, 0, {1, 1}, true, {0, 0}, {110, 220}},
        {"clockwise", {0, 0}, {0, 0}, 90, {1, 1}, false, {10, 0}, {100, 190}},
        {"scaled about anchor", {0, 0}, {0.5f, 0.5f}, 0, {2, 3}, false, {40, 20}, {140, 230}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parent = Node::create();
        parent->setPosition(100, 200);
        const auto node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setRotation(c.rotation);
        node->setScale(c.scale.x, c.scale.y);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        parent->addChild(node);

        const Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3);
        EXPECT_NEAR(world.y, c.world.y, 1e-3);
        const Vec2 back = node->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        // The test points are chosen in the node's space, one just inside the lower left corner
        // and one just left of it, so they suit each case whatever its turn or scale.
        EXPECT_TRUE(node->hitTest(node->convertToWorldSpace({1, 1})));
        EXPECT_FALSE(node->hitTest(node->convertToWorldSpace({-1, 1})));
    }
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
    const auto node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    // The centre is at (100, 100), so the corner lies at (100 - 20, 100 - 10). A quarter turn
    // swaps width and height and moves the corner to (90, 80).
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(80, 90, 40, 20));
    node->setRotation(90);
    const auto box = node->getBoundingBox();
    EXPECT_NEAR(box.x, 90, 1e-3);
    EXPECT_NEAR(box.y, 80, 1e-3);
    EXPECT_NEAR(box.width, 20, 1e-3);
    EXPECT_NEAR(box.height, 40, 1e-3);
    // A hidden node keeps its box.
    node->setVisible(false);
    EXPECT_NEAR(node->getBoundingBox().width, 20, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    for (const bool cascade : {false, true}) {
        SCOPED_TRACE(cascade);
        const auto parent = Node::create();
        parent->setOpacity(128);
        parent->setColor({255, 0, 128});
        parent->setCascadeOpacityEnabled(cascade);
        parent->setCascadeColorEnabled(cascade);
        const auto child = Node::create();
        child->setOpacity(128);
        parent->addChild(child);
        // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. The child's own
        // colour is white, so with cascading it shows the parent's colour unchanged.
        EXPECT_EQ(child->getDisplayedOpacity(), cascade ? 64 : 128);
        EXPECT_EQ(child->getDisplayedColor(), cascade ? engine::Color({255, 0, 128}) : engine::kWhite);
    }
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    const auto parent = Node::create();
    const auto child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    EXPECT_TRUE(child->isPaused());
    m_scene->addChild(parent);
    // The child enters along with its parent as soon as the parent joins the running scene; no
    // step is needed. Leaving works the same way.
    EXPECT_TRUE(child->isRunning());
    EXPECT_FALSE(child->isPaused());
    EXPECT_EQ(child->getScene(), m_scene.get());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getScene(), nullptr);
}

TEST_F(NodeTest, ANodeMayRemoveItselfInItsOwnCallbackAndGoOn) {
    bool destroyed = false;
    struct Watched : Node {
        bool* flag;
        explicit Watched(bool* f) : flag(f) {}
        // The flag is written during destruction, so the bool has to outlive the node.
        ~Watched() override { *flag = true; }
    };
    {
        const auto node = make<Watched>(&destroyed);
        m_scene->addChild(node);
        // A plain pointer is captured, so the schedule adds no reference of its own that could
        // hide when the node is let go.
        node->schedule("self", engine::Timing::everyFrame(), [raw = node.get()](float) {
            raw->removeFromParent();
            // Still alive: the frame keeps it.
            raw->setName("after");
            raw->unschedule("self");
        });
    }
    // One frame has to do both: run the callback to its end and then destroy the node.
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeTest, WhatARemovedTreeHeldIsGoneWhenTheFrameObjectsAre) {
    struct Watched : Node {
        bool* flag;
        explicit Watched(bool* f) : flag(f) {}
        ~Watched() override { *flag = true; }
    };
    // The moments at which the tree can be taken down. The last one also asks for no cleanup, and
    // the schedules and actions must still let go of what they hold.
    enum class From { BetweenFrames, ASchedule, AnAction, BetweenFramesWithoutCleanup };
    for (const From from : {From::BetweenFrames, From::ASchedule, From::AnAction, From::BetweenFramesWithoutCleanup}) {
        SCOPED_TRACE(static_cast<int>(from));
        bool destroyed = false;
        bool goneInTime = false;
        const engine::Owner owner;
        // A plain pointer, because a counted one would keep the tree alive. It is valid until
        // close has removed the table.
        Node* table = nullptr;
        {
            const auto made = Node::create();
            table = made.get();
            m_scene->addChild(made);
            const auto layer = Node::create();
            const auto picture = make<Watched>(&destroyed);
            layer->addChild(picture);
            table->addChild(layer);
            // A schedule that holds a counted pointer to a child, as an animation's frame loop does.
            layer->schedule("frames", engine::Timing::everyFrame(), [picture](float) {});
            layer->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([picture] {}))));
        }
        const auto close = [&] {
            const bool cleanup = from != From::BetweenFramesWithoutCleanup;
            table->removeAllChildren(cleanup);
            table->removeFromParent(cleanup);
            // Copies destroyed at the moment this callback runs. If the picture were destroyed
            // later, goneInTime would stay false even though destroyed turned true.
            engine::afterFrameObjects(owner, [&] { goneInTime = destroyed; });
        };
        // A separate node starts the closing, so the schedule or action that runs close is not
        // part of the tree being removed.
        const auto scheduled = Node::create();
        m_scene->addChild(scheduled);
        if (from == From::ASchedule) scheduled->scheduleOnce("close", 0, close);
        if (from == From::AnAction) scheduled->runAction(engine::CallFunc::create(close));
        step();
        // The first step has let the tree run for a frame. Here close is called outside any frame,
        // so another step is needed for its callback to run.
        if (from == From::BetweenFrames || from == From::BetweenFramesWithoutCleanup) {
            close();
            step();
        }
        EXPECT_TRUE(goneInTime) << "the tree and what its schedules and actions held are gone first";
        // Takes the helper out of the scene, which all the cases share, before the next one
        // starts.
        scheduled->removeFromParent();
    }
}

TEST_F(NodeTest, SchedulesWaitUntilTheNodeRunsAndRescheduleKeepsOne) {
    const auto node = Node::create();
    int fired = 0;
    node->schedule("tick", engine::Timing::every(0.1f), [&](float) { ++fired; });
    // The name is already in use, so the first callback stays: had this one taken over, each
    // firing would add 100 and the total below could not be 5.
    node->schedule("tick", engine::Timing::every(0.1f), [&](float) { fired += 100; });
    step(30);
    EXPECT_EQ(fired, 0);
    m_scene->addChild(node);
    // The 30 frames before the node was added do not count towards the interval; these 30 give the
    // five firings.
    step(30);
    EXPECT_EQ(fired, 5);
    node->removeFromParent();
    step(30);
    EXPECT_EQ(fired, 5);
}

} // namespace
