/*
 * Builds a card from two child nodes, face and back, and turns it by running one flip on each at
 * the same time. Both open and close go through turn, with the sides exchanged. The two flips are
 * made once in init and reused, so a turn first stops whatever its sides are running.
 */
#include "Classes/Kit/PKTwoFacedCard.h"

#include "Classes/Kit/CardFlip.h"
#include "engine/scene/NodeActions.h"

engine::Ref<CPKTwoFacedCard> CPKTwoFacedCard::create(CardByte card, bool wild, float scale) {
    auto result = engine::make<CPKTwoFacedCard>();
    if (!result->init(card, wild, scale)) return nullptr;
    return result;
}

bool CPKTwoFacedCard::init(CardByte card, bool wild, float scale) {
    auto face = CPKCard::createCard(card, wild ? 1 : 0, scale);
    // A card without a face makes create return null, so callers have to check the result.
    if (!face) return false;
    m_face = face;
    m_face->setAnchorPoint({0.5f, 0.5f});
    addChild(face);
    auto back = engine::Sprite::createWithSpriteFrameName("card_back_normal.png");
    m_back = back;
    // The back picture is drawn smaller than the front, as the card sprite shows it.
    m_back->setScale(scale * CPKCard::kBackScale);
    addChild(back);
    m_openFlip = engine::Sequence::create(engine::DelayTime::create(kHalfTurn), engine::Show::create(),
                                          CardFlip::create(kHalfTurn, 270, 360));
    m_closeFlip = engine::Sequence::create(CardFlip::create(kHalfTurn, 0, 90), engine::Hide::create(),
                                           engine::DelayTime::create(kHalfTurn));
    // Comes last because turn needs both sides; a new card starts face down.
    close(false);
    return true;
}

void CPKTwoFacedCard::turn(engine::Node* coming, engine::Node* going, bool animated) {
    coming->stopAllActions();
    going->stopAllActions();
    // Face on, each side is as wide as it is scaled high.
    for (engine::Node* side : {coming, going})
        side->setScaleX(side->getScaleY());
    if (!animated) {
        coming->setVisible(true);
        going->setVisible(false);
        return;
    }
    // The coming side stays hidden for the first 0.15 s, until the going side has turned edge on.
    // isOpen therefore changes halfway through an animated turn.
    coming->setVisible(false);
    going->setVisible(true);
    going->runAction(m_closeFlip);
    coming->runAction(m_openFlip);
}

void CPKTwoFacedCard::open(bool animated) {
    turn(m_face, m_back, animated);
}

void CPKTwoFacedCard::close(bool animated) {
    turn(m_back, m_face, animated);
}

void CPKTwoFacedCard::setAbsolutePosition(engine::Vec2 point) {
    m_face->setAbsolutePoint(point);
    m_back->setPosition(point);
}
