// The background and the foreground: the 45-second close, the single check, and the notifications on return.
#include "AppFixture.h"

#include "Classes/App/AppDelegate.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"

#include <thread>

namespace test {
namespace {

// The wait given to the delegate does not sleep. It stores each wake function in m_wakes, so a
// test decides when, and whether, the wait of a given stay ends; the index is the order in which
// the checks were started.
class Background : public AppFixture {
protected:
    Background()
        : m_app([this](double seconds, std::function<void()> wake) {
              EXPECT_EQ(seconds, BackgroundCheck::kSeconds);
              m_wakes.push_back(std::move(wake));
          }) {
        engine::notifications().observe(m_observer, "UPGRADE_NOTI", [this](const engine::Value&) { ++m_upgrades; });
        engine::notifications().observe(m_observer, "onApplicationResume",
                                        [this](const engine::Value&) { ++m_resumes; });
    }

    /// The wait of one stay ends, on a thread of its own as the real one does.
    void wake(std::size_t stay) {
        // A failed ASSERT leaves this helper only, not the test that called it, but it does keep
        // the index below from running past the end.
        ASSERT_LT(stay, m_wakes.size());
        // Joining at once means the check has finished before the test goes on, so the order of
        // wake and return is fixed.
        std::thread(m_wakes[stay]).join();
    }

    engine::Owner m_observer;
    // Declared before m_app, so the list the wait callback appends to is built earlier and
    // destroyed later than the delegate.
    std::vector<std::function<void()>> m_wakes;
    AppDelegate m_app;
    int m_upgrades = 0;
    int m_resumes = 0;
};

TEST_F(Background, AStayOfTheWholeWaitClosesTheGameOnReturnAndAShorterOneDoesNot) {
    struct Case {
        const char* name;
        bool gameRunning;
        bool backBeforeWake;
        int closes;
    };
    // In the second case the wake comes after the return, so the check finds the application in
    // front again and must not ask for a close. The third has a whole stay but nothing to close.
    for (const Case& c : {Case{"a whole stay", true, false, 1}, Case{"back in time", true, true, 0},
                          Case{"no game", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        m_wakes.clear();
        auto game = c.gameRunning ? std::make_unique<ClosingGame>() : nullptr;
        m_app.applicationDidEnterBackground();
        EXPECT_FALSE(engine::director().isLoopRunning());
        EXPECT_FALSE(m_app.isForeground());
        if (c.backBeforeWake) m_app.applicationWillEnterForeground();
        wake(0);
        if (!c.backBeforeWake) m_app.applicationWillEnterForeground();
        EXPECT_TRUE(engine::director().isLoopRunning());
        // The close is judged after a frame has run, not straight after the return.
        frame();
        if (game) {
            EXPECT_EQ(game->closes, c.closes);
        }
        // After a close the global pointer is null although the game object still lives in this
        // scope. Without one it still names the game, or is null when the case made none.
        EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, c.closes ? nullptr : game.get());
    }
}

// Three stays give wakes 0, 1 and 2. Wake 0 fires during the second stay and must count for
// nothing; wake 2 belongs to the third stay and closes the game. Wake 1 is never run.
TEST_F(Background, ACheckLeftFromAnEarlierStayDoesNotCloseTheGame) {
    ClosingGame game;
    m_app.applicationDidEnterBackground();
    m_app.applicationWillEnterForeground();
    m_app.applicationDidEnterBackground();
    ASSERT_EQ(m_wakes.size(), 2u);

    // The first stay's wait ends while the second stay is still short.
    wake(0);
    m_app.applicationWillEnterForeground();
    frame();
    EXPECT_EQ(game.closes, 0);

    m_app.applicationDidEnterBackground();
    wake(2);
    m_app.applicationWillEnterForeground();
    frame();
    EXPECT_EQ(game.closes, 1);
}

TEST_F(Background, EnteringTheBackgroundTwiceStartsOneCheck) {
    m_app.applicationDidEnterBackground();
    m_app.applicationDidEnterBackground();
    EXPECT_EQ(m_wakes.size(), 1u);
    m_app.applicationWillEnterForeground();
    m_app.applicationDidEnterBackground();
    EXPECT_EQ(m_wakes.size(), 2u);
}

TEST_F(Background, TheUpdateNoticeIsPostedOnlyWhileTheUpdateSceneShows) {
    for (auto [shown, upgrades] : {std::pair{true, 1}, std::pair{false, 0}}) {
        // The observers add up over the whole fixture, so each round starts again from zero.
        m_upgrades = m_resumes = 0;
        // The update scene stores true when it is left; before start-up nothing is stored, which also means left.
        if (shown)
            engine::settings().set("exit_upgrade_scene", false);
        else
            engine::settings().set("exit_upgrade_scene", true);
        m_app.applicationDidEnterBackground();
        m_app.applicationWillEnterForeground();
        EXPECT_EQ(m_upgrades, upgrades);
        EXPECT_EQ(m_resumes, 1);
    }
    engine::settings().remove("exit_upgrade_scene");
    m_app.applicationDidEnterBackground();
    m_app.applicationWillEnterForeground();
    // The last round left the count at 0, so 0 here means that a missing setting posts no notice.
    EXPECT_EQ(m_upgrades, 0);
}

} // namespace
} // namespace test
