/*
 * Opens dialogs, waiting signs, masks, toasts and the game bar on the fixture's scene and checks
 * how they look, stack, take touches and leave. The tests look for an overlay among the scene's
 * children by tag or z-order, so they see what is really there and not what a service remembers.
 * step() moves the clock that the timed overlays run on, while touch() and tap() send input
 * through the scene. restart() gives a new scene, and the lookups then work on that one.
 */
#include "Classes/Services/AudioHelper.h"
#include "Classes/Services/ButtonTouch.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/PopupWidget.h"
#include "Classes/Services/SystemMessageroll.h"
#include "Classes/Services/Toast.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/services/ServicesFixture.h"

#include <utility>

namespace test {
namespace {

using engine::ui::TouchEventType;

class OverlaysTest : public ServicesTest {
protected:
    engine::Node* overlay(int tag) const { return m_scene->getChildByTag(tag); }
    // overlay() gives a single child, so it cannot tell a replaced overlay from two stacked under
    // one tag; this count can.
    std::size_t countTagged(int tag) const {
        std::size_t count = 0;
        for (const auto& child : m_scene->getChildren())
            count += child->getTag() == tag;
        return count;
    }
    // The dialog must be open, since the result of overlay() is used without a check.
    engine::ui::Button* button(const char* name) const {
        return overlay(services::kDialogTag)->getChildByName<engine::ui::Button>(name);
    }
    /// The toasts: untagged children at the toast z-order.
    std::vector<engine::Node*> toasts() const {
        std::vector<engine::Node*> found;
        for (const auto& child : m_scene->getChildren())
            if (child->getLocalZOrder() == services::kToastZ) found.push_back(child);
        return found;
    }
};

TEST_F(OverlaysTest, DialogReplacesTheOpenOneAndOnlyAnEndedTouchOnItsButtonsClosesIt) {
    // One list for each dialog, so a touch that reached the replaced dialog's callback would show
    // up in the first.
    std::vector<std::pair<int, TouchEventType>> first, second;
    CDialogHelper::getInstance()->show(
        "第一", [&](engine::ui::Widget* b, TouchEventType t) { first.emplace_back(b->getTag(), t); });
    CDialogHelper::getInstance()->show(
        "第二", [&](engine::ui::Widget* b, TouchEventType t) { second.emplace_back(b->getTag(), t); });
    step(kFrame);
    ASSERT_EQ(countTagged(services::kDialogTag), 1u);
    EXPECT_EQ(overlay(services::kDialogTag)->getLocalZOrder(), services::kDialogZ);
    EXPECT_EQ(overlay(services::kDialogTag)->getChildByName<engine::ui::Text>("Text_content")->getString(), "第二");
    EXPECT_EQ(button("Button_ok")->getTag(), CDialogHelper::kOkTag);
    EXPECT_EQ(button("Button_close")->getTag(), CDialogHelper::kCloseTag);

    // Pressed on OK and dragged away: the callback hears it, the dialog stays.
    const engine::Vec2 ok = centreOf(button("Button_ok"));
    touch(engine::TouchPhase::Began, ok);
    // The point lies outside the button, so the touch that ends there arrives as Canceled and not
    // as Ended.
    touch(engine::TouchPhase::Moved, {10, 10});
    touch(engine::TouchPhase::Ended, {10, 10});
    step(kFrame);
    ASSERT_NE(overlay(services::kDialogTag), nullptr);
    // Other events may lie between the first and the last, so just these two are compared.
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second.front(), std::pair(CDialogHelper::kOkTag, TouchEventType::Began));
    EXPECT_EQ(second.back(), std::pair(CDialogHelper::kOkTag, TouchEventType::Canceled));

    second.clear();
    // The same point serves again, as the dialog has not moved since it was measured.
    tap(ok);
    step(kFrame);
    EXPECT_EQ(overlay(services::kDialogTag), nullptr);
    EXPECT_EQ(second, (std::vector{std::pair(CDialogHelper::kOkTag, TouchEventType::Began),
                                   std::pair(CDialogHelper::kOkTag, TouchEventType::Ended)}));
    EXPECT_TRUE(first.empty());
}

TEST_F(OverlaysTest, DialogCloseButtonClosesAndACallbackMayOpenTheNextDialog) {
    int shown = 0;
    // A named std::function and not auto, because the lambda passes itself on to the next dialog.
    std::function<void(engine::ui::Widget*, TouchEventType)> again = [&](engine::ui::Widget* b, TouchEventType t) {
        if (t != TouchEventType::Ended) return;
        EXPECT_EQ(b->getTag(), CDialogHelper::kCloseTag);
        // Replaces the callback that is running; it must stay alive until it returns.
        if (++shown == 1) CDialogHelper::getInstance()->show("再来", again);
    };
    CDialogHelper::getInstance()->show("问题", again);
    step(kFrame);
    tap(centreOf(button("Button_close")));
    step(kFrame);
    // Closing the first dialog must not take along the one that its callback has just opened under
    // the same tag.
    ASSERT_NE(overlay(services::kDialogTag), nullptr);
    EXPECT_EQ(overlay(services::kDialogTag)->getChildByName<engine::ui::Text>("Text_content")->getString(), "再来");
    tap(centreOf(button("Button_close")));
    step(kFrame);
    EXPECT_EQ(overlay(services::kDialogTag), nullptr);
    EXPECT_EQ(shown, 2);
}

TEST_F(OverlaysTest, DialogAndGameBarAreScaledDownOnlyOnTheSmallGameScreens) {
    // The full-size design keeps scale 1. At 800 x 480 the factors are 800 / 1920, about 0.417,
    // and 480 / 1080, about 0.444, so the two axes shrink by different amounts.
    for (const auto& [design, scaleX, scaleY] : {std::tuple{engine::Size{1920, 1080}, 1.0f, 1.0f},
                                                 std::tuple{engine::Size{800, 480}, 800.0f / 1920, 480.0f / 1080}}) {
        restart(design);
        CDialogHelper::getInstance()->show("提示", {});
        SystemMessageroll::getInstance()->show({design.width / 2, design.height * 0.85f});
        for (const int tag : {services::kDialogTag, services::kSystemMessageTag}) {
            ASSERT_NE(overlay(tag), nullptr);
            EXPECT_FLOAT_EQ(overlay(tag)->getScaleX(), scaleX);
            EXPECT_FLOAT_EQ(overlay(tag)->getScaleY(), scaleY);
        }
        SystemMessageroll::getInstance()->ClearPointer();
    }
}

TEST_F(OverlaysTest, WaitingSignKeepsItsOwnTime) {
    CWaitingHelper::hide(); // never made: nothing happens
    // Looks without creating, where getInstance() would make the very object whose absence is
    // checked.
    EXPECT_EQ(engine::existingSingleton<CWaitingHelper>(), nullptr);

    // A time of -1 sets no limit: the sign is still there after 100 seconds and goes when hide()
    // is called.
    CWaitingHelper::getInstance()->show(-1);
    step(100);
    ASSERT_NE(overlay(services::kWaitingTag), nullptr);
    EXPECT_EQ(overlay(services::kWaitingTag)->getLocalZOrder(), services::kWaitingZ);
    const engine::Node* spinner = overlay(services::kWaitingTag)->getChildByName("waiting");
    // Whole turns are taken out, so the check asks whether the spinner stands at another angle
    // than at rest.
    EXPECT_NE(std::fmod(spinner->getRotation(), 360.0f), 0.0f);
    CWaitingHelper::hide();
    step(kFrame);
    EXPECT_EQ(overlay(services::kWaitingTag), nullptr);

    // A sign replaced before its time is up takes its timer with it; the new one's time applies.
    CWaitingHelper::getInstance()->show(3);
    step(2);
    CWaitingHelper::getInstance()->show(5);
    // This is 3.5 s after the first sign, past its 3 s. The second runs from 2 s to 7 s, and the
    // last step reaches 7.1 s.
    step(1.5f);
    EXPECT_EQ(countTagged(services::kWaitingTag), 1u);
    step(3.6f);
    EXPECT_EQ(overlay(services::kWaitingTag), nullptr);
}

TEST_F(OverlaysTest, OverlaysGoWithTheirSceneAndTakeTheirTimers) {
    CWaitingHelper::getInstance()->show(3);
    CGMaskHelper::getInstance()->show(3);
    // Keeps the first scene alive over the restart, so the comparison at the end is with a live
    // object whose address cannot have been used again.
    const engine::Ref<engine::Scene> first = m_scene;
    restart({1920, 1080});
    CWaitingHelper::getInstance()->show(-1);
    // Past the 3 s of both old timers. Had the old sign's timer survived its scene, it could have
    // removed the new sign, which has no limit of its own.
    step(4);
    EXPECT_NE(overlay(services::kWaitingTag), nullptr);
    // The mask was not shown again, so its helper still names the first scene.
    EXPECT_EQ(CGMaskHelper::getInstance()->scene(), first.get());
}

TEST_F(OverlaysTest, MaskSwallowsEveryTouchForItsTimeThenGoes) {
    int clicks = 0;
    const auto below = engine::ui::Button::create();
    below->setContentSize({300, 100});
    below->setTouchEnabled(true);
    below->setPosition(960, 540);
    below->addClickEventListener([&](engine::ui::Widget*) { ++clicks; });
    m_scene->addChild(below);

    CGMaskHelper::getInstance()->show(0.2f);
    step(kFrame);
    EXPECT_EQ(overlay(services::kMaskTag)->getLocalZOrder(), services::kMaskZ);
    // One tap over the button and one away from it; the button counts a click if the first gets
    // through.
    tap({960, 540});
    tap({20, 20});
    EXPECT_EQ(clicks, 0);
    step(0.25f);
    EXPECT_EQ(overlay(services::kMaskTag), nullptr);
    tap({960, 540});
    // The same tap now arrives, which proves that the mask and not the button's set-up stopped the
    // earlier one.
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlaysTest, ToastsLieOverEachOtherAndEachGoesAfterItsTime) {
    ShowTextUntil::getInstance()->showText("保存成功", 40);
    ShowTextUntil::getInstance()->showText("再一次", 40);
    step(kFrame);
    ASSERT_EQ(toasts().size(), 2u);
    const engine::Node* toast = toasts().front();
    EXPECT_EQ(toast->getTag(), engine::Node::kNoTag);
    EXPECT_EQ(toast->getOpacity(), 255);
    EXPECT_FLOAT_EQ(toast->getPositionX(), 960);
    // A sixth of 1080 puts the toast at 180.
    EXPECT_FLOAT_EQ(toast->getPositionY(), 1080.0f / 6);
    const engine::Size text = toast->getChildren().front()->getContentSize();
    // The box is measured from its text, 80 wider and 30 taller, so the check holds whatever size
    // the font gives.
    EXPECT_FLOAT_EQ(toast->getContentSize().width, text.width + 80);
    EXPECT_FLOAT_EQ(toast->getContentSize().height, text.height + 30);
    // Both toasts are still there 1.7 s after the first frame and gone 0.2 s later, which bounds
    // their life from both sides.
    step(1.7f);
    EXPECT_EQ(toasts().size(), 2u);
    step(0.2f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(OverlaysTest, AFailedSizeCheckIsLoggedAndShownAtAFifthOfTheScreen) {
    // A condition that holds is passed back with neither a log line nor a toast.
    EXPECT_TRUE(CGAssertHelper::Assert(true, "wDataSize == sizeof(CMD_S_GameStart)"));
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(logged("CMD_S_GameStart"));

    EXPECT_FALSE(CGAssertHelper::Assert(false, "wDataSize == sizeof(CMD_S_GameStart)"));
    EXPECT_TRUE(logged("wDataSize == sizeof(CMD_S_GameStart)"));
    ASSERT_EQ(toasts().size(), 1u);
    // A fifth of 1080 is 216, above the 180 of an ordinary toast. This one also goes sooner,
    // between 1.4 and 1.6 s.
    EXPECT_FLOAT_EQ(toasts().front()->getPositionY(), 1080.0f / 5);
    step(1.4f);
    EXPECT_EQ(toasts().size(), 1u);
    step(0.2f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(OverlaysTest, PopInGrowsPastItsSizeAndSettles) {
    const auto page = engine::Node::create();
    // Hidden beforehand, so that popupWidget() has to show the page itself, starting from scale 0.
    page->setVisible(false);
    m_scene->addChild(page);
    popupWidget(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FLOAT_EQ(page->getScale(), 0);
    float largest = 0, smallestAfter = 2;
    for (int frame = 0; frame < 40; ++frame) {
        step(kFrame);
        largest = std::max(largest, page->getScale());
        // The minimum is recorded only after the scale has passed 1.15. Before that, the growth
        // from 0 would be taken for the dip that follows the peak.
        if (largest > 1.15f) smallestAfter = std::min(smallestAfter, page->getScale());
    }
    // Frames sample the curve at fixed steps and may miss its extremes by a little, hence the
    // 0.02. The final scale is held to 1.0 as a plain float comparison.
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_NEAR(smallestAfter, 0.9f, 0.02f);
    EXPECT_FLOAT_EQ(page->getScale(), 1.0f);
}

TEST_F(OverlaysTest, AButtonActsOnTheEndOfATouchWithTheClickAndTheMask) {
    std::vector<engine::ui::Widget*> acted;
    const auto button = engine::ui::Button::create();
    button->setContentSize({300, 100});
    button->setPosition(960, 540);
    button->setTouchEnabled(true);
    // onTouchEnd() wraps the handler so that it runs when the touch ends; the wrapper also plays
    // the click and puts up the mask.
    button->addTouchEventListener(services::onTouchEnd([&](engine::ui::Widget* sender) { acted.push_back(sender); }));
    m_scene->addChild(button);

    touch(engine::TouchPhase::Began, {960, 540});
    // The press alone neither acts nor puts up the mask.
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(overlay(services::kMaskTag), nullptr);
    touch(engine::TouchPhase::Ended, {960, 540});
    ASSERT_EQ(acted, std::vector<engine::ui::Widget*>{button.get()});
    // An id other than kNoSound shows that the click was started.
    EXPECT_NE(CGAudioHelper::getInstance()->getLastVoiceId(), CGAudioHelper::kNoSound);
    // The mask takes the second tap, and goes after its 0.2 s.
    step(kFrame);
    tap({960, 540});
    EXPECT_EQ(acted.size(), 1u);
    step(0.25f);
    EXPECT_EQ(overlay(services::kMaskTag), nullptr);
    tap({960, 540});
    EXPECT_EQ(acted.size(), 2u);
}

} // namespace
} // namespace test
