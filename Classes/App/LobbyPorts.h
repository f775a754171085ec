#pragma once

#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Logon/LogonLobby.h"

#include <functional>

/// The lobby's side of the network floor's ports: the log-on receiver's and the room's calls up into screens,
/// scenes and the launcher. What screens and pages above the services provide is plugged in by the application as
/// those are registered; until then the call only logs.
class LobbyPorts final : public ILogonLobby, public ILobbyServices {
public:
    /// Installs these ports on the log-on receiver and the room floor.
    void install();
    /// Takes them away again, before the application goes.
    void uninstall();

    // ILogonLobby
    void showDialog(std::string_view text, std::function<void()> onConfirm = {}) override;
    void showWaiting(double seconds) override;
    void hideWaiting() override;
    void removeWaiting() override;
    void enterLobbyLoading() override;
    void showCheckInHint(Score goldAfter) override;
    void bankOpened(bool success) override;
    bool isWechatLogon() const override;

    // ILobbyServices
    int enteredGameKind() const override;
    void purgeTextureCache() override;
    void showLoadingScene(int kind) override;
    void startGame(int kind) override;
    void restoreDesignResolution() override;
    void popToRootScene() override;

    /// Provided by the screens: the log-on scene's WeChat flag, the check-in hint, the bank pages.
    std::function<bool()> wechatLogon;
    std::function<void(Score)> checkInHint;
    std::function<void(bool)> bankOpening;
};
