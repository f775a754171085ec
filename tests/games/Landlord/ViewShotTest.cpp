#include "Classes/Games/Landlord/SettlementView.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/games/Landlord/ViewFixture.h"

#include "tests/support/OffscreenWindow.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace LANDLORD;

namespace {

const std::vector<std::uint8_t> kHand = {0x4F, 0x01, 0x11, 0x0D, 0x1C, 0x0B, 0x1A, 0x09, 0x19,
                                         0x08, 0x07, 0x26, 0x05, 0x14, 0x04, 0x33, 0x03};

/// Landlord's table in each phase of a hand, drawn on a real context at 1280 x 720. With QUENMARIX_SHOTS naming a
/// folder, every picture is saved there to be looked at beside the look of the tables.
class LandlordViewShot : public test::LandlordViewTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        std::string error;
        m_window = test::openOffscreenWindow("landlord", kWidth, kHeight, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(kWidth, kHeight);
        test::LandlordViewTest::SetUp();
    }

    void TearDown() override {
        test::LandlordViewTest::TearDown();
        engine::destroySingletons();
        m_window.reset();
    }

    engine::Image shoot(const char* name) {
        engine::director().draw(engine::renderer());
        engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
        return image;
    }

    /// The pixel under a design point of the 800 x 480 table.
    static engine::Color at(const engine::Image& image, engine::Vec2 design) {
        return test::pixelAt(image, int(design.x * kWidth / 800), int((480 - design.y) * kHeight / 480));
    }
    static bool isFelt(engine::Color c) { return c.g > c.r + 20 && c.g > c.b; }

    /// The fixture's touches map design units onto an 800 x 480 window; the pictures are taken at 1280 x 720.
    void pressShown(LANDLORD::ViewTag row, LANDLORD::RowAction action) {
        engine::director().setWindowSize(800, 480);
        press(row, action);
        engine::director().setWindowSize(kWidth, kHeight);
    }

    std::unique_ptr<engine::GlWindow> m_window;
};

TEST_F(LandlordViewShot, EveryPhaseOfAHand) {
    deal(kHand, 0);
    run(0.5f);
    engine::Image bid = shoot("landlord-bid.png");
    // The bid row stands over the felt, with its 3-point button in gold.
    const engine::Vec2 three = m_view->row(kTagCallControl)->item(RowAction::Point)->convertToWorldSpaceAR({});
    EXPECT_FALSE(isFelt(at(bid, three)));
    pressShown(kTagCallControl, RowAction::Point);
    lord(0);
    run(0.5f);
    pressShown(kTagOutCardControl, RowAction::Tip);
    pressShown(kTagOutCardControl, RowAction::Tip);
    run(0.3f);
    shoot("landlord-hint.png");
    pressShown(kTagOutCardControl, RowAction::OutCard);
    run(0.3f);
    // The next chair passes, the one after plays a bomb.
    CMD_S_PassCard pass{.cbTurnOver = 0, .wCurrentUser = 2, .wPassCardUser = 1};
    ASSERT_TRUE(game(SUB_S_PASS_CARD, bytesOf(pass)));
    run(0.5f);
    shoot("landlord-pass.png");
    ASSERT_TRUE(play(2, 0, {0x38, 0x28, 0x18, 0x08}));
    run(1.1f);
    shoot("landlord-bomb.png");
    run(3);
    shoot("landlord-cannot-beat.png");
    m_view->setTrustee(true);
    run(0.5f);
    shoot("landlord-trustee.png");
    m_view->setTrustee(false);
    ASSERT_TRUE(play(1, 2, {0x0A, 0x1A, 0x2A, 0x0B, 0x1B, 0x2B, 0x03, 0x04}));
    run(1.0f);
    shoot("landlord-airplane.png");
    CMD_S_GameConclude end{.lCellScore = 2, .lGameScore = {16, -8, -8}, .bChunTian = 1};
    end.cbCardCount = {0, 3, 2};
    end.cbHandCardData[0] = 0x05;
    end.cbHandCardData[1] = 0x15;
    end.cbHandCardData[2] = 0x25;
    end.cbHandCardData[3] = 0x06;
    end.cbHandCardData[4] = 0x16;
    ASSERT_TRUE(game(SUB_S_GAME_CONCLUDE, bytesOf(end)));
    run(4);
    engine::Image settlement = shoot("landlord-settlement.png");
    EXPECT_FALSE(isFelt(at(settlement, {400, 215}))) << "the window covers the table";

    // The player comes back, on a table cleared of the last hand, to a hand in play as its lord: the hand as it
    // stands, the bottom cards on the bar, and the pair the previous chair played to beat.
    CMD_S_StatusPlay rejoin{.times = {15, 10, 20, 20},
                            .lCellScore = 2,
                            .wBankerUser = 0,
                            .wCurrentUser = 0,
                            .cbBankerScore = 2,
                            .wTurnWiner = 2,
                            .cbTurnCardCount = 2,
                            .cbBankerCard = {0x06, 0x16, 0x36}};
    rejoin.cbTurnCardData[0] = 0x09;
    rejoin.cbTurnCardData[1] = 0x19;
    std::copy_n(kHand.begin(), 15, rejoin.cbHandCardData.begin());
    rejoin.cbHandCardCount = {15, 12, 9};
    m_view->removeChildByTag(kTagSettlement);
    m_view->seats().cleanupPKCardsController();
    const Bytes bytes = bytesOf(rejoin);
    ASSERT_TRUE(m_engine->OnEventSceneMessage(GS_T_PLAY, false, bytes.data(), bytes.size()));
    run(1.5f);
    shoot("landlord-rejoin.png");
    EXPECT_EQ(m_view->seats().own().getHandCardsNum(), 15u) << "the bottom cards are not joined to the hand again";
    EXPECT_NE(m_view->row(kTagOutCardControl), nullptr);
}

} // namespace
