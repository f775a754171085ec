/*
 * Checks the baccarat rules on hands written out card by card: points, winning areas, the round's
 * record, the third-card tips and the deal itself. A card is one byte with its rank in the low
 * four bits and its suit above them. The logic is called through static methods, so no game object
 * has to be set up, and the table-driven tests build fresh input for each case.
 */
#include "Classes/Games/Baccarat/GameLogic.h"

#include <gtest/gtest.h>

#include <set>

using namespace BACCARATNEW;

namespace {

/// A round of two hands, each given by its cards (two or three).
struct Round {
    HandCounts counts{};
    TableCards cards{};
};
// Slots without a card stay 0 and the counts tell how many are filled. The copies do not check
// lengths, so a hand may hold three cards at most.
Round round(std::initializer_list<std::uint8_t> player, std::initializer_list<std::uint8_t> banker) {
    Round r;
    r.counts = {static_cast<std::uint8_t>(player.size()), static_cast<std::uint8_t>(banker.size())};
    std::copy(player.begin(), player.end(), r.cards[kPlayerHand].begin());
    std::copy(banker.begin(), banker.end(), r.cards[kBankerHand].begin());
    return r;
}

TEST(BaccaratLogic, PointsCountFaceCardsAsZeroModuloTen) {
    // 5 + 0 + 4 = 9: the king 0x1D adds nothing, and the suit bits of 0x1D and 0x24 must be masked
    // off first.
    const std::uint8_t fiveKingFour[] = {0x05, 0x1D, 0x24};
    EXPECT_EQ(CGameLogic::GetCardListPip(fiveKingFour), 9);
    // 1 + 9 = 10, of which only the last digit counts.
    const std::uint8_t aceNine[] = {0x01, 0x39};
    EXPECT_EQ(CGameLogic::GetCardListPip(aceNine), 0);
    EXPECT_EQ(CGameLogic::GetCardPip(0x0A), 0);
    EXPECT_EQ(CGameLogic::GetCardPip(0x37), 7);
}

TEST(BaccaratLogic, WinnersAndTheRoundsRecord) {
    struct Case {
        Round round;
        // In order: player, tie, banker, player natural, banker natural, same-point tie, player
        // pair, banker pair. Several can win at once.
        std::array<bool, kAreaCount> areas; // by area 0-7
        RoundOutcome outcome;
    };
    const Case cases[] = {
        // 8 against 8, values differing: a tie, not a same-point tie.
        {round({0x04, 0x14}, {0x03, 0x05}),
         {false, true, false, false, false, false, true, false},
         {1, kKingNone, true, false}},
        // The same cards position by position: both ties and both pairs.
        {round({0x04, 0x14}, {0x24, 0x34}),
         {false, true, false, false, false, true, true, true},
         {1, kKingSamePoint, true, true}},
        // A banker's 9 on three cards against 8 is still a banker natural.
        {round({0x08, 0x0A}, {0x02, 0x03, 0x04}),
         {false, false, true, false, true, false, false, false},
         {2, kKingBanker, false, false}},
        // The player wins 7 to 5: no natural.
        {round({0x03, 0x04}, {0x02, 0x03}),
         {true, false, false, false, false, false, false, false},
         {0, kKingNone, false, false}},
        {round({0x09, 0x0B}, {0x02, 0x03}),
         {true, false, false, true, false, false, false, false},
         {0, kKingPlayer, false, false}},
    };
    for (const Case& c : cases) {
        const WinnerFlags flags = CGameLogic::DeduceWinner(c.round.counts, c.round.cards);
        // The area is cast for the failure message because a std::uint8_t would be streamed as a
        // character.
        for (std::uint8_t area = 0; area < kAreaCount; ++area)
            EXPECT_EQ(CGameLogic::AreaWins(flags, area), c.areas[area]) << int(area);
        const RoundOutcome outcome = CGameLogic::DeduceOutcome(c.round.counts, c.round.cards);
        EXPECT_EQ(outcome.result, c.outcome.result);
        EXPECT_EQ(outcome.king, c.outcome.king);
        EXPECT_EQ(outcome.playerPair, c.outcome.playerPair);
        EXPECT_EQ(outcome.bankerPair, c.outcome.bankerPair);
    }
}

TEST(BaccaratLogic, ThirdCardTips) {
    struct Case {
        Round round;
        // Empty when that hand took no third card.
        std::optional<std::string> player;
        std::optional<std::string> banker;
    };
    // Tips quote the points of the first two cards, not the final total: 2, 1, 5 is announced as
    // 3, not 8. The banker's tip names the player's third card, except when the player stood or
    // the banker has only 2 points.
    const Case cases[] = {
        {round({0x02, 0x01, 0x05}, {0x07, 0x0D}), "闲3点，庄7点，闲继续拿牌", std::nullopt},
        {round({0x01, 0x02, 0x08}, {0x01, 0x02}), "闲3点，庄3点，闲继续拿牌", std::nullopt},
        {round({0x01, 0x02, 0x09}, {0x01, 0x02, 0x05}), "闲3点，庄3点，闲继续拿牌", "闲第三张牌9点，庄3点，庄继续拿牌"},
        {round({0x02, 0x04}, {0x01, 0x03, 0x05}), std::nullopt, "闲不补牌，庄4点，庄继续拿牌"},
        {round({0x01, 0x01, 0x03}, {0x0A, 0x02, 0x09}), "闲2点，庄2点，闲继续拿牌", "闲前两张牌2点，庄2点，庄继续拿牌"},
        {round({0x01, 0x01, 0x06}, {0x03, 0x03, 0x01}), "闲2点，庄6点，闲继续拿牌", "闲第三张牌6点，庄6点，庄继续拿牌"},
    };
    for (const Case& c : cases) {
        const DispatchTips tips = CGameLogic::DispatchCardTips(c.round.counts, c.round.cards);
        EXPECT_EQ(tips.player, c.player);
        EXPECT_EQ(tips.banker, c.banker);
    }
}

TEST(BaccaratLogic, DealingFollowsTheThirdCardRule) {
    struct Case {
        std::vector<std::uint8_t> shoe; // player, banker, player, banker, then the thirds
        HandCounts counts;
    };
    // In the first case the banker's 1 + 2 = 3 would normally draw, but the player's 9 + 0 = 9
    // stops it and two cards stay in the shoe.
    const Case cases[] = {
        {{0x09, 0x01, 0x0A, 0x02, 0x03, 0x04}, {2, 2}}, // a player natural ends the deal
        {{0x03, 0x01, 0x03, 0x05, 0x07}, {2, 2}},       // both stand on 6
        {{0x01, 0x03, 0x01, 0x0A, 0x08, 0x02}, {3, 2}}, // a banker on 3 stands on the player's third 8
        {{0x01, 0x03, 0x01, 0x0A, 0x09, 0x02}, {3, 3}}, // and draws on a 9
    };
    for (const Case& c : cases) {
        HandCounts counts{};
        TableCards cards{};
        CGameLogic::DealRound(c.shoe, counts, cards);
        // The fifth card differs in every case, so it identifies the failing one.
        EXPECT_EQ(counts, c.counts) << int(c.shoe[4]);
    }
    std::mt19937_64 random(3);
    const auto shoe = CGameLogic::ShuffledShoe(random);
    // A set drops duplicates, so 52 entries mean 52 different cards.
    EXPECT_EQ(std::set<std::uint8_t>(shoe.begin(), shoe.end()).size(), 52u);
}

} // namespace
