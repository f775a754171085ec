/*
 * Checks what a card sprite shows for its card byte: a back, a suited front, a wild front, a joker
 * or a blank front. A card holds a real value and a shown value, and the tests set the two apart
 * to see which one drives the pictures. The later tests cover raising a selected card from its
 * rest point, the mask and mirroring. Moves are actions, so a test must run the stepped clock
 * before it reads a position.
 */
#include "Classes/Kit/PKCard.h"
#include "tests/kit/KitFixture.h"

#include <gtest/gtest.h>

namespace {

using test::KitTest;

class CardTest : public KitTest {
protected:
    // Adds the card to the scene so that its actions are stepped by the clock; the returned
    // reference lets a test go on using it.
    engine::Ref<CPKCard> card(CardByte byte, CardByte wild = 0, float scale = 1) {
        auto result = CPKCard::createCard(byte, wild, scale);
        m_scene->addChild(result);
        return result;
    }

    // True for a back and for a blank front alike, so the callers also check the picture of the
    // card itself to tell the two apart.
    static bool partsHidden(const CPKCard& c) {
        return !c.numberPicture()->isVisible() && !c.smallSuitPicture()->isVisible() &&
               !c.bigSuitPicture()->isVisible();
    }
};

TEST_F(CardTest, BackTurnsIntoItsRealCard) {
    for (const CardByte back : {CardByte(0x00), CardByte(0xFF)}) {
        const auto c = card(back);
        EXPECT_EQ(picture(c), "card_back_normal.png");
        EXPECT_FLOAT_EQ(c->getScale(), CPKCard::kBackScale);
        EXPECT_TRUE(partsHidden(*c));
    }
    const auto c = card(0x00);
    // The first byte is the real card, the second the one shown: the card knows it is 0x21 but
    // still shows its back until showRealCard.
    c->setCardData(0x21, 0x00, 0);
    EXPECT_EQ(picture(c), "card_back_normal.png");
    c->showRealCard();
    EXPECT_EQ(picture(c), "card_backgroud.png");
    EXPECT_FLOAT_EQ(c->getScale(), 1);
    EXPECT_EQ(picture(c->numberPicture()), "card_num_r1.png");
    EXPECT_EQ(picture(c->bigSuitPicture()), "card_type_heart.png");
    EXPECT_EQ(c->numberPicture()->getPosition(), (engine::Vec2{24, 113}));
    EXPECT_EQ(c->smallSuitPicture()->getPosition(), (engine::Vec2{24, 80}));
    EXPECT_EQ(c->bigSuitPicture()->getPosition(), (engine::Vec2{65, 36}));
    // The front is what hands are laid out with, whatever density the atlas has.
    EXPECT_EQ(c->getContentSize(), (engine::Size{97, 133}));
    // The byte splits into nibbles: 0x21 gives point 0x21 & 0x0F = 1 and colour 0x21 & 0xF0 =
    // 0x20, the colour staying in the high nibble.
    EXPECT_EQ(c->getCardPoint(), 1);
    EXPECT_EQ(c->getCardColor(), 0x20);
    EXPECT_TRUE(engine::files().missing().empty());
}

TEST_F(CardTest, WildCardsAndJokers) {
    const auto c = card(0x35);
    EXPECT_EQ(picture(c->numberPicture()), "card_num_b5.png");
    EXPECT_EQ(picture(c->smallSuitPicture()), "card_type_spade.png");
    // The third argument is the wild point. The low nibble of 0x35 is 5 and matches it, so number
    // and suit change to the wild pictures.
    c->setCardData(0x35, 0x35, 0x05);
    EXPECT_EQ(picture(c->numberPicture()), "card_num_lz5.png");
    EXPECT_EQ(picture(c->smallSuitPicture()), "card_type_lz.png");
    // A byte with high nibble 5 is drawn wild by itself, even with a wild point of 0.
    c->setCardData(0x57, 0x57, 0);
    EXPECT_EQ(picture(c->numberPicture()), "card_num_lz7.png");

    for (const CardByte small : {CardByte(0x4E), CardByte(0x41)}) {
        // A wild value of the joker's nibble does not make a joker wild.
        c->setCardData(small, small, small & 0x0F);
        EXPECT_EQ(picture(c->numberPicture()), "card_small_ghost_logo.png");
        EXPECT_EQ(picture(c->bigSuitPicture()), "card_small_ghost_font.png");
        EXPECT_FALSE(c->smallSuitPicture()->isVisible());
    }
    for (const CardByte big : {CardByte(0x4F), CardByte(0x42)}) {
        c->setCardData(big, big, big & 0x0F);
        EXPECT_EQ(picture(c->numberPicture()), "card_big_ghost_logo.png");
        EXPECT_EQ(c->numberPicture()->getPosition(), (engine::Vec2{60, 60}));
        EXPECT_EQ(c->bigSuitPicture()->getPosition(), (engine::Vec2{18, 80}));
    }
    EXPECT_TRUE(engine::files().missing().empty());
}

TEST_F(CardTest, BlankFrontsHideWhatAReusedSpriteShowedBefore) {
    // Suited and wild bytes without a picture for their value, other joker-group bytes and bytes past the table.
    for (const CardByte blank : {0x10, 0x20, 0x30, 0x50, 0x0E, 0x1F, 0x5E, 0x5F, 0x40, 0x43, 0x4D, 0x60, 0xFE}) {
        // Each blank byte gets a new card that first shows 0x2C, so that its parts are known to be
        // visible before they must vanish.
        const auto c = card(0x2C);
        ASSERT_FALSE(partsHidden(*c));
        c->showViewCard(CardByte(blank));
        EXPECT_EQ(picture(c), "card_backgroud.png") << blank;
        EXPECT_TRUE(partsHidden(*c)) << blank;
        // showViewCard changes the shown value alone; the real card is still the one the sprite
        // was made with.
        EXPECT_EQ(c->getRealCardData(), 0x2C);
    }
    // No frame was asked for that the atlas lacks.
    EXPECT_TRUE(engine::files().missing().empty());
}

TEST_F(CardTest, SelectingRaisesAboveTheRestPoint) {
    const auto c = card(0x03);
    c->setAbsolutePoint({100, 50});
    c->selectCard();
    run(0.2f);
    // The raise is 15 units up: 50 + 15 = 65.
    EXPECT_EQ(c->getPosition(), (engine::Vec2{100, 65}));
    EXPECT_TRUE(c->getIsSelected());
    // A second selectCard on a raised card lowers it again, so the call is a toggle.
    c->selectCard();
    run(0.2f);
    EXPECT_EQ(c->getPosition(), (engine::Vec2{100, 50}));
    EXPECT_FALSE(c->getIsSelected());

    // Lowering a card that is not raised leaves its move running.
    c->animMove({200, 50}, 0.5f);
    c->unselectCard();
    run(0.6f);
    EXPECT_EQ(c->getPosition(), (engine::Vec2{200, 50}));

    // A plain move keeps the rest point; the raise is measured from it.
    c->setAbsolutePoint({10, 10});
    c->setPosition({300, 300});
    // getAbsolutePoint reports where the card stands now, not the rest point set above. The raise
    // below shows that the rest point survived: it ends at 10 + 15 = 25, not at 315.
    EXPECT_EQ(c->getAbsolutePoint(), (engine::Vec2{300, 300}));
    c->setCardMask();
    EXPECT_TRUE(c->getIsMasked());
    // Selecting a masked card also takes its mask off.
    c->selectCard();
    EXPECT_FALSE(c->getIsMasked());
    run(0.2f);
    EXPECT_EQ(c->getPosition(), (engine::Vec2{10, 25}));
}

TEST_F(CardTest, MaskSitsOnTheFrontAndFlipMirrorsEverySprite) {
    const auto c = card(0x09);
    auto* mask = c->getChildByTag<engine::Sprite>(CPKCard::kMaskTag);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getLocalZOrder(), 10);
    EXPECT_EQ(mask->getContentSize(), (engine::Size{99, 135}));
    // The mask is 2 units larger than the front each way and sits a little off its centre: 48.5 +
    // 2 = 50.5 across and 66.5 + 1 = 67.5 up.
    EXPECT_EQ(mask->getPosition(), (engine::Vec2{97 / 2.0f + 2, 133 / 2.0f + 1}));
    EXPECT_FALSE(c->getIsMasked());
    c->setFlipX(true);
    EXPECT_TRUE(c->isFlippedX());
    EXPECT_TRUE(c->numberPicture()->isFlippedX());
    EXPECT_TRUE(mask->isFlippedX());
}

} // namespace
