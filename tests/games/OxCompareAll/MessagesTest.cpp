/*
 * Pins the byte layout of the records shared with the server: a test sets a field, encodes the
 * record and looks for the value at a fixed offset. Decoding a full name and cutting the jackpot
 * lists are checked beside it.
 */
#include "Classes/Games/OxCompareAll/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OXTB;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

TEST(CompareMessagesTest, RecordsLieWhereTheServerPutsThem) {
    CMD_S_SendCard deal;
    // Hands lie five bytes apart, so card 4 of seat 5 is at 5 * 5 + 4 = 29, and the flags follow
    // from byte 30.
    deal.cbCardData[5][4] = 0x42;
    deal.cbPlayStatus[5] = 1;
    const Bytes dealt = bytesOf(deal);
    ASSERT_EQ(dealt.size(), 36u);
    EXPECT_EQ(dealt[29], 0x42);
    EXPECT_EQ(dealt[35], 1);

    CMD_S_GameEnd end;
    // The low byte comes first, so -2 starts with 0xFE. A jackpot row takes 102 bytes, which puts
    // the second one at 120 + 102.
    end.lGameScore[1] = -2;
    end.cajin[1].lScore = 7;
    const Bytes ended = bytesOf(end);
    ASSERT_EQ(ended.size(), 1140u);
    EXPECT_EQ(ended[56], 0xFE);
    EXPECT_EQ(ended[120 + 102], 7);

    CMD_S_StatusPlay play;
    play.cbPlayStatus[2] = 1;
    play.cajin[0].lScore = 9;
    play.cbHandCardData[1][0] = 0x31;
    const Bytes played = bytesOf(play);
    ASSERT_EQ(played.size(), 1184u);
    EXPECT_EQ(played[10], 1);
    EXPECT_EQ(played[80], 9);
    EXPECT_EQ(played[1148 + 5], 0x31);

    CMD_S_StatusFree free;
    free.cajin[0].lScore = 5;
    EXPECT_EQ(bytesOf(free).size(), 1084u);
    EXPECT_EQ(bytesOf(free)[16], 5);
    CMD_S_StatusScore score;
    score.cbPlayStatus[0] = 1;
    EXPECT_EQ(bytesOf(score)[56], 1);
}

TEST(CompareMessagesTest, ANameThatFillsItsFieldIsReadToFortySevenUnits) {
    Bytes row(CajinInfo::kSize, 0);
    row[0] = 1;
    // 47 units of "a" and a last unit that is no terminator.
    for (std::size_t unit = 0; unit < 47; ++unit)
        row[8 + 2 * unit] = 'a';
    // The name starts at byte 8, and 47 units of two bytes end exactly with the row, 8 + 94 = 102,
    // so the reader has to stop by length.
    const auto decoded = decodeRecord<CajinInfo>(row);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->szNickName, std::string(47, 'a'));
}

TEST(CompareMessagesTest, JackpotListsEndAtAnEmptyRow) {
    std::vector<CajinInfo> winners(12);
    for (std::size_t i = 0; i < winners.size(); ++i)
        winners[i].lScore = Score(i + 1);
    const JackpotRows latest = latestRows(winners);
    EXPECT_EQ(latest[0].lScore, 3) << "the last ten";
    EXPECT_EQ(listedRows(latest).size(), 10u);
    JackpotRows two{};
    two[0].lScore = 1;
    two[1].lScore = 2;
    // Row 2 stays at 0 and ends the list, so the 4 behind it is not counted.
    two[3].lScore = 4;
    EXPECT_EQ(listedRows(two).size(), 2u);
}

} // namespace
