#pragma once

#include "engine/scene/Sprite.h"

/// A card's rest point and raised state with the moves between them, for card sprites of any face. A selected card
/// stands a little above its rest point; selecting a selected card lowers it again, and either clears its mask.
class CardPose {
public:
    /// How far a selected card stands above its rest point.
    static constexpr float kRaise = 15;
    static constexpr float kSelectSeconds = 0.15f;

    /// Stops the card's actions, makes the point its rest point and puts the card there.
    void setAbsolutePoint(engine::Node& card, engine::Vec2 point);
    /// Makes the point the rest point and moves the card there; running actions go on.
    void animMove(engine::Node& card, engine::Vec2 point, float seconds);
    /// Raises an unselected card or lowers a selected one; either way the mask (the child of that tag) goes.
    void select(engine::Node& card, int maskTag);
    void unselect(engine::Node& card);

    engine::Vec2 restPoint;
    bool selected = false;
};

/// Shows or hides the card's mask, its child of that tag.
void showCardMask(engine::Node& card, int maskTag, bool shown);
/// Whether the card's mask shows; true also when the card has none.
bool cardMasked(const engine::Node& card, int maskTag);
/// Mirrors the card and every sprite on it.
void flipCardX(engine::Sprite& card, bool flipped);
