#include "Classes/Games/Landlord/GameLogic.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using LANDLORD::CardByte;
using LANDLORD::CardType;
using LANDLORD::CGameLogic;
using Cards = std::vector<CardByte>;

/// Cards from ranks ("3".."10", "J", "Q", "K", "A", "2", "sj", "bj"), each rank taking the next free suit
/// (diamonds first), sorted as the game sorts.
Cards hand(const std::string& ranks) {
    static const std::map<std::string, CardByte> kValues = {{"A", 1}, {"J", 11}, {"Q", 12}, {"K", 13}};
    std::map<CardByte, int> used;
    Cards cards;
    std::istringstream words(ranks);
    for (std::string word; words >> word;) {
        if (word == "sj") {
            cards.push_back(LANDLORD::kSmallJoker);
            continue;
        }
        if (word == "bj") {
            cards.push_back(LANDLORD::kBigJoker);
            continue;
        }
        const auto named = kValues.find(word);
        const CardByte value = named != kValues.end() ? named->second : CardByte(std::stoi(word));
        cards.push_back(CardByte(used[value]++ << 4) | value);
    }
    CGameLogic::sortCardList(cards);
    return cards;
}

/// The ranks of cards, as `hand` reads them.
std::string ranks(std::span<const CardByte> cards) {
    std::string text;
    for (const CardByte card : cards) {
        if (!text.empty()) text += ' ';
        const int value = card & 0x0F;
        if (card == LANDLORD::kSmallJoker)
            text += "sj";
        else if (card == LANDLORD::kBigJoker)
            text += "bj";
        else
            text += value == 1    ? "A"
                    : value == 11 ? "J"
                    : value == 12 ? "Q"
                    : value == 13 ? "K"
                                  : std::to_string(value);
    }
    return text;
}

std::vector<std::string> hints(const std::string& held, const std::string& turn) {
    std::array<LANDLORD::tagOutCardResult, LANDLORD::kMaxHints> results;
    const std::size_t count = CGameLogic::searchOutCard(hand(held), hand(turn), results);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(ranks(results[i].cards()));
    return out;
}

TEST(LandlordRules, RanksAndSorting) {
    EXPECT_EQ(CGameLogic::getCardLogicValue(0x03), 3);
    EXPECT_EQ(CGameLogic::getCardLogicValue(0x3D), 13);
    EXPECT_EQ(CGameLogic::getCardLogicValue(0x21), 14);
    EXPECT_EQ(CGameLogic::getCardLogicValue(0x12), 15);
    EXPECT_EQ(CGameLogic::getCardLogicValue(0x4E), 16);
    EXPECT_EQ(CGameLogic::getCardLogicValue(0x4F), 17);

    Cards cards = {0x03, 0x33, 0x4E, 0x21, 0x12, 0x4F, 0x0D, 0x23};
    CGameLogic::sortCardList(cards);
    // Equal ranks stand spades before hearts before clubs before diamonds.
    EXPECT_EQ(cards, (Cards{0x4F, 0x4E, 0x12, 0x21, 0x0D, 0x33, 0x23, 0x03}));

    Cards grouped = hand("9 9 K 5 5 5 3 9 7 7");
    CGameLogic::sortCardList(grouped, LANDLORD::SortKind::ByCount);
    EXPECT_EQ(ranks(grouped), "9 9 9 5 5 5 7 7 K 3");
    Cards none;
    CGameLogic::sortCardList(none);
    EXPECT_TRUE(none.empty());
}

TEST(LandlordRules, EveryTypeAndTheOddShapesThatStay) {
    const struct {
        const char* cards;
        CardType type;
    } cases[] = {
        {"", CardType::Error},
        {"7", CardType::Single},
        {"bj sj", CardType::Rocket},
        {"2 2", CardType::Pair},
        {"sj 2", CardType::Error},
        {"Q Q Q", CardType::Triple},
        {"10 J Q K A", CardType::Straight},
        {"J Q K A 2", CardType::Error},
        {"3 4 5 6", CardType::Error},
        {"3 4 5 6 8", CardType::Error},
        {"3 3 4 4 5 5", CardType::PairStraight},
        {"3 3 4 4", CardType::Error},
        {"Q Q K K A A", CardType::PairStraight},
        {"K K A A 2 2", CardType::Error},
        {"3 3 3 4 4 4", CardType::TripleStraight},
        {"K K K A A A", CardType::TripleStraight},
        {"A A A 2 2 2", CardType::Error},
        // Only the lowest triples must run: 999 stands apart but is accepted.
        {"9 9 9 5 5 5 4 4 4", CardType::TripleStraight},
        {"9 9 9 5 5 5 3 3 3", CardType::Error},
        {"8 8 8 3", CardType::TripleWithOne},
        {"8 8 8 9 9 9 3 4", CardType::TripleWithOne},
        {"8 8 8 3 3", CardType::TripleWithPair},
        {"8 8 8 9 9 9 3 3 4 4", CardType::TripleWithPair},
        {"8 8 8 9 9 9 3 3 4 5", CardType::Error},
        // The four lends a card to a second triple: 5555-666-7 is a triple with one.
        {"5 5 5 5 6 6 6 7", CardType::TripleWithOne},
        {"5 5 5 5 7 7 7 8", CardType::Error},
        {"5 5 5 5 3 9", CardType::FourWithTwo},
        {"5 5 5 5 3 3", CardType::FourWithTwo},
        {"5 5 5 5 3 3 9 9", CardType::FourWithTwoPairs},
        {"5 5 5 5 6 6 6 6", CardType::FourWithTwoPairs},
        {"5 5 5 5", CardType::Bomb},
        {"5 5 5 5 3", CardType::Error},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGameLogic::getCardType(hand(c.cards)), c.type) << c.cards;
}

TEST(LandlordRules, WhoBeatsWhom) {
    const struct {
        const char* first;
        const char* next;
        bool beats;
    } cases[] = {
        {"9", "10", true},
        {"10", "9", false},
        {"A", "2", true},
        {"2", "sj", true},
        {"sj", "bj", true},
        {"K K", "A A", true},
        {"K K", "A", false},
        {"3 4 5 6 7", "4 5 6 7 8", true},
        // A straight beats only one of its own length.
        {"3 4 5 6 7 8", "9 10 J Q K", false},
        {"3 3 3 4 4 4", "5 5 5 5", true}, // a bomb beats a triple straight
        {"5 5 5 5", "6 6 6 6", true},
        {"6 6 6 6", "5 5 5 5", false},
        {"2 2 2 2", "bj sj", true},
        {"bj sj", "2 2 2 2", false},
        {"bj sj", "2", false},
        {"8 8 8 3", "9 9 9 3", true}, // the triple decides, not the wing
        {"8 8 8 K", "7 7 7 A", false},
        {"5 5 5 5 6 6 6 7", "6 6 6 6 7 7 7 8", true},
        {"5 5 5 5 3 9", "6 6 6 6 3 4", true},
        {"7", "bad", false},
    };
    for (const auto& c : cases) {
        const Cards next = std::string(c.next) == "bad" ? Cards{0x03, 0x04} : hand(c.next);
        EXPECT_EQ(CGameLogic::compareCard(hand(c.first), next), c.beats) << c.first << " / " << c.next;
    }
}

TEST(LandlordRules, RemovingCardsAndComparingValues) {
    Cards cards = hand("3 4 5 6 7");
    const Cards gone = {cards[1], cards[3]};
    ASSERT_TRUE(CGameLogic::removeCard(gone, cards));
    EXPECT_EQ(ranks(std::span(cards).first(3)), "7 5 3");
    EXPECT_EQ(cards[3], 0);
    Cards kept = hand("3 4");
    const Cards missing = {0x33};
    EXPECT_FALSE(CGameLogic::removeCard(missing, kept));
    EXPECT_EQ(kept, hand("3 4"));
    Cards tooLong(21, 0x03);
    EXPECT_FALSE(CGameLogic::removeCard(Cards{0x03}, tooLong));

    EXPECT_TRUE(CGameLogic::compareCardValue(Cards{0x03, 0x14}, Cards{0x24, 0x33}));
    EXPECT_FALSE(CGameLogic::compareCardValue(Cards{0x03, 0x14}, Cards{0x03}));
    EXPECT_FALSE(CGameLogic::compareCardValue(Cards{0x03, 0x14}, Cards{0x03, 0x15}));
}

TEST(LandlordRules, HintTables) {
    const struct {
        const char* hand;
        const char* turn;
        std::vector<std::string> hints;
    } cases[] = {
        // The only hint takes two cards of the triple.
        {"5 4 4 4", "3 3", {"4 4"}},
        // A hint that breaks a four goes behind the bomb.
        {"5 4 4 4 4", "3 3", {"4 4 4 4", "4 4"}},
        // Each joker alone would split the rocket, and so would the rocket's place in front.
        {"bj sj", "3", {"sj", "bj", "bj sj"}},
        // Leading: every rank group from the lowest, then the bombs; a four is a group and a bomb.
        {"7 7 7 7 9 J J", "", {"7 7 7 7", "9", "J J", "7 7 7 7"}},
        {"3 5 5 9 K", "", {"3", "5 5", "9", "K"}},
        {"3 4 5 6 7 8 9", "3 4 5 6 7", {"4 5 6 7 8", "5 6 7 8 9"}},
        {"10 J Q K A 2", "9 10 J Q K", {"10 J Q K A"}},
        {"4 4 5 5 6 6 7 7", "3 3 4 4 5 5", {"4 4 5 5 6 6", "5 5 6 6 7 7"}},
        {"9 9 9 3 8 8", "7 7 7 4", {"9 9 9 3", "9 9 9 8"}},
        {"9 9 9 10 10 10 3 4 K", "7 7 7 8 8 8 5 6", {"9 9 9 10 10 10 3 4", "9 9 9 10 10 10 3 K"}},
        {"9 9 9 3 3 K K", "7 7 7 4 4", {"9 9 9 3 3", "9 9 9 K K"}},
        {"6 6 6 6 8 8 8 8 bj sj", "5 5 5 5", {"6 6 6 6", "8 8 8 8", "bj sj"}},
        // The odd shapes on the table: 999-555-444 is reckoned by its top triple, 5555-666-7 by its 666.
        {"10 10 10 J J J Q Q Q 3", "9 9 9 5 5 5 4 4 4", {"10 10 10 J J J Q Q Q"}},
        {"6 6 6 7 7 7 8 8 8 3", "9 9 9 5 5 5 4 4 4", {}},
        {"7 7 7 8 8 8 3 4", "5 5 5 5 6 6 6 7", {"7 7 7 8 8 8 3 4"}},
        {"6 6 6 6 bj", "bj sj", {}},
        {"8", "3 3", {}},
        {"5 5 5 5 3 3", "4 4 4 4 6 6", {"5 5 5 5"}},
    };
    for (const auto& c : cases) {
        // Hints list groups lowest first; compare them as sorted ranks.
        std::vector<std::string> found;
        for (const std::string& hint : hints(c.hand, c.turn))
            found.push_back(ranks(hand(hint)));
        std::vector<std::string> expected;
        for (const std::string& hint : c.hints)
            expected.push_back(ranks(hand(hint)));
        EXPECT_EQ(found, expected) << c.hand << " on " << c.turn;
    }
}

TEST(LandlordRules, SearchesOnHandsOfAnyOrderAndLength) {
    // The hand arrives in any order: the searches sort a copy.
    const Cards shuffled = {0x05, 0x33, 0x4F, 0x13, 0x23, 0x03, 0x0A};
    LANDLORD::tagOutCardResult result;
    ASSERT_TRUE(CGameLogic::searchBomb(shuffled, {}, result));
    EXPECT_EQ(ranks(result.cards()), "3 3 3 3");
    ASSERT_TRUE(CGameLogic::searchNoBomb(shuffled, hand("4"), result));
    EXPECT_EQ(ranks(result.cards()), "5");
    // Leading, the lowest rank comes lowest card first.
    ASSERT_TRUE(CGameLogic::searchNoBomb(hand("3 3 9"), {}, result));
    EXPECT_EQ(result.cardData[0], 0x03);
    EXPECT_EQ(result.cardData[1], 0x13);

    // More than a hand holds is no hand at all.
    const Cards overlong(21, 0x05);
    std::array<LANDLORD::tagOutCardResult, 4> few;
    EXPECT_EQ(CGameLogic::searchOutCard(overlong, {}, few), 0u);
    EXPECT_EQ(CGameLogic::getCardType(overlong), CardType::Error);
    // A short result list is filled and no further.
    EXPECT_EQ(CGameLogic::searchOutCard(hand("3 4 5 6 7 8 9 10"), {}, few), 4u);
    EXPECT_EQ(ranks(few[3].cards()), "6");
}

TEST(LandlordRules, HintsOfAHandThatBreaksFours) {
    const auto found = hints("4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7 8 8 8 8", "3 3 3 9");
    // Every triple with one is built from a four, so the bombs come first.
    ASSERT_GT(found.size(), 5u);
    EXPECT_EQ(found[0], "4 4 4 4");
    EXPECT_EQ(found[4], "8 8 8 8");
    for (std::size_t i = 5; i < found.size(); ++i)
        EXPECT_EQ(CGameLogic::getSortedCopyType(hand(found[i])), CardType::TripleWithOne) << found[i];
}

} // namespace
