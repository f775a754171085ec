// The stand-in's web server with its pay service, and the month sign-in's records, against the log-on server.
#include "tests/logon/LogonFixture.h"

#include "libQuenmarix/Wire/Md5.h"
#include "standin/web/PayService.h"
#include "standin/web/WebServer.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace logon_test {
namespace {

// Runs the web server and its pay service beside the log-on server, all on one ledger, and checks
// that both ways of earning gold meet in the same account. Web requests are handled on a thread of
// their own while the test's thread pumps the log-on server, which is why the two share the
// ledger's mutex. The pay service is attached before the web server starts and learns its base
// address afterwards. The month sign-in test uses the same fixture but talks to the log-on server
// alone, reading the raw bytes that its replies leave in m_user.
class StandinWeb : public LogonTest {
protected:
    StandinWeb() {
        // As the stand-in wires them: the web thread shares the ledger and the dynamic passwords with this one.
        m_server.guardWith(&m_ledger.mutex());
        m_web.setPayService(&m_pay);
        m_port = m_web.start();
        // Only possible after start(), because the base address contains the port that start()
        // returns.
        m_pay.setBase(m_web.base());
    }
    // Ends the serving before the members go, as a request in progress uses the pay service and
    // the ledger.
    ~StandinWeb() override { m_web.stop(); }

    // The fields that identify the caller, used as the start of a POST body and as a query string
    // alike. The password is the dynamic one that the log-on server holds for this user, not the
    // account's own.
    std::string form() const {
        return "uid=" + std::to_string(m_user.userId) + "&pwd=" + m_logonServer->dynamicPassword(m_user.userId);
    }

    // Declared before m_web and therefore destroyed after it, so the web server does not outlive
    // the service it points to.
    standin::PayService m_pay{
        m_ledger, [this](std::uint32_t id) { return m_logonServer->dynamicPassword(id); }, {}, {}};
    standin::WebServer m_web;
    std::uint16_t m_port = 0;
};

TEST_F(StandinWeb, PayPathsAreServedOverHttpWhileTheServersPoll) {
    logOnDemo();
    ASSERT_NE(m_port, 0);
    const Score before = m_ledger.findUser(m_user.userId)->gold;

    // The web thread credits a card and a paid order while this thread signs in through the log-on server.
    std::atomic<bool> done = false;
    // Needs no lock: the browser thread alone fills it, and this thread reads it after join().
    std::vector<std::string> bodies;
    // Built before the thread starts, so that the browser does not read m_user while this thread's
    // pumping changes it.
    const std::string caller = form();
    std::thread browser([&, caller] {
        httplib::Client client("127.0.0.1", m_port);
        const auto post = [&](const std::string& path, const std::string& body) {
            const auto reply = client.Post(path, body, "application/x-www-form-urlencoded");
            // A failed request still adds an entry, so the positions checked below stay right.
            bodies.push_back(reply ? std::to_string(reply->status) + " " + reply->body : "none");
        };
        post("/WS/Validate.ashx/Livcard", caller + "&cardno=QM2026&cardpwd=888888");
        post("/WS/Validate.ashx/Paid", caller + "&usr=demo&sum=1&pid=WeChat");
        // Confirms the order that the Paid request just made, the first one of this service, so
        // the requests must keep this order.
        post("/pay/confirm", "oid=QM000001");
        post("/WS/Validate.ashx/Check", caller + "&oid=QM000001");
        const auto reset = client.Get("/mobile/reset.html?" + caller);
        bodies.push_back(reset ? std::to_string(reset->status) : "none");
        const auto withdraw = client.Get("/mobile/withdraw.html?uid=1&pwd=wrong");
        bodies.push_back(withdraw ? withdraw->body : "none");
        const auto unknown = client.Get("/nowhere");
        bodies.push_back(unknown ? std::to_string(unknown->status) : "none");
        const auto broadcast = client.Post("/WS/Validate.ashx/Info", "", "text/plain");
        bodies.push_back(broadcast ? std::to_string(broadcast->status) : "none");
        done = true;
    });
    ASSERT_EQ(m_sink.excuteCheckIn(m_user.userId, m_user.passwordDigest), 1);
    // Kept in a variable so that join() comes before the assertion: leaving the test with the
    // thread still joinable would end the program.
    const bool finished = pumpUntil([&] { return done.load() && m_lobby.hints.size() == 1 && !connected(); });
    browser.join();
    ASSERT_TRUE(finished);

    ASSERT_EQ(bodies.size(), 8u);
    EXPECT_NE(bodies[0].find("兑换成功"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[1].find("\"s\":0"), std::string::npos) << bodies[1];
    EXPECT_NE(bodies[2].find("支付成功"), std::string::npos) << bodies[2];
    EXPECT_NE(bodies[3].find("s:0"), std::string::npos) << bodies[3];
    EXPECT_EQ(bodies[4], "200");
    EXPECT_NE(bodies[5].find("登录已失效"), std::string::npos);
    EXPECT_EQ(bodies[6], "404");
    EXPECT_EQ(bodies[7], "200");
    EXPECT_EQ(m_web.broadcastRequests(), 1u);
    const Score checkIn = m_logonServer->data().checkInRewards[0];
    // Three payments on top of the old balance: 100000 for the card, one yuan's worth for the
    // order with sum=1, and the check-in reward. A payment made twice, or lost between the two
    // threads, would change the sum.
    EXPECT_EQ(m_ledger.findUser(m_user.userId)->gold, before + 100000 + standin::PayService::kGoldPerYuan + checkIn);
}

TEST_F(StandinWeb, MonthSignInAnswersWithItsRecordAndItsResult) {
    logOnDemo();
    const Score before = m_ledger.findUser(m_user.userId)->gold;
    const auto record = [&] { return std::span<const std::uint8_t>(m_user.checkInPcRecord); };
    // Puts a 16-bit value together with its low byte first: 0x31 followed by 0x00 gives 0x31, the
    // character '1'.
    const auto word = [](std::span<const std::uint8_t> bytes, std::size_t at) {
        return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
    };

    // The query is answered with 221, the month's record; the sign-in with 223, its result.
    ASSERT_EQ(m_sink.applyQueryCheckInPCInfo(m_user.userId, m_user.passwordDigest), 1);
    // The server counts the request before the client has the reply, so the wait also needs a byte
    // that the reply fills.
    ASSERT_TRUE(pumpUntil([&] { return m_logonServer->requests(3, 220) == 1 && record()[363] != 0; }));
    EXPECT_EQ(word(record(), 0), 0u);
    EXPECT_EQ(word(record(), 363), 5u);
    // Only the low byte is compared: a reward of 1000 is 0x3E8, which gives 0xE8.
    EXPECT_EQ(record()[3], m_logonServer->data().checkInRewards[0] & 0xFF);

    ASSERT_EQ(m_sink.excuteCheckInPC(m_user.userId, m_user.passwordDigest), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_user.checkInPcQuery[0] == 1; }));
    const Score after = m_ledger.findUser(m_user.userId)->gold;
    EXPECT_EQ(after, before + m_logonServer->data().checkInRewards[0]);
    Score shown = 0;
    // The balance follows the result byte as eight bytes, lowest first, and must equal the
    // ledger's.
    for (int i = 0; i < 8; ++i)
        shown |= Score{m_user.checkInPcQuery[1 + static_cast<std::size_t>(i)]} << (8 * i);
    EXPECT_EQ(shown, after);

    // Once a day: a second sign-in is refused with words, and the record now lists the stand-in's day.
    ASSERT_EQ(m_sink.excuteCheckInPC(m_user.userId, m_user.passwordDigest), 1);
    // The first sign-in left this byte at 1, so its return to 0 shows that the second reply has
    // arrived.
    ASSERT_TRUE(pumpUntil([&] { return m_logonServer->requests(3, 222) == 2 && m_user.checkInPcQuery[0] == 0; }));
    // Byte 9 is the first after the result byte and the eight of the balance; the words of the
    // refusal begin there.
    EXPECT_NE(m_user.checkInPcQuery[9], 0);
    EXPECT_EQ(m_ledger.findUser(m_user.userId)->gold, after);
    ASSERT_EQ(m_sink.applyQueryCheckInPCInfo(m_user.userId, m_user.passwordDigest), 1);
    ASSERT_TRUE(pumpUntil([&] { return m_logonServer->requests(3, 220) == 2 && record()[0] == 1; }));
    EXPECT_EQ(word(record(), 59), u'1'); // the stand-in's clock starts on the first of its month
    // The zero ends the text, so the day is "1" and not the start of a longer number.
    EXPECT_EQ(word(record(), 61), 0u);
}

} // namespace
} // namespace logon_test
