// The suit table's records pinned byte by byte: the client and the stand-in share the declarations, so only literal
// bytes at their offsets show a wrong one.

#include "Classes/Games/SuitTable/Messages.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace FIVESTARS;

namespace {

using Bytes = std::vector<std::uint8_t>;
using test::recordBytes;

// Bytes that no run names stay zero, so a comparison also pins the gaps: a field that strays into
// one shows up as a mismatch. A later run overwrites an earlier one, and nothing checks the ends,
// so each run has to fit inside `size`.
Bytes laid(std::size_t size, std::initializer_list<std::pair<std::size_t, Bytes>> runs) {
    Bytes bytes(size, 0);
    for (const auto& [offset, run] : runs)
        std::copy(run.begin(), run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

/// A score whose eight bytes differ: 0x0807060504030201 plus `low`.
Bytes score(std::uint8_t low) {
    return {low, 2, 3, 4, 5, 6, 7, 8};
}
// The number whose little-endian bytes are `score(low)`: for 0x60 it is 0x0807060504030260, laid
// down as 60 02 03 04 05 06 07 08.
constexpr Score scoreValue(std::uint8_t low) {
    return 0x0807060504030200 + low;
}

// The six scores differ in their lowest byte, 0x60 for the user's limit and 0x61 to 0x65 for the
// areas, so two swapped fields cannot pass.
UserLimits limits() {
    return {
        .lUserLimitScore = scoreValue(0x60),
        .lAreaLimitScore = {scoreValue(0x61), scoreValue(0x62), scoreValue(0x63), scoreValue(0x64), scoreValue(0x65)}};
}
// The 48 bytes `limits()` must become, as one run. The loop goes through the low bytes in the
// order the fields are declared, so the two functions have to be changed together.
std::pair<std::size_t, Bytes> limitsAt(std::size_t offset) {
    Bytes bytes;
    for (std::uint8_t low = 0x60; low <= 0x65; ++low) {
        const Bytes one = score(low);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return {offset, bytes};
}

TEST(SuitMessages, RoundRecordsLieAtTheirOffsets) {
    EXPECT_EQ(recordBytes(CMD_S_GameFree{.cbTimeLeave = 5, .cbAreaHistory = {1, 2, 3, 4, 5}}),
              laid(16, {{0, {5, 1, 2, 3, 4, 5}}}));
    // Byte 1 is a gap between the time and the round. The limits fill 12 to 59, and the last 20
    // bytes of the 80 stay zero.
    EXPECT_EQ(recordBytes(CMD_S_GameStart{.cbTimeLeave = 10,
                                          .cbRound = 7,
                                          .cbAreaHistory = {1, 2, 3, 4, 5},
                                          .nMultiple = 0x01020304,
                                          .limits = limits()}),
              laid(80, {{0, {10, 0, 7, 1, 2, 3, 4, 5}}, {8, {4, 3, 2, 1}}, limitsAt(12)}));
    // The first and last chairs of both score tables are enough to fix their place and stride: 2 +
    // 99 * 8 = 794, the second table starts at 2 + 800 = 802, and its last score is at 802 + 792 =
    // 1594.
    CMD_S_GAMEEND end{.cbCard = 0x4F, .cbTimeLeave = 8, .cbAreaHistory = {9, 8, 7, 6, 5}};
    end.lFirstScore[0] = scoreValue(0x11);
    end.lFirstScore[99] = scoreValue(0x12);
    end.lSecondScore[0] = scoreValue(0x13);
    end.lSecondScore[99] = scoreValue(0x14);
    EXPECT_EQ(recordBytes(end), laid(1709, {{0, {0x4F, 8}},
                                            {2, score(0x11)},
                                            {794, score(0x12)},
                                            {802, score(0x13)},
                                            {1594, score(0x14)},
                                            {1680, {9, 8, 7, 6, 5}}}));
    EXPECT_EQ(recordBytes(CMD_S_JettonFail{}), Bytes(4, 0));
}

TEST(SuitMessages, BetRecordsLieAtTheirOffsets) {
    // The expected 1, 2, 3 and 4 at 10, 18, 26 and 34 are never set here: a fresh record already
    // numbers its areas, with area 0 at offset 2. The bets follow at 42, and the table of all
    // chairs at 82 with 40 bytes a chair, so chair 99's last area is at 82 + 3960 + 32 = 4074.
    CMD_S_UserPoint point{.wChairID = 0x0063};
    point.lBetScore[4] = scoreValue(0x21);
    point.lUserBetScore[0][0] = scoreValue(0x22);
    point.lUserBetScore[99][4] = scoreValue(0x23);
    EXPECT_EQ(recordBytes(point), laid(4082, {{0, {0x63, 0}},
                                              {10, {1}},
                                              {18, {2}},
                                              {26, {3}},
                                              {34, {4}},
                                              {74, score(0x21)},
                                              {82, score(0x22)},
                                              {4074, score(0x23)}}));
    // This record has no area numbers: the totals start right after the chair, at 2, and the
    // chairs' rows at 42.
    CMD_S_UserContinueDetain detain{.wChairID = 2};
    detain.lAllBetScore[1] = scoreValue(0x31);
    detain.lUserBetScore[2][3] = scoreValue(0x32);
    EXPECT_EQ(recordBytes(detain), laid(4042, {{0, {2, 0}}, {10, score(0x31)}, {42 + 2 * 40 + 3 * 8, score(0x32)}}));
    // Laid out like the first 82 bytes of CMD_S_UserPoint.
    CMD_C_PlaceBet bet{.wChairID = 5};
    bet.lBetScore[2] = scoreValue(0x41);
    EXPECT_EQ(recordBytes(bet), laid(82, {{0, {5, 0}}, {10, {1}}, {18, {2}}, {26, {3}}, {34, {4}}, {58, score(0x41)}}));
    // Without a chair in front, the fields lie two bytes lower than in CMD_C_PlaceBet.
    CMD_C_ContinueBet repeat;
    repeat.lBetScore[4] = scoreValue(0x42);
    EXPECT_EQ(recordBytes(repeat), laid(80, {{8, {1}}, {16, {2}}, {24, {3}}, {32, {4}}, {72, score(0x42)}}));
}

TEST(SuitMessages, ScenesLieAtTheirOffsets) {
    // Entries 0 and 77 mark both ends of the 78 history bytes, 67 to 144, with the round right
    // behind them at 145.
    CMD_S_StatusFree free{.cbTimeLeave = 3, .cbRound = 9, .cbAreaHistory = {1, 2, 3, 4, 5}, .limits = limits()};
    free.cbHistory[0] = 0x01;
    free.cbHistory[77] = 0x4E;
    EXPECT_EQ(recordBytes(free),
              laid(204, {{0, {3}}, {67, {0x01}}, {144, {0x4E}}, {145, {9}}, {151, {1, 2, 3, 4, 5}}, limitsAt(156)}));
    // The order differs from the free snapshot: the history starts at 2, directly after the status
    // byte, and the area history comes after the limits.
    CMD_S_StatusPlay play{.cbTimeLeave = 4,
                          .cbGameStatus = GS_GAME_END,
                          .cbRound = 12,
                          .nMultiple = 10,
                          .limits = limits(),
                          .cbAreaHistory = {5, 4, 3, 2, 1}};
    play.cbHistory[0] = 0x3D;
    EXPECT_EQ(recordBytes(play),
              laid(1110, {{0, {4, 101, 0x3D}}, {80, {12}}, {963, {10}}, limitsAt(967), {1015, {5, 4, 3, 2, 1}}}));
}

TEST(SuitMessages, CardsAndChairsAreCheckedWhereDecoded) {
    // The drawn card: one of the 54, in this table's own suit order.
    for (const std::uint8_t card : {0x00, 0x0E, 0x30, 0x3E, 0x40, 0x41, 0x4D, 0x50, 0xFF}) {
        // Refused are the values just outside each range: 0 and 14 in a suit, the joker row below
        // 0x4E, and the rows above it.
        CMD_S_GAMEEND end{.cbCard = card};
        EXPECT_FALSE(decodeRecord<CMD_S_GAMEEND>(recordBytes(end))) << int(card);
    }
    for (const std::uint8_t card : {0x01, 0x0D, 0x11, 0x2D, 0x3D, 0x4E, 0x4F})
        EXPECT_TRUE(decodeRecord<CMD_S_GAMEEND>(recordBytes(CMD_S_GAMEEND{.cbCard = card}))) << int(card);
    // The high four bits alone choose the area, so a king and an ace of one suit would land on the
    // same one.
    EXPECT_EQ(areaOf(0x0D), kSpade);
    EXPECT_EQ(areaOf(0x11), kHeart);
    EXPECT_EQ(areaOf(0x21), kClub);
    EXPECT_EQ(areaOf(0x3C), kDiamond);
    EXPECT_EQ(areaOf(0x4E), kJoker);

    // The history may hold 0 for no card, nothing else off the deck.
    CMD_S_StatusFree free;
    // A fresh record's history is all zeros, as at a table that has played no round.
    EXPECT_TRUE(decodeRecord<CMD_S_StatusFree>(recordBytes(free)));
    free.cbHistory[40] = 0x4D;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusFree>(recordBytes(free)));

    // The play snapshot's status byte is its phase and its clock.
    for (const std::uint8_t status : {0, 99, 102, 255})
        EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(recordBytes(CMD_S_StatusPlay{.cbGameStatus = status})));

    // Chairs beyond the 100 and negative amounts.
    EXPECT_FALSE(decodeRecord<CMD_S_UserPoint>(recordBytes(CMD_S_UserPoint{.wChairID = 100})));
    // The mark for no chair is refused like any other number past 99.
    EXPECT_FALSE(decodeRecord<CMD_S_UserContinueDetain>(recordBytes(CMD_S_UserContinueDetain{.wChairID = kNoChair})));
    CMD_S_UserPoint negative{.wChairID = 1};
    // One negative amount is enough to refuse the whole record.
    negative.lBetScore[0] = -1;
    EXPECT_FALSE(decodeRecord<CMD_S_UserPoint>(recordBytes(negative)));
}

} // namespace
