// The path-table fish games on their real screen.

#include "Classes/Games/PathFish/GameClientEngine.h"
#include "Classes/Games/PathFish/GameClientView.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SystemMessageroll.h"
#include "engine/scene/Label.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

namespace pathfish::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A label showing exactly this text, itself and every ancestor visible.
bool shows(const engine::Node& node, const std::string& text, bool visible = true) {
    visible = visible && node.isVisible();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && visible && label->getString() == text)
        return true;
    for (const auto& child : node.getChildren())
        if (shows(*child, text, visible)) return true;
    return false;
}

/// A game of one of the three on its real screen, the player on chair 1; closed at the end.
class PathFishViewTest : public test::KitTest {
protected:
    void open(const GameTable& table) {
        m_engine = std::make_unique<PathFishEngine>(table, createGameClientView());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnEventUserEnter(&m_kernel.seat(1, 10, 1, 1000), false);
        ASSERT_TRUE(m_engine->OnInitGameEngine());
        ASSERT_TRUE(CGameFrameView::m_pGameFrameView->CreateGameViewWnd());
    }
    void TearDown() override {
        if (m_engine) m_engine->CloseGame();
        run(0.5f);
        m_engine.reset();
    }

    test::FakeKernel m_kernel;
    std::unique_ptr<PathFishEngine> m_engine;
};

TEST_F(PathFishViewTest, TheBombGamesSystemTextShowsOnItsLineForFiveSeconds) {
    open(kDuzoredi);
    step();
    ASSERT_TRUE(m_engine->OnEventGameMessage(200, Bytes{0, 0, 0, 0, 'h', 0, 'i', 0}.data(), 8));
    step();
    const auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(shows(*scene, "hi"));
    run(5.5f);
    EXPECT_FALSE(shows(*engine::director().runningScene(), "hi"));
}

TEST_F(PathFishViewTest, TheFramesNoticesGoToTheBarOrADialogByTheirBits) {
    open(kVeveredi);
    run(0.5f);
    const auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(1, "维护通知");
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().back(), "维护通知");
    EXPECT_EQ(scene->getChildByTag(services::kDialogTag), nullptr);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(2, "请注意");
    EXPECT_NE(scene->getChildByTag(services::kDialogTag), nullptr);
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().size(), 1u);
}

} // namespace
} // namespace pathfish::testing
