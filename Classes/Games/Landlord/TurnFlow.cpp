/*
 * Lets only a hand of exactly one card skip the buttons; an empty hand gets ShowRow too.
 */
#include "Classes/Games/Landlord/TurnFlow.h"

#include "Classes/Games/Landlord/SmartSelect.h"

namespace LANDLORD {

OwnTurn TurnFlow::ownTurn(std::span<const CardByte> hand, bool newTurn) const {
    if (hand.size() != 1) return OwnTurn::ShowRow;
    if (!newTurn && !canPlay(hand, m_lastPlayed)) return OwnTurn::PassAtOnce;
    return OwnTurn::PlayLastCard;
}

} // namespace LANDLORD
