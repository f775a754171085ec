/*
 * Checks the card rules of CGameLogic with no table or view: the type of a hand, the winner of two
 * hands and the content of a shuffled deck. A card is one byte, the rank in its low four bits (1
 * an ace, 13 a king) and the suit in the high four, so 0x2C is a queen. Type and comparison cases
 * are rows in a table.
 */
#include "Classes/Games/GoldenFlower/GameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace SANSHUN;

namespace {

using Cards = std::array<std::uint8_t, 3>;

// The hand comes in by value, so the sort works on a copy and a failing case still prints its
// cards as the row lists them.
HandType typeOf(Cards cards) {
    CGameLogic::SortCardList(cards);
    return CGameLogic::GetCardType(cards);
}

TEST(GoldenFlowerLogic, HandTypes) {
    const std::vector<std::pair<Cards, HandType>> cases = {
        {{0x01, 0x12, 0x23}, HandType::Straight}, // A-2-3 runs
        {{0x01, 0x1D, 0x2C}, HandType::Straight}, // A-K-Q is the highest run
        {{0x31, 0x3D, 0x3C}, HandType::StraightFlush},
        {{0x22, 0x27, 0x2B}, HandType::Flush},
        {{0x05, 0x15, 0x2B}, HandType::Pair},
        {{0x05, 0x15, 0x25}, HandType::Triple},
        {{0x02, 0x13, 0x25}, HandType::Special},
        {{0x02, 0x03, 0x05}, HandType::Flush}, // 2-3-5 of one suit is a flush
        {{0x02, 0x19, 0x2D}, HandType::Single},
    };
    for (const auto& [cards, type] : cases)
        EXPECT_EQ(typeOf(cards), type) << int(cards[0]) << " " << int(cards[1]) << " " << int(cards[2]);
    // A hand of two cards has no type of its own and counts as Single.
    EXPECT_EQ(CGameLogic::GetCardType(std::array<std::uint8_t, 2>{1, 2}), HandType::Single);
}

TEST(GoldenFlowerLogic, Comparisons) {
    struct Case {
        Cards first, next;
        CompareResult result;
    };
    const std::vector<Case> cases = {
        {{0x02, 0x13, 0x25}, {0x01, 0x11, 0x21}, CompareResult::Wins},  // 2-3-5 beats three aces
        {{0x02, 0x13, 0x25}, {0x02, 0x12, 0x2D}, CompareResult::Loses}, // but is a single against a pair
        {{0x01, 0x12, 0x23}, {0x32, 0x13, 0x24}, CompareResult::Loses}, // A-2-3 counts as 3-high
        {{0x05, 0x15, 0x2B}, {0x05, 0x15, 0x29}, CompareResult::Wins},  // equal pairs: the odd card
        {{0x3D, 0x08, 0x02}, {0x2D, 0x18, 0x03}, CompareResult::Wins},  // equal highest: its suit
        {{0x02, 0x19, 0x2D}, {0x02, 0x19, 0x2D}, CompareResult::Undecided},
    };
    // These hands skip typeOf and its sort: some rows list the highest card first, others last, so
    // the result may not depend on the order.
    for (const auto& c : cases)
        EXPECT_EQ(CGameLogic::CompareCard(c.first, c.next), c.result);
}

TEST(GoldenFlowerLogic, ShuffledCardsAreDistinctCardsOfTheDeck) {
    std::mt19937_64 random(3);
    std::array<std::uint8_t, 52> cards{};
    CGameLogic::RandCardList(cards, random);
    std::sort(cards.begin(), cards.end());
    // A copy is sorted, which leaves the shared deck in its own order. With both sides sorted, a
    // card dealt twice shows up as a mismatch.
    auto deck = CGameLogic::m_cbCardListData;
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(cards, deck);
}

} // namespace
