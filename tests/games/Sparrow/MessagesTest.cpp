/*
 * Builds wire records byte by byte and checks what the decoders make of them: first that fields
 * are read from fixed offsets, low byte first, then that numbers out of range make the whole
 * decode fail. Both decoders return a result that may be empty, so a refusal shows as a false
 * value. decodeHead also takes messages that run on past their record. Client records go the other
 * way, through encodeRecord.
 */
#include "Classes/Games/Sparrow/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace XZDDSPARROW;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The filler 0xEE stays in bytes 0, 1 and 4 to 7, so a decode that succeeds shows that those bytes
// are not held to a range. Banker 3 becomes 03 00 at offset 2. Thirteen tiles leave the fourteenth
// slot at 0.
Bytes gameStart(std::uint16_t banker, std::vector<std::uint8_t> tiles) {
    Bytes bytes(CMD_S_GameStart::kSize, 0xEE);
    bytes[2] = std::uint8_t(banker);
    bytes[3] = std::uint8_t(banker >> 8);
    for (std::size_t i = 0; i < kMaxCount; ++i)
        bytes[8 + i] = i < tiles.size() ? tiles[i] : 0;
    return bytes;
}

// Every value here is a tile the decoder accepts, so a test that changes one of them knows which
// one caused the refusal.
const std::vector<std::uint8_t> kThirteen{0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x29, 0x19, 0x09, 0x05};

TEST(SparrowMessages, RecordsReadTheServersBytesAtTheirOffsets) {
    auto tiles = kThirteen;
    tiles.push_back(0x27);
    const auto start = decodeRecord<CMD_S_GameStart>(gameStart(3, tiles));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wBankerUser, 3);
    EXPECT_EQ(start->cbCardData[0], 0x01);
    EXPECT_EQ(start->cbCardData[13], 0x27);

    const auto out = decodeRecord<CMD_S_OutCard>(Bytes{0x02, 0x00, 0x15});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->wOutCardUser, 2);
    EXPECT_EQ(out->cbOutCardData, 0x15);

    const auto drawn = decodeRecord<CMD_S_SendCard>(Bytes{0x24, 0x40, 0x01, 0x00, 0x99});
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->cbCardData, 0x24);
    EXPECT_EQ(drawn->cbActionMask, 0x40);
    EXPECT_EQ(drawn->wCurrentUser, 1);

    // The fields start at offset 2; the 0x99 bytes before them must not show up in either.
    const auto notify = decodeRecord<CMD_S_OperateNotify>(Bytes{0x99, 0x99, 0x07, 0x08});
    ASSERT_TRUE(notify);
    EXPECT_EQ(notify->cbActionCard, 0x07);
    EXPECT_EQ(notify->cbActionMask, 0x08);

    const auto result = decodeRecord<CMD_S_OperateResult>(Bytes{0x03, 0x00, 0x01, 0x00, 0x20, 0x16});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->wOperateUser, 3);
    EXPECT_EQ(result->wProvideUser, 1);
    EXPECT_EQ(result->cbOperateCode, 0x20);
    EXPECT_EQ(result->cbOperateCard, 0x16);

    // The second die travels first.
    const auto dice = decodeRecord<CMD_S_Sice>(Bytes{5, 2});
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->cbSecondSice, 5);
    EXPECT_EQ(dice->cbFirstSice, 2);

    Bytes end(CMD_S_GameEnd::kSize, 0);
    // Scores are four bytes each from offset 16, so chair 1's starts at 20; 9C FF FF FF is
    // 0xFFFFFF9C, which is -100 when read as signed.
    end[16 + 4] = 0x9C, end[16 + 5] = 0xFF, end[16 + 6] = 0xFF, end[16 + 7] = 0xFF; // chair 1: -100
    // The texts start at 100 with 200 bytes a chair, so chair 2's starts at 500.
    end[100 + 200 * 2] = 'h';
    end[100 + 200 * 2 + 1] = 'u';
    const auto ended = decodeRecord<CMD_S_GameEnd>(end);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->lGameScore[1], -100);
    EXPECT_EQ(ended->szResultText[2][0], 'h');
    EXPECT_EQ(ended->szResultText[2][1], 'u');

    const auto handedIn = decodeHead<CMD_S_ChangeCardUser>(Bytes{0x02, 0x00, 0x77, 0x77});
    ASSERT_TRUE(handedIn);
    EXPECT_EQ(handedIn->wChairID, 2);
    // The three tiles sit at offsets 2 to 4, so five bytes are the least that will do: the sixth
    // is left alone, and the four-byte message below is refused.
    const auto received = decodeHead<CMD_S_ChangeCardResult>(Bytes{0, 0, 0x11, 0x12, 0x13, 0x55});
    ASSERT_TRUE(received);
    EXPECT_EQ(received->cbCardData, (std::array<std::uint8_t, 3>{0x11, 0x12, 0x13}));
    EXPECT_FALSE(decodeHead<CMD_S_ChangeCardResult>(Bytes{0, 0, 0x11, 0x12}));

    Bytes play(CMD_S_StatusPlay::kSize + 7, 0);
    play[8] = 0xFF, play[9] = 0xFF;
    play[22 + 1] = 2;                 // chair 1 has two discards
    play[26 + 55 * 1] = 0x05;         // its first
    play[246] = 11;                   // eleven own tiles
    play[247] = 0x21;                 // the first of them
    play[261 + 3] = 1;                // chair 3 has a meld
    play[265 + 5 * 4 * 3] = 0x20;     // a kong
    play[265 + 5 * 4 * 3 + 1] = 0x18; // of bamboo eight
    const auto scene = decodeHead<CMD_S_StatusPlay>(play);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->wCurrentUser, kNoChair);
    EXPECT_EQ(scene->cbDiscardCount[1], 2);
    EXPECT_EQ(scene->cbDiscardCard[1][0], 0x05);
    EXPECT_EQ(scene->cbCardCount, 11);
    EXPECT_EQ(scene->cbCardData[0], 0x21);
    EXPECT_EQ(scene->cbWeaveCount[3], 1);
    EXPECT_EQ(scene->WeaveItemArray[3][0].cbWeaveKind, 0x20);
    EXPECT_EQ(scene->WeaveItemArray[3][0].cbCenterCard, 0x18);
    // The melds start at 265 and take 4 chairs x 4 melds x 5 bytes, ending at 345; 344 bytes cut
    // the last meld short.
    EXPECT_FALSE(decodeHead<CMD_S_StatusPlay>(std::span(play).first(344))) << "a play scene under its length";

    EXPECT_EQ(encodeRecord(CMD_C_OperateCard{.cbOperateCode = 0x20, .cbOperateCard = 0x13}),
              (std::array<std::uint8_t, 2>{0x20, 0x13}));
    EXPECT_EQ(encodeRecord(CMD_C_ChangeCard{.cbCardData = {0x01, 0x05, 0x09}}),
              (std::array<std::uint8_t, 3>{0x01, 0x05, 0x09}));
}

TEST(SparrowMessages, NumbersThatIndexTheClientsTablesAreRefusedWhereTheyAreDecoded) {
    auto withTile = [](std::size_t at, std::uint8_t tile) {
        auto tiles = kThirteen;
        tiles[at] = tile;
        return tiles;
    };
    // The record alone does not tell whether its receiver is the banker, so a last 0 passes the
    // decode and countedTilesFit settles it later.
    EXPECT_TRUE(decodeRecord<CMD_S_GameStart>(gameStart(0, kThirteen))) << "a fourteenth 0 for a player";
    EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(gameStart(4, kThirteen))) << "a banker above 3";
    EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(gameStart(0xFFFF, kThirteen)));
    // The low digit must be 1 to 9 and the high digit at most 2: 0x0A and 0x10 break the first
    // rule, 0x31 the second.
    for (const std::uint8_t tile : {0x00, 0x0A, 0x10, 0x31, 0xFF})
        EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(gameStart(1, withTile(5, tile)))) << int(tile);
    const auto start = decodeRecord<CMD_S_GameStart>(gameStart(1, kThirteen));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->countedTilesFit(false));
    EXPECT_FALSE(start->countedTilesFit(true)) << "the banker counts a fourteenth tile, and 0 is none";

    // One byte is set in a scene of zeros, so the outcome hangs on that byte alone.
    const auto scene = [](std::size_t at, std::uint8_t value) {
        Bytes play(CMD_S_StatusPlay::kSize, 0);
        play[at] = value;
        return decodeHead<CMD_S_StatusPlay>(play).has_value();
    };
    EXPECT_TRUE(scene(246, 14));
    EXPECT_FALSE(scene(246, 15)) << "own count above 14";
    EXPECT_TRUE(scene(22 + 3, 55));
    // A row holds 55 discards, so a count of 56 would read into the next chair's row.
    EXPECT_FALSE(scene(22 + 3, 56)) << "a discard count above 55";
}

} // namespace
