/*
 * Drags, flicks and scrolls a view of three pages and checks on which page it comes to rest and
 * how many turn events it fires. The fixture's listener notes the current page at each event and
 * then runs an optional hook, through which a test can change the page from inside the event.
 * Turns take time, so tests step the clock before they look, except where the page is set directly
 * or scrolled to in 0 seconds. The container's position is the second witness: it moves by one
 * page size, 100, for each page.
 */
#include "engine/ui/PageView.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

/// Three pages of 100 x 100 at (100, 100).
class PageViewTest : public test::UiTest {
protected:
    PageViewTest() {
        m_pages = PageView::create();
        m_pages->setContentSize({100, 100});
        m_pages->setPosition(100, 100);
        for (int i = 0; i < 3; ++i)
            m_pages->addPage(Layout::create());
        m_scene->addChild(m_pages);
        // The page is noted before the hook runs, so a hook sees its own event counted in m_turns,
        // and a page it sets does not alter the entry.
        m_pages->addEventListener([this](Widget*, PageViewEvent) {
            m_turns.push_back(m_pages->getCurrentPageIndex());
            if (m_onTurn) m_onTurn();
        });
    }

    // 0 on the first page, -100 on the second and -200 on the third.
    float x() const { return m_pages->getInnerContainerPosition().x; }

    Ref<PageView> m_pages;
    std::vector<std::size_t> m_turns;
    // Empty unless a test sets it; the listener then skips it.
    std::function<void()> m_onTurn;
};

} // namespace

TEST_F(PageViewTest, SettlesOnThePageThatShowsMostOrTheWayItWasFlicked) {
    struct Case {
        const char* what;
        float dx;
        int moves;
        float rest;
        std::size_t page;
    };
    // The rows share one view, and each starts where the one before it settled: on pages 0, 1, 1,
    // 2 and 2. Their order therefore matters. Half a page is 50 units; a rest of 0 before the
    // release makes a short drag a flick.
    const Case cases[] = {
        {"a slow drag past half a page turns it", -60, 6, 0.5f, 1},
        {"a slow drag of less than half springs back", -30, 6, 0.5f, 1},
        {"a flick turns the page though it is short", -25, 2, 0, 2},
        {"no page after the last", -60, 6, 0.5f, 2},
        {"a flick back turns back", 25, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_turns.clear();
        drag({150, 150}, {150 + c.dx, 150}, c.moves, c.rest);
        step(1);
        EXPECT_EQ(m_pages->getCurrentPageIndex(), c.page);
        EXPECT_EQ(x(), -100.f * static_cast<float>(c.page));
        // One event comes for each settling, even when the view springs back to the page it was
        // on.
        EXPECT_EQ(m_turns, std::vector<std::size_t>{c.page});
    }
}

TEST_F(PageViewTest, CodeSetsThePageWithoutAnEventAndScrollsWithOne) {
    // This takes effect at once, so no step is needed before the check.
    m_pages->setCurrentPageIndex(2);
    EXPECT_EQ(x(), -200);
    EXPECT_TRUE(m_turns.empty());
    m_pages->scrollToPage(0);
    step(PageView::kTurnSeconds + 0.1f);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(m_turns, std::vector<std::size_t>{0});

    // A tap that catches a turn halfway stops it, and the release settles on a page all the same.
    m_pages->scrollToPage(1);
    // The tap falls inside the turn, with two thirds of its time still to go.
    step(PageView::kTurnSeconds / 3);
    tap({150, 150});
    step(1);
    EXPECT_EQ(x(), -100);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 1u);
}

TEST_F(PageViewTest, SettingThePageInsideTheTurnEventIsSafe) {
    // Setting the page in the first event fires no second one, so the other branch stays unused;
    // if it ran, the view would end on page 0 and the checks below would fail.
    m_onTurn = [this] {
        if (m_turns.size() == 1)
            m_pages->setCurrentPageIndex(2);
        else if (m_turns.size() == 2)
            m_pages->scrollToPage(0, 0);
    };
    m_pages->scrollToPage(1);
    step(1);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 2u);
    EXPECT_EQ(x(), -200);
    EXPECT_EQ(m_turns, std::vector<std::size_t>{1});

    // A turn that settles at once inside the event fires no second event: no endless chain.
    m_onTurn = [this] { m_pages->scrollToPage(m_pages->getCurrentPageIndex() == 0 ? 1 : 0, 0); };
    // From page 2 this settles on page 1 and fires one event, whose hook moves on to page 0
    // silently. With the event left over from above, m_turns holds two.
    m_pages->scrollToPage(1, 0);
    EXPECT_EQ(m_turns.size(), 2u);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 0u);
    EXPECT_EQ(x(), 0);
}

TEST_F(PageViewTest, ACustomThresholdDecidesSlowDragsAndATouchlessViewIgnoresThem) {
    // Replaces the half page of 50 units: without it the drag of 65 below would turn the page. The
    // rest before the release keeps both drags from being flicks.
    m_pages->setCustomScrollThreshold(70);
    drag({150, 150}, {85, 150}, 6, 0.5f);
    step(1);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 0u) << "65 units are short of 70";
    drag({150, 150}, {75, 150}, 6, 0.5f);
    step(1);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 1u);

    // Drags that begin on a button of a page view that takes no touches leave the pages alone.
    Ref<Button> button = Button::create(picture("b.png", 80, 80));
    // The centre of the page, at (150, 150) in the world, where the drag and the tap below begin.
    button->setPosition(50, 50);
    m_pages->getPage(1)->addChild(button);
    m_pages->setTouchEnabled(false);
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });
    // 90 units would be enough to turn the page if the view took touches. The finger also leaves
    // the button, which ends 40 units from its centre, and so the only click counted below is the
    // tap's.
    drag({150, 150}, {60, 150}, 6, 0.5f);
    step(1);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(x(), -100);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PageViewTest, UprightPagesRunFromTheTop) {
    m_pages->setDirection(ScrollDirection::Vertical);
    EXPECT_EQ(m_pages->getInnerContainerSize(), (Size{100, 300}));
    // Pages stack downwards in a container of 300: page 0 sits at 200, page 1 at 100 and page 2 at
    // 0. The container rests at -200, -100 and 0 for them.
    EXPECT_EQ(m_pages->getPage(0)->getPositionY(), 200);
    EXPECT_EQ(m_pages->getInnerContainerPosition().y, -200) << "the first page shows";
    // Upwards is forwards here, and 60 units are more than half a page.
    drag({150, 120}, {150, 180}, 6, 0.5f);
    step(1);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(m_pages->getInnerContainerPosition().y, -100);
    drag({150, 150}, {150, 130}, 2);
    step(1);
    EXPECT_EQ(m_pages->getCurrentPageIndex(), 0u) << "a flick down goes back";
}
