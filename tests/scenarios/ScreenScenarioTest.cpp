// What the driver tells of the screen, and how it waits for it: wait and gone, text, tree, stats and shots.

#include "Classes/Kit/MBitmapFont.h"
#include "Classes/Kit/TurnClock.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "engine/render/Image.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeActions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "tests/scenarios/support/ScenarioFixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// SetUp only prepares the fonts and pictures, so each test builds its own scene with start() and
// then sends script lines through run(). A reply belongs to one command, in script order, which is
// why the tests compare whole lists.
class ScreenScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        addFonts();
        // The sizes carry into the expected values below: 100 x 50 gives the sprite boxes and the
        // texture bytes.
        addPicture("pictures/red.png", 100, 50, {220, 30, 30, 255});
        // Ten glyph cells of 10 x 20, for the figures 0 to 9 in that order.
        addPicture("pictures/digits.png", 100, 20, {255, 255, 255, 255});
    }
};

// Traced on the clock: the first wait gives up at 1 s, and gone answers at once because the banner
// is still hidden. The next wait ends at 2 s, the half-second one fails at 2.5 s, the text is
// found at 3 s and is gone at 5 s. The text command still reads the banner after it has been
// hidden, while wait with 0 checks the present screen and fails.
TEST_F(ScreenScenarioTest, WaitAndGoneRunFramesOnTheSteppedClockUntilTheTargetChanges) {
    start([](engine::Scene& scene) {
        // Shown from 2 s to 5 s; the text changes at 3 s.
        auto banner = engine::Label::createWithTTF("等待", "", 24);
        banner->setName("Banner");
        banner->setVisible(false);
        // CallFuncN passes in the node that runs the action, so the callback can change the label
        // without capturing it.
        banner->runAction(engine::Sequence::create(
            engine::DelayTime::create(2), engine::Show::create(), engine::DelayTime::create(1),
            engine::CallFuncN::create([](engine::Node* node) { static_cast<engine::Label*>(node)->setString("开始"); }),
            engine::DelayTime::create(2), engine::Hide::create()));
        scene.addChild(banner);
    });
    // Read after start(), so that only the time the script uses is measured. The tolerance of 0.05
    // s leaves room for waits that end on a whole frame.
    const double started = engine::clock().seconds();
    EXPECT_EQ(run(R"(
        wait Banner 1
        gone Banner
        wait Banner
        text Banner
        wait "开始" 0.5
        wait "开始"
        gone "开始" 10
        text Banner
        wait Banner 0
        step -1
        step soon
        wait Banner x
    )"),
              (Lines{"error Banner is not shown after 1 s", "ok", "ok", R"(ok "等待")",
                     R"(error "开始" is not shown after 0.5 s)", "ok", "ok", R"(ok "开始")",
                     "error Banner is not shown after 0 s", "error -1 is no number of seconds",
                     "error soon is no number of seconds", "error x is no number of seconds"}));
    // Each wait ran frames only as long as it had to: the banner went at 5 s.
    EXPECT_NEAR(engine::clock().seconds() - started, 5, 0.05);
}

// The fade runs from 1 s to 2 s. "New" counts as shown from its first moment, and "Old" is still
// there at 1.5 s, when the half-second gone gives up. The second gone succeeds at 2 s, which is
// the total the clock must show.
TEST_F(ScreenScenarioTest, BothScenesOfATransitionAreShownUntilItEnds) {
    start([](engine::Scene& scene) {
        auto old = engine::Label::createWithTTF("旧", "", 24);
        old->setName("Old");
        scene.addChild(old);
        // At 1 s a fade of 1 s to a scene with "New".
        scene.runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([] {
                                                     auto next = engine::Scene::create();
                                                     auto label = engine::Label::createWithTTF("新", "", 24);
                                                     label->setName("New");
                                                     next->addChild(label);
                                                     // The transition stands in as the running scene
                                                     // while it lasts, which is why both labels can be
                                                     // found during the fade.
                                                     engine::director().replaceScene(
                                                         engine::TransitionFade::create(1, next));
                                                 })));
    });
    const double started = engine::clock().seconds();
    EXPECT_EQ(run(R"(
        wait New 0.5
        wait New
        gone Old 0.5
        gone Old
        wait New 0
    )"),
              (Lines{"error New is not shown after 0.5 s", "ok", "error Old is still shown after 0.5 s", "ok", "ok"}));
    EXPECT_NEAR(engine::clock().seconds() - started, 2, 0.05);
    // The old scene has left the tree as well, and is not merely invisible.
    EXPECT_EQ(run("tree")[0].find("Old"), std::string::npos);
}

// Two seconds at 40 frames a second make 80 frames, and a step of 0 adds none. The clock moves by
// the frame interval itself, 80 times 0.025 s, so the tolerance can be much tighter than for the
// waits.
TEST_F(ScreenScenarioTest, StepRunsFramesOfTheDirectorsInterval) {
    start([](engine::Scene&) { engine::director().setFrameInterval(1.0 / 40); });
    const auto frames = engine::director().frameCount();
    const double started = engine::clock().seconds();
    EXPECT_EQ(run("step 2\nstep 0"), (Lines{"ok", "ok"}));
    EXPECT_EQ(engine::director().frameCount() - frames, 80u);
    EXPECT_NEAR(engine::clock().seconds() - started, 2, 1e-6);
}

// A box is left, bottom, width and height in world design units, whatever node the child hangs
// from.
TEST_F(ScreenScenarioTest, TreeHoldsTheShownNodesWithTheirTextPictureAndBox) {
    start([](engine::Scene& scene) {
        auto panel = engine::Layer::create();
        panel->setName("Panel");
        panel->setTag(7);
        scene.addChild(panel);
        auto red = engine::Sprite::create("pictures/red.png");
        red->setName("Red");
        // The position is the sprite's centre, so its box starts at (100 - 50, 75 - 25), that is
        // (50, 50).
        red->setPosition(100, 75);
        panel->addChild(red);
        // Two glyphs of 10 x 20 make a box of 20 x 20. The label is placed by its lower-left
        // corner, hence 50 + 300 and 50 + 10 for its place in the world.
        auto digits = engine::LabelAtlas::create("42", "pictures/digits.png", 10, 20, '0');
        digits->setName("Score");
        digits->setPosition(300, 10);
        red->addChild(digits);
        // The timer has no picture of its own and takes the one of the sprite it is given.
        auto bar = engine::ProgressTimer::create(engine::Sprite::create("pictures/red.png"));
        bar->setName("Bar");
        panel->addChild(bar);
        auto hidden = engine::Sprite::create("pictures/red.png");
        hidden->setName("Hidden");
        hidden->setVisible(false);
        panel->addChild(hidden);
    });
    const auto replies = run("tree");
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_TRUE(replies[0].starts_with("ok "));
    // The reply is "ok " and then the JSON, so the first three characters are dropped before
    // parsing.
    const auto tree = engine::parseJson(replies[0].substr(3));
    ASSERT_TRUE(tree);
    // The scene fills the design area; 960 x 540.
    EXPECT_EQ((*tree)["box"], (engine::Value(engine::Value::List{0, 0, 960, 540})));
    const engine::Value& panel = (*tree)["children"][0];
    EXPECT_EQ(panel["name"].asString(), "Panel");
    EXPECT_EQ(panel["tag"].asInt(), 7);
    ASSERT_EQ(panel["children"].asList().size(), 2u) << "the hidden sprite is left out";
    EXPECT_EQ(panel["children"][1]["picture"].asString(), "pictures/red.png") << "a progress timer shows its sprite's";
    const engine::Value& red = panel["children"][0];
    EXPECT_EQ(red["picture"].asString(), "pictures/red.png");
    // A node without text has no such key at all, and in the same way a leaf below has no
    // "children" key.
    EXPECT_FALSE(red.has("text"));
    EXPECT_EQ(red["box"], (engine::Value(engine::Value::List{50, 50, 100, 50})));
    const engine::Value& score = red["children"][0];
    EXPECT_EQ(score["text"].asString(), "42");
    EXPECT_EQ(score["picture"].asString(), "pictures/digits.png");
    // Placed from the sprite's lower-left corner, at (50, 50) in the world.
    EXPECT_EQ(score["box"], (engine::Value(engine::Value::List{350, 60, 20, 20})));
    EXPECT_FALSE(score.has("children"));
}

// The clock counts down from 20: after 1.5 s it shows 19, and after 8.5 s it shows 12. The wait
// then runs on to the single figure 9, which is not padded with a zero.
TEST_F(ScreenScenarioTest, PictureDigitsReadAsTheFiguresTheyShowAndFollowACountingClock) {
    start([](engine::Scene& scene) {
        TurnClockLook look{
            .face = "pictures/red.png", .shakeFace = "pictures/red.png", .digits = "pictures/digits.png"};
        auto clock = TurnClock::create(look, 0, 20, 0, nullptr);
        clock->setName("Clock");
        clock->setPosition(200, 200);
        scene.addChild(clock);
        // The digits are a child of the clock, and the name lets the script reach them by the path
        // Clock/Seconds.
        clock->digits()->setName("Seconds");
        // A character outside the set leaves the glyph its place had: the label pictures "32", not "3x".
        auto total = MBitmapFont::create("pictures/digits.png", "0123456789");
        total->setName("Total");
        // The first string matters: "3x" replaces the 1 with a 3, while the x leaves the 2
        // standing.
        total->setString("12");
        total->setString("3x");
        scene.addChild(total);
    });
    EXPECT_EQ(run(R"(
        step 1.5
        text Clock/Seconds
        step 7
        text Clock/Seconds
        wait "9"
        text Total
    )"),
              (Lines{"ok", R"(ok "19")", "ok", R"(ok "12")", "ok", R"(ok "32")"}));
    const auto replies = run("tree");
    ASSERT_EQ(replies.size(), 1u);
    // This compares raw text, so it also depends on name, tag and text being written side by side
    // in this order.
    EXPECT_NE(replies[0].find(R"("name":"Seconds","tag":-1,"text":"9")"), std::string::npos) << replies[0];
}

// The five nodes are the scene and four sprites, since a sprite whose picture is missing is still
// a node. The three others share one texture of 100 x 50 pixels at four bytes each, 20000 bytes,
// and it is counted once.
TEST_F(ScreenScenarioTest, StatsCountNodesTexturesDrawCallsAndMissingResources) {
    start([](engine::Scene& scene) {
        for (int i = 0; i < 3; ++i)
            scene.addChild(engine::Sprite::create("pictures/red.png"));
        scene.addChild(engine::Sprite::create("pictures/absent.png"));
    });
    const auto replies = run("stats");
    ASSERT_EQ(replies.size(), 1u);
    const auto stats = engine::parseJson(replies[0].substr(3));
    ASSERT_TRUE(stats);
    EXPECT_EQ((*stats)["nodes"].asInt(), 5);
    EXPECT_EQ((*stats)["texture_bytes"].asInt(), 100 * 50 * 4);
    EXPECT_EQ((*stats)["draw_calls"].asInt(), 1) << "three sprites of one texture";
    EXPECT_EQ((*stats)["missing"], (engine::Value(engine::Value::List{"pictures/absent.png"})));
    // Every line answered well, yet a resource is missing: the run fails.
    EXPECT_EQ(finish(), 1);
}

// The design of 960 x 540 fills 1280 x 720 pixels, a scale of 4/3. The second shot goes to a
// folder that cannot be written and must answer with an error instead of ending the script.
TEST_F(ScreenScenarioTest, ShotSavesTheDrawnScreen) {
    start([](engine::Scene& scene) {
        scene.addChild(engine::LayerColor::create({20, 40, 200, 255}));
        auto red = engine::Sprite::create("pictures/red.png");
        red->setPosition(480, 270);
        // Doubled to 200 x 100 design units, so that the edges lie well away from the sampled
        // pixels.
        red->setScale(2);
        scene.addChild(red);
        auto title = engine::Label::createWithTTF("截图", "", 48);
        title->setPosition(480, 420);
        scene.addChild(title);
    });
    const auto file = m_home.path() / "shot.png";
    EXPECT_EQ(run(fmt::format("shot {}\nshot /nonexistent/folder/shot.png", file.string())),
              (Lines{"ok", "error cannot write /nonexistent/folder/shot.png"}));
    const auto bytes = engine::readFile(file);
    ASSERT_TRUE(bytes);
    const auto image = engine::Image::decode(*bytes);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1280);
    ASSERT_EQ(image->height, 720);
    // Four bytes to a pixel, rows one after another; the alpha byte is left out of the comparison.
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = image->pixels.data() + (std::size_t(y) * image->width + x) * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The sprite covers 200 x 100 design units about the centre: 267 x 133 pixels.
    EXPECT_EQ(pixel(640, 360), (std::array{220, 30, 30}));
    // Half the sprite is about 133 x 67 pixels, so an offset of 120 by 55 is still inside it, and
    // 145 to the side is already background.
    EXPECT_EQ(pixel(640 - 120, 360 + 55), (std::array{220, 30, 30}));
    EXPECT_EQ(pixel(640 - 145, 360), (std::array{20, 40, 200}));
    EXPECT_EQ(pixel(10, 10), (std::array{20, 40, 200}));
}

// Nine commands give nine replies, as the comment and the blank line add none. A wrong number of
// arguments gets the usage, and "up x y", with the right number but no numerals, gets the usage
// with its unit.
TEST_F(ScreenScenarioTest, LinesThatCannotRunAreAnsweredWithTheReason) {
    // No scene builder is given, so logon finds no log-on button and waits out its full 60 s.
    start({});
    EXPECT_EQ(run(R"(
        # a comment, and a blank line, have no answer

        jump
        step
        step 1 2
        tree now
        down 1
        up x y
        logon
        enter Ox
        enter
    )"),
              (Lines{"error unknown command jump", "error usage: step SECONDS", "error usage: step SECONDS",
                     "error usage: tree", "error usage: down X Y", "error usage: up X Y, in design units",
                     "error logon: the log-on scene: btnCount is not shown after 60 s",
                     "error enter: Ox is no game kind", "error usage: enter KIND"}));
    // Error replies do not stop the script, but they make the whole run end with 1.
    EXPECT_EQ(finish(), 1);
}

} // namespace
} // namespace test
