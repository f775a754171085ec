/*
 * Checks the table's rules on literal hands: points and logic values, the ranking of hands, the
 * frame of the value picture and the make-up of a full draw. Each test calls the static functions
 * of CGameLogic directly and shares no state with the others.
 */
#include "Classes/Games/TwoEightBar/GameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace GANGBATTLE28;

namespace {

using Hand = std::array<std::uint8_t, 2>;
constexpr std::uint8_t W = kWhiteBoard;

TEST(TwoEightBarRules, PipsAndLogicValues) {
    EXPECT_EQ(CGameLogic::GetCardPip(W), 0);
    EXPECT_EQ(CGameLogic::GetCardPip(9), 9);
    EXPECT_EQ(CGameLogic::GetCardLogicValue(W), 16);
    EXPECT_EQ(CGameLogic::GetCardLogicValue(7), 7);
    // Only the last digit of the sum counts: 8 + 9 = 17 gives 7. The white board adds nothing, so
    // with a 5 it makes 5.
    EXPECT_EQ(CGameLogic::GetCardListPip(Hand{8, 9}), 7);
    EXPECT_EQ(CGameLogic::GetCardListPip(Hand{W, 5}), 5);
}

TEST(TwoEightBarRules, HandsRankInTheirOrder) {
    // Highest first; hands on one row rank equal.
    const std::vector<std::vector<Hand>> order{
        {{W, W}}, {{9, 9}}, {{5, 5}}, {{1, 1}}, {{2, 8}, {8, 2}},
        {{W, 9}}, {{1, 8}}, {{4, 5}}, {{W, 1}}, {{1, 9}, {3, 7}, {4, 6}},
    };
    for (std::size_t row = 0; row < order.size(); ++row) {
        for (const Hand& hand : order[row]) {
            for (const Hand& same : order[row])
                EXPECT_EQ(CGameLogic::CompareCard(hand, same), 0) << row;
            // Only neighbouring rows are compared, in both directions; 1 means that the second
            // hand is the higher one.
            if (row + 1 < order.size())
                for (const Hand& lower : order[row + 1]) {
                    EXPECT_EQ(CGameLogic::CompareCard(lower, hand), 1) << row;
                    EXPECT_EQ(CGameLogic::CompareCard(hand, lower), -1) << row;
                }
        }
    }
    // The kind of hand sits in the top byte, above the rest of the value.
    EXPECT_EQ(CGameLogic::GetCardType(Hand{5, 5}) >> 24, 3u) << "five and five is a pair, not zero points";
    EXPECT_EQ(CGameLogic::GetCardType(Hand{8, 2}) >> 24, 2u);
    const std::array<std::uint8_t, 3> three{1, 2, 3};
    // A list that is not two tiles long has type 0, and comparing it gives 0 even against a pair
    // of nines.
    EXPECT_EQ(CGameLogic::GetCardType(three), 0u);
    EXPECT_EQ(CGameLogic::CompareCard(three, Hand{9, 9}), 0);
}

TEST(TwoEightBarRules, ValuePictureFrames) {
    const std::vector<std::pair<Hand, int>> cases{
        {{2, 8}, 11}, {{8, 2}, 11}, {{5, 5}, 10}, {{W, W}, 10}, {{3, 3}, 10},
        {{1, 9}, 0},  {{W, 9}, 9},  {{6, 7}, 3},  {{1, 2}, 3},
    };
    for (const auto& [hand, frame] : cases)
        EXPECT_EQ(CGameLogic::ValueFrame(hand), frame) << int(hand[0]) << " " << int(hand[1]);
}

TEST(TwoEightBarRules, ADrawOfFortyIsTheWholeSet) {
    std::mt19937_64 random(7);
    std::array<std::uint8_t, 40> drawn{};
    CGameLogic::RandCardList(drawn, random);
    std::map<std::uint8_t, int> counts;
    for (const std::uint8_t tile : drawn)
        ++counts[tile];
    // Ten kinds of four make the 40, so a lost or repeated tile would upset a count.
    EXPECT_EQ(counts.size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(counts, [](const auto& each) { return isTile(each.first) && each.second == 4; }));
}

} // namespace
