#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/AmountText.h"
#include "Classes/Pages/TabGroup.h"
#include "engine/ui/Button.h"
#include "tests/pages/PagesFixture.h"

namespace test {
namespace {

TEST(AmountText, RewardAmountsTurnToWanFrom100000On) {
    const std::pair<Score, const char*> cases[] = {{0, "0"},         {99999, "99999"}, {100000, "10万"},
                                                   {109999, "10万"}, {250000, "25万"}, {-5, "-5"}};
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(pages::formatWan(amount), shown) << amount;
}

TEST(AmountText, LeadingDigitsAreTheValue) {
    const std::pair<const char*, Score> cases[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0}, {"-7", -7}, {"99999999999999999999", INT64_MAX}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(pages::leadingInteger(text), value) << text;
}

using PageBaseTest = PagesTest;

TEST_F(PageBaseTest, ATabGroupDisablesOnlyTheChosenButton) {
    auto a = engine::ui::Button::create(), b = engine::ui::Button::create(), c = engine::ui::Button::create();
    pages::TabGroup tabs({a.get(), nullptr, b.get(), c.get()});
    std::vector<std::size_t> heard;
    tabs.onChosen([&](std::size_t i) { heard.push_back(i); });
    tabs.choose(2);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(c->isEnabled());
    tabs.mark(0);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(heard, std::vector<std::size_t>{2});
    EXPECT_EQ(tabs.indexOf(c.get()), 3u);
}

TEST_F(PageBaseTest, RegistrationsEndWhenTheScreenIsClosedReplacedOrFreedWithItsScene) {
    pages::PageScreen screen("DialogScene.csb", 1125);
    int ended = 0;
    ASSERT_NE(screen.show(), nullptr);
    screen.onLeave([&] { ++ended; });
    EXPECT_TRUE(screen.isShown());
    EXPECT_EQ(m_scene->getChildByTag(1125)->getLocalZOrder(), pages::kPageZ);

    screen.show(); // a fresh screen replaces the first
    step(kFrame);
    EXPECT_EQ(ended, 1);
    screen.onLeave([&] { ++ended; });
    screen.close();
    step(kFrame);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(screen.isShown());

    // Another node under the tag is not this page's screen.
    screen.show();
    screen.onLeave([&] { ++ended; });
    m_scene->removeChildByTag(1125);
    m_scene->addChild(engine::Node::create(), 1, 1125);
    step(kFrame);
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(screen.isShown());

    screen.show();
    screen.onLeave([&] { ++ended; });
    m_scene = nullptr;
    engine::director().replaceScene(engine::Scene::create());
    step(kFrame);
    EXPECT_EQ(ended, 4);
}

} // namespace
} // namespace test
