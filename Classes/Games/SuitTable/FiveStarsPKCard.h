#pragma once

#include "Classes/Kit/CardPose.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>

namespace FIVESTARS {

/// The suit table's card sprite: the card front with its value and suits drawn from the parts of "wxhh_card.plist",
/// in this table's suit order. A card whose value matches the second byte's low nibble (or of suit 0x50) is wild.
/// Like the kit's cards it also has a home point, a raised (selected) state and a grey mask, for a hand to use.
class FiveStarsPKCard : public engine::Sprite {
public:
    static constexpr int kMaskTag = 30;
    /// Cards that hide every part of the face.
    static constexpr std::uint8_t kNoFace = 0xFF;

    static engine::Ref<FiveStarsPKCard> createCard(std::uint8_t card, std::uint8_t second, float factor);

    void setCardData(std::uint8_t card, std::uint8_t second);
    std::uint8_t getCardPoint() const { return m_card & 0x0F; }
    std::uint8_t getCardColor() const { return m_card & 0xF0; }
    std::uint8_t cardData() const { return m_card; }

    /// The value given at creation, kept as it was.
    float factor() const { return m_factor; }

    /// Stops the card's actions, makes the point its home point and puts it there.
    void setAbsolutePoint(engine::Vec2 point) { m_pose.setAbsolutePoint(*this, point); }
    engine::Vec2 getAbsolutePoint() const { return m_pose.restPoint; }
    /// Makes the point the home point and moves there in the given time.
    void animMove(engine::Vec2 point, float seconds) { m_pose.animMove(*this, point, seconds); }

    /// Raises an unselected card above its home point, or puts a selected one back; either way the mask goes.
    void selectCard() { m_pose.select(*this, kMaskTag); }
    void unselectCard() { m_pose.unselect(*this); }
    void setIsSelected(bool selected) { m_pose.selected = selected; }
    bool getIsSelected() const { return m_pose.selected; }

    void setCardMask() { showCardMask(*this, kMaskTag, true); }
    void clearCardMask() { showCardMask(*this, kMaskTag, false); }
    /// True also when the card has no mask.
    bool getIsMasked() const { return cardMasked(*this, kMaskTag); }

    /// Mirrors the card and every sprite on it.
    void setFlipX(bool flipped) { flipCardX(*this, flipped); }

private:
    bool initCardTextrue();
    void resetCardTextrue();

    std::uint8_t m_card = 0;
    std::uint8_t m_second = 0;
    float m_factor = 1;
    /// Value, small suit, large suit, and the value and small suit upside down.
    std::array<engine::Sprite*, 5> m_face{};
    CardPose m_pose;
};

} // namespace FIVESTARS
