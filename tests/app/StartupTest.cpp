// Start-up: what the application sets, stores and shows, and how it reads the share settings.
#include "AppFixture.h"

#include "Classes/App/AppDelegate.h"
#include "Classes/App/ShareConfig.h"
#include "Classes/Games/FishFramework/ComponentHelper.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"

namespace test {
namespace {

// Holds both kinds of gap that the parser must tell apart: WechatMoments has no AppSecret, and
// QZone has no element at all.
constexpr std::string_view kShareXml = R"(<?xml version="1.0" encoding="utf-8"?>
<DevInfor>
  <ShareSDK androidAppKey="app-key"/>
  <SinaWeibo AppKey="sk" AppSecret="ss" RedirectUrl="https://example.org/back"/>
  <QQ AppId="qid" AppKey="qk"/>
  <Wechat AppId="wid" AppSecret="ws"/>
  <WechatMoments AppId="mid"/>
</DevInfor>
)";

// Adds a log recorder to the application fixture; nothing is recorded until a test calls
// captureLog().
class Startup : public AppFixture {
protected:
    // Returns a copy, so lines logged later do not change what a test is looking at.
    std::vector<std::string> logLines() const { return m_log; }

    // The listener holds this fixture's address and appends to m_log, so it must be taken out
    // before the fixture goes.
    void captureLog() {
        engine::log::setListener([this](engine::log::Level, std::string_view line) { m_log.emplace_back(line); });
    }
    // Runs before m_log and the base fixture are destroyed, so that lines logged during the rest
    // of the teardown do not reach a dead vector.
    ~Startup() override { engine::log::setListener({}); }

    std::vector<std::string> m_log;
};

TEST_F(Startup, ConfiguresTheEngineStoresTheUpdateMarkAndShowsTheFirstScene) {
    // The share file, the deployment values and the scene's layer must all be in place before the
    // launch, which makes use of them.
    m_pack.write("ShareSDK.xml", kShareXml);
    // Mixes hexadecimal and decimal on purpose: 0x30 must come out as 48, and 4000000000 is above
    // 2147483647, so it fits an unsigned 32-bit word but not a signed one.
    engine::setDeployment(engine::Value::Map{{"texture_key", "0x1 2 0x30 4000000000"}});
    AppDelegate app{BackgroundCheck::Wait{}};
    GSceneTable::instance().setLayer(GScene_Flash, [] {
        auto layer = engine::Layer::create();
        layer->setName("flash");
        return engine::Ref<engine::Node>(layer);
    });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frame();

    EXPECT_EQ(engine::textureKey(), (engine::TextureKey{1, 2, 0x30, 4000000000u}));
    EXPECT_DOUBLE_EQ(engine::director().frameInterval(), 1.0 / 60);
    EXPECT_EQ(engine::director().designSize().width, 1920);
    EXPECT_EQ(engine::director().designSize().height, 1080);
    EXPECT_EQ(engine::files().searchPaths(), std::vector<std::string>{"FlashScene"});
    // Stored on disk, not only in memory: the update scene's return reads it after a restart as well.
    EXPECT_FALSE(engine::Settings(m_home.path() / "settings.json").get("exit_upgrade_scene").asBool(true));

    ASSERT_NE(engine::director().runningScene(), nullptr);
    EXPECT_NE(engine::director().runningScene()->getChildByName("flash"), nullptr);
    ASSERT_NE(CGSceneHelper::existing(), nullptr);
    EXPECT_EQ(CGSceneHelper::existing()->getCurFlag(), GScene_Flash);

    // The lower floors reach the lobby through the installed ports, and the catalogue knows the lobby's names.
    EXPECT_EQ(ILobbyServices::installed(), &app.ports().room);
    EXPECT_EQ(GameCatalogue::instance().nameOf(14), "wenzhoutwo");
    EXPECT_EQ(m_share.registrations, 1);
    EXPECT_EQ(m_share.appKey, "app-key");
}

TEST_F(Startup, TheTeardownStopsTheHeartBeatAndTakesThePortsAway) {
    // Reports its own destruction through a flag that outlives it, which makes the pool's release
    // visible from outside.
    struct Pooled : engine::Counted {
        bool* gone;
        explicit Pooled(bool* flag) : gone(flag) {}
        ~Pooled() override { *gone = true; }
    };
    bool pooledGone = false;
    {
        // The inner scope ends the application's life, and the checks after it look at what its
        // destructor left behind.
        AppDelegate app{BackgroundCheck::Wait{}};
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // The test keeps no reference of its own to the component, so the flag turns true only
        // once the pool has dropped it.
        fish::C3DComponentHelper::getInstance()->addComponent("kept", engine::make<Pooled>(&pooledGone));
    }
    EXPECT_EQ(CGSceneHelper::existing(), nullptr);
    EXPECT_EQ(ILobbyServices::installed(), nullptr);
    EXPECT_EQ(CGPlazaCenter::existing(), nullptr);
    EXPECT_TRUE(pooledGone) << "the fish games' named pool lets go of what it holds";
}

TEST_F(Startup, AMalformedShareFileIsLoggedWithTheParserCodeAndTheApplicationStillStarts) {
    // The ShareSDK element is still open when DevInfor closes, which makes the document malformed
    // XML.
    m_pack.write("ShareSDK.xml", "<DevInfor><ShareSDK androidAppKey=\"k\"></DevInfor>");
    // Must come before the launch, since the expected line is logged while the application starts.
    captureLog();
    AppDelegate app{BackgroundCheck::Wait{}};
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(m_share.registrations, 0);
    const auto lines = logLines();
    // Any parser code but 0 will do: the line must have the prefix and must not be the one that
    // ends in a plain 0.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.starts_with("----- initShareSDKConfig pError = ") && line != "----- initShareSDKConfig pError = 0";
    }));
    ASSERT_NE(CGSceneHelper::existing(), nullptr);
}

// Calls the parser directly, without an application, and compares the whole table, so a platform
// too many fails the test as surely as one missing.
TEST(ShareConfig, BuildsThePlatformTableAndLeavesOutMissingPlatforms) {
    const auto config = parseShareConfig(kShareXml);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->appKey, "app-key");
    const IShareSdk::PlatformTable expected{
        {"1", {{"app_key", "sk"}, {"app_secret", "ss"}, {"redirect_uri", "https://example.org/back"}}},
        {"998", {{"app_id", "qid"}, {"app_key", "qk"}}},
        {"997", {{"app_id", "wid"}, {"app_secret", "ws"}}},
        // A missing attribute is an empty text; QZone's element is missing altogether.
        {"23", {{"app_id", "mid"}, {"app_secret", ""}}},
    };
    EXPECT_EQ(config->platforms, expected);

    // Starts at 0, so a different value after the first failed parse must have been written by
    // that parse.
    int code = 0;
    EXPECT_FALSE(parseShareConfig("", &code));
    EXPECT_NE(code, 0);
    EXPECT_FALSE(parseShareConfig("<a><b></a>", &code));
    EXPECT_NE(code, 0);
}

} // namespace
} // namespace test
