/*
 * Pins the byte layout of the trace games' records by setting fields to known values, encoding
 * them and comparing the result with hand-written bytes at fixed offsets, so that a moved, resized
 * or padded field fails a row. One table covers the server's and the client's records. The next
 * test takes the records whose size depends on the game and checks that their decoders refuse
 * other lengths. The last one builds text payloads byte by byte and checks where the decoded text
 * is cut.
 */
#include "Classes/Games/TraceFish/Messages.h"

#include "tests/games/FishFramework/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace tracefish;

namespace {

using fish::testing::Bytes;

using fish::testing::le;

// Copies the bits through memcpy, since reading a float through an integer pointer is undefined.
// For 1.0f it gives 0x3F800000, which lets a float field be compared byte by byte.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return bits;
}

/// Some bytes of a record at an offset, as the server puts them.
struct Pinned {
    const char* name;
    Bytes encoded;
    // The length of the whole encoding, not of the expected bytes, so that padding anywhere in the
    // record is noticed.
    std::size_t size;
    std::size_t offset;
    Bytes expected;
};

// Neighbouring fields hold different values, so two swapped fields cannot pass for each other.
TEST(TraceFishMessages, RecordsSitWhereTheServerPutsThem) {
    CMD_S_GameConfig config;
    config.exchangeFirst = 1;
    config.exchangeSecond = 10;
    config.minMultiple = 5;
    // The last entry of an array is set as well as the first in places: an array one entry short
    // would move what follows it.
    config.fishSpeed[39] = 7;
    config.kindTable7[0] = 9;
    config.bulletSpeed[7] = 11;
    config.netRadius[0] = 12;
    config.netRadius[7] = 13;
    CMD_S_FishTrace trace;
    // Points are pairs of x and y, so index 1 is the y of point 0 at byte 4, and index 9 the y of
    // point 4 at byte 36.
    trace.points[1] = 2.5f;
    trace.points[9] = 3.5f;
    trace.count = 5;
    trace.kind = 33;
    trace.fishID = 0x01020304;
    trace.curve = 1;
    CMD_S_CatchSweepFishResult sweep;
    sweep.chair = 3;
    sweep.fishID = 8;
    sweep.score = 1000;
    sweep.count = 2;
    // The last of 300 ids: it sits at 18 + 4 * 299 = 1214 and ends at 1218, and one more byte
    // brings the record to 1,219.
    sweep.caught[299] = 77;
    // The head takes 8 bytes and the 300 kinds 1,200, so the ids begin at byte 1208 and the record
    // ends at 2408.
    CMD_S_SwitchScene scene;
    scene.scene = 2;
    scene.count = 242;
    scene.kinds[0] = 26;
    scene.fishIDs[0] = 500;
    CMD_C_SweepCatchList list;
    list.chair = 4;
    list.fishID = 9;
    list.count = 120;
    list.caught[299] = 6;
    // The same values are encoded for both games. In the wide form net radius 7 ends at byte 1212
    // and 60 more bytes follow, while the narrow form is 1,212 bytes long.
    const Bytes wideConfig = encodeGameConfig(Game::Ravivuru, config);
    const Bytes narrowConfig = encodeGameConfig(Game::Zadaduzi, config);
    const std::vector<Pinned> table{
        {"config min multiple", narrowConfig, 1212, 12, le(5, 4)},
        {"config speed of kind 39", narrowConfig, 1212, 188 + 4 * 39, le(7, 4)},
        {"config table 7", wideConfig, 1272, 988, le(9, 4)},
        {"config bullet speed 7, net radius 0", wideConfig, 1272, 1148 + 28, Bytes{11, 0, 0, 0, 12, 0, 0, 0}},
        {"config net radius 7, then the tail", wideConfig, 1272, 1208, Bytes{13, 0, 0, 0, 0}},
        {"trace y of point 0", bytesOf(trace), 56, 4, le(bitsOf(2.5f), 4)},
        {"trace y of point 4", bytesOf(trace), 56, 36, le(bitsOf(3.5f), 4)},
        {"trace count, kind, id, flag", bytesOf(trace), 56, 40,
         [&] {
             // The five points fill 40 bytes; count, kind, id and curve fill the other 16. The
             // curve flag travels as a float, so 1 is expected as the bits of 1.0f.
             Bytes b = le(5, 4);
             for (const Bytes& more : {le(33, 4), le(0x01020304, 4), le(bitsOf(1.0f), 4)})
                 b.insert(b.end(), more.begin(), more.end());
             return b;
         }()},
        {"exchange", bytesOf(CMD_S_ExchangeFishScore{.chair = 7, .amount = -2}), 10, 0,
         Bytes{7, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"fire head", bytesOf(CMD_S_UserFire{.bulletKind = 5, .bulletID = 6, .chair = 2, .handler = 4}), 40, 0,
         Bytes{5, 0, 0, 0, 6, 0, 0, 0, 2, 0, 4, 0}},
        {"fire lock, coins, score", bytesOf(CMD_S_UserFire{.lockFishID = -1, .coins = 0x0102, .fishScore = 3}), 40, 20,
         [] {
             // A lock of -1 is four bytes of 0xFF at 20, then the coins take 24 to 31 and the
             // score 32 to 39, the end of the record.
             Bytes b = le(0xFFFFFFFF, 4);
             for (const Bytes& more : {le(0x0102, 8), le(3, 8)})
                 b.insert(b.end(), more.begin(), more.end());
             return b;
         }()},
        {"catch", bytesOf(CMD_S_CatchFish{.chair = 1, .fishID = 2, .kind = 27, .ion = true, .score = 500}), 19, 0,
         Bytes{1, 0, 2, 0, 0, 0, 27, 0, 0, 0, 1, 0xF4, 1, 0, 0, 0, 0, 0, 0}},
        {"sweep catch wide", encodeCatchSweep(Game::Ravivuru, 3, 9), 8, 0, Bytes{3, 0, 0, 0, 9, 0, 0, 0}},
        {"sweep catch narrow", encodeCatchSweep(Game::Zadaduzi, 3, 9), 6, 0, Bytes{3, 0, 9, 0, 0, 0}},
        {"sweep result head", bytesOf(sweep), 1219, 0, Bytes{3, 0, 8, 0, 0, 0, 0xE8, 3, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}},
        {"sweep result last id", bytesOf(sweep), 1219, 18 + 4 * 299, Bytes{77, 0, 0, 0, 0}},
        {"lk", bytesOf(CMD_S_HitFishLK{.chair = 1, .fishID = 2, .multiplier = 300}), 10, 0,
         Bytes{1, 0, 2, 0, 0, 0, 0x2C, 1, 0, 0}},
        {"scene head", bytesOf(scene), 2408, 0, Bytes{2, 0, 0, 0, 242, 0, 0, 0, 26, 0, 0, 0}},
        {"scene first id", bytesOf(scene), 2408, 1208, le(500, 4)},
        {"flee", bytesOf(CMD_S_ServiceFlee{.amount = 9}), 8, 0, le(9, 8)},
        {"client exchange", bytesOf(CMD_C_ScoreExchange{.increase = true, .all = false}), 6, 0,
         Bytes{0, 0, 0, 0, 1, 0}},
        {"client fire", bytesOf(CMD_C_TraceFire{.bulletKind = 4, .angle = 1.5f, .multiple = 100, .lockFishID = 57}), 24,
         0,
         [] {
             // The client's records in this table open with four zero bytes. This one closes with
             // four as well: 4 + 4 * 4 + 4 = 24.
             Bytes b(4, 0);
             for (const Bytes& more : {le(4, 4), le(bitsOf(1.5f), 4), le(100, 4), le(57, 4), Bytes(4, 0)})
                 b.insert(b.end(), more.begin(), more.end());
             return b;
         }()},
        {"client hit", bytesOf(CMD_C_TraceHit{.chair = 6, .fishID = 7, .bulletKind = 1, .bulletID = 8, .multiple = 9}),
         26, 0, Bytes{0, 0, 0, 0, 6, 0, 7, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}},
        {"client sweep list head", bytesOf(list), 1214, 0, Bytes{0, 0, 0, 0, 4, 0, 9, 0, 0, 0, 120, 0, 0, 0}},
        {"client sweep list last id", bytesOf(list), 1214, 14 + 4 * 299, le(6, 4)},
        {"client robot lock", bytesOf(CMD_C_RobotLockChoice{.chair = 5, .hasTarget = true, .fishID = 57}), 11, 0,
         Bytes{0, 0, 0, 0, 5, 0, 1, 57, 0, 0, 0}},
    };
    for (const Pinned& row : table) {
        SCOPED_TRACE(row.name);
        // Size and range are asserted before the slice is taken, because iterators past the end of
        // the encoding would be undefined.
        ASSERT_EQ(row.encoded.size(), row.size);
        ASSERT_LE(row.offset + row.expected.size(), row.encoded.size());
        EXPECT_EQ(Bytes(row.encoded.begin() + row.offset, row.encoded.begin() + row.offset + row.expected.size()),
                  row.expected);
    }
    // Each game's configuration reads back at its own size only.
    EXPECT_EQ(decodeGameConfig(Game::Ravivuru, wideConfig)->netRadius[7], 13);
    // The lengths 1,272 and 1,212 tell the two forms apart, so neither decoder accepts the other's
    // record.
    EXPECT_FALSE(decodeGameConfig(Game::Ravivuru, narrowConfig));
    EXPECT_FALSE(decodeGameConfig(Game::Zadaduzi, wideConfig));
}

TEST(TraceFishMessages, SizesDifferByGame) {
    GameStatusRecord status;
    status.fishScore[0] = 11;
    status.fishScore[7] = -3;
    for (const Game game : {Game::Ravivuru, Game::Zadaduzi}) {
        const Bytes bytes = encodeGameStatus(game, status);
        // Eight scores of 8 bytes close the record: 68 + 64 = 132 for the first game and 72 + 64 =
        // 136 for the other.
        const std::size_t scores = game == Game::Ravivuru ? 68 : 72;
        ASSERT_EQ(bytes.size(), game == Game::Ravivuru ? 132u : 136u);
        EXPECT_EQ(Bytes(bytes.begin() + scores, bytes.begin() + scores + 8), le(11, 8));
        EXPECT_EQ(decodeGameStatus(game, bytes)->fishScore[7], -3);
        // One byte short is refused by length alone; the zeros inside do not matter.
        EXPECT_FALSE(decodeGameStatus(game, Bytes(bytes.size() - 1)));
        EXPECT_EQ(decodeCatchSweep(game, encodeCatchSweep(game, 2, 40))->fishID, 40);
    }
    // The sweep catch of the other game's size is refused.
    EXPECT_FALSE(decodeCatchSweep(Game::Zadaduzi, Bytes(8)));
    EXPECT_FALSE(decodeCatchSweep(Game::Ravivuru, Bytes(6)));
    // Fish records come whole: 112 bytes are two fish, 100 none.
    EXPECT_EQ(decodeFishTraces(Bytes(112))->size(), 2u);
    // One record of 56 bytes fits into 100 and 44 are left over, so the whole payload is refused
    // rather than read in part.
    EXPECT_FALSE(decodeFishTraces(Bytes(100)));
    // An empty payload is a list without fish, not a failure.
    EXPECT_EQ(decodeFishTraces(Bytes())->size(), 0u);
}

// Builds a payload with a four-byte head that holds type 9, followed by the text as 16-bit units,
// low byte first.
Bytes systemText(std::u16string_view text, std::size_t payload) {
    Bytes bytes{9, 0, 0, 0};
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    // Pads with zeros or cuts: "hi there" needs 4 + 16 bytes, so a payload of 10 keeps three
    // units, "hi ".
    bytes.resize(payload, 0);
    return bytes;
}

TEST(TraceFishMessages, SystemTextIsCutAtACharacterBoundary) {
    // 1,023 ASCII units and then a three-byte character: the character does not fit in 1,024 bytes and goes whole.
    std::u16string text(1023, u'a');
    // Takes three bytes in UTF-8, so the whole text would need 1,026.
    text += u'\u4e2d';
    const auto cut = decodeSystemText(systemText(text, CMD_S_SystemText::kSize));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->first, 9);
    EXPECT_EQ(cut->second, std::string(1023, 'a'));
    // A short payload is read within its bytes; under the head there is no text at all.
    EXPECT_EQ(decodeSystemText(systemText(u"hi there", 10))->second, "hi ");
    // Three bytes cannot hold the four-byte head.
    EXPECT_FALSE(decodeSystemText(Bytes{1, 0, 0}));
}

} // namespace
