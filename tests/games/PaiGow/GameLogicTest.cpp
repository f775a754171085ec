/*
 * Checks the rules for two-card pai gow hands: the type and display code of a hand, the comparison
 * of two hands, sorting and shuffling. Types run from 1, the lowest, to 22, the highest pair; type
 * 2 is the ordinary hand decided by points. The comparison builds on the type and turns to points
 * and then card ranks when both hands are ordinary.
 */
#include "Classes/Games/PaiGow/GameLogic.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace WENZHOUTWO;

namespace {

using Hand = std::array<std::uint8_t, 2>;

TEST(PaiGowLogic, TypesFollowTheTableFromTheTop) {
    struct Case {
        Hand hand;
        std::uint8_t type;
        std::uint8_t code;
    };
    const Case cases[] = {
        {{0x0C, 0x2C}, 22, 22}, // the highest pair
        {{0x33, 0x31}, 20, 20}, // the 3 of spades counts as the 3 of hearts
        {{0x23, 0x4F}, 20, 20}, // 0x4F is the ace of spades
        {{0x0A, 0x2A}, 17, 17}, // an exact pair by card byte
        {{0x0A, 0x1A}, 1, 1},   // two 10s of another kind: zero points
        {{0x0C, 0x09}, 6, 6},   {{0x28, 0x2C}, 5, 5}, {{0x02, 0x18}, 4, 4}, {{0x04, 0x31}, 1, 1},
        {{0x34, 0x31}, 1, 1},   {{0x0B, 0x29}, 1, 1}, {{0x07, 0x33}, 1, 1}, {{0x09, 0x31}, 2, 28}, // 9 + 6: 5 points
        {{0x0A, 0x17}, 2, 30},                                                                     // 7 points
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGameLogic::GetCardType(c.hand), c.type) << std::hex << int(c.hand[0]) << " " << int(c.hand[1]);
        // One number carries both values, the type in the high byte and the display code in the
        // low one. For an ordinary hand the code is 23 plus its points: 5 points give 28, 7 give
        // 30.
        const std::uint16_t draw = CGameLogic::GetCardTypeDraw(c.hand);
        EXPECT_EQ(draw & 0xFF, c.code);
        EXPECT_EQ(draw >> 8, c.type);
    }
    // A hand that is not two cards has type 0, and its display code falls back to 1.
    EXPECT_EQ(CGameLogic::GetCardType(std::span<const std::uint8_t>(kDeck).first(3)), 0);
    EXPECT_EQ(CGameLogic::GetCardTypeDraw(std::span<const std::uint8_t>(kDeck).first(1)) & 0xFF, 1);
}

TEST(PaiGowLogic, NoOrdinaryHandHasZeroPoints) {
    std::set<std::uint16_t> codes;
    // The second index starts behind the first, so the 32 cards give 496 pairs with no card paired
    // with itself.
    for (std::size_t a = 0; a < kDeck.size(); ++a)
        for (std::size_t b = a + 1; b < kDeck.size(); ++b) {
            const Hand hand{kDeck[a], kDeck[b]};
            const std::uint8_t type = CGameLogic::GetCardType(hand);
            EXPECT_NE(type, 3);
            if (type == 2) {
                EXPECT_NE(CGameLogic::GetCardListPip(hand), 0) << std::hex << int(hand[0]) << int(hand[1]);
            }
            codes.insert(CGameLogic::GetCardTypeDraw(hand) & 0xFF);
        }
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 32);
    // Code 23 would be an ordinary hand with zero points, which no pair of the deck yields; the
    // highest code, 32, is nine points.
    EXPECT_FALSE(codes.contains(23));
}

TEST(PaiGowLogic, ComparisonsAndTies) {
    struct Case {
        Hand first;
        Hand second;
        int result;
    };
    // A result of 1 means the second hand is higher, -1 the first, and 0 a tie.
    const Case cases[] = {
        {{0x0C, 0x09}, {0x2C, 0x29}, 0},  // one type, one point, top ranks both 8
        {{0x02, 0x18}, {0x0C, 0x28}, 1},  // type 4 against type 5
        {{0x0B, 0x29}, {0x05, 0x25}, 1},  // type 1 against type 7
        {{0x04, 0x31}, {0x34, 0x31}, 0},  // both type 1
        {{0x0A, 0x17}, {0x1A, 0x07}, 1},  // 7 points each; ranks 3 against 4
        {{0x0C, 0x05}, {0x2A, 0x37}, -1}, // 7 points each; a queen outranks a 10
        {{0x09, 0x31}, {0x06, 0x29}, 1},  // 5 points each; tops rank 2 against 3
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGameLogic::CompareCard(c.first, c.second), c.result)
            << std::hex << int(c.first[0]) << int(c.first[1]) << " v " << int(c.second[0]) << int(c.second[1]);
    // A hand of the wrong size is not ranked and compares as a tie.
    const std::uint8_t three[] = {0x0C, 0x2C, 0x02};
    EXPECT_EQ(CGameLogic::CompareCard(three, Hand{0x02, 0x22}), 0);
}

TEST(PaiGowLogic, SortingAndDrawingTheDeck) {
    std::array<std::uint8_t, 4> cards{0x2A, 0x0C, 0x1A, 0x33};
    CGameLogic::SortCardList(cards, CGameLogic::ST_VALUE);
    // Sorting by value leaves 0x2A and 0x1A in the order they came in; the logic order below puts
    // 0x1A first.
    EXPECT_EQ(cards, (std::array<std::uint8_t, 4>{0x0C, 0x2A, 0x1A, 0x33}));
    CGameLogic::SortCardList(cards, CGameLogic::ST_LOGIC);
    EXPECT_EQ(cards, (std::array<std::uint8_t, 4>{0x0C, 0x1A, 0x2A, 0x33}));

    // A fixed seed keeps the shuffle the same from run to run. The check is that the whole deck
    // comes out with nothing lost or doubled, not that the order is a particular one.
    std::mt19937_64 random(3);
    std::array<std::uint8_t, 32> drawn{};
    CGameLogic::RandCardList(drawn, random);
    EXPECT_TRUE(std::ranges::is_permutation(drawn, kDeck));
}

} // namespace
