/*
 * Lets the lobby bar fetch its texts from a real HTTP server on loopback, so that the request, the
 * GBK conversion and the escapes are checked together. The server listens on a thread of its own,
 * and its handler shares m_requests and m_body with the test under m_mutex. The test shows the
 * bar, calls settle() until the reply has been handled, and then reads the texts.
 */
#include "Classes/Services/TrumPetHelper.h"
#include "engine/core/Deployment.h"
#include "engine/core/Jobs.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "tests/services/ServicesFixture.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace test {
namespace {

/// The lobby bar against a web service on loopback, through the engine's HTTP client and the `web_base` setting.
class BroadcastServerTest : public ServicesTest {
protected:
    BroadcastServerTest() {
        m_server.Post("/WS/Validate.ashx/Info", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            ++m_requests;
            m_body = request.body;
            response.set_content(CMUtf8::utf8_gbk(R"([{"c": "&lt;color=FF0000FF&gt;欢迎&lt;/color&gt;光临"}])"),
                                 "application/json");
        });
        // Connections close after one request, so none stays open and idle when the destructor
        // stops the server.
        m_server.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, so its number is known for web_base.
        const int port = m_server.bind_to_any_port("127.0.0.1");
        m_listening = std::thread([this] { m_server.listen_after_bind(); });
        engine::Value::Map settings;
        settings["web_base"] = fmt::format("http://127.0.0.1:{}", port);
        engine::setDeployment(engine::Value(settings));
    }
    ~BroadcastServerTest() override {
        TrumPetHelper::destroyInstance();
        // stop() makes the listening call return; join() before it would wait for ever.
        m_server.stop();
        m_listening.join();
        engine::setDeployment({});
    }

    /// Runs completions until nothing is under way.
    static void settle() {
        auto& jobs = engine::jobs();
        // drain() runs completions on this thread, and a completion may start another job, hence
        // the loop.
        while (jobs.isBusy()) {
            jobs.waitWhileBusy();
            jobs.drain();
        }
    }

    httplib::Server m_server;
    std::thread m_listening;
    std::mutex m_mutex;
    int m_requests = 0;
    std::string m_body;
};

TEST_F(BroadcastServerTest, FetchesConvertsAndShowsTheTexts) {
    const auto lobby = engine::Node::create();
    m_scene->addChild(lobby);
    TrumPetHelper::getInstance()->show({960, 940}, lobby);
    settle();
    {
        const std::lock_guard lock(m_mutex);
        // Still one request, because the bar asks again after its texts have run and this one is
        // moving.
        EXPECT_EQ(m_requests, 1);
        EXPECT_EQ(m_body, "hall");
    }
    EXPECT_EQ(TrumPetHelper::getInstance()->texts(), std::vector<std::string>{"<color=FF0000FF>欢迎</color>光临"});
    EXPECT_TRUE(TrumPetHelper::getInstance()->marquee().isMoving());
}

} // namespace
} // namespace test
