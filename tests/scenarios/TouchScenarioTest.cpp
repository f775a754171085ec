// Taps, touches and keys through the driver: by name, by shown text and by place, and the ways a tap can fail.

#include "engine/scene/Events.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/scenarios/support/ScenarioFixture.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

/// A panel with a menu of one button, titled "确定", at (200, 100) in design units, which counts its presses in
/// `Label_count`. Options add a layer that covers everything, or a second, disabled menu.
struct ButtonScene {
    // Puts the node "Mask" over the button, so that a tap must report what covers its target.
    bool covered = false;
    // Adds "Button_off", which is shown and uncovered but belongs to a menu that is switched off.
    bool disabledMenu = false;

    // Being callable, the struct can be handed to start() as the scene builder, or called from
    // another builder as FitScenarioTest does.
    void operator()(engine::Scene& scene) const {
        auto panel = engine::Layer::create();
        panel->setName("Panel_main");
        scene.addChild(panel);

        auto count = engine::Label::createWithTTF("0", "", 24);
        count->setName("Label_count");
        count->setPosition(480, 500);
        panel->addChild(count);

        // The counter must outlive this function, and copies of the callback must share one count,
        // hence the shared pointer. The label is captured as a plain pointer because the panel
        // holds it.
        auto presses = std::make_shared<int>(0);
        auto item = engine::MenuItemSprite::create(
            engine::Sprite::create("pictures/button.png"), nullptr,
            [presses, label = count.get()](engine::MenuItem*) { label->setString(std::to_string(++*presses)); });
        item->setName("Button_ok");
        item->setPosition(200, 100);
        auto title = engine::Label::createWithTTF("确定", "", 20);
        // The middle of the 120 x 50 button, in the button's own coordinates. A tap on the title's
        // text therefore lands on the button.
        title->setPosition(60, 25);
        item->addChild(title);
        auto menu = engine::Menu::create({item});
        menu->setName("Menu_main");
        // With the menu at the origin, the item's position is also its place in design units.
        menu->setPosition(0, 0);
        panel->addChild(menu);

        // It exists but is hidden, which separates the reply "is not shown" from "is not there".
        auto hidden = engine::Sprite::create("pictures/button.png");
        hidden->setName("Button_hidden");
        hidden->setVisible(false);
        panel->addChild(hidden);

        if (disabledMenu) {
            auto off = engine::MenuItemSprite::create(engine::Sprite::create("pictures/button.png"), nullptr);
            off->setName("Button_off");
            off->setPosition(600, 100);
            auto offMenu = engine::Menu::create({off});
            offMenu->setPosition(0, 0);
            offMenu->setEnabled(false);
            panel->addChild(offMenu);
        }
        if (covered) {
            auto mask = engine::LayerColor::create({0, 0, 0, 128});
            mask->setName("Mask");
            auto swallow = engine::TouchListener::create();
            swallow->setSwallowTouches(true);
            // Returning true claims the touch, and swallowing keeps it from the menu underneath.
            swallow->onTouchBegan = [](const engine::Touch&) { return true; };
            engine::eventDispatcher().addListener(swallow, mask.get());
            // Order 10 puts the mask above the panel, which was added with the default order.
            scene.addChild(mask, 10);
        }
    }
};

// The 120 x 50 picture, centred at (200, 100), fixes the area in which a touch presses the button.
class TouchScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        addFonts();
        addPicture("pictures/button.png", 120, 50, {40, 160, 80, 255});
    }
};

// The four taps count to 4. The gesture released at (600, 400) adds nothing, and the last one adds
// one although it left the button, because it ends at (205, 110), inside again. What counts is
// where the touch is released, not the path between.
TEST_F(TouchScenarioTest, TapsPressTheButtonByNameByShownTextAndByPlace) {
    start(ButtonScene{});
    EXPECT_EQ(run(R"(
        tap Button_ok
        tap Panel_main/"确定"
        tap Menu_main/Button_ok
        tap 200 100
        text Label_count
        # Pressed, dragged off and released elsewhere: no press.
        down 200 100
        move 600 400
        up 600 400
        # Pressed and released on it, after a wander.
        down 150 90
        move 500 300
        move 205 110
        up 205 110
        text Label_count
        text "确定"
    )"),
              (Lines{"ok", "ok", "ok", "ok", R"(ok "4")", "ok", "ok", "ok", "ok", "ok", "ok", "ok", R"(ok "5")",
                     R"(ok "确定")"}));
    EXPECT_EQ(finish(), 0);
}

// Both ways of naming the target report the mask. The count of 0 shows that no press came through,
// and text can still be read under a cover.
TEST_F(TouchScenarioTest, TapOfACoveredTargetFailsAndPressesNothing) {
    start(ButtonScene{.covered = true});
    EXPECT_EQ(run(R"(
        tap Button_ok
        tap "确定"
        text Label_count
    )"),
              (Lines{"error Button_ok is covered by Mask", R"(error "确定" is covered by Mask)", R"(ok "0")"}));
    EXPECT_EQ(finish(), 1);
}

// Each failure has its own reply: hidden, absent, absent below a known parent, not taking the
// touch, and two targets that are badly written.
TEST_F(TouchScenarioTest, TapFailsOnTargetsThatAreHiddenAbsentOrTakeNoTouch) {
    start(ButtonScene{.disabledMenu = true});
    EXPECT_EQ(run(R"(
        tap Button_hidden
        tap Button_none
        tap Panel_main/Button_none
        tap Button_off
        tap Count/
        tap "open
        tap Label_count
        text Label_count
    )"),
              (Lines{"error Button_hidden is not shown", "error Button_none is not there",
                     "error Panel_main/Button_none is not there", "error Button_off does not take the touch",
                     "error Count/ has an empty step", "error a quote is not closed",
                     // A label that nothing holds and nothing covers is simply touched.
                     "ok", R"(ok "0")"}));
}

/// Places are design units whatever the fit: an 800 x 480 design in the 1280 x 720 window is bordered, cropped or
/// stretched.
class FitScenarioTest : public TouchScenarioTest, public testing::WithParamInterface<engine::FitPolicy> {};

// The first two taps lie inside the button and make the count 2. Each of the other four is outside
// on one axis only: 138 is left of 140, 73 below 75, 262 right of 260 and 127 above 125. A tap at
// a place answers "ok" even where it hits nothing, so the count is the real check.
TEST_P(FitScenarioTest, TouchesLandWhereTheDesignSays) {
    start([](engine::Scene& scene) {
        // Set before the scene is built, so that the scene is laid out in the new design size.
        engine::director().setDesignSize({800, 480}, GetParam());
        ButtonScene{}(scene);
    });
    // The button spans 140-260 across and 75-125 up; the touches just inside its corners and just outside them.
    EXPECT_EQ(run(R"(
        tap 142 77
        tap 258 123
        tap 138 77
        tap 142 73
        tap 262 123
        tap 258 127
        text Label_count
    )"),
              (Lines{"ok", "ok", "ok", "ok", "ok", "ok", R"(ok "2")"}));
}

// The window is 1.6 times the design's width and 1.5 times its height. ExactFit uses both scales,
// ShowAll uses 1.5 and leaves 40 pixels at each side, and NoBorder uses 1.6 and cuts 24 pixels off
// the top and bottom.
INSTANTIATE_TEST_SUITE_P(Fits, FitScenarioTest,
                         testing::Values(engine::FitPolicy::ExactFit, engine::FitPolicy::ShowAll,
                                         engine::FitPolicy::NoBorder));

// The first background cancels the touch that is down, so the later up has none to end and gets an
// error. Repeating background or foreground changes nothing: the application is told once of each.
TEST_F(TouchScenarioTest, TouchesInFlightEndCancelledInTheBackgroundAndTheApplicationHearsOfIt) {
    std::vector<engine::TouchPhase> phases;
    start([&](engine::Scene& scene) {
        auto pad = engine::Layer::create();
        pad->setName("Pad");
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [&](const engine::Touch&) {
            phases.push_back(engine::TouchPhase::Began);
            // Claiming the touch is what makes its later phases reach this listener.
            return true;
        };
        listener->onTouchCancelled = [&](const engine::Touch&) { phases.push_back(engine::TouchPhase::Cancelled); };
        // Recorded so that an end sent in place of the cancel, or after it, would show in the
        // list.
        listener->onTouchEnded = [&](const engine::Touch&) { phases.push_back(engine::TouchPhase::Ended); };
        engine::eventDispatcher().addListener(listener, pad.get());
        scene.addChild(pad);
    });
    EXPECT_EQ(run(R"(
        down 100 100
        background
        background
        up 100 100
        step 1
        foreground
        foreground
    )"),
              (Lines{"ok", "ok", "ok", "error no touch is down", "ok", "ok", "ok"}));
    EXPECT_EQ(phases, (std::vector{engine::TouchPhase::Began, engine::TouchPhase::Cancelled}));
    EXPECT_EQ(application().backgrounds, 1);
    EXPECT_EQ(application().foregrounds, 1);
}

TEST_F(TouchScenarioTest, BackIsKeySixPressedAndReleased) {
    // Each entry is a key and whether it was released, in the order of arrival.
    std::vector<std::pair<engine::KeyCode, bool>> keys;
    start([&](engine::Scene& scene) {
        auto listener = engine::KeyListener::create();
        listener->onKeyPressed = [&](engine::KeyCode code) { keys.emplace_back(code, false); };
        listener->onKeyReleased = [&](engine::KeyCode code) { keys.emplace_back(code, true); };
        engine::eventDispatcher().addListener(listener, &scene);
    });
    EXPECT_EQ(run("back"), Lines{"ok"});
    ASSERT_EQ(keys.size(), 2u);
    // The release comes second, after the press.
    EXPECT_EQ(keys[1], std::pair(engine::KeyCode::Back, true));
    EXPECT_EQ(static_cast<int>(keys[1].first), 6);
}

} // namespace
} // namespace test
