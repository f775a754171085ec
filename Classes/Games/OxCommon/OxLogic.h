#pragma once

// The ox rule of the seat ox games. A hand is five cards; it has an ox when three of them add up to a multiple of
// ten, and the other two then give its point: their sum modulo ten, where a multiple of ten is the top point,
// ox-ox (type 10). Picture cards and tens count ten, jokers (0x41 small, 0x42 big) count eleven. The servers decide
// every result; the clients judge hands only to show the badge, to point out the three cards of the ox and to say
// "ox" or "no ox" when a clock opens the hand for the player.
//
// The three games differ only in how a hand's type is found:
//   - `OXNEWFOUR` (four seats, banker grab): classic rules with special hands above ox-ox;
//   - `OXNEWTWO` (its twin): jokers are wild, and a hand whose other cards alone add up to a multiple of ten is 11;
//   - `OXTB` (six seats, compare-all): jokers are wild, and five picture cards are 12.

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace ox {

inline constexpr std::size_t kHandSize = 5;
inline constexpr std::size_t kDeckSize = 54;
inline constexpr std::uint8_t kSmallJoker = 0x41;
inline constexpr std::uint8_t kBigJoker = 0x42;

using Hand = std::array<std::uint8_t, kHandSize>;

/// Card types that the games name. Type 11 is a different hand under each rule set that has one.
enum CardTypeValue : std::uint8_t {
    OX_VALUE0 = 0,
    OX_OXOX = 10,
    /// Classic rules: every card a ten or a picture card, at least one ten.
    OX_FOUR_FLOWERS = 11,
    /// Jokers wild (kind 20): one or two jokers, and the other cards alone add up to a multiple of ten.
    OX_JOKER_OX = 11,
    OX_FIVE_FLOWERS = 12,
    OX_FIVE_SMALL = 13,
    OX_BOMB = 14,
};

/// What the three rule classes share: values, sorting, the split, the pay multiple and the comparison. A class
/// holds no state; every operation works on the caller's cards.
class OxRules {
public:
    static constexpr std::array<std::uint8_t, kDeckSize> m_cbCardListData{
        0x01,        0x02,     0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, //
        0x11,        0x12,     0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, //
        0x21,        0x22,     0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, //
        0x31,        0x32,     0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, //
        kSmallJoker, kBigJoker};

    virtual ~OxRules() = default;

    static std::uint8_t valueOf(std::uint8_t card) { return card & 0x0F; }
    static std::uint8_t suitOf(std::uint8_t card) { return card & 0xF0; }
    static bool isJoker(std::uint8_t card) { return suitOf(card) == 0x40; }

    /// Joker 11, picture cards 10, the others their face value.
    static std::uint8_t GetCardLogicValue(std::uint8_t card);
    /// The face value, jokers above the king (16 and 17).
    static std::uint8_t GetCardNewValue(std::uint8_t card);
    /// Descending by sort value; between equal values the higher suit first.
    static void SortCardList(std::span<std::uint8_t> cards);
    /// The first two cards whose removal leaves a multiple of ten go last, the other three first in their order;
    /// false, and the cards untouched, when there are none.
    static bool GetOxCard(std::span<std::uint8_t> cards);
    /// A joker, or logic values that add up to a multiple of ten.
    static bool IsIntValue(std::span<const std::uint8_t> cards);

    /// The hand's type under this class's rules; `out` (when given) receives the hand as three ox cards and the
    /// pair, where the rules say so.
    virtual std::uint8_t evaluate(std::span<const std::uint8_t> cards, std::uint8_t* out) const = 0;

    /// Pays 1 up to a point of 6, 2 for 7-9 and 3 from ox-ox on; 0 for a hand that is not five cards.
    std::uint8_t GetTimes(std::span<const std::uint8_t> cards) const;
    /// Whether `first` beats `next`; the flags say whether each player declared an ox.
    bool CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> next, bool firstOx,
                     bool nextOx) const;
    /// Draws `out.size()` cards (at most a deck) without putting any back.
    template <class Random> static void RandCardList(std::span<std::uint8_t> out, Random& random) {
        auto deck = m_cbCardListData;
        const std::size_t count = out.size() < kDeckSize ? out.size() : kDeckSize;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t left = kDeckSize - i;
            const std::size_t at = static_cast<std::size_t>(random() % left);
            out[i] = deck[at];
            deck[at] = deck[left - 1];
        }
    }
};

/// The values that the raised cards show, in hand order: each card's face value (at most 10), then for each joker
/// what lifts the sum so far to the next multiple of ten (nothing from 30 on).
std::vector<std::uint8_t> selectedValues(std::span<const std::uint8_t> hand, std::span<const bool> raised);
/// Where in `hand` the first three cards of a split `order` stand, ascending.
std::array<std::uint8_t, 3> promptPositions(std::span<const std::uint8_t> hand, std::span<const std::uint8_t> order);

/// The type of a five-card hand under the wild-joker rules; `fiveFlowers` gives five picture cards 12 (the
/// compare-all game), otherwise a joker hand whose other cards add up to a multiple of ten is 11.
std::uint8_t wildCardType(std::span<const std::uint8_t> cards, std::uint8_t* out, bool fiveFlowers);
/// The classic type, with bombs, five small, five and four flowers.
std::uint8_t classicCardType(std::span<const std::uint8_t> cards);

} // namespace ox

namespace OXNEWFOUR {
class CGameLogic : public ox::OxRules {
public:
    std::uint8_t GetCardType(std::span<const std::uint8_t> cards) const { return ox::classicCardType(cards); }
    std::uint8_t evaluate(std::span<const std::uint8_t> cards, std::uint8_t*) const override {
        return GetCardType(cards);
    }
};
} // namespace OXNEWFOUR

namespace OXNEWTWO {
class CGameLogic : public ox::OxRules {
public:
    std::uint8_t GetCardType(std::span<const std::uint8_t> cards, std::uint8_t* out = nullptr) const {
        return ox::wildCardType(cards, out, false);
    }
    std::uint8_t evaluate(std::span<const std::uint8_t> cards, std::uint8_t* out) const override {
        return GetCardType(cards, out);
    }
};
} // namespace OXNEWTWO

namespace OXTB {
class CGameLogic : public ox::OxRules {
public:
    std::uint8_t GetCardType(std::span<const std::uint8_t> cards, std::uint8_t* out = nullptr) const {
        return ox::wildCardType(cards, out, true);
    }
    std::uint8_t evaluate(std::span<const std::uint8_t> cards, std::uint8_t* out) const override {
        return GetCardType(cards, out);
    }
};
} // namespace OXTB
