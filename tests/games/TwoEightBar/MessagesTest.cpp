// The two-eight bar table's records pinned byte by byte: the client and the stand-in share the declarations, so only
// literal bytes at their offsets show a wrong one.

#include "Classes/Games/TwoEightBar/Messages.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace GANGBATTLE28;

namespace {

using namespace test::tables;

// The scores in a record carry different markers, so two fields that changed places would show.
// Bytes that the expected layout does not list also count, since the whole record is compared with
// its full size.
TEST(TwoEightBarMessages, RecordsLieAtTheirOffsets) {
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 5}), laid(1, {{0, {5}}}));
    // The two scores end at byte 18 and the time lies at 63, so the stretch between them has to
    // keep its length even though no named field here fills it.
    EXPECT_EQ(encoded(CMD_S_GameStart{.wBankerUser = 0x0063,
                                      .lBankerScore = scoreValue(0x11),
                                      .lUserMaxScore = scoreValue(0x12),
                                      .cbTimeLeave = 10}),
              laid(81, {{0, {0x63, 0}}, {2, score(0x11)}, {10, score(0x12)}, {63, {10}}}));
    // Numbers lie low byte first: 1'000 is 0x03E8 and goes out as E8 03. The stake starts at the
    // odd offset 3 and the flag follows 8 bytes later at 11, so the record has no alignment
    // padding.
    EXPECT_EQ(
        encoded(CMD_S_PlaceJetton{.wChairID = 0x0042, .cbJettonArea = 6, .lJettonScore = 1'000, .cbAndroid = true}),
        laid(12, {{0, {0x42, 0}}, {2, {6}}, {3, {0xE8, 0x03}}, {11, {1}}}));
    EXPECT_EQ(encoded(CMD_S_PlaceJettonFail{.wPlaceUser = 0x0042, .lJettonArea = 5, .lPlaceScore = scoreValue(0x21)}),
              laid(11, {{0, {0x42, 0}}, {2, {5}}, {3, score(0x21)}}));
    EXPECT_EQ(encoded(CMD_S_CancelBanker{.wCancelUser = 0x1234}), (Bytes{0x34, 0x12}));

    // The eight tiles end at 9 and the extra bytes start at 49. These end at 53, which leaves one
    // byte before the dice at 54. The banker's count 0x0102 goes out as 2, 1 and takes four bytes,
    // from 72 up to the score at 76.
    EXPECT_EQ(encoded(CMD_S_GameEnd{.cbTimeLeave = 26,
                                    .cbTableCardArray = {0x10, 0x01, 0x02, 0x08, 0x05, 0x05, 0x09, 0x03},
                                    .cbExtra = {0xA1, 0xA2, 0xA3, 0xA4},
                                    .cbDice = {3, 4},
                                    .lBankerScore = scoreValue(0x31),
                                    .lBankerTotallScore = scoreValue(0x32),
                                    .nBankerTime = 0x0102,
                                    .lUserScore = scoreValue(0x33),
                                    .lUserReturnScore = scoreValue(0x34),
                                    .lRevenue = scoreValue(0x35)}),
              laid(100, {{0, {26}},
                         {1, {0x10, 0x01, 0x02, 0x08, 0x05, 0x05, 0x09, 0x03}},
                         {49, {0xA1, 0xA2, 0xA3, 0xA4}},
                         {54, {3, 4}},
                         {56, score(0x31)},
                         {64, score(0x32)},
                         {72, {2, 1}},
                         {76, score(0x33)},
                         {84, score(0x34)},
                         {92, score(0x35)}}));

    // The banker's chair takes bytes 9 and 10, yet the next score starts at 13: two bytes lie
    // between them and must stay.
    EXPECT_EQ(encoded(CMD_S_StatusFree{.cbTimeLeave = 3,
                                       .lUserMaxScore = scoreValue(0x51),
                                       .wBankerUser = 0x0009,
                                       .lBankerWinScore = scoreValue(0x52),
                                       .lBankerScore = scoreValue(0x53),
                                       .bEnableSysBanker = true,
                                       .lApplyBankerCondition = scoreValue(0x54),
                                       .lAreaLimitScore = scoreValue(0x55)}),
              laid(155, {{0, {3}},
                         {1, score(0x51)},
                         {9, {9, 0}},
                         {13, score(0x52)},
                         {21, score(0x53)},
                         {29, {1}},
                         {75, score(0x54)},
                         {83, score(0x55)}}));

    CMD_S_StatusPlay play{.lUserMaxScore = scoreValue(0x61),
                          .lApplyBankerCondition = scoreValue(0x62),
                          .lAreaLimitScore = scoreValue(0x63),
                          .cbTableCardArray = {1, 2, 3, 4, 5, 6, 7, 8},
                          .wBankerUser = 0x0007,
                          .lBankerWinScore = scoreValue(0x64),
                          .lBankerScore = scoreValue(0x65),
                          .bEnableSysBanker = true,
                          .cbTimeLeave = 9,
                          .cbGameStatus = GS_GAME_END};
    // One entry of each stake array is set, to pin both where the array starts and how wide an
    // entry is. Entry 1 of the first lies at 8; the second starts at 56, after seven entries of 8
    // bytes, so its entry 6 lies at 56 + 48 = 104.
    play.lAllJettonScore[1] = scoreValue(0x70);
    play.lUserJettonScore[6] = scoreValue(0x71);
    EXPECT_EQ(encoded(play), laid(308, {{8, score(0x70)},
                                        {56 + 48, score(0x71)},
                                        {157, score(0x61)},
                                        {165, score(0x62)},
                                        {173, score(0x63)},
                                        {181, {1, 2, 3, 4, 5, 6, 7, 8}},
                                        {189, {7, 0}},
                                        {193, score(0x64)},
                                        {201, score(0x65)},
                                        {209, {1}},
                                        {242, {9, GS_GAME_END}}}));
}

// Decoding checks values as well as length: the records here have their proper size and differ
// only in the byte under test.
TEST(TwoEightBarMessages, AreasTilesDiceAndPhasesOutOfRangeAreRefused) {
    Bytes bet = laid(12, {{0, {1, 0}}, {2, {7}}, {3, {100}}});
    EXPECT_FALSE(decodeRecord<CMD_S_PlaceJetton>(bet)) << "area 7";
    bet[2] = 0;
    EXPECT_FALSE(decodeRecord<CMD_S_PlaceJetton>(bet)) << "area 0";
    bet[2] = 6;
    EXPECT_TRUE(decodeRecord<CMD_S_PlaceJetton>(bet));
    // The refusal record carries an area too and keeps the same upper limit: 7 is refused, 6 is
    // read.
    EXPECT_FALSE(decodeRecord<CMD_S_PlaceJettonFail>(laid(11, {{0, {1, 0}}, {2, {7}}})));
    EXPECT_TRUE(decodeRecord<CMD_S_PlaceJettonFail>(laid(11, {{0, {1, 0}}, {2, {6}}})));

    // Tiles are one to nine and the white board; dice one to six.
    Bytes end = laid(100, {{1, {0x10, 1, 2, 3, 4, 5, 6, 9}}, {54, {1, 6}}});
    // The good record sits on the limits: tiles 1, 9 and 0x10, dice 1 and 6. That shows the limits
    // themselves are accepted before the loop steps past them.
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(end));
    // Offsets 1, 3 and 8 are the first, third and last tile, 54 and 55 the two dice. The tile
    // values lie just outside what is allowed: 0 below one, 0x0A above nine, 0x11 above the white
    // board.
    for (const auto& [offset, bad] :
         std::vector<std::pair<std::size_t, std::uint8_t>>{{1, 0x00}, {3, 0x0A}, {8, 0x11}, {54, 0}, {55, 7}}) {
        // A fresh copy each time, so that a refusal can come only from the one byte changed.
        Bytes broken = end;
        broken[offset] = bad;
        EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(broken)) << offset << " " << int(bad);
    }

    // The play snapshot's tiles are not read and may be 0; its phase byte must be betting or result.
    Bytes play(308, 0);
    // Byte 243 is the phase, right behind the time at 242.
    play[243] = GS_PLACE_JETTON;
    EXPECT_TRUE(decodeRecord<CMD_S_StatusPlay>(play));
    play[243] = GS_FREE;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(play));
}

} // namespace
