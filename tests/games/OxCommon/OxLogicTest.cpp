/*
 * Checks the ox rules on fixed hands: the type a hand gets under three rule sets, how it is split
 * and sorted, and which of two hands wins. A card byte keeps its rank in the low four bits and its
 * suit in the high four, with the jokers as separate values. An ox needs three cards adding up to
 * a multiple of ten, and the other two give its value.
 */
#include "Classes/Games/OxCommon/OxLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using ox::Hand;

struct ClassicCase {
    const char* what;
    Hand cards;
    std::uint8_t type;
};

TEST(OxLogicTest, ClassicTypes) {
    // For 9 8 7 3 1 the pair is 7 and 1, since 9 + 8 + 3 is 20, so the type is 8. Jokers count 11
    // here: taking a joker and a ten, 21, leaves 11 + 10 + 9 = 30, and 21 less ten gives 11.
    const ClassicCase cases[] = {
        {"four aces and a two are a bomb, not five small", {0x01, 0x11, 0x21, 0x31, 0x02}, ox::OX_BOMB},
        {"five small cards adding up to ten", {0x01, 0x02, 0x03, 0x12, 0x22}, ox::OX_FIVE_SMALL},
        {"tens and pictures are four flowers", {0x0A, 0x1A, 0x2A, 0x0B, 0x0C}, ox::OX_FOUR_FLOWERS},
        {"five pictures are five flowers", {0x0B, 0x1B, 0x0C, 0x1C, 0x0D}, ox::OX_FIVE_FLOWERS},
        {"K Q make the pair of an ox-ox", {0x0D, 0x0C, 0x05, 0x03, 0x02}, ox::OX_OXOX},
        {"the first pair that leaves a multiple of ten decides", {0x09, 0x08, 0x07, 0x03, 0x01}, 8},
        {"no three cards make ten", {0x01, 0x11, 0x12, 0x24, 0x39}, ox::OX_VALUE0},
        {"a joker and a ten make a pair of 21, so 11", {ox::kSmallJoker, ox::kBigJoker, 0x0A, 0x1A, 0x09}, 11},
        {"two jokers make a pair of 22, so 12", {ox::kSmallJoker, ox::kBigJoker, 0x03, 0x03, 0x04}, 12},
    };
    const OXNEWFOUR::CGameLogic logic;
    for (const auto& c : cases) {
        Hand before = c.cards;
        EXPECT_EQ(logic.GetCardType(c.cards), c.type) << c.what;
        EXPECT_EQ(before, c.cards) << "the caller's cards stay as they were: " << c.what;
    }
}

struct WildCase {
    const char* what;
    Hand cards;
    std::uint8_t twoType;
    std::uint8_t tbType;
    // The arranged hand, with the three cards of the ox first and the pair after them; a hand
    // without an ox comes out sorted from high to low.
    Hand tbOut;
};

TEST(OxLogicTest, WildTypesAndSplits) {
    // Jokers are wild here. In the first hand the joker completes 2 and 2, which leaves 3 + 3 = 6,
    // better than the 5 or 4 left by other splits; OXNEWTWO gives the same hand its own joker type
    // instead.
    const WildCase cases[] = {
        {"small joker with 3 3 2 2",
         {ox::kSmallJoker, 0x03, 0x13, 0x02, 0x12},
         ox::OX_JOKER_OX,
         6,
         {ox::kSmallJoker, 0x12, 0x02, 0x13, 0x03}},
        {"a run of small cards finds its triple",
         {0x02, 0x03, 0x05, 0x04, 0x06},
         10,
         10,
         {0x05, 0x03, 0x02, 0x06, 0x04}},
        {"five pictures", {0x0B, 0x0C, 0x0D, 0x1D, 0x1B}, 10, 12, {0x1D, 0x0D, 0x0C, 0x1B, 0x0B}},
        {"two jokers with three cards making ten",
         {ox::kSmallJoker, ox::kBigJoker, 0x03, 0x03, 0x04},
         ox::OX_JOKER_OX,
         10,
         {ox::kBigJoker, 0x03, 0x03, ox::kSmallJoker, 0x04}},
        {"two jokers with three cards that do not",
         {ox::kSmallJoker, ox::kBigJoker, 0x03, 0x03, 0x05},
         10,
         10,
         {ox::kBigJoker, 0x03, 0x03, ox::kSmallJoker, 0x05}},
        {"no ox at all", {0x01, 0x11, 0x02, 0x04, 0x19}, 0, 0, {0x19, 0x04, 0x02, 0x11, 0x01}},
    };
    const OXNEWTWO::CGameLogic two;
    const OXTB::CGameLogic tb;
    for (const auto& c : cases) {
        Hand out{};
        EXPECT_EQ(two.GetCardType(c.cards), c.twoType) << c.what;
        EXPECT_EQ(tb.GetCardType(c.cards, out.data()), c.tbType) << c.what;
        EXPECT_EQ(out, c.tbOut) << c.what;
    }
    Hand out{};
    EXPECT_EQ(two.GetCardType(std::span(cases[0].cards).first(4), out.data()), 0) << "four cards are no hand";
    EXPECT_EQ(out, Hand{}) << "and leave the output alone";
}

TEST(OxLogicTest, SplitSortAndValues) {
    Hand none{0x01, 0x11, 0x02, 0x04, 0x19};
    // GetOxCard rearranges the caller's hand in place, so a copy is needed to show that a failed
    // search leaves the order alone.
    const Hand kept = none;
    EXPECT_FALSE(ox::OxRules::GetOxCard(none));
    EXPECT_EQ(none, kept);

    Hand hand{0x09, 0x08, 0x07, 0x03, 0x01};
    ASSERT_TRUE(ox::OxRules::GetOxCard(hand));
    EXPECT_EQ(hand, (Hand{0x09, 0x08, 0x03, 0x07, 0x01}));

    // Rank decides before suit: 0x0D comes ahead of 0x32 although its byte is smaller, and suit
    // only orders the two twos. Both jokers go in front.
    Hand sorted{0x02, 0x32, ox::kSmallJoker, 0x0D, ox::kBigJoker};
    ox::OxRules::SortCardList(sorted);
    EXPECT_EQ(sorted, (Hand{ox::kBigJoker, ox::kSmallJoker, 0x0D, 0x32, 0x02}));

    EXPECT_EQ(ox::OxRules::GetCardLogicValue(0x0C), 10);
    EXPECT_EQ(ox::OxRules::GetCardLogicValue(ox::kBigJoker), 11);
    EXPECT_TRUE(ox::OxRules::IsIntValue(Hand{0x01, ox::kSmallJoker, 0x02, 0x03, 0x04}));
    EXPECT_FALSE(ox::OxRules::IsIntValue(Hand{0x01, 0x01, 0x02, 0x03, 0x04}));
}

TEST(OxLogicTest, TimesAndComparison) {
    const OXNEWFOUR::CGameLogic logic;
    EXPECT_EQ(logic.GetTimes(Hand{0x0D, 0x0C, 0x05, 0x03, 0x02}), 3);
    EXPECT_EQ(logic.GetTimes(Hand{0x09, 0x08, 0x07, 0x03, 0x01}), 2);
    EXPECT_EQ(logic.GetTimes(std::span<const std::uint8_t>()), 0);

    const Hand oxox{0x0D, 0x0C, 0x05, 0x03, 0x02};
    const Hand eight{0x09, 0x08, 0x07, 0x03, 0x01};
    // The two flags say whether each hand counts as an ox, in the order of the hands, and the
    // result is true when the first hand wins.
    EXPECT_TRUE(logic.CompareCard(oxox, eight, true, true));
    EXPECT_FALSE(logic.CompareCard(eight, oxox, true, true));
    EXPECT_TRUE(logic.CompareCard(eight, oxox, true, false)) << "a declared ox beats an undeclared one";
    // Without an ox the top cards decide, and a joker on top loses to a plain card.
    EXPECT_TRUE(logic.CompareCard(Hand{0x3D, 1, 2, 3, 4}, Hand{0x2D, 1, 2, 3, 4}, false, false));
    EXPECT_TRUE(logic.CompareCard(Hand{0x0D, 1, 2, 3, 4}, Hand{ox::kBigJoker, 1, 2, 3, 4}, false, false));
}

TEST(OxLogicTest, DrawsEveryCardOnce) {
    std::mt19937_64 random(5);
    std::array<std::uint8_t, ox::kDeckSize> all{};
    // The span covers the whole deck, so sorting both sides and comparing them reveals a lost or
    // repeated card whatever order the draw produced.
    ox::OxRules::RandCardList(all, random);
    std::sort(all.begin(), all.end());
    // Taken by value, so that sorting it does not reorder the shared card list.
    auto deck = ox::OxRules::m_cbCardListData;
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(all, deck);
}

} // namespace
