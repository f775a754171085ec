/*
 * Pins the wire format of the Landlord records by comparing encoded bytes with literal ones, and
 * checks which byte strings the decoders refuse. Literal bytes matter because an encoder and
 * decoder that share a mistake would still agree with each other. The refusal tests start from an
 * accepted record and push a value over its limit, mostly one at a time, so that a failure points
 * at one rule.
 */
#include "Classes/Games/Landlord/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LANDLORD;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns a vector whatever the record's size, so that the cases below fit in one table.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// A few bytes of a record at an offset, as the server puts them.
struct Pinned {
    // Printed when a case fails.
    const char* name;
    Bytes encoded;
    // Counted in bytes from the start of the record.
    std::size_t offset;
    Bytes expected;
};

// The fields are packed without padding: in the playing scene the two-byte lord chair sits at the
// odd offset 9. Numbers are stored low byte first.
TEST(LandlordMessages, FieldsSitWhereTheServerPutsThem) {
    CMD_S_GameStart start;
    start.wCurrentUser = 2;
    start.cbCardData[0] = 0x4F;
    // The last of the seventeen cards: they start at offset 6, so this one is at 6 + 16 = 22 and
    // ends the 23-byte record.
    start.cbCardData[16] = 0x01;
    CMD_S_CallScore call{.wCurrentUser = 1, .wCallScoreUser = 0, .cbCurrentScore = 2, .cbUserCallScore = 255};
    CMD_S_BankerInfo banker{
        .wBankerUser = 1, .wCurrentUser = 1, .cbBankerScore = 3, .cbBankerCard = {0x11, 0x22, 0x33}};
    CMD_S_PassCard pass{.cbTurnOver = 1, .wCurrentUser = 2, .wPassCardUser = 0x0001};
    CMD_S_GameConclude conclude;
    conclude.lCellScore = 5;
    // Eight different bytes make a wrong byte order or width visible. Scores start at offset 4, so
    // chair 2 has 4 + 2 * 8 = 20, and the negative first score shows up as FE FF.
    conclude.lGameScore = {-2, 1, 0x0102030405060708};
    conclude.bChunTian = 1;
    conclude.cbSettleFlag = 9;
    conclude.cbCardCount = {1, 2, 0};
    conclude.cbHandCardData[0] = 0x4E;
    CMD_S_StatusFree free;
    free.lCellScore = 1;
    free.times = {15, 10, 20, 30};
    CMD_S_StatusCall calling;
    calling.times = {15, 10, 20, 30};
    calling.wCurrentUser = 2;
    calling.cbBankerScore = 255;
    calling.cbScoreInfo = {1, 2, 3};
    calling.cbHandCardData[0] = 0x3D;
    CMD_S_StatusPlay play;
    play.wBankerUser = 0;
    play.wCurrentUser = 1;
    play.cbBankerScore = 6;
    play.wTurnWiner = 2;
    play.cbTurnCardCount = 2;
    play.cbTurnCardData[0] = 0x4E;
    play.cbBankerCard = {0x01, 0x02, 0x03};
    play.cbHandCardData[0] = 0x0D;
    play.cbHandCardCount = {20, 17, 4};

    const Pinned cases[] = {
        {"start chair", bytesOf(start), 2, {0x02, 0x00}},
        {"start cards", bytesOf(start), 6, {0x4F}},
        {"start last card", bytesOf(start), 22, {0x01}},
        {"call", bytesOf(call), 0, {0x01, 0x00, 0x00, 0x00, 0x02, 0xFF}},
        {"banker", bytesOf(banker), 0, {0x01, 0x00, 0x01, 0x00, 0x03, 0x11, 0x22, 0x33}},
        {"pass", bytesOf(pass), 0, {0x01, 0x02, 0x00, 0x01, 0x00}},
        {"conclude base", bytesOf(conclude), 0, {0x05, 0x00, 0x00, 0x00, 0xFE, 0xFF}},
        {"conclude chair 2", bytesOf(conclude), 20, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"conclude spring", bytesOf(conclude), 52, {0x01}},
        {"conclude flag and counts", bytesOf(conclude), 58, {0x09, 0x01, 0x02, 0x00, 0x4E}},
        {"free", bytesOf(free), 0, {0x01, 0x00, 0x00, 0x00, 15, 10, 20, 30}},
        {"calling", bytesOf(calling), 4, {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0xFF, 1, 2, 3, 0x3D}},
        {"playing head", bytesOf(play), 9, {0x00, 0x00, 0x01, 0x00, 0x06, 0x02, 0x00, 0x02, 0x4E}},
        {"playing bottom and hand", bytesOf(play), 37, {0x01, 0x02, 0x03, 0x0D}},
        {"playing counts", bytesOf(play), 60, {20, 17, 4}},
    };
    for (const auto& pinned : cases) {
        // Guards the iterators below: a record that is too short fails here instead of being read
        // past its end.
        ASSERT_LE(pinned.offset + pinned.expected.size(), pinned.encoded.size()) << pinned.name;
        EXPECT_EQ(Bytes(pinned.encoded.begin() + static_cast<std::ptrdiff_t>(pinned.offset),
                        pinned.encoded.begin() + static_cast<std::ptrdiff_t>(pinned.offset + pinned.expected.size())),
                  pinned.expected)
            << pinned.name;
    }
    // The pinned pieces leave gaps, so the total sizes catch a field added or dropped between or
    // after them.
    EXPECT_EQ(bytesOf(start).size(), 23u);
    EXPECT_EQ(bytesOf(conclude).size(), 116u);
    EXPECT_EQ(bytesOf(free).size(), 56u);
    EXPECT_EQ(bytesOf(calling).size(), 79u);
    EXPECT_EQ(bytesOf(play).size(), 111u);

    // A play is sent without its unused card places: 5 bytes of head and 2 cards make 7 bytes.
    CMD_S_OutCard out{.cbCardCount = 2, .wCurrentUser = 0xFFFF, .wOutCardUser = 1, .cbCardData = {0x4E, 0x4F}};
    EXPECT_EQ(out.encode(), (Bytes{0x02, 0xFF, 0xFF, 0x01, 0x00, 0x4E, 0x4F}));
}

// The count may be smaller than the cards that follow but not larger, and it may be zero. The
// player must be a real chair, while the next chair may also be 0xFFFF for none.
TEST(LandlordMessages, PlaysAreBoundedByTheirCountsAndTheirLength) {
    const struct {
        const char* name;
        Bytes bytes;
        bool accepted;
    } cases[] = {
        {"head alone", {0, 0, 0, 1, 0}, true},
        {"two cards", {2, 1, 0, 0, 0, 0x4E, 0x4F}, true},
        {"extra bytes past the count", {1, 1, 0, 0, 0, 0x01, 0x02}, true},
        {"shorter than its count", {3, 1, 0, 0, 0, 0x01}, false},
        {"count above twenty", {21, 1, 0, 0, 0}, false},
        {"player no chair", {0, 1, 0, 3, 0}, false},
        {"next chair none", {0, 0xFF, 0xFF, 2, 0}, true},
        {"next chair three", {0, 3, 0, 2, 0}, false},
        {"four bytes", {0, 1, 0, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMD_S_OutCard::decode(c.bytes).has_value(), c.accepted) << c.name;

    // The longest play: 5 bytes of head and 20 cards. The fill value would make both chairs
    // 0x0101, so the lines below turn them into next chair 1 and player 2.
    Bytes full(25, 0x01);
    full[0] = 20;
    full[2] = 0;
    full[3] = 2;
    full[4] = 0;
    EXPECT_TRUE(CMD_S_OutCard::decode(full));
    // Bytes past the count are tolerated elsewhere, but not beyond 25 in total.
    full.push_back(0x01);
    EXPECT_FALSE(CMD_S_OutCard::decode(full));

    // A play sent by the client is a count and its cards. Unlike the server's, it may not have a
    // count of zero.
    EXPECT_TRUE(CMD_C_OutCard::decode(Bytes{1, 0x4F}));
    EXPECT_FALSE(CMD_C_OutCard::decode(Bytes{0}));
    EXPECT_FALSE(CMD_C_OutCard::decode(Bytes{2, 0x4F}));
    EXPECT_FALSE(CMD_C_OutCard::decode(Bytes{}));
}

TEST(LandlordMessages, CountsAndChairsOutOfRangeAreRefused) {
    CMD_S_GameConclude conclude;
    // 20 + 20 + 14 = 54 is the whole deck. With 15 each count is still within twenty, so only the
    // sum can refuse it; 21 then breaks the limit for one chair although the sum is small.
    conclude.cbCardCount = {20, 20, 14};
    EXPECT_TRUE(decodeRecord<CMD_S_GameConclude>(bytesOf(conclude)));
    conclude.cbCardCount = {20, 20, 15};
    EXPECT_FALSE(decodeRecord<CMD_S_GameConclude>(bytesOf(conclude))) << "more cards than the deck";
    conclude.cbCardCount = {21, 0, 0};
    EXPECT_FALSE(decodeRecord<CMD_S_GameConclude>(bytesOf(conclude)));

    CMD_S_StatusPlay play;
    play.wBankerUser = 0;
    play.wCurrentUser = 1;
    EXPECT_TRUE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play))) << "no turn cards, nobody played them";
    play.cbTurnCardCount = 1;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play))) << "turn cards need a player";
    play.wTurnWiner = 2;
    EXPECT_TRUE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play)));
    play.cbTurnCardCount = 21;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play)));
    // Set back to a valid count, so that the next refusal comes from the hand count alone. The
    // hand counts are reset for the same reason before the lord's chair is tried.
    play.cbTurnCardCount = 1;
    play.cbHandCardCount = {21, 0, 0};
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play)));
    play.cbHandCardCount = {0, 0, 0};
    play.wBankerUser = 3;
    EXPECT_FALSE(decodeRecord<CMD_S_StatusPlay>(bytesOf(play)));

    CMD_S_CallScore call{.wCurrentUser = 0, .wCallScoreUser = 5, .cbCurrentScore = 0, .cbUserCallScore = 255};
    EXPECT_FALSE(decodeRecord<CMD_S_CallScore>(bytesOf(call)));
    // The chair is valid now, which leaves the bid of 4 as the cause; the highest bid is 3.
    call.wCallScoreUser = 2;
    call.cbUserCallScore = 4;
    EXPECT_FALSE(decodeRecord<CMD_S_CallScore>(bytesOf(call)));
    CMD_S_BankerInfo banker{.wBankerUser = 0xFFFF};
    EXPECT_FALSE(decodeRecord<CMD_S_BankerInfo>(bytesOf(banker)));
}

} // namespace
