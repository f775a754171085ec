#include "Classes/Pages/BankPage.h"
#include "Classes/Pages/BankPasswordPages.h"
#include "Classes/Pages/ExchangePages.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Services/Overlay.h"
#include "libQuenmarix/Wire/Md5.h"
#include "tests/pages/StandinFixture.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

/// A web view that loads nothing: it only says what it was asked.
class QuietWebView : public pages::WebView {
public:
    void loadURL(const std::string& url) override {
        if (!shouldStart(url)) return;
        m_url = url;
        didFinish(url);
    }
};

class BankFlowTest : public StandinPagesTest {
protected:
    CGBankPage* bankPage() const {
        for (const auto& child : m_scene->getChildren())
            if (auto* page = dynamic_cast<CGBankPage*>(child.get())) return page;
        return nullptr;
    }
    engine::Node* bankRoot() const { return bankPage() ? bankPage()->getChildByTag(CGBankPage::kRootTag) : nullptr; }
    std::string shown(std::string_view path) const {
        auto* text = dynamic_cast<engine::ui::Text*>(pages::findPath(bankRoot(), path));
        return text ? text->getString() : std::string("?");
    }
    /// The page's balances are the stand-in's once the replies are in.
    void expectBalancesOfTheStandin() {
        EXPECT_TRUE(pumpUntil([&] { return m_user.gold == me().gold && m_user.bankGold == me().bankGold; }, 600));
        pump(1.1f); // one poll
        EXPECT_EQ(shown("Text_goldcoin"), fmt::format("{}", me().gold));
        EXPECT_EQ(shown("Text_goldbank"), fmt::format("{}", me().bankGold));
    }
    void openBankWithPassword(std::string_view password) {
        pages::openBank();
        engine::Node* login = m_scene->getChildByTag(pages::kBankLoginPageTag);
        ASSERT_NE(login, nullptr);
        type(login, "bankPass", password);
        tapPath(login, "btnOk");
    }
    void tab(int index) { tapPath(bankRoot(), fmt::format("btnPanel/Button_{}", index + 1)); }
};

TEST_F(BankFlowTest, APlayerWithoutABankPasswordMakesOneAndTheBankOpens) {
    ASSERT_NE(m_ledger.createAccount("newbie", "新手", md5("pw1234"), 50000), nullptr);
    logOn("newbie", "pw1234");
    ASSERT_EQ(m_user.bankPassword[0], 0);
    pages::openBank();
    engine::Node* create = m_scene->getChildByTag(pages::kBankCreatePageTag);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(m_scene->getChildByTag(pages::kBankLoginPageTag), nullptr);

    const struct {
        const char* password;
        const char* confirm;
        const char* dialog;
    } refusals[] = {{"", "", "您是不是忘记填写银行密码!"},
                    {"123", "", "请补充您的银行确认密码!"},
                    {"123", "1234", "两次密码填写不一致!"}};
    for (const auto& refusal : refusals) {
        type(create, "bankPass", refusal.password);
        type(create, "bankPassSure", refusal.confirm);
        tapPath(create, "btnOk");
        EXPECT_EQ(dialogText(), refusal.dialog) << refusal.password << "/" << refusal.confirm;
        closeDialog();
    }
    EXPECT_TRUE(me().bankPasswordHash.empty());

    type(create, "bankPass", "7");
    type(create, "bankPassSure", "7");
    tapPath(create, "btnOk");
    ASSERT_TRUE(pumpUntil([&] { return bankPage() != nullptr; }));
    EXPECT_EQ(m_scene->getChildByTag(pages::kBankCreatePageTag), nullptr);
    EXPECT_EQ(bankPage()->getLocalZOrder(), pages::kBankPageZ);
    EXPECT_TRUE(m_ledger.checkBankPassword(me(), md5("7")));
    expectBalancesOfTheStandin();
}

TEST_F(BankFlowTest, LogOnSaveTakeGiveAndReadTheRecords) {
    standin::Account* robot = m_ledger.createAccount("robot7", "机器人", md5("x"), 0);
    ASSERT_NE(robot, nullptr);
    const std::uint32_t robotGameId = robot->gameId;
    logOn("demo", kDemoPassword);

    openBankWithPassword("111111");
    ASSERT_TRUE(pumpUntil([&] { return !dialogText().empty(); }));
    EXPECT_EQ(bankPage(), nullptr);
    EXPECT_EQ(m_scene->getChildByTag(pages::kBankLoginPageTag), nullptr);
    closeDialog();

    openBankWithPassword(kBankPassword);
    ASSERT_TRUE(pumpUntil([&] { return bankPage() != nullptr; }));
    expectBalancesOfTheStandin();

    // Save 10000.
    const Score bank = me().bankGold;
    tapPath(bankRoot(), "Panel_0/btn3");
    EXPECT_EQ(shown("Panel_0/btnSaveNum/save_coin_num"), "10000");
    tapPath(bankRoot(), "Panel_0/Button_ok");
    ASSERT_TRUE(pumpUntil([&] { return me().bankGold == bank + 10000; }));
    expectBalancesOfTheStandin();
    closeDialog();

    // Take 1000 with the bank password.
    tab(1);
    tapPath(bankRoot(), "Panel_1/btn2");
    type(bankRoot(), "Panel_1/input_bg_0/TextField_password", kBankPassword);
    tapPath(bankRoot(), "Panel_1/Button_ok");
    ASSERT_TRUE(pumpUntil([&] { return me().bankGold == bank + 9000; }));
    expectBalancesOfTheStandin();
    closeDialog();

    // Give 1000 of bank gold to the robot.
    tab(2);
    tapPath(bankRoot(), "Panel_2/btn2");
    type(bankRoot(), "Panel_2/spriteCount/TextField_account", fmt::format("{}", robotGameId));
    type(bankRoot(), "Panel_2/input_bg_0/TextField_password", kBankPassword);
    tapPath(bankRoot(), "Panel_2/Button_ok");
    ASSERT_TRUE(pumpUntil([&] { return m_ledger.findGameId(robotGameId)->bankGold > 0; }));
    expectBalancesOfTheStandin();
    closeDialog();

    // The record of it.
    tab(4);
    ASSERT_TRUE(pumpUntil([&] { return bankPage()->recordRowCount() >= 1; }));
    const auto* row = bankPage()->recordList()->getItem(0);
    auto* money = dynamic_cast<const engine::ui::Text*>(pages::findPath(const_cast<engine::Node*>(row), "money"));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getString(), "1000");
    // Another tab empties the list.
    tab(0);
    EXPECT_EQ(bankPage()->recordList()->getItemCount(), 0u);
    EXPECT_EQ(bankPage()->recordRowCount(), 0);
}

TEST_F(BankFlowTest, InputErrorsOfTheGiftPanelSendNothing) {
    logOn("demo", kDemoPassword);
    ASSERT_NE(pages::openBankPage(), nullptr);
    pump(1);
    tab(2);
    const struct {
        bool amount;
        const char* target;
        const char* dialog;
    } cases[] = {
        {false, "100001", "金额必须大于0!"},
        {true, "", "请输入转账用户ID!"},
        {true, "abc", "输入ID格式错误!"},
        {true, "0", "输入ID格式错误!"},
        // Past 32 bits the ID would be cut to another player's.
        {true, "4294967296", "输入ID格式错误!"},
        {true, "99999999999999999999", "输入ID格式错误!"},
    };
    const Score bank = me().bankGold;
    for (const auto& c : cases) {
        if (c.amount) tapPath(bankRoot(), "Panel_2/btn1");
        type(bankRoot(), "Panel_2/spriteCount/TextField_account", c.target);
        tapPath(bankRoot(), "Panel_2/Button_ok");
        EXPECT_EQ(dialogText(), c.dialog) << c.target;
        closeDialog();
        pump(0.3f);
    }
    EXPECT_EQ(me().bankGold, bank);
    EXPECT_EQ(m_user.bankGold, bank);
}

TEST_F(BankFlowTest, ExchangeCharmAndTheBankFollows) {
    logOn("demo", kDemoPassword);
    ASSERT_NE(pages::openBankPage(), nullptr);
    pump(1);
    const std::uint32_t charm = me().charm;
    tab(3);
    tapPath(bankRoot(), "Panel_3/btn_exchange");
    EXPECT_EQ(dialogText(), "请输入需要兑换的魅力值！");
    closeDialog();
    type(bankRoot(), "Panel_3/excCharm_text", "20abc");
    tapPath(bankRoot(), "Panel_3/btn_exchange");
    ASSERT_TRUE(pumpUntil([&] { return me().charm == charm - 20 && m_user.charm == me().charm; }));
    pump(1.1f);
    EXPECT_EQ(shown("myCharmBgText"), fmt::format("{}", me().charm));
    expectBalancesOfTheStandin();
}

TEST_F(BankFlowTest, APageThatLeavesWithItsSceneStopsPollingAndHearsNoMoreRecords) {
    logOn("demo", kDemoPassword);
    engine::Ref<CGBankPage> page = pages::openBankPage();
    ASSERT_NE(page, nullptr);
    pump(0.5f);
    tab(4);
    ASSERT_TRUE(page->isScheduled("updateGoldNumber"));
    // Removed the way a game removes its layer, not by the close button.
    page->removeFromParent();
    EXPECT_FALSE(page->isScheduled("updateGoldNumber"));
    EXPECT_FALSE(page->isScheduled("updateCharm"));
    page = nullptr;
    pump(0.1f);
    // Records that come now find no receiver.
    const TransferQueryDate epoch{.year = 1970, .month = 1, .dayOfWeek = 4, .day = 1, .hour = 8};
    m_sink.applyQueryTransferRecord(m_user.userId, 1, epoch, true, m_user.gameId);
    pump(1);
    EXPECT_EQ(bankPage(), nullptr);
}

TEST_F(BankFlowTest, TheResetPageStandsAboveTheBankAndClosesItsWebViewFirst) {
    pages::setWebViewFactory([] { return engine::Ref<pages::WebView>(engine::make<QuietWebView>()); });
    logOn("demo", kDemoPassword);
    ASSERT_NE(pages::openBankPage(), nullptr);
    pump(1);
    tab(1);
    tapPath(bankRoot(), "Panel_1/btnForget");
    engine::Node* reset = m_scene->getChildByTag(pages::kBankResetPageTag);
    ASSERT_NE(reset, nullptr);
    EXPECT_GT(reset->getLocalZOrder(), bankPage()->getLocalZOrder());
    pages::WebView* view = GForgetpasswordPage::getInstance()->page().webView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->url(),
              fmt::format("{}/mobile/reset.html?uid={}&pwd={}", kWebBase, m_user.userId, m_user.dynamicPassword));
    EXPECT_TRUE(view->scalesPageToFit());
    // The dynamic password never reaches the log.
    EXPECT_TRUE(logged("reset.html"));
    for (const auto& line : m_log)
        EXPECT_EQ(line.find(m_user.dynamicPassword), std::string::npos) << line;
    engine::Ref<pages::WebView> keep = view;
    pump(0.6f); // the pop-in
    tapPath(reset, "Button_close");
    EXPECT_EQ(keep->getParent(), nullptr);
    EXPECT_EQ(m_scene->getChildByTag(pages::kBankResetPageTag), nullptr);
    pages::setWebViewFactory({});
}

TEST_F(BankFlowTest, ALateBankLogOnReplyChangesNothing) {
    logOn("demo", kDemoPassword);
    openBankWithPassword(kBankPassword);
    BankLoginPage::getInstance()->close();
    pump(2);
    EXPECT_EQ(bankPage(), nullptr);
    EXPECT_EQ(dialogText(), "");
}

} // namespace
} // namespace test
