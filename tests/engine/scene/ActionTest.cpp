/*
 * Runs actions on nodes for a counted number of frames and checks where they leave the node, when
 * callbacks fire and which actions are still alive. Actions are handed to a node with runAction,
 * advance when the scene is stepped, and leave the shared action manager once finished or stopped.
 * Frame counts are chosen to fall just past an action's end or clearly inside it, so changing a
 * duration means revisiting the steps around it.
 */
#include "engine/scene/ActionManager.h"
#include "engine/scene/Ease.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using testing::ElementsAre;

class ActionTest : public test::SceneTest {
protected:
    // The node joins the scene first because actions do not advance on a node outside it.
    Ref<Node> runningNode() {
        auto node = Node::create();
        m_scene->addChild(node);
        return node;
    }
};

// One row of the table: a label for failure messages, a factory that builds the action when its
// turn comes, and a test of the node once the action is over.
struct EndCase {
    const char* what;
    std::function<Ref<Action>()> action;
    std::function<bool(const Node&)> check;
};

TEST_F(ActionTest, EachActionEndsWhereItSays) {
    // Every row starts from position (10, 10), scale 2, rotation 300, opacity 100 and colour (100,
    // 200, 100). Scaling by 2 thus ends at 4. Rotating to -90 goes back 30 degrees to 270, the
    // same direction, while rotating by 450 ends at 750: the angle is not wrapped.
    const EndCase cases[] = {
        {"move to",
         [] {
             return MoveTo::create(0.5f, {30, 40});
         },
         [](const Node& n) { return n.getPosition() == Vec2(30, 40); }},
        {"move by",
         [] {
             // Relative to the start: 10 + 30 and 10 + 40.
             return MoveBy::create(0.5f, {30, 40});
         },
         [](const Node& n) { return n.getPosition() == Vec2(40, 50); }},
        {"scale to", [] { return ScaleTo::create(0.5f, 2, 3); },
         [](const Node& n) { return n.getScaleX() == 2 && n.getScaleY() == 3; }},
        {"scale by", [] { return ScaleBy::create(0.5f, 2); },
         [](const Node& n) { return n.getScaleX() == 4 && n.getScaleY() == 4; }},
        {"rotate to, the short way", [] { return RotateTo::create(0.5f, -90); },
         [](const Node& n) { return std::abs(n.getRotation() - 270) < 1e-3; }},
        {"rotate by", [] { return RotateBy::create(0.5f, 450); },
         [](const Node& n) { return std::abs(n.getRotation() - 750) < 1e-3; }},
        {"fade out", [] { return FadeOut::create(0.5f); }, [](const Node& n) { return n.getOpacity() == 0; }},
        {"fade in", [] { return FadeIn::create(0.5f); }, [](const Node& n) { return n.getOpacity() == 255; }},
        {"fade to", [] { return FadeTo::create(0.5f, 10); }, [](const Node& n) { return n.getOpacity() == 10; }},
        {"tint to", [] { return TintTo::create(0.5f, 10, 20, 30); },
         [](const Node& n) {
             return n.getColor() == Color{10, 20, 30};
         }},
        {"tint by", [] { return TintBy::create(0.5f, -55, -300, 0); },
         [](const Node& n) {
             // 100 - 55 is 45, and 200 - 300 stops at 0 instead of wrapping round.
             return n.getColor() == Color{45, 0, 100};
         }},
        {"jump to",
         [] {
             return JumpTo::create(0.5f, {50, 10}, 30, 3);
         },
         [](const Node& n) { return n.getPosition() == Vec2(50, 10); }},
        {"jump by",
         [] {
             // The jumps' height is gone by the end, leaving just the offset added to (10, 10).
             return JumpBy::create(0.5f, {50, 10}, 30, 3);
         },
         [](const Node& n) { return n.getPosition() == Vec2(60, 20); }},
        {"bezier to",
         [] {
             // The first two points bend the curve; the node ends on the third.
             return BezierTo::create(0.5f, {{0, 100}, {100, 100}, {70, 0}});
         },
         [](const Node& n) { return n.getPosition() == Vec2(70, 0); }},
        {"bezier by",
         [] {
             return BezierBy::create(0.5f, {{0, 100}, {100, 100}, {70, 0}});
         },
         [](const Node& n) { return n.getPosition() == Vec2(80, 10); }},
        {"place",
         [] {
             return Place::create({5, 6});
         },
         [](const Node& n) { return n.getPosition() == Vec2(5, 6); }},
        {"hide", [] { return Hide::create(); }, [](const Node& n) { return !n.isVisible(); }},
        {"toggle", [] { return ToggleVisibility::create(); }, [](const Node& n) { return !n.isVisible(); }},
        {"remove self", [] { return RemoveSelf::create(); }, [](const Node& n) { return !n.getParent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto node = runningNode();
        // None of these is a node's default, so an action that ignored the starting value would
        // end somewhere else.
        node->setPosition(10, 10);
        node->setScale(2);
        node->setRotation(300);
        node->setOpacity(100);
        node->setColor({100, 200, 100});
        node->runAction(c.action());
        // Outlasts the half second of the longest action in the table.
        step(40);
        EXPECT_TRUE(c.check(*node));
        // A finished action must be let go, or the manager would go on stepping it.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, ActionsWaitForTheNodeToRunAndGoOnWhileItIsHidden) {
    const auto node = Node::create();
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    // These frames would be plenty for the move if the node were in the scene.
    step(60);
    EXPECT_EQ(node->getPositionX(), 0);
    node->setVisible(false);
    m_scene->addChild(node);
    step(40);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTest, StoppingANodesActionsLeavesItsChildren) {
    const auto parent = runningNode();
    const auto child = Node::create();
    parent->addChild(child);
    // runAction returns the action that runs, so the tag can be set on it directly.
    parent->runAction(MoveBy::create(1, {60, 0}))->setTag(3);
    parent->runAction(RotateBy::create(1, 60));
    child->runAction(MoveBy::create(1, {60, 0}));
    step(10);
    parent->stopActionByTag(3);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 1u);
    parent->stopAllActions();
    step(10);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    // More than the first ten frames could give, so the child went on moving after its parent's
    // actions were stopped.
    EXPECT_GT(child->getPositionX(), 15);
}

TEST_F(ActionTest, ActionsDueInOneFrameRunInStartOrderAndZeroLengthOnesWaitForTheTick) {
    std::vector<int> order;
    const auto a = runningNode();
    const auto b = runningNode();
    // The starts alternate between the two nodes, so the expected 1, 2, 3 shows one order over all
    // nodes and not one node after another.
    b->runAction(CallFunc::create([&] { order.push_back(1); }));
    a->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] { order.push_back(2); })));
    b->runAction(MoveTo::create(0, {5, 5}));
    a->runAction(CallFunc::create([&] { order.push_back(3); }));
    // runAction itself carries nothing out, not even a callback or a move of zero length.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    step();
    // The zero delay in front of the second callback does not push it into a later frame.
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(b->getPosition(), Vec2(5, 5));
    EXPECT_EQ(actionManager().size(), 0u);
}

TEST_F(ActionTest, OneActionServesSeveralSequencesAndRunsAgain) {
    const auto move = MoveBy::create(0.25f, {10, 0});
    int calls = 0;
    const auto count = CallFunc::create([&] { ++calls; });
    const auto node = runningNode();
    const auto other = runningNode();
    // The same move object stands twice in one sequence and once in another, so its progress must
    // not be shared between the places it is used.
    node->runAction(Sequence::create(move, count, move, count));
    other->runAction(Sequence::create(move, count));
    // Running it while it runs elsewhere runs a copy.
    Action* first = node->runAction(move);
    Action* second = other->runAction(move);
    EXPECT_NE(first, second);
    step(40);
    // Two moves in the sequence and one run beside it make 30. They overlap in time, so relative
    // moves on one node have to add up and not overwrite each other. The other node gets 10 + 10.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 20, 1e-3);
    EXPECT_EQ(calls, 3);
    // The action has finished by now and starts afresh, adding another 10.
    node->runAction(move);
    step(20);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
}

TEST_F(ActionTest, BlinkRestoresVisibilityAtItsEndAndWhenStopped) {
    for (const bool visible : {true, false}) {
        const auto node = runningNode();
        node->setVisible(visible);
        node->runAction(Blink::create(0.5f, 3));
        std::set<bool> seen;
        // Stops short of the half second, so both states must be seen while the blink is still
        // running; the five frames further down finish it.
        for (int i = 0; i < 29; ++i) {
            step();
            seen.insert(node->isVisible());
        }
        EXPECT_EQ(seen.size(), 2u);
        step(5);
        EXPECT_EQ(node->isVisible(), visible);

        node->runAction(Blink::create(1, 5));
        step(7);
        // Stopped part way, the blink must put back the visibility it found, whichever half of a
        // flash it was in.
        node->stopAllActions();
        EXPECT_EQ(node->isVisible(), visible);
    }
}

TEST_F(ActionTest, AnEaseMayWrapASequenceAndOvershootYetEachCallbackFiresOnce) {
    // Several of these curves run below 0, past 1 or back on themselves, which carries the
    // sequence over the same callback more than once.
    const EaseCurve curves[] = {EaseCurve::ElasticOut, EaseCurve::ElasticInOut, EaseCurve::BackIn,
                                EaseCurve::BackInOut,  EaseCurve::BounceOut,    EaseCurve::ExponentialIn,
                                EaseCurve::SineInOut,  EaseCurve::InOut};
    for (const auto curve : curves) {
        SCOPED_TRACE(static_cast<int>(curve));
        std::vector<int> fired;
        const auto node = runningNode();
        node->runAction(
            Ease::create(curve,
                         Sequence::create(CallFunc::create([&] { fired.push_back(0); }), MoveBy::create(0.5f, {100, 0}),
                                          CallFunc::create([&] { fired.push_back(1); }), MoveBy::create(0.5f, {100, 0}),
                                          CallFunc::create([&] { fired.push_back(2); })),
                         0.3f));
        step(70);
        // Callbacks stand at the start, middle and end. The middle one is easily repeated, as a
        // swinging curve can cross the halfway point again.
        EXPECT_THAT(fired, ElementsAre(0, 1, 2));
        EXPECT_NEAR(node->getPositionX(), 200, 1e-3);
    }
}

TEST_F(ActionTest, EasingsStartAtZeroAndEndAtOne) {
    // Walks the enumerators by number, so a curve declared after BackInOut would not be covered.
    for (int curve = 0; curve <= static_cast<int>(EaseCurve::BackInOut); ++curve) {
        SCOPED_TRACE(curve);
        EXPECT_NEAR(ease(static_cast<EaseCurve>(curve), 0, 0), 0, 2e-3);
        EXPECT_NEAR(ease(static_cast<EaseCurve>(curve), 1, 0), 1, 2e-3);
    }
    // The Back curves must leave the range from 0 to 1 on the way: BackOut above its end, BackIn
    // below its start.
    EXPECT_GT(ease(EaseCurve::BackOut, 0.7f, 0), 1);
    EXPECT_LT(ease(EaseCurve::BackIn, 0.2f, 0), 0);
    // Here the third argument matters: with a rate of 2, In lags behind the straight line at
    // halfway and Out runs ahead of it.
    EXPECT_LT(ease(EaseCurve::In, 0.5f, 2), 0.5f);
    EXPECT_GT(ease(EaseCurve::Out, 0.5f, 2), 0.5f);
}

TEST_F(ActionTest, CompositesTakeTheirTime) {
    const auto node = runningNode();
    int rounds = 0;
    const auto round = Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }));
    node->runAction(Repeat::create(round, 3));
    node->runAction(Spawn::create(MoveBy::create(0.5f, {50, 0}), RotateBy::create(1, 90)));
    step(32);
    // A round takes a quarter of a second, so just over half a second holds two; the third needs
    // 0.75.
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(node->getPositionX(), 50);
    step(30);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getRotation(), 90);
    // A spawn lasts as long as its longest part: the move is over at half a second, but the
    // rotation keeps it alive for the full one.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // The endless action holds a reference to this local and is still running at the end, so no
    // frame may be stepped once the test body is left.
    int forever = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++forever; }))));
    node->runAction(Speed::create(MoveBy::create(1, {100, 0}), 2));
    step(64);
    EXPECT_EQ(forever, 10);
    // Starts from the 50 reached above. At double speed the one-second move is over in half a
    // second and adds its full 100.
    EXPECT_EQ(node->getPositionX(), 150);
    // The endless repeat is the one left.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, AReversedSequenceTakesTheNodeBack) {
    const auto node = runningNode();
    node->setPosition(100, 100);
    const auto there =
        Sequence::create(MoveBy::create(0.25f, {50, 0}), RotateBy::create(0.25f, 90),
                         EaseBackOut::create(ScaleBy::create(0.25f, 2)), JumpBy::create(0.25f, {0, 20}, 10, 2));
    // The reverse undoes the steps last to first: the jump, the scale, the rotation, then the
    // move.
    node->runAction(Sequence::create(there, there->reverse()));
    // Has to land right where the way out ends: a little later the reversed jump would already be
    // lifting the node off 120.
    step(61);
    EXPECT_NEAR(node->getPositionX(), 150, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 120, 1e-3);
    EXPECT_NEAR(node->getRotation(), 90, 1e-3);
    EXPECT_NEAR(node->getScale(), 2, 1e-3);
    step(61);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    // Scaling by 2 is undone by scaling by a half, which brings the node back to 1.
    EXPECT_NEAR(node->getScale(), 1, 1e-3);
}

TEST_F(ActionTest, ACallbackMayStopItsOwnSequenceOrRemoveItsNode) {
    const auto node = runningNode();
    int after = 0;
    // The callback takes a raw pointer so that the node's own action does not keep the node alive;
    // `node` outlives the frames stepped here.
    node->runAction(Sequence::create(CallFunc::create([raw = node.get()] { raw->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })));
    const auto other = runningNode();
    // The node leaves the scene in mid-sequence, while `other` keeps it alive for the check of its
    // parent.
    other->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(other->getParent(), nullptr);
    // Removing a node discards its actions and does not just pause them, so neither sequence is
    // left in the manager.
    EXPECT_EQ(actionManager().size(), 0u);
}

} // namespace
