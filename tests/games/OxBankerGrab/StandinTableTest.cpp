/*
 * Plays the server's side of the banker grab on a fake table that is moved on by step, and reads
 * the outcome from the messages the table sent. Robots act for themselves, while chair 2, when it
 * is the player's, acts through onMessage or is answered for once its clock runs out. A deal goes
 * from the call over the bets and the open hands to the settlement. Tests that need a certain
 * phase step towards it one at a time and ask the game for its status, without counting on who
 * becomes banker.
 */
#include "Classes/Games/OxBankerGrab/Messages.h"
#include "standin/games/OxBankerGrab/BankerGrabTable.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace OXNEWFOUR;
using standin::oxbanker::BankerGrabTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

void allRobots(test::FakeTable& table) {
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        table.setRobot(chair, true);
}

/// Robots on every chair but the player's, chair 2.
void robotsBesideThePlayer(test::FakeTable& table) {
    // All chairs first, then chair 2 is taken back, so the order of the two lines matters.
    allRobots(table);
    table.setRobot(2, false);
}

TEST(BankerStandin, RobotsPlayAWholeDealThatAddsUpToNothing) {
    for (const Variant* variant : {&fourSeatVariant(), &twinVariant()}) {
        test::FakeTable table(kChairCount, 11);
        allRobots(table);
        BankerGrabTable game(*variant);
        game.onStart(table);
        table.step(120);
        ASSERT_TRUE(table.concluded) << variant->kind;
        // Score{0} makes the sum run in Score; a plain 0 would add up in int.
        EXPECT_EQ(std::accumulate(table.changes.begin(), table.changes.end(), Score{0}), 0);
        EXPECT_EQ(table.of(SUB_S_CALL_BANKER).size(), kChairCount) << "every chair is asked once";
        ASSERT_EQ(table.of(SUB_S_GAME_START).size(), 1u);
        EXPECT_GE(decodeRecord<CMD_S_GameStart>(table.of(SUB_S_GAME_START)[0].data)->lTurnMaxScore, 4);
        EXPECT_EQ(table.of(SUB_S_ADD_SCORE).size(), kChairCount - 1) << "every chair but the banker bets";
        EXPECT_EQ(table.of(SUB_S_OPEN_CARD).size(), kChairCount);
        ASSERT_EQ(table.of(SUB_S_GAME_END).size(), 1u);
        EXPECT_EQ(table.sent.back().sub, SUB_S_GAME_END) << "the end comes before the room's updates";

        const auto deal = decodeRecord<CMD_S_SendCard>(table.of(SUB_S_SEND_CARD).at(0).data);
        ASSERT_TRUE(deal);
        // A set drops repeats, so 4 x 5 = 20 different cards are left only if none was dealt
        // twice.
        std::set<std::uint8_t> cards;
        for (const auto& hand : deal->cbCardData)
            cards.insert(hand.begin(), hand.end());
        EXPECT_EQ(cards.size(), kChairCount * kCardCount) << "one deck";
        if (variant->kind == fourSeatVariant().kind) {
            EXPECT_TRUE(std::none_of(cards.begin(), cards.end(), ox::OxRules::isJoker)) << "kind 27 has no jokers";
        }
    }
}

TEST(BankerStandin, APlayerIsAnsweredForWhenTheClockRunsOut) {
    test::FakeTable table(kChairCount, 3);
    robotsBesideThePlayer(table);
    BankerGrabTable game(fourSeatVariant());
    game.onStart(table);
    table.step(200);
    EXPECT_TRUE(table.concluded) << "a player who never acts does not stop the table";
}

TEST(BankerStandin, TakesThePlayersDecisionsOnceAndInTurn) {
    test::FakeTable table(kChairCount, 5);
    robotsBesideThePlayer(table);
    BankerGrabTable game(fourSeatVariant());
    game.onStart(table);
    // Out of turn: no call is taken until the chair is asked.
    if (game.callingChair() != 2) {
        // The message can be read, so it returns true even out of turn. That a chair is still
        // being asked shows that the early call did not end the phase.
        ASSERT_TRUE(game.onMessage(table, 2, SUB_C_CALL_BANKER, bytesOf(CMD_C_CallBanker{.bBanker = 1})));
        EXPECT_NE(game.callingChair(), kNoChair);
    }
    // The second condition ends the loop if the calls finish without reaching chair 2; the ASSERT
    // then reports it, where the loop would otherwise have no end.
    while (game.callingChair() != 2 && game.gameStatus() == GS_TK_CALL)
        table.step(1);
    ASSERT_EQ(game.callingChair(), 2);
    ASSERT_TRUE(game.onMessage(table, 2, SUB_C_CALL_BANKER, bytesOf(CMD_C_CallBanker{.bBanker = 0})));
    while (game.gameStatus() == GS_TK_CALL)
        table.step(1);
    // A banker places no bet, so the two bets are tried only when the seat went to another chair.
    if (game.bankerChair() != 2) {
        ASSERT_TRUE(game.onMessage(table, 2, SUB_C_ADD_SCORE, bytesOf(CMD_C_AddScore{.lScore = 20})));
        ASSERT_TRUE(game.onMessage(table, 2, SUB_C_ADD_SCORE, bytesOf(CMD_C_AddScore{.lScore = 40})));
        EXPECT_EQ(game.bet(2), 20) << "the first bet stands";
    }
    while (game.gameStatus() == GS_TK_SCORE)
        table.step(1);
    ASSERT_EQ(game.gameStatus(), GS_TK_PLAYING);
    // Robots may have opened already, so the count is taken just before and only the difference is
    // checked.
    const std::size_t opens = table.of(SUB_S_OPEN_CARD).size();
    ASSERT_TRUE(game.onMessage(table, 2, SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{.bOX = 1})));
    ASSERT_TRUE(game.onMessage(table, 2, SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{.bOX = 1})));
    EXPECT_EQ(table.of(SUB_S_OPEN_CARD).size(), opens + 1) << "a repeated open is ignored";
    EXPECT_FALSE(game.onMessage(table, 2, SUB_C_OPEN_CARD, Bytes(2))) << "a message that cannot be read";
}

TEST(BankerStandin, ASnapshotShowsAJoinerOutOfTheDeal) {
    test::FakeTable table(kChairCount, 5);
    allRobots(table);
    BankerGrabTable game(twinVariant());
    // Before onStart there is no deal and the scene is the free one; afterwards the same method
    // gives the snapshot of the call phase.
    EXPECT_EQ(game.scene(0).size(), CMD_S_StatusFree::kSize);
    game.onStart(table);
    const auto call = decodeRecord<StatusCall<kTwoLead>>(game.scene(0));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->cbDynamicJoin, 0);
    EXPECT_EQ(call->wCallBanker, game.callingChair());
    EXPECT_EQ(decodeRecord<StatusCall<kTwoLead>>(game.scene(kNoChair))->cbDynamicJoin, 1) << "a watcher";
}

TEST(BankerStandin, TheTableAnswersForAPlayerWhoLeftAndWhoeverSitsThereWatches) {
    test::FakeTable table(kChairCount, 5);
    robotsBesideThePlayer(table);
    BankerGrabTable game(fourSeatVariant());
    game.onStart(table);
    game.onLeave(table, 2);
    // Far less than the player's clocks would take: the table does not wait for them.
    for (int second = 0; second < 15 && game.gameStatus() != GS_TK_PLAYING; ++second)
        table.step(1);
    ASSERT_EQ(game.gameStatus(), GS_TK_PLAYING);
    EXPECT_TRUE(game.inDeal(2)) << "the hand of the player who left is still settled";

    const auto seen = decodeRecord<StatusPlay<kFourLead>>(game.scene(2));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->cbDynamicJoin, 1) << "a newcomer watches the deal out";
    EXPECT_EQ(seen->cbHandCardData[2], ox::Hand{}) << "and sees nothing of the cards";
    EXPECT_EQ(seen->lTableScore[2], 0);
    // The deal messages are addressed to single chairs. The hand of chair 2 is blank in the copy
    // sent to chair 2 and present in the others', so the rest of the table still sees it take
    // part.
    for (const auto& message : table.of(SUB_S_SEND_CARD)) {
        const auto deal = decodeRecord<CMD_S_SendCard>(message.data);
        ASSERT_TRUE(deal);
        EXPECT_EQ(deal->cbCardData[2] == ox::Hand{}, message.chair == 2) << message.chair;
    }

    const std::size_t opens = table.of(SUB_S_OPEN_CARD).size();
    // The message is readable and so returns true, though the open is not carried out.
    ASSERT_TRUE(game.onMessage(table, 2, SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{.bOX = 1})));
    EXPECT_EQ(table.of(SUB_S_OPEN_CARD).size(), opens) << "the newcomer plays no part";
    table.step(10);
    EXPECT_TRUE(table.concluded);
}

} // namespace
