/*
 * Runs the real Gobang engine and screen against a fake kernel, feeds them server messages as
 * bytes, and checks what the nodes show and which moves are sent. GoBangViewTest seats both
 * players and puts the view in a scene; rejoin then brings in a game of three moves, and step runs
 * the frames that layout, taps and clocks need. GoBangShot builds the same screen on an offscreen
 * window, so that it can also be drawn and read back. The game's board is a shared instance, so it
 * is dropped before each test.
 */
#include "Classes/App/Registration.h"
#include "Classes/Games/GoBang/GameClientEngine.h"
#include "Classes/Games/GoBang/GameClientView.h"
#include "Classes/Games/GoBang/ManualLayer.h"
#include "Classes/Services/Overlay.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/games/common/FakeKernel.h"

#include "tests/games/GoBang/WireBytes.h"
#include "tests/support/OffscreenWindow.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace GOBANG;

namespace {

using test::Bytes;
using test::bytesOf;

// Edges that coincide count as inside, so a box that fills the outer one exactly still passes.
bool within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

/// Boxes that only touch do not meet.
bool meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

/// The real engine and screen on the built pack, the player on chair 1 (white), black to move on chair 0.
class GoBangViewTest : public test::SceneTest {
protected:
    // The pack's root has to be known before SetUp creates the view, which looks for its layout
    // and pictures there.
    GoBangViewTest() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    void SetUp() override {
        // The shared board outlives the engine of a single test; without this the stones of the
        // test before could still be on it.
        CGameLogic::destroyInstance();
        // The engine is given the view, and m_view only points to it. Don't use the pointer once
        // the engine has been reset in TearDown.
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        // Both users must be seated in the kernel before the loop below fetches them by chair and
        // announces them to the engine.
        m_kernel.seat(1, 10, 1, 500);
        m_kernel.seat(0, 20, 0, 700);
        m_scene->addChild(m_view);
        for (std::uint16_t chair = 0; chair < kChairCount; ++chair)
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
        step();
    }
    void TearDown() override {
        // The scene lets go of the view first, then the engine goes, and a last step runs the
        // frame loop without either of them.
        m_scene->removeAllChildren();
        m_engine.reset();
        step();
    }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    // Follows the order of a real return to the table: the play scene first, then the list of
    // moves. The list is black 7, 7, white 8, 8 and black 7, 8, so white, chair 1, is the one to
    // move. A failed ASSERT here leaves only this helper, not the test that called it.
    void rejoin(ChairId toMove) {
        const Bytes scene =
            bytesOf(CMD_S_StatusPlay{.wGameTime = 60, .wBlackUser = 0, .wCurrentUser = toMove, .wMoveTime = {60, 60}});
        ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_PLAYING, false, scene.data(), scene.size()));
        ASSERT_TRUE(game(SUB_S_CHESS_MANUAL, {7, 7, 1, 8, 8, 2, 7, 8, 1}));
        step();
    }
    // Looks at the view's direct children only and returns the first sprite with that picture, or
    // null when there is none.
    engine::Sprite* mark(const char* picture) const {
        for (const auto& child : m_view->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && sprite->describePicture() == picture)
                return sprite;
        return nullptr;
    }
    // Counts from the start of the test and is never reset, so a test compares running totals
    // rather than the moves of one turn.
    std::size_t sentMoves() const {
        std::size_t count = 0;
        for (const auto& sent : m_kernel.sent)
            if (sent.sub == SUB_C_PLACE_CHESS) ++count;
        return count;
    }

    test::FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    GoBangView* m_view = nullptr;
};

TEST_F(GoBangViewTest, ARejoinedGameShowsEveryStoneAndMarksTheLastMove) {
    rejoin(1);
    EXPECT_EQ(m_view->stoneCount(), 3u);
    // The pointer is used again after the take-back, so the same sprite is expected to move to the
    // new last stone instead of being replaced.
    auto* redPoint = mark("gobang_RedPoint.png");
    ASSERT_NE(redPoint, nullptr);
    EXPECT_EQ(redPoint->getPosition(), GoBangView::boardPoint(7, 8));
    // A take-back after the rejoin removes stones as it removes moves.
    ASSERT_TRUE(game(SUB_S_REGRET_RESULT, bytesOf(CMD_S_RegretResult{.wRegretUser = 0, .wRegretCount = 1})));
    // Of three moves the last is gone, so two stones are left and the mark falls back to white's
    // stone at 8, 8.
    EXPECT_EQ(m_view->stoneCount(), 2u);
    EXPECT_EQ(redPoint->getPosition(), GoBangView::boardPoint(8, 8));
}

TEST_F(GoBangViewTest, TheBoardAndTheStonesOnItsCornersStayOnTheScreen) {
    const engine::Rect screen{{0, 0}, GoBangView::kDesign};
    const engine::Node* board = m_view->getChildByName("board");
    ASSERT_NE(board, nullptr);
    const engine::Rect wood = board->getWorldBoundingBox();
    EXPECT_TRUE(within(wood, screen)) << "the board's wood, frame and all";
    // The corners with x equal to y get a black stone and the other two a white one, so both
    // pictures are measured.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{14, 0}, std::pair{0, 14}, std::pair{14, 14}})
        m_view->PlaceChess(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x == y ? 1 : 2), false, false);
    step();
    std::size_t stones = 0;
    for (const auto& child : m_view->getChildren()) {
        const std::string picture = child->describePicture();
        if (picture != "gobang_black.png" && picture != "gobang_white.png") continue;
        ++stones;
        // The stone itself, without the soft shadow that may fall a few units past it.
        engine::Rect disc = child->getWorldBoundingBox();
        // Takes 3 units off each side, which is why the width and height lose 6.
        disc = {disc.x + 3, disc.y + 3, disc.width - 6, disc.height - 6};
        EXPECT_TRUE(within(disc, screen) && within(disc, wood))
            << "a corner stone at " << child->getPosition().x << ", " << child->getPosition().y;
    }
    // Without this count the loop would also pass when it found no stone at all, for example after
    // a picture was renamed.
    EXPECT_EQ(stones, 4u);
}

TEST_F(GoBangViewTest, AReadyMarkStandsInsideItsPanelClearOfTheFace) {
    for (const int panel : {1, 2}) {
        const auto* mark = m_view->getChildByName(fmt::format("Player{}_ready", panel));
        const auto* plate = m_view->getChildByName(fmt::format("Player{}", panel));
        const auto* face = m_view->getChildByName(fmt::format("Player{}_head", panel));
        // The nodes are found by the names they have in the layout; a missing one must stop the
        // test before its box is asked for.
        ASSERT_TRUE(mark && plate && face) << panel;
        EXPECT_TRUE(within(mark->getWorldBoundingBox(), plate->getWorldBoundingBox())) << "panel " << panel;
        EXPECT_FALSE(meet(mark->getWorldBoundingBox(), face->getWorldBoundingBox())) << "panel " << panel;
    }
}

TEST_F(GoBangViewTest, AStoneIsSentBySecondTapOnAnEmptyPointOnceATurn) {
    rejoin(1);
    const engine::Vec2 free = GoBangView::boardPoint(3, 3);
    // The area of a point is a square, not a circle: 35 units off on both axes is about 49 units
    // away and still hits, while 36 units along one axis misses.
    tap(free + engine::Vec2{35, -35});
    step();
    EXPECT_EQ(mark("gobang_select.png")->getPosition(), free) << "a first tap only moves the selection";
    EXPECT_EQ(sentMoves(), 0u);
    tap(free + engine::Vec2{36, 0});
    step();
    EXPECT_EQ(mark("gobang_select.png")->getPosition(), free) << "36 units off hits the next point or nothing";
    // The point is already selected, so this tap sends the move.
    tap(free);
    step();
    EXPECT_EQ(sentMoves(), 1u);
    // No answer from the server has arrived, so by the screen it is still the player's turn. Only
    // the guard keeps a third tap from sending the move twice.
    tap(free);
    step();
    EXPECT_EQ(sentMoves(), 1u) << "one move a turn until the guard runs out";

    const engine::Vec2 taken = GoBangView::boardPoint(7, 7);
    // Gives the player the turn again, so that the next two taps test the taken point and not the
    // guard from the move before.
    m_view->SetCurrentPlayer(kOwnSeat);
    tap(taken);
    tap(taken);
    step();
    EXPECT_EQ(sentMoves(), 1u) << "a taken point";
}

TEST_F(GoBangViewTest, TheMoveListShowsTheGameUpToThePressedMove) {
    rejoin(1);
    // The scene is handed no moves when it is created, so the rejoin has to come first for its
    // list to have a game to show.
    auto manual = GoBangManualScene::create();
    ASSERT_NE(manual, nullptr);
    m_scene->addChild(manual);
    manual->RefreshList();
    // The number is how many moves are shown from the start of the game. If pressing a row added
    // its stones to those already there, 2 and then 1 would give three stones instead of one.
    manual->RefreshManual(2);
    EXPECT_EQ(manual->shownStones(), 2u);
    manual->RefreshManual(1);
    EXPECT_EQ(manual->shownStones(), 1u) << "another row replaces the stones";
    manual->RefreshManual(0);
    EXPECT_EQ(manual->shownStones(), 0u);
}

TEST_F(GoBangViewTest, ANewerNoteTakesTheOlderOnesPlace) {
    // Finds the notes by their layer in the scene; each comparison adds 0 or 1 to the count.
    const auto notes = [this] {
        std::size_t count = 0;
        for (const auto& child : m_scene->getChildren())
            count += child->getLocalZOrder() == services::kToastZ;
        return count;
    };
    // Each of the two messages brings up a note, and no frame runs between them, so the second
    // must remove the first itself and cannot rely on its time running out.
    ASSERT_TRUE(game(SUB_S_PEACE_ANSWER, {}));
    ASSERT_TRUE(game(SUB_S_SET_SCORE_RESULT, {0}));
    step();
    EXPECT_EQ(notes(), 1u);
    // Sixty steps make a second, so this is a little over two seconds, by which time the note has
    // gone by itself.
    step(130);
    EXPECT_EQ(notes(), 0u);
}

/// The result panel drawn on a real context. With QUENMARIX_SHOTS naming a folder, its pictures are saved there.
class GoBangShot : public GoBangViewTest {
protected:
    // The window comes first because the view's pictures need a live context, and the base SetUp
    // is what builds the view. If the window can't be opened, the failed ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        std::string error;
        m_window = test::openOffscreenWindow("gobang", 1280, 720, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(1280, 720);
        // The butterfly is a skeleton inside the result panel's layout, built as the client builds it.
        installSkeletonFactory();
        GoBangViewTest::SetUp();
        // The table's own design, as the lobby runs it, over the whole window.
        engine::director().setDesignSize(GoBangView::kDesign);
    }
    // Undoes the setup in reverse: the view goes while its context still exists, and the window
    // last. The skeleton factory belongs to the shared layout reader, so it is cleared to keep it
    // out of later tests.
    void TearDown() override {
        GoBangViewTest::TearDown();
        engine::ui::layoutReader().setSkeletonFactory(nullptr);
        m_window.reset();
    }
    // The change is the player's own, on chair 1, and chair 0 gets the opposite: end(0, -5) sends
    // the scores 5 and -5. The steps give the panel a second to come in.
    void end(ChairId winner, Score change) {
        ASSERT_TRUE(game(SUB_S_GAME_END, bytesOf(CMD_S_GameEnd{.wWinUser = winner, .lUserScore = {-change, change}})));
        step(60);
    }
    // Drawing and reading back happen on every run; the variable only decides whether the picture
    // is also saved.
    void shoot(const char* name) {
        engine::director().draw(engine::renderer());
        engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
    }
    // Gives an empty string for a missing node, so a comparison fails with a readable message and
    // no null pointer is followed.
    std::string picture(const char* name) const {
        const engine::Node* node = m_view->getChildByName(name);
        return node ? node->describePicture() : std::string();
    }
    std::unique_ptr<engine::GlWindow> m_window;
};

TEST_F(GoBangShot, AWinAfterALossShowsTheWinsPicturesAndTheButterfly) {
    // All three results are shown on the same view, loss first, so pictures left over from the
    // result before would be noticed.
    end(0, -5);
    EXPECT_EQ(picture("gameOverTypePic"), "GoBangGameOver/gobang_endLoseShow.png");
    ASSERT_NE(m_view->getChildByName("hudie_armature"), nullptr);
    EXPECT_FALSE(m_view->getChildByName("hudie_armature")->isVisible());
    shoot("gobang_loss.png");
    end(1, 5);
    EXPECT_EQ(picture("gameOverTypePic"), "GoBangGameOver/gobang_endWinShow.png") << "not the loss's banner";
    EXPECT_EQ(picture("light"), "GoBangGameOver/gobang_flashlight.png");
    EXPECT_TRUE(m_view->getChildByName("hudie_armature")->isVisible());
    // A node of that name is not enough: the cast shows that the layout reader built a real
    // skeleton through the installed factory.
    EXPECT_NE(dynamic_cast<engine::Armature*>(m_view->getChildByName("hudie_armature")), nullptr);
    shoot("gobang_win.png");
    end(kNoChair, 0);
    EXPECT_EQ(picture("gameOverTypePic"), "GoBangGameOver/gobang_endPeace.png");
    shoot("gobang_draw.png");
}

TEST_F(GoBangShot, TheOpponentsOfflineCountdownCountsDownOverTheBoardAndGoesWhenTheOpponentIsBack) {
    // The player comes back while the opponent is already away with 2 seconds left, so the label
    // must start from the scene alone, without a SUB_S_OFFLINE message.
    const Bytes scene = bytesOf(CMD_S_StatusPlay{
        .cbOffline = 1, .cbLeftTime = 2, .wGameTime = 60, .wBlackUser = 0, .wCurrentUser = 0, .wMoveTime = {60, 60}});
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_PLAYING, false, scene.data(), scene.size()));
    ASSERT_TRUE(game(SUB_S_CHESS_MANUAL, {7, 7, 1, 8, 8, 2, 7, 8, 1}));
    auto* label = dynamic_cast<engine::ui::Text*>(m_view->getChildByName("PlayerOutLineTime"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "对家离线倒计时2");
    step(60);
    EXPECT_EQ(label->getString(), "对家离线倒计时1");
    shoot("gobang_offline.png");
    // Two more seconds would take the count from 1 to -1 if it did not stop at 0. Only the message
    // that the opponent is back hides the label.
    step(120);
    EXPECT_EQ(label->getString(), "对家离线倒计时0") << "it stays at 0";
    ASSERT_TRUE(game(SUB_S_OFFLINE, {0, 0}));
    EXPECT_FALSE(label->isVisible());
}

} // namespace
