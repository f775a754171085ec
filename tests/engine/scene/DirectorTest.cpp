/*
 * Drives the director one frame at a time and checks what each frame does to the scene stack, the
 * clock, address opening and the design size. Probe scenes write their enter, leave and release
 * hooks into the fixture's m_log, so a test compares the order of hooks as a list of strings.
 * Requests such as pushScene take effect in the next step, so tests ask first, step, then look.
 * Many tests clear m_log once the scenes are set up, so that the list holds just the hooks of the
 * change at hand.
 */
#include "engine/scene/Director.h"
#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/Transition.h"
#include "tests/engine/scene/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::director;
using engine::make;
using engine::Ref;
using engine::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

class DirectorTest : public test::SceneTest {
protected:
    // All probes of a test share m_log, which is what makes the order between different scenes
    // visible.
    Ref<test::Probe> probe(const std::string& name) { return make<test::Probe>(name, m_log); }
};

// Two requests in one frame: a is pushed and then replaced by b before the frame ends. The count
// becomes 2, the fixture's own scene plus b, and a leaves no line in the log because it is never
// entered.
TEST_F(DirectorTest, SceneChangesWaitForTheFrameEndAndOnlyTheLastTargetEnters) {
    const auto a = probe("a");
    const auto b = probe("b");
    director().pushScene(a);
    director().replaceScene(b);
    EXPECT_EQ(director().runningScene(), m_scene.get());
    EXPECT_THAT(m_log, IsEmpty());
    step();
    EXPECT_EQ(director().runningScene(), b.get());
    EXPECT_EQ(director().sceneCount(), 2u);
    EXPECT_THAT(m_log, ElementsAre("b:enter", "b:entered"));
    EXPECT_FALSE(a->isRunning());
}

TEST_F(DirectorTest, CoverAndUncoverFireTheHooksAndPoppedScenesGoFirst) {
    // The root is a probe too, so that its hooks show.
    const auto root = probe("root");
    director().replaceScene(root);
    step();
    m_log.clear();

    auto top = probe("top");
    director().pushScene(top);
    // Drops the test's own reference. While it lasted, popping could not destroy the scene and
    // "top:released" would be missing below.
    top = nullptr;
    step();
    EXPECT_THAT(m_log, ElementsAre("root:leaving", "root:exit", "top:enter", "top:entered"));
    m_log.clear();

    director().popScene();
    step();
    EXPECT_THAT(m_log, ElementsAre("top:leaving", "top:exit", "top:released", "root:enter", "root:entered"));
    EXPECT_EQ(director().runningScene(), root.get());
}

// Both pops are asked for with the root alone on the stack, so the step must leave the log empty
// and the count at 1.
TEST_F(DirectorTest, PoppingAtTheRootDoesNothing) {
    const auto root = probe("root");
    director().replaceScene(root);
    step();
    m_log.clear();
    director().popToRootScene();
    director().popScene();
    step();
    EXPECT_THAT(m_log, IsEmpty());
    EXPECT_EQ(director().runningScene(), root.get());
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(DirectorTest, PopToRootReleasesEveryScenAboveTheRootBeforeItsHook) {
    const auto root = probe("root");
    director().replaceScene(root);
    step();
    director().pushScene(probe("one"));
    step();
    director().pushScene(probe("two"));
    step();
    m_log.clear();
    director().popToRootScene();
    step();
    // Scene "two" was running, so it leaves and exits before its release. Scene "one" had already
    // exited when "two" covered it, so its release is its sole line here.
    EXPECT_THAT(m_log,
                ElementsAre("two:leaving", "two:exit", "two:released", "one:released", "root:enter", "root:entered"));
}

/// Hooks of a transition, through the whole of it; the fade and the page-turn behave alike.
TEST_F(DirectorTest, TransitionsEnterAtTheStartAndFinishAtTheEnd) {
    for (const bool pageTurn : {false, true}) {
        SCOPED_TRACE(pageTurn ? "page turn" : "fade");
        auto old = probe("old");
        director().replaceScene(old);
        step();
        m_log.clear();

        const auto next = probe("new");
        director().replaceScene(pageTurn ? Ref<Scene>(engine::TransitionPageTurn::create(0.5f, next))
                                         : Ref<Scene>(engine::TransitionFade::create(0.5f, next)));
        // With this reference gone, the stack and the transition decide when the old scene is
        // released. The new scene stays held through next, so its pointer can still be compared at
        // the end.
        old = nullptr;
        step();
        EXPECT_THAT(m_log, ElementsAre("old:leaving", "new:enter"));
        EXPECT_TRUE(next->isRunning());
        m_log.clear();

        // The step above put the transition in place. These 29 frames stay just short of its half
        // second, and the next two carry it past the end.
        step(29);
        EXPECT_THAT(m_log, IsEmpty());
        step(2);
        EXPECT_THAT(m_log, ElementsAre("old:exit", "new:entered", "old:released"));
        EXPECT_EQ(director().runningScene(), next.get());
        // The finished transition leaves no entry of its own on the stack: the new scene stands
        // where the old one was.
        EXPECT_EQ(director().sceneCount(), 1u);
        m_log.clear();
    }
}

TEST_F(DirectorTest, APushedTransitionCoversAndPopUncovers) {
    const auto root = probe("root");
    director().replaceScene(root);
    step();
    m_log.clear();
    // Unlike a plain push, where the root exits before the top enters, both scenes run during the
    // transition, so "root:exit" comes after "top:enter".
    director().pushScene(engine::TransitionFade::create(0.1f, probe("top")));
    step(10);
    EXPECT_THAT(m_log, ElementsAre("root:leaving", "top:enter", "root:exit", "top:entered"));
    EXPECT_EQ(director().sceneCount(), 2u);
    m_log.clear();
    director().popScene();
    step();
    EXPECT_THAT(m_log, ElementsAre("top:leaving", "top:exit", "top:released", "root:enter", "root:entered"));
}

TEST_F(DirectorTest, ACoveredScenePausesItsSchedulesAndActions) {
    const auto node = engine::Node::create();
    m_scene->addChild(node);
    int fired = 0;
    node->schedule("count", engine::Timing::everyFrame(), [&](float) { ++fired; });
    // This owner is no node and belongs to no scene, so covering the scene must not pause what is
    // scheduled for it.
    const engine::Owner global;
    int globalFired = 0;
    engine::scheduler().schedule(global, "count", engine::Timing::everyFrame(), [&](float) { ++globalFired; });
    // The move has to be still under way when the scene is covered; had it ended, x could not grow
    // again after the pop.
    node->runAction(engine::MoveBy::create(1, {60, 0}));
    step(30);
    const int firedBefore = fired;
    const float xBefore = node->getPositionX();

    director().pushScene(Scene::create());
    // The push is carried out at the end of this frame, after schedules and actions have run once
    // more. The covered values are therefore read after this step and not before it.
    step();
    const int firedCovered = fired;
    const float xCovered = node->getPositionX();
    const int globalCovered = globalFired;
    step(30);
    EXPECT_EQ(globalFired, globalCovered + 30) << "schedules of other owners go on";
    EXPECT_EQ(fired, firedCovered);
    EXPECT_EQ(node->getPositionX(), xCovered);
    EXPECT_GT(firedBefore, 0);
    EXPECT_GT(xBefore, 0);

    director().popScene();
    // The first frame uncovers the scene at its end; the second is the one in which the node's
    // schedule and action go on.
    step(2);
    EXPECT_GT(fired, firedCovered);
    EXPECT_GT(node->getPositionX(), xCovered);
}

TEST_F(DirectorTest, AFrameDrainsJobsThenSchedulesThenActionsThenSceneChanges) {
    std::vector<std::string> order;
    const auto node = engine::Node::create();
    m_scene->addChild(node);
    engine::jobs().post(node->lifetime(), [&] { order.push_back("job"); });
    node->scheduleOnce("once", 0, [&] {
        order.push_back("schedule");
        // Pushed from inside a schedule, yet the scene enters in this same frame, once the actions
        // are done.
        director().pushScene(probe("next"));
    });
    node->runAction(engine::CallFunc::create([&] { order.push_back("action"); }));
    step();
    // The probe writes to m_log and not to order, so its lines are joined on here. "next:entered"
    // is dropped to leave one entry for each stage of the frame.
    m_log.erase(std::remove(m_log.begin(), m_log.end(), "next:entered"), m_log.end());
    order.insert(order.end(), m_log.begin(), m_log.end());
    EXPECT_THAT(order, ElementsAre("job", "schedule", "action", "next:enter"));
}

TEST_F(DirectorTest, AnAddressGoesToTheOpenerWholeAndToTheLogWithoutItsQuery) {
    const std::string url = "https://example.org/mobile/reset.html?uid=7&pwd=secret#token=also";
    std::vector<std::string> lines;
    // The listener refers to the local lines, so it has to be taken off before the test returns.
    // The same holds for the opener below, which refers to opened.
    engine::log::setListener([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    director().setUrlOpener(nullptr);
    director().openUrl(url);
    std::string opened;
    director().setUrlOpener([&](const std::string& address) { opened = address; });
    director().openUrl(url);
    director().setUrlOpener(nullptr);
    engine::log::setListener(nullptr);
    EXPECT_EQ(opened, url);
    // The call without an opener and the call with one give one log line between them. This is an
    // assertion that stops the test, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://example.org/mobile/reset.html"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("secret"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("token"), std::string::npos) << lines[0];
}

TEST_F(DirectorTest, DesignSizeChangesAtOnceAndTouchesFollowIt) {
    // No step is needed: the sizes, the scene's content size and the touch mapping are checked
    // straight away. Window point (400, 120) becomes x = 400 * 1920 / 800 = 960 and, with y turned
    // up, (480 - 120) * 1080 / 480 = 810.
    director().setDesignSize({1920, 1080});
    EXPECT_EQ(director().designSize(), engine::Size(1920, 1080));
    EXPECT_EQ(director().visibleSize(), engine::Size(1920, 1080));
    EXPECT_EQ(m_scene->getContentSize(), engine::Size(1920, 1080));
    // The window is 800 x 480: exact fit stretches each axis on its own.
    EXPECT_EQ(director().toDesign({400, 120}), engine::Vec2(960, 810));

    director().setDesignSize({800, 800}, engine::FitPolicy::NoBorder);
    // Filling 800 x 480 without borders takes the larger scale, 800 / 800 = 1, so 480 of the 800
    // design units fit in height. The rest is cut evenly, 160 below and 160 above, which makes the
    // window's bottom left (0, 160).
    EXPECT_EQ(director().visibleSize(), engine::Size(800, 480));
    EXPECT_EQ(director().visibleOrigin(), engine::Vec2(0, 160));
    EXPECT_EQ(director().toDesign({0, 480}), engine::Vec2(0, 160));

    // Bordering shows all of the design, with room at the sides.
    director().setDesignSize({480, 480}, engine::FitPolicy::ShowAll);
    // The smaller scale, 480 / 480 = 1, leaves 800 - 480 = 320 pixels over, 160 on each side.
    // Window x = 160 is therefore design x = 0, and a touch in the left border gives a negative x.
    EXPECT_EQ(director().visibleSize(), engine::Size(480, 480));
    EXPECT_EQ(director().toDesign({160, 480}), engine::Vec2(0, 0));
    EXPECT_EQ(director().toDesign({0, 0}), engine::Vec2(-160, 480));
}

TEST_F(DirectorTest, FramesAdvanceTheSteppedClockAndAreCounted) {
    const auto frames = director().frameCount();
    const double start = engine::clock().seconds();
    // 42 frames of 1/42 second add up to one second; the tolerance below takes up the rounding of
    // the float steps.
    step(42, 1.0f / 42);
    EXPECT_EQ(director().frameCount(), frames + 42);
    EXPECT_NEAR(engine::clock().seconds() - start, 1.0, 1e-4);
    director().stopLoop();
    // After stopLoop, steps no longer count as frames.
    step(5);
    EXPECT_EQ(director().frameCount(), frames + 42);
}

} // namespace
