#pragma once

#include "libQuenmarix/Logon/LogonLobby.h"
#include "libQuenmarix/Logon/LogonMemory.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/core/StandinData.h"
#include "standin/logon/LogonServer.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace logon_test {

/// Stands in for the lobby: remembers what the receiver asked of it.
struct RecordingLobby : ILogonLobby {
    void showDialog(std::string_view text, std::function<void()> onConfirm) override {
        dialogs.emplace_back(text);
        confirms.push_back(std::move(onConfirm));
    }
    void showWaiting(double seconds) override { waiting.push_back(seconds); }
    void hideWaiting() override { ++hidden; }
    void removeWaiting() override { ++removed; }
    void enterLobbyLoading() override { ++lobbyEntered; }
    void showCheckInHint(Score goldAfter) override { hints.push_back(goldAfter); }
    void bankOpened(bool success) override { banksOpened.push_back(success); }
    bool isWechatLogon() const override { return wechat; }

    std::vector<std::string> dialogs;
    std::vector<std::function<void()>> confirms;
    std::vector<double> waiting;
    int hidden = 0;
    int removed = 0;
    int lobbyEntered = 0;
    std::vector<Score> hints;
    std::vector<bool> banksOpened;
    bool wechat = false;
};

/// The log-on scene's settings and a private data store in a temporary directory.
struct MemoryInDirectory : ILogonMemory {
    explicit MemoryInDirectory(const std::filesystem::path& directory) : store(directory / UDManager::kFileName) {}
    bool savePassword() const override { return save; }
    void setSavePassword(bool value) override { save = value; }
    std::string pendingAccount() const override { return account; }
    std::string pendingPassword() const override { return password; }
    void clearPending() override {
        account.clear();
        password.clear();
        ++cleared;
    }
    UDManager& privateData() override { return store; }

    bool save = false;
    std::string account;
    std::string password;
    int cleared = 0;
    UDManager store;
};

/// A server whose replies the test writes: every frame it receives is kept and handed to `onFrame`.
struct ScriptedServer : standin::ConnectionHandler {
    struct Received {
        TCP_Command command;
        std::vector<std::uint8_t> payload;
    };
    void onFrame(standin::Connection& connection, TCP_Command command, std::span<const std::uint8_t> payload) override {
        received.push_back({command, {payload.begin(), payload.end()}});
        if (reply) reply(connection, command, payload);
    }
    void onClosed(standin::Connection&) override { ++closed; }

    std::vector<Received> received;
    std::function<void(standin::Connection&, TCP_Command, std::span<const std::uint8_t>)> reply;
    int closed = 0;
};

/// The client's log-on side against the stand-in's log-on server, both in this process over loopback TCP. Nothing
/// waits on the clock: `pumpUntil` alternates the server's poll and the client's heart-beat until a condition holds.
class LogonTest : public testing::Test {
protected:
    static constexpr const char* kDemoPassword = "demo123";

    LogonTest();
    ~LogonTest() override;

    /// Points the client at a scripted server instead of the log-on server.
    void useScripted();
    /// Runs both ends until `done` or a bound on rounds; false when the bound was reached.
    bool pumpUntil(const std::function<bool()>& done, int rounds = 200000);
    /// Runs until the log-on connection is closed and nothing more arrives.
    void settle();
    bool connected() const;
    /// Logs the demo account on and waits for the room list and the close.
    void logOnDemo();

    test::TempDir m_dir;
    standin::Ledger m_ledger{{}, {.cheapHashing = true}};
    standin::Server m_server{7};
    std::unique_ptr<standin::LogonServer> m_logonServer;
    ScriptedServer m_scripted;
    std::uint16_t m_scriptedPort = 0;

    CGlobalUserInfo m_user;
    CMissionLogon m_logon;
    CMissionLogonSink m_sink;
    RecordingLobby m_lobby;
    MemoryInDirectory m_memory{m_dir.path()};
    double m_now = 0;
};

} // namespace logon_test
