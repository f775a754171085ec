#pragma once

// Landlord is played by three with one deck and both jokers. Each is dealt 17 cards; the three left over lie face
// down until the bidding ends, and then go to the highest bidder, the landlord, who plays alone against the other
// two. The landlord leads; each player in turn either passes or plays a set of the same shape and size as the one on
// the table but higher, and after two passes the last to play leads again with any shape. Bombs (four of a rank)
// beat any other shape, a higher bomb beats a lower one, and the rocket (both jokers) beats everything. Whoever
// empties a hand first wins it for their side. Ranks run 3 < 4 < ... < K < A < 2 < small joker < big joker; suits only
// order equal ranks. The server deals, judges and scores; these rules sort, name shapes, compare and suggest plays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace LANDLORD {

/// Card bytes: the suit in the high nibble (0x00 diamonds to 0x30 spades), the value 1-13 in the low one;
/// 0x4E is the small joker and 0x4F the big one.
using CardByte = std::uint8_t;

inline constexpr std::size_t kMaxCount = 20;
inline constexpr std::size_t kFullCount = 54;
inline constexpr std::size_t kMaxHints = 255;
inline constexpr CardByte kSmallJoker = 0x4E;
inline constexpr CardByte kBigJoker = 0x4F;

/// The shapes a set of cards can have; the values travel in messages and pick voices and effects.
enum class CardType : std::uint8_t {
    Error = 0,
    Single = 1,
    Pair = 2,
    Triple = 3,
    Straight = 4,
    PairStraight = 5,
    TripleStraight = 6,
    TripleWithOne = 7,
    TripleWithPair = 8,
    FourWithTwo = 9,
    FourWithTwoPairs = 10,
    Bomb = 11,
    Rocket = 12,
};

/// How to sort: by rank, highest first, or by rank within groups of fours, triples, pairs and singles.
enum class SortKind : std::uint8_t { ByValue = 0, ByCount = 1 };

/// The groups of a list sorted by rank: each run of one rank goes into the group of its length, in list order.
struct tagAnalyseResult {
    std::uint8_t fourCount = 0;
    std::uint8_t threeCount = 0;
    std::uint8_t pairCount = 0;
    std::uint8_t singleCount = 0;
    std::array<CardByte, kMaxCount> fourCards{};
    std::array<CardByte, kMaxCount> threeCards{};
    std::array<CardByte, kMaxCount> pairCards{};
    std::array<CardByte, kMaxCount> singleCards{};
};

/// One suggested play.
struct tagOutCardResult {
    std::uint8_t cardCount = 0;
    std::array<CardByte, kMaxCount> cardData{};

    std::span<const CardByte> cards() const { return {cardData.data(), cardCount}; }
};

/// The rules as pure functions; the class keeps no state. Lists longer than 20 cards are no hand: they classify as
/// errors, beat nothing and find no hints.
class CGameLogic {
public:
    /// The deck, in suit order, then the small and the big joker.
    static constexpr std::array<CardByte, kFullCount> m_cbCardData = {
        0x01,        0x02,     0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, //
        0x11,        0x12,     0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, //
        0x21,        0x22,     0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, //
        0x31,        0x32,     0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, //
        kSmallJoker, kBigJoker};

    virtual ~CGameLogic() = default;

    /// The rank every comparison uses: 3-13 as they are, the ace 14, the two 15, the jokers 16 and 17.
    static std::uint8_t getCardLogicValue(CardByte card);
    /// Highest rank first, equal ranks with the larger byte first; `ByCount` then regroups.
    static void sortCardList(std::span<CardByte> cards, SortKind kind = SortKind::ByValue);
    /// `cards` must be sorted by value.
    static void analysebCardData(std::span<const CardByte> cards, tagAnalyseResult& result);
    /// `cards` must be sorted by value.
    static CardType getCardType(std::span<const CardByte> cards);
    /// Whether `next` may be played on `first`; both sorted by value.
    static bool compareCard(std::span<const CardByte> first, std::span<const CardByte> next);
    /// Same length and, sorted, the same values place by place (suits aside).
    static bool compareCardValue(std::span<const CardByte> a, std::span<const CardByte> b);
    /// Removes each of `removeCards` once from `cards`, closing the gaps and zeroing the freed tail; the first
    /// `cards.size() - removeCards.size()` bytes are then the rest. False, with `cards` unchanged, when a card is
    /// missing or `cards` is longer than a hand.
    static bool removeCard(std::span<const CardByte> removeCards, std::span<CardByte> cards);

    /// The smallest set of the turn's shape that beats it, without bombs; when leading, the lowest rank's cards.
    static bool searchNoBomb(std::span<const CardByte> hand, std::span<const CardByte> turn, tagOutCardResult& result);
    /// The smallest bomb that beats the turn, else the rocket.
    static bool searchBomb(std::span<const CardByte> hand, std::span<const CardByte> turn, tagOutCardResult& result);
    /// Whether a card of `cards` has the rank of one of the hand's fours, or is a joker of the hand's rocket.
    static bool isHaveBombCard(std::span<const CardByte> cards, const tagAnalyseResult& handAnalysis,
                               bool handHasRocket);
    /// The hints that the tip button cycles through, in order; returns how many were written (at most 255 and
    /// at most `results.size()`).
    static std::size_t searchOutCard(std::span<const CardByte> hand, std::span<const CardByte> turn,
                                     std::span<tagOutCardResult> results);

    /// The shape of a list in any order (a hint, a selection): classified on a sorted copy.
    static CardType getSortedCopyType(std::span<const CardByte> cards);
};

} // namespace LANDLORD
