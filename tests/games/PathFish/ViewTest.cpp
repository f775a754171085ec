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

class PathFishViewTest : public test::KitTest {};

TEST_F(PathFishViewTest, TheBombGamesSystemTextShowsOnItsLineForFiveSeconds) {
    test::FakeKernel kernel;
    PathFishEngine engine(kDuzoredi, createGameClientView());
    engine.CreateGameFrameEngine(&kernel);
    engine.OnEventUserEnter(&kernel.seat(1, 10, 1, 1000), false);
    ASSERT_TRUE(engine.OnInitGameEngine());
    ASSERT_TRUE(CGameFrameView::m_pGameFrameView->CreateGameViewWnd());
    step();
    ASSERT_TRUE(engine.OnEventGameMessage(200, Bytes{0, 0, 0, 0, 'h', 0, 'i', 0}.data(), 8));
    step();
    const auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(shows(*scene, "hi"));
    run(5.5f);
    EXPECT_FALSE(shows(*engine::director().runningScene(), "hi"));
    engine.CloseGame();
    run(0.5f);
}

TEST_F(PathFishViewTest, TheFramesNoticesGoToTheBarOrADialogByTheirBits) {
    test::FakeKernel kernel;
    PathFishEngine engine(kVeveredi, createGameClientView());
    engine.CreateGameFrameEngine(&kernel);
    engine.OnEventUserEnter(&kernel.seat(1, 10, 1, 1000), false);
    ASSERT_TRUE(engine.OnInitGameEngine());
    ASSERT_TRUE(CGameFrameView::m_pGameFrameView->CreateGameViewWnd());
    run(0.5f);
    const auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(1, "维护通知");
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().back(), "维护通知");
    EXPECT_EQ(scene->getChildByTag(services::kDialogTag), nullptr);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(2, "请注意");
    EXPECT_NE(scene->getChildByTag(services::kDialogTag), nullptr);
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().size(), 1u);
    engine.CloseGame();
    run(0.5f);
}

} // namespace
} // namespace pathfish::testing
