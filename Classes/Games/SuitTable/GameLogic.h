#pragma once

// The suit table's cards: a deck of 54, the four suits' 1-13 and the two jokers, one drawn a round. Pips count a
// card's value below 10 and nothing for 10 and above; a list's pips are their sum modulo 10.

#include "Classes/Games/SuitTable/Messages.h"

#include <array>
#include <cstdint>
#include <span>

namespace FIVESTARS {

class CGameLogic {
public:
    static constexpr std::size_t kDeckCards = 54;

    /// The deck in this table's suit order: spades, hearts, clubs, diamonds, then the small and the big joker.
    static std::array<std::uint8_t, kDeckCards> deck();
    static std::uint8_t GetCardPip(std::uint8_t card);
    static std::uint8_t GetCardListPip(std::span<const std::uint8_t> cards);
};

} // namespace FIVESTARS
