// The navigator: numbered scenes, rooms and their receivers, and the launcher.
#include "AppFixture.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Frame/MissionServerSink.h"
#include "libQuenmarix/Storage/ServerListData.h"

namespace test {
namespace {

// Fills every slot of the scene table with a layer named after its number, so a test can tell from
// the name alone which scene is showing, without the real screens.
class Navigator : public AppFixture {
protected:
    Navigator() {
        GSceneTable& table = GSceneTable::instance();
        for (int flag = 0; flag < GSceneTable::kCount; ++flag) {
            // The flag is captured by value because the factory runs long after the loop variable
            // is gone.
            table.setLayer(static_cast<enGSceneFlags>(flag), [flag] {
                auto layer = engine::Layer::create();
                layer->setName("scene " + std::to_string(flag));
                return engine::Ref<engine::Node>(layer);
            });
        }
    }

    // Fetched anew on each call instead of being kept, since a test may destroy the instance.
    CGSceneHelper& navigator() { return *CGSceneHelper::getInstance(); }

    static std::string runningName() {
        engine::Scene* scene = engine::director().runningScene();
        // An empty name stands for both no running scene and a scene without a layer; tests that
        // must tell them apart look at the director themselves.
        if (!scene || scene->getChildren().empty()) return "";
        return scene->getChildren().front()->getName();
    }

    /// A room whose server ID is 0: the room refuses it before any connection is made.
    static std::unique_ptr<CGameServerItem> room(Score cell, Score enter, std::uint16_t kind) {
        auto item = std::make_unique<CGameServerItem>();
        item->m_GameServer.kindId = kind;
        item->m_GameServer.cellScore = cell;
        item->m_GameServer.enterScore = enter;
        item->m_GameServer.serverAddr = "127.0.0.1";
        return item;
    }

    // Does nothing; its address is what the receiver tests compare.
    class Lobby final : public IPlazaSink {
        void tableConfigFinish() override {}
        void gameLogonFinish() override {}
        void serverShutdown() override {}
    } m_lobby;
};

TEST_F(Navigator, ShowsTheNumberedScenesAndANumberOutsideTheTableChangesNothing) {
    navigator().gotoScene(GScene_Flash, true);
    frame();
    EXPECT_EQ(runningName(), "scene 0");
    navigator().gotoScene(GScene_Logon, true);
    frame();
    EXPECT_EQ(runningName(), "scene 2");
    // The second scene has replaced the first instead of being stacked on it.
    EXPECT_EQ(engine::director().sceneCount(), 1u);

    engine::Scene* before = engine::director().runningScene();
    navigator().gotoScene(5, true);
    frame();
    // The number is recorded even though no scene belongs to it, so the current flag does not
    // always name the scene on show.
    EXPECT_EQ(navigator().getCurFlag(), 5);
    EXPECT_EQ(engine::director().runningScene(), before);
}

// The factory returns a null reference. The scene is still made and shown, only without a child,
// and the flag moves on. Both moves come before a single frame, so the later one has to win.
TEST_F(Navigator, ALayerWhoseInitFailsLeavesItsSceneEmpty) {
    GSceneTable::instance().setLayer(GScene_Plaza, [] { return engine::Ref<engine::Node>(); });
    navigator().gotoScene(GScene_Flash, true);
    navigator().gotoScene(GScene_Plaza, true);
    frame();
    ASSERT_NE(engine::director().runningScene(), nullptr);
    EXPECT_TRUE(engine::director().runningScene()->getChildren().empty());
    EXPECT_EQ(navigator().getCurFlag(), GScene_Plaza);
}

// Both scores need more than 32 bits. Cut to 32, 5,000,000,123 would come back as 705,032,827, and
// minus two to the power 40 as 0.
TEST_F(Navigator, StoresTheRoomsScoresWhole) {
    constexpr Score kCell = 5'000'000'123;
    constexpr Score kEnter = -(Score{1} << 40);
    const auto item = room(kCell, kEnter, 27);
    navigator().connectServer(item.get(), &m_lobby);
    // A second Settings object reads the file itself, so the values must already be on disk and
    // not just in the client's memory.
    engine::Settings stored(m_home.path() / "settings.json");
    EXPECT_EQ(stored.get("lCellScore").asInt64(), kCell);
    EXPECT_EQ(stored.get("lEnterScore").asInt64(), kEnter);
    EXPECT_EQ(stored.get("enter_game").asInt(-1), 27);
}

TEST_F(Navigator, EnteringASecondRoomReleasesTheFirstReceiverBeforeTheNextIsMade) {
    const auto first = room(1, 1, 6), second = room(2, 2, 6);
    navigator().connectServer(first.get(), &m_lobby);
    // This reference keeps the first receiver alive after the navigator drops it, so its state can
    // still be examined.
    const engine::Ref<CMissionServerSink> firstSink = navigator().serverSink();
    ASSERT_TRUE(firstSink);
    EXPECT_EQ(firstSink->plazaSink(), &m_lobby);

    navigator().connectServer(second.get(), &m_lobby);
    // The first receiver has let go of the lobby; once the left room is gone at the next heart-beat, only this test
    // holds it.
    EXPECT_EQ(firstSink->plazaSink(), nullptr);
    frame();
    // A count of 1 is the test's own reference; a higher one would mean that the left room or the
    // navigator still holds the receiver.
    EXPECT_EQ(firstSink->useCount(), 1);
    ASSERT_NE(navigator().serverSink(), nullptr);
    // The first receiver is still alive, so its address cannot have been reused and a different
    // pointer proves a new object.
    EXPECT_NE(navigator().serverSink(), firstSink.get());

    navigator().releaseServerSink();
    EXPECT_EQ(navigator().serverSink(), nullptr);
}

TEST_F(Navigator, TheLauncherStartsOnlyAKindThatHasAnEngine) {
    GameCatalogue& catalogue = GameCatalogue::instance();
    // Adds names without engines, which gives the case of kind 2005: known to the catalogue, yet
    // not startable.
    addLobbyGameNames(catalogue);
    catalogue.setEngine(ClosingGame::kKind, [] { return std::make_unique<ClosingGame>(); });

    struct Case {
        const char* name;
        std::optional<int> stored;
        bool starts;
    };
    for (const Case& c : {Case{"nothing stored", std::nullopt, false}, Case{"a named kind with no engine", 2005, false},
                          Case{"an unknown kind", 9999, false}, Case{"the test game", ClosingGame::kKind, true}}) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            engine::settings().set("enter_game", *c.stored);
        else
            engine::settings().remove("enter_game");
        // The launcher takes no argument; the kind comes from the stored setting, and a missing
        // one must start nothing.
        EXPECT_EQ(navigator().OnStartGame(), c.starts);
        CGameFrameEngine* game = CGPlazaCenter::share()->currentGame();
        EXPECT_EQ(game != nullptr, c.starts);
        if (game) {
            EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, game);
            navigator().closeGameClient();
        }
    }
    // Kinds that merely have a name are left out of this list.
    EXPECT_EQ(catalogue.startableKinds(), std::vector<int>{ClosingGame::kKind});
}

TEST_F(Navigator, TheHeartBeatRunsOnTheGlobalScheduleUntilItIsCleared) {
    // Called for its effect: fetching the navigator makes it if need be, and with it the
    // heart-beat's schedule.
    navigator();
    EXPECT_TRUE(engine::scheduler().isScheduled(navigator(), "HeartBeat"));
    CGSceneHelper::destroyInstance();
    // Asked through existing(), because getInstance() would hand out a navigator again and hide
    // whether the old one had gone.
    EXPECT_EQ(CGSceneHelper::existing(), nullptr);
}

} // namespace
} // namespace test
