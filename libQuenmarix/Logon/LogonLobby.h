#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <functional>
#include <string_view>

/// What the log-on receiver needs of the lobby above it: the modal dialog, the waiting sign, the scene navigator and
/// two pages. The lobby installs one with `CMissionLogonSink::setLobby`; without one the receiver only logs, which is
/// how the library runs alone in its tests.
class ILogonLobby {
public:
    /// The modal dialog; `onConfirm`, when given, runs on its OK button.
    virtual void showDialog(std::string_view text, std::function<void()> onConfirm = {}) = 0;
    /// Shows the waiting sign for at most `seconds`.
    virtual void showWaiting(double seconds) = 0;
    /// Hides the waiting sign (`CWaitingHelper::hide`).
    virtual void hideWaiting() = 0;
    /// Removes the waiting sign's node from the running scene.
    virtual void removeWaiting() = 0;
    /// The log-on is complete and the room list is in: on to the lobby's loading scene.
    virtual void enterLobbyLoading() = 0;
    /// The check-in reward hint.
    virtual void showCheckInHint(Score goldAfter) = 0;
    /// The bank-opening reply: closes the bank-opening page (tag 1130) either way, and opens the bank page when
    /// `success`.
    virtual void bankOpened(bool success) = 0;
    /// Whether the log-on scene is logging on through WeChat, whose accounts are not remembered.
    virtual bool isWechatLogon() const = 0;

protected:
    virtual ~ILogonLobby() = default;
};
