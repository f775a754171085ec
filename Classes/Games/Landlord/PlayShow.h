#pragma once

#include "Classes/Games/Landlord/AudioManager.h"
#include "Classes/Kit/CardByte.h"

#include <cstdint>
#include <span>

class CPKCardsController;

namespace engine {
class Node;
}

namespace LANDLORD {

/// How a play sounds and looks once its cards lie on the table: the seat's voice line, and the effect of its card
/// type with the effect's own sound.
class PlayShow {
public:
    /// "One card left", "two cards left", or the line of the cards' type, in `voice`.
    static void sayPlay(std::span<const CardByte> cards, std::size_t cardsLeft, Voice voice);
    /// The card-type effect over `parent` for the play of `seat`; `hand` is that seat's hand, whose played cards
    /// give a pair straight's width. Types without an effect show nothing.
    static void showEffect(engine::Node* parent, std::uint16_t seat, std::span<const CardByte> cards,
                           const CPKCardsController& hand);
};

} // namespace LANDLORD
