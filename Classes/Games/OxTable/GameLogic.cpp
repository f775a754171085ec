#include "Classes/Games/OxTable/GameLogic.h"

#include <algorithm>
#include <vector>

namespace DAZEZIRE {
namespace {

constexpr std::size_t kCards = 5;
/// An empty place that counts as a ten (value 0 in the sums).
constexpr std::uint8_t kEmpty = 0x00;

bool isJoker(std::uint8_t card) {
    return card == CGameLogic::kSmallJoker || card == CGameLogic::kBigJoker;
}
// The two ranges touch, 0x50-0x5F and 0x60-0x6F, so one test from the small base to the end of the
// big one covers both.
bool isStandIn(std::uint8_t card) {
    return card >= CGameLogic::kSmallStandIn && card < CGameLogic::kBigStandIn + 0x10;
}

} // namespace

const std::array<std::uint8_t, 54> CGameLogic::m_cbCardListData{
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, //
    0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, //
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, //
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, //
    0x41, 0x42,
};

std::uint8_t CGameLogic::RetType(std::uint8_t points) {
    static constexpr std::array<std::uint8_t, 10> kTypes{12, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Zero is split off before the modulo because 10 % 10 is also 0, and index 0 holds ox-ox. So 0
    // points give type 0, 7 give 9 and 10 give 12.
    return points == 0 ? std::uint8_t{OX_NONE} : kTypes[points % 10];
}

std::uint8_t CGameLogic::GetCardLogicValueEx(std::uint8_t card) {
    // Must come before the low digit is used, which would count the jokers 0x41 and 0x42 as 1 and
    // 2.
    if (isJoker(card)) return 10;
    if (isStandIn(card)) return card & 0x0F;
    return std::min<std::uint8_t>(card & 0x0F, 10);
}

std::uint8_t CGameLogic::GetCardNewValue(std::uint8_t card) {
    if (card == kSmallJoker) return 16;
    if (card == kBigJoker) return 17;
    return card & 0x0F;
}

std::uint8_t CGameLogic::GetCardLogicValue(std::uint8_t card) {
    if (isJoker(card)) return 11;
    return std::min<std::uint8_t>(card & 0x0F, 10);
}

void CGameLogic::SortCardList(std::span<std::uint8_t> cards, std::uint8_t kind) {
    const auto key = [kind](std::uint8_t card) -> std::uint8_t {
        if (kind == ST_VALUE) return card & 0x0F;
        if (kind == ST_ORDER) return GetCardNewValue(card);
        return GetCardLogicValue(card);
    };
    // Equal ranks fall back to the whole byte, so the higher suit comes first: 0x3D before 0x0D.
    // CompareCard relies on this when it looks at the first card alone.
    std::ranges::stable_sort(
        cards, [&key](std::uint8_t a, std::uint8_t b) { return key(a) != key(b) ? key(a) > key(b) : a > b; });
}

void CGameLogic::sortHalves(std::span<std::uint8_t> arrangement) {
    if (arrangement.size() < kCards) return;
    SortCardList(arrangement.first(3), ST_ORDER);
    SortCardList(arrangement.subspan(3, 2), ST_ORDER);
}

std::uint8_t CGameLogic::GetOxType(std::span<const std::uint8_t> cards, std::span<std::uint8_t> arrangement) {
    if (cards.size() != kCards) return 0;
    const bool arrange = arrangement.size() >= kCards;
    int sum = 0;
    for (const std::uint8_t card : cards)
        sum += GetCardLogicValueEx(card);
    // Filled before the search so that a hand without an ox still returns its five cards, sorted
    // within the first three and the last two.
    if (arrange) {
        std::ranges::copy(cards, arrangement.begin());
        sortHalves(arrangement);
    }
    for (std::size_t j = 0; j + 1 < kCards; ++j) {
        for (std::size_t k = j + 1; k < kCards; ++k) {
            const int pair = GetCardLogicValueEx(cards[j]) + GetCardLogicValueEx(cards[k]);
            // A pair that passes has the same last digit as the whole sum, so when every card
            // counts at least 1, any other split scores the same and the first may be taken. With
            // 3, 8, 9, K, 7 the sum is 37: 8 + 9 leaves 20 and gives 7, just as K + 7 would.
            if ((sum - pair) % 10 != 0) continue;
            if (arrange) {
                std::size_t place = 0;
                for (std::size_t i = 0; i < kCards; ++i)
                    if (i != j && i != k) arrangement[place++] = cards[i];
                arrangement[3] = cards[j];
                arrangement[4] = cards[k];
                sortHalves(arrangement);
            }
            // Two tens make 20 and return 10, which keeps ox-ox apart from the 0 of a hand without
            // an ox.
            return static_cast<std::uint8_t>(pair <= 10 ? pair : pair - 10);
        }
    }
    return 0;
}

std::uint8_t CGameLogic::GetCardTypeEx(std::span<const std::uint8_t> cards, std::span<std::uint8_t> arrangement) {
    if (cards.size() != kCards) return OX_NONE;
    const bool arrange = arrangement.size() >= kCards;
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> jokers;
    for (const std::uint8_t card : cards)
        (isJoker(card) ? jokers : plain).push_back(card);
    if (jokers.empty()) return RetType(GetOxType(cards, arrangement));
    // Descending order puts the big joker in front and the small one at the back; with a single
    // joker, front and back are the same card.
    std::ranges::sort(jokers, std::greater<>());

    std::array<std::uint8_t, kCards> hand{};
    std::array<std::uint8_t, kCards> ordered{};
    // Every joker as a ten.
    std::ranges::copy(plain, hand.begin());
    // An empty place adds 0, which leaves the same last digit as a ten. No card in the deck list
    // is 0x00, so these places can be found again after sorting.
    std::fill(hand.begin() + static_cast<std::ptrdiff_t>(plain.size()), hand.end(), kEmpty);
    if (RetType(GetOxType(hand, ordered)) == OX_OX) {
        std::size_t next = 0;
        for (std::uint8_t& card : ordered)
            if (card == kEmpty && next < jokers.size()) card = jokers[next++];
        // Sorted again because a place that ranked 0 now holds a joker ranking 16 or 17.
        sortHalves(ordered);
        if (arrange) std::ranges::copy(ordered, arrangement.begin());
        return jokers.front() == kSmallJoker ? OX_SMALL_JOKER : OX_BIG_JOKER;
    }

    // The last joker (the small one of two) takes each value 1-9; the other stays a joker.
    const std::uint8_t wild = jokers.back();
    const std::uint8_t standIn = wild == kSmallJoker ? kSmallStandIn : kBigStandIn;
    // Starting below every type makes the first try store its order, even if it had no ox.
    int best = -1;
    std::array<std::uint8_t, kCards> bestOrder{};
    for (std::uint8_t value = 1; value <= 9; ++value) {
        std::ranges::copy(plain, hand.begin());
        std::size_t place = plain.size();
        if (jokers.size() == 2) hand[place++] = jokers.front();
        hand[place] = static_cast<std::uint8_t>(standIn + value);
        const int type = RetType(GetOxType(hand, ordered));
        // Strictly greater, so the lowest value wins a tie. For 1, 2, 3, 4 and one joker, 7
        // completes 1 + 2 + 7 and leaves 3 + 4, type 9; 8 and 9 make no ox.
        if (type > best) {
            best = type;
            bestOrder = ordered;
        }
    }
    std::uint8_t type = static_cast<std::uint8_t>(best);
    if (jokers.size() == 2) {
        // The big joker out again, its place empty: ox-ox without it is the best a pair of jokers makes.
        std::array<std::uint8_t, kCards> rest{};
        std::size_t place = 0;
        for (const std::uint8_t card : bestOrder)
            if (card != kBigJoker) rest[place++] = card;
        rest[kCards - 1] = kEmpty;
        // K, 4, 5 with both jokers: the small one as 1 completes 4 + 5 + 1, and K with the empty
        // place gives 10, hence the big joker's type. Otherwise plain ox-ox is certain, as one
        // joker can complete a trio with two cards and the other bring the last card to ten.
        type = RetType(GetOxType(rest)) == OX_OX ? OX_BIG_JOKER : OX_OX;
        rest[kCards - 1] = kBigJoker;
        bestOrder = rest;
    }
    for (std::uint8_t& card : bestOrder) {
        if (card >= kBigStandIn && card < kBigStandIn + 0x10)
            card = kBigJoker;
        else if (card >= kSmallStandIn && card < kSmallStandIn + 0x10)
            card = kSmallJoker;
    }
    sortHalves(bestOrder);
    if (arrange) std::ranges::copy(bestOrder, arrangement.begin());
    return type;
}

std::uint8_t CGameLogic::Multiple(std::uint8_t type) {
    if (type >= OX_OX) return 10;
    // OX_1 is 3 and OX_9 is 11, so subtracting 2 gives back the points, 1 to 9.
    if (type >= OX_1) return static_cast<std::uint8_t>(type - 2);
    return 1;
}

int CGameLogic::CompareCard(std::span<const std::uint8_t> banker, std::span<const std::uint8_t> area,
                            std::uint8_t* multiple) {
    if (banker.size() != kCards || area.size() != kCards) return 0;
    // Capping at OX_OX makes the joker types 15 and 16 tie with a plain ox-ox, so the highest card
    // decides, where a joker outranks a king.
    const std::uint8_t bankerType = std::min<std::uint8_t>(GetCardTypeEx(banker), OX_OX);
    const std::uint8_t areaType = std::min<std::uint8_t>(GetCardTypeEx(area), OX_OX);
    const auto pay = [multiple](std::uint8_t type) {
        if (multiple) *multiple = Multiple(type);
    };
    if (areaType != bankerType) {
        pay(std::max(areaType, bankerType));
        return areaType > bankerType ? 1 : -1;
    }
    pay(areaType);
    std::array<std::uint8_t, kCards> bankerSorted{};
    std::array<std::uint8_t, kCards> areaSorted{};
    std::ranges::copy(banker, bankerSorted.begin());
    std::ranges::copy(area, areaSorted.begin());
    SortCardList(bankerSorted, ST_ORDER);
    SortCardList(areaSorted, ST_ORDER);
    const std::uint8_t bankerTop = GetCardNewValue(bankerSorted[0]);
    const std::uint8_t areaTop = GetCardNewValue(areaSorted[0]);
    if (areaTop > bankerTop) return 1;
    // The high digit is the suit: 0x3D beats 0x2D. If rank and suit both match, the banker wins.
    if (areaTop == bankerTop && (areaSorted[0] & 0xF0) > (bankerSorted[0] & 0xF0)) return 1;
    return -1;
}

} // namespace DAZEZIRE
