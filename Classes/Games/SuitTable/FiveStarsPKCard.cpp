/*
 * Builds a card out of atlas parts: a front, five child sprites for the face and a hidden mask.
 * The children are created once in initCardTextrue; resetCardTextrue then picks their frames,
 * places and visibility from the two stored bytes, at creation and after each setCardData. The
 * card's high nibble is its suit and the low nibble its value.
 */
#include "Classes/Games/SuitTable/FiveStarsPKCard.h"

#include "engine/scene/SpriteFrame.h"

#include <fmt/format.h>

namespace FIVESTARS {
namespace {

constexpr const char* kAtlas = "wxhh_card.plist";
constexpr const char* kFront = "FiveStars_card_backgroud.png";
constexpr const char* kMask = "FiveStars_card_mask_show_background.png";
constexpr float kSmallSuitScale = 0.3f;

// Indexes into m_face, so the entries must stay as many as that array has places.
enum Face : std::size_t { kValue, kSmallSuit, kLargeSuit, kValueDown, kSmallSuitDown };

const char* suitName(std::uint8_t suit) {
    switch (suit) {
    case 0x00: return "spade";
    case 0x10: return "heart";
    case 0x20: return "club";
    default: return "diamond";
    }
}

} // namespace

// The bytes are stored before the init call because that call ends by drawing them. The result is
// null if the atlas has no front.
engine::Ref<FiveStarsPKCard> FiveStarsPKCard::createCard(std::uint8_t card, std::uint8_t second, float factor) {
    auto result = engine::make<FiveStarsPKCard>();
    result->m_card = card;
    result->m_second = second;
    result->m_factor = factor;
    if (!result->initCardTextrue()) return nullptr;
    return result;
}

bool FiveStarsPKCard::initCardTextrue() {
    auto& frames = engine::spriteFrameCache();
    // The atlas is loaded only if its front is not cached yet; the second test tells whether
    // loading worked.
    if (!frames.hasSpriteFrame(kFront)) frames.addSpriteFramesWithFile(kAtlas);
    if (!frames.hasSpriteFrame(kFront)) return false;
    setSpriteFrame(kFront);
    for (std::size_t index = 0; index < m_face.size(); ++index) {
        auto sprite = engine::Sprite::create();
        m_face[index] = sprite.get();
        addChild(sprite);
    }
    m_face[kSmallSuit]->setScale(kSmallSuitScale);
    m_face[kSmallSuitDown]->setScale(kSmallSuitScale);
    m_face[kValueDown]->setRotation(180);
    m_face[kSmallSuitDown]->setRotation(180);
    // The mask is optional: without its frame the card is still made. Its order of 10 puts it
    // above the face parts.
    if (auto mask = engine::Sprite::createWithSpriteFrameName(kMask)) {
        const engine::Size size = getContentSize();
        mask->setPosition({size.width / 2 + 2, size.height / 2 + 1});
        mask->setVisible(false);
        addChild(mask, 10);
        mask->setTag(kMaskTag);
    }
    resetCardTextrue();
    return true;
}

void FiveStarsPKCard::setCardData(std::uint8_t card, std::uint8_t second) {
    m_card = card;
    m_second = second;
    resetCardTextrue();
}

void FiveStarsPKCard::resetCardTextrue() {
    // This test must come first: split into nibbles, 0xFF would pass for suit 0xF0 and be drawn as
    // a diamond.
    if (m_card == kNoFace) {
        for (auto* sprite : m_face)
            sprite->setVisible(false);
        return;
    }
    setSpriteFrame(kFront);
    // All parts are hidden first because the branches below show three, five or none of them.
    for (auto* sprite : m_face)
        sprite->setVisible(false);
    const std::uint8_t suit = getCardColor();
    const std::uint8_t value = getCardPoint();
    // The places of the parts on the front, whose far corner takes the upside-down copies.
    const engine::Size size = getContentSize();
    const auto place = [&](Face face, std::string_view frame, engine::Vec2 at) {
        m_face[face]->setSpriteFrame(frame);
        m_face[face]->setPosition(at);
        m_face[face]->setVisible(true);
    };
    if (suit == 0x40) {
        if (m_card != 0x4E && m_card != 0x4F) return;
        const char* kind = m_card == 0x4F ? "big" : "small";
        const std::string font = fmt::format("FiveStars_card_{}_ghost_font.png", kind);
        place(kValue, font, {15, size.height - 50});
        place(kValueDown, font, {size.width - 15, 50});
        place(kLargeSuit, fmt::format("FiveStars_card_{}_ghost_logo.png", kind),
              {size.width / 2 + 8, size.height / 2 - 8});
        return;
    }
    // With a second byte of 0x25, card 0x15 is wild and takes the value frame "lz5"; otherwise it
    // would take "r5".
    const bool wild = suit == 0x50 || value == (m_second & 0x0F);
    const std::string colour = wild ? "lz" : (suit == 0x10 || suit == 0x30) ? "r" : "b";
    const std::string suitFrame =
        wild ? "FiveStars_card_type_lz.png" : fmt::format("FiveStars_card_type_{}.png", suitName(suit));
    const std::string valueFrame = fmt::format("FiveStars_card_num_{}{}.png", colour, value);
    place(kValue, valueFrame, {17, size.height - 21});
    place(kSmallSuit, suitFrame, {17, size.height - 46});
    place(kLargeSuit, suitFrame, {size.width / 2, size.height / 2});
    place(kValueDown, valueFrame, {size.width - 17, 21});
    place(kSmallSuitDown, suitFrame, {size.width - 17, 46});
}

} // namespace FIVESTARS
