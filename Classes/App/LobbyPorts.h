#pragma once

#include "libQuenmarix/Frame/LobbyServices.h"
#include "libQuenmarix/Logon/LogonLobby.h"

#include <functional>

/// The log-on receiver's calls up into the lobby: dialogs whose callback runs on OK, the waiting sign, the loading
/// scene, and what the screens above plug in.
class LogonPorts final : public ILogonLobby {
public:
    void showDialog(std::string_view text, std::function<void()> onConfirm = {}) override;
    void showWaiting(double seconds) override;
    void hideWaiting() override;
    void removeWaiting() override;
    void enterLobbyLoading() override;
    void showCheckInHint(Score goldAfter) override;
    void bankOpened(bool success) override;
    bool isWechatLogon() const override;

    /// Provided by the screens: the log-on scene's WeChat flag, the check-in hint, the bank pages.
    std::function<bool()> wechatLogon;
    std::function<void(Score)> checkInHint;
    std::function<void(bool)> bankOpening;
};

/// The room's calls up into the lobby: dialogs whose callback runs on either button, the loading scene, the launcher.
class RoomPorts final : public ILobbyServices {
public:
    void showDialog(std::string_view text, std::function<void()> onConfirm) override;
    int enteredGameKind() const override;
    void purgeTextureCache() override;
    void showLoadingScene(int kind) override;
    void startGame(int kind) override;
    void restoreDesignResolution() override;
    void popToRootScene() override;
};

/// Both, installed on the log-on receiver and the room floor while the application runs.
struct LobbyPorts {
    void install();
    void uninstall();

    LogonPorts logon;
    RoomPorts room;
};
