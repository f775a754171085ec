#pragma once

// Baccarat's card points: a card counts its value, 10, J, Q and K count 0, and a hand's points are the sum kept
// modulo ten. From a round's two hands follow which of the eight areas win, the round's line in the history, and
// the tips told before a third card is dealt.

#include "Classes/Games/Baccarat/Messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>

namespace BACCARATNEW {

/// The history's natural or same-point code.
enum KingCode : std::uint8_t {
    kKingNone = 0,
    kKingPlayer = 3,
    kKingBanker = 4,
    kKingSamePoint = 5,
};

/// The eight winner flags: player natural, banker natural, same-point tie, player, banker, tie, player pair,
/// banker pair.
using WinnerFlags = std::array<bool, kAreaCount>;
/// For each area 0-7, its flag among the winner flags.
inline constexpr std::array<std::uint8_t, kAreaCount> AREA{3, 5, 4, 0, 1, 2, 6, 7};

/// The round as the history keeps it.
struct RoundOutcome {
    /// 0 the player won, 1 a tie, 2 the banker won.
    std::uint8_t result = 0;
    std::uint8_t king = kKingNone;
    bool playerPair = false;
    bool bankerPair = false;
};

/// The tips before the third cards; empty where no rule gives one.
struct DispatchTips {
    std::optional<std::string> player;
    std::optional<std::string> banker;
};

class CGameLogic {
public:
    /// Eight decks of the 52 cards 0x01-0x0D, 0x11-0x1D, 0x21-0x2D, 0x31-0x3D, one deck after another.
    static constexpr std::array<std::uint8_t, 416> m_cbCardListData = [] {
        std::array<std::uint8_t, 416> cards{};
        std::size_t next = 0;
        for (int deck = 0; deck < 8; ++deck)
            for (int suit = 0; suit < 4; ++suit)
                for (int value = 1; value <= 13; ++value)
                    cards[next++] = static_cast<std::uint8_t>(suit << 4 | value);
        return cards;
    }();

    static std::uint8_t GetCardValue(std::uint8_t card) { return card & 0x0F; }
    /// The card's value, 10 and above counting 0.
    static std::uint8_t GetCardPip(std::uint8_t card);
    /// The points of the cards: their pips summed modulo ten.
    static std::uint8_t GetCardListPip(std::span<const std::uint8_t> cards);
    /// A hand's points with its count of cards (at most its three slots).
    static std::uint8_t HandPoints(const HandCounts& counts, const TableCards& cards, std::size_t hand);

    static WinnerFlags DeduceWinner(const HandCounts& counts, const TableCards& cards);
    static RoundOutcome DeduceOutcome(const HandCounts& counts, const TableCards& cards);
    /// Whether the area wins with these flags.
    static bool AreaWins(const WinnerFlags& flags, std::uint8_t area) { return area < kAreaCount && flags[AREA[area]]; }
    static DispatchTips DispatchCardTips(const HandCounts& counts, const TableCards& cards);

    /// A shoe of eight decks, shuffled: the round's cards are dealt from its front.
    static std::array<std::uint8_t, 416> ShuffledShoe(std::mt19937_64& random);
    /// The cards of a round by the third-card rule, drawn in order from `shoe` (six cards at most).
    static void DealRound(std::span<const std::uint8_t> shoe, HandCounts& counts, TableCards& cards);
};

} // namespace BACCARATNEW
