/*
 * Checks the common behaviour of widgets: who takes a touch, what a press shows, what is inherited
 * from a parent, and which changes raise events. Most tests build a widget from one-colour
 * pictures, send it touches at known coordinates and compare the logged events with an exact list.
 * The touch rules are held in a table of cases, each run against a listening floor node that
 * reveals whether the touch was swallowed.
 */
#include "engine/scene/Events.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetTest : public test::UiTest {
protected:
    /// A node under everything that notes whether a touch got through to it.
    void addFloor() {
        // The floor covers the whole design area at order -10, so whatever passes the widgets
        // above it lands here.
        m_floor = Node::create();
        m_floor->setContentSize({960, 640});
        m_scene->addChild(m_floor, -10);
        auto listener = TouchListener::create();
        // The comma operator counts the touch first and then returns true to claim it.
        listener->onTouchBegan = [this](const Touch&) { return ++m_floorTouches, true; };
        eventDispatcher().addListener(listener, m_floor.get());
    }

    Ref<Node> m_floor;
    int m_floorTouches = 0;
};

} // namespace

// Who takes a touch at the centre of a 100 x 50 widget, and whether it reaches the floor under it.
TEST_F(WidgetTest, TouchRulesOfWidgets) {
    // Taking a touch and letting it reach the floor are separate answers: a button that does not
    // swallow does both, so each case states the two independently.
    struct Case {
        const char* what;
        std::function<Ref<Widget>(Node& parent)> make;
        Vec2 at;
        bool taken;
        bool reachesFloor;
    };
    const std::string png = picture("b.png", 100, 50);
    // Returns the button as a plain widget, already added to the parent; several cases below call
    // this and then change one property.
    const auto button = [png](Node& parent) {
        Ref<Button> b = Button::create(png);
        parent.addChild(b);
        return Ref<Widget>(b);
    };
    // These widgets are created without content, so they get a box here. Otherwise a touch would
    // miss them for lack of size and the cases would prove nothing about their defaults.
    const auto boxed = [](Ref<Widget> widget, Node& parent) {
        widget->setContentSize({100, 50});
        parent.addChild(widget);
        return widget;
    };
    // A box 100 wide centred on x 200 spans 150 to 250, so x 300 is clearly outside it.
    const Vec2 centre{200, 200}, outside{300, 200};
    const std::vector<Case> cases = {
        {"an enabled button takes and swallows", button, centre, true, false},
        {"outside its box it takes nothing", button, outside, false, true},
        {"a disabled button takes nothing",
         [&](Node& p) {
             auto b = button(p);
             b->setEnabled(false);
             return b;
         },
         centre, false, true},
        {"a button that is not bright still takes",
         [&](Node& p) {
             auto b = button(p);
             b->setBright(false);
             return b;
         },
         centre, true, false},
        {"a hidden button takes nothing",
         [&](Node& p) {
             auto b = button(p);
             b->setVisible(false);
             return b;
         },
         centre, false, true},
        {"a button under a hidden ancestor takes nothing",
         [&](Node& p) {
             // The parent is hidden while the button's own flag stays on, so the check has to
             // climb through the ancestors.
             p.setVisible(false);
             return button(p);
         },
         centre, false, true},
        {"a button that does not swallow lets the touch on",
         [&](Node& p) {
             auto b = button(p);
             b->setSwallowTouches(false);
             return b;
         },
         centre, true, true},
        {"a panel takes nothing by default", [&](Node& p) { return boxed(Layout::create(), p); }, centre, false, true},
        {"a panel told to take touches swallows them",
         [&](Node& p) {
             auto panel = boxed(Layout::create(), p);
             panel->setTouchEnabled(true);
             return panel;
         },
         centre, true, false},
        {"a text takes nothing by default", [&](Node& p) { return boxed(Text::create(), p); }, centre, false, true},
        {"an image view takes nothing by default", [&](Node& p) { return boxed(ImageView::create(), p); }, centre,
         false, true},
    };
    addFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own parent, because a case may change the parent too, as the hidden
        // ancestor does.
        Ref<Node> parent = Node::create();
        m_scene->addChild(parent);
        Ref<Widget> widget = c.make(*parent);
        // Layouts are placed by their lower-left corner, the others by their centre.
        widget->setPosition(dynamic_cast<Layout*>(widget.get()) ? centre - Vec2{50, 25} : centre);
        int began = 0;
        widget->addTouchEventListener([&](Widget*, TouchEventType type) { began += type == TouchEventType::Began; });
        // The counter is shared by all cases and must start from zero in each.
        m_floorTouches = 0;
        tap(c.at);
        EXPECT_EQ(began, c.taken ? 1 : 0);
        EXPECT_EQ(m_floorTouches, c.reachesFloor ? 1 : 0);
        // The widget leaves and a frame passes before the next case, so that it cannot take the
        // next case's touch.
        parent->removeFromParent();
        step(kFrame);
    }
}

TEST_F(WidgetTest, AButtonClicksOnlyWhenReleasedInside) {
    Ref<Button> button = Button::create(picture("b.png", 100, 50));
    button->setPosition(200, 200);
    m_scene->addChild(button);
    std::vector<TouchEventType> events;
    int clicks = 0;
    button->addTouchEventListener([&](Widget*, TouchEventType type) { events.push_back(type); });
    button->addClickEventListener([&](Widget*) { ++clicks; });

    tap({210, 205});
    EXPECT_EQ(events, (std::vector{TouchEventType::Began, TouchEventType::Ended}));
    EXPECT_EQ(clicks, 1);

    events.clear();
    touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(button->isHighlighted());
    // Finger 1 begins and ends inside the button while finger 0 still holds it; neither call may
    // add an event.
    touch(TouchPhase::Began, {200, 200}, 1);
    touch(TouchPhase::Ended, {200, 200}, 1);
    EXPECT_EQ(events.size(), 1u) << "a second finger is not the button's";
    // The button spans x 150 to 250, so moving to 400 drops the highlight. The release there is
    // reported as Canceled and does not count as a click.
    touch(TouchPhase::Moved, {400, 200});
    EXPECT_FALSE(button->isHighlighted());
    touch(TouchPhase::Ended, {400, 200});
    EXPECT_EQ(events, (std::vector{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Canceled}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, EnabledAndBrightAreSeparateAndPressZoomIsADelta) {
    Ref<Button> button =
        Button::create(picture("n.png", 100, 50), picture("p.png", 100, 50), picture("d.png", 100, 50));
    // The zoom is added to the normal scale of 1, so -0.05 gives 0.95 while pressed. It is not a
    // factor.
    button->setZoomScale(-0.05f);
    button->setPosition(200, 200);
    m_scene->addChild(button);

    // Being enabled decides only about touches and being bright only about the picture, so a
    // disabled button still shows its normal one.
    button->setEnabled(false);
    EXPECT_TRUE(button->isBright());
    EXPECT_TRUE(button->getRendererNormal()->isVisible());
    button->setEnabled(true);
    button->setBright(false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->getRendererDisabled()->isVisible());
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    button->setBright(true);

    touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    // The zoom is applied to the picture and the title inside the button, not to the button node
    // itself.
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScale(), 0.95f);
    EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 0.95f);
    EXPECT_FLOAT_EQ(button->getScale(), 1) << "the box that takes touches keeps its size";
    touch(TouchPhase::Ended, {200, 200});
    EXPECT_TRUE(button->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1);
}

TEST_F(WidgetTest, OpacityAndColourCascadeThroughWidgets) {
    // The panel is never added to a scene and no frame is run, so the cascade has to happen as the
    // values are set.
    Ref<Layout> panel = Layout::create();
    Ref<Button> button = Button::create(picture("b.png", 10, 10));
    Ref<Node> plain = Node::create();
    panel->addChild(button);
    button->addChild(plain);
    panel->setOpacity(128);
    panel->setColor({255, 0, 0});
    EXPECT_EQ(button->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getRendererNormal()->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getDisplayedColor(), (Color{255, 0, 0}));
    // A plain node below a button inherits as well; the chain does not stop at widgets.
    EXPECT_EQ(plain->getDisplayedOpacity(), 128);
}

TEST_F(WidgetTest, CodeSetsCheckBoxesAndSlidersWithoutEvents) {
    Ref<CheckBox> box = CheckBox::create(picture("off.png", 40, 40), picture("on.png", 40, 40));
    box->setPosition(100, 100);
    Ref<Slider> slider =
        Slider::create(picture("track.png", 200, 20), picture("fill.png", 200, 20), picture("thumb.png", 30, 30));
    // With its anchor at the left edge the slider spans x 300 to 500, which makes the touches
    // below easy to convert to percentages.
    slider->setAnchorPoint({0, 0.5f});
    slider->setPosition(300, 100);
    m_scene->addChild(box);
    m_scene->addChild(slider);
    std::vector<CheckBoxEvent> boxEvents;
    std::vector<int> percents;
    box->addEventListener([&](Widget*, CheckBoxEvent event) { boxEvents.push_back(event); });
    slider->addEventListener([&](Widget* sender, SliderEvent event) {
        if (event == SliderEvent::PercentChanged) percents.push_back(static_cast<Slider*>(sender)->getPercent());
    });

    box->setSelected(true);
    slider->setPercent(40);
    EXPECT_TRUE(boxEvents.empty());
    EXPECT_TRUE(percents.empty());
    // 40 percent of a track 200 wide is 80, measured in the slider's own coordinates.
    EXPECT_EQ(slider->getThumb()->getPositionX(), 80);

    // The box was selected by code above, so the first tap clears it and the second selects it
    // again.
    tap({100, 100});
    EXPECT_FALSE(box->isSelected());
    tap({100, 100});
    EXPECT_EQ(boxEvents, (std::vector{CheckBoxEvent::Unselected, CheckBoxEvent::Selected}));

    // The touches fall 50, 150 and 300 from the left edge of a track of 200: 25 and 75 percent,
    // then a value held at 100. The release at the same spot adds no further change.
    touch(TouchPhase::Began, {350, 100});
    touch(TouchPhase::Moved, {450, 100});
    touch(TouchPhase::Moved, {600, 100});
    touch(TouchPhase::Ended, {600, 100});
    EXPECT_EQ(percents, (std::vector{25, 75, 100}));
}

TEST_F(WidgetTest, ATextWrapsInItsBoxOrKeepsItsLineAlignedInIt) {
    addFonts();
    Ref<Text> text = Text::create("一二三四五六七八九十", "body", 20);
    const Size natural = text->getContentSize();
    // Ten characters of size 20 take about 200 on one line, so the box of 100 set below must break
    // them into at least two.
    EXPECT_GT(natural.width, 180);
    EXPECT_LT(natural.height, 40);

    text->setContentSize({100, 80});
    EXPECT_EQ(text->getContentSize(), (Size{100, 80}));
    EXPECT_GE(text->getVirtualRenderer()->getLineCount(), 2u);

    text->setWrap(false);
    text->setTextHorizontalAlignment(HAlign::Right);
    text->setTextVerticalAlignment(VAlign::Bottom);
    Label* label = text->getVirtualRenderer();
    EXPECT_EQ(label->getLineCount(), 1u);
    // An unwrapped line is aligned by its anchor: the label's lower right corner is pinned to the
    // box's corner at (100, 0), which holds even when the line is wider than the box.
    EXPECT_EQ(label->getAnchorPoint(), (Vec2{1, 0}));
    EXPECT_EQ(label->getPosition(), (Vec2{100, 0}));
    text->setString("短");
    EXPECT_EQ(text->getContentSize(), (Size{100, 80})) << "a set size stays";

    // Ignoring the set size hands the decision back to the text, and one character of size 20 is
    // narrower than 40.
    text->ignoreContentAdaptWithSize(true);
    EXPECT_LT(text->getContentSize().width, 40) << "until the text may decide again";
}

TEST_F(WidgetTest, ALoadingBarShowsItsShareFromEitherSide) {
    Ref<LoadingBar> bar = LoadingBar::create(picture("bar.png", 100, 10), 25);
    Scale9Sprite* shown = bar->getRenderer();
    EXPECT_EQ(bar->getContentSize(), (Size{100, 10}));
    EXPECT_EQ(shown->getContentSize(), (Size{25, 10}));
    EXPECT_EQ(shown->getTextureRect(), (Rect{0, 0, 25, 10})) << "the picture is cut, not squeezed";
    EXPECT_EQ(shown->getBoundingBox().x, 0);

    bar->setDirection(LoadingBar::Direction::Right);
    // The right-hand quarter of the picture starts at 100 - 25 = 75 and is drawn at 75, so the
    // visible part keeps its place in the bar.
    EXPECT_EQ(shown->getTextureRect(), (Rect{75, 0, 25, 10}));
    EXPECT_EQ(shown->getBoundingBox().x, 75);

    // Values above the range are held at 100.
    bar->setPercent(150);
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(0);
    EXPECT_FALSE(shown->isVisible()) << "an empty bar draws nothing";
}
