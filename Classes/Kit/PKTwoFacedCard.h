#pragma once

#include "Classes/Kit/PKCard.h"
#include "engine/scene/Action.h"

/// A card with a face and a back that turns over: one side turns away while the other turns in, 0.3 s in all.
class CPKTwoFacedCard : public engine::Node {
public:
    static constexpr float kHalfTurn = 0.15f;

    /// `wild` makes the face a wild card of its value.
    static engine::Ref<CPKTwoFacedCard> create(CardByte card, bool wild = false, float scale = 1);
    CPKTwoFacedCard() = default;

    void open(bool animated);
    void close(bool animated);
    bool isOpen() const { return m_face && m_face->isVisible(); }
    /// The face's rest point and the back's position.
    void setAbsolutePosition(engine::Vec2 point);
    /// Kept for callers that size cards; a two-faced card keeps its size.
    void setRelativeSize(engine::Size) {}

    CPKCard* face() const { return m_face; }
    engine::Sprite* back() const { return m_back; }

private:
    bool init(CardByte card, bool wild, float scale);
    void turn(engine::Node* coming, engine::Node* going, bool animated);

    CPKCard* m_face = nullptr;
    engine::Sprite* m_back = nullptr;
    engine::Ref<engine::FiniteTimeAction> m_openFlip;
    engine::Ref<engine::FiniteTimeAction> m_closeFlip;
};
