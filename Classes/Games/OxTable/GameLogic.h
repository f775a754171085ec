#pragma once

// Ox, five cards a hand. Card values count 1-10 (the court cards 10). A hand has an ox when three of its cards sum
// to a multiple of ten; the other two then give its points, 1-9 or a full ten (ox-ox). The two jokers are wild:
// a joker is first tried as a ten, which gives ox-ox of its own kind (types 15 and 16), and otherwise takes
// the value 1-9 that makes the best hand. An area beats the banker with a higher type; equal types go to the
// highest card, then its suit. A win pays the type's multiple: ox n pays n, ox-ox 10, no ox 1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace DAZEZIRE {

class CGameLogic {
public:
    static constexpr std::uint8_t kSmallJoker = 0x41;
    static constexpr std::uint8_t kBigJoker = 0x42;
    /// A joker tried as the value v is written 0x50 + v (small) or 0x60 + v (big) inside the logic.
    static constexpr std::uint8_t kSmallStandIn = 0x50;
    static constexpr std::uint8_t kBigStandIn = 0x60;

    enum HandType : std::uint8_t {
        OX_NONE = 0,
        OX_1 = 3,
        OX_9 = 11,
        OX_OX = 12,
        OX_SMALL_JOKER = 15,
        OX_BIG_JOKER = 16,
    };

    /// Sort kinds of `SortCardList`.
    enum SortKind : std::uint8_t {
        ST_VALUE = 1,
        ST_ORDER = 3,
        ST_LOGIC = 0,
    };

    /// The 54 cards.
    static const std::array<std::uint8_t, 54> m_cbCardListData;

    /// Ox points (1-10, 0 for none) as a hand type.
    static std::uint8_t RetType(std::uint8_t points);
    /// The value a card counts in the sums: jokers 10, court cards 10, a stand-in its value.
    static std::uint8_t GetCardLogicValueEx(std::uint8_t card);
    /// The card's rank for the highest card: jokers above the king (small 16, big 17).
    static std::uint8_t GetCardNewValue(std::uint8_t card);
    /// The value for sorting: jokers 11.
    static std::uint8_t GetCardLogicValue(std::uint8_t card);
    /// Descending by the kind's value; equal values by the whole byte, descending.
    static void SortCardList(std::span<std::uint8_t> cards, std::uint8_t kind);

    /// Points of a hand without wild cards; `arrangement`, when given, receives the ox's three cards, then the two
    /// that give the points.
    static std::uint8_t GetOxType(std::span<const std::uint8_t> cards, std::span<std::uint8_t> arrangement = {});
    /// The hand's type with the jokers wild; 0 unless five cards are given.
    static std::uint8_t GetCardTypeEx(std::span<const std::uint8_t> cards, std::span<std::uint8_t> arrangement = {});
    /// 1 when the area beats the banker, -1 when the banker wins, 0 unless both hands have five cards; `multiple`
    /// receives the winner's multiple.
    static int CompareCard(std::span<const std::uint8_t> banker, std::span<const std::uint8_t> area,
                           std::uint8_t* multiple = nullptr);
    /// What a hand type pays.
    static std::uint8_t Multiple(std::uint8_t type);

private:
    static void sortHalves(std::span<std::uint8_t> arrangement);
};

} // namespace DAZEZIRE
