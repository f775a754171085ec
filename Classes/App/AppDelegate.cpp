#include "Classes/App/AppDelegate.h"

#include "Classes/App/Registration.h"
#include "Classes/App/ShareConfig.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/ToolJni.h"
#include "engine/audio/Audio.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr engine::Size kDesignSize{1920, 1080};

void installTextureKey() {
    const engine::Value& setting = engine::deployment()["texture_key"];
    if (setting.isNull()) return;
    if (const auto key = engine::parseTextureKey(setting)) {
        engine::setTextureKey((*key)[0], (*key)[1], (*key)[2], (*key)[3]);
    } else {
        engine::log::error("texture_key is not a key of four 32-bit words; keyed textures will not open");
    }
}

} // namespace

AppDelegate::AppDelegate(BackgroundCheck::Wait wait) : m_background(std::move(wait), &AppDelegate::checkExitGame) {
    // The scenes are known as soon as the application is, so that a test may put its own in their place.
    registerLobbyScenes(m_ports);
}

AppDelegate::~AppDelegate() {
    m_ports.uninstall();
    destroyLobbySingletons();
    // This is what stops the network heart-beat.
    engine::scheduler().clear();
    // The network facade goes too, while the socket pool that it closes its connections in still exists: left to the
    // process's exit it would close them in a pool that the engine has already ended.
    CGPlazaCenter::purge();
}

bool AppDelegate::applicationDidFinishLaunching() {
    initShareSDKConfig();

    engine::director().setFrameInterval(kFrameInterval);
    engine::director().setDesignSize(kDesignSize, engine::FitPolicy::ExactFit);
    installTextureKey();
    installConfiguredSubstitution();
    installSkeletonFactory();
    engine::files().setSearchPaths({"FlashScene"});

    engine::settings().set("exit_upgrade_scene", false);
    engine::settings().flush();

    registerGames(GameCatalogue::instance());

    // Making the navigator brings the network up; the ports go on the log-on receiver it made.
    CGSceneHelper* navigator = CGSceneHelper::getInstance();
    m_ports.install();
    registerLobbyPages(m_ports);
    navigator->gotoScene(GScene_Flash, true);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::director().stopLoop();
    m_background.enterBackground();
    engine::audio().pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::director().startLoop();
    m_background.enterForeground();
    engine::notifications().post("onApplicationResume");
    if (!engine::settings().get("exit_upgrade_scene").asBool(true)) engine::notifications().post("UPGRADE_NOTI");
    engine::audio().resumeAll();
}

void AppDelegate::checkExitGame() {
    if (CGameFrameEngine* game = CGameFrameEngine::m_pGameFrameEngine) game->CloseGame();
}
