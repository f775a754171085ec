/*
 * Pins the byte layout of the game's messages in both directions. Server records are decoded from
 * hand-written bytes, client records are encoded and compared byte by byte, and the last test
 * covers what decoding must refuse. Numbers are little-endian, and decoding checks the size and
 * the chairs but leaves board points to the move store.
 */
#include "Classes/Games/GoBang/Messages.h"

#include "tests/games/GoBang/WireBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace GOBANG;

namespace {

using test::Bytes;
using test::bytesOf;

// Bytes that belong to no field are filled with values such as 0xAA, 9 or 7, so a field read at a
// wrong offset gives a wrong number and not a harmless zero.
TEST(GoBangMessages, RecordsReadTheServersBytesAtTheirOffsets) {
    const auto start = decodeRecord<CMD_S_GameStart>(Bytes{0x3C, 0x00, 0x01, 0x00, 0xAA, 0xBB, 0xCC});
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wGameTime, 60);
    EXPECT_EQ(start->wBlackUser, 1);

    // The last time is 0x3C, 0x01, which is 60 + 256 = 316; reading just the low byte would give
    // 60.
    const auto place = decodeRecord<CMD_S_PlaceChess>(Bytes{7, 14, 0x01, 0x00, 0x00, 0x00, 0x2D, 0x00, 0x3C, 0x01});
    ASSERT_TRUE(place);
    EXPECT_EQ(place->cbXPos, 7);
    EXPECT_EQ(place->cbYPos, 14);
    EXPECT_EQ(place->wPlaceUser, 1);
    EXPECT_EQ(place->wCurrentUser, 0);
    EXPECT_EQ(place->wMoveTime[0], 45);
    EXPECT_EQ(place->wMoveTime[1], 316);

    const auto regret = decodeRecord<CMD_S_RegretResult>(Bytes{9, 9, 0x01, 0x00, 0x02, 0x00, 9, 9, 9, 9});
    ASSERT_TRUE(regret);
    EXPECT_EQ(regret->wRegretUser, 1);
    EXPECT_EQ(regret->wRegretCount, 2);

    // The second score is -100 in two's complement, so it also shows that all eight bytes are read
    // as a signed number.
    const auto end = decodeRecord<CMD_S_GameEnd>(
        Bytes{0x00, 0x00, 0x64, 0, 0, 0, 0, 0, 0, 0, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(end);
    EXPECT_EQ(end->wWinUser, 0);
    EXPECT_EQ(end->lUserScore[0], 100);
    EXPECT_EQ(end->lUserScore[1], -100);

    // 0x10, 0x27 is 0x2710, or 10000.
    const auto fee = decodeRecord<CMD_S_ReqSetScore>(Bytes{0x01, 0x00, 0x10, 0x27, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->wChairID, 1);
    EXPECT_EQ(fee->lScore, 10000);

    const auto offline = decodeRecord<CMD_S_OffLIneMsg>(Bytes{1, 30});
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->cbOffline, 1);
    EXPECT_EQ(offline->cbLeftTime, 30);

    // 0x58, 0x02 is 600. Three unused bytes stand between the current user and the move times, and
    // four more at the end.
    const auto play = decodeRecord<CMD_S_StatusPlay>(
        Bytes{1, 20, 0x58, 0x02, 0x01, 0x00, 0x00, 0x00, 7, 7, 7, 0x1E, 0x00, 0x3C, 0x00, 7, 7, 7, 7});
    ASSERT_TRUE(play);
    EXPECT_EQ(play->cbOffline, 1);
    EXPECT_EQ(play->cbLeftTime, 20);
    EXPECT_EQ(play->wGameTime, 600);
    EXPECT_EQ(play->wBlackUser, 1);
    EXPECT_EQ(play->wCurrentUser, 0);
    EXPECT_EQ(play->wMoveTime[0], 30);
    EXPECT_EQ(play->wMoveTime[1], 60);

    // Three bytes an entry, so six bytes make two moves; kBoardPoints is the most a list may hold.
    const auto moves = decodeList<tagChessManual>(Bytes{7, 7, 1, 8, 7, 2}, kBoardPoints);
    ASSERT_TRUE(moves);
    ASSERT_EQ(moves->size(), 2u);
    EXPECT_EQ((*moves)[1], (tagChessManual{8, 7, kWhiteStone}));
}

TEST(GoBangMessages, WhatTheClientSendsIsLaidOutAsTheServerReadsIt) {
    EXPECT_EQ(bytesOf(CMD_C_PlaceChess{.cbXPos = 3, .cbYPos = 12}), (Bytes{3, 12}));
    // Every byte differs, so any swap in the order would show.
    EXPECT_EQ(bytesOf(CMD_C_SetScore{.lScore = 0x0102030405060708}), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(bytesOf(CMD_C_Answer{.cbAgree = 1}), (Bytes{1}));
    EXPECT_EQ(bytesOf(CMD_S_StatusFree{.wBlackUser = 1}), (Bytes{1, 0}));
}

TEST(GoBangMessages, ChairsOutOfRangeAndWrongSizesAreRefused) {
    EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(Bytes{60, 0, 2, 0, 0, 0, 0})) << "black chair 2";
    EXPECT_FALSE(decodeRecord<CMD_S_GameStart>(Bytes{60, 0, 1, 0, 0, 0})) << "six bytes";
    // 0xFFFF stands for nobody. That is refused for the chair that placed a stone but allowed for
    // the one to move next, and for the winner, where it means a draw.
    EXPECT_FALSE(decodeRecord<CMD_S_PlaceChess>(Bytes{0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0})) << "placed by nobody";
    EXPECT_TRUE(decodeRecord<CMD_S_PlaceChess>(Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0})) << "nobody to move";
    EXPECT_TRUE(decodeRecord<CMD_S_PlaceChess>(Bytes{15, 200, 0, 0, 1, 0, 0, 0, 0, 0}))
        << "a point off the board is the board store's to refuse";
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(Bytes(18, 0xFF))) << "a draw";
    // The size of 18 is right here; it is the winner's chair, 2, that gets it refused.
    EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(Bytes{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(decodeRecord<CMD_S_RegretResult>(Bytes{0, 0, 2, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(decodeRecord<CMD_S_ReqSetScore>(Bytes{0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(decodeRecord<CMD_S_StatusFree>(Bytes{2, 0}));
    EXPECT_TRUE(decodeList<tagChessManual>(Bytes{}, kBoardPoints)) << "an empty move list";
    // Four bytes are one whole move and one byte over, so the list is refused rather than cut
    // short.
    EXPECT_FALSE(decodeList<tagChessManual>(Bytes{1, 2, 1, 3}, kBoardPoints)) << "four bytes";
}

} // namespace
