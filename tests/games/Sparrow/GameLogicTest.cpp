/*
 * Checks the mahjong rules as plain functions, with no engine, view or kernel. Tiles are bytes
 * with the suit in the high half and the number in the low half, and most rules work on a table of
 * counts per kind, which countsOf builds from a list. The cases go from single tiles and the deck
 * through removal, melds and wins to the buttons that an action mask offers.
 */
#include "Classes/Games/Sparrow/GameLogic.h"
#include "Classes/Games/Sparrow/OperateOffer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace XZDDSPARROW;

namespace {

// The order of the list does not matter, as only the number of each kind is kept. An empty list
// gives all zeros.
CardCounts countsOf(std::vector<std::uint8_t> tiles) {
    CardCounts counts{};
    CGameLogic::SwitchToCardIndex(tiles, counts);
    return counts;
}

TEST(SparrowRules, TilesKindsAndTheDeck) {
    // The index is suit x 9 + number - 1: 0x19 gives 9 + 8 = 17, and 26 turns back into 2 x 9 + 8,
    // the tile 0x29.
    EXPECT_EQ(CGameLogic::SwitchToCardIndex(std::uint8_t(0x01)), 0);
    EXPECT_EQ(CGameLogic::SwitchToCardIndex(std::uint8_t(0x19)), 17);
    EXPECT_EQ(CGameLogic::SwitchToCardData(26), 0x29);
    // 0x00 and 0x30 have no number and 0x0A has number 10. 0x31 passes the check below although
    // the sounds and the deck do not know it.
    for (const std::uint8_t tile : {0x00, 0x0A, 0x30})
        EXPECT_FALSE(CGameLogic::IsValidCard(tile)) << int(tile);
    EXPECT_TRUE(CGameLogic::IsValidCard(0x31));
    CardCounts all{};
    CGameLogic::SwitchToCardIndex(CGameLogic::deck(), all);
    // The deck holds four of each counted kind, so its table equals one filled with 4.
    CardCounts four{};
    four.fill(4);
    EXPECT_EQ(all, four);

    // A fixed seed gives the same shuffle on each run, so the last check, that the order did
    // change, cannot fail by chance.
    std::mt19937_64 random(7);
    std::array<std::uint8_t, kDeckSize> shuffled{};
    CGameLogic::RandCardData(shuffled, random);
    CardCounts dealt{};
    CGameLogic::SwitchToCardIndex(shuffled, dealt);
    EXPECT_EQ(dealt, all) << "a shuffle keeps every tile once";
    EXPECT_NE(shuffled, CGameLogic::deck());
}

TEST(SparrowRules, RemovingTilesTakesAllOrNothing) {
    CardCounts counts = countsOf({0x01, 0x02});
    // 0x01 is there and 0x05 is not. The removal fails at the second tile and has to restore the
    // first.
    const std::uint8_t missingSecond[] = {0x01, 0x05};
    EXPECT_FALSE(CGameLogic::RemoveCard(counts, missingSecond));
    EXPECT_EQ(counts, countsOf({0x01, 0x02})) << "the first put back";

    // One of the two 0x03 goes, and so does 0x09. The rest close up in their old order and the
    // freed places at the end become 0.
    std::array<std::uint8_t, 5> hand{0x03, 0x01, 0x03, 0x07, 0x09};
    const std::uint8_t take[] = {0x03, 0x09};
    EXPECT_TRUE(CGameLogic::RemoveCard(hand, take));
    EXPECT_EQ(hand, (std::array<std::uint8_t, 5>{0x01, 0x03, 0x07, 0, 0}));
    // 0x01 is present, but 0x02 is not, so the hand stays exactly as it was.
    const std::uint8_t absent[] = {0x01, 0x02};
    EXPECT_FALSE(CGameLogic::RemoveCard(hand, absent));
    EXPECT_EQ(hand, (std::array<std::uint8_t, 5>{0x01, 0x03, 0x07, 0, 0}));
    std::array<std::uint8_t, 15> tooLong{};
    EXPECT_FALSE(CGameLogic::RemoveCard(tooLong, take));
}

TEST(SparrowRules, MeldsRanksAndOffers) {
    std::array<std::uint8_t, 4> tiles{};
    // The given tile is the middle of the run, so 0x15 brings 0x14 and 0x16. A run fills three
    // places and leaves the fourth 0, a kong fills all four, and code 3 names no single meld and
    // gives 0.
    EXPECT_EQ(CGameLogic::GetWeaveCard(WIK_CENTER, 0x15, tiles), 3u);
    EXPECT_EQ(tiles, (std::array<std::uint8_t, 4>{0x14, 0x15, 0x16, 0}));
    EXPECT_EQ(CGameLogic::GetWeaveCard(WIK_GANG, 0x22, tiles), 4u);
    EXPECT_EQ(CGameLogic::GetWeaveCard(3, 0x22, tiles), 0u);
    // The strongest bit decides: 0x48 is win and peng and ranks as the win, 0x18 is kong and peng
    // and ranks as the kong.
    EXPECT_EQ(CGameLogic::GetUserActionRank(0x48), 4);
    EXPECT_EQ(CGameLogic::GetUserActionRank(0x18), 3);
    EXPECT_EQ(CGameLogic::GetUserActionRank(0x08), 2);

    // Three in the hand are enough for a peng or a kong on a discarded 0x05, while the single 0x11
    // allows no kong.
    const CardCounts three = countsOf({0x05, 0x05, 0x05, 0x11});
    EXPECT_EQ(CGameLogic::EstimatePengCard(three, 0x05), WIK_PENG);
    EXPECT_EQ(CGameLogic::EstimateGangCard(three, 0x05), WIK_GANG);
    EXPECT_EQ(CGameLogic::EstimateGangCard(three, 0x11), WIK_NULL);
    tagGangCardResult kongs;
    // Two sources of kongs at once: four 0x05 in the hand, and a 0x11 that joins the peng already
    // laid down. The one from the hand is listed first.
    const tagWeaveItem peng[] = {{WIK_PENG, 0x11, {}}};
    EXPECT_EQ(CGameLogic::AnalyseGangCard(countsOf({0x05, 0x05, 0x05, 0x05, 0x11}), peng, kongs), WIK_GANG);
    EXPECT_EQ(kongs.cbCardCount, 2);
    EXPECT_EQ(kongs.cbCardData[0], 0x05);
    EXPECT_EQ(kongs.cbCardData[1], 0x11);

    std::array<std::uint8_t, 3> change{};
    // The 0x00 between 0x12 and 0x13 breaks that run, so the first three neighbours of one suit
    // are 0x21, 0x22 and 0x23.
    const std::uint8_t hand[] = {0x01, 0x11, 0x12, 0x00, 0x13, 0x21, 0x22, 0x23};
    EXPECT_TRUE(CGameLogic::GetChangeCard(hand, change));
    EXPECT_EQ(change, (std::array<std::uint8_t, 3>{0x21, 0x22, 0x23})) << "three neighbours of one suit";
}

TEST(SparrowRules, AWinNeedsAMissingSuitMeldsAndAPair) {
    // Each hand has thirteen tiles and the fourteenth is given apart. The first case splits into
    // 1-2-3, 4-5-6, a run and a peng of suit 1, and the pair of 0x19.
    const struct {
        std::vector<std::uint8_t> hand;
        std::uint8_t tile;
        std::uint8_t wins;
        std::uint16_t kind;
        const char* why;
    } cases[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x17, 0x17, 0x17, 0x19},
         0x19,
         WIK_CHI_HU,
         CHK_PLAIN,
         "runs and a peng in two suits"},
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x29},
         0x29,
         WIK_NULL,
         0,
         "three suits never win"},
        {{0x01, 0x01, 0x03, 0x03, 0x05, 0x05, 0x07, 0x07, 0x11, 0x11, 0x13, 0x13, 0x15},
         0x15,
         WIK_NULL,
         0,
         "seven pairs are no shape"},
        {{0x01, 0x01, 0x01, 0x03, 0x03, 0x03, 0x05, 0x05, 0x05, 0x07, 0x07, 0x07, 0x09},
         0x09,
         WIK_CHI_HU,
         CHK_ONE_SUIT_ALL_PENG,
         "pengs of one suit"},
        {{0x01, 0x01, 0x01, 0x13, 0x13, 0x13, 0x05, 0x05, 0x05, 0x07, 0x07, 0x07, 0x09},
         0x09,
         WIK_CHI_HU,
         CHK_ALL_PENG,
         "pengs of two suits"},
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x02, 0x03, 0x04, 0x09},
         0x09,
         WIK_CHI_HU,
         CHK_ONE_SUIT,
         "runs of one suit"},
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x02, 0x03, 0x04, 0x09},
         0x11,
         WIK_NULL,
         0,
         "a single bamboo is no pair"},
        {{0x01, 0x02, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x17, 0x17, 0x17, 0x19, 0x19},
         0x08,
         WIK_NULL,
         0,
         "a broken run"},
    };
    for (const auto& c : cases) {
        tagChiHuResult result;
        EXPECT_EQ(CGameLogic::AnalyseChiHuCard(countsOf(c.hand), {}, c.tile, 0, result), c.wins) << c.why;
        // A hand that does not win must leave the kind at 0, so no pattern is reported for it.
        EXPECT_EQ(result.wChiHuKind, c.kind) << c.why;
    }
    // A laid-down peng counts for its suit and as a peng.
    const tagWeaveItem dots[] = {{WIK_PENG, 0x25, {}}};
    tagChiHuResult result;
    // The ten tiles and the added 0x19 would win by themselves with three runs and a pair in two
    // suits. The peng of 0x25 adds suit 2, and a hand with all three suits cannot win.
    EXPECT_EQ(CGameLogic::AnalyseChiHuCard(countsOf({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x19}), dots,
                                           0x19, 0, result),
              WIK_NULL)
        << "the meld brings the third suit in";
    EXPECT_FALSE(CGameLogic::IsQingYiSe(countsOf({0x01, 0x02, 0x11}), {}));
}

TEST(SparrowRules, OfferedButtonsFollowTheMask) {
    // In the mask 8 is the peng, 16 and 32 are kongs and 64 is the win; 1 offers nothing but the
    // pass. A player who has won loses the peng at masks 8 and 104 and keeps it at 40. The kong
    // code repeats the kong bit that was set.
    const struct {
        std::uint8_t mask;
        bool won;
        bool win, kong, peng;
        int kongCode;
    } discards[] = {
        {8, false, false, false, true, -1},  {8, true, false, false, false, -1},  {16, false, false, true, false, 16},
        {32, false, false, true, false, 32}, {40, true, false, true, true, 32},   {64, false, true, false, false, -1},
        {72, false, true, false, true, -1},  {96, false, true, true, true, 32},   {104, false, true, true, true, 32},
        {104, true, true, true, false, 32},  {80, false, true, true, false, 16},  {24, false, false, true, true, 16},
        {1, false, false, false, false, -1}, {0, false, false, false, false, -1},
    };
    for (const auto& c : discards) {
        const OperateOffer offer = discardOffer(c.mask, c.won);
        EXPECT_EQ(offer.win, c.win) << int(c.mask);
        EXPECT_EQ(offer.kong, c.kong) << int(c.mask);
        EXPECT_EQ(offer.peng, c.peng) << int(c.mask) << " won " << c.won;
        // No kong means an empty optional, written as -1 in the table.
        EXPECT_EQ((offer.kongCode ? int(*offer.kongCode) : -1), c.kongCode) << int(c.mask);
        // On a discard the pass is there even when nothing else is offered.
        EXPECT_TRUE(offer.pass);
    }
    // For a drawn tile there is never a peng, so mask 8 offers nothing. The pass appears only
    // beside a win or a kong, because otherwise there is nothing to decline.
    const struct {
        std::uint8_t mask;
        bool win, kong;
        int kongCode;
    } draws[] = {{16, false, true, 16}, {32, false, true, 32}, {64, true, false, -1},
                 {80, true, true, 16},  {96, true, true, 32},  {8, false, false, -1}};
    for (const auto& c : draws) {
        const OperateOffer offer = drawnTileOffer(c.mask);
        EXPECT_EQ(offer.win, c.win) << int(c.mask);
        EXPECT_EQ(offer.kong, c.kong) << int(c.mask);
        EXPECT_FALSE(offer.peng);
        EXPECT_EQ((offer.kongCode ? int(*offer.kongCode) : -1), c.kongCode) << int(c.mask);
        EXPECT_EQ(offer.pass, c.win || c.kong);
    }
}

} // namespace
