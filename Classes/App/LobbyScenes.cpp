#include "Classes/App/LobbyPorts.h"
#include "Classes/App/Registration.h"
#include "Classes/Scenes/LogonScene.h"
#include "Classes/Services/SceneTable.h"

void registerLobbyScenes(LobbyPorts& ports) {
    // Each screen of the flow registers its factory here once it is built; a number without one shows an empty
    // scene.
    GSceneTable& table = GSceneTable::instance();
    table.setLayer(GScene_Logon, [] { return engine::Ref<engine::Node>(CLogonScene::create()); });
    ports.logon.wechatLogon = [] { return CLogonScene::isWechatLogon; };
}
