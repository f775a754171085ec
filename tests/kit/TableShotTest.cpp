/*
 * Draws card hands on an offscreen window and judges the picture by single pixels, telling card
 * faces from felt, card backs and greyed cards by their whiteness. A test seats one or more
 * controllers, gives them cards, lets the animations run for a set time and then shoots the
 * screen. The fixture is the delegate of each controller it seats and keeps them all in m_hands.
 * What a picture shows depends on the seconds run before it, so changing an animation's length can
 * move these checks.
 */
#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/PKCardsController.h"
#include "Classes/Kit/PKCardsView.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/kit/KitFixture.h"

#include "tests/support/OffscreenWindow.h"
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// The 800 x 480 table stretched over a 1280 x 720 window, drawn on a real context. With QUENMARIX_SHOTS naming a
/// folder, each picture is saved there to be looked at.
class TableShotTest : public test::KitTest, public CPKCardsControllerDelegate {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        std::string error;
        // The window comes first, because sprites and their textures need its drawing context.
        m_window = test::openOffscreenWindow("table", kWidth, kHeight, error);
        ASSERT_TRUE(m_window) << error;
        engine::director().setWindowSize(kWidth, kHeight);
        auto felt = engine::Sprite::create("base_bg_table.jpg");
        felt->setAnchorPoint({0, 0});
        // Each axis is scaled by itself, so the picture fills 800 x 480 whatever its own shape.
        felt->setScale(800 / felt->getContentSize().width, 480 / felt->getContentSize().height);
        m_scene->addChild(felt, -10);
    }

    // The order matters: hands, nodes and singletons go while the window's context still exists,
    // and the window goes last.
    void TearDown() override {
        m_hands.clear();
        m_scene->removeAllChildren();
        step();
        engine::destroySingletons();
        m_window.reset();
    }

    // Seats a hand and returns a reference to it. The reference stays good when more seats are
    // added, because a growing vector moves the unique_ptrs and not the controllers.
    CPKCardsController& seat(SeatPosition position) {
        auto hand = CPKCardsController::createCardsController();
        hand->setDelegate(this);
        hand->setAbandonPlayerPos(position);
        hand->setWidthAndPosition(800, {0, 20});
        // The size is read before the push, so the first seat passes 1 here, the second 2 and the
        // third 3.
        hand->showCardsView(m_scene, 1, 1 + int(m_hands.size()));
        m_hands.push_back(std::move(hand));
        return *m_hands.back();
    }

    engine::Image shoot(const char* name) {
        engine::director().draw(engine::renderer());
        engine::Image image = engine::renderer().readScreen();
        if (const char* folder = std::getenv("QUENMARIX_SHOTS")) image.savePng(std::filesystem::path(folder) / name);
        return image;
    }

    /// The pixel under a design point of the table.
    static engine::Color at(const engine::Image& image, engine::Vec2 design) {
        // Design y runs up from the bottom and picture rows run down from the top, so y is
        // flipped. The design point (400, 120) becomes the pixel (640, 540).
        return test::pixelAt(image, int(design.x * kWidth / 800), int((480 - design.y) * kHeight / 480));
    }
    // Blue has a lower bound than red and green, so a slightly warm white still counts.
    static bool isCardWhite(engine::Color c) { return c.r > 200 && c.g > 200 && c.b > 180; }

    void controllerTouchEnd() override {}
    void controllerAssignFinished() override {}
    bool controllerAiSelectPoker(bool, std::span<const std::uint8_t>) override { return false; }
    // Of the delegate's calls this alone does any work; the others ignore the event or answer no.
    void controllerSortCards(std::span<CardByte> cards, int) override { LANDLORD::CGameLogic::sortCardList(cards); }
    bool controllerCanOutCards(std::span<const CardByte>) override { return false; }

    std::unique_ptr<engine::GlWindow> m_window;
    std::vector<std::unique_ptr<CPKCardsController>> m_hands;
};

// Seventeen cards. The first test relies on their places: 6 holds 0x2C, which it raises, while 3
// and 11 hold cards that stay down.
const CardList kHand = {0x4F, 0x4E, 0x12, 0x21, 0x01, 0x3D, 0x2C, 0x1B, 0x0A,
                        0x39, 0x28, 0x17, 0x06, 0x35, 0x24, 0x13, 0x03};

TEST_F(TableShotTest, FannedHandWithRaisedCardsAndPlayedSets) {
    CPKCardsController& own = seat(SeatPosition::Own);
    own.setHandCards(kHand);
    own.startAnimHandCards(false, false, false);
    run(1);
    // Named by card value, these are places 6, 7 and 8 of the hand. The mask further down is given
    // by place instead.
    own.setSelectCards(CardList{0x2C, 0x1B, 0x0A});
    CPKCardsController& left = seat(SeatPosition::Left);
    left.setHandCount(17);
    left.startAnimHandCards(false, false, false);
    run(0.5f);
    left.showAbandonCards(CardList{0x37, 0x27, 0x17, 0x05});
    CPKCardsController& right = seat(SeatPosition::Right);
    right.setHandCount(17);
    right.showAbandonCards(CardList{0x38, 0x29, 0x1A, 0x0B, 0x3C, 0x2D, 0x11, 0x22, 0x33});
    run(0.3f);
    // A sweep under way greys the cards it covers.
    own.view()->setCardsMask(std::array<std::uint8_t, 3>{10, 11, 12});
    const engine::Image image = shoot("table-hand.png");
    ASSERT_EQ(image.width, kWidth);

    // A raised card shows its white above the row; a lowered one leaves the felt there.
    const auto& rects = own.handRects();
    // 20 is the y that seat gives the hand. The sum, 161, has to lie above a lowered card but
    // still on a raised one.
    const float above = 20 + 133 + 8;
    EXPECT_TRUE(isCardWhite(at(image, {rects[6].x + 10, above})));
    EXPECT_FALSE(isCardWhite(at(image, {rects[3].x + 10, above})));
    EXPECT_TRUE(isCardWhite(at(image, {rects[3].x + 10, 100})));
    // Place 11 is under the mask, so the height that is white at place 3 is grey here.
    EXPECT_FALSE(isCardWhite(at(image, {rects[11].x + 10, 100})));
    // The played sets lie white on the table.
    const engine::Vec2 played = left.view()->playedSprites()[0]->getPosition();
    EXPECT_TRUE(isCardWhite(at(image, played + engine::Vec2{20, 40})));
}

TEST_F(TableShotTest, DealInProgress) {
    CPKCardsController& own = seat(SeatPosition::Own);
    own.setHandCards(kHand);
    own.startAnimHandCards(false, true, false);
    // Stops the deal part way, when more than two cards but not all seventeen may be visible.
    run(1.3f);
    const engine::Image image = shoot("table-deal.png");
    const auto& sprites = own.view()->handSprites();
    const auto shown = std::count_if(sprites.begin(), sprites.end(), [](const auto& s) { return s->isVisible(); });
    EXPECT_GT(shown, 2);
    EXPECT_LT(shown, 17);
    // The deck stands in the middle, face down: not white there.
    EXPECT_FALSE(isCardWhite(at(image, CPKDealAnimator::kDeck)));
    // The deal has to be over before the bottom cards move. The picture taken after them is not
    // checked, only drawn.
    run(3);
    own.startLordCardsAnim(CardList{0x33, 0x4E, 0x2D});
    run(0.6f);
    shoot("table-bottom-cards.png");
}

} // namespace
