/*
 * Puts fixed five-card hands through the static functions of CGameLogic and checks the type, the
 * arrangement and which of two hands wins at what multiple. A card holds its suit in the high four
 * bits and its rank, 1 to 13, in the low four; 0x41 and 0x42 are the small and the big joker. Type
 * 0 is no ox, ox 5 is 7 and ox-ox is 12, with 15 and 16 for ox-ox that uses a joker as a ten.
 */
#include "Classes/Games/OxTable/GameLogic.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using DAZEZIRE::CGameLogic;

namespace {

using Hand = std::array<std::uint8_t, 5>;

struct TypeCase {
    const char* name;
    Hand cards;
    std::uint8_t type;
    std::vector<std::uint8_t> arrangement; ///< empty: not checked
};

TEST(OxHands, TypesAndArrangements) {
    // With A 5 9 the big joker as a ten joins A and 9 for 20, and the small one as 5 makes 5 + 5,
    // hence 16. With A 2 3 no ox-ox has a joker as a ten; both must stand for less, as in 1 + 2 +
    // 7 and 3 + 7, so the type stays 12.
    const std::vector<TypeCase> cases{
        {"ten court cards and a five: the first pair that leaves tens is 10 + 5",
         {0x0A, 0x1B, 0x2C, 0x3D, 0x05},
         7,
         {0x3D, 0x2C, 0x1B, 0x0A, 0x05}},
        {"3 and 7 leave K 4 6: ox-ox", {0x03, 0x17, 0x2D, 0x34, 0x06}, 12, {0x2D, 0x06, 0x34, 0x17, 0x03}},
        {"no three make tens", {0x01, 0x02, 0x04, 0x08, 0x09}, 0, {}},
        {"small joker as a ten with four tens", {0x41, 0x0D, 0x1C, 0x2B, 0x3A}, 15, {}},
        {"big joker as a ten with four tens", {0x42, 0x0D, 0x1C, 0x2B, 0x3A}, 16, {}},
        {"small joker as 5 with 2 3 4 6", {0x41, 0x02, 0x13, 0x24, 0x36}, 12, {}},
        {"two jokers with A 2 3 still make ox-ox", {0x41, 0x42, 0x01, 0x12, 0x23}, 12, {}},
        {"two jokers with A 5 9", {0x41, 0x42, 0x01, 0x15, 0x29}, 16, {}},
        {"small joker with four fives", {0x41, 0x05, 0x15, 0x25, 0x35}, 15, {}},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 5> arrangement{};
        EXPECT_EQ(CGameLogic::GetCardTypeEx(c.cards, arrangement), c.type) << c.name;
        if (!c.arrangement.empty()) {
            // The three cards that make tens come first and the pair last, each group from high to
            // low: K 6 4, then 7 3.
            EXPECT_EQ(std::vector<std::uint8_t>(arrangement.begin(), arrangement.end()), c.arrangement) << c.name;
        }
    }
}

// One joker can round any two cards up to tens, so type 0 must not occur. The other four cards
// have four different suits, so no card appears twice whatever a is.
TEST(OxHands, OneJokerAlwaysHasAnOxAndKeepsItsCards) {
    for (const std::uint8_t joker : {0x41, 0x42}) {
        for (std::uint8_t a = 1; a <= 13; ++a) {
            const Hand cards{joker, a, 0x12, 0x27, 0x39};
            std::array<std::uint8_t, 5> arrangement{};
            const std::uint8_t type = CGameLogic::GetCardTypeEx(cards, arrangement);
            EXPECT_GE(type, 4) << int(a);
            std::ranges::sort(arrangement);
            Hand sorted = cards;
            // The arrangement is in playing order, so both sides are sorted to compare only which
            // cards they hold.
            std::ranges::sort(sorted);
            EXPECT_EQ(arrangement, sorted) << "the stand-ins turn back into the joker";
        }
    }
}

TEST(OxHands, Comparison) {
    std::uint8_t multiple = 0;
    // Both ox 3: K of spades high against K of hearts high.
    const Hand bankerOx3{0x3D, 0x01, 0x02, 0x07, 0x13};
    const Hand areaOx3{0x2D, 0x11, 0x12, 0x17, 0x03};
    // -1 means the first hand wins and 1 the second; the multiple is the winner's. Ranks are equal
    // here, so the suit of the kings decides.
    EXPECT_EQ(CGameLogic::CompareCard(bankerOx3, areaOx3, &multiple), -1);
    EXPECT_EQ(multiple, 3);
    // Ox-ox beats ox 3 and pays ten.
    const Hand oxOx{0x03, 0x17, 0x2D, 0x34, 0x06};
    EXPECT_EQ(CGameLogic::CompareCard(bankerOx3, oxOx, &multiple), 1);
    EXPECT_EQ(multiple, 10);
    EXPECT_EQ(CGameLogic::CompareCard(oxOx, bankerOx3, &multiple), -1);
    EXPECT_EQ(multiple, 10);
    // Types 15 and 16 compare as ox-ox; the joker is the highest card.
    const Hand bigJokerTen{0x42, 0x0D, 0x1C, 0x2B, 0x3A};
    const Hand kingHighOxOx{0x3D, 0x23, 0x17, 0x14, 0x06};
    EXPECT_EQ(CGameLogic::CompareCard(kingHighOxOx, bigJokerTen, &multiple), 1);
    EXPECT_EQ(multiple, 10);
    // No ox against no ox pays one.
    const Hand noOx{0x01, 0x02, 0x04, 0x08, 0x09};
    const Hand noOxQueen{0x11, 0x13, 0x14, 0x18, 0x2C};
    EXPECT_EQ(CGameLogic::CompareCard(noOx, noOxQueen, &multiple), 1);
    EXPECT_EQ(multiple, 1);
    // A hand that is not five cards gives 0, which no comparison of full hands above returns. As a
    // type, 0 cannot be told from no ox.
    EXPECT_EQ(CGameLogic::CompareCard(std::span(noOx).first(4), noOxQueen, &multiple), 0);
    EXPECT_EQ(CGameLogic::GetCardTypeEx(std::span(noOx).first(4)), 0);
}

} // namespace
