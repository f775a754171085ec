// The ox table's records pinned byte by byte: the client and the stand-in share the declarations, so only literal
// bytes at their offsets show a wrong one.

#include "Classes/Games/OxTable/Messages.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace DAZEZIRE;

namespace {

using namespace test::tables;

// Each score field gets a different value, so two swapped fields of the same width show up as well
// as a shifted one. Bytes that no piece lists are expected to be zero.
TEST(OxMessages, RecordsLieAtTheirOffsets) {
    // Bytes 1 to 8 belong to no field set here, which is why the first score starts at 9 and not
    // right after the time.
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 5,
                                     .lBankerScore = scoreValue(0x11),
                                     .lBankerWinScore = scoreValue(0x12),
                                     .lUserScore = scoreValue(0x13)}),
              laid(33, {{0, {5}}, {9, score(0x11)}, {17, score(0x12)}, {25, score(0x13)}}));
    // The fields end at byte 18, yet the record is 32 bytes long; the tail counts towards the size
    // and has to be there.
    EXPECT_EQ(encoded(CMD_S_GameStart{.wBankerUser = 0x0063,
                                      .lBankerScore = scoreValue(0x21),
                                      .lUserMaxScore = scoreValue(0x22),
                                      .cbTimeLeave = 10}),
              laid(32, {{0, {0x63, 0}}, {2, score(0x21)}, {10, score(0x22)}, {18, {10}}}));
    // Numbers are little-endian and fields follow each other without padding: 2 bytes of chair, 1
    // of area, 8 of score and 1 flag make 12. The score 1'000 is 0x03E8, so E8 comes first at
    // offset 3.
    EXPECT_EQ(
        encoded(CMD_S_PlaceJetton{.wChairID = 0x0042, .cbJettonArea = 3, .lJettonScore = 1'000, .cbAndroid = true}),
        laid(12, {{0, {0x42, 0}}, {2, {3}}, {3, {0xE8, 0x03}}, {11, {1}}}));
    CMD_S_GameEnd end{.cbTimeLeave = 25,
                      .cbFirstHand = 0x23,
                      .lBankerScore = scoreValue(0x31),
                      .lBankerTotallScore = scoreValue(0x32),
                      .nBankerTime = 4,
                      .lUserScore = scoreValue(0x33)};
    end.cbTableCardArray.fill(0x41);
    // A different last card proves that all 25 cards fit: card 24 must land on byte 1 + 24 = 25.
    end.cbTableCardArray[24] = 0x3D;
    Bytes cards(25, 0x41);
    cards[24] = 0x3D;
    // Byte 26 lies between the cards and the first hand and stays zero. The banker time takes four
    // bytes, 44 to 47, which puts the player's score at 48.
    EXPECT_EQ(
        encoded(end),
        laid(
            72,
            {{0, {25}}, {1, cards}, {27, {0x23}}, {28, score(0x31)}, {36, score(0x32)}, {44, {4}}, {48, score(0x33)}}));
    EXPECT_EQ(encoded(CMD_S_ChangeBanker{.wBankerUser = 0xFFFF, .lBankerScore = scoreValue(0x41)}),
              laid(10, {{0, {0xFF, 0xFF}}, {2, score(0x41)}}));
    EXPECT_EQ(encoded(CMD_S_PlaceJettonFail{.wPlaceUser = 7, .lJettonArea = 4, .lPlaceScore = 100}),
              laid(11, {{0, {7, 0}}, {2, {4}}, {3, {100}}}));
    EXPECT_EQ(encoded(CMD_S_CatchBanker{12}), laid(2, {{0, {12, 0}}}));
    // 5'000'000 is 0x4C4B40, so the bytes from offset 1 read 40 4B 4C and the other five of the
    // score are zero.
    EXPECT_EQ(encoded(CMD_C_PlaceJetton{.cbJettonArea = 2, .lJettonScore = 5'000'000}),
              laid(9, {{0, {2}}, {1, {0x40, 0x4B, 0x4C}}}));
    EXPECT_EQ(encoded(tagServerGameRecord{.bWin = {1, 0, 0, 1}}), laid(4, {{0, {1, 0, 0, 1}}}));
}

// The scenes are far longer than their set fields: the last one ends at byte 45 of 112 in the free
// scene and at byte 183 of 250 in the play scene. A change to the unset tail would change the size
// and fail here.
TEST(OxMessages, ScenesLieAtTheirOffsets) {
    // The banker's chair 0x0102 must come out as 2, 1. The next score starts at 13 although the
    // banker time is at 11, so byte 12 has to be kept.
    EXPECT_EQ(encoded(CMD_S_StatusFree{.cbTimeLeave = 3,
                                       .lUserMaxScore = scoreValue(0x51),
                                       .wBankerUser = 0x0102,
                                       .cbBankerTime = 6,
                                       .lBankerWinScore = scoreValue(0x52),
                                       .lBankerScore = scoreValue(0x53),
                                       .bEnableSysBanker = true,
                                       .lApplyBankerCondition = scoreValue(0x54),
                                       .lAreaLimitScore = scoreValue(0x55)}),
              laid(112, {{0, {3}},
                         {1, score(0x51)},
                         {9, {2, 1}},
                         {11, {6}},
                         {13, score(0x52)},
                         {21, score(0x53)},
                         {29, {1}},
                         {30, score(0x54)},
                         {38, score(0x55)}}));
    // The stakes are indexed by area number, 1 to 4, so entry 0 is unused. Entries 1 and 4 are set
    // to pin both ends of the array: 1 * 8 = 8 and 4 * 8 = 32.
    CMD_S_StatusPlay play{.lAllJettonScore = {0, scoreValue(0x61), 0, 0, scoreValue(0x64)},
                          .lUserMaxScore = scoreValue(0x65),
                          .lApplyBankerCondition = scoreValue(0x66),
                          .lAreaLimitScore = scoreValue(0x67),
                          .wBankerUser = 0x0203,
                          .cbBankerTime = 2,
                          .lBankerWinScore = scoreValue(0x68),
                          .lBankerScore = scoreValue(0x69),
                          .bEnableSysBanker = true,
                          .lEndBankerScore = scoreValue(0x6A),
                          .lEndUserScore = scoreValue(0x6B),
                          .cbTimeLeave = 9,
                          .cbGameStatus = GS_GAME_END};
    play.cbTableCardArray.fill(0x0D);
    // Bytes 40 to 79 leave room for five more scores before the one at 80. The cards run from 104
    // to 128, and the status at 183 is written as 101, the literal value of GS_GAME_END.
    EXPECT_EQ(encoded(play), laid(250, {{8, score(0x61)},
                                        {32, score(0x64)},
                                        {80, score(0x65)},
                                        {88, score(0x66)},
                                        {96, score(0x67)},
                                        {104, Bytes(25, 0x0D)},
                                        {129, {3, 2}},
                                        {131, {2}},
                                        {133, score(0x68)},
                                        {141, score(0x69)},
                                        {149, {1}},
                                        {150, score(0x6A)},
                                        {158, score(0x6B)},
                                        {182, {9}},
                                        {183, {101}}}));
}

// Decoding gives no value when a field is out of range, so code behind it may index by area or
// chair without checking these limits again.
TEST(OxMessages, RangesAreCheckedAsTheyAreRead) {
    struct Case {
        const char* what;
        bool taken;
    };
    // Fields a case does not list are zero, so chair 0 and a score of 0 have to pass for the
    // accepted bets to decode.
    const auto bet = [](Bytes bytes) {
        return decodeRecord<CMD_S_PlaceJetton>(std::span<const std::uint8_t>(bytes)).has_value();
    };
    const auto refusal = [](Bytes bytes) {
        return decodeRecord<CMD_S_PlaceJettonFail>(std::span<const std::uint8_t>(bytes)).has_value();
    };
    // The fill of 0x01 is a valid card and keeps the other fields in range, so only the card under
    // test can decide. Byte 5 is the fifth card, as the cards start at byte 1. The same card 25
    // times is accepted: repeats are not checked.
    const auto end = [](std::uint8_t card) {
        Bytes bytes(72, 0x01);
        bytes[5] = card;
        return decodeRecord<CMD_S_GameEnd>(std::span<const std::uint8_t>(bytes)).has_value();
    };
    // The records are decoded while this list is built; the loop below only reports. Card 0 has to
    // pass because it stands for a card that is not shown.
    const std::vector<Case> cases{
        {"a bet on area 1", bet(laid(12, {{2, {1}}}))},
        {"a bet on area 4", bet(laid(12, {{2, {4}}}))},
        {"a card not shown", end(0x00)},
        {"a joker", end(0x42)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.taken) << c.what;
    // Each case steps just past a limit: areas 0 and 5 around 1 to 4, rank 14 in 0x0E, and 0x43
    // after the two jokers. For the negative bet, byte 10 is the top byte of the score at 3 to 10,
    // so 0x80 sets its sign bit.
    const std::vector<Case> refused{
        {"a bet on area 0", bet(laid(12, {{2, {0}}}))},
        {"a bet on area 5", bet(laid(12, {{2, {5}}}))},
        {"a bet of chair 100", bet(laid(12, {{0, {100}}, {2, {1}}}))},
        {"a negative bet", bet(laid(12, {{2, {1}}, {10, {0x80}}}))},
        {"a refusal on area 5", refusal(laid(11, {{2, {5}}}))},
        {"a refusal on area 0", refusal(laid(11, {{2, {0}}}))},
        {"a card of no deck", end(0x0E)},
        {"a third joker", end(0x43)},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(c.taken) << c.what;
}

} // namespace
