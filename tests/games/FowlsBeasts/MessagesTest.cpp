// The fowls-and-beasts records pinned byte by byte: the client and the stand-in share the declarations, so only
// literal bytes at their offsets show a wrong one.

#include "Classes/Games/FowlsBeasts/Messages.h"
#include "tests/games/BankerTable/TableTestKit.h"

#include <gtest/gtest.h>

using namespace RAZADIDUDOVOZA;

namespace {

using namespace test::tables;

// In laid(), the first number is the record's full size, followed by offsets with the bytes
// expected there. Numbers lie low byte first, so 0x0102 reads {2, 1}. Scores within a record get
// different arguments, so that swapped fields show up.
TEST(LightMessages, RecordsLieAtTheirOffsets) {
    EXPECT_EQ(encoded(CMD_S_GameFree{.cbTimeLeave = 5}), laid(17, {{0, {5}}}));
    // The fields are packed: the banker takes two bytes and the first score starts at 2, with no
    // padding to an 8-byte boundary.
    EXPECT_EQ(encoded(CMD_S_GameStart{.wBankerUser = 0x0102,
                                      .lBankerScore = scoreValue(0x11),
                                      .lUserMaxScore = scoreValue(0x12),
                                      .cbTimeLeave = 15}),
              laid(32, {{0, {2, 1}}, {2, score(0x11)}, {10, score(0x12)}, {18, {15}}}));
    EXPECT_EQ(encoded(CMD_S_PlaceJetton{
                  .wChairID = 0x0042, .cbJettonArea = 11, .lJettonScore = scoreValue(0x21), .cbAndroid = 1}),
              laid(116, {{0, {0x42, 0}}, {2, {11}}, {3, score(0x21)}, {11, {1}}}));
    EXPECT_EQ(encoded(CMD_S_GameEnd{.cbTimeLeave = 20,
                                    .cbTargetLamp = 18,
                                    .cbBonusLamp = 7,
                                    .cbShaYuAddMulti = 9,
                                    .lUserScore = scoreValue(0x31)}),
              laid(208, {{0, {20, 18, 7, 9}}, {24, score(0x31)}}));
    EXPECT_EQ(encoded(CMD_S_PlaceJettonFail{.wPlaceUser = 3, .lJettonArea = 4, .lPlaceScore = 100}),
              laid(11, {{0, {3, 0}}, {2, {4}}, {3, {100}}}));
    // Flags are one byte each, so the index is the offset. The 2 must survive as 2 and not be
    // reduced to 1.
    tagServerGameRecord record;
    record.bFlags[0] = 1;
    record.bFlags[11] = 2;
    EXPECT_EQ(encoded(record), laid(13, {{0, {1}}, {11, {2}}}));

    CMD_S_CeanJetton clear;
    clear.lAllJettonScore[1] = scoreValue(0x41);
    clear.lAllJettonScore[12] = scoreValue(0x42);
    EXPECT_EQ(encoded(clear), laid(104, {{8, score(0x41)}, {96, score(0x42)}}));
    // Each table holds 13 scores of 8 bytes. Entry 11 of the totals lies at 88, the own table
    // starts at 104 and puts entry 2 at 120, and the chair follows both at 208.
    CMD_S_ContiueJetton repeat{.wChairID = 0x0063, .cbAndroid = 1};
    repeat.lAllJettonScore[11] = scoreValue(0x51);
    repeat.lUserJettonScore[2] = scoreValue(0x52);
    EXPECT_EQ(encoded(repeat), laid(211, {{88, score(0x51)}, {120, score(0x52)}, {208, {0x63, 0, 1}}}));

    EXPECT_EQ(encoded(CMD_S_StatusFree{
                  .cbTimeLeave = 4, .lUserMaxScore = scoreValue(0x61), .wBankerUser = 0xFFFF, .bEnableSysBanker = 1}),
              laid(166, {{8, {4}}, {9, score(0x61)}, {65, {0xFF, 0xFF}}, {85, {1}}}));
    // Here too the totals come first and the own stakes start at 104, so own entry 1 is at 112.
    // The last pair is the time left, 12, directly followed by the game status, 101.
    CMD_S_StatusPlay play{.lUserMaxScore = scoreValue(0x71),
                          .wBankerUser = 0x0005,
                          .bEnableSysBanker = 1,
                          .cbTimeLeave = 12,
                          .cbGameStatus = GS_GAME_END};
    play.lAllJettonScore[9] = scoreValue(0x72);
    play.lUserJettonScore[1] = scoreValue(0x73);
    EXPECT_EQ(
        encoded(play),
        laid(409,
             {{72, score(0x72)}, {112, score(0x73)}, {208, score(0x71)}, {282, {5, 0}}, {302, {1}}, {335, {12, 101}}}));

    EXPECT_EQ(encoded(CMD_C_PlaceJetton{.cbJettonArea = 9, .lJettonScore = scoreValue(0x81)}),
              laid(9, {{0, {9}}, {1, score(0x81)}}));
    EXPECT_EQ(encoded(CMD_C_ClearJetton{0x0102}), laid(2, {{0, {2, 1}}}));
    EXPECT_EQ(encoded(CMD_C_ContinueJetton{.wChairID = 0x0102}), laid(220, {{0, {2, 1}}}));
}

// A target may be 0 to 28. The bonus is held to the same range only when the target is 18, the
// shark's lamp: 18 with 29 is refused, while 5 with 40 passes because that bonus is not used.
TEST(LightMessages, ALampPastTheTrackIsRefused) {
    struct Case {
        std::uint8_t target, bonus;
        bool taken;
    };
    for (const Case c : {Case{0, 0, true}, Case{28, 200, true}, Case{29, 0, false}, Case{255, 0, false},
                         Case{18, 28, true}, Case{18, 29, false}, Case{5, 40, true}}) {
        // Built from raw bytes so that decoding alone is under test. The pair starts at offset 1,
        // after the time left.
        const Bytes bytes = laid(208, {{1, {c.target, c.bonus}}});
        EXPECT_EQ(decodeRecord<CMD_S_GameEnd>(bytes).has_value(), c.taken)
            << "target " << int(c.target) << ", bonus " << int(c.bonus);
    }
}

} // namespace
