/*
 * Fills the deck suit by suit, or-ing suit and value (0x20 | 11 gives 0x2B), which leaves indexes
 * 52 and 53 for the jokers.
 */
#include "Classes/Games/SuitTable/GameLogic.h"

namespace FIVESTARS {

std::array<std::uint8_t, CGameLogic::kDeckCards> CGameLogic::deck() {
    std::array<std::uint8_t, kDeckCards> cards{};
    std::size_t next = 0;
    for (std::uint8_t suit = 0; suit <= 0x30; suit += 0x10)
        for (std::uint8_t value = 1; value <= 13; ++value)
            cards[next++] = static_cast<std::uint8_t>(suit | value);
    cards[next++] = kSmallJoker;
    cards[next] = kBigJoker;
    return cards;
}

} // namespace FIVESTARS
