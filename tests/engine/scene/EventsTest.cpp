/*
 * Sends touches and keys through the event dispatcher and checks which listeners hear them and in
 * what order. Recorder listeners write "name:phase" into the fixture's m_log. A listener is
 * registered either with a node, whose place in the scene decides its turn, or with an Owner and a
 * fixed priority. What a listener returns when a touch begins settles whether it hears the rest of
 * that touch, so tests vary that answer and the swallow setting.
 */
#include "engine/scene/Events.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class EventsTest : public test::SceneTest {
protected:
    /// A listener that writes "name:phase" and takes the touch when `take`.
    Ref<TouchListener> recorder(const std::string& name, bool take = true, bool swallow = false) {
        auto listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // Returning false declines the touch, and the later phases are then not sent to this
        // listener. The name is captured by value because the callbacks run long after this call
        // has returned.
        listener->onTouchBegan = [this, name, take](const Touch&) {
            m_log.push_back(name + ":began");
            return take;
        };
        listener->onTouchMoved = [this, name](const Touch&) { m_log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](const Touch&) { m_log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](const Touch&) { m_log.push_back(name + ":cancelled"); };
        return listener;
    }

    Ref<Node> child(Node* parent, int z = 0) {
        auto node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Holds the listeners that have a fixed priority and no node. It lives as long as the fixture,
    // so they stay registered for the whole test unless removed.
    Owner m_owner;
};

TEST_F(EventsTest, TopmostFirstWithNegativeFixedPrioritiesBeforeTheSceneGraph) {
    const auto a = child(m_scene);
    const auto b = child(m_scene, 1);
    // With z = -1, c lies behind its own parent a, while d lies in front of it. The nodes draw as
    // c, a, d, b, and touches go the other way: b, d, a, c.
    const auto c = child(a, -1);
    const auto d = child(a);
    // The recorders decline the touch, so it travels through the whole list and no "ended" line
    // appears.
    for (const auto& [name, node] : {std::pair{"a", a}, {"b", b}, {"c", c}, {"d", d}})
        eventDispatcher().addListener(recorder(name, false), node.get());
    eventDispatcher().addListener(recorder("after", false), m_owner, 3);
    eventDispatcher().addListener(recorder("first", false), m_owner, -5);
    eventDispatcher().addListener(recorder("second", false), m_owner, -1);
    tap({10, 10});
    EXPECT_THAT(m_log,
                ElementsAre("first:began", "second:began", "b:began", "d:began", "a:began", "c:began", "after:began"));
}

// The three nodes share one z, so the one added last is on top. It takes the touch without
// swallowing, so middle is asked too; middle swallows, so low hears nothing. Both takers then get
// the end of the touch.
TEST_F(EventsTest, OnlyASwallowingTakerStopsTheOthers) {
    const auto low = child(m_scene);
    const auto middle = child(m_scene);
    const auto top = child(m_scene);
    eventDispatcher().addListener(recorder("low"), low.get());
    eventDispatcher().addListener(recorder("middle", true, true), middle.get());
    eventDispatcher().addListener(recorder("top"), top.get());
    tap({10, 10});
    EXPECT_THAT(m_log, ElementsAre("top:began", "middle:began", "top:ended", "middle:ended"));
}

TEST_F(EventsTest, ATouchStaysWithWhoeverTookItsStart) {
    const auto button = child(m_scene);
    // A hidden node still hears touches: "button:began" is expected all the same.
    button->setVisible(false);
    eventDispatcher().addListener(recorder("button", true, true), button.get());
    touch(1, TouchPhase::Began, {10, 10});
    // A mask over everything appears while the finger is down.
    const auto mask = child(m_scene, 100);
    eventDispatcher().addListener(recorder("mask", true, true), mask.get());
    eventDispatcher().addListener(recorder("fixed", true, true), m_owner, -10);
    // The same touch id goes on to the button, although the mask and the fixed listener would both
    // come before it for a new touch.
    touch(1, TouchPhase::Moved, {20, 20});
    touch(1, TouchPhase::Ended, {20, 20});
    EXPECT_THAT(m_log, ElementsAre("button:began", "button:moved", "button:ended"));
    m_log.clear();
    // A new id is offered afresh: the fixed listener with priority -10 comes first and swallows
    // it, so neither mask nor button hears it.
    touch(2, TouchPhase::Began, {20, 20});
    touch(2, TouchPhase::Cancelled, {20, 20});
    EXPECT_THAT(m_log, ElementsAre("fixed:began", "fixed:cancelled"));
}

TEST_F(EventsTest, NodesOffTheRunningSceneHearNothing) {
    const auto detached = Node::create();
    eventDispatcher().addListener(recorder("detached"), detached.get());
    const auto covered = child(m_scene);
    eventDispatcher().addListener(recorder("covered"), covered.get());
    director().pushScene(Scene::create());
    step();
    // One listener's node was never added to a scene and the other's scene is covered. The second
    // stays registered and hears again once its scene is uncovered.
    tap({10, 10});
    EXPECT_THAT(m_log, IsEmpty());
    director().popScene();
    step();
    tap({10, 10});
    EXPECT_THAT(m_log, ElementsAre("covered:began", "covered:ended"));
}

TEST_F(EventsTest, ListenersEndWithTheirOwners) {
    {
        // The inner block ends the test's own reference, so that after removeFromParent nothing
        // here keeps the node.
        const auto node = child(m_scene);
        eventDispatcher().addListener(recorder("node"), node.get());
        node->removeFromParent();
    }
    auto owner = std::make_unique<Owner>();
    eventDispatcher().addListener(recorder("owner"), *owner, -1);
    step();
    // Destroyed after the step, so this listener has to be gone without another frame to tidy up.
    owner.reset();
    tap({10, 10});
    EXPECT_THAT(m_log, IsEmpty());
    EXPECT_EQ(eventDispatcher().listenerCount(), 0u);
}

TEST_F(EventsTest, RemovingAllListenersInsideACallbackSparesTheEnginesOwn) {
    auto clearing = recorder("clearing", false);
    // Replaces the recorder's own callback with one that empties the dispatcher while the touch is
    // still being handed round. "program" is next in line and must already be skipped in the first
    // tap; "engine" survives because of its origin and hears both taps.
    clearing->onTouchBegan = [this](const Touch&) {
        m_log.push_back("clearing:began");
        eventDispatcher().removeAllListeners();
        return false;
    };
    eventDispatcher().addListener(clearing, m_owner, -2);
    eventDispatcher().addListener(recorder("program", false), m_owner, -1);
    eventDispatcher().addListener(recorder("engine", false), m_owner, 1, ListenerOrigin::Engine);
    tap({10, 10});
    tap({10, 10});
    EXPECT_THAT(m_log, ElementsAre("clearing:began", "engine:began", "engine:began"));
}

TEST_F(EventsTest, TouchesArriveInDesignUnitsWithYUp) {
    std::vector<Vec2> seen;
    auto listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch& t) {
        seen.push_back(t.getLocation());
        return true;
    };
    listener->onTouchMoved = [&](const Touch& t) { seen.push_back(t.getDelta()); };
    listener->onTouchEnded = [&](const Touch& t) { seen.push_back(t.getStartLocation()); };
    eventDispatcher().addListener(listener, m_owner, -1);
    // The design is twice the 800 x 480 window. (100, 80) becomes x = 200 and y = (480 - 80) * 2 =
    // 800; the move by (10, -10) becomes (20, 20), since up is positive. The start location is
    // unchanged at the end.
    director().setDesignSize({1600, 960});
    director().touch(0, TouchPhase::Began, {100, 80});
    director().touch(0, TouchPhase::Moved, {110, 70});
    director().touch(0, TouchPhase::Ended, {110, 70});
    EXPECT_THAT(seen, ElementsAre(Vec2(200, 800), Vec2(20, 20), Vec2(200, 800)));
}

TEST_F(EventsTest, TheBackKeyArrivesOnRelease) {
    std::vector<std::string> keys;
    auto listener = KeyListener::create();
    listener->onKeyPressed = [&](KeyCode code) { keys.push_back(fmt::format("pressed {}", static_cast<int>(code))); };
    listener->onKeyReleased = [&](KeyCode code) { keys.push_back(fmt::format("released {}", static_cast<int>(code))); };
    const auto node = child(m_scene);
    eventDispatcher().addListener(listener, node.get());
    director().key(KeyCode::Back, false);
    director().key(KeyCode::Back, true);
    // The code is written as a number, so this also pins KeyCode::Back to 6.
    EXPECT_THAT(keys, ElementsAre("pressed 6", "released 6"));
}

} // namespace
