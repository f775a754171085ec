#pragma once

#include "engine/render/GlWindow.h"

#include "libQuenmarix/Logon/LogonLobby.h"
#include "libQuenmarix/Logon/LogonMemory.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/UDManager.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/logon/LogonServer.h"

#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagesb_test {

/// The lobby's side of the log-on receiver: its dialogs are the real dialog service, and it remembers them.
struct ShowingLobby : ILogonLobby {
    void showDialog(std::string_view text, std::function<void()> onConfirm) override;
    void showWaiting(double seconds) override;
    void hideWaiting() override;
    void removeWaiting() override;
    void enterLobbyLoading() override { ++lobbyEntered; }
    void showCheckInHint(Score) override {}
    void bankOpened(bool) override {}
    bool isWechatLogon() const override { return false; }

    std::vector<std::string> dialogs;
    std::vector<std::function<void()>> confirms;
    int lobbyEntered = 0;
};

struct PlainMemory : ILogonMemory {
    explicit PlainMemory(const std::filesystem::path& directory) : store(directory / UDManager::kFileName) {}
    bool savePassword() const override { return false; }
    void setSavePassword(bool) override {}
    std::string pendingAccount() const override { return {}; }
    std::string pendingPassword() const override { return {}; }
    void clearPending() override {}
    UDManager& privateData() override { return store; }
    UDManager store;
};

/// A running 1920 x 1080 scene on the built pack and the stepped clock, with the demo account logged on to the
/// stand-in's log-on server over loopback. Pages are opened directly and worked by touches through the hit test.
class PagesbTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kDemoPassword = "demo123";

    PagesbTest();
    ~PagesbTest() override;

    /// Runs frames of 1/60 s for about `seconds`, serving the network between them.
    void step(float seconds);
    /// Serves the network, without time passing, until `done` or a bound.
    bool pumpUntil(const std::function<bool()>& done, int rounds = 200000);
    /// Serves until the log-on connection has closed and nothing more comes.
    void settle();
    bool connected() const;

    /// Taps the centre of the visible node at `path` under the running scene; fails when it is missing.
    void tap(std::string_view path);
    void tapAt(engine::Vec2 at);
    engine::Node* find(std::string_view path) const;
    /// The text a node shows (text, atlas, button title, field), or "?" when it is missing.
    std::string textOf(std::string_view path) const;
    std::string lastDialog() const { return m_lobby.dialogs.empty() ? std::string() : m_lobby.dialogs.back(); }
    /// The text of the dialog service's open dialog, or empty.
    std::string shownDialog() const;
    bool shown(int tag) const;
    standin::Account& account() { return *m_ledger.findUser(m_user.userId); }
    /// Draws a frame into a real context and saves it under the test's shot folder; false without a context.
    bool shoot(const std::string& name);

    test::TempDir m_dir;
    standin::Ledger m_ledger{{}, {.cheapHashing = true}};
    standin::Server m_server{7};
    std::unique_ptr<standin::LogonServer> m_logonServer;
    CGlobalUserInfo m_user;
    std::unique_ptr<CMissionLogon> m_logon = std::make_unique<CMissionLogon>();
    std::unique_ptr<CMissionLogonSink> m_sink = std::make_unique<CMissionLogonSink>();
    ShowingLobby m_lobby;
    PlainMemory m_memory{m_dir.path()};
    engine::Ref<engine::Scene> m_scene;
    std::vector<std::string> m_log;
    double m_now = 0;

    /// Opens a hidden window's GL context, so that what is loaded from here on can be drawn.
    void openContext();

private:
    std::unique_ptr<engine::GlWindow> m_window;
};

} // namespace pagesb_test
