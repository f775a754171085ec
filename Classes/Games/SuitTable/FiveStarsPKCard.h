#pragma once

#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>

namespace FIVESTARS {

/// The suit table's card sprite: the card front with its value and suits drawn from the parts of "wxhh_card.plist",
/// in this table's suit order. A card whose value matches the second byte's low nibble (or of suit 0x50) is wild.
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

    void setCardMask();
    void clearCardMask();
    /// True also when the card has no mask.
    bool getIsMasked() const;

private:
    bool initCardTextrue();
    void resetCardTextrue();

    std::uint8_t m_card = 0;
    std::uint8_t m_second = 0;
    float m_factor = 1;
    /// Value, small suit, large suit, and the value and small suit upside down.
    std::array<engine::Sprite*, 5> m_face{};
};

} // namespace FIVESTARS
