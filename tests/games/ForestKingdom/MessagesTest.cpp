// The forest wheel's records pinned byte by byte, and every index that each record refuses where it is decoded.

#include "Classes/Games/ForestKingdom/Messages.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace FORESETKINGDOM;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Starts from all zeros and copies each run in at its offset, so comparing with it also proves
// that a record's length is right and that the bytes no run names are zero. Nothing checks the
// bounds: a run has to end within size.
Bytes laid(std::size_t size, std::initializer_list<std::pair<std::size_t, Bytes>> runs) {
    Bytes bytes(size, 0);
    for (const auto& [offset, run] : runs)
        std::copy(run.begin(), run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// Copies the encoded record into a vector, so that it can be compared with laid() and altered by
// with().
template <class R> Bytes encoded(const R& record) {
    const auto bytes = encodeRecord(record);
    return {bytes.begin(), bytes.end()};
}

// Lays the value out low byte first. The cast to unsigned comes before the shifts so that a
// negative value gives its two's complement bytes: -2 becomes FE FF FF FF.
Bytes i32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)};
}
// Eight bytes that all differ as long as low is not 2 to 8, so a swapped byte or a field of the
// wrong width shows up. Giving each field its own low byte also tells two 64-bit fields apart.
Bytes i64(std::uint8_t low) {
    return {low, 2, 3, 4, 5, 6, 7, 8};
}
// The number whose bytes, low byte first, are i64(low). The constant's lowest byte is 0, so adding
// low never carries: 0x11 gives 0x0807060504030211, laid as 11 02 03 04 05 06 07 08.
constexpr std::int64_t i64Value(std::uint8_t low) {
    return 0x0807060504030200 + low;
}

// A lights result whose parameter, 2, counts the two lights filled in. It decodes as it stands, so
// the refusal tests can spoil one field of it at a time.
tagResult lightsResult() {
    tagResult result{.animal = 3, .colour = 2, .mode = kModeLights, .parameter = 2};
    result.lights[0] = {1, 2};
    result.lights[1] = {3, 0};
    return result;
}

TEST(ForestMessages, RecordsLieAtTheirOffsets) {
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 8}), laid(162, {{8, {8}}}));

    // Filling the first and the last item of both arrays pins their start, stride and length.
    // Animal items take 20 bytes from 9, so item 11 is at 9 + 11 x 20 = 229; sides take 16 from
    // 261, so side 2 is at 261 + 2 x 16 = 293. The offsets are odd, so the records are packed with
    // no alignment.
    CMD_S_GameStart start{
        .lUserScore = 0x01020304, .cbTimeLeave = 15, .nRedCount = 9, .nGreenCount = 8, .cbLimitTimes7 = 1};
    start.animals[0] = {.animal = 0, .colour = 1, .multiplier = 46, .limit = i64Value(0x11)};
    start.animals[11] = {.animal = 3, .colour = 2, .multiplier = 5, .limit = i64Value(0x12)};
    start.sides[0] = {.side = 0, .multiplier = 2, .limit = i64Value(0x13)};
    start.sides[2] = {.side = 2, .multiplier = 8, .limit = i64Value(0x14)};
    EXPECT_EQ(encoded(start), laid(454, {{0, i32(0x01020304)},
                                         {8, {15}},
                                         {9, i32(0)},
                                         {13, i32(1)},
                                         {17, i32(46)},
                                         {21, i64(0x11)},
                                         {229, i32(3)},
                                         {233, i32(2)},
                                         {237, i32(5)},
                                         {241, i64(0x12)},
                                         {249, i32(9)},
                                         {253, i32(8)},
                                         {261, i32(0)},
                                         {265, i32(2)},
                                         {269, i64(0x13)},
                                         {293, i32(2)},
                                         {297, i32(8)},
                                         {301, i64(0x14)},
                                         {453, {1}}}));

    // The two scores do not touch: the own score fills 18 to 25, byte 26 stays zero and the total
    // starts at 27.
    EXPECT_EQ(encoded(CMD_S_PlaceJetton{.kind = kSideBet,
                                        .animal = 0,
                                        .colour = 0,
                                        .side = 2,
                                        .lOwnScore = i64Value(0x21),
                                        .lTotalScore = i64Value(0x22)}),
              laid(35, {{2, i32(1)}, {6, i32(0)}, {10, i32(0)}, {14, i32(2)}, {18, i64(0x21)}, {27, i64(0x22)}}));

    // The result starts at 4 and its lights at 24, 8 bytes apiece; room for 20 of them puts the
    // side at 24 + 160 = 184. The score of -2 pins its width as well: sign bytes past 191 would
    // break the match, so it takes 32 bits here.
    EXPECT_EQ(encoded(CMD_S_GameEnd{.cbTimeLeave = 29, .result = lightsResult(), .side = 1, .lUserScore = -2}),
              laid(356, {{0, i32(29)},
                         {4, i32(3)},
                         {8, i32(2)},
                         {12, i32(4)},
                         {16, {2}},
                         {24, i32(1)},
                         {28, i32(2)},
                         {32, i32(3)},
                         {36, i32(0)},
                         {184, i32(1)},
                         {188, i32(-2)}}));

    // The result starts at 8 here, four bytes later than in the end message, which moves its
    // lights to 28 and the side to 188.
    EXPECT_EQ(encoded(tagHistoryRecord{.animal = 2, .colour = 1, .mode = 3, .parameter = i64Value(0x31), .side = 2}),
              laid(192, {{8, i32(2)}, {12, i32(1)}, {16, i32(3)}, {20, i64(0x31)}, {188, i32(2)}}));
    EXPECT_EQ(encoded(CMD_S_PlaceJettonFail{
                  .kind = kAnimalBet, .animal = 1, .colour = 2, .side = -1, .lOwnScore = i64Value(0x41)}),
              laid(28, {{0, i32(0)}, {4, i32(1)}, {8, i32(2)}, {12, i32(-1)}, {16, i64(0x41)}}));
    EXPECT_EQ(encoded(CMD_S_ClearJetton{}).size(), 4u);
    // 1000 is 0x03E8, hence the bytes E8 03 at 16; the kind is 0 and needs no run of its own.
    EXPECT_EQ(encoded(CMD_C_PlaceJetton{.kind = 0, .animal = 3, .colour = 1, .side = -1, .lJettonScore = 1000}),
              laid(24, {{4, i32(3)}, {8, i32(1)}, {12, i32(-1)}, {16, {0xE8, 0x03}}}));
    EXPECT_EQ(encoded(CMD_C_ClearJetton{}), Bytes(24, 0));
}

TEST(ForestMessages, ScenesLieAtTheirOffsets) {
    // Items and sides lie where the start message has them, from 9 and 261, so item 1 is at 29 and
    // side 1 at 277. The scene is one byte shorter, 453 against 454.
    CMD_S_StatusFree free{.lUserScore = 77, .cbTimeLeave = 6};
    free.animals[1] = {.animal = 0, .colour = 1, .multiplier = 12, .limit = i64Value(0x51)};
    free.sides[1] = {.side = 1, .multiplier = 2, .limit = i64Value(0x52)};
    EXPECT_EQ(encoded(free), laid(453, {{0, i32(77)},
                                        {8, {6}},
                                        {29, i32(0)},
                                        {33, i32(1)},
                                        {37, i32(12)},
                                        {41, i64(0x51)},
                                        {277, i32(1)},
                                        {281, i32(2)},
                                        {285, i64(0x52)}}));

    // The status byte at 9 pushes the items and sides one byte on from the free scene, to 10 and
    // 262. The result follows at 310 with its lights from 330, and 20 lights of 8 bytes put the
    // side at 490.
    CMD_S_StatusPlay play{.lUserScore = 5,
                          .cbTimeLeave = 9,
                          .cbGameStatus = GS_GAME_END,
                          .nRedCount = 10,
                          .nGreenCount = 7,
                          .result = lightsResult(),
                          .side = 2};
    // These limits fit in 32 bits, so four bytes are named and the upper four of each field must
    // be zero.
    play.animals[0] = {.animal = 1, .colour = 2, .multiplier = 20, .limit = 0x01020304};
    play.sides[2] = {.side = 2, .multiplier = 8, .limit = 0x0A0B0C0D};
    EXPECT_EQ(
        encoded(play),
        laid(
            638,
            {{0, i32(5)},           {8, {9}},       {9, {101}},    {10, i32(1)},  {14, i32(2)},  {18, i32(20)},
             {22, i32(0x01020304)}, {250, i32(10)}, {254, i32(7)}, {294, i32(2)}, {298, i32(8)}, {302, i32(0x0A0B0C0D)},
             {310, i32(3)},         {314, i32(2)},  {318, i32(4)}, {322, {2}},    {330, i32(1)}, {334, i32(2)},
             {338, i32(3)},         {490, i32(2)}}));
}

/// Writes a 32-bit value into a record's bytes.
Bytes with(Bytes bytes, std::size_t offset, std::int32_t value) {
    // Four bytes are replaced and no more. In a 64-bit field the upper half stays, so -1 written
    // over a count of 2 reads back as 4,294,967,295 and is refused for being too large.
    const Bytes put = i32(value);
    std::copy(put.begin(), put.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// The untouched record has to decode first, or the refusals would prove nothing. Each bad value
// then goes into a fresh copy, so a refusal can come from that one field alone. The ASSERT leaves
// this helper and not the test that called it.
template <class R> void expectRefused(const R& good, std::initializer_list<std::pair<std::size_t, std::int32_t>> bad) {
    const Bytes bytes = encoded(good);
    ASSERT_TRUE(decodeRecord<R>(bytes)) << typeid(R).name();
    for (const auto& [offset, value] : bad)
        EXPECT_FALSE(decodeRecord<R>(with(bytes, offset, value)))
            << typeid(R).name() << " @" << offset << " = " << value;
}

TEST(ForestMessages, IndicesOutOfRangeAreRefusedWhereTheyAreDecoded) {
    // Items of the start and of both scenes: an animal outside 0-3, a colour or side outside 0-2.
    expectRefused(CMD_S_GameStart{}, {{9, 4}, {9, -1}, {13, 3}, {229, 4}, {233, -1}, {261, 3}, {293, -1}});
    // The free scene shares the start message's item offsets; the play scene below has them one
    // byte later.
    expectRefused(CMD_S_StatusFree{}, {{9, 4}, {13, 3}, {261, 3}, {293, -1}});
    expectRefused(CMD_S_StatusPlay{}, {{10, 4}, {14, 3}, {262, 3}, {294, -1}});
    // Bets and refusals: by their kind; an animal bet's side and a side bet's animal are not used.
    expectRefused(CMD_S_PlaceJetton{.kind = kAnimalBet, .side = -1}, {{6, 4}, {10, 3}, {10, -1}});
    expectRefused(CMD_S_PlaceJetton{.kind = kSideBet, .animal = 9, .colour = 9}, {{14, 3}, {14, -1}});
    expectRefused(CMD_S_PlaceJettonFail{.kind = kAnimalBet, .side = 7}, {{4, -1}, {8, 3}});
    expectRefused(CMD_S_PlaceJettonFail{.kind = kSideBet, .animal = -5}, {{12, 3}});
    // The result of the end and of the play scene, its side, and mode 4's count and lights.
    expectRefused(CMD_S_GameEnd{.result = lightsResult()},
                  {{4, 4}, {8, 3}, {184, 3}, {184, -1}, {16, 21}, {16, -1}, {24, 4}, {36, 3}});
    // 322 is the low half of the count, where 21 is one more than the 20 lights a result holds;
    // 330 is the first light's animal.
    expectRefused(CMD_S_StatusPlay{.result = lightsResult()}, {{310, -1}, {314, 3}, {322, 21}, {330, 4}, {490, 3}});
    // History records: animal, colour and side; their lights are never read.
    expectRefused(tagHistoryRecord{}, {{8, 4}, {12, 3}, {188, 3}});
}

TEST(ForestMessages, OnlyTheLightsACountNamesAreChecked) {
    // A light past the count, and any light outside mode 4, is left as it comes.
    tagResult result = lightsResult();
    // With a count of 2 the lights at 0 and 1 are in use, so this third one is not looked at until
    // the count grows.
    result.lights[2] = {99, 99};
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(encoded(CMD_S_GameEnd{.result = result})));
    // 20 is itself a legal count, but it brings the light of 99 into use, and that is what gets
    // the record refused.
    result.parameter = 20;
    EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(encoded(CMD_S_GameEnd{.result = result})));
    result.mode = kModeCrown;
    result.parameter = 1'000'000;
    EXPECT_TRUE(decodeRecord<CMD_S_GameEnd>(encoded(CMD_S_GameEnd{.result = result})));
    // A 64-bit count whose low bits look small is still out of range.
    result = lightsResult();
    // This is 4,294,967,298. Cut down to 32 bits it would read as 2 and pass, so the range check
    // has to come before any narrowing.
    result.parameter = (std::int64_t{1} << 32) + 2;
    EXPECT_FALSE(decodeRecord<CMD_S_GameEnd>(encoded(CMD_S_GameEnd{.result = result})));
    tagHistoryRecord record{.mode = kModeLights, .parameter = 3};
    record.lights[0] = {7, 7};
    EXPECT_TRUE(decodeRecord<tagHistoryRecord>(encoded(record)));
}

} // namespace
