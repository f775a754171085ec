/*
 * Drives scroll views and lists with simulated touches and steps of the clock, and checks where
 * the container ends up, which events fire and which widget gets the touch. The container's y is
 * negative while content lies below the view: it runs from view height minus container height at
 * the top to 0 at the bottom. A drag that rests before the release throws nothing, while one
 * without a rest glides on, so many checks depend on that last argument of drag(). The later tests
 * nest a list in a page view and a slider in a scroll view to see who wins a drag.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

/// A vertical view of 200 x 200 at (100, 100) onto a container of 200 x 1000, showing its top at first, with a
/// button near the view's middle.
class ScrollTest : public test::UiTest {
protected:
    // The button's centre is at (100, 900) in the container. With the container at -800 and the
    // view at 100, that is 900 - 800 + 100 = 200 in the world. Its listeners record clicks apart
    // from raw touch events, so a test can tell a cancelled press from one that never came.
    ScrollTest() {
        m_view = ScrollView::create();
        m_view->setContentSize({200, 200});
        m_view->setPosition(100, 100);
        m_view->setInnerContainerSize({200, 1000});
        m_scene->addChild(m_view);
        m_button = Button::create(picture("b.png", 100, 40));
        m_button->setPosition(100, 900);
        m_view->addChild(m_button);
        m_button->addClickEventListener([this](Widget*) { ++m_clicks; });
        m_button->addTouchEventListener([this](Widget*, TouchEventType type) { m_buttonEvents.push_back(type); });
        m_view->addEventListener([this](Widget*, ScrollEvent event) { m_events.push_back(event); });
    }

    float y() const { return m_view->getInnerContainerPosition().y; }
    int count(ScrollEvent event) const { return static_cast<int>(std::count(m_events.begin(), m_events.end(), event)); }

    Ref<ScrollView> m_view;
    Ref<Button> m_button;
    int m_clicks = 0;
    std::vector<TouchEventType> m_buttonEvents;
    std::vector<ScrollEvent> m_events;
};

// The view's height minus the container's: 200 - 1000.
constexpr float kTop = -800;

} // namespace

TEST_F(ScrollTest, StartsAtTheTopAndDragsAlongItsDirectionOnly) {
    EXPECT_EQ(y(), kTop);
    // The finger starts below the button and moves 30 across and 100 up; the vertical view takes
    // only the second.
    drag({150, 150}, {180, 250}, 5, 0.5f);
    // The full 100 units arrive, so the distance spent on reaching the drag threshold is not lost.
    EXPECT_FLOAT_EQ(y(), kTop + 100);
    EXPECT_EQ(m_view->getInnerContainerPosition().x, 0);
    EXPECT_FALSE(m_view->isDragging());
    step(1);
    EXPECT_FLOAT_EQ(y(), kTop + 100) << "a finger that rested before letting go throws nothing";
    EXPECT_EQ(count(ScrollEvent::ScrollingBegan), 1);
    EXPECT_EQ(count(ScrollEvent::ScrollingEnded), 1);
}

TEST_F(ScrollTest, ADragBeyondTheThresholdCancelsTheButtonUnderTheFinger) {
    // The button's centre sits at (200, 200) in the world.
    drag({200, 200}, {200, 200 + ScrollView::kDragThreshold / 2}, 2, 0.5f);
    EXPECT_EQ(m_clicks, 1) << "a little jitter is still a tap";
    EXPECT_EQ(y(), kTop);

    // Drops the events of the tap above, so that the count below belongs to this drag alone.
    m_buttonEvents.clear();
    drag({200, 200}, {200, 230}, 6, 0.5f);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_buttonEvents.back(), TouchEventType::Canceled);
    // The moves that follow the takeover must not cancel the button again.
    EXPECT_EQ(std::count(m_buttonEvents.begin(), m_buttonEvents.end(), TouchEventType::Canceled), 1);
    EXPECT_FALSE(m_button->isHighlighted());
    EXPECT_GT(y(), kTop + 20) << "the view took the drag over";
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsDown) {
    // 60 units in three moves with no rest, so the release leaves the view with speed.
    drag({150, 120}, {150, 180}, 3);
    const float released = y();
    ASSERT_GT(m_view->getInertiaVelocity().y, 1000);
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 240; ++i) {
        step(kFrame);
        // The distance covered in this one frame; comparing frames 0, 30 and 60 shows the glide
        // losing speed.
        steps.push_back(y() - last);
        last = y();
    }
    EXPECT_GT(y(), released + 100);
    EXPECT_LT(y(), 0) << "it stays within the edges";
    EXPECT_GT(steps[0], steps[30]);
    EXPECT_GT(steps[30], steps[60]);
    // Exactly 0: the glide has to end, not merely creep on ever more slowly.
    EXPECT_EQ(steps.back(), 0) << "and it comes to rest";
    EXPECT_EQ(count(ScrollEvent::ScrollingEnded), 1);

    // A tap on a button while the list still glides only stops it.
    Ref<Button> lower = Button::create(picture("b.png", 100, 40));
    // At the top this button is at 700 - 800 + 100 = 0 in the world, below the view. The drag
    // lifts it to 60, and the glide has to bring it past 100 into sight.
    lower->setPosition(100, 700);
    m_view->addChild(lower);
    int lowerClicks = 0;
    lower->addClickEventListener([&](Widget*) { ++lowerClicks; });
    m_view->jumpToTop();
    drag({150, 120}, {150, 180}, 3);
    step(0.1f);
    // Must be worked out after the glide, as the button moves with the container.
    const Vec2 button = lower->convertToWorldSpace(lower->getContentSize().centre());
    // Were the button out of sight, the tap would miss it anyway and the missing click would prove
    // nothing.
    ASSERT_TRUE(Rect(100, 100, 200, 200).contains(button));
    tap(button);
    const float stopped = y();
    step(0.5f);
    EXPECT_EQ(y(), stopped);
    EXPECT_EQ(lowerClicks, 0);
    // The container has not moved since the last tap, so the same point still hits the button.
    tap(button);
    EXPECT_EQ(lowerClicks, 1) << "once it rests, a tap is a tap";
}

TEST_F(ScrollTest, ADragPastAnEdgeGivesWayAndSpringsBack) {
    // At the top, dragging down pulls the container's top below the view's: past the edge.
    drag({150, 250}, {150, 150}, 5, 0.5f);
    EXPECT_FLOAT_EQ(y(), kTop - 50) << "half the pace past the edge";
    step(1);
    EXPECT_FLOAT_EQ(y(), kTop);
    EXPECT_EQ(count(ScrollEvent::BounceTop), 1);

    // Without bounce the same drag is held at the edge and needs no time to come back.
    m_view->setBounceEnabled(false);
    drag({150, 250}, {150, 150}, 5, 0.5f);
    EXPECT_FLOAT_EQ(y(), kTop);
}

TEST_F(ScrollTest, ScrollsToAPlaceOverTime) {
    m_view->scrollToBottom(0.5f);
    step(0.25f);
    EXPECT_GT(y(), kTop);
    EXPECT_LT(y(), 0);
    // Together 0.55 seconds, just past the 0.5 the scroll takes, so it has landed exactly on the
    // bottom.
    step(0.3f);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(count(ScrollEvent::AutoscrollEnded), 1);
    EXPECT_EQ(count(ScrollEvent::ScrollToBottom), 1);

    // Half of the 800 units of travel: -400.
    m_view->jumpToPercentVertical(50);
    EXPECT_EQ(y(), -400);
    // A press stops a glide where it is.
    m_view->scrollToTop(1);
    step(0.2f);
    touch(TouchPhase::Began, {150, 150});
    // Read after the press, so that any movement in the next half second counts as a failure.
    const float held = y();
    step(0.5f);
    EXPECT_EQ(y(), held);
    touch(TouchPhase::Ended, {150, 150});
}

TEST_F(ScrollTest, ADragAcrossAListGoesToThePageViewAroundIt) {
    // The fixture's own view is not needed here; the page view takes its place in the scene.
    m_view->removeFromParent();
    Ref<PageView> pages = PageView::create();
    pages->setContentSize({200, 200});
    pages->setPosition(300, 300);
    m_scene->addChild(pages);
    Ref<ListView> list = ListView::create();
    list->setContentSize({200, 200});
    Ref<Layout> first = Layout::create();
    first->addChild(list);
    pages->addPage(first);
    pages->addPage(Layout::create());
    for (int i = 0; i < 10; ++i) {
        Ref<Button> row = Button::create(picture("row.png", 180, 40));
        list->pushBackCustomItem(row);
    }
    int rowClicks = 0;
    // Item 0 is the row on which the drag begins, so it would count a click if the press were not
    // taken from it.
    static_cast<Widget*>(list->getItem(0))->addClickEventListener([&](Widget*) { ++rowClicks; });

    // The first row spans 160-200 of the list, so 460-500 in the world.
    drag({400, 480}, {300, 482}, 5, 0.5f);
    // The drag went 100 across and 2 up, so it belongs to the page view, although the list lies
    // under the finger.
    step(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_EQ(list->getInnerContainerPosition().y, -(10 * 40 - 200.f)) << "the list did not move";
}

TEST_F(ScrollTest, AListPlacesItsItemsFromTheTopWithGaps) {
    Ref<ListView> list = ListView::create();
    list->setContentSize({200, 100});
    list->setItemsMargin(10);
    std::vector<Ref<Layout>> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(Layout::create());
        items.back()->setContentSize({100, 40});
        list->pushBackCustomItem(items.back());
    }
    // 190 in all. The first item's bottom is at 190 - 40 = 150 and the next one's at 150 - 10 - 40
    // = 100; across, (200 - 100) / 2 = 50 centres them.
    EXPECT_EQ(list->getInnerContainerSize().height, 4 * 40 + 3 * 10);
    EXPECT_EQ(items[0]->getPosition(), (Vec2{50, 150}));
    EXPECT_EQ(items[1]->getPosition(), (Vec2{50, 100}));

    Ref<Layout> inserted = Layout::create();
    inserted->setContentSize({100, 20});
    // The new item and its gap add 20 + 10 = 30. Items above it move up by that much, while those
    // below keep their places.
    list->insertCustomItem(inserted, 1);
    EXPECT_EQ(list->getIndex(inserted), 1);
    EXPECT_EQ(items[0]->getPosition().y, 150 + 30) << "the container grew at the top";
    EXPECT_EQ(items[1]->getPosition().y, 100);
    list->removeItem(1);
    // An index past the end is ignored, so the count drops by one in all.
    list->removeItem(99);
    EXPECT_EQ(list->getItemCount(), 4u);
    EXPECT_EQ(items[0]->getPosition().y, 150);

    list->jumpToItem(1);
    // Item 1 spans 100-140 of the container; its top meets the view's top.
    EXPECT_EQ(list->getInnerContainerPosition().y, 100 - 140);
    // The last item spans 0-40. Bringing its top to the view's top would need y = 60, so the list
    // stops at 0.
    list->jumpToItem(3);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0) << "as far as the edge allows";
}

TEST_F(ScrollTest, AGlideIntoAnEdgeOvershootsAndSpringsBack) {
    // Leaves 5 per cent of 800, so y = -40: the 60 units of the drag are enough to reach the
    // bottom edge.
    m_view->jumpToPercentVertical(95);
    drag({150, 120}, {150, 180}, 3);
    float furthest = y();
    for (int i = 0; i < 180; ++i) {
        step(kFrame);
        // Keeps the highest y seen, because by the end the spring has pulled the container back to
        // 0.
        furthest = std::max(furthest, y());
    }
    EXPECT_GT(furthest, 0) << "it went past the bottom edge";
    // The overshoot stays under half the view's height, 100.
    EXPECT_LT(furthest, 200 * 0.5f);
    EXPECT_EQ(y(), 0);
    EXPECT_EQ(count(ScrollEvent::BounceBottom), 1);

    m_view->setBounceEnabled(false);
    m_view->jumpToPercentVertical(95);
    drag({150, 120}, {150, 180}, 3);
    for (int i = 0; i < 180; ++i) {
        step(kFrame);
        // Checked on every frame, since a brief overshoot would no longer show in the final
        // position.
        ASSERT_LE(y(), 0);
    }
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollTest, AWidgetScrolledOutOfSightTakesNoTouch) {
    // The button's centre sits 100 units above the view's top once the container is at the middle.
    m_view->jumpToPercentVertical(50);
    const Vec2 button = m_button->convertToWorldSpace(m_button->getContentSize().centre());
    // 300 is the view's top edge in the world, 100 + 200, so the tap lands on the button's place
    // but outside the view.
    ASSERT_GT(button.y, 300);
    tap(button);
    EXPECT_EQ(m_clicks, 0);
    // The button does not even see the press begin.
    EXPECT_TRUE(m_buttonEvents.empty());
}

TEST_F(ScrollTest, ADragAcrossAVerticalViewStaysWithTheSliderInIt) {
    Ref<Slider> slider =
        Slider::create(picture("track.png", 150, 20), picture("fill.png", 150, 20), picture("thumb.png", 20, 20));
    slider->setAnchorPoint({0, 0.5f});
    slider->setPosition(25, 700);
    m_view->addChild(slider);
    // A quarter of the way down, y = -600, which puts the slider at 700 - 600 + 100 = 200 in the
    // world.
    m_view->jumpToPercentVertical(25);
    // The track spans 125-275 across and sits at 200 in the world.
    drag({130, 200}, {250, 203}, 6, 0.5f);
    // The finger ends at 250, which is 125 of the track's 150 units, about 83 per cent.
    EXPECT_GT(slider->getPercent(), 80);
    EXPECT_EQ(y(), -600) << "the view stayed put";
}

TEST_F(ScrollTest, AnAcrossListPlacesItsItemsFromTheLeft) {
    Ref<ListView> list = ListView::create();
    list->setDirection(ScrollDirection::Horizontal);
    list->setContentSize({100, 60});
    list->setItemsMargin(4);
    std::vector<Ref<Layout>> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(Layout::create());
        items.back()->setContentSize({50, 20});
        list->pushBackCustomItem(items.back());
    }
    // Across, 3 x 50 + 2 x 4 = 158. Items start at 0, 54 and 108, and (60 - 20) / 2 = 20 centres
    // them upright.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{158, 60}));
    EXPECT_EQ(items[0]->getPosition(), (Vec2{0, 20}));
    EXPECT_EQ(items[2]->getPosition(), (Vec2{108, 20}));
    list->jumpToItem(1);
    // The list can travel 158 - 100 = 58, so item 1 reaches the left edge without being held back.
    EXPECT_EQ(list->getInnerContainerPosition().x, -54);
}
