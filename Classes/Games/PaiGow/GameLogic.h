#pragma once

// Two-card pai gow with 32 playing cards. Each hand has a type: sixteen exact pairs (the two red queens highest),
// then a queen with a nine, a queen with an eight and a two with an eight, five kinds of zero-point hands (type 1),
// and every other hand (type 2), whose strength is its points: the card values summed, the ace counting 6, modulo
// ten. A higher type wins; equal types compare points, and equal non-zero points the higher-ranked single card of
// each hand. A tie goes to the banker. The 3 of spades counts as the 3 of hearts, and 0x4F as the ace of spades.

#include "Classes/Games/PaiGow/Messages.h"

#include <cstdint>
#include <random>
#include <span>

namespace WENZHOUTWO {

class CGameLogic {
public:
    static constexpr std::array<std::uint8_t, 32> m_cbCardListData = kDeck;

    enum SortMode : int {
        ST_VALUE = 1,
        ST_LOGIC = 2,
    };

    static std::uint8_t GetCardValue(std::uint8_t card);
    /// The suit, 0 diamonds, 1 clubs, 2 hearts, 3 spades.
    static std::uint8_t GetCardColor(std::uint8_t card);
    /// The rank of a single card, 0-8, that breaks ties of equal points.
    static std::uint8_t GetCardLogicValue(std::uint8_t card);
    static std::uint8_t GetCardListPip(std::span<const std::uint8_t> cards);
    /// 1-22 for two cards (3 does not occur), 0 for any other count.
    static std::uint8_t GetCardType(std::span<const std::uint8_t> cards);
    /// Descending by value (`ST_VALUE`) or by rank; equal ones by card byte, descending.
    static void SortCardList(std::span<std::uint8_t> cards, int mode);
    /// 1 when the second hand wins, -1 when the first does, 0 for a tie or a count other than two.
    static int CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second);
    /// The column of the hand's type picture in the low byte (1, 4-22 for the types, 23-32 for points), the type
    /// in the byte above.
    static std::uint16_t GetCardTypeDraw(std::span<const std::uint8_t> cards);
    /// `buffer.size()` cards drawn from the deck without repeats.
    static void RandCardList(std::span<std::uint8_t> buffer, std::mt19937_64& random);
};

} // namespace WENZHOUTWO
