#include "Classes/Pages/ExchangePages.h"
#include "Classes/Pages/GoldPayStore.h"
#include "Classes/Pages/PageBase.h"
#include "Classes/Pages/PayClient.h"
#include "Classes/Pages/PayPage.h"
#include "standin/web/PayService.h"
#include "tests/pages/StandinFixture.h"

#include "engine/core/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

class StoreFlowTest : public StandinPagesTest {
protected:
    void SetUp() override { logOn("demo", kDemoPassword); }
    // Finds whatever page stands under the store's tag, which is the pay page once that has been
    // shown; null when neither is open.
    engine::Node* store() const { return m_scene->getChildByTag(pages::kStorePageTag); }
    engine::ui::Button* goods(int n) const {
        return dynamic_cast<engine::ui::Button*>(pages::findPath(store(), fmt::format("Goods{}_Button", n)));
    }
    void openStore() {
        GGoldPayStore::getInstance()->show();
        // The goods buttons fill from a server reply, so the first one turning visible tells that
        // the list has arrived.
        ASSERT_TRUE(pumpUntil([&] { return goods(1) && goods(1)->isVisible(); }));
    }
    void resume() { engine::notifications().post("onApplicationResume"); }
    // Needs at least one request in m_sent. The map is returned by value, so lastForm()["sum"]
    // works on a temporary, and a missing field reads as an empty text.
    std::map<std::string, std::string> lastForm() const { return standin::parseForm(m_sent.back().body); }
};

TEST_F(StoreFlowTest, OrderCoinsPayOutsideAndSeeThemArriveAfterTheResume) {
    openStore();
    // The stand-in lists three goods: three buttons show.
    EXPECT_TRUE(goods(3)->isVisible());
    // The fourth button exists but stays hidden, because buttons beyond the list are not shown.
    EXPECT_FALSE(goods(4)->isVisible());
    auto* second = goods(2)->getChildByName<engine::ui::Text>("Goods2_Text2");
    // 300000 gold with a gift of 30000: 30000 / 300000 is the 10%, and 30000 is written as 3.0万.
    EXPECT_EQ(second->getString(), "30万赠10%(3.0万)");

    tapPath(store(), "Goods1_Button");
    // An opened address is the sign that the order's reply has come back, so the request can be
    // examined after it.
    ASSERT_TRUE(pumpUntil([&] { return !m_opened.empty(); }));
    EXPECT_EQ(m_sent.back().path, "/WS/Validate.ashx/Paid");
    EXPECT_EQ(lastForm()["sum"], "6");
    EXPECT_EQ(lastForm()["pid"], "WeChat");
    // "u" and "v" joined as they came.
    EXPECT_EQ(m_opened.back(), fmt::format("{}/pay/order.html?oid=QM000001&sum=6&pid=WeChat", kWebBase));
    EXPECT_EQ(GGoldPayStore::getInstance()->payClient().pendingOrder(), "QM000001");

    // The player pays in the browser (the stand-in's page posts this), then comes back.
    const Score gold = me().gold;
    // Goes straight to the service and not through the pay client, so it adds nothing to m_sent.
    ASSERT_TRUE(m_pay->handle("POST", "/pay/confirm", "", "oid=QM000001"));
    EXPECT_EQ(me().gold, gold + 60000);
    resume();
    EXPECT_EQ(dialogText(), "充值正在进行,预计2-3分钟后到账,如若未成功到账,请重新登录查看");
    // The resume takes the pending order over into the timed checks, so a further resume has no
    // order left to start on.
    EXPECT_EQ(GGoldPayStore::getInstance()->payClient().pendingOrder(), "");
    closeDialog();
    // 60 * 8 frames are 8 seconds, enough for the first check, which comes about 5 seconds after
    // the resume. The client's gold changes only when the paid reply is handled, while the
    // ledger's changed at the confirmation.
    ASSERT_TRUE(pumpUntil([&] { return m_user.gold == me().gold; }, 60 * 8));
    EXPECT_EQ(dialogText(), "充值成功，60000金币已到账");
    EXPECT_EQ(m_user.bankGold, me().bankGold);
    // The paid reply stopped the later checks.
    const std::size_t checks = m_sent.size();
    // 130 seconds reach past the last check of the schedule, at 120, so a check that was still
    // running would show up in the count.
    pump(130);
    EXPECT_EQ(m_sent.size(), checks);
}

TEST_F(StoreFlowTest, ChecksOfAnUnpaidOrderFireOnTheirScheduleAndKeepOnAfterTheStoreCloses) {
    openStore();
    tapPath(store(), "Sprite_Bg/Button_Alipay");
    type(store(), "TextField_Gold", "12.5");
    tapPath(store(), "Button_Sure");
    ASSERT_TRUE(pumpUntil([&] { return !m_opened.empty(); }));
    EXPECT_EQ(lastForm()["sum"], "12.5");
    EXPECT_EQ(lastForm()["pid"], "Alipay");
    resume();
    closeDialog();
    // The store's node goes here, but the pay client belongs to the GGoldPayStore object and keeps
    // checking.
    tapPath(store(), "Sprite_Bg/Button_close");
    EXPECT_EQ(store(), nullptr);
    std::vector<int> at;
    const std::size_t before = m_sent.size();
    for (int second = 1; second <= 125; ++second) {
        pump(1);
        // before + at.size() is the number of requests already accounted for, so a larger count
        // means a new check within this second. After the check at second 5, at holds one entry
        // and the next must exceed before + 1.
        if (m_sent.size() > before + at.size()) at.push_back(second);
    }
    // The gaps widen from 5 seconds to 30, and the unpaid order gets eight checks in two minutes.
    EXPECT_EQ(at, (std::vector<int>{5, 10, 15, 25, 40, 60, 90, 120}));
    EXPECT_EQ(m_sent.back().path, "/WS/Validate.ashx/Check");
}

TEST_F(StoreFlowTest, TypedAmountsAreCheckedBeforeAnythingIsSent) {
    openStore();
    const struct {
        const char* typed;
        const char* dialog;
        const char* left;
    } cases[] = {{"", "请输入充值金额！", ""}, {"1.2.3", "请输入正确充值金额", ""}, {"12a", "请输入正确充值金额", ""}};
    for (const auto& c : cases) {
        type(store(), "TextField_Gold", c.typed);
        tapPath(store(), "Button_Sure");
        EXPECT_EQ(dialogText(), c.dialog) << c.typed;
        // A refused amount is wiped from the field, so the player starts again with an empty one.
        EXPECT_EQ(dynamic_cast<engine::ui::TextField*>(pages::findPath(store(), "TextField_Gold"))->getString(),
                  c.left);
        closeDialog();
    }
    // All three refusals happen in the client, before a request is made.
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(StoreFlowTest, RedeemACardOnce) {
    openStore();
    tapPath(store(), "Button_Experiment");
    engine::Node* layer = pages::findPath(store(), "TiYanKaLayer");
    ASSERT_TRUE(layer->isVisible());
    // The card number is asked for before the password: with both fields empty, only the first
    // message appears.
    tapPath(layer, "TiYanKaSure");
    EXPECT_EQ(dialogText(), "请输入卡号!");
    closeDialog();
    type(layer, "TiYanKaTextField", "QM2026");
    tapPath(layer, "TiYanKaSure");
    EXPECT_EQ(dialogText(), "请输入密码!");
    closeDialog();
    type(layer, "TiYanKaPass", "888888");
    const Score gold = me().gold;
    tapPath(layer, "TiYanKaSure");
    // Card redemption is answered by the log-on server, so this waits for the user's gold to
    // change and only then compares it with the ledger.
    ASSERT_TRUE(pumpUntil([&] { return m_user.gold == gold + 100000; }));
    EXPECT_EQ(dialogText(), "兑换成功，获得100000金币");
    EXPECT_EQ(me().gold, m_user.gold);
    closeDialog();
    tapPath(layer, "TiYanKaSure"); // the fields kept their texts; the card is spent
    // The dialog was closed just before, so any text found here belongs to the second attempt.
    ASSERT_TRUE(pumpUntil([&] { return !dialogText().empty(); }));
    EXPECT_EQ(dialogText(), "卡号或密码错误");
    EXPECT_EQ(me().gold, gold + 100000);
}

TEST_F(StoreFlowTest, ValuesInTheFormAreEscaped) {
    openStore();
    // An account text that tries to add fields of its own stays one value.
    GGoldPayStore::getInstance()->ShowPayView("a&pid=Alipay&sum=1 +%", "6", "WeChat");
    pump(0.1f);
    // Parsing the sent body must give back the exact text, including the ampersand, equals sign,
    // plus and percent. Without escaping, usr would end at "a" and a second pid would follow,
    // which the search of the raw body below looks for.
    const auto form = lastForm();
    EXPECT_EQ(form.at("usr"), "a&pid=Alipay&sum=1 +%");
    EXPECT_EQ(form.at("pid"), "WeChat");
    EXPECT_EQ(form.at("sum"), "6");
    EXPECT_EQ(form.at("pwd"), m_user.dynamicPassword);
    EXPECT_EQ(m_sent.back().body.find("&pid=Alipay"), std::string::npos);
}

/// Replies of the web service that are refused, broken or hostile end in the message they call for or in nothing.
TEST_F(StoreFlowTest, RefusedBrokenAndHostileRepliesEndInTheirMessageOrInNothing) {
    // An order counts only when "s" is the number 0: a missing "s" or the text "0" is a failure.
    // Replies that do not parse end without a dialog, and only the accepted order opens an address
    // and stays pending.
    openStore();
    const struct {
        const char* reply;
        const char* dialog;
        bool pending;
    } orders[] = {
        {R"({"s":3,"m":"充值金额不正确","n":"QX1"})", "充值金额不正确", false}, // a refusal's "n" is no order
        {R"({"s":1,"n":"QX2"})", "获取订单失败", false},
        {R"({"u":"http://x","v":"a=1","n":"QX3"})", "获取订单失败", false}, // no "s" is a failure
        {R"({"s":"0","u":"http://x","n":"QX4"})", "获取订单失败", false},
        {"not json at all", "", false},
        {"[1,2,3]", "", false},
        {"{\"s\":0,\"u\":", "", false},
        {R"({"s":0,"u":"http://127.0.0.1/p","v":"x=1","n":"QX5"})", "", true},
    };
    for (const auto& order : orders) {
        // The lambda refers to the loop variable, so its request must be answered within the same
        // pass; the pump below runs the six frames for that.
        m_webReply = [&](const Sent&) { return std::optional<std::string>(order.reply); };
        // Cleared for each reply, so the count below speaks of this order alone.
        m_opened.clear();
        GGoldPayStore::getInstance()->ShowPayView("demo", "6", "WeChat");
        pump(0.1f);
        EXPECT_EQ(dialogText(), order.dialog) << order.reply;
        EXPECT_EQ(!GGoldPayStore::getInstance()->payClient().pendingOrder().empty(), order.pending) << order.reply;
        EXPECT_EQ(m_opened.size(), order.pending ? 1u : 0u) << order.reply;
        closeDialog();
    }
    // A resume now checks QX5 only; its hostile results change nothing.
    const Score gold = m_user.gold;
    const char* results[] = {"{s:0,m:'", "{s:'0',m:'x',n:'QX5'}", "{m:'无状态',n:'QX5'}", "}}}{{{", "{s:1e999}"};
    for (const char* result : results) {
        m_webReply = [&](const Sent&) { return std::optional<std::string>(result); };
        // Asks for the result directly, without a resume and its schedule, so each reply is met at
        // once.
        GGoldPayStore::getInstance()->payClient().tryGetOrderResult("QX5");
        pump(0.1f);
        EXPECT_EQ(dialogText(), "") << result;
    }
    // sendToService looks at m_webBroken before m_webReply, so the replacement left over from the
    // loop is no longer called.
    m_webBroken = true;
    GGoldPayStore::getInstance()->ShowPayView("demo", "6", "WeChat");
    pump(0.1f);
    EXPECT_EQ(dialogText(), "获取订单失败 错误码: 500  错误信息: Internal Server Error");
    closeDialog();
    GGoldPayStore::getInstance()->payClient().tryGetOrderResult("QX5");
    pump(0.1f);
    EXPECT_EQ(dialogText(), "获取订单结果失败 错误码: 500  错误信息: Internal Server Error");
    // None of the refused, unreadable or failed replies may have touched the user's gold.
    EXPECT_EQ(m_user.gold, gold);
}

TEST_F(StoreFlowTest, AReplyThatNeverComesLeavesNoWaitingSignAndOneAfterTheCloseNoStore) {
    openStore();
    // The request is recorded but its completion is never called, so only the passing of time can
    // end the wait.
    m_webSilent = true;
    GGoldPayStore::getInstance()->ShowPayView("demo", "6", "WeChat");
    step(0.1f);
    EXPECT_NE(m_scene->getChildByTag(99999), nullptr);
    // The clock moves with the frames, so these ten seconds take little real time. The sign is
    // there after 0.1 seconds and must be gone by about 10.2.
    step(10.1f);
    EXPECT_EQ(m_scene->getChildByTag(99999), nullptr);
    m_webSilent = false;
    // The goods list after the close finds no store to fill.
    GGoldPayStore::getInstance()->close();
    // Called by hand, as if the list had arrived late; it must neither fail without a page nor
    // bring the store back.
    GGoldPayStore::getInstance()->onGoldBuyGoodsSuccess();
    EXPECT_EQ(store(), nullptr);
}

TEST_F(StoreFlowTest, ThePayPageChecksItsFieldsInOrderAndPaysForTheTypedAccount) {
    CGPayPage::getInstance()->show();
    // The pay page is placed under the store's tag, so store() finds it.
    engine::Node* page = store();
    ASSERT_NE(page, nullptr);
    // Showing the pay page took the store's place.
    EXPECT_FALSE(GGoldPayStore::getInstance()->screen().isShown());
    engine::Node* wechat = pages::findPath(page, "pay_wechat_layout");
    auto* amount = dynamic_cast<engine::ui::EditBox*>(pages::findPath(wechat, "pay_edit"));
    ASSERT_NE(amount, nullptr);
    EXPECT_FALSE(pages::findPath(wechat, "pay_text")->isVisible());
    const struct {
        const char* account;
        const char* confirm;
        const char* amount;
        const char* dialog;
    } cases[] = {{"", "demo", "6", "请输入账号！"},
                 {"demo", "", "6", "请输入确认账号！"},
                 {"demo", "demo", "", "请输入充值金额！"},
                 {"demo", "other", "1.2.3", "请输入正确充值金额"},
                 {"demo", "other", "6", "两次输入的账号不一样"}};
    // Lets the page settle before the first tap.
    pump(1);
    // The checks stop at the first fault. The fourth case has both a bad amount and two different
    // accounts and reports the amount, so the accounts are compared last; the fifth mends the
    // amount and gets that message.
    for (const auto& c : cases) {
        type(wechat, "account_text", c.account);
        type(wechat, "confirm_text", c.confirm);
        // The amount is an EditBox, which the type helper does not take.
        amount->setText(c.amount);
        tapPath(wechat, "btn_ok");
        EXPECT_EQ(dialogText(), c.dialog) << c.account << "/" << c.confirm << "/" << c.amount;
        closeDialog();
    }
    EXPECT_TRUE(m_sent.empty());

    tapPath(page, "pay_zhifubao");
    engine::Node* alipay = pages::findPath(page, "pay_zhifubao_layout");
    EXPECT_TRUE(alipay->isVisible());
    EXPECT_FALSE(wechat->isVisible());
    // The button of the chosen way to pay is disabled while its layout shows.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(pages::findPath(page, "pay_zhifubao"))->isEnabled());
    // The service refuses an unknown recipient, so the friend's account must exist before the
    // order is sent.
    ASSERT_NE(m_ledger.createAccount("friend", "朋友", "x", 0), nullptr);
    type(alipay, "account_text", "friend");
    type(alipay, "confirm_text", "friend");
    dynamic_cast<engine::ui::EditBox*>(pages::findPath(alipay, "pay_edit"))->setText("8");
    tapPath(alipay, "btn_ok");
    ASSERT_TRUE(pumpUntil([&] { return !m_opened.empty(); }));
    // The order names the typed account, not the demo user who is logged on and pays.
    EXPECT_EQ(lastForm()["usr"], "friend");
    EXPECT_EQ(lastForm()["pid"], "Alipay");
    // Once the order is sent, the account field is emptied.
    EXPECT_EQ(dynamic_cast<engine::ui::TextField*>(pages::findPath(alipay, "account_text"))->getString(), "");
    // A refusal on this page says that the order failed.
    m_webReply = [](const Sent&) { return std::optional<std::string>(R"({"s":2,"m":"充值账号不存在"})"); };
    // Called directly, past the field checks, so that the replaced refusal is what gets shown.
    // This page puts its own words before the service's message, where the store shows that
    // message alone.
    CGPayPage::getInstance()->ShowPayView("nobody", "8", "Alipay");
    pump(0.1f);
    EXPECT_EQ(dialogText(), "获取订单失败 充值账号不存在");
}

} // namespace
} // namespace test
