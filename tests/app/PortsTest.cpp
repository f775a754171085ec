// The ports on the built pack's dialog: the log-on receiver's callbacks run on OK alone, the room's on either button.
#include "Classes/App/LobbyPorts.h"
#include "Classes/Services/DialogHelper.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// The constructor body runs once m_home and m_ports exist, and brings up what a dialog needs: the
// file roots, a clock that moves only by steps, a design size equal to the window size, and a
// running scene to hang the dialog on.
class Ports : public testing::Test {
protected:
    Ports() {
        engine::files().setRoots(QUENMARIX_TEST_PACK, m_home.path());
        engine::clock().useSteppedTime(engine::Clock::WallTime{});
        engine::director().setDesignSize({1920, 1080});
        engine::director().setWindowSize(1920, 1080);
        engine::director().runWithScene(engine::Scene::create());
        engine::director().frame(0, false);
    }
    // The singletons go first, while the temporary home folder still exists, because members are
    // destroyed after this body.
    ~Ports() override { engine::destroySingletons(); }

    /// Taps a button of the dialog that shows and lets the frame end.
    static void tap(const char* name) {
        // A fatal assertion returns from this function alone, so the test goes on after a failed
        // tap and its own checks of the run count and the dialog still report.
        engine::Node* dialog = engine::director().runningScene()->getChildByTag(services::kDialogTag);
        ASSERT_NE(dialog, nullptr);
        auto* button = dialog->getChildByName<engine::ui::Button>(name);
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        // Touches are dispatched in world coordinates, so the button's middle, half its size in
        // its own space, is converted first.
        const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
        engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
        engine::director().frame(1.0f / 60, false);
    }

    TempDir m_home;
    LobbyPorts m_ports;
};

TEST_F(Ports, TheLogOnsDialogConfirmsOnOkAndTheRoomsOnEitherButton) {
    struct Case {
        const char* name;
        bool room;
        const char* button;
        int runs;
    };
    // Closing the log-on dialog is the one case with no run; the other three expect exactly one.
    for (const Case& c : {Case{"log-on, close", false, "Button_close", 0}, Case{"log-on, OK", false, "Button_ok", 1},
                          Case{"room, close", true, "Button_close", 1}, Case{"room, OK", true, "Button_ok", 1}}) {
        SCOPED_TRACE(c.name);
        // The callbacks count into this local by reference, so each case needs its dialog gone
        // before the next begins, as the last check of the loop demands.
        int runs = 0;
        if (c.room)
            m_ports.room.showDialog("房间", [&] { ++runs; });
        else
            m_ports.logon.showDialog("登录", [&] { ++runs; });
        engine::director().frame(1.0f / 60, false);
        tap(c.button);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(engine::director().runningScene()->getChildByTag(services::kDialogTag), nullptr);
    }
}

} // namespace
} // namespace test
