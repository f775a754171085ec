// Words and pictures of the lobby's pages that stood over each other keep clear of each other on the built pack.
#include "tests/pagesb/PagesbFixture.h"

#include "Classes/Pages/BenefitPage.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/ShopPage.h"
#include "Classes/Pages/SigninPages.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace pagesb_test {
namespace {

/// A node's content rectangle on the screen.
engine::Rect screenBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The middle part of a box, `share` of its width and height.
engine::Rect middle(const engine::Rect& box, float share) {
    const engine::Size size{box.width * share, box.height * share};
    return {box.centre() - size.centre(), size};
}

/// Whether two boxes share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

using PageLayouts = PagesbTest;

TEST_F(PageLayouts, WordsAndPicturesKeepClearOfEachOther) {
    struct Page {
        std::string name;
        std::function<void()> open;
        /// Pairs of nodes, and the share of the first one's box that its picture fills.
        std::vector<std::tuple<std::string, std::string, float>> apart;
        int tag;
    };
    const std::vector<Page> pages{
        {"shop's purchase panel",
         [this] {
             CGShopPage::getInstance()->show(true);
             step(1.5f);
             engine::ui::ListView* list = CGShopPage::getInstance()->list(0);
             ASSERT_TRUE(list && list->getItemCount() > 0);
             tapAt(screenBox(pages::findPath(list->getItem(0), "btnBuy")).centre());
             step(0.6f);
         },
         {{"shopBuy/bg_title", "shopBuy/name", 1},
          {"shopBuy/propIcon", "shopBuy/name", 1},
          {"shopBuy/propIcon", "shopBuy/money", 1}},
         pages::kShopPageTag},
        {"welfare",
         [this] {
             CGBenefitPage::getInstance()->show();
             settle();
             step(1.5f);
         },
         // The envelope fills two thirds of its picture, on a soft light that may reach under the caption.
         {{"benefit_icon", "benefit_clock_label", 2.f / 3}, {"benefit_clock_label", "AtlasLabel_time_0", 1}},
         pages::kBenefitPageTag},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        page.open();
        for (const auto& [first, second, share] : page.apart) {
            const engine::Node* a = find(first);
            const engine::Node* b = find(second);
            ASSERT_TRUE(a && b) << first << ", " << second;
            EXPECT_FALSE(overlap(middle(screenBox(a), share), screenBox(b))) << first << " stands over " << second;
        }
        engine::director().runningScene()->removeChildByTag(page.tag);
        step(kFrame);
    }
}

TEST_F(PageLayouts, TheSignedStampLeavesTheDaysNameClear) {
    // The day's name takes the upper band of its card; the stamp stays below it.
    constexpr float kNameBand = 60;
    CGSigninPage::getInstance()->show();
    settle();
    m_user.checkInDays = 7;
    CGSigninPage::getInstance()->changeCheckBoxState();
    step(1.0f);
    for (int day = 1; day <= 7; ++day) {
        const std::string panel = "SigninScene/Panel_" + std::to_string(day);
        const engine::Node* card = find(panel + "/day_card_" + std::to_string(day));
        const engine::Node* flag = find(panel + "/flag");
        ASSERT_TRUE(card && flag) << panel;
        ASSERT_TRUE(flag->isVisible()) << panel;
        const engine::Rect name = screenBox(card);
        const float scale = name.height / card->getContentSize().height;
        EXPECT_LE(screenBox(flag).top(), name.top() - kNameBand * scale) << panel;
    }
}

} // namespace
} // namespace pagesb_test
