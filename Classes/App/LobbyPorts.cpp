#include "Classes/App/LobbyPorts.h"

#include "Classes/App/LobbyUi.h"
#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"

void LobbyPorts::install() {
    ILobbyServices::install(this);
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->setLobby(this);
}

void LobbyPorts::uninstall() {
    if (ILobbyServices::installed() == this) ILobbyServices::install(nullptr);
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->setLobby(nullptr);
}

void LobbyPorts::showDialog(std::string_view text, std::function<void()> onConfirm) {
    lobbyui::showDialog(text, std::move(onConfirm));
}

void LobbyPorts::showWaiting(double seconds) {
    lobbyui::showWaiting(seconds);
}

void LobbyPorts::hideWaiting() {
    lobbyui::hideWaiting();
}

void LobbyPorts::removeWaiting() {
    lobbyui::removeWaiting();
}

void LobbyPorts::enterLobbyLoading() {
    CGSceneHelper::getInstance()->gotoScene(GScene_PlazaLoading, true);
}

void LobbyPorts::showCheckInHint(Score goldAfter) {
    if (checkInHint)
        checkInHint(goldAfter);
    else
        engine::log::info("check-in hint: {}", goldAfter);
}

void LobbyPorts::bankOpened(bool success) {
    if (bankOpening)
        bankOpening(success);
    else
        engine::log::info("bank opening: {}", success ? "opened" : "refused");
}

bool LobbyPorts::isWechatLogon() const {
    return wechatLogon && wechatLogon();
}

int LobbyPorts::enteredGameKind() const {
    return engine::settings().get("enter_game").asInt(-1);
}

void LobbyPorts::purgeTextureCache() {
    engine::spriteFrameCache().removeSpriteFrames();
    engine::textures().removeUnused();
}

void LobbyPorts::showLoadingScene(int kind) {
    if (auto scene = GSceneTable::instance().buildGameLoading()) {
        engine::director().pushScene(scene);
        return;
    }
    // Without a loading scene the game starts at once.
    startGame(kind);
}

void LobbyPorts::startGame(int) {
    CGSceneHelper::getInstance()->OnStartGame();
}

void LobbyPorts::restoreDesignResolution() {
    engine::director().setDesignSize({1920, 1080}, engine::FitPolicy::ExactFit);
}

void LobbyPorts::popToRootScene() {
    engine::director().popToRootScene();
}
