#pragma once

#include "Classes/Kit/CardByte.h"
#include "Classes/Kit/CardPose.h"
#include "engine/scene/Sprite.h"

#include <string>

/// A playing card drawn from the shared card atlas: a front with number and suit pictures, a joker, a wild card or
/// the back. It also knows the little a hand needs: a rest point, a raised (selected) state and a grey mask, and a
/// real card that may differ from the one shown (dealt face down, turned later).
class CPKCard : public engine::Sprite {
public:
    /// Tag of the grey mask among the card's children.
    static constexpr int kMaskTag = 30;
    /// How far a selected card stands above its rest point.
    static constexpr float kRaise = CardPose::kRaise;
    /// The back picture is drawn smaller and shown at this scale.
    static constexpr float kBackScale = 1.5384616f;

    /// Null only when the sprite cannot be made.
    static engine::Ref<CPKCard> createCard(CardByte card, CardByte wild = 0, float scale = 1);
    CPKCard() = default;

    /// Argument order: the real card, the shown card, the table's wild value.
    void setCardData(CardByte real, CardByte shown, CardByte wild);
    /// Turns the card to what it really is.
    void showRealCard();
    void showViewCard(CardByte shown);
    CardByte getRealCardData() const { return m_realCard; }
    CardByte getViewCardData() const { return m_shownCard; }
    CardByte getCardPoint() const { return cardbyte::point(m_shownCard); }
    CardByte getCardColor() const { return cardbyte::colour(m_shownCard); }

    /// Stops the card's actions, makes the point its rest point and puts it there.
    void setAbsolutePoint(engine::Vec2 point);
    /// The card's current position, like `getPosition`.
    engine::Vec2 getAbsolutePoint() const { return getPosition(); }
    /// Where the card rests when it is not raised.
    engine::Vec2 getRestPoint() const { return m_pose.restPoint; }
    /// Changes the rest point alone, for a move that the caller runs itself.
    void setRestPoint(engine::Vec2 point) { m_pose.restPoint = point; }
    /// Makes the point the rest point and moves there; running actions go on.
    void animMove(engine::Vec2 point, float duration);

    /// Raises an unselected card, or lowers a selected one; either way the mask goes.
    void selectCard();
    void unselectCard();
    void setIsSelected(bool selected) { m_pose.selected = selected; }
    bool getIsSelected() const { return m_pose.selected; }

    void setCardMask();
    void clearCardMask();
    /// True also when the card has no mask.
    bool getIsMasked() const;

    /// Mirrors the card and every sprite on it.
    void setFlipX(bool flipped);

    /// Adds the card atlas to the frame cache unless it is there.
    static void loadCardTextrue();
    bool initCardTextrue(CardByte card, CardByte wild, float scale);
    /// Builds the face from the shown card and the wild value.
    void resetCardTextrue();

    engine::Sprite* numberPicture() const { return m_number; }
    engine::Sprite* smallSuitPicture() const { return m_smallSuit; }
    engine::Sprite* bigSuitPicture() const { return m_bigSuit; }

private:
    void showBlankFront();

    engine::Sprite* m_number = nullptr;
    engine::Sprite* m_smallSuit = nullptr;
    engine::Sprite* m_bigSuit = nullptr;
    CardByte m_shownCard = 0;
    CardByte m_realCard = 0;
    CardByte m_wild = 0;
    float m_cardScale = 1;
    CardPose m_pose;
};
