/*
 * Gives the scene table a factory for each screen of the flow, from the flash scene to the plaza,
 * and plugs in the WeChat flag. It runs in AppDelegate's constructor, before the navigator goes to
 * its first scene, and creates no screen itself.
 */
#include "Classes/App/LobbyPorts.h"
#include "Classes/App/Registration.h"
#include "Classes/Scenes/FlashScene.h"
#include "Classes/Scenes/GameLoadingScene.h"
#include "Classes/Scenes/LogonScene.h"
#include "Classes/Scenes/PlazaLoadingScene.h"
#include "Classes/Scenes/PlazaScene.h"
#include "Classes/Scenes/UpgradeScene.h"
#include "Classes/Services/SceneTable.h"

void registerLobbyScenes(LobbyPorts& ports) {
    // Each screen of the flow registers its factory here once it is built; a number without one shows an empty
    // scene.
    GSceneTable& table = GSceneTable::instance();
    table.setLayer(GScene_Flash, [] { return engine::Ref<engine::Node>(CFlashScene::create()); });
    table.setLayer(GScene_Upgrade, [] { return engine::Ref<engine::Node>(CUpgradeScene::create()); });
    // This factory returns a finished scene, hence setScene; the ones given to setLayer return a
    // node.
    table.setScene(GScene_PlazaLoading, [] { return PlazaLoadingScene::scene(); });
    // RoomPorts::showLoadingScene builds from this entry; without it the game would start at once.
    table.setGameLoading([] { return CLoadingScene::scene(); });
    table.setLayer(GScene_Logon, [] { return engine::Ref<engine::Node>(CLogonScene::create()); });
    table.setLayer(GScene_Plaza, [] { return engine::Ref<engine::Node>(CPlazaScene::create()); });
    ports.logon.wechatLogon = [] { return CLogonScene::isWechatLogon; };
}
