// The current tab looks the same on every page that has tabs, and unlike the other tabs.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/BankPage.h"
#include "Classes/Pages/PageTags.h"
#include "Classes/Pages/PersonalPage.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Pages/TaskPage.h"

#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pagesb_test {
namespace {

/// What a button shows now: the texture and rectangle of its one visible picture.
using Shown = std::pair<const engine::Texture*, engine::Rect>;

// Checks the pictures in the order normal, clicked, disabled and returns the first visible one.
// With none visible the result is a null texture and a default rectangle, so two such buttons
// would compare equal.
Shown shownPicture(const engine::ui::Button* button) {
    for (const engine::Scale9Sprite* picture :
         {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
        if (picture->isVisible()) return {picture->getTexture(), picture->getTextureRect()};
    return {};
}

using PageTabs = PagesbTest;

// Pools what the tabs of four unrelated pages show, then compares them across pages. The pages
// hold 5, 2, 2 and 3 tabs, so a full run gathers 4 current pictures and 8 others.
TEST_F(PageTabs, EveryPageDrawsItsCurrentTabAlike) {
    struct Page {
        std::string name;
        std::function<void()> open;
        std::vector<std::string> tabs;
        std::size_t touched; // the tab touched after opening, which becomes the current one
        int tag;
    };
    const std::vector<Page> pages{
        {"bank",
         [] { pages::openBankPage(); },
         {"btnPanel/Button_1", "btnPanel/Button_2", "btnPanel/Button_3", "btnPanel/Button_4", "btnPanel/Button_5"},
         2,
         CGBankPage::kRootTag},
        {"shop in a room",
         [] { CGShopPage::getInstance()->show(false); },
         {"ShopScene/Button_1", "ShopScene/Button_2"},
         1,
         pages::kShopPageTag},
        {"tasks",
         [] { CGTaskPage::getInstance()->show(); },
         {"TaskScene/btn_minetask", "TaskScene/btn_alltask"},
         0,
         pages::kTaskPageTag},
        {"personal",
         [] { CGPersonalPage::getInstance()->show(); },
         {"PersonalScene/Button_1", "PersonalScene/Button_2", "PersonalScene/Button_3"},
         1,
         pages::kPersonalPageTag},
    };
    // One entry per page goes into current, in the order of pages, which is what lets a later
    // mismatch be reported under pages[i].name.
    std::vector<Shown> current, others;
    for (const Page& page : pages) {
        page.open();
        settle();
        step(1.5f);
        tap(page.tabs[page.touched]);
        step(0.3f);
        for (std::size_t i = 0; i < page.tabs.size(); ++i) {
            const auto* tab = dynamic_cast<engine::ui::Button*>(find(page.tabs[i]));
            ASSERT_NE(tab, nullptr) << page.name << " " << page.tabs[i];
            // The current tab is the disabled one. On the bank page the touched index is 2, so
            // Button_3 must be disabled and the other four enabled.
            EXPECT_EQ(tab->isEnabled(), i != page.touched) << page.name << " " << page.tabs[i];
            (i == page.touched ? current : others).push_back(shownPicture(tab));
        }
        // The bank page is a layer of its own; the other pages are screens under their tags.
        engine::Scene* scene = engine::director().runningScene();
        // The children to remove are collected first, because removing one changes the list this
        // loop walks.
        std::vector<engine::Node*> gone;
        for (const auto& child : scene->getChildren())
            if (child->getTag() == page.tag || dynamic_cast<CGBankPage*>(child.get())) gone.push_back(child.get());
        // The scene's list holds the children through smart pointers, so a raw pointer here is
        // used for its own removal and not touched again afterwards.
        for (engine::Node* child : gone)
            child->removeFromParent();
        step(kFrame);
    }
    // Stops here unless each page gave exactly one current tab, since the next loop indexes pages
    // with the same i.
    ASSERT_EQ(current.size(), pages.size());
    for (std::size_t i = 0; i < current.size(); ++i)
        EXPECT_EQ(current[i], current[0]) << pages[i].name;
    // Comparing with others[0] and current[0] is enough: the loops tie each entry to the first of
    // its group, so one difference between the groups holds for all pairs.
    for (const Shown& other : others) {
        EXPECT_EQ(other, others[0]);
        EXPECT_NE(other, current[0]);
    }
}

// Reaches a tab by dragging the page view instead of tapping the tab, so the tabs have to follow
// the view.
TEST_F(PageTabs, APageDraggedIntoViewBecomesTheCurrentTab) {
    struct Page {
        std::string name;
        std::function<void()> open;
        std::string view;
        std::vector<std::string> tabs;
        // A positive value moves the finger right, towards a lower page index, and a negative one
        // left, towards a higher index. Hence 600 is expected to end on page 0 and -600 on page 1.
        float drag; // sideways, from the middle of the view
        std::size_t reached;
        int tag;
    };
    const std::vector<Page> pages{
        {"tasks",
         [] { CGTaskPage::getInstance()->show(); },
         "TaskScene/Bottom",
         {"TaskScene/btn_minetask", "TaskScene/btn_alltask"},
         600,
         0,
         pages::kTaskPageTag},
        {"personal",
         [] { CGPersonalPage::getInstance()->show(); },
         "PersonalScene/PageView",
         {"PersonalScene/Button_1", "PersonalScene/Button_2", "PersonalScene/Button_3"},
         -600,
         1,
         pages::kPersonalPageTag},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        page.open();
        settle();
        step(1.5f);
        auto* view = dynamic_cast<engine::ui::PageView*>(find(page.view));
        ASSERT_NE(view, nullptr);
        const engine::Size size = view->getContentSize();
        // The view's middle is converted from its own coordinates to world space, where the touch
        // points are then computed.
        const engine::Vec2 from = view->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, from);
        // Ten moves, one frame apart, make a gradual drag: with 600 the finger is at 60 after the
        // first and at 600 after the tenth. The touch then ends at that last point, without a
        // further jump.
        for (int i = 1; i <= 10; ++i) {
            step(kFrame);
            engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Moved,
                                                    from + engine::Vec2{page.drag * float(i) / 10, 0});
        }
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, from + engine::Vec2{page.drag, 0});
        // Lets a second pass after the release, so that the index is read once the view has had
        // time to come to rest.
        step(1.0f);
        // Checked before the tabs, so a drag that did not turn the page is reported as such and
        // not as wrong tabs.
        ASSERT_EQ(view->getCurrentPageIndex(), page.reached);
        for (std::size_t i = 0; i < page.tabs.size(); ++i) {
            const auto* tab = dynamic_cast<engine::ui::Widget*>(find(page.tabs[i]));
            ASSERT_NE(tab, nullptr) << page.tabs[i];
            EXPECT_EQ(tab->isEnabled(), i != page.reached) << page.tabs[i];
        }
        // Takes the page out of the scene so that the next one opens without it.
        engine::director().runningScene()->removeChildByTag(page.tag);
        step(kFrame);
    }
}

} // namespace
} // namespace pagesb_test
