// The slot machine's real screens on the built pack, driven through its engine: taps go through the hit test,
// clips play on the skeletons the layouts hold, and what the screens send is in the kernel's list.

#include "Classes/App/Registration.h"
#include "Classes/Games/SlotMachine/BonusLayer.h"
#include "Classes/Games/SlotMachine/DiceLayer.h"
#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "Classes/Games/SlotMachine/GameClientView.h"
#include "Classes/Games/SlotMachine/HelpLayer.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

using namespace DAVUDAVOREV;

namespace test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes a record into the byte buffer the engine's message handlers take, so a test goes through
// their decoding as well.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// Five of icon 0 on the middle row and nothing else: 20 line bets.
const CMD_S_Grid kWinningGrid{.icons = {5, 6, 5, 6, 7, 0, 0, 0, 0, 0, 6, 7, 6, 7, 5}};
/// Three wilds from the left of the middle row: one bonus round, and four of icon 1 with the wilds.
const CMD_S_Grid kBonusGrid{.icons = {5, 6, 5, 6, 7, 8, 8, 8, 1, 2, 6, 7, 6, 7, 5}};

// Each test gets a live engine with the real view on a running scene, the player seated on chair 0
// and the free scene already shown. Input goes in as taps or encoded messages, time passes only
// through step and run, and results are read from the nodes, the engine's state and the kernel's
// list.
class SlotView : public KitTest {
protected:
    // The skeleton factory goes in before the view is created, because the layouts build their
    // skeletons while they load. The kernel has to be attached before the engine is initialised,
    // and the scene message comes last since it sets the exchange and bet limits that the buttons
    // work with.
    void SetUp() override {
        installSkeletonFactory();
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_kernel.seat(0, 10, 1, 100'000);
        m_scene->addChild(m_view);
        // One press of Button_add buys 1,000 credits and one press of Button_add_single raises the
        // line bet by 5. The credit figures in the tests below follow from these two values.
        const auto scene = bytesOf(CMD_S_StatusFree{
            .nGoldPart = 1, .nCreditPart = 1, .nCreditsPerExchange = 1'000, .nLineBetStep = 5, .nLineBetMax = 500});
        ASSERT_TRUE(m_engine->OnEventSceneMessage(0, false, scene.data(), scene.size()));
        run(0.2f);
    }
    // The screens leave the scene before the engine that drives them is destroyed, and one more
    // frame then runs without them. m_view must not be used after this.
    void TearDown() override {
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    // Taps the centre of the node's box on the screen instead of calling its handler, so a node
    // covered by another layer does not get the touch. The assertion on null leaves this helper
    // only; the calling test goes on with the failure recorded.
    void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->getWorldBoundingBox();
        tap({box.x + box.width / 2, box.y + box.height / 2});
        step();
    }
    void pressButton(const char* name) { press(m_view->root()->getChildByName(name)); }
    // A missing label reads as an empty string, so a comparison with a real text fails without a
    // null access.
    std::string text(const char* name) const {
        auto* label = m_view->root()->getChildByName<engine::ui::Text>(name);
        return label ? label->getString() : "";
    }
    /// Whether some node on the running scene shows the text.
    static bool shows(std::string_view wanted) {
        // The lambda receives itself as its first argument because a lambda has no name to recurse
        // by. The walk is depth first, stops at the first match and does not itself look at
        // whether a node is visible.
        const auto find = [wanted](const auto& self, const engine::Node& node) -> bool {
            if (node.describeText() == wanted) return true;
            return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return self(self, *child); });
        };
        const engine::Scene* scene = engine::director().runningScene();
        return scene && find(find, *scene);
    }
    // Reduces the kernel's list to message numbers in sending order, so that one comparison
    // catches a missing, an extra and a misplaced message.
    std::vector<std::uint16_t> sentSubs() const {
        std::vector<std::uint16_t> subs;
        for (const auto& sent : m_kernel.sent)
            subs.push_back(sent.sub);
        return subs;
    }
    /// 1,000 credits in, a line bet of 10, a spin out.
    void spin() {
        // Two steps of 5 make the line bet 10, and nine lines stake 90, so 1,000 credits become
        // 910. Credits bought before this call add to the 1,000. When it returns the spin is
        // waiting for its grid, which the test must send as SUB_S_GRID.
        pressButton("Button_add");
        pressButton("Button_add_single");
        pressButton("Button_add_single");
        pressButton("Button_Start");
        ASSERT_TRUE(m_engine->machine().spinOut());
    }

    // Declared before the engine, which keeps working with its address, so it also outlives the
    // engine when the members are destroyed.
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    // Borrowed from the engine's view, never deleted here.
    SHZClientView* m_view = nullptr;
};

TEST_F(SlotView, EveryCellIsASkeletonAndEveryClipTheScreensWaitForEnds) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // A cell that is some other kind of node fails the cast, and one whose skeleton did
            // not load has no data. Either would leave the reels with nothing to play.
            auto* cell = dynamic_cast<engine::Armature*>(m_view->cell(row, column));
            ASSERT_NE(cell, nullptr) << row << column;
            ASSERT_NE(cell->getData(), nullptr);
        }
    // A clip ends by itself only if it exists, does not loop and has at least one frame. A screen
    // that waits for the end of any other clip would never go on. The file is added to the cache
    // first, because the lookup reads from there.
    const auto ends = [](const char* file, const std::string& movement) {
        engine::skeletons().addFile(file);
        const engine::SkeletonData* data = engine::skeletons().findByFile(file);
        const engine::SkeletonClip* clip = data ? data->findClip(movement) : nullptr;
        return clip && !clip->loop && clip->frames > 0;
    };
    const char* cells = "DavudavorevPartOneAnim/DavudavorevPartOneAnim.ExportJson";
    // Clip names are put together from the icon's name and a suffix, so a single misspelt name in
    // the pack shows up here with the icon and suffix in the trace.
    for (GameIcon icon = 0; icon < kIconCount; ++icon)
        for (const char* suffix : {"Anim", "Gray", "Lottery1", "Lottery2"}) {
            SCOPED_TRACE(std::string(iconName(icon)) + suffix);
            EXPECT_TRUE(ends(cells, std::string(iconName(icon)) + suffix));
        }
    const char* boss = "DavudAvorevBoss/DavudAvorevBoss.ExportJson";
    for (const char* movement : {"BossShake", "BossOpen", "BossLaugh", "BossLose"})
        EXPECT_TRUE(ends(boss, movement)) << movement;
    // The boss file is in the cache by now, added by the checks above. The count is asserted
    // before the two events are indexed, and their order matters: the lid opens before it closes.
    const engine::SkeletonClip* open = engine::skeletons().findByFile(boss)->findClip("BossOpen");
    ASSERT_EQ(open->events.size(), 2u);
    EXPECT_EQ(open->events[0].name, "open");
    EXPECT_EQ(open->events[1].name, "close");
}

/// Whether the scrolling tiles under the panel cover it from top to bottom in every column.
::testing::AssertionResult tilesCover(engine::Node* panel) {
    // A panel that is missing or empty is a failure, so that the loops below cannot pass by having
    // nothing to check.
    if (!panel || panel->getChildren().empty()) return ::testing::AssertionFailure() << "no tiles";
    const engine::Rect window = panel->getWorldBoundingBox();
    std::map<int, std::vector<engine::Rect>> columns;
    // The panel's first child is the strip that holds the tiles. Tiles are grouped by the whole
    // part of their centre's x, which puts those of one reel under one key.
    for (const auto& tile : panel->getChildren().front()->getChildren()) {
        const engine::Rect box = tile->getWorldBoundingBox();
        columns[int(box.x + box.width / 2)].push_back(box);
    }
    for (auto& [x, boxes] : columns) {
        // Sweeps each column upwards from the window's lower edge. With covered at 100, a tile
        // from 100.5 to 200.5 moves it to 200.5, while one starting at 102 leaves a gap and moves
        // nothing. One unit of slack absorbs rounding, and the maximum keeps a short overlapping
        // tile from lowering the mark.
        std::ranges::sort(boxes, {}, [](const engine::Rect& box) { return box.y; });
        float covered = window.y;
        for (const engine::Rect& box : boxes)
            if (box.y <= covered + 1) covered = std::max(covered, box.y + box.height);
        if (covered < window.y + window.height - 1)
            return ::testing::AssertionFailure() << "column " << x << " is bare above " << covered;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SlotView, TheSpinningReelsFillTheirWindowsAtEveryFrame) {
    // The bonus screen is created directly, with no bonus round behind it, since only its
    // scrolling strip is of interest. TearDown removes it with the rest of the scene.
    auto bonus = SHZClientGame3::create(m_view);
    m_scene->addChild(bonus);
    for (engine::Node* panel :
         {m_view->root()->getChildByName("Panel_Scroll"), bonus->getChildByName("Panel_Scroll")}) {
        SCOPED_TRACE(panel ? panel->getParent()->getName() : "");
        // Long enough for each tile to go round twice.
        for (int frame = 0; frame < 120; ++frame) {
            // Checked before the step, so frame 0 covers the strip as it was laid out, before it
            // has moved.
            ASSERT_TRUE(tilesCover(panel)) << "frame " << frame;
            step();
        }
    }
}

TEST_F(SlotView, ASpinRevealsShowsEachLineThenAllAndTheWinCountsIntoTheCredit) {
    // The whole course of a winning spin: 20 line bets of 10 make 200, which stays apart from the
    // credit of 910 until the player collects it.
    spin();
    EXPECT_EQ(text("Text_Gold"), "910");
    EXPECT_EQ(sentSubs(), (std::vector<std::uint16_t>{SUB_C_CREDIT_UP, SUB_C_SPIN}));
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(kWinningGrid)));
    run(2.2f);
    // The reels have stopped and the one line shows, its cells raised onto the root with its win in the tips.
    EXPECT_EQ(m_view->linesShown(), 1u);
    // Row 1, column 0 is the first cell of the winning line. It moves to the root while its line
    // shows and returns to Panel_Anim afterwards, so the parent tells which stage the show is in.
    EXPECT_EQ(m_view->cell(1, 0)->getParent(), m_view->root());
    EXPECT_EQ(text("Text_Tips"), "200");
    run(3);
    EXPECT_EQ(m_view->cell(1, 0)->getParent(), m_view->root()->getChildByName("Panel_Anim"));
    EXPECT_TRUE(m_view->root()->getChildByName("Panel_Win")->isVisible());
    EXPECT_EQ(m_engine->machine().win(), 200);
    EXPECT_FALSE(m_view->roundUnderWay());
    // The win is collected or doubled before another spin.
    EXPECT_FALSE(m_view->root()->getChildByName<engine::ui::Button>("Button_Start")->isEnabled());
    // Calls the handler directly, past the disabled button, to show that the handler refuses the
    // spin by itself. Nothing is sent and the win is still there.
    m_view->ButtonCallBack(kButtonStart);
    EXPECT_EQ(sentSubs(), (std::vector<std::uint16_t>{SUB_C_CREDIT_UP, SUB_C_SPIN}));
    EXPECT_EQ(m_engine->machine().win(), 200);

    press(m_view->root()->getChildByName("Panel_Win"));
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_COLLECT);
    EXPECT_TRUE(m_view->roundUnderWay());
    // Part of the way through the count the label is already above 910; once it ends it reads 910
    // + 200 = 1110 and the round is over.
    run(0.5f);
    EXPECT_GT(std::stoll(text("Text_Gold")), 910);
    run(1.5f);
    EXPECT_EQ(text("Text_Gold"), "1110");
    EXPECT_FALSE(m_view->roundUnderWay());
}

TEST_F(SlotView, AutoPlaySpinsAgainAfterEachShowAndCollectsEachWinFirst) {
    // No two neighbouring columns share an icon and there is no wild 8, so no line can hold even a
    // pair side by side.
    const CMD_S_Grid losing{.icons = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6}};
    // Auto play goes on before any credit is bought, and switching it on sends nothing. The first
    // spin is still the player's own.
    pressButton("Button_Auto");
    ASSERT_TRUE(m_view->autoPlay());
    spin();
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(losing)));
    run(2.5f);
    // The second SUB_C_SPIN came from auto play. Two stakes of 90 leave 1,000 - 180 = 820.
    EXPECT_EQ(sentSubs(), (std::vector<std::uint16_t>{SUB_C_CREDIT_UP, SUB_C_SPIN, SUB_C_SPIN}));
    EXPECT_EQ(m_engine->machine().credit(), 820);
    // A win is collected, and the spin right after it stakes the credit with the win counted in.
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(kWinningGrid)));
    // Long enough for the line show, the collection, the count into the credit and the next spin.
    // The stake must come after the count, giving 820 + 200 - 90 = 930.
    run(6);
    EXPECT_EQ(sentSubs(),
              (std::vector<std::uint16_t>{SUB_C_CREDIT_UP, SUB_C_SPIN, SUB_C_SPIN, SUB_C_COLLECT, SUB_C_SPIN}));
    EXPECT_EQ(m_engine->machine().credit(), 820 + 200 - 90);
    EXPECT_FALSE(m_engine->machine().countingUp());
    // Auto play stops at a spin the credit cannot cover, and stays on.
    m_engine->machine().clearLineBet();
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(losing)));
    run(2.5f);
    // Still the five messages listed above, so no spin went out.
    EXPECT_EQ(m_kernel.sent.size(), 5u);
    EXPECT_TRUE(m_view->autoPlay());
}

TEST_F(SlotView, TheDoubleUpShakesTakesAGuessAndPaysIntoTheCredit) {
    // 2,000 credits so that the win of 200 may be doubled.
    pressButton("Button_add");
    spin();
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(kWinningGrid)));
    run(6);
    pressButton("Button_Bibei");
    SHZClientGame2* dice = m_view->diceLayer();
    ASSERT_TRUE(dice->isVisible());
    // Opening the double-up takes another 200 from the credit to match the win. The stake is
    // therefore 400, as the guess below carries, and 2,000 - 90 - 200 leaves 1,710.
    EXPECT_EQ(m_engine->machine().credit(), 1'910 - 200);
    // The guess buttons appear only after the shake has played out.
    run(2.5f);
    auto* mild = dice->getChildByName<engine::ui::Button>("Button_Mild");
    ASSERT_TRUE(mild->isVisible());
    // The reel screen's buttons lie under the layer, which takes every touch.
    const std::size_t sent = m_kernel.sent.size();
    pressButton("Button_add");
    EXPECT_EQ(m_kernel.sent.size(), sent);
    press(mild);
    ASSERT_EQ(m_kernel.sent.back().sub, SUB_C_GUESS);
    EXPECT_EQ(decodeRecord<CMD_C_Guess>(m_kernel.sent.back().data)->lStake, 400);
    ASSERT_TRUE(game(SUB_S_DICE, bytesOf(CMD_S_Dice{.wDicePoint = 0x0302})));
    run(4);
    // This roll pays the guess six times its stake: 6 x 400. The small dice give way to the big
    // ones and the rope card marks the result.
    EXPECT_EQ(m_engine->dice().win(), 2'400);
    EXPECT_EQ(dice->getChildByName("dice1")->isVisible(), false);
    EXPECT_TRUE(dice->getChildByName("bigDice1")->isVisible());
    EXPECT_TRUE(dice->getChildByName("RopeCard1")->isVisible());
    // Taking the score closes the layer and adds the 2,400 to the credit at once, with no separate
    // stop at Panel_Win.
    press(dice->getChildByName("Button_GetScore"));
    EXPECT_FALSE(dice->isVisible());
    EXPECT_EQ(m_engine->machine().credit(), 1'710 + 2'400);
    EXPECT_EQ(text("Text_Gold"), "4110");
}

TEST_F(SlotView, AWrongGuessEndsTheDoubleUpAfterTheBankersLaugh) {
    pressButton("Button_add");
    spin();
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(kWinningGrid)));
    run(6);
    pressButton("Button_Bibei");
    run(2.5f);
    press(m_view->diceLayer()->getChildByName("Button_Mild"));
    ASSERT_TRUE(game(SUB_S_DICE, bytesOf(CMD_S_Dice{.wDicePoint = 0x0000})));
    // Covers the roll and the laugh; the layer then closes without a tap. The stake of 400 is
    // gone, both the win of 200 and the 200 taken from the credit, which stays at 1,710.
    run(5);
    EXPECT_FALSE(m_view->diceLayer()->isVisible());
    EXPECT_FALSE(m_engine->diceOpen());
    EXPECT_EQ(m_engine->machine().credit(), 1'710);
}

TEST_F(SlotView, TheBonusGameCountsDownRunsTheLightAndReturnsItsWinToThePanel) {
    spin();
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(kBonusGrid)));
    // Its line (four of icon 1 with the wilds) shows first.
    for (int frame = 0; frame < 600 && !m_view->bonusLayer(); ++frame)
        step();
    SHZClientGame3* bonus = m_view->bonusLayer();
    ASSERT_NE(bonus, nullptr);
    auto* warning = bonus->getChildByName<engine::ui::Text>("TextWarning");
    EXPECT_EQ(warning->getString(), "20秒后自动开始");
    // Just past the 20 seconds the warning announces. Nobody taps, so the bonus spin goes out by
    // itself, with the full bet of 9 x 10 as its stake.
    run(20.1f);
    ASSERT_EQ(m_kernel.sent.back().sub, SUB_C_BONUS_SPIN);
    EXPECT_EQ(decodeRecord<CMD_C_BonusSpin>(m_kernel.sent.back().data)->lStake, 90);
    // A lamp of icon 6 with two of them in the centre: 2 x 100 x 90.
    ASSERT_TRUE(game(SUB_S_BONUS, bytesOf(CMD_S_Bonus{.centre = {6, 6, 1, 2}, .lamp = 6})));
    run(2.3f);
    EXPECT_EQ(m_engine->bonus().win(), 18'000);
    run(1);
    // The lamp index counts from 0 and the node names from 1, hence the + 1.
    EXPECT_TRUE(bonus->getChildByName(fmt::format("CaiDeng{}", GameAide::firstLampOf(6) + 1))->isVisible());
    run(2.6f);
    // The game asks for its next spin by itself after a paying one.
    ASSERT_TRUE(m_engine->bonusSpinOut());
    // A lamp of icon 8 ends the bonus game. It pays nothing, yet the 18,000 won before it is kept
    // and handed to the win panel when the layer goes.
    ASSERT_TRUE(game(SUB_S_BONUS, bytesOf(CMD_S_Bonus{.centre = {0, 1, 2, 3}, .lamp = 8})));
    run(2.3f);
    EXPECT_TRUE(bonus->getChildByName("CaiDeng1")->isVisible());
    run(3.6f);
    EXPECT_EQ(m_view->bonusLayer(), nullptr);
    EXPECT_TRUE(m_view->root()->getChildByName("Panel_Win")->isVisible());
    EXPECT_EQ(m_engine->machine().win(), 18'000);
    press(m_view->root()->getChildByName("Panel_Win"));
    run(2);
    EXPECT_EQ(m_engine->machine().credit(), 910 + 18'000);
}

TEST_F(SlotView, TheHelpPagesTurnByTouchAndTheExitAsksFirst) {
    pressButton("Button_Help");
    auto* help = m_view->getChildByName<SHZClientIntro>("SHZClientIntro");
    ASSERT_NE(help, nullptr);
    // The help opens on page 1, each touch turns one page, and after page 4 it starts again at 1.
    for (int page : {2, 3, 4, 1}) {
        tap({960, 540});
        step();
        EXPECT_EQ(help->page(), page);
    }
    press(help->getChildByName("Button_Return"));
    step();
    // Looked up by name again, because the old pointer may no longer be valid once the layer is
    // removed.
    EXPECT_EQ(m_view->getChildByName("SHZClientIntro"), nullptr);
    pressButton("Button_Return");
    run(0.5f);
    // The dialog asks whether to leave the game. Until it is answered the view must not start
    // closing.
    EXPECT_TRUE(shows("是否退出游戏?"));
    EXPECT_FALSE(m_view->isClosing());
}

TEST_F(SlotView, ANoticeShowsAsItArrivedAndOneWithTheClosingBitIsDropped) {
    // 0x202 is the notice type 2 used below with the bit 0x200 added. That bit alone decides that
    // the text is not shown, and the view does not close on it either.
    m_view->OnNotifyMsg(0x202, "本局即将关闭");
    run(0.3f);
    EXPECT_FALSE(shows("本局即将关闭"));
    EXPECT_FALSE(m_view->isClosing());
    // Mixes digits, Chinese and full-width marks. The search compares whole strings, so any
    // conversion or trimming on the way would make it fail.
    const std::string text = "服务器将于 23:00 维护，请及时下分「九线」";
    m_view->OnNotifyMsg(2, text);
    run(0.3f);
    EXPECT_TRUE(shows(text));
    EXPECT_FALSE(m_view->isClosing());
}

} // namespace
} // namespace test
