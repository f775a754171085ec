// The forest wheel's real screen on a real context: each prize mode's round from the start of betting to the
// winner's dance, with the result animal stopped before a base of the result colour however coarse the frames.
// With QUENMARIX_SHOTS naming a folder, every picture is saved there to be looked at.

#include "Classes/Games/ForestKingdom/GameClientEngine.h"
#include "Classes/Games/ForestKingdom/GameClientView.h"
#include "engine/core/Files.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/RecordBytes.h"
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace FORESETKINGDOM;

namespace test {
namespace {

class ForestShot : public SceneTest {
protected:
    ForestShot() { engine::files().setRoots(QUENMARIX_PACK_DIR, m_home.path()); }
    void SetUp() override {
        std::string error;
        m_window = openOffscreenWindow("forest", 1280, 720, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(1280, 720);
        engine::director().setDesignSize(CGameClientView::kDesign);
        m_engine = std::make_unique<CGameClientEngine>(createGameClientView());
        m_view = viewOf(m_engine->view());
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(7, 100, 1, 2'000'000);
        m_scene->addChild(m_view);
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        step();
        m_engine.reset();
        engine::director().setDesignSize({800, 480});
        engine::destroySingletons();
        m_window.reset();
    }
    void shoot(const std::string& name) {
        engine::director().draw(engine::renderer());
        const engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
    }
    bool game(std::uint16_t sub, const std::vector<std::uint8_t>& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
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
        return int(std::lround(std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f) / 15)) % 24;
    }

    std::unique_ptr<engine::GlWindow> m_window;
    FakeKernel m_kernel;
    std::unique_ptr<CGameClientEngine> m_engine;
    CGameClientView* m_view = nullptr;
};

TEST_F(ForestShot, EachPrizeModeStopsTheResultAnimalBeforeABaseOfItsColour) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.mode);
        startBetting();
        step(4, 0.5f);
        CMD_S_PlaceJetton bet{
            .animal = c.result.animal, .colour = c.result.colour, .side = -1, .lOwnScore = 1'000, .lTotalScore = 3'000};
        ASSERT_TRUE(game(SUB_S_PLACE_JETTON, recordBytes(bet)));
        step(2, 0.5f);
        shoot(fmt::format("forest-mode{}-betting.png", c.result.mode));
        step(20, 0.5f);
        ASSERT_TRUE(game(SUB_S_GAME_END,
                         recordBytes(CMD_S_GameEnd{
                             .cbTimeLeave = c.seconds, .result = c.result, .side = c.side, .lUserScore = 5'000})));
        // Coarse frames: most of the phase at 0.9 s a frame, so that the last lands well past the spin's end.
        step(3, 0.9f);
        shoot(fmt::format("forest-mode{}-spin.png", c.result.mode));
        const int frames = int(c.seconds * 0.8 / 0.9) - 3;
        step(frames, 0.9f);
        shoot(fmt::format("forest-mode{}-result.png", c.result.mode));
        step(int(c.seconds * 0.2 / 0.9) + 1, 0.9f);
        CGameManager* board = m_view->board();
        const std::size_t base = std::size_t(slotAt(board->pointerNode()->getRotationY()));
        const tagLight final =
            c.result.mode == kModeLights ? c.result.lights[0] : tagLight{c.result.animal, c.result.colour};
        EXPECT_EQ(board->slotColours()[base], final.colour);
        ASSERT_TRUE(board->winnerSlot());
        const std::size_t slot = *board->winnerSlot();
        EXPECT_EQ(kRingKinds[slot], final.animal);
        EXPECT_EQ(std::size_t(slotAt(15.0f * float(slot) + board->ringNode()->getRotationY())), base)
            << "the winner stands before the pointer's base";
        EXPECT_EQ(m_engine->keptScore(), 2'005'000);

        ASSERT_TRUE(game(SUB_S_GAME_FREE, recordBytes(CMD_S_GameFree{.cbTimeLeave = 8})));
        step(12, 0.5f);
        shoot(fmt::format("forest-mode{}-free.png", c.result.mode));
    }
}

} // namespace
} // namespace test
