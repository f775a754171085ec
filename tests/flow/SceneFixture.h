#pragma once

#include "ClosedPort.h"

#include "Classes/Services/ToolJni.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"
#include "standin/Standin.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flow_test {

/// The Java side as a device would answer: the network state and a machine identifier, on the next frame.
class TestJavaSide final : public IJavaSide {
public:
    bool revMessage(std::string_view text, int type) override;
    /// Hands the queued answers to the channel.
    void deliver();

    std::string network = "1";
    std::vector<std::pair<std::string, int>> sent;

private:
    std::vector<std::pair<std::string, int>> m_answers;
};

/// The client from start-up, in a hidden window on the stepped clock, with the built pack and a writable directory
/// of its own, against a stand-in polled in this thread. The log-on and lobby scenes are empty stand-ins, named
/// "logon" and "plaza".
class SceneTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Points the client at a log-on server that never answers.
    void silenceLogonServer();
    void showFlash();

    /// Runs frames, downloads and the stand-in until `done` or about `seconds` of frames.
    bool run(const std::function<bool()>& done, float seconds = 20);
    void step(float seconds);
    std::string runningName() const;
    /// The open dialog's text, or nothing.
    std::optional<std::string> dialogText() const;
    /// Taps the dialog's OK or close button.
    void answerDialog(bool ok);
    int toastCount() const;
    std::string shown(std::string_view name) const;
    engine::Image screenshot(std::string_view name);

    std::filesystem::path home() const { return m_home.path(); }

    test::TempDir m_home;
    TestJavaSide m_java;
    std::unique_ptr<standin::Standin> m_standin;
    std::unique_ptr<engine::GlWindow> m_window;
    std::unique_ptr<test::ClosedPort> m_silent;
    double m_now = 0;
};

} // namespace flow_test
