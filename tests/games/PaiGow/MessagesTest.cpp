// The pai gow table's records pinned byte by byte: the client and the stand-in share the declarations, so only
// literal bytes at their offsets show a wrong one.

#include "Classes/Games/PaiGow/Messages.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace WENZHOUTWO;

namespace {

using namespace test::tables;

// The same eight values stand here twice, as the type the records hold and as plain bytes. The
// expected side of a comparison thus never passes through the record's own card handling.
const TableCards kCards{0x0C, 0x2C, 0x31, 0x33, 0x4F, 0x02, 0x0A, 0x1A};
const Bytes kCardBytes{0x0C, 0x2C, 0x31, 0x33, 0x4F, 0x02, 0x0A, 0x1A};

// The first argument of laid is the whole record's size, and each pair puts bytes at an offset.
// The scores within a record differ from one another, so two swapped fields of the same width
// change the bytes and fail the comparison.
TEST(PaiGowMessages, RecordsLieAtTheirOffsets) {
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 5}), laid(11, {{0, {5}}}));
    // The fields follow one another without padding: 2 bytes of chair, two scores of 8 bytes at 2
    // and 10, then the time at 18. The record still runs to 36 bytes, and a size that ended at the
    // last named field would fail.
    EXPECT_EQ(encoded(CMD_S_GameStart{.wBankerUser = 0x0063,
                                      .lBankerScore = scoreValue(0x21),
                                      .lUserMaxScore = scoreValue(0x22),
                                      .cbTimeLeave = 10}),
              laid(36, {{0, {0x63, 0}}, {2, score(0x21)}, {10, score(0x22)}, {18, {10}}}));
    // The eight cards fill offsets 1 to 8 and the banker's chair starts at 11, so two bytes lie
    // between them that no field set here covers. Multi-byte numbers go low byte first: 0x0102
    // becomes 2, 1 and 0x01020304 becomes 4, 3, 2, 1. The last score starts at 49 and its 8 bytes
    // end the record at 57.
    EXPECT_EQ(encoded(CMD_S_GameEnd{.cbTimeLeave = 20,
                                    .cbTableCardArray = kCards,
                                    .wBankerUser = 0x0102,
                                    .lBankerScore = scoreValue(0x31),
                                    .lBankerTotallScore = scoreValue(0x32),
                                    .nBankerTime = 0x01020304,
                                    .lUserScore = scoreValue(0x33),
                                    .lUserReturnScore = scoreValue(0x34),
                                    .lBankerReturnScore = scoreValue(0x35)}),
              laid(57, {{0, {20}},
                        {1, kCardBytes},
                        {11, {2, 1}},
                        {13, score(0x31)},
                        {21, score(0x32)},
                        {29, {4, 3, 2, 1}},
                        {33, score(0x33)},
                        {41, score(0x34)},
                        {49, score(0x35)}}));
    // 1'000 is 0x03E8, so its low byte 0xE8 comes first at offset 3. The score ends at 11, one
    // byte before the record does.
    EXPECT_EQ(encoded(CMD_S_PlaceJetton{.wChairID = 0x42, .cbJettonArea = 6, .lJettonScore = 1'000}),
              laid(12, {{0, {0x42, 0}}, {2, {6}}, {3, {0xE8, 0x03}}}));
    EXPECT_EQ(encoded(CMD_S_PlaceJettonFail{.wPlaceUser = 7, .lJettonArea = 5, .lPlaceScore = 100}),
              laid(11, {{0, {7, 0}}, {2, {5}}, {3, {100}}}));
    // The name field is 32 units of two bytes, 64 in all. An ASCII letter takes its code and a
    // zero byte, and the units after the name are zero.
    EXPECT_EQ(encoded(CMD_S_CancelBanker{.szCancelUser = "Ab"}), laid(64, {{0, {'A', 0, 'b', 0}}}));
    EXPECT_EQ(encoded(tagServerGameRecord{.bWin = {1, 0, 1}}), laid(3, {{0, {1, 0, 1}}}));
}

TEST(PaiGowMessages, ScenesLieAtTheirOffsets) {
    // The banker's win score ends at 21 and the area limit starts at 38. A field added or dropped
    // in the 17 bytes between them would move the limit and show here.
    EXPECT_EQ(encoded(CMD_S_StatusFree{.cbTimeLeave = 3,
                                       .lUserMaxScore = scoreValue(0x51),
                                       .wBankerUser = 0x0102,
                                       .wBankerTime = 0x0304,
                                       .lBankerWinScore = scoreValue(0x52),
                                       .lAreaLimitScore = scoreValue(0x53)}),
              laid(110, {{0, {3}}, {1, score(0x51)}, {9, {2, 1}}, {11, {4, 3}}, {13, score(0x52)}, {38, score(0x53)}}));
    // The first field set here starts at 112, so its place also depends on the size of everything
    // declared before it. The status comes out as the literal 101, which pins the value of
    // GS_GAME_END as well as its offset.
    EXPECT_EQ(encoded(CMD_S_StatusPlay{.lUserMaxScore = scoreValue(0x61),
                                       .lAreaLimitScore = scoreValue(0x62),
                                       .cbTableCardArray = kCards,
                                       .wBankerUser = 0x0203,
                                       .wBankerTime = 0x0506,
                                       .lBankerWinScore = scoreValue(0x63),
                                       .lEndBankerScore = scoreValue(0x64),
                                       .lEndUserScore = scoreValue(0x65),
                                       .lEndUserReturnScore = scoreValue(0x66),
                                       .lEndBankerReturnScore = scoreValue(0x67),
                                       .cbTimeLeave = 9,
                                       .cbGameStatus = GS_GAME_END}),
              laid(263, {{112, score(0x61)},
                         {128, score(0x62)},
                         {136, kCardBytes},
                         {144, {3, 2}},
                         {146, {6, 5}},
                         {148, score(0x63)},
                         {165, score(0x64)},
                         {173, score(0x65)},
                         {181, score(0x66)},
                         {189, score(0x67)},
                         {197, {9}},
                         {198, {101}}}));
}

TEST(PaiGowMessages, FieldsOutOfRangeAreRefused) {
    // One valid record is encoded once and then patched in place. The card table starts at offset
    // 1, so end[1] is its first card and the other seven stay valid throughout.
    auto end = encoded(CMD_S_GameEnd{.cbTableCardArray = kCards});
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(end));
    // 0x31 and 0x33 are accepted as part of kCards while 0x32 between them is refused. The check
    // must therefore know the deck's cards; a lower and an upper bound would not do.
    for (const std::uint8_t card : {0x01, 0x03, 0x0D, 0x32, 0x41}) {
        end[1] = card;
        EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(end)) << "no card of the deck: " << int(card);
    }
    end[1] = 0;
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(end)) << "0 is a card not shown";

    // 0 and 7 are the values just outside the areas 1 to 6, and 255 is the largest a byte holds.
    // The decoder has to refuse them because encoding lets them through unchanged.
    for (const std::uint8_t area : {0, 7, 255}) {
        EXPECT_FALSE(decodeRecord<CMD_S_PlaceJetton>(encoded(CMD_S_PlaceJetton{.wChairID = 1, .cbJettonArea = area})))
            << int(area);
        EXPECT_FALSE(
            decodeRecord<CMD_S_PlaceJettonFail>(encoded(CMD_S_PlaceJettonFail{.wPlaceUser = 1, .lJettonArea = area})))
            << int(area);
    }
}

TEST(PaiGowMessages, AFullNicknameIsReadToItsThirtySecondUnit) {
    // 32 units and no terminator, followed by more bytes in the delivery: the name stops at the field's end.
    Bytes full(64, 0);
    // Writing to unit * 2 sets the low byte of each unit and leaves the high byte 0. The letters
    // start over after z: unit 25 is z, unit 26 is a again and unit 31 is f, which lets the last
    // six units be told from a name cut short.
    for (std::size_t unit = 0; unit < 32; ++unit)
        full[unit * 2] = static_cast<std::uint8_t>('a' + unit % 26);
    const auto decoded = decodeRecord<CMD_S_CancelBanker>(full);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->szCancelUser.size(), 32u);
    EXPECT_EQ(decoded->szCancelUser.substr(0, 3), "abc");
    EXPECT_EQ(decoded->szCancelUser.substr(26, 6), "abcdef");
}

} // namespace
