#pragma once

#include "libQuenmarix/Logon/LogonLobby.h"
#include "libQuenmarix/Logon/LogonMemory.h"
#include "libQuenmarix/Logon/MissionLogon.h"
#include "libQuenmarix/Logon/MissionLogonSink.h"
#include "libQuenmarix/Storage/GlobalUserInfo.h"
#include "libQuenmarix/Storage/UDManager.h"
#include "standin/core/Ledger.h"
#include "standin/core/Server.h"
#include "standin/logon/LogonServer.h"
#include "standin/web/PayService.h"
#include "tests/pages/PagesFixture.h"

#include "engine/net/HttpClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The lobby as the pages need it: dialogs and the waiting sign through the real services, the bank-opening reply
/// through the pages.
struct PagesLobby : ILogonLobby {
    void showDialog(std::string_view text, std::function<void()> onConfirm) override;
    void showWaiting(double seconds) override;
    void hideWaiting() override;
    void removeWaiting() override {}
    void enterLobbyLoading() override { ++lobbyEntered; }
    void showCheckInHint(Score) override {}
    void bankOpened(bool success) override;
    bool isWechatLogon() const override { return false; }
    int lobbyEntered = 0;
};

struct PagesMemory : ILogonMemory {
    explicit PagesMemory(const std::filesystem::path& directory) : store(directory / UDManager::kFileName) {}
    bool savePassword() const override { return false; }
    void setSavePassword(bool) override {}
    std::string pendingAccount() const override { return {}; }
    std::string pendingPassword() const override { return {}; }
    void clearPending() override {}
    UDManager& privateData() override { return store; }
    UDManager store;
};

/// The pages on the running scene against the stand-in's log-on server over loopback TCP and its pay web service,
/// which the pay client reaches in process (its replies still arrive on a later frame, as HTTP ones do).
class StandinPagesTest : public PagesTest, public engine::Owner {
protected:
    static constexpr const char* kDemoPassword = "demo123";
    static constexpr const char* kBankPassword = "888888";
    static constexpr const char* kWebBase = "http://127.0.0.1:8888";

    StandinPagesTest();
    ~StandinPagesTest() override;

    /// Runs frames and both ends until `done`; false when a bound of frames was reached.
    bool pumpUntil(const std::function<bool()>& done, int frames = 6000);
    /// Runs a few seconds of frames with the servers.
    void pump(float seconds);
    void logOn(std::string_view account, std::string_view password);
    /// Runs both ends until the log-on connection's present conversation has ended.
    void settle();
    /// The ledger's account of the user logged on.
    standin::Account& me();
    /// The open dialog's text, empty without one.
    std::string dialogText() const;
    void closeDialog();
    /// Taps a widget found by path under `root`.
    void tapPath(engine::Node* root, std::string_view path);
    void type(engine::Node* root, std::string_view path, std::string_view text);
    /// Requests that the pay client made, in order.
    struct Sent {
        std::string path;
        std::string body;
    };

    /// The pay clients' way to the service; `m_webBroken` makes it answer 500, `m_webReply` replaces answers.
    void sendToService(engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done);

    standin::Ledger m_ledger{{}, {.cheapHashing = true}};
    standin::Server m_server{7};
    std::unique_ptr<standin::LogonServer> m_logonServer;
    std::unique_ptr<standin::PayService> m_pay;
    CGlobalUserInfo m_user;
    CMissionLogon m_logon;
    CMissionLogonSink m_sink;
    PagesLobby m_lobby;
    PagesMemory m_memory{m_home.path()};
    std::vector<Sent> m_sent;
    std::vector<std::string> m_opened;
    bool m_webBroken = false;
    std::function<std::optional<std::string>(const Sent&)> m_webReply;
    bool m_webSilent = false;
};

} // namespace test
