// The path-table fish games on their real screen.

#include "Classes/Games/FishFramework/BulletStore.h"
#include "Classes/Games/FishFramework/Effects.h"
#include "Classes/Games/FishFramework/FishStore.h"
#include "Classes/Games/PathFish/GameClientEngine.h"
#include "Classes/Games/PathFish/GameClientView.h"
#include "Classes/Games/PathFish/Messages.h"
#include "Classes/Services/Overlay.h"
#include "Classes/Services/SystemMessageroll.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "libQuenmarix/Frame/GameFrameEngine.h"
#include "libQuenmarix/Frame/GameFrameView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string_view>

namespace pathfish::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A label showing exactly this text, itself and every ancestor visible.
bool shows(const engine::Node& node, const std::string& text, bool visible = true) {
    // A hidden node passes false to everything below it, so a label under it does not count even
    // if its own flag is set. The walk starts at the node given and does not look at that node's
    // parents.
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
    // The order matters: the engine takes the view, is tied to the kernel, learns of its own
    // player, and is initialised before the window is built through the frame's static view
    // pointer. A failed ASSERT here leaves this helper only, and the test body would go on.
    void open(const GameTable& table) {
        m_engine = std::make_unique<PathFishEngine>(table, createGameClientView());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnEventUserEnter(&m_kernel.seat(1, 10, 1, 1000), false);
        ASSERT_TRUE(m_engine->OnInitGameEngine());
        ASSERT_TRUE(CGameFrameView::m_pGameFrameView->CreateGameViewWnd());
    }
    // Closes the game first and lets half a second of frames pass, so that whatever closing set
    // going can finish while the engine still exists.
    void TearDown() override {
        if (m_engine) m_engine->CloseGame();
        run(0.5f);
        m_engine.reset();
    }

    // Declared before the engine, which holds on to it, so that it is destroyed after the engine.
    test::FakeKernel m_kernel;
    std::unique_ptr<PathFishEngine> m_engine;
};

TEST_F(PathFishViewTest, TheBombGamesSystemTextShowsOnItsLineForFiveSeconds) {
    open(kDuzoredi);
    step();
    // The text starts after four bytes and takes two bytes per character, low byte first. The
    // temporary vector lives until the end of the full expression, so its pointer is good for the
    // whole call.
    ASSERT_TRUE(m_engine->OnEventGameMessage(200, Bytes{0, 0, 0, 0, 'h', 0, 'i', 0}.data(), 8));
    step();
    const auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(shows(*scene, "hi"));
    // Half a second past the five, so the check does not depend on the exact frame in which the
    // line is cleared.
    run(5.5f);
    EXPECT_FALSE(shows(*engine::director().runningScene(), "hi"));
}

TEST_F(PathFishViewTest, EveryEntryOfTheTableSetsTheSeasRateAndTheFrameInterval) {
    open(kDerovezo);
    run(0.5f);
    engine::Director& director = engine::director();
    // Both values are put wrong on purpose. Otherwise a screen that did nothing on entry would
    // pass, since the right values were there from opening it.
    fish::gameData().m_fMovementRate = 30;
    director.setFrameInterval(1.0 / 30);
    director.pushScene(engine::Scene::create());
    // The scene change needs a frame to take effect.
    step();
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60) << "leaving the screen sets it too";
    // Leaving has just put the interval right, so it is spoilt again to show that coming back sets
    // it too.
    director.setFrameInterval(1.0 / 30);
    director.popScene();
    step();
    EXPECT_FLOAT_EQ(fish::gameData().m_fMovementRate, 60);
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60);
}

TEST_F(PathFishViewTest, TheFramesNoticesGoToTheBarOrADialogByTheirBits) {
    open(kVeveredi);
    run(0.5f);
    const auto* scene = engine::director().runningScene();
    ASSERT_NE(scene, nullptr);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(1, "维护通知");
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().back(), "维护通知");
    // Bit 1 alone fills the bar and must not open a dialog.
    EXPECT_EQ(scene->getChildByTag(services::kDialogTag), nullptr);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(2, "请注意");
    EXPECT_NE(scene->getChildByTag(services::kDialogTag), nullptr);
    // The second notice carried only bit 2, so the bar still holds just the first one.
    EXPECT_EQ(SystemMessageroll::getInstance()->queue().size(), 1u);
}

/// The shown sprites under a node whose picture's path ends with this one.
int shownWithPicture(const engine::Node& node, const std::string& picture, bool visible = true) {
    visible = visible && node.isVisible();
    // A sprite faded to nothing counts as gone even while its node remains. Only the sprite's own
    // opacity is tested, not that of its parents.
    int count = visible && node.describePicture().ends_with(picture) && node.getOpacity() > 0 ? 1 : 0;
    for (const auto& child : node.getChildren())
        count += shownWithPicture(*child, picture, visible);
    return count;
}

TEST_F(PathFishViewTest, FishThatABombTakesDieWhereTheySwimAndTheirCoinsFly) {
    open(kDuzoredi);
    run(0.5f);
    // The sprite frames of both kinds are loaded by hand before fish of these kinds are added.
    for (const int kind : {70, 90})
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            fmt::format("fish_texture/FISH_{}.plist", kind));
    auto& store = *fish::C3DFishRender::getInstance();
    const auto add = [&](std::int32_t kind, std::int32_t id, engine::Vec2 at) {
        store.addFish(kind, kind, id, at, 90, 0, true, -1, -1)->m_attribute.pathIndex = -1;
    };
    // The bomb has id 1. The others, ids 10 to 12, stand at x 300, 500 and 700, about 427, 250 and
    // 150 away from it, and all three must fall within its reach.
    add(90, 1, {700, 400});
    for (std::int32_t i = 0; i < 3; ++i)
        add(70, 10 + i, {float(300 + 200 * i), 250});
    step();
    const auto* scene = engine::director().runningScene();
    ASSERT_EQ(shownWithPicture(*scene, "fish_texture/FISH_70.png"), 3);

    // The table's question about bomb 1. The client works out for itself which fish are in reach
    // and names each in a message of its own.
    ASSERT_TRUE(m_engine->OnEventGameMessage(84, Bytes{1, 0, 1, 0, 0, 0, 2, 0}.data(), 8));
    std::vector<std::int32_t> taken;
    // The kernel records everything the engine sent, so the answers are picked out by main and sub
    // number.
    for (const auto& message : m_kernel.sent)
        if (message.main == 200 && message.sub == SUB_C_BOMB_HIT_FISH)
            taken.push_back(decodeRecord<CMD_C_BombHitFish>(message.data)->fishID);
    ASSERT_EQ(taken.size(), 3u);
    // The table answers each with a catch, and the bomb's own last.
    taken.push_back(1);
    for (const std::int32_t id : taken) {
        // The kernel only records, so the test plays the table's part and answers with the catches
        // itself.
        const Bytes capture = bytesOf(CMD_S_CaptureFishWide{.chair = 1, .fishID = id, .multiple = 5, .score = 50});
        ASSERT_TRUE(m_engine->OnEventGameMessage(kDuzoredi.subs.captureFish, capture.data(), capture.size()));
    }
    run(0.5f);
    EXPECT_EQ(shownWithPicture(*scene, "fish_texture/FISH_70.png"), 3) << "the taken fish play their death";
    // Four fish were caught, the three and the bomb, so at least four coins must be flying.
    EXPECT_GE(fish::C3DGoldRender::getInstance()->pool().busy().size(), 4u);
    // Three seconds after the catches the deaths have run their course and no picture may be left.
    run(2.5f);
    EXPECT_EQ(shownWithPicture(*scene, "fish_texture/FISH_70.png"), 0);
}

TEST_F(PathFishViewTest, ALockButtonPicksItsFishAsTheFingerLiftsBehindAShortMask) {
    open(kDuzoredi);
    run(0.5f);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("fish_texture/FISH_85.plist");
    // Set before the next frame, so that the fish gets its lock button when the screen is brought
    // up to date.
    fish::gameData().m_bLockMode = true;
    fish::C3DFish* big = fish::C3DFishRender::getInstance()->addFish(85, 85, 9, {600, 400}, 90, 0, true, -1, -1);
    big->m_attribute.pathIndex = -1;
    step();
    // Counts the lock requests since the start of the test, which is why the last check still
    // expects 1.
    const auto locks = [&] {
        std::size_t n = 0;
        for (const auto& message : m_kernel.sent)
            n += message.main == 200 && message.sub == SUB_C_LOCK_FISH;
        return n;
    };
    const auto* scene = engine::director().runningScene();
    // With lock mode on, a touch on the sea must not also fire the gun, so the bullets in use are
    // compared before and after.
    const std::size_t shotsBefore = fish::C3DBulletRender::getInstance()->pool().busy().size();
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, big->getPosition());
    EXPECT_EQ(locks(), 0u) << "nothing is picked while the finger is down";
    EXPECT_NE(scene->getChildByTag(services::kMaskTag), nullptr);
    // The touch that began on the button still reaches it although the mask is up by now.
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, big->getPosition());
    ASSERT_EQ(locks(), 1u);
    EXPECT_EQ(fish::C3DBulletRender::getInstance()->pool().busy().size(), shotsBefore) << "the touch fires nothing";
    run(0.3f);
    EXPECT_EQ(scene->getChildByTag(services::kMaskTag), nullptr) << "the mask goes after 0.2 s";

    // A touch that is cancelled, or lifted away from the button, picks nothing.
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, big->getPosition());
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Cancelled, big->getPosition());
    // Waits for the mask to go, so that the next touch starts as cleanly as the first.
    run(0.3f);
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, big->getPosition());
    // Lifts the finger 400 to the right of the fish, well off its button.
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, big->getPosition() + engine::Vec2(400, 0));
    EXPECT_EQ(locks(), 1u);
}

/// Touches a button of the open dialog by its name.
void pressDialogButton(std::string_view name) {
    // Looks the dialog up afresh on each call, since an earlier one may have been dismissed. If
    // something is missing, ASSERT returns from this helper only and the test goes on.
    engine::Node* dialog = engine::director().runningScene()->getChildByTag(services::kDialogTag);
    ASSERT_NE(dialog, nullptr);
    engine::Node* button = dialog->getChildByName(name);
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    // Touches are dispatched in world coordinates, so the middle of the button is converted from
    // its own space.
    const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Began, at);
    engine::eventDispatcher().dispatchTouch(0, engine::TouchPhase::Ended, at);
}

TEST_F(PathFishViewTest, AClosingNoticeClosesTheTableByItsOkAlone) {
    open(kDuzoredi);
    run(0.5f);
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(0x200, "您已被请出房间");
    pressDialogButton("Button_close");
    // Lets the dialog finish closing before the scene is searched for it.
    run(0.2f);
    EXPECT_EQ(engine::director().runningScene()->getChildByTag(services::kDialogTag), nullptr);
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, m_engine.get()) << "the close button only dismisses";

    // The first dialog is gone, so the notice has to come again before the other button can be
    // tried.
    CGameFrameView::m_pGameFrameView->OnNotifyMsg(0x200, "您已被请出房间");
    pressDialogButton("Button_ok");
    run(0.2f);
    // The frame's pointer to the current game is cleared, but m_engine still owns the object.
    // TearDown calls CloseGame on it all the same, so closing must tolerate a table that is
    // already closed.
    EXPECT_EQ(CGameFrameEngine::m_pGameFrameEngine, nullptr);
}

} // namespace
} // namespace pathfish::testing
