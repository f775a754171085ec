/*
 * Drives TableShell through entering, closing, leaving and showing notices, and reads the outcome
 * from the director's running scene, its design size and the nodes hung on the table's scene. The
 * fixture sets the lobby's design size and builds the view that most tests hand to the shell.
 * Scene changes are given a step or a run before they are looked at. Tests that leave through the
 * game put a ClosingGame into CGameFrameEngine::m_pGameFrameEngine, and its OnCloseGame calls back
 * into the shell's close with the same view.
 */
#include "Classes/Kit/TableShell.h"
#include "Classes/Services/MaskHelper.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SystemMessageroll.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

namespace test {
namespace {

/// A game whose close reaches the view's shell, as every game's does.
class ClosingGame final : public CGameFrameEngine {
public:
    explicit ClosingGame(std::function<void()> onClose) : m_onClose(std::move(onClose)) {}
    bool OnInitGameEngine() override { return true; }
    bool OnResetGameEngine() override { return true; }
    bool OnEventGameClockKill(std::uint16_t) override { return true; }
    bool OnEventGameClockInfo(std::uint16_t, std::uint32_t, std::uint16_t) override { return true; }
    bool OnEventLookonMode(const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventGameMessage(std::uint16_t, const std::uint8_t*, std::size_t) override { return true; }
    bool OnEventSceneMessage(std::uint8_t, bool, const std::uint8_t*, std::size_t) override { return true; }
    // Runs the test's own close, which holds the shell and the view by reference, so both must
    // still live when the game is closed.
    void OnCloseGame() override { m_onClose(); }

private:
    std::function<void()> m_onClose;
};

class TableShellTest : public KitTest {
protected:
    TableShellTest() {
        engine::director().setDesignSize(TableShell::kLobbyDesign);
        m_view = engine::Layer::create();
        // The child is there so that a test can see a close empty the view.
        m_view->addChild(engine::Node::create());
    }
    // The message roll is shared by the whole process. Left alive, its queue would carry texts
    // into the next test, where the queue's size is compared exactly.
    ~TableShellTest() override { SystemMessageroll::destroyInstance(); }

    // This reference keeps the view alive after a close has taken it out of its scene, so its
    // parent and children can still be asked for.
    engine::Ref<engine::Layer> m_view;
};

TEST_F(TableShellTest, ATableEntersOnItsOwnDesignAndClosesBackToTheLobby) {
    TableShell shell({.designSize = engine::Size(800, 480)});
    const auto scene = shell.enter(m_view.get());
    step();
    EXPECT_EQ(engine::director().runningScene(), scene.get());
    EXPECT_EQ(engine::director().designSize().width, 800);

    shell.close(m_view.get());
    // A second close of the same table must change nothing: the lobby is still on top after the
    // step.
    shell.close(m_view.get());
    step();
    EXPECT_TRUE(shell.closing());
    EXPECT_EQ(engine::director().runningScene(), m_scene.get()) << "back on the lobby's root scene";
    EXPECT_EQ(engine::director().designSize().width, 1920);
    EXPECT_EQ(m_view->getParent(), nullptr);
    EXPECT_TRUE(m_view->getChildren().empty());
}

TEST_F(TableShellTest, APageTurnBringsTheTableInOverTheLobbyAndTheClosePopsToTheRoot) {
    TableShell shell({.designSize = engine::Size(800, 480), .pageTurnSeconds = 1.0f});
    const auto scene = shell.enter(m_view.get());
    step();
    // While the page turns, the running scene is the transition itself and not the table's scene,
    // yet the design size is already the table's.
    EXPECT_NE(dynamic_cast<engine::TransitionPageTurn*>(engine::director().runningScene()), nullptr);
    EXPECT_EQ(engine::director().designSize().width, 800);
    // 1.1 seconds counted in frames. The cast drops a part of a frame, and the extra tenth makes
    // sure that the one-second turn is still over.
    step(int(1.1f / kFrame));
    EXPECT_EQ(engine::director().runningScene(), scene.get()) << "the turn is over after its second";

    shell.close(m_view.get());
    step();
    EXPECT_EQ(engine::director().runningScene(), m_scene.get()) << "the lobby's scene was kept beneath";
}

TEST_F(TableShellTest, TheLobbysInputMaskGoesAsTheTurningPageBringsTheTableIn) {
    // The lobby's actions run on under the transition: its mask would expire while the transition runs, and stay.
    CGMaskHelper::getInstance()->show(0.2f);
    // Without this check the last look for the mask would also pass if none had ever been put up.
    ASSERT_NE(m_scene->getChildByTag(services::kMaskTag), nullptr);
    TableShell shell({.pageTurnSeconds = 1.0f});
    shell.enter(m_view.get());
    // Outlasts both the mask's 0.2 seconds and the one-second turn, so the table is fully in
    // before it is closed.
    step(int(1.2f / kFrame));
    shell.close(m_view.get());
    step(2);
    EXPECT_EQ(m_scene->getChildByTag(services::kMaskTag), nullptr) << "the lobby takes touches again";
    EXPECT_EQ(engine::director().designSize().width, 1920);
}

TEST_F(TableShellTest, TheMessageBarComesAfterItsDelayAndNotAfterAClose) {
    TableShell shell({});
    const auto scene = shell.enter(m_view.get());
    // The two looks bracket the delay: no bar after 0.3 seconds, a bar after 0.2 more, about 0.5
    // in all.
    step(int(0.3f / kFrame));
    EXPECT_EQ(scene->getChildByTag(TableShell::kMessageBarTag), nullptr);
    step(int(0.2f / kFrame));
    EXPECT_NE(scene->getChildByTag(TableShell::kMessageBarTag), nullptr);

    TableShell closed({});
    auto view = engine::Layer::create();
    const auto second = closed.enter(view.get());
    // Closed before its first frame. The wait below is as long as the one that brought the first
    // table's bar, so the missing bar is due to the close.
    closed.close(view.get());
    step(int(0.5f / kFrame));
    EXPECT_EQ(second->getChildByTag(TableShell::kMessageBarTag), nullptr);
}

TEST_F(TableShellTest, LeavingClosesTheGameAndAShortScoreLeavesToo) {
    TableShell shell({.leaveRoom = false, .entryScore = 100, .entryScoreText = "您的游戏币不足"});
    shell.enter(m_view.get());
    ClosingGame game([&] { shell.close(m_view.get()); });
    // The global pointer now holds a local object. Leaving has to clear it, as the last check
    // demands, or it would dangle once this test returns.
    CGameFrameEngine::m_pGameFrameEngine = &game;

    // The entry score itself is enough: 100 against 100 passes and 99 does not. A failed check
    // leaves the table open for the moment.
    EXPECT_TRUE(shell.checkEntryScore(100));
    EXPECT_FALSE(shell.checkEntryScore(99));
    EXPECT_FALSE(shell.closing()) << "the player reads why first";
    shell.leave();
    step();
    EXPECT_TRUE(shell.closing());
    EXPECT_EQ(engine::director().runningScene(), m_scene.get());
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, nullptr);
}

TEST_F(TableShellTest, TheMessageBarComesWhereTheTableWantsItAndWaitsHiddenForItsFirstText) {
    TableShell shell({.messageBarPosition = {200, 408}});
    const auto scene = shell.enter(m_view.get());
    step(int(0.5f / kFrame));
    engine::Node* bar = scene->getChildByTag(TableShell::kMessageBarTag);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible()) << "no bare strip over the table";
    EXPECT_EQ(bar->getPosition(), (engine::Vec2{200, 408}));
    // No step follows, so the insert itself has to make the bar visible.
    SystemMessageroll::getInstance()->InsertSystemChat("系统维护");
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(TableShellTest, NoticesByTheirBitsGoToTheBarOrADialog) {
    // With ByBits the notice's type picks its place: 1 adds to the bar's queue and opens no
    // dialog, while 2 opens a dialog and leaves the queue at one text.
    TableShell shell({.notices = TableShellOptions::Notices::ByBits});
    const auto scene = shell.enter(m_view.get());
    step();
    shell.showNotice(1, "到了");
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().size(), 1u);
    EXPECT_EQ(scene->getChildByTag(services::kDialogTag), nullptr);
    shell.showNotice(2, "请注意");
    EXPECT_NE(scene->getChildByTag(services::kDialogTag), nullptr);
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().size(), 1u);
    EXPECT_FALSE(shell.closing()) << "neither closes the table";
}

TEST_F(TableShellTest, AClosingNoticeClosesByItsOkAloneUnlessTheTableSaysAnyButton) {
    // Each round needs a view, shell and game of its own, since both rounds end with their shell
    // closing.
    for (const bool okOnly : {true, false}) {
        SCOPED_TRACE(okOnly ? "OK only" : "any button");
        auto view = engine::Layer::create();
        TableShell shell({.closingNoticeOkOnly = okOnly, .leaveRoom = false});
        const auto scene = shell.enter(view.get());
        ClosingGame game([&] { shell.close(view.get()); });
        CGameFrameEngine::m_pGameFrameEngine = &game;
        run(1);
        // Waits for the dialog, then sends a touch down and up at the button's middle through the
        // event dispatcher, as a finger would. A failed ASSERT in here returns from the lambda
        // only, so the checks after the call still run.
        const auto press = [&](const char* name) {
            run(0.5f);
            auto* dialog = scene->getChildByTag(services::kDialogTag);
            ASSERT_NE(dialog, nullptr);
            auto* button = dialog->getChildByName<engine::ui::Button>(name);
            ASSERT_NE(button, nullptr);
            const engine::Size size = button->getContentSize();
            const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
            engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
            engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
            step();
        };

        shell.showNotice(0x200, "您已被请出房间");
        press("Button_close");
        // With okOnly true the table must stay open after this press, with false it must be
        // closing.
        EXPECT_EQ(shell.closing(), !okOnly) << "the close button";
        // The first notice is gone by now, so a second one is needed to have an OK button to
        // press.
        if (okOnly) {
            EXPECT_EQ(scene->getChildByTag(services::kDialogTag), nullptr) << "it only dismissed the notice";
            shell.showNotice(0x200, "您已被请出房间");
            press("Button_ok");
            EXPECT_TRUE(shell.closing()) << "the OK button";
        }
        // This round's game is destroyed at the end of the loop body, so the pointer must be
        // cleared before that.
        CGameFrameEngine::m_pGameFrameEngine = nullptr;
    }
}

} // namespace
} // namespace test
