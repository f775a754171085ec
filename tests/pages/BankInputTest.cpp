#include "Classes/Pages/BankPage.h"
#include "Classes/Pages/PageBase.h"
#include "tests/pages/StandinFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

/// The bank page's entry rules with the user record set by hand; frames run without the servers.
class BankInputTest : public StandinPagesTest {
protected:
    void SetUp() override {
        logOn("demo", kDemoPassword);
        m_page = pages::openBankPage();
        ASSERT_NE(m_page, nullptr);
        step(1);
    }
    engine::Node* root() const { return m_page->getChildByTag(CGBankPage::kRootTag); }
    void press(std::string_view path) {
        step(0.25f);
        tap(pages::findPath(root(), path));
        step(kFrame);
    }
    engine::Ref<CGBankPage> m_page;
};

TEST_F(BankInputTest, WithNoGoldTheSaveSliderStaysAtZeroAndEveryQuickAmountIsRefused) {
    m_user.gold = 0;
    auto* slider = dynamic_cast<engine::ui::Slider*>(pages::findPath(root(), "Panel_0/slider"));
    ASSERT_NE(slider, nullptr);
    slider->setPercent(40);
    m_page->sliderEvent(slider, engine::ui::SliderEvent::PercentChanged);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->getPercent(), 0);
    press("Panel_0/Button_increase");
    EXPECT_EQ(m_page->amountPanel(BankType_Save).amount(), 0);
    const char* values[] = {"100", "1000", "10000", "100000", "1000000"};
    for (int n = 1; n <= 5; ++n) {
        press(fmt::format("Panel_0/btn{}", n));
        EXPECT_EQ(dialogText(), fmt::format("抱歉！您的金币不够{}!", values[n - 1]));
        closeDialog();
    }
    // Writing the amounts with a maximum of 0 divides by nothing.
    m_page->updateAllText();
    EXPECT_EQ(slider->getPercent(), 0);
    press("Panel_0/Button_ok");
    EXPECT_EQ(dialogText(), "金额必须大于0！");
}

TEST_F(BankInputTest, SliderQuickAmountsAndAllFollowTheMaximum) {
    m_user.gold = 5000;
    auto* slider = dynamic_cast<engine::ui::Slider*>(pages::findPath(root(), "Panel_0/slider"));
    slider->setPercent(33);
    m_page->sliderEvent(slider, engine::ui::SliderEvent::PercentChanged);
    EXPECT_EQ(m_page->amountPanel(BankType_Save).amount(), 1650);
    press("Panel_0/Button_reduce");
    EXPECT_EQ(m_page->amountPanel(BankType_Save).amount(), 1600);
    press("Panel_0/btn2");
    EXPECT_EQ(m_page->amountPanel(BankType_Save).amount(), 1000);
    EXPECT_EQ(slider->getPercent(), 20);
    press("Panel_0/btn6");
    EXPECT_EQ(m_page->amountPanel(BankType_Save).amount(), 5000);
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(BankInputTest, TheKeypadKeepsToTheMaximumAndOnlyOneIsOpen) {
    m_user.gold = 5000;
    press("Panel_0/btnSaveNum");
    BankKeyBoardLayer* first = m_page->keypad();
    ASSERT_NE(first, nullptr);
    engine::Ref<BankKeyBoardLayer> firstKept = first;
    // A second keypad takes the place of the first, which would otherwise stay for good.
    m_page->touchEvent(dynamic_cast<engine::ui::Widget*>(pages::findPath(root(), "Panel_0/btnSaveNum")),
                       engine::ui::TouchEventType::Ended);
    BankKeyBoardLayer* keypad = m_page->keypad();
    ASSERT_NE(keypad, nullptr);
    EXPECT_NE(keypad, first);
    EXPECT_EQ(firstKept->getParent(), nullptr);

    for (int d : {6, 0, 0})
        keypad->updateView(BankKeyBoardLayer::kFirstDigitTag + d);
    EXPECT_EQ(keypad->value(), 600);
    EXPECT_EQ(dialogText(), "");
    keypad->updateView(BankKeyBoardLayer::kFirstDigitTag);
    EXPECT_EQ(dialogText(), "您输入的金币超过5000");
    EXPECT_EQ(keypad->value(), 5000);
    keypad->updateView(BankKeyBoardLayer::kBackTag);
    EXPECT_EQ(keypad->value(), 500);
    keypad->updateView(BankKeyBoardLayer::kConfirmTag);
    EXPECT_EQ(m_page->keypad(), nullptr);
    EXPECT_EQ(m_page->amountPanel(BankType_Save).amount(), 500);
    auto* text = dynamic_cast<engine::ui::Text*>(pages::findPath(root(), "Panel_0/btnSaveNum/save_coin_num"));
    EXPECT_EQ(text->getString(), "500");
}

TEST_F(BankInputTest, AKeypadForAnEmptyBankRefusesEveryDigit) {
    m_user.bankGold = 0;
    m_page->touchEvent(dynamic_cast<engine::ui::Widget*>(pages::findPath(root(), "btnPanel/Button_2")),
                       engine::ui::TouchEventType::Ended);
    step(0.3f);
    m_page->touchEvent(dynamic_cast<engine::ui::Widget*>(pages::findPath(root(), "Panel_1/btnGetNum")),
                       engine::ui::TouchEventType::Ended);
    ASSERT_NE(m_page->keypad(), nullptr);
    EXPECT_EQ(m_page->keypad()->mode(), BankType_Take);
    m_page->keypad()->updateView(BankKeyBoardLayer::kFirstDigitTag + 7);
    EXPECT_EQ(dialogText(), "您银行金币是 0.00，输入的金币已超过您的银行金币!");
    EXPECT_EQ(m_page->keypad()->value(), 0);
}

TEST_F(BankInputTest, AnExchangeCountOf999LeavesItsTextAsItIs) {
    auto* count = dynamic_cast<engine::ui::Text*>(pages::findPath(root(), "exchangeCountText"));
    ASSERT_NE(count, nullptr);
    m_user.charmExchangeCount = 3;
    m_page->updateCharm(1);
    EXPECT_EQ(count->getString(), "3");
    m_user.charmExchangeCount = 999;
    m_page->updateCharm(1);
    EXPECT_EQ(count->getString(), "3");
}

} // namespace
} // namespace test
