#pragma once

// The suit table's cards: a deck of 54, the four suits' 1-13 and the two jokers, one drawn a round. Pips count a
// card's value below 10 and nothing for 10 and above; a list's pips are their sum modulo 10.

#include "Classes/Games/Baccarat/GameLogic.h"
#include "Classes/Games/SuitTable/Messages.h"

#include <array>
#include <cstdint>
#include <span>

namespace FIVESTARS {

class CGameLogic {
public:
    static constexpr std::size_t kDeckCards = 54;
    /// The card table the logic carries, eight 52-card decks; the round draws from `deck` instead.
    static constexpr const auto& m_cbCardListData = BACCARATNEW::CGameLogic::m_cbCardListData;

    /// The deck in this table's suit order: spades, hearts, clubs, diamonds, then the small and the big joker.
    static std::array<std::uint8_t, kDeckCards> deck();
    static std::uint8_t GetCardPip(std::uint8_t card) { return BACCARATNEW::CGameLogic::GetCardPip(card); }
    static std::uint8_t GetCardListPip(std::span<const std::uint8_t> cards) {
        return BACCARATNEW::CGameLogic::GetCardListPip(cards);
    }
    /// Kept for a table that shuffles on the client: the cards come from the server, so it leaves the list as it is.
    static void RandCardList(std::span<std::uint8_t>) {}
};

/// A process-wide block of game data, zeroed when first used.
class CGameData {
public:
    static constexpr std::size_t kSize = 256;

    static CGameData& shared() {
        static CGameData data;
        return data;
    }
    std::array<std::uint8_t, kSize>& block() { return m_block; }

private:
    CGameData() = default;

    std::array<std::uint8_t, kSize> m_block{};
};

} // namespace FIVESTARS
