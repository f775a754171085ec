// The forest wheel's real screen on a real context: each prize mode's round from the start of betting to the
// winner's dance, with the result animal stopped before a base of the result colour however coarse the frames.
// With QUENMARIX_SHOTS naming a folder, every picture is saved there to be looked at.

#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "Classes/Games/ForestKingdom/GameClientView.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Events.h"
#include "engine/scene/Label.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace FORESETKINGDOM;

namespace test {
namespace {

// Puts the real view, its engine and a fake kernel on an offscreen window, with helpers to feed it
// messages, run frames and take pictures.
class ForestShot : public SceneTest {
protected:
    ForestShot() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    void SetUp() override {
        std::string error;
        // The window comes first because the view's models and textures need its GL context, and
        // both sizes are set before the view is created, since it is laid out by them.
        m_window = openOffscreenWindow("forest", 1280, 720, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(1280, 720);
        engine::director().setDesignSize(CGameClientView::kDesign);
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        // The engine takes the view over when it is constructed, so the typed pointer is fetched
        // back from it.
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(7, 100, 1, 2'000'000);
        m_scene->addChild(m_view);
    }
    void TearDown() override {
        // The view leaves the scene while its engine is still alive, and the window goes last so
        // that the GL context outlives the nodes and singletons that may hold GL objects.
        m_scene->removeAllChildren();
        step();
        m_engine.reset();
        engine::director().setDesignSize({800, 480});
        engine::destroySingletons();
        m_window.reset();
    }
    // Draws and reads the screen even when no folder is named, so the drawing is exercised on each
    // run and only the saving is optional.
    void shoot(const std::string& name) {
        engine::director().draw(engine::renderer());
        const engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
    }
    bool game(std::uint16_t sub, const std::vector<std::uint8_t>& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    // Opens a betting phase of 15 s with all items filled. Item k is animal k / 3 in colour k % 3,
    // its multiplier falling from 40 to 7; 9 red and 7 green leave 8 of the 24 bases yellow. The
    // score is set to 2'000'000 again on each call.
    void startBetting() {
        CMD_S_GameStart start{.lUserScore = 2'000'000, .cbTimeLeave = 15, .nRedCount = 9, .nGreenCount = 7};
        for (std::size_t k = 0; k < kAnimalItems; ++k)
            start.animals[k] = {.animal = std::int32_t(k / 3),
                                .colour = std::int32_t(k % 3),
                                .multiplier = std::int32_t(40 - 3 * k),
                                .limit = 5'000'000};
        for (std::int32_t z = 0; z < kSideCount; ++z)
            start.sides[z] = {.side = z, .multiplier = z == kTie ? 8 : 2, .limit = 10'000'000};
        ASSERT_TRUE(game(SUB_S_GAME_START, recordBytes(start)));
    }
    /// Where the pointer points and which ring slot stands before it, as the nodes show them.
    static int slotAt(float degrees) {
        // The inner fmod keeps the sign, so a turn is added and taken off again: -45 becomes 315
        // and gives slot 21. Rounding can reach 24, as 359 does, and the last % 24 brings that
        // back to slot 0.
        return int(std::lround(std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f) / 15)) % 24;
    }

    std::unique_ptr<engine::GlWindow> m_window;
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    // Borrowed from m_engine, so it is not to be used once that is reset.
    CGameClientView* m_view = nullptr;
};

TEST_F(ForestShot, TheViewTakesTheTouchesLeftOverAndTheButtonsStillWork) {
    startBetting();
    step(60);
    // Follows the node names down to the red lion's button. A name that is missing would end in a
    // null pointer, so a renamed node in the layout breaks this walk.
    engine::Node* redLion = m_view->ui()->root()->getChildByName("Panel_main")->getChildByName("Panel_bet");
    for (const char* name : {"Panel", "bet_2_1", "Button"})
        redLion = redLion->getChildByName(name);
    // The window shows the design one to one, with y down.
    const auto press = [](int id, engine::TouchPhase phase, engine::Vec2 at) {
        // World positions count y from the bottom and touches from the top, so y is taken from the
        // design's height: 200 becomes 520 on a 720 high design.
        engine::director().touch(id, phase, {at.x, CGameClientView::kDesign.height - at.y});
    };
    const engine::Size size = redLion->getContentSize();
    const engine::Vec2 centre = redLion->convertToWorldSpace({size.width / 2, size.height / 2});
    // Began and Ended with the same id at one spot make a single tap, which must send exactly one
    // bet.
    press(0, engine::TouchPhase::Began, centre);
    press(0, engine::TouchPhase::Ended, centre);
    ASSERT_EQ(m_kernel.sent.size(), 1u);
    const auto bet = decodeRecord<CMD_C_PlaceJetton>(m_kernel.sent[0].data);
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->kind, kAnimalBet);
    EXPECT_EQ(bet->animal, kLion);
    EXPECT_EQ(bet->colour, kRed);

    // With the panel closed, a touch on the board is the board's and then the view's, which keeps it.
    m_view->ui()->touchEvent(1011);
    press(1, engine::TouchPhase::Began, {640, 200});
    // The takers are read between Began and Ended, while the touch is still held.
    std::vector<const engine::Node*> takers;
    for (const engine::TouchTaker& taker : engine::eventDispatcher().takersOf(1))
        takers.push_back(taker.node);
    press(1, engine::TouchPhase::Ended, {640, 200});
    EXPECT_EQ(takers, (std::vector<const engine::Node*>{m_view->board(), m_view}));
    EXPECT_TRUE(m_view->touches()->isSwallowTouches());
    EXPECT_EQ(m_kernel.sent.size(), 1u) << "and nothing comes of it";

    // Taken off the stage to see the listener go, then put back so that TearDown finds the scene
    // as usual.
    m_view->removeFromParent(false);
    EXPECT_EQ(m_view->touches(), nullptr) << "the listener goes as the view leaves the stage";
    m_scene->addChild(m_view);
}

TEST_F(ForestShot, ThePanelsOverTheBoardHideWhatLiesUnderThem) {
    startBetting();
    step(4, 0.5f);
    // Closes the betting panel, which would otherwise lie over the board; the half second after it
    // lets the change show.
    m_view->ui()->touchEvent(1011);
    step(1, 0.5f);
    const auto grab = [this] {
        engine::director().draw(engine::renderer());
        return engine::renderer().readScreen();
    };
    // Both pictures are taken with no step between them, so nothing has moved and the board alone
    // makes the difference.
    const engine::Image withBoard = grab();
    m_view->board()->setVisible(false);
    const engine::Image without = grab();
    m_view->board()->setVisible(true);
    // The pixel index below counts 1280 pixels to a row, so another width would compare the wrong
    // places.
    ASSERT_EQ(withBoard.width, 1280);
    ASSERT_EQ(without.width, 1280);

    // The largest channel difference the board makes inside a node's box, in window pixels (rows from the top).
    const auto boardShowsIn = [&](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        int largest = 0;
        // A few pixels in from the edge, inside the rounded ends.
        for (int y = int(low.y) + 8; y < int(high.y) - 8; ++y) {
            for (int x = int(low.x) + 40; x < int(high.x) - 40; ++x) {
                // Rows start at the top and world y at the bottom, hence 719 - y. A pixel takes
                // four bytes and the fourth, alpha, is left out of the comparison. The box has to
                // lie within the window, as the index is not checked.
                const std::size_t at = (std::size_t(719 - y) * 1280 + std::size_t(x)) * 4;
                for (std::size_t c = 0; c < 3; ++c)
                    largest = std::max(largest, std::abs(int(withBoard.pixels[at + c]) - int(without.pixels[at + c])));
            }
        }
        return largest;
    };
    engine::Node* main = m_view->ui()->root()->getChildByName("Panel_main");
    engine::Node* strip = main->getChildByName("Panel_record");
    engine::Node* top = main->getChildByName("topcenter")->getChildByName("bg");
    // Just above the strip the nearest animals stand in the open.
    auto probe = engine::make<engine::Node>();
    // An empty node with no parent, so its position is already in world coordinates. It begins 4
    // above the strip, and of its 60 rows 44 are compared after the 8 left out at either edge.
    probe->setContentSize({strip->getContentSize().width, 60});
    probe->setPosition(strip->convertToWorldSpace({0, strip->getContentSize().height + 4}));
    // Shows that the measure works: if the board made no difference even in the open, the two
    // checks below would pass for nothing.
    EXPECT_GT(boardShowsIn(probe.get()), 100) << "the board is drawn there";
    EXPECT_LT(boardShowsIn(strip), 40) << "the history strip stands over the animals";
    EXPECT_LT(boardShowsIn(top), 40) << "the top panel stands over the board";
}

TEST_F(ForestShot, ABaseTakesItsColourAndShowsANumberOnlyWhenAsked) {
    C3DColorBase* base = m_view->board()->base(3);
    base->setKind(kYellow);
    EXPECT_EQ(base->model()->getTextureFile(), "color_base_y.jpg");
    // 3 is the first value past the three colours, and the base keeps the texture it had.
    base->setKind(3);
    EXPECT_EQ(base->model()->getTextureFile(), "color_base_y.jpg") << "no fourth colour";
    EXPECT_FALSE(base->label()->isVisible());
    EXPECT_EQ(base->label()->getString(), "");
    base->showIndex(12);
    EXPECT_TRUE(base->label()->isVisible());
    EXPECT_EQ(base->label()->getString(), "12");
    // A negative index hides the number again.
    base->showIndex(-1);
    EXPECT_FALSE(base->label()->isVisible());
}

TEST_F(ForestShot, TheResultPanelIsLaidOutAcrossTheTablesScreen) {
    // The table is built while the lobby's larger design is still set, and shown on its own.
    engine::director().setDesignSize({1920, 1080});
    CGameClientEngine engine(createGameClientView());
    engine.CreateGameFrameEngine(&m_kernel);
    engine::director().setDesignSize(CGameClientView::kDesign);
    engine::Node* panel = viewOf(engine.view())->ui()->root()->getChildByName("Panel_result");
    const auto xOf = [&](int k) { return panel->getChildByName(fmt::format("record_{}", k))->getPositionX(); };
    const auto end = [&](const tagResult& result) {
        const auto bytes = recordBytes(CMD_S_GameEnd{.cbTimeLeave = 15, .result = result});
        ASSERT_TRUE(engine.OnEventGameMessage(SUB_S_GAME_END, bytes.data(), bytes.size()));
    };
    end({.animal = 0, .colour = 0, .mode = kModeSingle});
    EXPECT_FLOAT_EQ(xOf(0), 640);
    tagResult lights{.animal = 1, .colour = 2, .mode = kModeLights, .parameter = 2};
    end(lights);
    // Two lights make three records, set 160 apart from 320 on.
    EXPECT_FLOAT_EQ(xOf(0), 320);
    EXPECT_FLOAT_EQ(xOf(1), 480);
    EXPECT_FLOAT_EQ(xOf(2), 640);
}

TEST_F(ForestShot, EachPrizeModeStopsTheResultAnimalBeforeABaseOfItsColour) {
    // The temporary record lives until the whole call has returned, so its data() stays valid for
    // the engine.
    ASSERT_TRUE(m_engine->OnEventSceneMessage(
        GS_FREE, false, recordBytes(CMD_S_StatusFree{.lUserScore = 2'000'000, .cbTimeLeave = 3}).data(),
        CMD_S_StatusFree::kSize));
    step(2, 0.5f);
    shoot("forest-free-joined.png");
    EXPECT_GT(m_view->board()->camera()->getPositionY(), 360 + 500) << "the camera looks down on the board at once";

    struct Case {
        tagResult result;
        std::int32_t side;
        std::uint32_t seconds;
    };
    tagResult lights{.animal = 1, .colour = 2, .mode = kModeLights, .parameter = 2};
    lights.lights[0] = {3, 0};
    lights.lights[1] = {0, 1};
    const Case cases[] = {
        {{.animal = 0, .colour = 0, .mode = kModeSingle}, kBanker, 15},
        {{.animal = 2, .colour = 1, .mode = kModeColour}, kPlayer, 15},
        {{.animal = 3, .colour = 2, .mode = kModeAnimal}, kTie, 15},
        {{.animal = 1, .colour = 0, .mode = kModeCrown, .parameter = 25'000}, kBanker, 15},
        {lights, kPlayer, 29},
        {{.animal = 2, .colour = 2, .mode = kModeLightning, .parameter = 3}, kBanker, 15},
    };
    // The cases share one view and one engine, so each round also has to start properly from what
    // the last one left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.mode);
        startBetting();
        step(4, 0.5f);
        // No kind is given, so the bet has kind 0, an animal bet, and its side of -1 is not looked
        // at.
        CMD_S_PlaceJetton bet{
            .animal = c.result.animal, .colour = c.result.colour, .side = -1, .lOwnScore = 1'000, .lTotalScore = 3'000};
        ASSERT_TRUE(game(SUB_S_PLACE_JETTON, recordBytes(bet)));
        step(2, 0.5f);
        shoot(fmt::format("forest-mode{}-betting.png", c.result.mode));
        // Betting has now run 4 + 2 + 20 frames of half a second, 13 of its 15 seconds, when the
        // end arrives.
        step(20, 0.5f);
        ASSERT_TRUE(game(SUB_S_GAME_END,
                         recordBytes(CMD_S_GameEnd{
                             .cbTimeLeave = c.seconds, .result = c.result, .side = c.side, .lUserScore = 5'000})));
        // Coarse frames: most of the phase at 0.9 s a frame, so that the last lands well past the spin's end.
        step(3, 0.9f);
        shoot(fmt::format("forest-mode{}-spin.png", c.result.mode));
        // Counts the frames to 80 % of the phase, less the three already run. For 15 s that is 13
        // - 3 = 10, and the 4 frames further down bring the total to 17 x 0.9 = 15.3 s. For 29 s
        // it comes to 32 frames, 28.8 s.
        const int frames = int(c.seconds * 0.8 / 0.9) - 3;
        step(frames, 0.9f);
        shoot(fmt::format("forest-mode{}-result.png", c.result.mode));
        step(int(c.seconds * 0.2 / 0.9) + 1, 0.9f);
        CGameManager* board = m_view->board();
        const std::size_t base = std::size_t(slotAt(board->pointerNode()->getRotationY()));
        // In lights mode the board has to come to rest on the first light of the list, not on the
        // result's own animal and colour; the other modes end on the result itself.
        const tagLight final =
            c.result.mode == kModeLights ? c.result.lights[0] : tagLight{c.result.animal, c.result.colour};
        EXPECT_EQ(board->slotColours()[base], final.colour);
        ASSERT_TRUE(board->winnerSlot());
        const std::size_t slot = *board->winnerSlot();
        EXPECT_EQ(kRingKinds[slot], final.animal);
        // Slot j sits at 15 j on the ring and turns with it. Slot 19 on a ring turned by -210
        // stands at 285 - 210 = 75 degrees, which is base 5.
        EXPECT_EQ(std::size_t(slotAt(15.0f * float(slot) + board->ringNode()->getRotationY())), base)
            << "the winner stands before the pointer's base";
        // The score in the end message is a change, not a balance: 2'000'000 from the start plus
        // 5'000. The stake of 1'000 is not taken off on top of it.
        EXPECT_EQ(m_engine->keptScore(), 2'005'000);

        ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 8})));
        step(12, 0.5f);
        shoot(fmt::format("forest-mode{}-free.png", c.result.mode));
    }
}

} // namespace
} // namespace test
