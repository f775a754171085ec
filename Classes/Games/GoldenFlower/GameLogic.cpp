/*
 * Deals, sorts, classifies and compares three-card hands held as bytes, with the suit in the high
 * four bits and the face, 1 to 13, in the low four. Classification and the helpers above it rely
 * on cards sorted highest first, so a hand goes through `SortCardList` before `GetCardType`;
 * `CompareCard` does both on its own copies. Apart from the constant deck nothing is shared, and
 * the random generator belongs to the caller.
 */
#include "Classes/Games/GoldenFlower/GameLogic.h"

#include <algorithm>
#include <vector>

namespace SANSHUN {

namespace {

constexpr std::size_t kHand = 3;

// The suit stays in the high bits, unshifted: 0x31 gives 0x30. That is enough to test for equality
// and to rank suits.
std::uint8_t colourOf(std::uint8_t card) {
    return card & 0xF0;
}

// Needs three sorted cards. King, queen, jack are 13, 12, 11, each one less than the card before;
// ace, king, queen pass the same way because an ace counts 14.
bool isStraight(std::span<const std::uint8_t> cards) {
    const int first = CGameLogic::GetCardLogicValue(cards[0]);
    bool straight = true;
    for (std::size_t i = 1; i < kHand; ++i)
        straight = straight && CGameLogic::GetCardLogicValue(cards[i]) == first - static_cast<int>(i);
    // A-2-3 runs too, sorted as A, 3, 2.
    const bool lowAce =
        first == 14 && CGameLogic::GetCardLogicValue(cards[1]) == 3 && CGameLogic::GetCardLogicValue(cards[2]) == 2;
    return straight || lowAce;
}

/// The value a straight ranks by: its highest card, an A-2-3 counting as 3.
int straightTop(std::span<const std::uint8_t> cards) {
    // For a straight, an ace on top with a 2 at the end can only be A-2-3. Counting it as 3 puts
    // it below 4-3-2, whose top is 4.
    const int top = CGameLogic::GetCardLogicValue(cards[0]);
    return top == 14 && CGameLogic::GetCardLogicValue(cards[2]) == 2 ? 3 : top;
}

/// The pair's value and the odd card of a sorted pair.
std::pair<int, std::uint8_t> pairOf(std::span<const std::uint8_t> cards) {
    // Sorting puts equal values side by side, so the pair is either the first two cards or the
    // last two: 9-9-4 gives 9 and the 4, K-7-7 gives 7 and the king.
    const auto value = [&](std::size_t i) { return CGameLogic::GetCardLogicValue(cards[i]); };
    if (value(0) == value(1)) return {value(0), cards[2]};
    return {value(1), cards[0]};
}

} // namespace

// Index 0 becomes 0x01, index 14 becomes 0x12 and index 51 becomes 0x3D.
const std::array<std::uint8_t, CGameLogic::kDeckCount> CGameLogic::m_cbCardListData = [] {
    std::array<std::uint8_t, kDeckCount> deck{};
    for (std::size_t i = 0; i < kDeckCount; ++i)
        deck[i] = static_cast<std::uint8_t>((i / 13) << 4 | (i % 13 + 1));
    return deck;
}();

void CGameLogic::RandCardList(std::span<std::uint8_t> out, std::mt19937_64& random) {
    auto deck = m_cbCardListData;
    const std::size_t count = std::min(out.size(), kDeckCount);
    for (std::size_t i = 0; i < count; ++i) {
        // Draws from the cards still left, then fills the gap with the last of them, so no card
        // comes out twice. If the first draw is index 5, the card at 51 moves there and the next
        // draw covers 0 to 50 only. Entries of `out` past the 52nd are left untouched.
        const std::size_t r = random() % (kDeckCount - i);
        out[i] = deck[r];
        deck[r] = deck[kDeckCount - 1 - i];
    }
}

std::uint8_t CGameLogic::GetCardLogicValue(std::uint8_t card) {
    const std::uint8_t value = card & 0x0F;
    return value == 1 ? 14 : value;
}

void CGameLogic::SortCardList(std::span<std::uint8_t> cards) {
    if (cards.size() != kHand) return;
    std::sort(cards.begin(), cards.end(), [](std::uint8_t a, std::uint8_t b) {
        const auto va = GetCardLogicValue(a), vb = GetCardLogicValue(b);
        // Breaking ties by the whole byte puts the higher suit first, 0x39 before 0x19, so the
        // first card is also the one whose suit settles a tie in `CompareCard`.
        return va != vb ? va > vb : a > b;
    });
}

HandType CGameLogic::GetCardType(std::span<const std::uint8_t> cards) {
    if (cards.size() != kHand) return HandType::Single;
    const bool straight = isStraight(cards);
    const bool flush = colourOf(cards[0]) == colourOf(cards[1]) && colourOf(cards[1]) == colourOf(cards[2]);
    if (straight && flush) return HandType::StraightFlush;
    if (straight) return HandType::Straight;
    if (flush) return HandType::Flush;
    const auto v0 = GetCardLogicValue(cards[0]), v1 = GetCardLogicValue(cards[1]), v2 = GetCardLogicValue(cards[2]);
    if (v0 == v1 || v1 == v2 || v0 == v2) return v0 == v1 && v1 == v2 ? HandType::Triple : HandType::Pair;
    std::array<std::uint8_t, kHand> values{v0, v1, v2};
    std::sort(values.begin(), values.end());
    // Flushes, straights and equal values have already returned, so a 2-3-5 that gets here is of
    // mixed suits.
    if (values == std::array<std::uint8_t, kHand>{2, 3, 5}) return HandType::Special;
    return HandType::Single;
}

CompareResult CGameLogic::CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> next) {
    if (first.size() != kHand || next.size() != kHand) return CompareResult::Undecided;
    std::array<std::uint8_t, kHand> a{}, b{};
    std::copy(first.begin(), first.end(), a.begin());
    std::copy(next.begin(), next.end(), b.begin());
    SortCardList(a);
    SortCardList(b);
    HandType ta = GetCardType(a), tb = GetCardType(b);
    // These two checks must run while `Special` is still distinct. Its enum value, 7, is the
    // highest, so without the change to `Single` below it would beat every other type in the `ta >
    // tb` test.
    if (ta == HandType::Special && tb == HandType::Triple) return CompareResult::Wins;
    if (ta == HandType::Triple && tb == HandType::Special) return CompareResult::Loses;
    if (ta == HandType::Special) ta = HandType::Single;
    if (tb == HandType::Special) tb = HandType::Single;
    if (ta != tb) return ta > tb ? CompareResult::Wins : CompareResult::Loses;

    // Serves values and suits alike. Two hands dealt from one deck never end undecided: equal
    // ranks here mean first cards of equal value, and those differ in suit.
    const auto decide = [](int va, int vb) {
        return va == vb ? CompareResult::Undecided : va > vb ? CompareResult::Wins : CompareResult::Loses;
    };
    CompareResult result = CompareResult::Undecided;
    switch (ta) {
    case HandType::Straight:
    case HandType::StraightFlush: result = decide(straightTop(a), straightTop(b)); break;
    case HandType::Pair: {
        const auto [pa, oddA] = pairOf(a);
        const auto [pb, oddB] = pairOf(b);
        result = decide(pa, pb);
        // With equal pairs the odd card decides: K-9-9 beats 9-9-4 because 13 is above 4.
        if (result == CompareResult::Undecided) result = decide(GetCardLogicValue(oddA), GetCardLogicValue(oddB));
        break;
    }
    default: result = decide(GetCardLogicValue(a[0]), GetCardLogicValue(b[0])); break;
    }
    if (result != CompareResult::Undecided) return result;
    // Equal values: the suit of the highest card decides, spades highest.
    return decide(colourOf(a[0]), colourOf(b[0]));
}

} // namespace SANSHUN
