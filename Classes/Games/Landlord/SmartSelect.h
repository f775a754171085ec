#pragma once

#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Kit/CardByte.h"

#include <optional>
#include <span>
#include <vector>

namespace LANDLORD {

/// The hints for a hand against the cards on the table, in the order the tip button cycles through them: the
/// rocket alone when the hand is the two jokers.
std::vector<tagOutCardResult> searchPoker(std::span<const CardByte> hand, std::span<const CardByte> lastPlayed);

/// Whether `cards` may be played on `lastPlayed` (an empty list when leading): a valid shape that beats it.
bool canPlay(std::span<const CardByte> cards, std::span<const CardByte> lastPlayed);

/// Helps the player's taps and sweeps on the own hand: sometimes a touch means more than the cards it covered. Pure
/// logic on card lists; the view applies what it answers.
class SmartSelect {
public:
    /// The cards that should stand raised after the touch, or nothing to let the covered cards toggle as usual.
    /// `raised` stand raised before the touch, `touched` were covered by it (a sweep when several).
    static std::optional<CardList> choose(std::span<const CardByte> hand, std::span<const CardByte> raised,
                                          std::span<const CardByte> touched, std::span<const CardByte> lastPlayed);

    /// The longest run among ranks 3 to A in `cards`: singles of 5 ranks or more, pairs of 3 or more, triples of 2
    /// or more, the largest in cards and the first of equal size; empty when there is none.
    static CardList longestRun(std::span<const CardByte> cards);
};

} // namespace LANDLORD
