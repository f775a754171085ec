/*
 * Pins the byte layout of the game's messages and the chair numbers their decoder accepts. The
 * first test encodes filled records and compares slices of the bytes with values written out by
 * hand, so encoder and decoder cannot agree on a wrong layout unnoticed. The second sends records
 * through encodeRecord and back through decodeRecord, which gives a false result for a chair out
 * of range.
 */
#include "Classes/Games/GoldenFlower/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace SANSHUN;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

// Low byte first, written out here rather than taken from the encoder under test: 4 gives 04 00.
Bytes le16(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}
// The shift works on the unsigned value, so a negative amount would give its two's complement
// bytes. 500 is 0x1F4 and gives F4 01 and six zeros.
Bytes le64(std::int64_t value) {
    Bytes bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return bytes;
}

// One expectation: the whole record must be size bytes long, and the bytes from offset on must
// equal expected. The name only labels a failure.
struct Pinned {
    const char* name;
    Bytes encoded;
    std::size_t size;
    std::size_t offset;
    Bytes expected;
};

// Fields get values that differ from their neighbours where possible, so that two swapped fields
// do not pass for each other.
TEST(GoldenFlowerMessages, FieldsSitWhereTheServerPutsThem) {
    CMD_S_GameStart start{.lMaxScore = 500,
                          .lCellScore = 7,
                          .wBankerUser = 3,
                          .wCurrentUser = 4,
                          .cbPlayStatus = {1, 0, 1, 0, 1},
                          .lCurrentTimes = 2,
                          .lAnte = 9};
    CMD_S_AddScore add{.wCompareState = BetKind::Follow,
                       .wCurrentUser = 1,
                       .wAddScoreUser = 2,
                       .lAddScoreCount = 40,
                       .lCurrentTimes = 3};
    CMD_S_GameEnd end;
    end.lGameTax = 300;
    // Eight different bytes in the last chair's score reveal a wrong byte order as well as a wrong
    // offset. The scores begin after the 8-byte figure at the front, so chair 4 sits at 8 + 4 * 8
    // = 40.
    end.lGameScore = {-5, 0, 0, 0, 0x0102030405060708};
    // The hands follow the five scores at 48 and take three bytes a chair, which puts chair 4 at
    // 48 + 4 * 3 = 60. The row expects a zero byte after them.
    end.cbCardData[4] = {0x3D, 0x2C, 0x1B};
    CMD_S_CompareCard compare{
        .wCompareUser = 1, .wCurrentUser = 2, .wComparedUser = {1, 3}, .wLostUser = 3, .wWinUser = 1};
    CMD_S_StatusPlay play;
    play.lCellScore = 10;
    play.wCurrentUser = 4;
    // Only the last status and the first bMingZhu are set. They are neighbours at 40 and 41, so
    // the row of ten bytes from 36 shows where one array ends and the next begins.
    play.cbPlayStatus[4] = 1;
    play.bMingZhu[0] = 1;
    play.lTableScore[4] = 77;
    play.cbHandCardData = {0x01, 0x02, 0x03};
    play.lBetTimes = 6;
    play.lAnte = 5;
    play.wLastBetUser = 2;
    play.lLastBetScore = 30;
    CMD_C_AddScore bet{.wState = kBetBeforeAction, .lScore = 20, .wFlag = BetFlag::Open};

    // Offsets count from the start of the record, with fields packed and not aligned: in the start
    // message two chairs and five status bytes fill 32 to 40, and the multiple follows at 41. A
    // changed field width shifts the rows behind it and the total size.
    const std::vector<Pinned> cases = {
        {"start ceiling", bytesOf(start), 65, 0, le64(500)},
        {"start cell", bytesOf(start), 65, 8, le64(7)},
        {"start chairs", bytesOf(start), 65, 32, {3, 0, 4, 0, 1, 0, 1, 0, 1}},
        {"start multiple", bytesOf(start), 65, 41, le64(2)},
        {"start ante", bytesOf(start), 65, 57, le64(9)},
        {"bet head", bytesOf(add), 24, 0, {1, 0, 1, 0, 2, 0}},
        {"bet amount", bytesOf(add), 24, 8, le64(40)},
        {"bet multiple", bytesOf(add), 24, 16, le64(3)},
        {"end panel value", bytesOf(end), 105, 0, le64(300)},
        {"end score", bytesOf(end), 105, 40, le64(0x0102030405060708)},
        {"end cards", bytesOf(end), 105, 60, {0x3D, 0x2C, 0x1B, 0}},
        {"compare", bytesOf(compare), 12, 0, {1, 0, 2, 0, 1, 0, 3, 0, 3, 0, 1, 0}},
        {"look", bytesOf(CMD_S_LookCard{.wLookCardUser = 4, .cbCardData = {9, 8, 7}}), 5, 0, {4, 0, 9, 8, 7}},
        {"open",
         bytesOf(CMD_S_OpenCard{.wOpenUser = 1, .wKeptUser = kNoChair, .cbSystemOpen = 1}),
         5,
         0,
         {1, 0, 0xFF, 0xFF, 1}},
        {"play cell", bytesOf(play), 188, 0, le64(10)},
        {"play current", bytesOf(play), 188, 34, le16(4)},
        {"play status", bytesOf(play), 188, 36, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {"play total", bytesOf(play), 188, 46 + 4 * 8, le64(77)},
        {"play cards", bytesOf(play), 188, 86, {1, 2, 3, 0}},
        {"play bet multiple", bytesOf(play), 188, 90, le64(6)},
        {"play ante", bytesOf(play), 188, 106, le64(5)},
        {"play last bet", bytesOf(play), 188, 114, {2, 0, 30, 0}},
        {"client bet", bytesOf(bet), 12, 0, {0xFF, 0xFF, 20, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
        {"free", bytesOf(CMD_S_StatusFree{}), 96, 0, {0}},
    };
    for (const auto& pinned : cases) {
        // The size check has to stop the test, since the slice below would read past the end of a
        // record that came out too short.
        ASSERT_EQ(pinned.encoded.size(), pinned.size) << pinned.name;
        const Bytes found(pinned.encoded.begin() + static_cast<std::ptrdiff_t>(pinned.offset),
                          pinned.encoded.begin() + static_cast<std::ptrdiff_t>(pinned.offset + pinned.expected.size()));
        EXPECT_EQ(found, pinned.expected) << pinned.name;
    }
}

TEST(GoldenFlowerMessages, ChairsAboveFourAreRefusedAndNoneOnlyWhereAllowed) {
    // The current, kept, banker and last-bet chair may be nobody; a chair that acted may not.
    EXPECT_TRUE(decodeRecord<CMD_S_GameStart>(bytesOf(CMD_S_GameStart{})));
    // Chairs run from 0 to 4, so 5 is the first number that must fail.
    EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(bytesOf(CMD_S_GameStart{.wBankerUser = 5})));
    EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(bytesOf(CMD_S_GameStart{.wCurrentUser = 5})));
    EXPECT_TRUE(decodeRecord<CMD_S_AddScore>(bytesOf(CMD_S_AddScore{.wAddScoreUser = 4})));
    EXPECT_FALSE(decodeRecord<CMD_S_AddScore>(bytesOf(CMD_S_AddScore{.wAddScoreUser = kNoChair})));
    // The acting chair is given a valid number here, which leaves the current chair as the only
    // reason to refuse.
    EXPECT_FALSE(decodeRecord<CMD_S_AddScore>(bytesOf(CMD_S_AddScore{.wCurrentUser = 5, .wAddScoreUser = 0})));
    EXPECT_FALSE(decodeRecord<CMD_S_Chair>(bytesOf(CMD_S_Chair{.wChair = 5})));
    EXPECT_FALSE(decodeRecord<CMD_S_Chair>(bytesOf(CMD_S_Chair{.wChair = kNoChair})));
    EXPECT_FALSE(decodeRecord<CMD_S_LookCard>(bytesOf(CMD_S_LookCard{.wLookCardUser = 9})));
    EXPECT_TRUE(decodeRecord<CMD_S_OpenCard>(bytesOf(CMD_S_OpenCard{.wOpenUser = 0, .wKeptUser = kNoChair})));
    EXPECT_FALSE(decodeRecord<CMD_S_OpenCard>(bytesOf(CMD_S_OpenCard{.wOpenUser = 0, .wKeptUser = 7})));
    CMD_S_CompareCard compare{
        .wCompareUser = 0, .wCurrentUser = kNoChair, .wComparedUser = {0, 1}, .wLostUser = 1, .wWinUser = 0};
    // The record is accepted once as it stands. Then a single chair changes, so the refusal that
    // follows can only come from that chair.
    EXPECT_TRUE(decodeRecord<CMD_S_CompareCard>(bytesOf(compare)));
    compare.wComparedUser[1] = 5;
    EXPECT_FALSE(decodeRecord<CMD_S_CompareCard>(bytesOf(compare)));
    CMD_S_StatusPlay play;
    play.wLastBetUser = 5;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play)));
    // The same record passes once the last-bet chair is nobody, which shows that the 5 alone made
    // it fail.
    play.wLastBetUser = kNoChair;
    EXPECT_TRUE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play)));
}

} // namespace
