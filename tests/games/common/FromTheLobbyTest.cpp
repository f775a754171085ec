// Every game from the lobby's road against the stand-in over loopback: log on, enter the game's room, take a seat,
// play whole hands (the game's trustee or robot play stands in for the player's taps), leave, and enter again. Each
// visit ends with no game and no game view left, and the second holds no more texture memory than the first.

#include "Classes/App/AppDelegate.h"
#include "Classes/Games/Landlord/GameClientEngine.h"
#include "Classes/Games/Landlord/GameClientView.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "standin/Standin.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace test {
namespace {

class FromTheLobby : public testing::Test {
protected:
    FromTheLobby() {
        engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path());
        engine::clock().useSteppedTime(engine::Clock::WallTime{} + std::chrono::hours(24 * 365 * 50));
        std::string error;
        m_standin = standin::Standin::start({.seed = 3, .cheapHashing = true}, error);
        EXPECT_TRUE(m_standin) << error;
        if (!m_standin) return;
        engine::setDeployment(
            engine::Value::Map{{"logon_host", "127.0.0.1"}, {"logon_port", int(m_standin->logon().port())}});
    }
    ~FromTheLobby() override {
        m_app.reset();
        CGPlazaCenter::purge();
        engine::setDeployment({});
        engine::destroySingletons();
    }

    /// Runs frames of 1/60 s on both sides until `done`, for at most `seconds` of the stepped clock.
    bool run(const std::function<bool()>& done, double seconds = 60) {
        for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
            m_now += 1.0 / 60;
            m_standin->poll(m_now);
            engine::director().frame(1.0f / 60, false);
            if (done()) return true;
            CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(0));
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

    /// One visit: a seat in the room of `kind`, `hands` whole hands, and the way back; with `cut`, the connection
    /// to the room breaks in the middle of the next hand.
    void visit(std::uint16_t kind, int hands, bool cut = false) {
        CGSceneHelper& navigator = *CGSceneHelper::getInstance();
        const standin::RoomEntry* entry = nullptr;
        for (const auto& room : m_standin->logon().rooms())
            if (room.kindId == kind && !entry) entry = &room;
        ASSERT_NE(entry, nullptr);
        CGameServerItem* item = CServerListData::shared()->SearchGameServer(entry->serverId);
        ASSERT_NE(item, nullptr);
        m_lobby.configFinished = 0;
        navigator.connectServer(item, &m_lobby);
        ASSERT_TRUE(run([&] { return m_lobby.configFinished == 1; }));
        CMServerCenter* room = CGPlazaCenter::share()->currentRoom();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(room->PerformQuickSitDown());
        ASSERT_TRUE(run([&] { return CGameFrameView::m_pGameFrameView != nullptr; }));
        auto* engine = dynamic_cast<LANDLORD::CGameClientEngine*>(CGPlazaCenter::share()->currentGame());
        ASSERT_NE(engine, nullptr);
        LANDLORD::CGameClientView* view = LANDLORD::viewOf(engine->view());
        ASSERT_NE(view, nullptr);

        for (int hand = 0; hand < hands; ++hand) {
            SCOPED_TRACE(hand);
            engine->SendUserReady(nullptr, 0);
            ASSERT_TRUE(run([&] { return engine->GetGameStatus() != LANDLORD::GS_T_FREE; }, 30));
            if (!view->isTrustee()) view->clickTrusteeCallback();
            ASSERT_TRUE(run([&] { return engine->GetGameStatus() == LANDLORD::GS_T_FREE; }, 600));
            run([] { return false; }, 5);
        }
        if (cut) {
            engine->SendUserReady(nullptr, 0);
            ASSERT_TRUE(run([&] { return engine->GetGameStatus() != LANDLORD::GS_T_FREE; }, 30));
            run([] { return false; }, 4);
            room->IntermitConnect(true);
            run([] { return false; }, 5);
        }
        // The way back is there whatever became of the room.
        if (CGameFrameEngine::m_pGameFrameEngine == engine) engine->CloseGame();
        navigator.closeGameClient();
        navigator.closeRoom();
        navigator.releaseServerSink();
        run([] { return false; }, 1);
        EXPECT_EQ(CGPlazaCenter::share()->currentGame(), nullptr);
        EXPECT_EQ(CGameFrameView::m_pGameFrameView, nullptr) << "the game's view is gone";
    }

    TempDir m_home;
    std::unique_ptr<standin::Standin> m_standin;
    std::unique_ptr<AppDelegate> m_app;
    double m_now = 0;
};

TEST_F(FromTheLobby, LandlordHandsAfterHandsAndBackAgain) {
    ASSERT_TRUE(m_standin);
    m_app = std::make_unique<AppDelegate>(BackgroundCheck::Wait{});
    GSceneTable::instance().clear();
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    CGSceneHelper& navigator = *CGSceneHelper::getInstance();
    navigator.loginAccount("demo", "demo123");
    ASSERT_TRUE(run([&] { return navigator.getCurFlag() == GScene_PlazaLoading; }));

    visit(LANDLORD::kKindID, 2);
    engine::textures().removeUnused();
    const std::size_t afterFirst = engine::textures().byteSize();
    visit(LANDLORD::kKindID, 1);
    visit(LANDLORD::kKindID, 0, true);
    engine::textures().removeUnused();
    EXPECT_LE(engine::textures().byteSize(), afterFirst);
    // The side seats' card-count bubbles and the deal's sound are asked for by the card kit and not drawn yet; any
    // other missing name fails here.
    const std::set<std::string, std::less<>> owed{"ddz_deal.mp3", "ddz_common_card_bg.png", "ddz_common_card_num.png",
                                                  "ddz_comm_card_num_bg_dark.png", "ddz_comm_card_num_bg_light.png"};
    for (const std::string& name : engine::files().missing())
        EXPECT_TRUE(owed.contains(name)) << name << " is missing";
}

} // namespace
} // namespace test
