/*
 * Builds a card's picture from a background frame, three part sprites and a mask. The setters
 * store the real card, the shown card or the wild value and then call resetCardTextrue, which
 * redraws everything from the shown card. Position, selection and mask calls pass to the shared
 * CardPose code with this card's own pose and mask tag.
 */
#include "Classes/Kit/PKCard.h"

#include "Classes/Kit/UiFactory.h"
#include "engine/scene/SpriteFrame.h"

#include <fmt/format.h>

namespace {

constexpr const char* kAtlas = "card.plist";
constexpr const char* kFront = "card_backgroud.png";
constexpr const char* kBack = "card_back_normal.png";
constexpr const char* kMaskPicture = "card_mask_show_background.png";

} // namespace

engine::Ref<CPKCard> CPKCard::createCard(CardByte card, CardByte wild, float scale) {
    auto result = engine::make<CPKCard>();
    if (!result->initCardTextrue(card, wild, scale)) return nullptr;
    return result;
}

void CPKCard::loadCardTextrue() {
    // The front frame stands for the whole atlas: if it is cached, the other pictures are taken to
    // be there too.
    if (!engine::spriteFrameCache().hasSpriteFrame(kFront)) engine::spriteFrameCache().addSpriteFramesWithFile(kAtlas);
}

bool CPKCard::initCardTextrue(CardByte card, CardByte wild, float scale) {
    loadCardTextrue();
    m_shownCard = m_realCard = card;
    m_wild = wild;
    m_cardScale = scale;
    setAnchorPoint({0, 0});
    setScale(scale);
    // Looping over the members' addresses fills each pointer with its new sprite. All three must
    // exist before resetCardTextrue, which uses them without a null check.
    for (engine::Sprite** part : {&m_number, &m_smallSuit, &m_bigSuit}) {
        auto sprite = engine::Sprite::create();
        *part = sprite;
        addChild(sprite);
    }
    m_smallSuit->setScale(0.5f);
    // Order 10 puts the mask above the parts, which are added without an order. A card whose mask
    // cannot be made still works, as later uses check for it.
    if (auto mask = CreateStretchingSprite(kMaskPicture, {99, 135}, 0, 0)) addChild(mask, 10, kMaskTag);
    resetCardTextrue();
    return true;
}

void CPKCard::setCardData(CardByte real, CardByte shown, CardByte wild) {
    m_realCard = real;
    m_shownCard = shown;
    m_wild = wild;
    resetCardTextrue();
}

void CPKCard::showRealCard() {
    m_shownCard = m_realCard;
    resetCardTextrue();
}

void CPKCard::showViewCard(CardByte shown) {
    m_shownCard = shown;
    resetCardTextrue();
}

void CPKCard::showBlankFront() {
    for (engine::Sprite* part : {m_number, m_smallSuit, m_bigSuit})
        part->setVisible(false);
}

// Each path sets the scale, the background and the visibility of all three parts, because the
// sprite may have shown any other card before. The mask ends up hidden, so a caller that wants it
// must call setCardMask after changing the card.
void CPKCard::resetCardTextrue() {
    loadCardTextrue();
    const CardByte colour = cardbyte::colour(m_shownCard), value = cardbyte::point(m_shownCard);
    if (cardbyte::isBack(m_shownCard)) {
        setSpriteFrame(kBack);
        // Starts from the stored scale, not the current one, so repeated redraws do not add up. A
        // card of scale 0.6 shows its back at about 0.92.
        setScale(m_cardScale * kBackScale);
        showBlankFront();
    } else {
        setScale(m_cardScale);
        setSpriteFrame(kFront);
        const bool suited = colour <= 0x30 || colour == cardbyte::kWild;
        // A joker borrows the part sprites: the number sprite carries the logo and the big suit
        // sprite the lettering, while the small suit is hidden.
        if (colour == cardbyte::kJokers && (cardbyte::isSmallJoker(m_shownCard) || cardbyte::isBigJoker(m_shownCard))) {
            const bool big = cardbyte::isBigJoker(m_shownCard);
            m_smallSuit->setVisible(false);
            m_number->setSpriteFrame(big ? "card_big_ghost_logo.png" : "card_small_ghost_logo.png");
            m_number->setPosition(60, 60);
            m_number->setVisible(true);
            m_bigSuit->setSpriteFrame(big ? "card_big_ghost_font.png" : "card_small_ghost_font.png");
            m_bigSuit->setPosition(18, 80);
            m_bigSuit->setVisible(true);
        } else if (!suited || value < 1 || value > 13) {
            // Other joker-group bytes, bytes beyond the table and values without a picture: a blank front, with
            // nothing left over from the card this sprite showed before.
            showBlankFront();
        } else {
            // A card counts as wild by its own colour group or by having the same point as the
            // table's wild value, whatever its suit.
            const bool wild = colour == cardbyte::kWild || value == cardbyte::point(m_wild);
            static constexpr const char* kSuits[] = {"card_type_diamond.png", "card_type_club.png",
                                                     "card_type_heart.png", "card_type_spade.png"};
            // A wild card never reaches the table, so the suited test keeps the index within 0 to
            // 3. Colour 0x20 with value 13 takes entry 2, the heart, and the number picture
            // card_num_r13.png; as a wild card it takes card_num_lz13.png.
            const char* suit = wild ? "card_type_lz.png" : kSuits[colour >> 4];
            const char* letter = wild ? "lz" : (colour == 0x00 || colour == 0x20) ? "r" : "b";
            m_number->setSpriteFrame(fmt::format("card_num_{}{}.png", letter, value));
            m_number->setPosition(24, 113);
            m_smallSuit->setSpriteFrame(suit);
            m_smallSuit->setPosition(24, 80);
            m_bigSuit->setSpriteFrame(suit);
            m_bigSuit->setPosition(65, 36);
            for (engine::Sprite* part : {m_number, m_smallSuit, m_bigSuit})
                part->setVisible(true);
        }
    }
    // Comes after the background is set, because the centre is taken from the content size. A size
    // of 97 by 133 puts the mask at 50.5, 67.5.
    if (Node* mask = getChildByTag(kMaskTag)) {
        const engine::Size size = getContentSize();
        mask->setPosition(size.width / 2 + 2, size.height / 2 + 1);
        mask->setVisible(false);
    }
}

void CPKCard::setAbsolutePoint(engine::Vec2 point) {
    m_pose.setAbsolutePoint(*this, point);
}

void CPKCard::animMove(engine::Vec2 point, float duration) {
    m_pose.animMove(*this, point, duration);
}

void CPKCard::selectCard() {
    m_pose.select(*this, kMaskTag);
}

void CPKCard::unselectCard() {
    m_pose.unselect(*this);
}

void CPKCard::setCardMask() {
    showCardMask(*this, kMaskTag, true);
}

void CPKCard::clearCardMask() {
    showCardMask(*this, kMaskTag, false);
}

bool CPKCard::getIsMasked() const {
    return cardMasked(*this, kMaskTag);
}

void CPKCard::setFlipX(bool flipped) {
    flipCardX(*this, flipped);
}
