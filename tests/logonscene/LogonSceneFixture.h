#pragma once

#include "Classes/App/LobbyPorts.h"
#include "Classes/Scenes/LogonScene.h"
#include "Classes/Services/ShareSdk.h"
#include "tests/support/ClientSceneTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace logonscene_test {

/// A sharing SDK whose WeChat client is there or not, and whose answers the test gives when it likes.
class TestShareSdk final : public IShareSdk {
public:
    void registerAppAndSetPlatformConfig(std::string_view, const PlatformTable&) override {}
    bool isClientInstalled(int) const override { return installed; }
    bool hasAuthorized(int) const override { return authorized; }
    void authorize(int platform, ResultHandler handler) override {
        pending.push_back({"authorize", platform, handler});
    }
    void getUserInfo(int platform, ResultHandler handler) override {
        pending.push_back({"userInfo", platform, handler});
    }
    void shareContent(int, const Dictionary&, ResultHandler) override {}
    void showShareEditor(int, const Dictionary&, ResultHandler) override {}

    /// Answers the oldest request; false when none waits or it is not of `kind`.
    bool answer(const std::string& kind, State state, const Dictionary& data = {});

    struct Request {
        std::string kind;
        int platform = 0;
        ResultHandler handler;
    };
    bool installed = true;
    bool authorized = false;
    std::vector<Request> pending;
};

/// The client from the log-on scene on, in a hidden window on the stepped clock, with the built pack and a writable
/// directory of its own, against a stand-in polled in this thread.
class LogonSceneTest : public test::ClientSceneTest {
protected:
    static constexpr const char* kLoadingScene = "lobby-loading";
    static constexpr const char* kDemoAccount = "demo";
    static constexpr const char* kDemoPassword = "demo123";

    void SetUp() override;
    void TearDown() override;

    /// Brings the client up on the writable directory and shows the log-on scene.
    void startClient();
    /// Ends every singleton of the client, as quitting does; the files stay.
    void stopClient();

    /// Taps the middle of a node that shows, and runs a frame; fails the test when it is missing or hidden.
    void tap(std::string_view path);
    /// Taps a field, types into it and presses return.
    void type(std::string_view path, std::string_view text);
    bool waiting() const;
    bool inLobbyLoading() const;
    /// Logs the demo account on through the log-on panel.
    void logOnDemo(bool savePassword);

    std::string settingText(std::string_view key) const;
    static bool rememberedAccountsEmpty();
    std::filesystem::path home() const { return m_home.path(); }

    TestShareSdk m_share;
    /// The application's own ports, as it installs them on the log-on receiver.
    LogonPorts m_lobby;
};

} // namespace logonscene_test
