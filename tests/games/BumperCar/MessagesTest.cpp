// The bumper-car records pinned byte by byte: the client and the stand-in share the declarations, so only literal
// bytes at their offsets show a wrong one.

#include "Classes/Games/BumperCar/Messages.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace PENGPENGCAR;

namespace {

using namespace test::tables;

// Each score in a record gets a value of its own, so two fields that changed places would show as
// different bytes. The first argument of the expected layout is the full record size, which also
// pins bytes behind the last named field.
TEST(CarMessages, RecordsLieAtTheirOffsets) {
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 5}), laid(1, {{0, {5}}}));
    // The fields are packed: the score follows the two-byte chair at offset 2, without alignment.
    // The time at 18 is the last one named, yet the record runs to 24 bytes.
    EXPECT_EQ(encoded(CMD_S_GameStart{.wBankerUser = 0x0042,
                                      .lBankerScore = scoreValue(0x11),
                                      .lUserMaxScore = scoreValue(0x12),
                                      .cbTimeLeave = 15}),
              laid(24, {{0, {0x42, 0}}, {2, score(0x11)}, {10, score(0x12)}, {18, {15}}}));
    // Time and slot take the first two bytes, and the first score starts at 4. Between its end at
    // 12 and the player's score at 24 lie bytes that no field set here fills.
    EXPECT_EQ(encoded(CMD_S_GameEnd{.cbTimeLeave = 20,
                                    .cbCarSlot = 32,
                                    .lBankerScore = scoreValue(0x21),
                                    .lUserScore = scoreValue(0x22),
                                    .lUserReturnScore = scoreValue(0x23),
                                    .lBankerSecondScore = scoreValue(0x24)}),
              laid(48, {{0, {20, 32}}, {4, score(0x21)}, {24, score(0x22)}, {32, score(0x23)}, {40, score(0x24)}}));
    // Area 8 sits at index 7, but the row is nine bytes long. A history message is split by this
    // size, so it must not shrink to eight.
    tagServerGameRecord record;
    record.bWinner[7] = 1;
    EXPECT_EQ(encoded(record), laid(9, {{7, {1}}}));
    // The banker's chair ends at 11 and his winnings start at 13, so two bytes in between belong
    // to neither.
    EXPECT_EQ(encoded(CMD_S_StatusFree{.cbTimeLeave = 4,
                                       .lUserMaxScore = scoreValue(0x31),
                                       .wBankerUser = 0x0003,
                                       .lBankerWinScore = scoreValue(0x32),
                                       .lBankerScore = scoreValue(0x33),
                                       .bEnableSysBanker = 1,
                                       .lApplyBankerCondition = scoreValue(0x34),
                                       .lAreaLimitScore = scoreValue(0x35)}),
              laid(110, {{0, {4}},
                         {1, score(0x31)},
                         {9, {3, 0}},
                         {13, score(0x32)},
                         {21, score(0x33)},
                         {29, {1}},
                         {30, score(0x34)},
                         {38, score(0x35)}}));
    CMD_S_StatusPlay play{.lUserMaxScore = scoreValue(0x41),
                          .lApplyBankerCondition = scoreValue(0x42),
                          .lAreaLimitScore = scoreValue(0x43),
                          .wBankerUser = 0x0009,
                          .lBankerWinScore = scoreValue(0x44),
                          .lBankerScore = scoreValue(0x45),
                          .bEnableSysBanker = 1,
                          .cbTimeLeave = 7,
                          .cbGameStatus = GS_GAME_END};
    // Set one by one, since C++ has no designators for array elements. Index 2 at offset 16 puts
    // the first array at 0; index 7 at offset 128 puts the second at 72. Each array thus has room
    // for nine scores of eight bytes, though there are eight areas.
    play.lAllJettonScore[2] = scoreValue(0x46);
    play.lUserJettonScore[7] = scoreValue(0x47);
    EXPECT_EQ(encoded(play), laid(288, {{16, score(0x46)},
                                        {128, score(0x47)},
                                        {144, score(0x41)},
                                        {152, score(0x42)},
                                        {160, score(0x43)},
                                        {169, {9, 0}},
                                        {173, score(0x44)},
                                        {181, score(0x45)},
                                        {189, {1}},
                                        {222, {7, 101}}}));
    // These sizes decide whether a message is accepted at all. A bet is two bytes of chair, one of
    // area, eight of score and one for the robot flag.
    EXPECT_EQ(CMD_S_PlaceJetton::kSize, 12u);
    EXPECT_EQ(CMD_S_PlaceJettonFail::kSize, 11u);
    EXPECT_EQ(CMD_C_CheckImage::kSize, 4u);
}

TEST(CarMessages, AnAreaOrSlotOffTheTableIsRefused) {
    struct Case {
        std::uint8_t value;
        bool taken;
    };
    // The values stand on both sides of each limit, 0 and 9 around 1 to 8, with 255 as the largest
    // a byte can hold. The chair and the score stay the same, so only the area can decide.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{8, true}, Case{9, false}, Case{255, false}})
        EXPECT_EQ(decodeRecord<CMD_S_PlaceJetton>(laid(12, {{0, {1, 0}}, {2, {c.value}}, {3, {100}}})).has_value(),
                  c.taken)
            << "area " << int(c.value);
    for (const Case c : {Case{0, false}, Case{1, true}, Case{32, true}, Case{33, false}})
        EXPECT_EQ(decodeRecord<CMD_S_GameEnd>(laid(48, {{1, {c.value}}})).has_value(), c.taken)
            << "slot " << int(c.value);
}

} // namespace
