/*
 * Judges five-card hands by finding three cards that add up to a multiple of ten, reading the
 * point from the other two and mapping it to a type. The wild path sorts a copy of the hand into
 * `Sorted`, and `wildSplit` picks a search by how many cards count ten or more. The classic path
 * tests the special hands first, then tries the pairs. `OxRules` supplies values and sorting to
 * both, and reaches them through the virtual `evaluate` when it pays or compares. The searches
 * rely on the descending order that `SortCardList` gives.
 */
#include "Classes/Games/OxCommon/OxLogic.h"

#include <algorithm>
#include <optional>

namespace ox {
namespace {

constexpr std::uint8_t kTenValue = 10;
constexpr std::uint8_t kJokerValue = 11;

bool isTenMultiple(unsigned sum) {
    return sum % 10 == 0;
}

/// A sorted copy of a five-card hand and what the wild search reads of it.
struct Sorted {
    // Descending, so jokers stand first, then the cards that count ten, then the small ones; the
    // searches pick positions on that basis.
    Hand c{};
    std::array<std::uint8_t, kHandSize> l{};

    // Reads five cards without a length check, so the size has to be tested before, as
    // `wildCardType` does.
    explicit Sorted(std::span<const std::uint8_t> cards) {
        std::copy_n(cards.begin(), kHandSize, c.begin());
        OxRules::SortCardList(c);
        for (std::size_t i = 0; i < kHandSize; ++i)
            l[i] = OxRules::GetCardLogicValue(c[i]);
    }
    std::uint8_t point(std::size_t a, std::size_t b) const { return static_cast<std::uint8_t>((l[a] + l[b]) % 10); }
    bool joker(std::size_t i) const { return l[i] == kJokerValue; }
    // Takes at most five positions, all distinct, so that the result stays a permutation of the
    // hand.
    Hand order(std::initializer_list<std::size_t> at) const {
        Hand hand{};
        std::size_t i = 0;
        for (const std::size_t p : at)
            hand[i++] = c[p];
        return hand;
    }
};

/// A found split: its type and the hand in the order the split reads.
struct Split {
    std::uint8_t type = 0;
    Hand hand{};
};

// A pair such as 7 and 3 has point 0, which as a type would read as no ox.
std::uint8_t typeOfPoint(std::uint8_t point) {
    return point == 0 ? std::uint8_t{OX_OXOX} : point;
}

/// The two positions of {1, 2, 3, 4} other than `a` and `b`, ascending.
std::array<std::size_t, 2> restOfFour(std::size_t a, std::size_t b) {
    // `a` and `b` must differ: equal ones would leave three positions for two slots. The callers
    // skip such pairs first.
    std::array<std::size_t, 2> rest{};
    std::size_t n = 0;
    for (std::size_t p = 1; p <= 4; ++p)
        if (p != a && p != b) rest[n++] = p;
    return rest;
}

// The three searches of a hand whose first card is a joker; the others are positions 1-4.

std::optional<Split> jokerInPair(const Sorted& s) {
    // Three cards that make the ox without the joker leave it free to complete the fourth card,
    // hence ox-ox. For joker, 9, 8, 4, 3 the triple 9 + 8 + 3 = 20 gives the order 9, 8, 3, joker,
    // 4.
    for (std::size_t a = 1; a <= 4; ++a)
        for (std::size_t b = 1; b <= 4; ++b)
            for (std::size_t c = 1; c <= 4; ++c) {
                if (a == b || a == c || b == c || !isTenMultiple(s.l[a] + s.l[b] + s.l[c])) continue;
                // Positions 1 to 4 add up to 10, so this is the one left over.
                const std::size_t r = 10 - a - b - c;
                return Split{OX_OXOX, s.order({a, b, c, 0, r})};
            }
    return std::nullopt;
}

std::optional<Split> tenPair(const Sorted& s) {
    // Here the joker completes the other two cards to an ox, so a pair that makes ten is enough.
    for (std::size_t a = 1; a <= 4; ++a)
        for (std::size_t b = 1; b <= 4; ++b) {
            if (a == b || !isTenMultiple(s.l[a] + s.l[b])) continue;
            const auto rest = restOfFour(a, b);
            return Split{OX_OXOX, s.order({0, rest[0], rest[1], a, b})};
        }
    return std::nullopt;
}

Split bestPair(const Sorted& s) {
    // The joker makes an ox of whichever two cards are left, so the highest pair wins: joker, 9,
    // 8, 5, 4 gives 5 + 4 = 9. A pair of point 0 cannot pass the test below, so the ox-ox searches
    // have to run before this one.
    Split kept{OX_VALUE0, s.c};
    std::uint8_t keptPoint = 0;
    for (std::size_t a = 1; a <= 4; ++a)
        for (std::size_t b = 1; b <= 4; ++b) {
            if (a == b || s.point(a, b) <= keptPoint) continue;
            keptPoint = s.point(a, b);
            const auto rest = restOfFour(a, b);
            kept = Split{keptPoint, s.order({0, rest[0], rest[1], a, b})};
        }
    return kept;
}

/// Every ordered triple of distinct positions whose values make a multiple of ten; ox-ox ends the search, a point
/// replaces the kept one when it is not lower.
std::optional<Split> generalSearch(const Sorted& s) {
    // `wildSplit` gets here without jokers. Each ox then leaves the hand's total modulo ten as its
    // point, so the splits differ in card order but not in point: 8, 7, 5, 4, 1 totals 25 and
    // gives 5 both with 8 + 7 + 5 and with 5 + 4 + 1.
    std::optional<Split> kept;
    for (std::size_t i = 0; i < kHandSize; ++i)
        for (std::size_t j = 0; j < kHandSize; ++j)
            for (std::size_t k = 0; k < kHandSize; ++k) {
                if (i == j || i == k || j == k || !isTenMultiple(s.l[i] + s.l[j] + s.l[k])) continue;
                std::array<std::size_t, 2> rest{};
                std::size_t n = 0;
                for (std::size_t p = 0; p < kHandSize; ++p)
                    if (p != i && p != j && p != k) rest[n++] = p;
                const std::uint8_t point = s.point(rest[0], rest[1]);
                const Hand hand = s.order({i, j, k, rest[0], rest[1]});
                if (point == 0) return Split{OX_OXOX, hand};
                if (!kept || point >= kept->type) kept = Split{point, hand};
            }
    return kept;
}

// The order of the cases matters: the special types come first, and each count of tens fixes which
// positions hold them.
Split wildSplit(const Sorted& s, bool fiveFlowers) {
    const auto jokers = static_cast<std::size_t>(
        std::count_if(s.l.begin(), s.l.end(), [](std::uint8_t l) { return l == kJokerValue; }));
    // Jokers are counted here as well, since 11 passes the test.
    const auto tens =
        static_cast<std::size_t>(std::count_if(s.l.begin(), s.l.end(), [](std::uint8_t l) { return l >= kTenValue; }));
    const Hand jokerFirst = s.order({0, 3, 4, 1, 2});

    if (fiveFlowers) {
        // The low nibble of a joker is 1 or 2, so a hand with a joker fails this test.
        if (std::all_of(s.c.begin(), s.c.end(), [](std::uint8_t card) { return OxRules::valueOf(card) >= 11; }))
            return {OX_FIVE_FLOWERS, s.c};
    } else {
        // Tested before ox-ox so that the higher type wins: joker, K, 5, 3, 2 has 10 + 5 + 3 + 2 =
        // 20 and becomes 11.
        if ((jokers == 1 && isTenMultiple(s.l[1] + s.l[2] + s.l[3] + s.l[4])) ||
            (jokers == 2 && isTenMultiple(s.l[2] + s.l[3] + s.l[4])))
            return {OX_JOKER_OX, jokerFirst};
    }
    if (tens >= 3) {
        // Positions 1 and 2 hold tens or a second joker and make the pair, while the first joker
        // completes the two low cards.
        if (s.joker(0)) return {OX_OXOX, jokerFirst};
        // Three tens are the ox by themselves; K, Q, 10, 7, 5 leaves 7 + 5 = 12, point 2.
        return {typeOfPoint(s.point(3, 4)), s.c};
    }
    if (tens == 2) {
        if (s.joker(0) && s.joker(1)) return {OX_OXOX, jokerFirst};
        if (s.joker(0)) {
            // `tenPair` is not needed here: two small cards that make ten also make twenty with
            // the ten at position 1, which this search finds.
            if (auto found = jokerInPair(s)) return *found;
            return bestPair(s);
        }
        if (isTenMultiple(s.l[2] + s.l[3] + s.l[4])) return {OX_OXOX, s.order({2, 3, 4, 0, 1})};
        std::optional<Split> kept;
        for (std::size_t a = 2; a <= 4; ++a)
            for (std::size_t b = 2; b <= 4; ++b) {
                if (a == b || !isTenMultiple(s.l[a] + s.l[b])) continue;
                // Positions 2 to 4 add up to 9, so this is the third of them. In K, Q, 7, 6, 4 one
                // ten joins 6 + 4, and the other stays with the 7 for point 7.
                const std::size_t r = 9 - a - b;
                const auto point = static_cast<std::uint8_t>(s.l[r] % 10);
                if (!kept || point >= kept->type) kept = Split{point, s.order({0, a, b, 1, r})};
            }
        return kept.value_or(Split{OX_VALUE0, s.c});
    }
    if (tens == 1 && s.joker(0)) {
        // The two ox-ox searches must fail before `bestPair` may settle for a lower point.
        if (auto found = jokerInPair(s)) return *found;
        if (auto found = tenPair(s)) return *found;
        return bestPair(s);
    }
    if (tens == 1) {
        std::optional<Split> kept;
        for (std::size_t a = 1; a <= 4; ++a)
            for (std::size_t b = 1; b <= 4; ++b) {
                // The ten at position 0 needs two cards that make ten: K, 7, 6, 3, 2 takes 7 + 3
                // and leaves 6 + 2 = 8.
                if (a == b || !isTenMultiple(s.l[a] + s.l[b])) continue;
                const auto rest = restOfFour(a, b);
                const std::uint8_t point = s.point(rest[0], rest[1]);
                const Hand hand = s.order({0, b, a, rest[0], rest[1]});
                if (point == 0) return {OX_OXOX, hand};
                if (!kept || point >= kept->type) kept = Split{point, hand};
            }
        // Without such a pair the ten can still stand behind an ox of three small cards, as in K,
        // 5, 3, 2, 1, so the general search follows.
        if (kept) return *kept;
    }
    return generalSearch(s).value_or(Split{OX_VALUE0, s.c});
}

} // namespace

std::uint8_t OxRules::GetCardLogicValue(std::uint8_t card) {
    // Goes first because the low nibble of 0x41 is 1 and would count as an ace.
    if (isJoker(card)) return kJokerValue;
    const std::uint8_t value = valueOf(card);
    return value > kTenValue ? kTenValue : value;
}

std::uint8_t OxRules::GetCardNewValue(std::uint8_t card) {
    return static_cast<std::uint8_t>(valueOf(card) + (isJoker(card) ? 15 : 0));
}

void OxRules::SortCardList(std::span<std::uint8_t> cards) {
    const auto before = [](std::uint8_t a, std::uint8_t b) {
        const std::uint8_t va = GetCardNewValue(a);
        const std::uint8_t vb = GetCardNewValue(b);
        // With equal values the bytes differ in the suit nibble alone, so comparing them whole
        // compares suits.
        return va > vb || (va == vb && a > b);
    };
    // Each pass sinks the lowest remaining card to `last - 1`; a pass without a swap ends the
    // sort.
    for (std::size_t last = cards.size(); last > 1; --last) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < last; ++i) {
            if (before(cards[i + 1], cards[i])) {
                std::swap(cards[i], cards[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

bool OxRules::GetOxCard(std::span<std::uint8_t> cards) {
    // Jokers count a fixed 11 here and are not wild. Taking a pair from the total tests the rest:
    // K, 5, 7, 3, 2 totals 27, K and 7 leave 10, and the hand becomes 5, 3, 2, K, 7.
    unsigned sum = 0;
    for (const std::uint8_t card : cards)
        sum += GetCardLogicValue(card);
    sum &= 0xFF;
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const unsigned rest = (sum - GetCardLogicValue(cards[i]) - GetCardLogicValue(cards[j])) & 0xFF;
            if (!isTenMultiple(rest)) continue;
            std::array<std::uint8_t, kHandSize> reordered{};
            std::size_t n = 0;
            for (std::size_t k = 0; k < cards.size() && n < kHandSize; ++k)
                if (k != i && k != j) reordered[n++] = cards[k];
            // Saved before the copy below, which overwrites the front of `cards` and may cover
            // these two positions.
            const std::uint8_t first = cards[i];
            const std::uint8_t second = cards[j];
            std::copy_n(reordered.begin(), n, cards.begin());
            cards[n] = first;
            cards[n + 1] = second;
            return true;
        }
    return false;
}

bool OxRules::IsIntValue(std::span<const std::uint8_t> cards) {
    // No cards at all add up to 0, which passes as a multiple of ten.
    std::uint8_t sum = 0;
    for (const std::uint8_t card : cards) {
        if (isJoker(card)) return true;
        sum = static_cast<std::uint8_t>(sum + GetCardLogicValue(card));
    }
    return isTenMultiple(sum);
}

std::uint8_t OxRules::GetTimes(std::span<const std::uint8_t> cards) const {
    if (cards.size() != kHandSize) return 0;
    const std::uint8_t type = evaluate(cards, nullptr);
    if (type >= OX_OXOX) return 3;
    return type >= 7 ? 2 : 1;
}

bool OxRules::CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> next, bool firstOx,
                          bool nextOx) const {
    // A declared ox beats an undeclared one whatever the cards are. Types count when both
    // declared; equal types, or two hands without an ox, fall through to the highest card.
    if (firstOx != nextOx) return firstOx;
    if (firstOx) {
        const std::uint8_t a = evaluate(first, nullptr);
        const std::uint8_t b = evaluate(next, nullptr);
        if (a != b) return a > b;
    }
    if (first.empty() || next.empty()) return !first.empty();
    Hand a{};
    Hand b{};
    const std::size_t na = std::min(first.size(), kHandSize);
    const std::size_t nb = std::min(next.size(), kHandSize);
    std::copy_n(first.begin(), na, a.begin());
    std::copy_n(next.begin(), nb, b.begin());
    SortCardList(std::span(a).first(na));
    SortCardList(std::span(b).first(nb));
    const std::uint8_t va = GetCardNewValue(a[0]);
    const std::uint8_t vb = GetCardNewValue(b[0]);
    if (va == vb) return suitOf(a[0]) > suitOf(b[0]);
    // A joker on top loses to a plain top card in spite of its higher sort value; between two
    // jokers the big one wins below.
    if (isJoker(a[0]) != isJoker(b[0])) return !isJoker(a[0]);
    return va > vb;
}

std::vector<std::uint8_t> selectedValues(std::span<const std::uint8_t> hand, std::span<const bool> raised) {
    std::vector<std::uint8_t> values;
    unsigned sum = 0;
    const std::size_t count = std::min(hand.size(), raised.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Plain cards go first because a joker's value depends on their whole sum, so jokers end
        // up last in the result.
        if (!raised[i] || OxRules::isJoker(hand[i])) continue;
        const auto value = std::min<std::uint8_t>(OxRules::valueOf(hand[i]), kTenValue);
        values.push_back(value);
        sum += value;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!raised[i] || !OxRules::isJoker(hand[i])) continue;
        // A sum already on a multiple of ten moves on by a full ten: a 7 with two jokers gives 3
        // (7 to 10), then 10 (10 to 20).
        const unsigned lifted = sum >= 30 ? sum : (sum / 10 + 1) * 10;
        values.push_back(static_cast<std::uint8_t>(lifted - sum));
        sum = lifted;
    }
    return values;
}

std::array<std::uint8_t, 3> promptPositions(std::span<const std::uint8_t> hand, std::span<const std::uint8_t> order) {
    // A card of `order` that `hand` does not hold leaves its slot at 0.
    std::array<std::uint8_t, 3> positions{};
    std::array<bool, kHandSize> used{};
    for (std::size_t k = 0; k < positions.size() && k < order.size(); ++k)
        for (std::size_t i = 0; i < hand.size() && i < kHandSize; ++i)
            if (!used[i] && hand[i] == order[k]) {
                // Keeps two equal cards of `order` from claiming the same position.
                used[i] = true;
                positions[k] = static_cast<std::uint8_t>(i);
                break;
            }
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::uint8_t classicCardType(std::span<const std::uint8_t> cards) {
    if (cards.size() != kHandSize) return OX_VALUE0;
    Hand c{};
    std::copy_n(cards.begin(), kHandSize, c.begin());
    OxRules::SortCardList(c);
    const auto v = [&c](std::size_t i) { return OxRules::valueOf(c[i]); };
    // In a sorted hand four equal values stand at 0-3 or 1-4. Tested first, so four aces and a 2
    // are a bomb although they add up to 6.
    if (v(0) == v(3) || v(1) == v(4)) return OX_BOMB;

    std::uint8_t small = 0;
    int faces = 0;
    int tens = 0;
    for (std::size_t i = 0; i < kHandSize; ++i) {
        const std::uint8_t value = v(i);
        if (value >= 1 && value <= 6) {
            small = static_cast<std::uint8_t>(small + value);
        } else if (value >= 7 && value <= 10) {
            // Puts the total past the limit of 10 for good: later cards add to it or set it to 15
            // again.
            small = 15;
            if (value == 10) ++tens;
        } else if (value >= 11) {
            small = 15;
            ++faces;
        }
    }
    if (small <= 10) return OX_FIVE_SMALL;
    if (faces == 5) return OX_FIVE_FLOWERS;
    if (faces + tens == 5) return OX_FOUR_FLOWERS;

    std::uint8_t sum = 0;
    for (const std::uint8_t card : c)
        sum = static_cast<std::uint8_t>(sum + OxRules::GetCardLogicValue(card));
    for (std::size_t i = 0; i < kHandSize; ++i)
        for (std::size_t j = i + 1; j < kHandSize; ++j) {
            const std::uint8_t li = OxRules::GetCardLogicValue(c[i]);
            const std::uint8_t lj = OxRules::GetCardLogicValue(c[j]);
            if (!isTenMultiple(static_cast<std::uint8_t>(sum - li - lj))) continue;
            const int s = li + lj;
            // Two tens give 20 - 10 = 10 and a sum of 10 stays, so ox-ox needs no mapping from 0;
            // 7 + 6 = 13 gives 3.
            return static_cast<std::uint8_t>(s <= 10 ? s : s - 10);
        }
    return OX_VALUE0;
}

std::uint8_t wildCardType(std::span<const std::uint8_t> cards, std::uint8_t* out, bool fiveFlowers) {
    if (cards.size() != kHandSize) return OX_VALUE0;
    const Sorted sorted(cards);
    const Split split = wildSplit(sorted, fiveFlowers);
    // Needs room for five cards and is written even without an ox; a wrong card count returns
    // earlier and leaves it alone.
    if (out) std::copy(split.hand.begin(), split.hand.end(), out);
    return split.type;
}

} // namespace ox
