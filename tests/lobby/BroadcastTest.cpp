// The lobby's broadcast bar against the stand-in's web service, over loopback HTTP.
#include "Classes/Services/TrumPetHelper.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "standin/web/WebServer.h"
#include "tests/lobby/LobbyFixture.h"

namespace lobby_test {
namespace {

TEST(WebService, BroadcastTextsAreSentAsGbkWithTheirMarkupEscaped) {
    const std::string body = standin::WebServer::broadcastBody({"<b>\"好\"</b>", "a\\b"});
    // The expected text is escaped and then turned into GBK. Quotes become entities, so they
    // cannot end the JSON string, and a backslash is doubled.
    EXPECT_EQ(body, "[{\"c\":\"" + CMUtf8::utf8_gbk("&lt;b&gt;&quot;好&quot;&lt;/b&gt;") + "\"},{\"c\":\"a\\\\b\"}]");
    EXPECT_EQ(standin::WebServer::broadcastBody({}), "[]");
}

class BroadcastTest : public LobbyTest {
protected:
    // Keeps the bar's real transport; otherwise the fixture's SetUp puts in one that never
    // answers.
    bool webService() const override { return true; }
};

TEST_F(BroadcastTest, TheLobbyBarShowsTheServicesTextsInUtf8) {
    TrumPetHelper* bar = TrumPetHelper::getInstance();
    // The texts come over HTTP some frames later, so the test waits up to ten seconds.
    ASSERT_TRUE(run([&] { return !bar->texts().empty(); }, 10));
    EXPECT_GE(m_standin->web().broadcastRequests(), 1u);
    EXPECT_EQ(bar->texts(), standin::WebServer::defaultBroadcasts());
    EXPECT_TRUE(bar->root()->isVisible());
}

} // namespace
} // namespace lobby_test
