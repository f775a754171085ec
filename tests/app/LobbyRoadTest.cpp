// The lobby's road through the application's own pieces, against the stand-in over loopback: log-on through the
// navigator, the log-on receiver's move to the loading scene, a room entered through the navigator, and a seat whose
// game the launcher makes from the catalogue.
#include "AppFixture.h"

#include "Classes/App/AppDelegate.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Deployment.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "libQuenmarix/Frame/MissionServerSink.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "standin/Standin.h"

namespace test {
namespace {

/// A game that takes the room's entry snapshot and nothing more; its view draws nothing.
class SeatedGame final : public CGameFrameEngine {
public:
    SeatedGame() : m_view(std::make_unique<CGameFrameView>()) {}

    // Reads the static kind, so that must be set before the game is initialised.
    bool OnInitGameEngine() override { return SetGameAttribute(kind, 4, 0x00070001, "测试游戏"); }
    bool OnResetGameEngine() override { return true; }
    bool OnEventGameClockKill(std::uint16_t) override { return true; }
    bool OnEventGameClockInfo(std::uint16_t, std::uint32_t, std::uint16_t) override { return true; }
    bool OnEventLookonMode(const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventGameMessage(std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    // The count is how the test learns that the snapshot has come through to the seated game.
    bool OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t*, std::size_t) override {
        ++scenes;
        return true;
    }
    void OnCloseGame() override {}

    // Static because the catalogue's factory makes the game without arguments; the test stores the
    // room's kind here first.
    static inline std::uint16_t kind = 0;
    int scenes = 0;

private:
    std::unique_ptr<CGameFrameView> m_view;
};

class LobbyRoad : public AppFixture {
protected:
    LobbyRoad() {
        std::string error;
        m_standin = standin::Standin::start({.seed = 5, .cheapHashing = true}, error);
        EXPECT_TRUE(m_standin) << error;
        if (!m_standin) return;
        engine::setDeployment(
            engine::Value::Map{{"logon_host", "127.0.0.1"}, {"logon_port", int(m_standin->logon().port())}});
    }
    ~LobbyRoad() override { m_app.reset(); }

    bool run(const std::function<bool()>& done) {
        for (int round = 0; round < 4000; ++round) {
            m_now += 1.0 / 60;
            m_standin->poll(m_now);
            frame();
            if (done()) return true;
            CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(2));
        }
        return false;
    }

    class Lobby final : public IPlazaSink {
    public:
        void tableConfigFinish() override { ++configFinished; }
        void gameLogonFinish() override {}
        void serverShutdown() override {}
        int configFinished = 0;
    } m_lobby;

    std::unique_ptr<standin::Standin> m_standin;
    std::unique_ptr<AppDelegate> m_app;
    double m_now = 0;
};

TEST_F(LobbyRoad, FromTheLogOnToASeatWhoseGameTheCatalogueMakes) {
    ASSERT_TRUE(m_standin);
    const standin::RoomEntry& entry = m_standin->logon().rooms().front();
    SeatedGame::kind = entry.kindId;

    m_app = std::make_unique<AppDelegate>(BackgroundCheck::Wait{});
    // The road alone, without the screens: the splash's repeating version check would take the log-on's place.
    GSceneTable::instance().clear();
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    GameCatalogue::instance().setEngine(entry.kindId, [] { return std::make_unique<SeatedGame>(); });
    CGSceneHelper& navigator = *CGSceneHelper::getInstance();

    navigator.loginAccount("demo", "demo123");
    // No scene is asked for here: the flag changes only as a result of the log-on, once its
    // replies have been handled.
    ASSERT_TRUE(run([&] { return navigator.getCurFlag() == GScene_PlazaLoading; }));

    // The list is searched only after the log-on, which is what fills it.
    CGameServerItem* item = CServerListData::shared()->SearchGameServer(entry.serverId);
    ASSERT_NE(item, nullptr);
    navigator.connectServer(item, &m_lobby);
    ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
    // The room's kind must be stored by now, since the launcher picks the engine from this setting
    // when the seat is taken.
    EXPECT_EQ(engine::settings().get("enter_game").asInt(-1), entry.kindId);

    CMServerCenter* room = CGPlazaCenter::share()->currentRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->PerformQuickSitDown());
    // The cast gives null both when there is no game yet and when the game is of another class, so
    // the wait below ends only for the catalogue's own game.
    const auto game = [] { return dynamic_cast<SeatedGame*>(CGPlazaCenter::share()->currentGame()); };
    ASSERT_TRUE(run([&] { return game() && game()->scenes > 0; }));
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, game());

    // Taken down from the inside out: the game, its client, the room, and last the receiver that
    // points at m_lobby, which must not outlive this fixture's member.
    game()->CloseGame();
    navigator.closeGameClient();
    navigator.closeRoom();
    navigator.releaseServerSink();
    EXPECT_EQ(CGPlazaCenter::share()->currentGame(), nullptr);
}

} // namespace
} // namespace test
