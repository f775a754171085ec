// The driver's two long roads on the real client and pack against its own stand-in: `logon` from the splash to the
// lobby as the demo account, and `enter KIND` from the lobby to a seat, for a small game that the test registers.

#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "standin/room/TableGames.h"
#include "tests/support/TempDir.h"
#include "tests/support/WholeClient.h"
#include "tools/drive/HeadlessClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace test {
namespace {

/// The landlord's kind, which the stand-in lists rooms of four-chair tables for.
constexpr int kTestKind = 200;
constexpr int kHundredKind = 104;
/// Its tile takes no touch.
constexpr int kUntouchableKind = 123;

/// A game that shows a scene of its own once it starts, and nothing more.
class RoadGame final : public CGameFrameEngine {
public:
    static inline int created = 0;
    static inline std::uint16_t kind = kTestKind;

    RoadGame() : m_view(std::make_unique<CGameFrameView>()) { ++created; }
    bool OnInitGameEngine() override {
        auto scene = engine::Scene::create();
        auto view = engine::Node::create();
        view->setName("RoadGameView");
        scene->addChild(view);
        engine::director().replaceScene(scene);
        return SetGameAttribute(kind, 4, 0x00070001, "测试游戏");
    }
    bool OnResetGameEngine() override { return true; }
    bool OnEventGameClockKill(std::uint16_t) override { return true; }
    bool OnEventGameClockInfo(std::uint16_t, std::uint32_t, std::uint16_t) override { return true; }
    bool OnEventLookonMode(const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventGameMessage(std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t*, std::size_t) override { return true; }
    void OnCloseGame() override {}

private:
    std::unique_ptr<CGameFrameView> m_view;
};

class RoadTest : public testing::Test {
protected:
    void SetUp() override {
        // One table of one hundred chairs for the hundred-player game, as its rooms have.
        standin::TableGameKind hundred = standin::TableGames::shared().find(kHundredKind);
        hundred.options.tableCount = 1;
        hundred.options.chairCount = 100;
        hundred.options.robotTables = 0;
        standin::TableGames::shared().add(kHundredKind, hundred);
        // The stand-in lists only kinds with tables: the untouchable tile's rooms get the rounds that change nothing.
        standin::TableGames::shared().add(kUntouchableKind, standin::TableGames::shared().find(kUntouchableKind));
        openClient();
    }

    void openClient() {
        // The grid's games, four on the first page so that the test game's tile lies on the second; and, since this
        // list stands in for the pack's, the pack's menus.
        m_config.write("GAME_CONFIG.plist",
                       "<plist version=\"1.0\"><dict><key>GameList</key><array><integer>104</integer>"
                       "<integer>27</integer><integer>20</integer><integer>122</integer>"
                       "<integer>200</integer><integer>123</integer></array>"
                       "<key>btnList</key><array><string>btnMore</string><string>btnBank</string>"
                       "<string>btnSign</string><string>btnTask</string><string>btnBenefit</string>"
                       "<string>btnActivity</string><string>btnStore</string><string>btnPay</string></array>"
                       "<key>bntMoreList</key><array><string>btnMoreBack</string><string>btnRank</string>"
                       "<string>btnShare</string><string>btnHelp</string><string>btnSet</string></array>"
                       "</dict></plist>");
        auto opened = openWholeClient(m_home.path(), QUENMARIX_PACK_DIR, m_platform);
        if (const auto* why = std::get_if<std::string>(&opened)) FAIL() << *why;
        m_client = std::move(std::get<std::unique_ptr<drive::HeadlessClient>>(opened));
        // After the launch, which sets the search paths afresh; the lobby reads the list when it is built.
        engine::files().addSearchPath(m_config.path().string() + "/", true);
        for (int kind : {kTestKind, kHundredKind, kUntouchableKind})
            GameCatalogue::instance().setEngine(kind, [] { return std::make_unique<RoadGame>(); });
        RoadGame::created = 0;
        RoadGame::kind = kTestKind;
    }

    void TearDown() override {
        m_client.reset();
        m_platform.reset();
        GameCatalogue::instance().clear();
    }

    std::vector<std::string> run(std::string_view script) {
        std::vector<std::string> replies;
        if (!m_client) return replies;
        std::istringstream lines{std::string(script)};
        std::string line;
        while (std::getline(lines, line))
            if (const auto reply = m_client->driver().execute(line)) replies.push_back(reply->line());
        return replies;
    }

    /// Saves the screen when `QUENMARIX_SHOTS` names a folder.
    void shot(std::string_view name) {
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) {
            EXPECT_EQ(run(fmt::format("shot {}/{}.png", folder, name)), std::vector<std::string>{"ok"});
        }
    }

    TempDir m_home;
    TempDir m_config;
    std::shared_ptr<void> m_platform;
    std::unique_ptr<drive::HeadlessClient> m_client;
};

TEST_F(RoadTest, LogonWalksFromTheSplashToTheLobbyAndASecondOneFindsItThere) {
    EXPECT_EQ(run("logon\nwait PlazaScene 0\ntext PlayerInfo/Text_nickname\nlogon"),
              (std::vector<std::string>{"ok", "ok", R"(ok "演示玩家")", "ok"}));
    // The game buttons and the menus come in after the lobby shows.
    EXPECT_EQ(run("step 3"), std::vector<std::string>{"ok"});
    shot("drive-lobby");
}

TEST_F(RoadTest, AWrongDemoPasswordAnswersWithTheDialogsText) {
    ASSERT_TRUE(m_client);
    m_client->driver().setDemoAccount(drive::DemoAccount{"demo", "not-the-password"});
    EXPECT_EQ(run("logon"), std::vector<std::string>{"error logon: 帐号不存在或者密码输入有误"});
    EXPECT_EQ(run("wait PlazaScene 0"), std::vector<std::string>{"error PlazaScene is not shown after 0 s"});
}

TEST_F(RoadTest, EnterPagesTheGridAndTakesAFreeChairOfTheTestGame) {
    ASSERT_EQ(run("logon"), std::vector<std::string>{"ok"});
    EXPECT_EQ(run(fmt::format("enter {}\nwait RoadGameView 0", kTestKind)), (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(RoadGame::created, 1);
    const CGameFrameEngine* game = CGameFrameEngine::m_pGameFrameEngine;
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->GetMeUserItem(), nullptr);
}

TEST_F(RoadTest, EnterTakesTheDirectSitOfAHundredChairRoomAndOpensTheUntouchableTilesRoomsItself) {
    for (const int kind : {kHundredKind, kUntouchableKind}) {
        SCOPED_TRACE(kind);
        // A fresh start on the same home, whose log-on panel now shows the remembered account.
        if (kind != kHundredKind) {
            m_client.reset();
            openClient();
        }
        RoadGame::kind = static_cast<std::uint16_t>(kind);
        EXPECT_EQ(run(fmt::format("logon\nenter {}\nwait RoadGameView 0", kind)),
                  (std::vector<std::string>{"ok", "ok", "ok"}));
        ASSERT_NE(CGameFrameEngine::m_pGameFrameEngine, nullptr);
        EXPECT_NE(CGameFrameEngine::m_pGameFrameEngine->GetMeUserItem(), nullptr);
    }
}

TEST_F(RoadTest, EnterNamesTheStepThatFailed) {
    EXPECT_EQ(run("enter 200"), std::vector<std::string>{"error enter: the lobby is not shown"});
    ASSERT_EQ(run("logon"), std::vector<std::string>{"ok"});
    struct Case {
        std::string_view line;
        std::string_view reply;
    } const cases[] = {
        {"enter 303", "error enter: the game grid: kind 303 (ersparrow) is not in the game grid"},
        {"enter 99999", "error enter: kind 99999 has no name in the lobby"},
        {"enter landlord", "error enter: landlord is no game kind"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.line), std::vector<std::string>{std::string(c.reply)}) << c.line;
    EXPECT_EQ(RoadGame::created, 0);
}

} // namespace
} // namespace test
