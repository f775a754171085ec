#pragma once

// Golden flower: every player antes, gets three cards face down and in turn raises, follows, looks at his cards
// (after which his bets count double), compares his hand with another player's or gives up. The last player left,
// or the better hand at the showdown, takes the pot. Hands rank, lowest first: a single high card, a pair, a
// straight, a flush, a straight flush, three of a kind. The mixed-suit 2-3-5 is the lowest hand of all except
// against three of a kind, which it beats. The server judges; the client never compares hands.

#include <array>
#include <cstdint>
#include <random>
#include <span>

namespace SANSHUN {

enum class HandType : std::uint8_t {
    Single = 1,
    Pair = 2,
    Straight = 3,
    Flush = 4,
    StraightFlush = 5,
    Triple = 6,
    Special = 7,
};

/// What `CompareCard` decides.
enum class CompareResult : std::uint8_t {
    Loses = 0,
    Wins = 1,
    Undecided = 2,
};

class CGameLogic {
public:
    static constexpr std::size_t kDeckCount = 52;
    /// The deck in code order: diamonds, clubs, hearts, spades, each ace to king.
    static const std::array<std::uint8_t, kDeckCount> m_cbCardListData;

    virtual ~CGameLogic() = default;

    /// The first `out.size()` cards of a shuffled deck (at most 52).
    static void RandCardList(std::span<std::uint8_t> out, std::mt19937_64& random);
    /// 14 for an ace, else the face value.
    static std::uint8_t GetCardLogicValue(std::uint8_t card);
    /// Three cards, highest first; equal values by the whole byte. Other counts are left as they are.
    static void SortCardList(std::span<std::uint8_t> cards);
    /// The type of a sorted hand; anything but three cards is a single.
    static HandType GetCardType(std::span<const std::uint8_t> cards);
    /// Whether the first hand beats the next; both are copied and sorted first.
    static CompareResult CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> next);
};

} // namespace SANSHUN
