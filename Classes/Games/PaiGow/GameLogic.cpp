/*
 * Judges two-card hands and draws cards from the deck, keeping no state between calls. Values,
 * suits, ranks and types are read from a card's counted byte, so both special bytes are settled in
 * one place. A hand is typed by its exact cards, then by its two values, and what is left is a
 * points hand. Comparing goes from type to points to the best single card.
 */
#include "Classes/Games/PaiGow/GameLogic.h"

#include <algorithm>
#include <utility>

namespace WENZHOUTWO {
namespace {

/// The byte a card counts as.
constexpr std::uint8_t counted(std::uint8_t card) {
    // The pair table holds 0x23, which the deck does not contain: a dealt 0x31 with 0x33 reaches
    // type 20 only through this mapping.
    if (card == 0x33) return 0x23;
    if (card == kAceOfSpadesAlias) return 0x31;
    return card;
}

/// The exact pairs by card byte, highest type first.
struct Pair {
    std::uint8_t first;
    std::uint8_t second;
    std::uint8_t type;
};
constexpr Pair kPairs[] = {
    {0x0C, 0x2C, 22}, {0x02, 0x22, 21}, {0x31, 0x23, 20}, {0x08, 0x28, 19}, {0x04, 0x24, 18}, {0x0A, 0x2A, 17},
    {0x06, 0x26, 16}, {0x14, 0x34, 15}, {0x0B, 0x2B, 14}, {0x1A, 0x3A, 13}, {0x16, 0x36, 12}, {0x07, 0x27, 11},
    {0x09, 0x29, 10}, {0x18, 0x38, 9},  {0x17, 0x37, 8},  {0x05, 0x25, 7},
};

/// The kinds by value, checked after the pairs.
constexpr Pair kValueKinds[] = {
    {12, 9, 6}, {12, 8, 5}, {2, 8, 4}, {4, 6, 1}, {11, 9, 1}, {10, 10, 1}, {7, 3, 1}, {4, 1, 1},
};

constexpr bool either(std::uint8_t a, std::uint8_t b, std::uint8_t x, std::uint8_t y) {
    return (a == x && b == y) || (a == y && b == x);
}

} // namespace

std::uint8_t CGameLogic::GetCardValue(std::uint8_t card) {
    return counted(card) & 0x0F;
}

std::uint8_t CGameLogic::GetCardColor(std::uint8_t card) {
    return static_cast<std::uint8_t>((counted(card) & 0xF0) >> 4);
}

std::uint8_t CGameLogic::GetCardLogicValue(std::uint8_t card) {
    switch (counted(card)) {
    case 0x0C:
    case 0x2C: return 8;
    case 0x02:
    case 0x22: return 7;
    case 0x08:
    case 0x28: return 6;
    case 0x04:
    case 0x24: return 5;
    case 0x1A:
    case 0x3A:
    case 0x16:
    case 0x36:
    case 0x14:
    case 0x34: return 4;
    case 0x0A:
    case 0x2A:
    case 0x07:
    case 0x27:
    case 0x06:
    case 0x26: return 3;
    case 0x09:
    case 0x29:
    case 0x17:
    case 0x37:
    case 0x18:
    case 0x38:
    case 0x05:
    case 0x25: return 2;
    case 0x31: return 1;
    default: return 0;
    }
}

std::uint8_t CGameLogic::GetCardListPip(std::span<const std::uint8_t> cards) {
    unsigned sum = 0;
    for (const std::uint8_t card : cards) {
        const std::uint8_t value = GetCardValue(card);
        sum += value == 1 ? 6 : value;
    }
    return static_cast<std::uint8_t>(sum % 10);
}

std::uint8_t CGameLogic::GetCardType(std::span<const std::uint8_t> cards) {
    if (cards.size() != 2) return 0;
    const std::uint8_t a = counted(cards[0]);
    const std::uint8_t b = counted(cards[1]);
    // Exact pairs go first because the values overlap: 0x0A with 0x2A is type 17, while 0x0A with
    // 0x1A falls through to the 10-10 row and becomes type 1.
    for (const Pair& pair : kPairs)
        if (either(a, b, pair.first, pair.second)) return pair.type;
    const std::uint8_t va = GetCardValue(a);
    const std::uint8_t vb = GetCardValue(b);
    for (const Pair& kind : kValueKinds)
        if (either(va, vb, kind.first, kind.second)) return kind.type;
    return 2;
}

void CGameLogic::SortCardList(std::span<std::uint8_t> cards, int mode) {
    const auto key = [mode](std::uint8_t card) {
        return std::pair(mode == ST_VALUE ? GetCardValue(card) : GetCardLogicValue(card), card);
    };
    std::ranges::sort(cards, [&](std::uint8_t a, std::uint8_t b) { return key(a) > key(b); });
}

int CGameLogic::CompareCard(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second) {
    if (first.size() != 2 || second.size() != 2) return 0;
    const std::uint8_t firstType = GetCardType(first);
    const std::uint8_t secondType = GetCardType(second);
    if (firstType != secondType) return secondType > firstType ? 1 : -1;
    if (firstType == 1) return 0;
    const std::uint8_t firstPip = GetCardListPip(first);
    const std::uint8_t secondPip = GetCardListPip(second);
    if (firstPip != secondPip) return secondPip > firstPip ? 1 : -1;
    // Types 4 and 5 end here too: two queen-eight hands both count 0 and tie without a look at
    // single cards.
    if (firstPip == 0) return 0;
    // Copies, as the sort works in place and the caller's cards are read only. Example: 0x0C-0x07
    // and 0x08-0x0B both have 9 points; the best ranks are 8 and 6, so the first hand wins with
    // -1.
    std::array<std::uint8_t, 2> a{first[0], first[1]};
    std::array<std::uint8_t, 2> b{second[0], second[1]};
    SortCardList(a, ST_LOGIC);
    SortCardList(b, ST_LOGIC);
    const std::uint8_t firstTop = GetCardLogicValue(a[0]);
    const std::uint8_t secondTop = GetCardLogicValue(b[0]);
    if (firstTop == secondTop) return 0;
    return secondTop > firstTop ? 1 : -1;
}

std::uint16_t CGameLogic::GetCardTypeDraw(std::span<const std::uint8_t> cards) {
    const std::uint8_t type = GetCardType(cards);
    // Points hands take columns 23 to 32: 9 points give 23 + 9 = 32, so the result is 0x0220. Type
    // 0 shares column 1 with type 1.
    const std::uint8_t code = type == 2 ? static_cast<std::uint8_t>(23 + GetCardListPip(cards)) : type == 0 ? 1 : type;
    return static_cast<std::uint16_t>(type << 8 | code);
}

void CGameLogic::RandCardList(std::span<std::uint8_t> buffer, std::mt19937_64& random) {
    auto deck = m_cbCardListData;
    std::size_t left = deck.size();
    for (std::size_t index = 0; index < buffer.size() && left > 0; ++index) {
        const std::size_t drawn = static_cast<std::size_t>(random() % left);
        buffer[index] = deck[drawn];
        // The last undrawn card fills the gap and the range shrinks by one, so no card comes
        // twice. A buffer longer than 32 keeps its remaining bytes as they were.
        deck[drawn] = deck[--left];
    }
}

} // namespace WENZHOUTWO
