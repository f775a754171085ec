// The slot machine's records pinned byte by byte: the client and the stand-in share the declarations, so only
// literal bytes at their offsets show a wrong one.

#include "Classes/Games/SlotMachine/Messages.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace DAVUDAVOREV;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Starts from size zero bytes and copies each run to its offset, so bytes not named are expected
// to be zero. The copy has no bounds check: offset plus run length must stay within size.
Bytes laid(std::size_t size, std::initializer_list<std::pair<std::size_t, Bytes>> runs) {
    Bytes bytes(size, 0);
    for (const auto& [offset, run] : runs)
        std::copy(run.begin(), run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// Copies the encoded record into a vector, so that it compares directly with the laid-out bytes.
template <class R> Bytes encoded(const R& record) {
    const auto bytes = encodeRecord(record);
    return {bytes.begin(), bytes.end()};
}

TEST(SlotMessages, RecordsLieAtTheirOffsets) {
    // The leading byte 1 comes from a member the initializer leaves at its default. The 32-bit
    // fields follow at offsets 1, 5, 9, 13 and 17 without padding, low byte first: 500 is 0x01F4,
    // laid as F4 01.
    EXPECT_EQ(encoded(CMD_S_StatusFree{.nGoldPart = 0x0102,
                                       .nCreditPart = 3,
                                       .nCreditsPerExchange = 0x010000,
                                       .nLineBetStep = 5,
                                       .nLineBetMax = 500}),
              laid(21, {{0, {1}}, {1, {2, 1}}, {5, {3}}, {9, {0, 0, 1}}, {13, {5}}, {17, {0xF4, 1}}}));
    // Each icon takes four bytes, so cell n starts at n * 4 and fifteen cells fill 60. The values
    // wrap at 9 to stay within the valid icons.
    CMD_S_Grid grid;
    for (std::size_t cell = 0; cell < kCells; ++cell)
        grid.icons[cell] = GameIcon(cell % 9);
    Bytes gridBytes(60, 0);
    for (std::size_t cell = 0; cell < kCells; ++cell)
        gridBytes[cell * 4] = std::uint8_t(cell % 9);
    EXPECT_EQ(encoded(grid), gridBytes);
    EXPECT_EQ(encoded(CMD_S_Dice{.wDicePoint = 0x0502}), laid(2, {{0, {2, 5}}}));
    EXPECT_EQ(encoded(CMD_S_Bonus{.centre = {1, 2, 3, 4}, .lamp = 8}),
              laid(20, {{0, {1}}, {4, {2}}, {8, {3}}, {12, {4}}, {16, {8}}}));
    // A value of five bytes shows that the stake is wider than 32 bits.
    EXPECT_EQ(encoded(CMD_C_Spin{.lTotalBet = 0x0102030405}), laid(8, {{0, {5, 4, 3, 2, 1}}}));
    EXPECT_EQ(encoded(CMD_C_Guess{.nRound = 2, .nGuess = kGuessBig, .lStake = 0x0102}),
              laid(16, {{0, {2}}, {4, {2}}, {8, {2, 1}}}));
    // The 64-bit stake starts at offset 4 right after the 32-bit count, so any alignment padding
    // would show here.
    EXPECT_EQ(encoded(CMD_C_BonusSpin{.nRoundsLeft = 3, .lStake = 0x0201}), laid(12, {{0, {3}}, {4, {1, 2}}}));
}

TEST(SlotMessages, AnIconOutsideTheNineOrAFaceOutsideTheDieIsRefused) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool good;
    };
    Bytes grid(60, 0);
    // Byte 56 is the low byte of the last cell, 14 * 4. A check that stopped one cell early would
    // let the 9 through.
    grid[56] = 8;
    Bytes badGrid = grid;
    badGrid[56] = 9;
    Bytes negative = grid;
    // Bytes 28 to 31 are cell 7, and all ones make it -1. This catches a check that tests just the
    // upper bound.
    std::fill(negative.begin() + 28, negative.begin() + 32, 0xFF);
    Bytes bonus = laid(20, {{0, {8}}, {16, {8}}});
    // The zeros elsewhere are valid icons, so the one bad field decides the outcome.
    Bytes badCentre = laid(20, {{12, {9}}});
    Bytes badLamp = laid(20, {{16, {0xFF, 0xFF, 0xFF, 0xFF}}});
    for (const Case& c : {Case{"grid of wilds at the end", grid, true}, Case{"grid icon 9", badGrid, false},
                          Case{"grid icon -1", negative, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeRecord<CMD_S_Grid>(c.bytes).has_value(), c.good);
    }
    for (const Case& c :
         {Case{"bonus", bonus, true}, Case{"centre icon 9", badCentre, false}, Case{"lamp icon -1", badLamp, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeRecord<CMD_S_Bonus>(c.bytes).has_value(), c.good);
    }
    // Die faces run from 0 to 5, and each byte is checked on its own. The three-byte case below
    // fails by its length.
    EXPECT_TRUE(decodeRecord<CMD_S_Dice>(Bytes{5, 5}));
    EXPECT_FALSE(decodeRecord<CMD_S_Dice>(Bytes{6, 0}));
    EXPECT_FALSE(decodeRecord<CMD_S_Dice>(Bytes{0, 6}));
    EXPECT_FALSE(decodeRecord<CMD_S_Dice>(Bytes{0, 0, 0}));
    // Refused for the leading byte, which must be 1, then for a round of 3, then for a guess of 3
    // in an otherwise valid record.
    EXPECT_FALSE(decodeRecord<CMD_S_StatusFree>(laid(21, {{0, {2}}})));
    EXPECT_FALSE(decodeRecord<CMD_C_Guess>(laid(16, {{0, {3}}})));
    EXPECT_FALSE(decodeRecord<CMD_C_Guess>(laid(16, {{0, {1}}, {4, {3}}})));
}

} // namespace
