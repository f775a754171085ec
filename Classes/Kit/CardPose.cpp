/*
 * Moves a card between its rest point and a raised place above it. Both targets come from
 * restPoint, not from the card's current position, so a tap in mid-move still ends at an exact
 * place.
 */
#include "Classes/Kit/CardPose.h"

#include "engine/scene/NodeActions.h"

void CardPose::setAbsolutePoint(engine::Node& card, engine::Vec2 point) {
    card.stopAllActions();
    restPoint = point;
    card.setPosition(point);
}

void CardPose::animMove(engine::Node& card, engine::Vec2 point, float seconds) {
    restPoint = point;
    card.runAction(engine::MoveTo::create(seconds, point));
}

void CardPose::select(engine::Node& card, int maskTag) {
    if (selected) {
        unselect(card);
    } else {
        // Ends a move still under way, which would otherwise compete for the position. A rest
        // point at y 20 gives a target of y 35.
        card.stopAllActions();
        card.runAction(engine::MoveTo::create(kSelectSeconds, restPoint + engine::Vec2{0, kRaise}));
        selected = true;
    }
    showCardMask(card, maskTag, false);
}

void CardPose::unselect(engine::Node& card) {
    if (!selected) return;
    card.stopAllActions();
    card.runAction(engine::MoveTo::create(kSelectSeconds, restPoint));
    selected = false;
}

void showCardMask(engine::Node& card, int maskTag, bool shown) {
    if (engine::Node* mask = card.getChildByTag(maskTag)) mask->setVisible(shown);
}

bool cardMasked(const engine::Node& card, int maskTag) {
    const engine::Node* mask = card.getChildByTag(maskTag);
    return !mask || mask->isVisible();
}

void flipCardX(engine::Sprite& card, bool flipped) {
    // The qualified name picks the base version: CPKCard::setFlipX calls this function, so a
    // virtual call would come straight back here.
    card.engine::Sprite::setFlipX(flipped);
    for (const auto& child : card.getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) sprite->engine::Sprite::setFlipX(flipped);
}
