/*
 * These tests pin the wire format of the game's messages by comparing encoded records with literal
 * bytes, and by feeding the decoders payloads that are short, long or empty. One fish and one
 * snapshot are encoded in the Wide, Short and Bomb layouts, since field widths and offsets differ
 * between them. The byte checks matter beside the round trips: an encoder and a decoder that moved
 * a field together would still agree with each other.
 */
#include "Classes/Games/PathFish/Messages.h"

#include "tests/games/FishFramework/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pathfish;

namespace {

using fish::testing::Bytes;

using fish::testing::le;

/// Some bytes of a record at an offset, as the server puts them.
struct Pinned {
    // Printed when a row fails, because every row goes through the same two checks.
    const char* name;
    Bytes encoded;
    // Length of the whole record, which can reach well past the bytes compared at the offset.
    std::size_t size;
    std::size_t offset;
    Bytes expected;
};

TEST(PathFishMessages, RecordsSitWhereTheServerPutsThem) {
    // The fields hold different values, so two swapped fields can't pass unnoticed. The id
    // 0x01020304 also shows the byte order: it must come out as 4, 3, 2, 1.
    const FishRecord fishRecord{
        .placement = 9,
        .formationTime = 7,
        .x = 300,
        .y = 400,
        .pack = {.fishID = 0x01020304, .kind = 5, .secondKind = 6, .thirdKind = 8, .path = 44, .code = 0x0102}};
    const Bytes wide = encodeFishRecords(Layout::Wide, std::span(&fishRecord, 1));
    const Bytes bomb = encodeFishRecords(Layout::Bomb, std::span(&fishRecord, 1));
    const Bytes narrow = encodeFishRecords(Layout::Short, std::span(&fishRecord, 1));
    const float angle = 45.5f;
    std::uint32_t angleBits = 0;
    // Copies the bit pattern, where a cast would convert 45.5 to the integer 45. The records carry
    // the float's own four bytes, lowest first: 45.5 is 0x42360000, so they read 0, 0, 0x36, 0x42.
    std::memcpy(&angleBits, &angle, 4);
    // Each row gives a record, its full size, an offset and the bytes expected there. In "capture
    // wide" the multiple 20 takes four bytes from offset 6, so the score 500 (0x01F4) starts at 10
    // as 0xF4, 1. In "capture short" the multiple takes two bytes and the same score starts at 8.
    // Fields left out of an initializer take their defaults, so a row names just the ones it looks
    // at.
    const std::vector<Pinned> table{
        {"fish wide placement", wide, 45, 0, le(9, 4)},
        {"fish wide time", wide, 45, 4, le(7, 4)},
        {"fish wide y", wide, 45, 12, le(400, 4)},
        {"fish wide id", wide, 45, 16, le(0x01020304, 4)},
        {"fish wide kind, second", wide, 45, 20, {5, 6, 0, 0, 0}},
        {"fish wide path", wide, 45, 29, le(44, 4)},
        {"fish wide code", wide, 45, 37, le(0x0102, 4)},
        {"fish bomb kinds", bomb, 35, 20, {5, 6, 8}},
        {"fish bomb path", bomb, 35, 23, le(44, 4)},
        {"fish bomb code", bomb, 35, 31, le(0x0102, 2)},
        {"fish short head", narrow, 23, 0, {9, 7}},
        {"fish short id, kind, path, second", narrow, 23, 2, {4, 3, 2, 1, 5, 0, 44, 6, 0}},
        {"fish short code", narrow, 23, 15, le(0x0102, 4)},
        {"shoot wide",
         bytesOf(CMD_S_UserShootWide{
             .chair = 3, .angle = angle, .robot = true, .fishScore = -2, .bulletID = 77, .locked = true}),
         24, 0,
         Bytes{3, 0, std::uint8_t(angleBits), std::uint8_t(angleBits >> 8), std::uint8_t(angleBits >> 16),
               std::uint8_t(angleBits >> 24), 1, 0xFE, 0xFF, 0xFF, 0xFF, 77, 0, 0, 0, 1}},
        {"shoot short", bytesOf(CMD_S_UserShootShort{.locked = true}), 16, 15, {1}},
        {"capture wide",
         bytesOf(CMD_S_CaptureFishWide{
             .chair = 1, .fishID = 2, .multiple = 20, .score = 500, .ion = true, .fishScore = 900}),
         28, 6, Bytes{20, 0, 0, 0, 0xF4, 1, 0, 0, 1, 0x84, 3, 0, 0}},
        {"capture short", bytesOf(CMD_S_CaptureFishShort{.multiple = 20, .score = 500, .ion = true, .fishScore = 900}),
         17, 6, Bytes{20, 0, 0xF4, 1, 0, 0, 1, 0x84, 3, 0, 0}},
        {"bullet count", bytesOf(CMD_S_BulletCount{.chair = 2, .hasCoins = true, .coins = 1000, .fishScore = 5}), 19, 0,
         Bytes{2, 0, 1, 0xE8, 3, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"lock wide", bytesOf(CMD_S_LockFishWide{.fishID = 9, .chair = 4}), 8, 4, le(4, 4)},
        {"lock short", bytesOf(CMD_S_LockFishShort{.fishID = 9, .chair = 4}), 6, 4, le(4, 2)},
        {"laser bomb", bytesOf(CMD_S_SetLaserBomb{.chair = 5, .angle = angle}), 14, 10, le(angleBits, 4)},
        {"hit bomb", bytesOf(CMD_S_HitBomb{.chair = 1, .bombID = 300, .bombType = 2}), 8, 0,
         Bytes{1, 0, 0x2C, 1, 0, 0, 2, 0}},
        {"exchange", bytesOf(CMD_C_FishExchange{.amount = kExchangeAll, .increase = true}), 9, 0,
         Bytes{0x00, 0xE1, 0xF5, 0x05, 0, 0, 0, 0, 1}},
        {"shoot", bytesOf(CMD_C_FishShoot{.angle = angle, .timestamp = 0x11223344, .locked = true}), 10, 0,
         Bytes{0, std::uint8_t(angleBits), std::uint8_t(angleBits >> 8), std::uint8_t(angleBits >> 16),
               std::uint8_t(angleBits >> 24), 0x44, 0x33, 0x22, 0x11, 1}},
        {"hit wide",
         bytesOf(CMD_C_FishHitWide{.fishID = 1, .bulletID = 2, .chair = 3, .robot = true, .x = 1180, .y = 520}), 21, 12,
         Bytes{1, 0x9C, 4, 0, 0, 0x08, 2, 0, 0}},
        {"hit short", bytesOf(CMD_C_FishHitShort{.robot = true}), 13, 12, {1}},
        {"robot lock", bytesOf(CMD_C_RobotLockChoice{.chair = 2, .fishID = 7}), 6, 0, Bytes{2, 0, 7, 0, 0, 0}},
        {"laser hit", bytesOf(CMD_C_LaserHit{.chair = 1, .fishID = 2, .x = 3, .y = 4}), 14, 10, le(4, 4)},
        {"bomb hit fish", bytesOf(CMD_C_BombHitFish{.chair = 1, .bombID = 2, .fishID = 3}), 10, 6, le(3, 4)},
        {"bomb hit end", bytesOf(CMD_C_BombHitEnd{.chair = 1, .bombID = 2}), 6, 0, Bytes{1, 0, 2, 0, 0, 0}},
    };
    for (const Pinned& p : table) {
        // The size has to be asserted before the slice below is taken: with a record that came out
        // too short, the iterators would run past its end. A mismatch ends the test, so later rows
        // are not reached.
        ASSERT_EQ(p.encoded.size(), p.size) << p.name;
        EXPECT_EQ(Bytes(p.encoded.begin() + std::ptrdiff_t(p.offset),
                        p.encoded.begin() + std::ptrdiff_t(p.offset + p.expected.size())),
                  p.expected)
            << p.name;
    }
}

// The number of records is the payload length divided by the record size, rounded down. Of 100
// bytes, Wide records of 45 fill 90 and leave 10 over, while Short records of 23 fill 92 and leave
// 8.
TEST(PathFishMessages, FishListsIgnoreATrailingPartialRecord) {
    Bytes data(100, 0);
    // Offset 16 is where a Wide record keeps the low byte of its id, so the first decoded fish
    // must have id 1.
    data[16] = 1; // the first fish's id
    EXPECT_EQ(decodeFishRecords(Layout::Wide, data).size(), 2u);
    EXPECT_EQ(decodeFishRecords(Layout::Wide, {}).size(), 0u);
    EXPECT_EQ(decodeFishRecords(Layout::Wide, data)[0].pack.fishID, 1);
    EXPECT_EQ(decodeFishRecords(Layout::Short, data).size(), 4u);
}

TEST(PathFishMessages, SnapshotsAreReadAtTheirOffsetsAndSizes) {
    GameScene scene{.bulletSpeed = 12, .maxMultiple = 1000, .minMultiple = 10};
    scene.cannonMultiple = {1, 2, 3, 4, 5, 6};
    // The last score needs more than 32 bits, so reading or writing it as four bytes would lose
    // its top byte and fail the comparison below.
    scene.fishScore = {10, 20, 30, 40, 50, 0x0102030405};
    for (const Layout layout : {Layout::Wide, Layout::Short, Layout::Bomb}) {
        const Bytes bytes = encodeGameScene(layout, scene);
        const auto read = decodeGameScene(layout, bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->cannonMultiple, scene.cannonMultiple);
        EXPECT_EQ(read->fishScore, scene.fishScore);
        EXPECT_EQ(read->minMultiple, 10);
        // A snapshot that is one byte short is refused as a whole; no partly filled scene comes
        // back.
        EXPECT_FALSE(decodeGameScene(layout, Bytes(bytes.size() - 1)));
    }
    // The sizes are written out as numbers because a size derived from the encoder would follow
    // any accidental change to it.
    EXPECT_EQ(gameSceneSize(Layout::Wide), 2662u);
    EXPECT_EQ(gameSceneSize(Layout::Short), 210u);
    EXPECT_EQ(gameSceneSize(Layout::Bomb), 1469u);
    const Bytes narrow = encodeGameScene(Layout::Short, scene);
    EXPECT_EQ(narrow[1], 12);
    // The low byte of maxMultiple: 1000 is 0x03E8.
    EXPECT_EQ(narrow[70], 0xE8);
    // Short keeps four bytes per cannon multiple, so chair 1 is at 138 + 4. The six of them end at
    // 162, where the scores start at eight bytes each; chair 5 is at 162 + 40, with 0x05 as its
    // low byte.
    EXPECT_EQ(narrow[138 + 4], 2);
    EXPECT_EQ(narrow[162 + 40], 0x05);
    const Bytes wide = encodeGameScene(Layout::Wide, scene);
    EXPECT_EQ(wide[0], 12);
    EXPECT_EQ(wide[97], 10);
    // Wide spaces the cannon multiples eight bytes apart, so chair 1 is at 153 + 8 and the scores
    // start at 153 + 48 = 201.
    EXPECT_EQ(wide[153 + 8], 2);
    EXPECT_EQ(wide[201 + 8], 20);
}

TEST(PathFishMessages, SystemTextIsReadWithinThePayloadAndCutOnACharacter) {
    // A head, then "鱼" (one unit, three bytes in UTF-8) repeated past the 1,024-byte cut, with no terminating zero.
    Bytes data{0, 0, 0, 0};
    // The two bytes are the unit 0x9C7C, low byte first. 400 characters would make 1,200 bytes of
    // UTF-8, enough to reach the cut.
    for (int i = 0; i < 400; ++i) {
        data.push_back(0x7C);
        data.push_back(0x9C);
    }
    const auto text = decodeSystemText(data);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->first, 0);
    // A 342nd character would end at byte 1,026, so the cut falls back to 1,023 and doesn't split
    // it.
    EXPECT_EQ(text->second.size(), 1023u); // 341 whole characters
    EXPECT_EQ(text->second.substr(0, 3), "鱼");
    // Two bytes can't hold the four-byte head, so there is no result at all, which differs from an
    // empty text.
    EXPECT_FALSE(decodeSystemText(Bytes{1, 0}));
    const Bytes shortText{1, 0, 0, 0, 'h', 0, 'i', 0};
    EXPECT_EQ(decodeSystemText(shortText)->second, "hi");
    EXPECT_EQ(decodeSystemText(shortText)->first, 1);
}

} // namespace
