#pragma once

// The client's scenes in this process, driven frame by frame: for tests that link the scenes, the services and the
// stand-in, and build with QUENMARIX_PACK_DIR naming the built pack.

#include "Classes/Services/CGSceneHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SceneTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Deployment.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/ui/Inspect.h"
#include "libQuenmarix/Frame/GPlazaCenter.h"
#include "libQuenmarix/Storage/ServerListData.h"
#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "standin/Standin.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#ifndef QUENMARIX_PACK_DIR
#error "the scene tests run on the built pack: define QUENMARIX_PACK_DIR"
#endif

namespace test {

/// The client in a hidden window on the stepped clock, with the built pack and a writable home of the test's own,
/// against a stand-in polled in this thread between frames. Touches go through the real hit test.
class ClientSceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;

    /// Opens the window, titled `title`; the test fails when there is none.
    void openWindow(const char* title) {
        std::string error;
        m_window = openOffscreenWindow(title, kWindowWidth, kWindowHeight, error);
        ASSERT_TRUE(m_window) << error;
    }
    void startStandin(const standin::Standin::Options& options) {
        std::string error;
        m_standin = standin::Standin::start(options, error);
        ASSERT_TRUE(m_standin) << error;
    }
    /// Points the files at the pack and the home, the clock at stepped time and the deployment at the stand-in's
    /// log-on server (with `more` besides), and shows the lobby's design size in the window.
    void useStandin(engine::Value::Map more = {}) {
        engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path());
        engine::clock().useSteppedTime(engine::Clock::WallTime{});
        more.emplace("logon_host", engine::Value("127.0.0.1"));
        more.emplace("logon_port", engine::Value(int{m_standin->logon().port()}));
        engine::setDeployment(std::move(more));
        engine::director().setDesignSize({1920, 1080});
        engine::director().setWindowSize(kWindowWidth, kWindowHeight);
    }
    /// Ends the navigator, the scene table, the server list and the log-on client, then every other singleton, as
    /// quitting does; `alsoEnd` runs after the scene table is cleared, for what the test installed besides.
    static void endClient(const std::function<void()>& alsoEnd = {}) {
        CGSceneHelper::destroyInstance();
        GSceneTable::instance().clear();
        if (alsoEnd) alsoEnd();
        CServerListData::purge();
        CGPlazaCenter::purge();
        engine::destroySingletons();
    }

    /// What runs before every frame: the stand-in's turn. `untilDone` within `run`.
    virtual void beforeFrame(bool untilDone) {
        (void)untilDone;
        m_standin->poll(m_now);
    }
    /// Runs frames and the stand-in until `done` or about `seconds` of frames.
    bool run(const std::function<bool()>& done, float seconds = 20) {
        for (float t = 0; t < seconds; t += kFrame) {
            beforeFrame(true);
            engine::director().frame(kFrame, false);
            m_now += kFrame;
            if (done()) return true;
            CSocketDataQueue::GetInstance().waitForEvents(1, std::chrono::milliseconds(2));
        }
        return false;
    }
    void step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            beforeFrame(false);
            engine::director().frame(kFrame, false);
            m_now += kFrame;
        }
    }

    /// A node by a path of names, each looked up at any depth under the one before, from the running scene.
    static engine::Node* find(std::string_view path) {
        engine::Node* node = engine::director().runningScene();
        while (node && !path.empty()) {
            const std::size_t slash = path.find('/');
            node = node->getChildByName(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return node;
    }
    /// The text the node at `path` shows; "<missing>" when there is no such node.
    static std::string shown(std::string_view path) {
        engine::Node* node = find(path);
        if (node == nullptr) return "<missing>";
        return engine::ui::shownText(*node).value_or("");
    }
    /// Touches the middle of a node and lets go.
    static void touchMiddle(engine::Node& node) {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 at = node.convertToWorldSpace({size.width / 2, size.height / 2});
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
    }
    /// Taps the middle of a node that shows; fails the test when it is missing or hidden.
    static void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->isVisibleInTree()) << node->getName() << " is hidden";
        touchMiddle(*node);
    }
    /// The open dialog, or null.
    static engine::Node* dialog() {
        engine::Scene* scene = engine::director().runningScene();
        return scene ? scene->getChildByTag(services::kDialogTag) : nullptr;
    }
    /// The open dialog's text, or nothing.
    static std::optional<std::string> dialogText() {
        engine::Node* open = dialog();
        if (open == nullptr) return std::nullopt;
        engine::Node* text = open->getChildByName("Text_content");
        return text ? engine::ui::shownText(*text) : std::nullopt;
    }
    /// Draws a frame and reads it back; saved as `name`.png in $QUENMARIX_SHOTS when that is set.
    static engine::Image screenshot(std::string_view name) {
        engine::director().frame(kFrame, true);
        engine::Image screen = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) {
            EXPECT_TRUE(screen.savePng(std::filesystem::path(folder) / fmt::format("{}.png", name)));
        }
        return screen;
    }

    TempDir m_home;
    std::unique_ptr<standin::Standin> m_standin;
    std::unique_ptr<engine::GlWindow> m_window;
    double m_now = 0;
};

} // namespace test
