/*
 * Plays the game's start-up, update and loading scenes as a user would meet them, with a scripted
 * download server supplying good, broken or missing files. A test sets the server, settings or
 * network first, then enters a scene and runs frames until a scene name or dialog text appears,
 * answering dialogs on the way. Results are read from the running scene, the stored settings and
 * the files on disk. Setup must precede the scene change, because the scenes start their work once
 * entered.
 */
#include "SceneFixture.h"

#include "Classes/Scenes/FlashScene.h"
#include "Classes/Scenes/GameLoadingScene.h"
#include "Classes/Scenes/PlazaLoadingScene.h"
#include "Classes/Scenes/UpgradeScene.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/GameCatalogue.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Storage/GlobalUnits.h"

#include <fstream>

namespace flow_test {
namespace {

using Fault = standin::DownloadServer::Fault;

// Gives null when no scene runs, when it is empty, or when its first child is of another type, so
// it also tells whether the splash is still up.
CFlashScene* flashLayer() {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<CFlashScene*>(scene->getChildren().front().get());
}

TEST_F(SceneTest, AFreshStartGoesFromTheSplashThroughTheUpToDateCheckToLogOn) {
    showFlash();
    EXPECT_TRUE(run([&] { return runningName() == "logon"; }));
    EXPECT_EQ(engine::settings().get("plaza_base").asInt(), 1);
    EXPECT_EQ(CGlobalUnits::shared()->GetMachineID(), "machine-7");
    EXPECT_FALSE(std::filesystem::exists(home() / "PlazaResources" / "project.manifest")) << "nothing was downloaded";
    EXPECT_TRUE(engine::settings().get("exit_upgrade_scene").asBool(false));
}

TEST_F(SceneTest, TheSplashWarnsEveryFifthCheckButNeverOnceTheServerHasAnswered) {
    // With no answer from the server the splash stays and goes on checking, which is what the
    // counts below need.
    silenceLogonServer();
    showFlash();
    CFlashScene* flash = flashLayer();
    ASSERT_NE(flash, nullptr);
    screenshot("splash");
    step(11.5f);
    // Four checks have run after 11.5 s; one second more brings the fifth and with it the warning.
    EXPECT_EQ(flash->tickCount(), 4);
    EXPECT_EQ(toastCount(), 0);
    step(1.0f);
    EXPECT_EQ(toastCount(), 1) << "the fifth check warns";

    // The address is 300 letters plus a character of three bytes, 303 bytes in all, of which 255
    // are kept.
    flash->onUpdateNotify(0, 1, std::string(300, 'a') + "\xe4\xb8\xad");
    EXPECT_EQ(dialogText(), "您当前游戏版本较低, 建议重新下载!");
    EXPECT_EQ(flash->downloadAddress().size(), 255u);
    flash->onUpdateNotify(1, 0, "ignored");
    EXPECT_EQ(dialogText(), "您当前游戏版本较低, 建议重新下载!") << "a second answer is ignored";
    step(2.0f); // the warning shown before the answer goes by itself
    // Five checks fit into 12.5 s, so 30 s would show at least two more warnings if the checks
    // still counted.
    for (int i = 0; i < 30; ++i) {
        step(1.0f);
        ASSERT_EQ(toastCount(), 0) << "a toast " << i << " s after the answer";
    }
    EXPECT_NE(flashLayer(), nullptr) << "the dialog's only way out ends the application";
}

TEST_F(SceneTest, ANewerLobbyAsksFirstThenDownloadsAndGoesOn) {
    const auto entries = m_standin->download().publishNewer("plaza");
    showFlash();
    ASSERT_TRUE(run([&] { return dialogText().has_value(); }));
    EXPECT_EQ(dialogText(), "首次进入需要下载大厅，是否下载？");
    // Declining leaves the scene waiting; coming back from the background asks again.
    answerDialog(false);
    // Time passes before the checks, so a dialog or download that started late would still be
    // noticed.
    step(1.0f);
    EXPECT_FALSE(dialogText());
    EXPECT_EQ(m_standin->download().requestCount("plaza/plaza_base.zip"), 0);
    engine::notifications().post(CUpgradeScene::kNotification);
    ASSERT_TRUE(run([&] { return dialogText().has_value(); }));

    // The server stops every file half-way until it is let go, so that the bar is seen mid-way.
    m_standin->download().hold(true);
    // The hold is set before this answer, since the answer starts the downloads and small files
    // could be complete before a frame sees the bar.
    answerDialog(true);
    bool midway = false;
    // The loop is bounded to 5000 frames, about 83 s of stepped time, so a missing text fails the
    // test and does not hang it.
    for (int frame = 0; frame < 5000 && !midway; ++frame) {
        step(1.0f / 60);
        midway = shown("Text_tip").starts_with("正在更新");
    }
    ASSERT_TRUE(midway);
    screenshot("update");
    m_standin->download().hold(false);
    EXPECT_TRUE(run([&] { return runningName() == "logon"; }));
    for (const auto& [name, content] : entries) {
        EXPECT_TRUE(std::filesystem::exists(home() / "PlazaResources" / name)) << name;
    }
    EXPECT_EQ(engine::settings().get("version").asString(), "1.0.1");
    EXPECT_TRUE(engine::settings().get("isFirstEnterGame").asBool(false));
    EXPECT_EQ(engine::settings().get("plaza_base").asInt(), 1);
}

TEST_F(SceneTest, ABrokenBasePackageWipesTheLobbyFolderAndEnds) {
    m_standin->download().publishNewer("plaza", Fault::BrokenArchive);
    // An older layout is put in place first, so the later check proves that existing files go as
    // well as the newly downloaded ones.
    std::filesystem::create_directories(home() / "PlazaResources");
    std::ofstream(home() / "PlazaResources" / "LogonScene.csb") << "older";
    CGSceneHelper::getInstance()->gotoScene(GScene_Upgrade, true);
    ASSERT_TRUE(run([&] { return dialogText().has_value(); }));
    answerDialog(true);
    ASSERT_TRUE(run([&] { return dialogText() && dialogText()->starts_with("Unable to decompress file"); }));
    screenshot("update-unpack-failed");
    answerDialog(true);
    // The unpacking error comes first; confirming it opens this second dialog, and by then the
    // folder must be gone.
    EXPECT_EQ(dialogText(), "资源未被正确解压! 请重进游戏后再次下载!");
    EXPECT_FALSE(std::filesystem::exists(home() / "PlazaResources"));
    answerDialog(false);
    // The defaults here differ from the expected values, so a setting that was never written would
    // fail the check too.
    EXPECT_EQ(engine::settings().get("plaza_base").asInt(-1), 0);
    EXPECT_FALSE(engine::settings().get("isFirstEnterGame").asBool(true));
    EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(SceneTest, AFileThatKeepsFailingIsRetriedFourTimesThenTheUpdateOffersToStartAgain) {
    std::map<std::string, standin::DownloadServer::File> files;
    // A hundred failures are far more than the update tries, so the file never succeeds within the
    // test.
    files["LogonScene.csb"] = {.content = "new layout", .failuresLeft = 100};
    m_standin->download().publish("plaza", "1.0.1", files);
    CGSceneHelper::getInstance()->gotoScene(GScene_Upgrade, true);
    ASSERT_TRUE(run([&] { return dialogText().has_value(); }));
    answerDialog(true);
    ASSERT_TRUE(run([&] { return dialogText() && dialogText()->find("UPDATE_FAILED") != std::string::npos; }));
    // One first attempt and four retries make five requests.
    EXPECT_EQ(m_standin->download().requestCount("plaza/LogonScene.csb"), 5);
    EXPECT_EQ(CUpgradeScene::failureCount(), 0) << "the next failure starts a new cycle";
    // OK builds the update scene afresh, which checks again.
    answerDialog(true);
    // Either question will do here: the point is that a new check has run and reached its dialog.
    ASSERT_TRUE(run([&] {
        return dialogText() == "检测到新资源，是否下载？" || dialogText() == "首次进入需要下载大厅，是否下载？";
    }));
}

TEST_F(SceneTest, ADeadDownloadServerOffersToStartAgain) {
    // The object has to live until the end of the test, because it keeps the port refusing
    // connections while the scene tries it.
    const test::ClosedPort dead;
    engine::setDeployment(engine::Value::Map{{"download_base", engine::Value(dead.base())}});
    CGSceneHelper::getInstance()->gotoScene(GScene_Upgrade, true);
    ASSERT_TRUE(run([&] { return dialogText().has_value(); }));
    EXPECT_EQ(dialogText(), "更新失败，请检查网络是否连接，错误码：ERROR_PARSE_MANIFEST，点击确定重新开始下载!");
    screenshot("update-failed");
    EXPECT_EQ(shown("Text_tip"), "更新失败！");
}

TEST_F(SceneTest, WithoutWiFiTheUpdateAsksAndDecliningEnds) {
    // "0" stands for no connection and "3" for one that is not Wi-Fi; each has its own question,
    // and declining ends the application in both cases.
    for (const char* network : {"0", "3"}) {
        SCOPED_TRACE(network);
        m_java.network = network;
        CGSceneHelper::getInstance()->gotoScene(GScene_Upgrade, true);
        ASSERT_TRUE(run([&] { return dialogText().has_value(); }));
        EXPECT_EQ(dialogText(), std::string_view(network) == "0"
                                    ? "检测到您未连入网络，如果您连上网后可以点确定开始下载!"
                                    : "您当前处于非wifi状态，是否更新资源？");
        answerDialog(false);
        EXPECT_TRUE(engine::director().isQuitting());
        // Declining left the director quitting, so it is started again; the next pass then has to
        // reach that state by itself.
        engine::director().startLoop();
    }
}

/// The lobby's loading scene reads its list from a "GAME_CONFIG.plist" that the test writes.
class LoadingTest : public SceneTest {
protected:
    void writeGameList(std::initializer_list<int> kinds) {
        std::string items;
        for (int kind : kinds)
            items += fmt::format("<integer>{}</integer>", kind);
        m_home.write("config/GAME_CONFIG.plist",
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>GameList</key><array>" + items +
                         "</array></dict></plist>");
        engine::files().addSearchPath((home() / "config").string(), true);
    }

    // Gives null once another scene has taken over, so callers assert on it before reading the
    // progress.
    PlazaLoadingScene* loadingLayer() const {
        engine::Scene* scene = engine::director().runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<PlazaLoadingScene*>(scene->getChildren().front().get());
    }
};

TEST_F(LoadingTest, TheLobbyLoadingFillsItsBarOnceAFrameAndReachesTheLobby) {
    // Of the four kinds three count towards the total, because the shop link has no name to load
    // by.
    writeGameList({200, 14, GameCatalogue::kShopLinkKind, 6});
    CGSceneHelper::getInstance()->gotoScene(GScene_PlazaLoading, true);
    step(1.0f / 60 * 3);
    ASSERT_NE(loadingLayer(), nullptr);
    EXPECT_EQ(loadingLayer()->progress().total(), 3) << "14 has a name, the shop link none";
    // Half a second is 30 frames and the bar needs 100, so it must be partly filled by now.
    step(0.5f);
    const int midway = loadingLayer()->progress().progress();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    screenshot("loading");
    EXPECT_TRUE(run([&] { return runningName() == "plaza"; }, 4));
    // This flag is static and outlives the scene, which is why the second visit finds the bar full
    // within two frames.
    EXPECT_TRUE(PlazaLoadingScene::isLoaded);

    // A later visit goes straight through.
    CGSceneHelper::getInstance()->gotoScene(GScene_PlazaLoading, true);
    step(1.0f / 60 * 2);
    ASSERT_NE(loadingLayer(), nullptr);
    EXPECT_EQ(loadingLayer()->progress().progress(), 100);
    EXPECT_TRUE(run([&] { return runningName() == "plaza"; }, 1));
}

TEST_F(LoadingTest, NothingToLoadIsCompleteAndAnUnnamedKindLeavesAtOnceDroppingWhatStillLoads) {
    // The first list is empty; the second puts the unnamed 999 between two ordinary kinds, so
    // loading has begun when it is met.
    for (const auto& list : {std::vector<int>{}, std::vector<int>{200, 999, 6}}) {
        SCOPED_TRACE(list.size());
        // The flag survives from one pass to the next and would let the second list skip its
        // loading altogether.
        PlazaLoadingScene::isLoaded = false;
        std::string items;
        for (int kind : list)
            items += fmt::format("<integer>{}</integer>", kind);
        m_home.write("config/GAME_CONFIG.plist",
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>GameList</key><array>" + items +
                         "</array></dict></plist>");
        engine::files().addSearchPath((home() / "config").string(), true);
        CGSceneHelper::getInstance()->gotoScene(GScene_PlazaLoading, true);
        // Well within the 100 frames that the bar needs to fill.
        EXPECT_TRUE(run([&] { return runningName() == "plaza"; }, 0.5f));
        // Loads that were dropped may still finish in this time, and none of them may move the
        // game out of the lobby.
        step(0.5f);
        EXPECT_EQ(runningName(), "plaza");
    }
}

TEST_F(SceneTest, AGameLoadingWhoseKindStartsNothingGoesBackToTheLobby) {
    // Neither kind has a game to start. 2005 has no atlases and 777 has one, so the way back is
    // tested with and without something to load.
    GameCatalogue::instance().add({.kindID = 2005, .name = "lgnhfish"});
    GameCatalogue::instance().add(
        {.kindID = 777, .name = "testgame", .atlases = {{"card.png", "card.plist", PreloadAtlas::Root::SearchPath}}});
    // A scene with the lobby's name lies under the pushed loading scene, so returning to it can be
    // recognised by name.
    auto lobby = engine::Scene::create();
    lobby->setName("plaza");
    engine::director().runWithScene(lobby);
    step(1.0f / 60);
    for (const int kind : {2005, 777}) {
        SCOPED_TRACE(kind);
        // The kind is passed through this setting, so it has to be stored before the loading scene
        // is built.
        engine::settings().set("enter_game", kind);
        engine::director().pushScene(CLoadingScene::scene());
        // The condition never holds, so this simply runs 0.6 s, or 36 of the 100 frames, and the
        // loading scene must still be showing.
        run([] { return false; }, 0.6f);
        EXPECT_NE(runningName(), "plaza");
        if (kind == 777) screenshot("game-loading");
        EXPECT_TRUE(run([&] { return runningName() == "plaza"; }, 3)) << "the bar fills in 100 frames, then back";
    }
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance().size() > 0) << "the atlas's frames were added";
}

} // namespace
} // namespace flow_test
