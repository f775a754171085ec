#pragma once

#include "ClosedPort.h"

#include "Classes/Services/ToolJni.h"
#include "tests/support/ClientSceneTest.h"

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
class SceneTest : public test::ClientSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Points the client at a log-on server that never answers.
    void silenceLogonServer();
    void showFlash();

    /// Besides the stand-in, the Java side's answers; and within `run`, the downloads under way.
    void beforeFrame(bool untilDone) override;
    std::string runningName() const;
    /// Taps the dialog's OK or close button.
    void answerDialog(bool ok);
    int toastCount() const;

    std::filesystem::path home() const { return m_home.path(); }

    TestJavaSide m_java;
    std::unique_ptr<test::ClosedPort> m_silent;
};

} // namespace flow_test
