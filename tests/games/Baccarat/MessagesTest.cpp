// The baccarat table's records pinned byte by byte: the client and the stand-in share the declarations, so only
// literal bytes at their offsets show a wrong one.

#include "Classes/Games/Baccarat/Messages.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace BACCARATNEW;

namespace {

using namespace test::tables;

// Each value is chosen to be recognisable, so a field that is moved, swapped or of the wrong width
// changes the expected bytes. Numbers of several bytes are little-endian: chair 0x0063 is laid as
// 0x63, 0.
TEST(BaccaratMessages, RecordsLieAtTheirOffsets) {
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 5}), laid(1, {{0, {5}}}));
    // The fields set here end at byte 27 of 43, so the comparison also pins the remaining 16
    // bytes.
    EXPECT_EQ(encoded(CMD_S_GameStart{.cbTimeLeave = 10,
                                      .wBankerUser = 0x0063,
                                      .lBankerScore = scoreValue(0x11),
                                      .lPlayBetScore = scoreValue(0x12),
                                      .lPlayFreeSocre = scoreValue(0x13)}),
              laid(43, {{0, {10}}, {1, {0x63, 0}}, {3, score(0x11)}, {11, score(0x12)}, {19, score(0x13)}}));
    // 1'000 is 0x03E8, hence E8 03 at offset 3. The score is eight bytes wide, which puts the
    // robot flag at 11.
    EXPECT_EQ(
        encoded(CMD_S_PlaceJetton{.wChairID = 0x0042, .cbJettonArea = 7, .lJettonScore = 1'000, .cbAndroid = true}),
        laid(12, {{0, {0x42, 0}}, {2, {7}}, {3, {0xE8, 0x03}}, {11, {1}}}));
    // Chair, area and score fill 11 bytes; the record is still 12 long.
    EXPECT_EQ(encoded(CMD_S_PlaceBetFail{.wPlaceUser = 0x0042, .lJettonArea = 5, .lPlaceScore = scoreValue(0x21)}),
              laid(12, {{0, {0x42, 0}}, {2, {5}}, {3, score(0x21)}}));

    CMD_S_GameEnd end{.cbTimeLeave = 20,
                      .cbCardCount = {3, 2},
                      .cbTableCardArray = {{{0x01, 0x12, 0x23}, {0x3D, 0x0A, 0}}},
                      .lBankerScore = scoreValue(0x31),
                      .lPlayAllScore = scoreValue(0x3A)};
    // A different score for each area, 0x40 to 0x47, so that exchanged areas would show.
    for (std::uint8_t area = 0; area < kAreaCount; ++area)
        end.lPlayScore[area] = scoreValue(static_cast<std::uint8_t>(0x40 + area));
    // Bytes 9 to 16 and 25 to 28 lie between the fields set here and stay as laid out by default.
    Bytes endBytes = laid(
        109, {{0, {20}}, {1, {3, 2}}, {3, {0x01, 0x12, 0x23, 0x3D, 0x0A, 0}}, {17, score(0x31)}, {93, score(0x3A)}});
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const Bytes bytes = score(static_cast<std::uint8_t>(0x40 + area));
        // The area scores start at 29 in steps of eight: area 7 lies at 85 and ends just before
        // the total at 93.
        std::copy(bytes.begin(), bytes.end(), endBytes.begin() + static_cast<std::ptrdiff_t>(29 + 8 * area));
    }
    EXPECT_EQ(encoded(end), endBytes);

    // Five single bytes with no padding; the two pair flags become 1 and 0.
    EXPECT_EQ(encoded(tagServerGameRecord{.cbKingWinner = 5,
                                          .bPlayerTwoPair = true,
                                          .bBankerTwoPair = false,
                                          .cbPlayerCount = 8,
                                          .cbBankerCount = 8}),
              (Bytes{5, 1, 0, 8, 8}));
    // The banker's time 0x0102 has two different bytes, so its order shows as 2, 1. The named
    // fields end at 46, and the other 66 bytes of the 112 are compared as well.
    EXPECT_EQ(encoded(CMD_S_StatusFree{.cbTimeLeave = 3,
                                       .lPlayFreeSocre = scoreValue(0x51),
                                       .wBankerUser = 0x0009,
                                       .lBankerScore = scoreValue(0x52),
                                       .lBankerWinScore = scoreValue(0x53),
                                       .wBankerTime = 0x0102,
                                       .bEnableSysBanker = true,
                                       .lApplyBankerCondition = scoreValue(0x54),
                                       .lAreaLimitScore = scoreValue(0x55)}),
              laid(112, {{0, {3}},
                         {1, score(0x51)},
                         {9, {9, 0}},
                         {11, score(0x52)},
                         {19, score(0x53)},
                         {27, {2, 1}},
                         {29, {1}},
                         {30, score(0x54)},
                         {38, score(0x55)}}));

    CMD_S_StatusPlay play{.cbTimeLeave = 9,
                          .cbGameStatus = GS_GAME_END,
                          .lPlayBetScore = scoreValue(0x61),
                          .lPlayFreeSocre = scoreValue(0x62),
                          .lPlayAllScore = scoreValue(0x63),
                          .wBankerUser = 0x0007,
                          .lBankerScore = scoreValue(0x64),
                          .lBankerWinScore = scoreValue(0x65),
                          .wBankerTime = 4,
                          .bEnableSysBanker = true,
                          .lApplyBankerCondition = scoreValue(0x66),
                          .lAreaLimitScore = scoreValue(0x67),
                          .cbCardCount = {2, 3},
                          .cbTableCardArray = {{{0x05, 0x16, 0}, {0x27, 0x38, 0x09}}}};
    // One element in each of the three arrays is enough to fix where it starts and its step: area
    // 0 of the first at 2, area 7 of the second at 66 + 7 * 8 = 122, area 3 of the third at 146 +
    // 3 * 8 = 170.
    play.lAllBet[0] = scoreValue(0x70);
    play.lPlayBet[7] = scoreValue(0x71);
    play.lPlayScore[3] = scoreValue(0x72);
    EXPECT_EQ(encoded(play), laid(329, {{0, {9, GS_GAME_END}},
                                        {2, score(0x70)},
                                        {66 + 56, score(0x71)},
                                        {130, score(0x61)},
                                        {138, score(0x62)},
                                        {146 + 24, score(0x72)},
                                        {210, score(0x63)},
                                        {218, {7, 0}},
                                        {220, score(0x64)},
                                        {228, score(0x65)},
                                        {236, {4, 0}},
                                        {238, {1}},
                                        {239, score(0x66)},
                                        {247, score(0x67)},
                                        {255, {2, 3}},
                                        {257, {0x05, 0x16, 0, 0x27, 0x38, 0x09}}}));
}

// Each refused record is compared with a nearly identical accepted one where possible, so the
// refusal can only come from the byte that changed.
TEST(BaccaratMessages, AreasCountsAndCardsOutOfRangeAreRefused) {
    Bytes bet = laid(12, {{0, {1, 0}}, {2, {8}}, {3, {100}}});
    EXPECT_FALSE(decodeRecord<CMD_S_PlaceJetton>(bet)) << "area 8";
    // 7 is the last area, and nothing else in the record changes.
    bet[2] = 7;
    EXPECT_TRUE(decodeRecord<CMD_S_PlaceJetton>(bet));
    // The server's refusal names an area too and is held to the same range.
    Bytes refusal = laid(12, {{0, {1, 0}}, {2, {8}}});
    EXPECT_FALSE(decodeRecord<CMD_S_PlaceBetFail>(refusal));

    // A count above the three slots, or a card of no deck, is no round.
    Bytes end = laid(109, {{1, {4, 2}}, {3, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}}});
    EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(end));
    // Byte 1 is the player's count. With the banker's count at 2, the sixth card is left over in
    // an unused slot, and the record still decodes.
    end[1] = 3;
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(end));
    // Byte 4 is the player's second card, inside the counted hand. Rank 14 is one above the king,
    // 0x0D.
    end[4] = 0x0E;
    EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(end));
    // Here both halves are out of range: suit 4, where the suits run from 0 to 3, and rank 15.
    end[4] = 0x4F;
    EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(end));

    Bytes play(329, 0);
    play[1] = GS_GAME_END;
    // The banker's chair becomes 0xFFFF instead of the chair 0 that the zeroed bytes would give.
    play[218] = play[219] = 0xFF;
    play[255] = 2;
    play[256] = 9;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(play)) << "a banker hand of 9 cards";
    // Only the banker's count changes, from 9 to the largest allowed. All six cards are still 0,
    // so a blank card does not make the record refused.
    play[256] = 3;
    EXPECT_TRUE(decodeRecord<CMD_S_StatusPlay>(play));
}

} // namespace
