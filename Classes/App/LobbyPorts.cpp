/*
 * Carries calls from the log-on receiver and the room up to the lobby's dialogs, waiting sign,
 * navigator and scenes. LobbyPorts hands out the addresses of its two members, so it must stay in
 * place between install and uninstall. Where a screen has not plugged in its callback, the log-on
 * port writes to the log or answers no.
 */
#include "Classes/App/LobbyPorts.h"

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SceneTable.h"
#include "Classes/Services/WaitingHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"

namespace {

using engine::ui::TouchEventType;
using engine::ui::Widget;

/// The dialog; `onConfirm` runs once, on the ended touch of a button that `accepts`.
void showDialogRunning(std::string_view text, std::function<void()> onConfirm, bool (*accepts)(int tag)) {
    // Without a callback the dialog gets an empty handler, since calling an empty std::function
    // would throw.
    if (!onConfirm) {
        CDialogHelper::getInstance()->show(text, {});
        return;
    }
    // Touches also report phases before the end, and `button` may be null; both are filtered out
    // before the tag is tested. `accepts` is a plain function pointer, so the lambdas passed for
    // it cannot capture.
    CDialogHelper::getInstance()->show(
        text, [onConfirm = std::move(onConfirm), accepts](Widget* button, TouchEventType type) {
            if (type == TouchEventType::Ended && button && accepts(button->getTag())) onConfirm();
        });
}

} // namespace

// Call this after the navigator exists, as making it creates the log-on receiver. While share()
// gives null, just the room's port is connected.
void LobbyPorts::install() {
    ILobbyServices::install(&room);
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->setLobby(&logon);
}

// The room's port is taken down only if it is still the installed one, so a replacement put in its
// place stays. The log-on receiver is cleared without such a check.
void LobbyPorts::uninstall() {
    if (ILobbyServices::installed() == &room) ILobbyServices::install(nullptr);
    if (CMissionLogonSink* sink = CMissionLogonSink::share()) sink->setLobby(nullptr);
}

// --- the log-on receiver's ---

void LogonPorts::showDialog(std::string_view text, std::function<void()> onConfirm) {
    showDialogRunning(text, std::move(onConfirm), [](int tag) { return tag == CDialogHelper::kOkTag; });
}

void LogonPorts::showWaiting(double seconds) {
    CWaitingHelper::getInstance()->show(static_cast<float>(seconds));
}

void LogonPorts::hideWaiting() {
    CWaitingHelper::hide();
}

// Goes by the tag in the running scene and not through the waiting helper; with no running scene
// there is nothing to remove.
void LogonPorts::removeWaiting() {
    if (engine::Scene* scene = engine::director().runningScene()) scene->removeChildByTag(services::kWaitingTag);
}

void LogonPorts::enterLobbyLoading() {
    CGSceneHelper::getInstance()->gotoScene(GScene_PlazaLoading, true);
}

void LogonPorts::showCheckInHint(Score goldAfter) {
    if (checkInHint)
        checkInHint(goldAfter);
    else
        engine::log::info("check-in hint: {}", goldAfter);
}

void LogonPorts::bankOpened(bool success) {
    if (bankOpening)
        bankOpening(success);
    else
        engine::log::info("bank opening: {}", success ? "opened" : "refused");
}

// A flag that is not plugged in counts as no; the test also keeps the empty function from being
// called.
bool LogonPorts::isWechatLogon() const {
    return wechatLogon && wechatLogon();
}

// --- the room's ---

void RoomPorts::showDialog(std::string_view text, std::function<void()> onConfirm) {
    showDialogRunning(text, std::move(onConfirm),
                      [](int tag) { return tag == CDialogHelper::kOkTag || tag == CDialogHelper::kCloseTag; });
}

// -1 is the fallback when the setting gives no number, so callers must not take it for a kind.
int RoomPorts::enteredGameKind() const {
    return engine::settings().get("enter_game").asInt(-1);
}

// The order matters: cached frames refer to their textures, so they go first and let the second
// call find those textures unused.
void RoomPorts::purgeTextureCache() {
    engine::spriteFrameCache().removeSpriteFrames();
    engine::textures().removeUnused();
}

// The loading scene is pushed on top, so the scene below remains for the return. The scene is
// built without `kind`, and startGame is not called on this path.
void RoomPorts::showLoadingScene(int kind) {
    if (auto scene = GSceneTable::instance().buildGameLoading()) {
        engine::director().pushScene(scene);
        return;
    }
    // Without a loading scene the game starts at once.
    startGame(kind);
}

// The kind is ignored: the navigator starts the game from its own state.
void RoomPorts::startGame(int) {
    CGSceneHelper::getInstance()->OnStartGame();
}

// These values must match the design size and fit policy that AppDelegate sets at launch, or the
// lobby would come back in another layout.
void RoomPorts::restoreDesignResolution() {
    engine::director().setDesignSize({1920, 1080}, engine::FitPolicy::ExactFit);
}

void RoomPorts::popToRootScene() {
    engine::director().popToRootScene();
}
