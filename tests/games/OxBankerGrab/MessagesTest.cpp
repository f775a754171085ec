/*
 * Pins the byte layout of the banker-grab records: each test fills a few fields with telling
 * values, encodes the records and checks their length and the bytes at chosen offsets. Numbers lie
 * low byte first. The snapshots of the two kinds share one layout after a head of different
 * length, so one set of offsets counted from the head serves both.
 */
#include "Classes/Games/OxBankerGrab/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OXNEWFOUR;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

/// The byte at each offset that a record's fields are read from.
struct Pin {
    std::size_t at;
    std::uint8_t value;
};

// The size is asserted first, and a failed ASSERT returns from this helper, so no pin is read from
// a record of the wrong length.
void expectPins(const Bytes& bytes, std::size_t size, std::initializer_list<Pin> pins, const char* what) {
    ASSERT_EQ(bytes.size(), size) << what;
    for (const Pin& pin : pins)
        EXPECT_EQ(bytes[pin.at], pin.value) << what << " at " << pin.at;
}

TEST(BankerMessagesTest, GameMessagesLieWhereTheServerPutsThem) {
    expectPins(bytesOf(CMD_S_GameStart{.lTurnMaxScore = 0x0102, .wBankerUser = 3}), 10, {{0, 2}, {1, 1}, {8, 3}},
               "start");
    expectPins(bytesOf(CMD_S_AddScore{.wAddScoreUser = 2, .lAddScoreCount = 0x0304}), 14,
               {{0, 0}, {4, 2}, {6, 4}, {7, 3}}, "bet");
    CMD_S_SendCard deal;
    deal.cbCardData[1] = {1, 2, 3, 4, 5};
    deal.cbCardData[3][4] = 0x3D;
    expectPins(bytesOf(deal), 20, {{5, 1}, {9, 5}, {19, 0x3D}}, "deal");
    CMD_S_GameEnd end;
    // Scores take 8 bytes each from offset 32, so seat 1's lies at 40 to 47, and -1 fills it with
    // 0xFF.
    end.lGameScore = {1, -1, 3, 4};
    expectPins(bytesOf(end), 68, {{32, 1}, {40, 0xFF}, {47, 0xFF}, {48, 3}, {56, 4}}, "end");
    expectPins(bytesOf(CMD_S_OpenCard{.wPlayerID = 1, .bOpen = 1}), 3, {{0, 1}, {2, 1}}, "open");
    expectPins(bytesOf(CMD_S_CallBanker{.wCallBanker = kNoChair}), 3, {{0, 0xFF}, {1, 0xFF}}, "call");
    expectPins(bytesOf(CMD_C_AddScore{.lScore = 250}), 12, {{0, 0}, {4, 250}}, "own bet");
}

TEST(BankerMessagesTest, SnapshotsOfTheTwoKindsDifferByTheirHead) {
    for (const std::size_t lead : {kFourLead, kTwoLead}) {
        const auto check = [lead](const Bytes& call, const Bytes& score, const Bytes& play) {
            const std::size_t at = lead;
            expectPins(call, 137 + lead, {{at, 2}, {at + 2, 1}, {at + 3, 1}, {at + 6, 1}}, "call");
            // Bets take 8 bytes a seat from 13 after the head, so seat 2's is at 13 + 16 = 29.
            expectPins(score, 193 + lead, {{at, 1}, {at + 4, 1}, {at + 5, 40}, {at + 13 + 8 * 2, 10}, {at + 61, 3}},
                       "score");
            // Hands take 5 bytes a seat from 63 after the head, so the last card of seat 3 is at
            // 63 + 15 + 4 = 82.
            expectPins(play, 217 + lead, {{at + 61, 3}, {at + 63, 0x11}, {at + 63 + 5 * 3 + 4, 0x2A}}, "play");
        };
        const auto make = [](auto call, auto score, auto play) {
            call.wCallBanker = 2;
            call.cbDynamicJoin = 1;
            call.cbPlayStatus = {1, 0, 0, 1};
            score.cbPlayStatus = {1, 0, 0, 0};
            score.cbDynamicJoin = 1;
            score.lTurnMaxScore = 40;
            score.lTableScore[2] = 10;
            score.wBankerUser = 3;
            play.wBankerUser = 3;
            play.cbHandCardData[0][0] = 0x11;
            play.cbHandCardData[3][4] = 0x2A;
            return std::tuple{bytesOf(call), bytesOf(score), bytesOf(play)};
        };
        // The lead is a template argument, which a loop variable cannot supply, so both kinds are
        // spelled out. make returns the same tuple type for either, as the conditional needs.
        const auto [call, score, play] =
            lead == kFourLead ? make(StatusCall<kFourLead>{}, StatusScore<kFourLead>{}, StatusPlay<kFourLead>{})
                              : make(StatusCall<kTwoLead>{}, StatusScore<kTwoLead>{}, StatusPlay<kTwoLead>{});
        check(call, score, play);
    }
}

} // namespace
