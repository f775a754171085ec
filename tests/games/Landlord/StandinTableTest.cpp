#include "Classes/Games/Landlord/GameLogic.h"
#include "Classes/Games/Landlord/Messages.h"
#include "standin/games/Landlord/LandlordTable.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace LANDLORD;
using standin::landlord::LandlordTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

// Sorts a copy with the client's own sorting and compares, so the order checked is the one the
// client uses.
bool sortedByValue(std::span<const std::uint8_t> cards) {
    Bytes sorted(cards.begin(), cards.end());
    CGameLogic::sortCardList(sorted);
    return sorted == Bytes(cards.begin(), cards.end());
}

TEST(LandlordStandin, TheFreeSceneRunsEveryClock) {
    LandlordTable game;
    const auto scene = decodeRecord<CMD_S_StatusFree>(game.scene(0));
    ASSERT_TRUE(scene);
    EXPECT_EQ(game.gameStatus(), GS_T_FREE);
    // A zero would leave the client with a clock that has run out as soon as it starts.
    for (const std::uint8_t seconds : {scene->times.cbTimeOutCard, scene->times.cbTimeCallScore,
                                       scene->times.cbTimeStartGame, scene->times.cbTimeHeadOutCard})
        EXPECT_GT(seconds, 0);
}

TEST(LandlordStandin, EachPlayerSeesOnlyItsOwnSeventeenOfOneDeck) {
    test::FakeTable table(3);
    LandlordTable game;
    game.onStart(table);
    const auto starts = table.of(SUB_S_GAME_START);
    ASSERT_EQ(starts.size(), 3u);
    std::set<std::uint8_t> seen;
    for (const auto& start : starts) {
        // A message to the whole table would not carry a chair number below three, and it would
        // show one hand to everybody.
        ASSERT_LT(start.chair, kChairCount) << "a hand goes to its own chair alone";
        const auto message = decodeRecord<CMD_S_GameStart>(start.data);
        ASSERT_TRUE(message);
        EXPECT_TRUE(std::equal(message->cbCardData.begin(), message->cbCardData.end(), game.hand(start.chair).begin()));
        seen.insert(message->cbCardData.begin(), message->cbCardData.end());
    }
    // The set drops duplicates, so 3 * 17 = 51 different cards means that no card was dealt twice.
    // The other three of the 54 are the bottom cards.
    EXPECT_EQ(seen.size(), 51u);
    EXPECT_EQ(game.gameStatus(), GS_T_CALL);
    EXPECT_EQ(decodeRecord<CMD_S_StatusCall>(game.scene(1))->wCurrentUser, game.currentChair());
}

TEST(LandlordStandin, RobotsWaitForTheDealAndAllPassingDealsAgain) {
    test::FakeTable table(3);
    LandlordTable game;
    game.onStart(table);
    const ChairId first = game.currentChair();
    // All but the first bidder are robots, so the first bid has to come from a message.
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        table.setRobot(chair, chair != first);

    // The player's bid not above the top bid counts as none; here every chair passes.
    ASSERT_TRUE(game.onMessage(table, first, SUB_C_CALL_SCORE, bytesOf(CMD_C_CallScore{.cbCallScore = kNoCall})));
    auto calls = table.of(SUB_S_CALL_SCORE);
    // No time has been stepped, so no robot has answered yet and the one call is the player's own.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(decodeRecord<CMD_S_CallScore>(calls[0].data)->cbCurrentScore, 0) << "the top bid is 0 for none";

    LandlordTable passing;
    test::FakeTable quiet(3);
    passing.onStart(quiet);
    // The bidder is asked for anew on each round, because a bid moves the turn to another chair.
    for (int bid = 0; bid < 3; ++bid)
        passing.onMessage(quiet, passing.currentChair(), SUB_C_CALL_SCORE, bytesOf(CMD_C_CallScore{}));
    const auto last = decodeRecord<CMD_S_CallScore>(quiet.of(SUB_S_CALL_SCORE).back().data);
    // With the last pass nobody is left to bid, so the message names no next chair and the client
    // does not offer a bid before the new deal.
    EXPECT_EQ(last->wCurrentUser, kNoChair);
    // The new deal waits for the clock. After it there are 3 + 3 = 6 start messages, and the
    // bidding is open again.
    quiet.step(5);
    EXPECT_EQ(quiet.of(SUB_S_GAME_START).size(), 6u) << "a second deal";
    EXPECT_EQ(passing.gameStatus(), GS_T_CALL);

    // A robot's first bid waits for the deal to end on the screens.
    test::FakeTable robots(3);
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        robots.setRobot(chair, true);
    LandlordTable robotGame;
    robotGame.onStart(robots);
    // Stops just short of the end of the deal; the next step of 0.2 crosses it by 0.1, and exactly
    // one robot has bid by then.
    robots.step(LandlordTable::kDealSeconds - 0.1);
    EXPECT_TRUE(robots.of(SUB_S_CALL_SCORE).empty());
    robots.step(0.2);
    EXPECT_EQ(robots.of(SUB_S_CALL_SCORE).size(), 1u);
}

// Bids of 2, 2 and 3: the second equals the top, so it is sent on as no call and the top stays 2.
// The third settles the lord at 3.
TEST(LandlordStandin, ABidNotAboveTheTopIsNoCall) {
    test::FakeTable table(3);
    LandlordTable game;
    game.onStart(table);
    const ChairId first = game.currentChair();
    game.onMessage(table, first, SUB_C_CALL_SCORE, bytesOf(CMD_C_CallScore{.cbCallScore = 2}));
    game.onMessage(table, game.currentChair(), SUB_C_CALL_SCORE, bytesOf(CMD_C_CallScore{.cbCallScore = 2}));
    const auto second = decodeRecord<CMD_S_CallScore>(table.of(SUB_S_CALL_SCORE).back().data);
    EXPECT_EQ(second->cbUserCallScore, kNoCall);
    EXPECT_EQ(second->cbCurrentScore, 2);
    game.onMessage(table, game.currentChair(), SUB_C_CALL_SCORE, bytesOf(CMD_C_CallScore{.cbCallScore = 3}));
    const auto banker = table.of(SUB_S_BANKER_INFO);
    ASSERT_EQ(banker.size(), 1u);
    const auto info = decodeRecord<CMD_S_BankerInfo>(banker[0].data);
    EXPECT_EQ(info->cbBankerScore, 3);
    // The lord leads the first turn, so both chairs in the message are the same.
    EXPECT_EQ(info->wBankerUser, info->wCurrentUser);
    // 17 dealt cards and the 3 bottom cards.
    EXPECT_EQ(game.hand(info->wBankerUser).size(), 20u);
    EXPECT_EQ(game.gameStatus(), GS_T_PLAY);
    EXPECT_EQ(decodeRecord<CMD_S_StatusPlay>(game.scene(0))->wBankerUser, info->wBankerUser);
}

// onMessage returns false for bytes that cannot be decoded. A move that is well formed but against
// the rules returns true and is dropped, so the proof is that nothing was sent.
TEST(LandlordStandin, PlaysAreJudgedByTheRules) {
    test::FakeTable table(3);
    LandlordTable game;
    game.onStart(table);
    // A bid of 3 cannot be topped and ends the bidding at once, which makes the first bidder the
    // lord.
    game.onMessage(table, game.currentChair(), SUB_C_CALL_SCORE, bytesOf(CMD_C_CallScore{.cbCallScore = 3}));
    const ChairId lord = game.lordChair();
    const auto hand = game.hand(lord);

    EXPECT_TRUE(game.onMessage(table, lord, SUB_C_PASS_CARD, {})) << "the leader may not pass";
    EXPECT_TRUE(table.of(SUB_S_PASS_CARD).empty());
    // Each card exists once in the deck, so a card from the next chair's hand cannot be in the
    // lord's.
    Bytes other(game.hand((lord + 1) % 3).begin(), game.hand((lord + 1) % 3).begin() + 1);
    game.onMessage(table, lord, SUB_C_OUT_CARD, Bytes{1, other[0]});
    EXPECT_TRUE(table.of(SUB_S_OUT_CARD).empty()) << "a card from another hand";
    EXPECT_FALSE(game.onMessage(table, lord, SUB_C_OUT_CARD, Bytes{3, hand[0]})) << "shorter than its count";

    const std::uint8_t lowest = hand.back();
    game.onMessage(table, lord, SUB_C_OUT_CARD, Bytes{1, lowest});
    ASSERT_EQ(table.of(SUB_S_OUT_CARD).size(), 1u);
    const ChairId second = game.currentChair();
    EXPECT_EQ(second, (lord + 1) % 3);
    game.onMessage(table, second, SUB_C_PASS_CARD, {});
    // The second pass in a row closes the turn: the flag is 1, the lead returns to the lord who
    // played last, and the cards to beat are gone.
    game.onMessage(table, game.currentChair(), SUB_C_PASS_CARD, {});
    const auto passes = table.of(SUB_S_PASS_CARD);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(decodeRecord<CMD_S_PassCard>(passes[0].data)->cbTurnOver, 0);
    const auto turnOver = decodeRecord<CMD_S_PassCard>(passes[1].data);
    EXPECT_EQ(turnOver->cbTurnOver, 1);
    EXPECT_EQ(turnOver->wCurrentUser, lord);
    EXPECT_TRUE(game.turnCards().empty());
}

/// Three robots play hands to the end; every message they send is checked as the client would.
TEST(LandlordStandin, RobotsPlayWholeHandsThatAddUp) {
    // Different seeds give different hands, and a failing one can be run again by its number.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        test::FakeTable table(3, seed);
        for (ChairId chair = 0; chair < kChairCount; ++chair)
            table.setRobot(chair, true);
        LandlordTable game;
        game.onStart(table);
        // The limit of 600 steps turns a hand that gets stuck into a failure instead of an endless
        // loop.
        for (int second = 0; second < 600 && !table.concluded; ++second)
            table.step(1);
        ASSERT_TRUE(table.concluded) << "seed " << seed;

        for (const auto& message : table.of(SUB_S_OUT_CARD)) {
            const auto out = CMD_S_OutCard::decode(message.data);
            ASSERT_TRUE(out);
            EXPECT_TRUE(sortedByValue(out->cards()));
            // Nothing beats a rocket, so its player leads again at once. The exception is a rocket
            // that empties the hand, after which no chair is next.
            if (CGameLogic::getCardType(out->cards()) == CardType::Rocket && out->wCurrentUser != kNoChair) {
                EXPECT_EQ(out->wCurrentUser, out->wOutCardUser) << "after a rocket the same chair leads";
            }
        }
        // The play that ends the hand names no next chair and leaves its player without cards.
        const auto lastPlay = CMD_S_OutCard::decode(table.of(SUB_S_OUT_CARD).back().data);
        EXPECT_EQ(lastPlay->wCurrentUser, kNoChair);
        EXPECT_TRUE(game.hand(lastPlay->wOutCardUser).empty());

        ASSERT_EQ(table.sent.back().sub, SUB_S_GAME_CONCLUDE) << "the room's updates follow the conclude";
        // Equal counts mean that nothing was sent once the table had been told of the end.
        EXPECT_EQ(table.sentAtConclude, table.sent.size());
        const auto conclude = decodeRecord<CMD_S_GameConclude>(table.sent.back().data);
        ASSERT_TRUE(conclude);
        ASSERT_EQ(table.changes.size(), 3u);
        // What the winners gain the losers pay, so the three changes cancel out. The loop below
        // checks that the players are shown the same amounts the table books.
        EXPECT_EQ(std::accumulate(table.changes.begin(), table.changes.end(), Score{0}), 0);
        for (ChairId chair = 0; chair < kChairCount; ++chair)
            EXPECT_EQ(conclude->lGameScore[chair], table.changes[chair]);
        EXPECT_EQ(game.gameStatus(), GS_T_FREE);
    }
}

TEST(LandlordStandin, APlayerWhoLeavesEndsTheHandWithNothingLost) {
    test::FakeTable table(3);
    LandlordTable game;
    game.onStart(table);
    // Chair 1 leaves while the bidding is still open. The table is concluded with no score changes
    // at all, not with three zeros, and the game is free for a new hand.
    game.onLeave(table, 1);
    EXPECT_TRUE(table.concluded);
    EXPECT_TRUE(table.changes.empty());
    EXPECT_EQ(game.gameStatus(), GS_T_FREE);
}

} // namespace
