/*
 * Opens the exchange page in a desktop web view and lets it load from a pay service served over
 * real HTTP on loopback. A server thread passes requests to m_pay and keeps their queries, while
 * the test thread shows the page, runs the engine's jobs until none is busy and then reads the
 * view. The port has to be bound before the base address can be given out, and that address before
 * a page is shown.
 */
#include "Classes/Pages/ExchangePages.h"
#include "host/webview/DesktopWebView.h"
#include "tests/pages/StandinFixture.h"

#include "engine/core/Deployment.h"
#include "engine/core/Jobs.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace test {
namespace {

/// The pay web service behind a real HTTP server on loopback, reached by the desktop web view through the engine's
/// HTTP client.
class WebServiceHttpTest : public StandinPagesTest {
protected:
    void SetUp() override {
        logOn("demo", kDemoPassword);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's threads, so the lock guards both the query list and
            // the call into m_pay.
            const std::lock_guard lock(m_mutex);
            std::string query;
            // httplib hands over decoded parameters ordered by name, so pwd comes before uid
            // whatever their order in the address.
            for (const auto& [name, value] : request.params)
                query += (query.empty() ? "" : "&") + name + "=" + value;
            m_queries.push_back(query);
            const auto reply = m_pay->handle(request.method, request.path, query, request.body);
            if (!reply) {
                response.status = 404;
                return;
            }
            response.status = reply->status;
            response.set_content(reply->body, reply->contentType);
        };
        m_server.Get(".*", serve);
        m_server.Post(".*", serve);
        m_server.set_keep_alive_max_count(1);
        const int port = m_server.bind_to_any_port("127.0.0.1");
        m_listening = std::thread([this] { m_server.listen_after_bind(); });
        const std::string base = fmt::format("http://127.0.0.1:{}", port);
        m_pay->setBase(base);
        engine::setDeployment(engine::Value(engine::Value::Map{{"web_base", engine::Value(base)}}));
        host::installWebView();
    }
    void TearDown() override {
        CGExchangePage::destroyInstance();
        pages::setWebViewFactory({});
        // Stopping makes listen_after_bind return; without it the join would wait forever.
        m_server.stop();
        m_listening.join();
    }
    static void settle() {
        auto& jobs = engine::jobs();
        // Draining can lead to further jobs, so the loop asks again after each round.
        while (jobs.isBusy()) {
            jobs.waitWhileBusy();
            jobs.drain();
        }
    }

    httplib::Server m_server;
    std::thread m_listening;
    std::mutex m_mutex;
    std::vector<std::string> m_queries;
};

TEST_F(WebServiceHttpTest, TheWithdrawPageLoadsAndShowsItsAddressWithoutTheQuery) {
    // A dynamic password with characters that mean something in an address still arrives whole.
    m_user.dynamicPassword = m_logonServer->dynamicPassword(m_user.userId);
    CGExchangePage::getInstance()->show();
    auto* view = dynamic_cast<host::DesktopWebView*>(CGExchangePage::getInstance()->page().webView());
    ASSERT_NE(view, nullptr);
    settle();
    EXPECT_EQ(view->shownState(), "兑换提现");
    EXPECT_EQ(view->shownAddress().find('?'), std::string::npos);
    EXPECT_NE(view->shownAddress().find("/mobile/withdraw.html"), std::string::npos);
    EXPECT_FALSE(view->scalesPageToFit());
    {
        // The block frees the lock before the next show(), whose request needs the same mutex;
        // held through settle() it would block both threads.
        const std::lock_guard lock(m_mutex);
        ASSERT_EQ(m_queries.size(), 1u);
        EXPECT_EQ(m_queries[0], fmt::format("pwd={}&uid={}", m_user.dynamicPassword, m_user.userId));
    }
    EXPECT_TRUE(logged("onWebViewDidFinishLoading"));
    for (const auto& line : m_log)
        EXPECT_EQ(line.find(m_user.dynamicPassword), std::string::npos) << line;

    // A wrong password gets the service's refusal page, not the balance.
    m_user.dynamicPassword = "a&b=c d";
    CGExchangePage::getInstance()->show();
    view = dynamic_cast<host::DesktopWebView*>(CGExchangePage::getInstance()->page().webView());
    settle();
    EXPECT_EQ(view->shownState(), "登录已失效");
    const std::lock_guard lock(m_mutex);
    // Sent unescaped, this password would split into pwd=a and b=c d, and the rebuilt query would
    // begin with b.
    EXPECT_EQ(m_queries.back(), "pwd=a&b=c d&uid=" + std::to_string(m_user.userId));
}

} // namespace
} // namespace test
