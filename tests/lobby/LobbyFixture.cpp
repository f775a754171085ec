#include "tests/lobby/LobbyFixture.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/SceneTable.h"
#include "Classes/Services/TrumPetHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Room/MServerCenter.h"
#include "standin/room/TableGames.h"

namespace lobby_test {

namespace {

/// Rounds that start when two players are ready and end three seconds later.
class IdleTable final : public standin::TableGame {
public:
    std::uint8_t gameStatus() const override { return 0; }
    std::vector<std::uint8_t> scene(ChairId) const override { return {}; }
    void onStart(standin::TableContext& table) override {
        // Runs three seconds later with the table held by reference, so the context must outlive
        // the round.
        table.after(3, [&table] { table.conclude({}); });
    }
    bool onMessage(standin::TableContext&, ChairId, std::uint16_t, std::span<const std::uint8_t>) override {
        return true;
    }
};

// Registers a kind with rooms of the given size and no robot tables. The lambda is a factory that
// makes a new IdleTable at each call.
void layOut(std::uint16_t kind, std::uint16_t tables, std::uint16_t chairs) {
    standin::RoomServer::Options options;
    options.tableCount = tables;
    options.chairCount = chairs;
    options.robotTables = 0;
    standin::TableGames::shared().add(kind, {options, [] { return std::make_unique<IdleTable>(); }});
}

} // namespace

void TestLobbyServices::showDialog(std::string_view text, std::function<void()> onConfirm) {
    CDialogHelper::getInstance()->show(
        text, [onConfirm = std::move(onConfirm)](engine::ui::Widget* button, engine::ui::TouchEventType type) {
            // Acts only when a touch ends on a button. Other touch phases, a null button and an
            // empty onConfirm are passed over.
            if (type == engine::ui::TouchEventType::Ended && button && onConfirm) onConfirm();
        });
}

// Gives -1 while no game has been entered.
int TestLobbyServices::enteredGameKind() const {
    return engine::settings().get("enter_game").asInt(-1);
}

// The kind is not used; the scene helper starts the game without being told which.
void TestLobbyServices::startGame(int) {
    CGSceneHelper::getInstance()->OnStartGame();
}

void TestLobbyServices::popToRootScene() {
    engine::director().popToRootScene();
}

void LobbyTest::SetUp() {
    // A failed ASSERT inside a called function leaves that function only. This wrapper makes SetUp
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(openWindow("lobby"));

    layOut(TestGame::kKind, 10, 4);
    layOut(kHundredKind, 1, 100);
    layOut(kOneChairKind, 5, 1);
    // The stand-in lists only kinds that have tables; these keep the rounds that change nothing.
    for (std::uint16_t kind : {kPasswordKind, kGroupingKind})
        standin::TableGames::shared().add(kind, standin::TableGames::shared().find(kind));
    ASSERT_NO_FATAL_FAILURE(startStandin({.seed = 7, .cheapHashing = true}));
    roomOf(kPasswordKind).serverKind = 0x0002;
    roomOf(kPasswordKind).password = "longer-password";
    roomOf(kGroupingKind).serverRule = 0x40;
    roomOf(TestGame::kKind).onLine = 120;

    useStandin({{"web_base", engine::Value(m_standin->web().base())},
                {"download_base", engine::Value(m_standin->download().base())}});

    // The grid's games come from a configuration of the test's own, found before the pack's.
    std::string list;
    for (int kind : gameList())
        list += fmt::format("<integer>{}</integer>", kind);
    m_config.write("GAME_CONFIG.plist",
                   fmt::format("<plist version=\"1.0\"><dict><key>GameList</key><array>{}</array>"
                               "<key>btnList</key><array><string>btnMore</string><string>btnBank</string>"
                               "<string>btnSign</string><string>btnTask</string><string>btnBenefit</string>"
                               "<string>btnActivity</string><string>btnStore</string><string>btnPay</string></array>"
                               "<key>bntMoreList</key><array><string>btnMoreBack</string><string>btnRank</string>"
                               "<string>btnShare</string><string>btnHelp</string><string>btnSet</string></array>"
                               "</dict></plist>",
                               list));
    engine::files().addSearchPath(m_config.path().string() + "/", true);

    GameCatalogue& catalogue = GameCatalogue::instance();
    // The catalogue is shared by all tests in the process, so it is emptied before the names and
    // the one engine are put in.
    catalogue.clear();
    addLobbyGameNames(catalogue);
    catalogue.setEngine(TestGame::kKind, [] { return std::make_unique<TestGame>(); });
    // The counter is static and would go on from the last test.
    TestGame::created = 0;
    ILobbyServices::install(&m_services);
    // Unless a test asks for the web service, requests end in a transport that drops them and
    // never calls the completion.
    if (!webService())
        TrumPetHelper::getInstance()->setTransport([](engine::HttpRequest, TrumPetHelper::Completion) {});

    GSceneTable& table = GSceneTable::instance();
    table.setLayer(GScene_Plaza, [] { return engine::Ref<engine::Node>(CPlazaScene::create()); });
    // An empty scene with a name is enough for a test to see that the client went back to the
    // logon.
    table.setScene(GScene_Logon, [] {
        auto scene = engine::Scene::create();
        scene->setName(kLogonScene);
        return scene;
    });

    CGSceneHelper::getInstance();
    CGPlazaCenter& center = *CGPlazaCenter::share();
    ASSERT_TRUE(center.setLoginServerIP("127.0.0.1", m_standin->logon().port()));
    ASSERT_TRUE(center.setLoginServerSink(&m_progress));
    // A result of 1 says only that the login was started. Its outcome arrives through m_progress,
    // which the next line waits for.
    ASSERT_EQ(center.applyMoreGameLoginAccouts("demo", "demo123"), 1);
    ASSERT_TRUE(run([&] { return m_progress.listed == 1; }));

    auto scene = engine::Scene::create();
    m_lobby = CPlazaScene::create();
    ASSERT_TRUE(m_lobby);
    scene->addChild(m_lobby);
    engine::director().runWithScene(scene);
    // The game buttons appear one after another.
    step(2.5f);
}

void LobbyTest::TearDown() {
    m_lobby = nullptr;
    // The pointer is null when SetUp stopped before a center was made, so nothing is created here
    // just to be closed.
    if (CGPlazaCenter* center = CGPlazaCenter::existing()) {
        center->closeGameClient();
        center->closeGameRoom();
        // The sink is a member of this fixture, so the center must let go of it before the fixture
        // is destroyed.
        center->setLoginServerSink(nullptr);
    }
    // The factory may hold a pointer to the test and the services are a member of it, so neither
    // may stay installed after the test.
    endClient([] {
        GameCatalogue::instance().clear();
        setGamePackageFactory({});
        ILobbyServices::install(nullptr);
    });
    m_standin.reset();
    m_window.reset();
}

// Gives the first room of the kind, by reference, so that callers can change it. For a kind not
// found it marks the test as failed and falls back to the first room, which needs a list that is
// not empty.
standin::RoomEntry& LobbyTest::roomOf(std::uint16_t kind) {
    for (standin::RoomEntry& entry : m_standin->logon().rooms())
        if (entry.kindId == kind) return entry;
    ADD_FAILURE() << "no room of kind " << kind;
    return m_standin->logon().rooms().front();
}

// Hides the dialog without pressing any of its buttons.
void LobbyTest::closeDialog() {
    CDialogHelper::getInstance()->hide();
    step(0.1f);
}

void LobbyTest::openRooms(std::string_view game) {
    const auto& names = lobby().grid().names();
    // A name that is not found gives a place equal to the size, which the check below catches
    // before a page is turned.
    const auto place = static_cast<std::size_t>(std::ranges::find(names, game) - names.begin());
    ASSERT_LT(place, names.size()) << game;
    // The page is the place divided by the page size: place 5 at four a page is on page 1.
    lobby().grid().pageView()->setCurrentPageIndex(place / PlazaGameGrid::kPerPage);
    step(0.1f);
    tapNode(lobby().gamesPanel()->getChildByName(game));
    // The rooms may open some frames after the tap. Two seconds are allowed, so a game with a long
    // download needs a wait of the test's own.
    ASSERT_TRUE(run([&] { return lobby().roomsPanel()->isVisible(); }, 2));
    step(0.6f);
}

// Needs the game's room list to be open. It only taps the first room's button and returns at once,
// so the caller has to wait for the entry.
void LobbyTest::enterFirstRoom(std::string_view game) {
    engine::ui::ListView* list = lobby().roomLists().listOf(game);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->getItemCount(), 0u);
    tapNode(list->getItem(0)->getChildByName("btnEnter"));
}

} // namespace lobby_test
