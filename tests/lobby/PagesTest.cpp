// The lobby's pages opened by touch: each bottom and "more" button puts its page on the running scene under the
// page's tag, and the page's close button takes it off again.
#include "Classes/App/LobbyPorts.h"
#include "Classes/App/Registration.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PageTags.h"
#include "Classes/Scenes/PlazaGameNames.h"
#include "Classes/Scenes/PlazaPages.h"
#include "Classes/Services/CGSceneHelper.h"
#include "engine/core/Deployment.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "tests/lobby/LobbyFixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace lobby_test {
namespace {

class LobbyPagesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function. Without this
        // check the pages would be registered for a lobby that never came up.
        if (HasFatalFailure()) return;
        registerLobbyPages(m_ports);
    }
    void TearDown() override {
        // m_ports is a member and lives until after TearDown, so the openers and the property sink
        // are cleared while it still exists, and before the base takes the lobby down.
        plaza::pages::setOpeners({});
        // existing() may give null, and it is asked so that the teardown does not bring a
        // navigator to life just to clear it.
        if (CGSceneHelper* navigator = CGSceneHelper::existing()) navigator->setPropertySink(nullptr);
        LobbyTest::TearDown();
    }

    engine::Node* pageOnScene(int tag) const { return engine::director().runningScene()->getChildByTag(tag); }

    /// The first visible widget under `from` whose name speaks of closing or going back.
    static engine::ui::Widget* closeButton(engine::Node* from) {
        engine::ui::Widget* found = nullptr;
        // Walks the tree depth first in child order. It is a std::function because the lambda
        // calls itself.
        std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
            for (const auto& child : node->getChildren()) {
                // An invisible node is skipped together with everything below it, and once a
                // button is found the remaining siblings on every level are passed over.
                if (found || !child->isVisible()) continue;
                std::string name = child->getName();
                // Lower case lets "btnClose" and "Button_close" both match. The parameter is
                // unsigned because tolower is undefined for negative values, which the bytes of a
                // UTF-8 name can be as plain char.
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                auto* widget = dynamic_cast<engine::ui::Widget*>(child.get());
                // The touch test keeps out pictures whose name merely contains "back", such as a
                // background that takes no touches. The search goes on inside them.
                if (widget && widget->isTouchEnabled() &&
                    (name.find("close") != std::string::npos || name.find("back") != std::string::npos))
                    found = widget;
                else
                    visit(child.get());
            }
        };
        visit(from);
        return found;
    }

    /// Taps the lobby button, finds its page under `tag`, closes it by its close button and waits until it is gone.
    void openAndClose(std::string_view button, int tag) {
        // Names the button in each failure message, since the callers run this helper in a loop.
        SCOPED_TRACE(std::string(button));
        tapNode(find(button));
        step(0.1f);
        engine::Node* page = pageOnScene(tag);
        // A fatal failure returns from this helper only. The caller's loop still goes on to its
        // next button.
        ASSERT_NE(page, nullptr) << "no page under tag " << tag;
        step(1.0f);
        engine::ui::Widget* close = closeButton(page);
        ASSERT_NE(close, nullptr) << "the page has no close button";
        tapNode(close);
        // The page need not leave in the frame of the tap, so its absence is awaited, up to a
        // limit of 3.
        EXPECT_TRUE(run([&] { return pageOnScene(tag) == nullptr; }, 3)) << "the page stays";
        step(0.5f);
    }

    LobbyPorts m_ports;
};

TEST_F(LobbyPagesTest, EachBottomButtonOpensItsPageAndItsCloseButtonReturns) {
    const CGlobalUserInfo* user = CGlobalUserInfo::GetInstance();
    ASSERT_NE(user, nullptr);
    // One button leads to two pages: with no bank password (first unit 0) it opens the page that
    // creates one, otherwise the page that asks for it.
    const int bankTag = user->bankPassword[0] != 0 ? pages::kBankLoginPageTag : pages::kBankCreatePageTag;
    struct Case {
        std::string_view button;
        int tag;
    };
    // The lobby is not rebuilt between cases, so each page has to leave the buttons free for the
    // next tap. Mind the crossed names: btnStore opens the page under kShopPageTag, and btnPay the
    // one under kStorePageTag.
    for (const Case& c : {Case{"btnBank", bankTag}, Case{"btnSign", pages::kSigninPageTag},
                          Case{"btnTask", pages::kTaskPageTag}, Case{"btnBenefit", pages::kBenefitPageTag},
                          Case{"btnActivity", pages::kActivityPageTag}, Case{"btnStore", pages::kShopPageTag},
                          Case{"btnPay", pages::kStorePageTag}, Case{"Button_head", pages::kPersonalPageTag}})
        openAndClose(c.button, c.tag);
}

TEST_F(LobbyPagesTest, EachMoreButtonOpensItsPageAndItsCloseButtonReturns) {
    tapNode(find("btnMore"));
    // find() can give null, so it is tested before the visibility. The button counts only once its
    // parents are shown as well.
    ASSERT_TRUE(run([&] { return find("btnSet") && find("btnSet")->isVisibleInTree(); }, 2));
    step(1.0f);
    struct Case {
        std::string_view button;
        int tag;
    };
    // The menu is opened once, above, and all four buttons are tapped from it, so closing a page
    // must leave the menu open.
    for (const Case& c : {Case{"btnRank", pages::kRankPageTag}, Case{"btnShare", pages::kSharePageTag},
                          Case{"btnHelp", pages::kHelpPageTag}, Case{"btnSet", pages::kSettingPageTag}})
        openAndClose(c.button, c.tag);
}

TEST_F(LobbyPagesTest, TheShopLinkSearchesForTheGamesTitleInTheBrowser) {
    std::vector<std::string> opened;
    // Catches the addresses in a list so that no browser starts.
    engine::director().setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    const auto tapShopLink = [&] {
        // The shop link is tapped on the grid's first page, so the grid is turned there before
        // every tap.
        lobby().grid().pageView()->setCurrentPageIndex(0);
        step(0.1f);
        tapNode(lobby().gamesPanel()->getChildByName(plaza::kShopLinkName));
        step(0.1f);
    };

    tapShopLink();
    EXPECT_TRUE(opened.empty()) << "without a search address nothing opens";

    // Works on a copy of the present settings, because setDeployment() replaces the whole value
    // and the other entries have to survive.
    engine::Value::Map settings = engine::deployment().asMap();
    settings["shop_search_url"] = engine::Value("https://shop.invalid/search?q=");
    engine::setDeployment(engine::Value(std::move(settings)));
    // The title goes through two codings: the XML entity &amp; is read as a plain ampersand, which
    // the address then carries as %26. The space becomes a plus sign, and each Chinese character
    // three escaped UTF-8 bytes.
    m_config.write("ShareSDKConfig.xml", "<plist version=\"1.0\"><dict><key>title</key><string>欢乐 大厅&amp;</string>"
                                         "</dict></plist>");
    tapShopLink();
    // The title goes into the address encoded, so that it can neither end the query nor add a field.
    EXPECT_EQ(opened,
              std::vector<std::string>{"https://shop.invalid/search?q=%E6%AC%A2%E4%B9%90+%E5%A4%A7%E5%8E%85%26"});
    // The opener holds a reference to the local list and the director outlives this function, so
    // it has to be taken out before the list goes.
    engine::director().setUrlOpener({});
}

} // namespace
} // namespace lobby_test
