#include "libQuenmarix/Frame/MissionServerSink.h"

#include "engine/core/Log.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Room/MServerCenter.h"

#include <algorithm>
#include <array>

bool CMissionServerSink::preloadsPictures(int kind) {
    static constexpr std::array<int, 7> kKinds = {2005, 2007, 2009, 2010, 2013, 2030, 2043};
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

void CMissionServerSink::showLeavingDialog(std::string_view text) {
    ILobbyServices* services = ILobbyServices::installed();
    if (services == nullptr) return;
    // The receiver may be replaced before the dialog is confirmed; the confirmation must not outlive it.
    engine::Ref<CMissionServerSink> self(this);
    services->showDialog(text, [self] { self->leaveRoom(); });
}

void CMissionServerSink::onGRRequestFailure(std::string_view text) {
    engine::log::info("onGRRequestFailure {}", text);
    showLeavingDialog(text);
}

void CMissionServerSink::OnGRLogonSuccess() {
    engine::log::info("OnGRLogonSuccess");
}

void CMissionServerSink::OnGRLogonFailure(std::uint32_t, std::string_view text) {
    engine::log::info("OnGRLogonFailure {}", text);
    showLeavingDialog(text);
}

void CMissionServerSink::OnGRLogonFinish() {
    engine::log::info("OnGRLogonFinish");
    if (m_plazaSink) m_plazaSink->gameLogonFinish();
}

void CMissionServerSink::OnGRUpdateNotify(std::uint8_t, std::string_view text) {
    engine::log::info("OnGRUpdateNotify");
    if (ILobbyServices* services = ILobbyServices::installed()) services->showDialog(text, nullptr);
}

void CMissionServerSink::OnGRConfigColumn() {
    engine::log::info("OnGRConfigColumn");
}
void CMissionServerSink::OnGRConfigServer() {
    engine::log::info("OnGRConfigServer");
}
void CMissionServerSink::OnGRConfigProperty() {
    engine::log::info("OnGRConfigProperty");
}
void CMissionServerSink::OnGRConfigUserRight() {
    engine::log::info("OnGRConfigUserRight");
}

void CMissionServerSink::OnGRConfigFinish() {
    engine::log::info("OnGRConfigFinish");
    if (m_plazaSink) m_plazaSink->tableConfigFinish();
}

void CMissionServerSink::OnGRUserEnter(IClientUserItem* user) {
    engine::log::debug("用户进入 : {}, {}", user->GetUserInfo()->dwUserID, user->GetUserID());
}

void CMissionServerSink::OnGFUserInvite(std::string_view) {
    engine::log::info("OnGFUserInvite");
}
void CMissionServerSink::OnGFUserInviteFailure(std::string_view) {
    engine::log::info("OnGFUserInviteFailure");
}

void CMissionServerSink::OnGFServerClose(std::string_view text) {
    engine::log::info("OnGFServerClose, {}", text);
    if (!text.empty()) showLeavingDialog(text);
}

bool CMissionServerSink::OnGFStartGame() {
    ILobbyServices* services = ILobbyServices::installed();
    if (services == nullptr) return true;
    const int kind = services->enteredGameKind();
    services->purgeTextureCache();
    if (preloadsPictures(kind))
        services->showLoadingScene(kind);
    else
        services->startGame(kind);
    return true;
}

void CMissionServerSink::leaveRoom() {
    // Kept alive while the room is left: leaving may drop the lobby's reference to this receiver.
    engine::Ref<CMissionServerSink> self(this);
    ILobbyServices* services = ILobbyServices::installed();
    if (services) services->restoreDesignResolution();
    if (CGameFrameEngine* engine = CGameFrameEngine::m_pGameFrameEngine) engine->CloseGame();
    if (CGPlazaCenter* center = CGPlazaCenter::existing())
        if (CMServerCenter* room = center->currentRoom()) room->IntermitConnect(false);
    if (services) services->popToRootScene();
    if (m_plazaSink) m_plazaSink->serverShutdown();
}
