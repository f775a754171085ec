/*
 * Drives the pay service through handle, without sockets or pages, and compares its replies with
 * the state of the ledger behind it. An order goes through three requests: Paid makes it,
 * /pay/confirm credits it and Check reports on it. The withdraw and reset pages are asked for with
 * the same user ID and password fields.
 */
#include "standin/web/PayService.h"
#include "libQuenmarix/Wire/Md5.h"

#include <gtest/gtest.h>

namespace test {
namespace {

/// The stand-in's pay service alone: who may ask, what it refuses, what it credits.
class PayServiceTest : public testing::Test {
protected:
    PayServiceTest() {
        m_user = m_ledger.createAccount("u1", "<b>小明</b>", md5("p"), 1000);
        m_userId = m_user->userId;
    }
    // A request that the service does not take up gives "(none)", so a comparison with an expected
    // reply fails instead of reading an empty optional.
    std::string post(std::string_view path, std::string_view body) {
        const auto reply = m_service.handle("POST", path, "", body);
        return reply ? reply->body : "(none)";
    }
    std::string auth() const { return fmt::format("uid={}&pwd=dyn", m_userId); }

    // The service works on this ledger, so the ledger is declared first: it is built before the
    // service and destroyed after it.
    standin::Ledger m_ledger{{}, {.cheapHashing = true}};
    standin::Account* m_user = nullptr;
    std::uint32_t m_userId = 0;
    // The password callback reads m_userId at each call, so it sees the ID that the constructor's
    // body sets after this member is built. Other IDs get an empty password.
    standin::PayService m_service{m_ledger,
                                  [this](std::uint32_t id) { return id == m_userId ? "dyn" : ""; },
                                  {{1, 6, 60000, 6000, "6元"}},
                                  "http://pay"};
};

TEST_F(PayServiceTest, RequestsAreCheckedBeforeAnOrderIsMade) {
    const std::pair<std::string, const char*> cases[] = {
        {"uid=1&pwd=dyn&usr=u1&sum=6&pid=WeChat", "登录已失效"},
        {fmt::format("uid={}&pwd=bad&usr=u1&sum=6&pid=WeChat", m_userId), "登录已失效"},
        {auth() + "&usr=nobody&sum=6&pid=WeChat", "充值账号不存在"},
        {auth() + "&usr=u1&sum=-6&pid=WeChat", "充值金额不正确"},
        {auth() + "&usr=u1&sum=1e3&pid=WeChat", "充值金额不正确"},
        {auth() + "&usr=u1&sum=999999&pid=WeChat", "充值金额不正确"},
        {auth() + "&usr=u1&sum=6&pid=Cash", "不支持的支付方式"},
    };
    // Each body spoils one field and keeps the rest valid, so the refusal found belongs to that
    // field.
    for (const auto& [body, refusal] : cases)
        EXPECT_NE(post("/WS/Validate.ashx/Paid", body).find(refusal), std::string::npos) << body;
    // A refusal must leave no order behind; a wrong method or an unknown path gives no reply at
    // all.
    EXPECT_TRUE(m_service.orders().empty());
    EXPECT_FALSE(m_service.handle("GET", "/WS/Validate.ashx/Paid", "", auth()));
    EXPECT_FALSE(m_service.handle("POST", "/elsewhere", "", ""));
}

TEST_F(PayServiceTest, APaidOrderCreditsOnceWithTheGoodsGift) {
    EXPECT_EQ(post("/WS/Validate.ashx/Paid", auth() + "&usr=u1&sum=6&pid=WeChat"),
              R"({"s":0,"u":"http://pay/pay/order.html","v":"oid=QM000001&sum=6&pid=WeChat","n":"QM000001","r":""})");
    EXPECT_EQ(post("/WS/Validate.ashx/Check", auth() + "&oid=QM000001"), "{s:1,m:'订单尚未支付',n:'QM000001',p:0}");
    // Confirming twice must credit once: 60000 for the goods and 6000 as the gift, so 1000 becomes
    // 67000 and not 133000.
    post("/pay/confirm", "oid=QM000001");
    post("/pay/confirm", "oid=QM000001");
    EXPECT_EQ(m_user->gold, 1000 + 66000);
    EXPECT_EQ(post("/WS/Validate.ashx/Check", auth() + "&oid=QM000001"),
              "{s:0,m:'充值成功，66000金币已到账',n:'QM000001',p:66000}");
    // An order ID that is not one is quoted safely in the relaxed reply.
    EXPECT_EQ(post("/WS/Validate.ashx/Check", auth() + "&oid=x'%7D"), "{s:2,m:'订单不存在',n:'x\\'}',p:0}");
}

TEST_F(PayServiceTest, PagesEscapeWhatTheyShowAndTheResetSetsTheBankPassword) {
    const auto withdraw = m_service.handle("GET", "/mobile/withdraw.html", auth(), "");
    ASSERT_TRUE(withdraw);
    EXPECT_NE(withdraw->body.find("&lt;b&gt;小明&lt;/b&gt;"), std::string::npos);
    // The account's name holds a bold tag, so a raw one anywhere in the page would mean that the
    // name went in unescaped.
    EXPECT_EQ(withdraw->body.find("<b>"), std::string::npos);
    const auto reset = m_service.handle("GET", "/mobile/reset.html", auth(), "");
    ASSERT_TRUE(reset);
    EXPECT_NE(reset->body.find("name=\"pwd\" value=\"dyn\""), std::string::npos);
    // The two texts differ, so the hash must stay empty; only the matching pair below sets the
    // password, which is then checked by its MD5 digest.
    post("/mobile/reset", auth() + "&pass=abc&pass2=abd");
    EXPECT_TRUE(m_user->bankPasswordHash.empty());
    post("/mobile/reset", auth() + "&pass=abc&pass2=abc");
    EXPECT_TRUE(m_ledger.checkBankPassword(*m_user, md5("abc")));
}

} // namespace
} // namespace test
