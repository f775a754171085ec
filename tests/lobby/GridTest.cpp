// The game grid: its pages and dots, the game buttons, and each game's package from the tap to the room list.
#include "Classes/App/Registration.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "standin/games/TableGameList.h"
#include "standin/room/TableGames.h"
#include "tests/lobby/LobbyFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lobby_test {
namespace {

TEST_F(LobbyTest, GridPagesHoldFourGamesWithADotEachAndTheShopLinkInItsPlace) {
    // Eight entries: six named games, the shop link and a kind without a name, which takes no place.
    const PlazaGameGrid& grid = lobby().grid();
    EXPECT_EQ(grid.names(), (std::vector<std::string>{"landlord", "dazezire", "btnTaobao", "oxnewfour", "twobeef",
                                                      "baccaratnew", "razadidudovoza"}));
    // Seven places at four a page make two pages, the second with three buttons.
    ASSERT_EQ(grid.pageView()->getPageCount(), 2u);
    ASSERT_EQ(grid.dots().size(), 2u);
    EXPECT_TRUE(grid.dots()[0]->isSelected());
    EXPECT_EQ(grid.pageView()->getPage(0)->getChildrenCount(), 4u);
    EXPECT_EQ(grid.pageView()->getPage(1)->getChildrenCount(), 3u);
    EXPECT_EQ(grid.buttons()[2].button->getNormalPictureName(), "imgPlazaScene/plaza_tool_btnToTaoBao.png");
    // A button's tag is its place plus one, with the shop link counted: place 4 has tag 5.
    EXPECT_EQ(grid.buttons()[0].button->getTag(), 1);
    EXPECT_EQ(grid.buttons()[4].button->getTag(), 5);

    grid.pageView()->scrollToPage(1);
    // The scroll takes time, and the dots are looked at only after a second of it.
    step(1);
    EXPECT_FALSE(grid.dots()[0]->isSelected());
    EXPECT_TRUE(grid.dots()[1]->isSelected());
}

TEST_F(LobbyTest, ATapOnAShippedGameOpensItsRoomsAndRemembersThePackage) {
    EXPECT_EQ(lobby().grid().buttons()[0].button->getNormalPictureName(), "imgPlazaScene/landlord/game_landlord.png");
    openRooms("landlord");
    EXPECT_FALSE(lobby().gamesPanel()->isVisible());
    EXPECT_TRUE(lobby().inRoomsOrTables());
    EXPECT_EQ(lobby().currentGame(), "landlord");
    // The package is remembered under downLoad_ and the game's name, while enter_name keeps the
    // name of the game last entered.
    EXPECT_TRUE(engine::settings().get("downLoad_landlord").asBool());
    EXPECT_EQ(engine::settings().get("enter_name").asString(), "landlord");
    EXPECT_TRUE(lobby().roomLists().listOf("landlord")->isVisible());
    EXPECT_FALSE(lobby().roomLists().listOf("dazezire")->isVisible());
    EXPECT_FALSE(lobby().grid().downloading());
}

/// Every package is the test's to play.
class PackageTest : public LobbyTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, because the grid asks for its packages while the lobby is
        // being built. The factory holds this fixture by its pointer, and LobbyTest's TearDown
        // takes it out again.
        setGamePackageFactory([this](const std::string& manifest, const std::filesystem::path& storage) {
            auto package = std::make_unique<ScriptedPackage>();
            manifests.push_back(manifest);
            storages.push_back(storage);
            // The caller gets the ownership. This bare pointer is good only for as long as the
            // grid keeps the package.
            packages.push_back(package.get());
            return package;
        });
        LobbyTest::SetUp();
    }
    const PlazaGameGrid::GameButton& landlord() const { return lobby().grid().buttons()[0]; }

    std::vector<std::string> manifests;
    std::vector<std::filesystem::path> storages;
    // In the order the grid asked for them. The shop link at place 2 has no package, so from there
    // on a package's index is one less than its button's: button 5 has package 4.
    std::vector<ScriptedPackage*> packages;
};

TEST_F(PackageTest, ANewVersionDownloadsAtOnceWithItsProgressOnTheButton) {
    ASSERT_EQ(packages.size(), 6u) << "one package a game, none for the shop link";
    EXPECT_EQ(manifests[0], "project_landlord.manifest");
    EXPECT_EQ(storages[0].filename(), "landlord_res");

    tapNode(landlord().button);
    // The tap only starts a check of the version. The test then plays the package's answers itself
    // through send.
    ASSERT_EQ(packages[0]->checks, 1);
    packages[0]->send(PackageEvent::AwaitingConfirmation);
    EXPECT_EQ(packages[0]->updates, 1) << "no question before the download";
    EXPECT_TRUE(lobby().grid().downloading());

    packages[0]->send(PackageEvent::Progress, 10, "@manifest");
    EXPECT_FALSE(landlord().percent->isVisible()) << "the manifest's own progress is not shown";
    packages[0]->send(PackageEvent::Progress, 42.26f);
    EXPECT_TRUE(landlord().percent->isVisible());
    // The label rounds to one decimal, 42.26 to 42.3, while the bar below keeps the full value.
    EXPECT_EQ(landlord().percent->getString(), "42.3%");
    EXPECT_FLOAT_EQ(landlord().progress->getPercentage(), 42.26f);

    // A second game waits for the first.
    step(0.6f);
    // The first download is still open, so this tap must end in a dialog before the second package
    // is asked for its version.
    tapNode(lobby().grid().buttons()[1].button);
    EXPECT_EQ(dialogText(), "请等待当前游戏下载完...");
    EXPECT_EQ(packages[1]->checks, 0);
    closeDialog();

    // This one event has to end the download, hide the percentage, remember the package and open
    // the rooms, with no step in between.
    packages[0]->send(PackageEvent::Finished);
    EXPECT_FALSE(lobby().grid().downloading());
    EXPECT_FALSE(landlord().percent->isVisible());
    EXPECT_TRUE(engine::settings().get("downLoad_landlord").asBool());
    EXPECT_TRUE(lobby().roomsPanel()->isVisible());
}

TEST_F(PackageTest, AFailedDownloadEndsTheDownloadingStateSoTheNextTapTriesAgain) {
    // Each failure ends the download: the progress goes and another tap checks again.
    for (const PackageEvent failure :
         {PackageEvent::NoLocalManifest, PackageEvent::ManifestDownloadFailed, PackageEvent::ManifestParseFailed,
          PackageEvent::UpdateFailed, PackageEvent::DecompressFailed}) {
        SCOPED_TRACE(static_cast<int>(failure));
        // The same package serves all the rounds and its count keeps growing, so each round
        // compares with the count before its own tap.
        const int checks = packages[0]->checks;
        tapNode(landlord().button);
        ASSERT_EQ(packages[0]->checks, checks + 1);
        packages[0]->send(PackageEvent::AwaitingConfirmation);
        // Puts the progress on the button first, so that there is something for the failure to
        // take away.
        packages[0]->send(PackageEvent::Progress, 30);
        packages[0]->send(failure);
        EXPECT_FALSE(lobby().grid().downloading());
        EXPECT_FALSE(landlord().progress->isVisible());
        EXPECT_FALSE(landlord().percent->isVisible());
        EXPECT_FALSE(lobby().roomsPanel()->isVisible());
        EXPECT_FALSE(engine::settings().get("downLoad_landlord").asBool());
        step(0.6f);
    }
}

TEST_F(PackageTest, TheForestDanceTileTakesNoTouch) {
    const PlazaGameGrid::GameButton& tile = lobby().grid().buttons()[6];
    ASSERT_EQ(tile.name, "razadidudovoza");
    // Place 6 lies on the second page, as 6 / 4 is 1, and a tile has to be on the page in view to
    // be tapped.
    lobby().grid().pageView()->setCurrentPageIndex(1);
    step(0.1f);
    tapNode(tile.button);
    // Package 5 belongs to button 6, because the shop link before it has none.
    EXPECT_EQ(packages[5]->checks, 0);
    EXPECT_EQ(lobby().currentGame(), "");
    tapNode(lobby().grid().buttons()[5].button);
    EXPECT_EQ(packages[4]->checks, 1) << "nothing, not even the mask, was left by the first tap";
}

TEST_F(PackageTest, APackageWithoutItsLocalManifestOrStillUpdatingIsNotChecked) {
    packages[0]->loaded = false;
    tapNode(landlord().button);
    EXPECT_EQ(dialogText(), "加载本地版本文件失败!");
    EXPECT_EQ(packages[0]->checks, 0);
    closeDialog();
    // The waiting sign of the tap goes by itself.
    step(3.1f);

    // With the manifest loaded again, the state of the package is the one thing left that can hold
    // the check back.
    packages[0]->loaded = true;
    for (int state : {IGamePackage::kStateUpdating, IGamePackage::kStateDecompressing}) {
        packages[0]->currentState = state;
        tapNode(landlord().button);
        step(3.1f);
    }
    // Three taps in all, one without a manifest and two on a busy package, and none of them led to
    // a check.
    EXPECT_EQ(packages[0]->checks, 0);
}

TEST_F(LobbyTest, TheMainPanelShowsThePlayerAndTheOnLineCountOfListedRooms) {
    // A missing text node gives an empty name, so the test fails at the comparison instead of
    // reading through a null pointer.
    EXPECT_EQ(find("Text_nickname") ? static_cast<engine::ui::Text*>(find("Text_nickname"))->getString() : "",
              "演示玩家");
    // The list counts the stand-in's figure for a room (120 in one) and the robots sitting in each.
    std::uint32_t present = 0;
    for (const auto& room : m_standin->rooms())
        present += static_cast<std::uint32_t>(room->userCount());
    ASSERT_GT(present, 0u);
    // 120 is the figure the fixture gives one room. With 30 users seated in the rooms, for
    // example, the label would read 150人在线.
    EXPECT_EQ(lobby().mainPanel().onlineText()->getString(), fmt::format("{}人在线", 120 + present));
    // The fixture's configuration names eight buttons for the main list and five for the other;
    // seven and five of them are expected here.
    ASSERT_EQ(lobby().mainPanel().mainList().size(), 7u);
    ASSERT_EQ(lobby().mainPanel().moreList().size(), 5u);
    EXPECT_EQ(lobby().mainPanel().mainList()[0]->getName(), "btnMore");

    // The first button of each list swaps the two: this one brings in the second list, and that
    // list's first button brings the main one back.
    tapNode(lobby().mainPanel().mainList()[0]);
    step(0.6f);
    EXPECT_FALSE(lobby().mainPanel().mainListShown());
    for (engine::ui::Button* button : lobby().mainPanel().moreList())
        EXPECT_TRUE(button->isVisible()) << button->getName();
    for (engine::ui::Button* button : lobby().mainPanel().mainList())
        EXPECT_FALSE(button->isVisible()) << button->getName();
    tapNode(lobby().mainPanel().moreList()[0]);
    step(0.6f);
    EXPECT_TRUE(lobby().mainPanel().mainListShown());
}

} // namespace
} // namespace lobby_test

namespace lobby_test {
namespace {

/// "dazezire" ships an animation for its tile.
class AnimatedTileTest : public LobbyTest {
protected:
    void SetUp() override {
        const auto shipped =
            engine::readFile(std::filesystem::path(QUENMARIX_PACK_DIR) / "base_coin_bounce.ExportJson");
        ASSERT_TRUE(shipped);
        // A tile's animation is looked up by the game's name. The file has to be there before the
        // base SetUp builds the grid, and a shipped animation lends its content.
        m_config.write("imgPlazaScene/dazezire/ani_dazezire.ExportJson", *shipped);
        LobbyTest::SetUp();
    }
};

TEST_F(AnimatedTileTest, ATilesAnimationShowsOnceItsPackageIsIn) {
    const PlazaGameGrid::GameButton& tile = lobby().grid().buttons()[1];
    // The animation is made along with the tile but stays hidden, and the tile keeps its still
    // picture until the package is in.
    ASSERT_NE(tile.animation, nullptr);
    EXPECT_EQ(tile.button->getChildByTag(PlazaGameGrid::kAnimationTag), tile.animation);
    EXPECT_FALSE(tile.animation->isVisible());
    EXPECT_EQ(tile.button->getNormalPictureName(), "imgPlazaScene/dazezire/game_dazezire.png");
    EXPECT_EQ(lobby().grid().buttons()[0].animation, nullptr);

    openRooms("dazezire");
    EXPECT_TRUE(tile.animation->isVisible());
    // Once the animation shows, the button's own picture is changed for a plain background.
    EXPECT_EQ(tile.button->getNormalPictureName(), "item_bg.jpg");
}

} // namespace
} // namespace lobby_test

namespace lobby_test {
namespace {

TEST_F(LobbyTest, ANewerGamePackageDownloadsThroughTheUpdaterBeforeTheRoomsOpen) {
    // Returns the published files by name and content, to be compared at the end with what was
    // written to the test's home folder.
    const auto entries = m_standin->download().publishNewer("landlord");
    tapNode(lobby().grid().buttons()[0].button);
    // The downloading state has to be seen before the rooms open. Without this wait the test could
    // not tell an update from a package that was let straight in.
    EXPECT_TRUE(run([&] { return lobby().grid().downloading(); }, 5));
    ASSERT_TRUE(run([&] { return lobby().roomsPanel()->isVisible(); }, 20));
    EXPECT_FALSE(lobby().grid().downloading());
    for (const auto& [name, content] : entries)
        EXPECT_EQ(m_home.read("landlord_res/" + name), content) << name;
    EXPECT_TRUE(engine::settings().get("downLoad_landlord").asBool());
}

TEST_F(LobbyTest, AGamePackageThatFailedIsFetchedAgainByTheNextTap) {
    std::map<std::string, standin::DownloadServer::File> files;
    // The first request for this file fails and the next one succeeds, so two taps make exactly
    // two requests.
    files["rules.txt"] = {.content = "新规则", .failuresLeft = 1};
    m_standin->download().publish("landlord", "1.0.1", files);
    const PlazaGameGrid::GameButton& tile = lobby().grid().buttons()[0];

    tapNode(tile.button);
    // The request is awaited first. The grid is not downloading before the check is done either,
    // so the next wait alone could end before anything had failed.
    ASSERT_TRUE(run([&] { return m_standin->download().requestCount("landlord/rules.txt") == 1; }, 20));
    ASSERT_TRUE(run([&] { return !lobby().grid().downloading(); }, 5));
    EXPECT_FALSE(lobby().roomsPanel()->isVisible());
    EXPECT_FALSE(tile.progress->isVisible());

    // Lets the waiting sign of the first tap go before the second tap.
    step(3.1f);
    tapNode(tile.button);
    ASSERT_TRUE(run([&] { return lobby().roomsPanel()->isVisible(); }, 20));
    EXPECT_EQ(m_standin->download().requestCount("landlord/rules.txt"), 2);
    EXPECT_EQ(m_home.read("landlord_res/rules.txt"), "新规则");
}

TEST(ShippedGameList, OffersTheKindsThatHaveAnEngineAndStandInRooms) {
    std::ifstream file(std::string(QUENMARIX_PACK_DIR) + "/GAME_CONFIG.plist");
    std::stringstream text;
    text << file.rdbuf();
    const auto config = engine::parsePropertyList(text.str());
    ASSERT_TRUE(config && config->has("GameList"));
    std::vector<int> listed;
    // The shop link has a tile but no engine, so it is left out of the comparison.
    for (const engine::Value& kind : (*config)["GameList"].asList())
        if (kind.asInt(-1) != GameCatalogue::kShopLinkKind) listed.push_back(kind.asInt(-1));

    // A catalogue of the test's own, so that nothing set in the shared one by other tests can
    // count.
    GameCatalogue catalogue;
    registerGames(catalogue);
    std::vector<int> startable = catalogue.startableKinds();
    // Sorting makes the order in the list irrelevant. A kind listed twice would still break the
    // equality.
    std::ranges::sort(listed);
    std::ranges::sort(startable);
    EXPECT_EQ(listed, startable) << "a game's tile and its engine come together";
    // Fills the shared table games, so it has to come before the loop that looks for each kind's
    // rooms.
    standin::addTableGames();
    for (int kind : listed)
        EXPECT_TRUE(standin::TableGames::shared().has(static_cast<std::uint16_t>(kind))) << kind << " has no rooms";
}

} // namespace
} // namespace lobby_test
