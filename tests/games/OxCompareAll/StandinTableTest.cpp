#include "Classes/Games/OxCompareAll/Messages.h"
#include "standin/games/OxCompareAll/CompareAllTable.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace OXTB;
using standin::oxcompare::CompareAllTable;

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

TEST(CompareStandin, RobotsOpenAndEveryoneIsSettledAgainstEveryone) {
    int jackpots = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        test::FakeTable table(kChairCount, seed);
        for (ChairId chair = 0; chair < kChairCount; ++chair)
            table.setRobot(chair, true);
        CompareAllTable game;
        game.onStart(table);
        EXPECT_EQ(game.scene(0).size(), CMD_S_StatusPlay::kSize);
        table.step(30);
        ASSERT_TRUE(table.concluded);
        // Score{0} makes the sum run in Score; a plain 0 would add up in int.
        EXPECT_EQ(std::accumulate(table.changes.begin(), table.changes.end(), Score{0}), 0);
        ASSERT_EQ(table.of(SUB_S_OPEN_CARD).size(), kChairCount);
        ASSERT_EQ(table.sent.back().sub, SUB_S_GAME_END);
        const auto end = decodeRecord<CMD_S_GameEnd>(table.sent.back().data);
        ASSERT_TRUE(end);
        // Only this deal's winners are listed, each with a hand of ox-ox or better.
        for (const CajinInfo& row : listedRows(end->cajin)) {
            ++jackpots;
            // Names here start with the chair's number plus one, so '3' gives chair 2. A character
            // outside '1' to '6' lands outside the range and fails the next check.
            const auto chair = static_cast<ChairId>(row.szNickName[0] - '1');
            ASSERT_LT(chair, kChairCount) << row.szNickName;
            EXPECT_GE(OXTB::CGameLogic().GetCardType(game.hand(chair)), ox::OX_OXOX);
        }
        const auto free = decodeRecord<CMD_S_StatusFree>(game.scene(0));
        ASSERT_TRUE(free);
        EXPECT_EQ(listedRows(free->cajin).size(), listedRows(end->cajin).size())
            << "the snapshot keeps the latest winners";
    }
    // Counted over the forty seeds together, since a single deal may hold no special hand.
    EXPECT_GT(jackpots, 0) << "some seed deals a special hand";
}

TEST(CompareStandin, APlayerIsOpenedForAndARepeatedOpenIsIgnored) {
    test::FakeTable table(kChairCount, 9);
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        table.setRobot(chair, chair != 3);
    CompareAllTable game;
    game.onStart(table);
    ASSERT_TRUE(game.onMessage(table, 3, SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{})));
    ASSERT_TRUE(game.onMessage(table, 3, SUB_C_OPEN_CARD, bytesOf(CMD_C_OxCard{})));
    // The repeat returned true as well, but no second open went out. The count is taken before any
    // step, while the robots have not opened yet.
    EXPECT_EQ(table.of(SUB_S_OPEN_CARD).size(), 1u);
    EXPECT_FALSE(game.onMessage(table, 3, SUB_C_OPEN_CARD, Bytes{})) << "a message that cannot be read";
    table.step(60);
    EXPECT_TRUE(table.concluded);

    // Who sits down in the chair of a player who left sees no deal there, and none of that player's cards.
    test::FakeTable left(kChairCount, 9);
    for (ChairId chair = 0; chair < kChairCount; ++chair)
        left.setRobot(chair, chair != 3);
    CompareAllTable leftGame;
    leftGame.onStart(left);
    leftGame.onLeave(left, 3);
    const auto play = decodeRecord<CMD_S_StatusPlay>(leftGame.scene(3));
    ASSERT_TRUE(play);
    // Only the leaver's seat is blanked: seat 0 keeps its flag and its real cards in the same
    // snapshot.
    EXPECT_EQ(play->cbPlayStatus[3], 0);
    EXPECT_EQ(play->cbHandCardData[3], ox::Hand{});
    EXPECT_EQ(play->cbPlayStatus[0], 1);
    EXPECT_EQ(play->cbHandCardData[0], leftGame.hand(0));
    left.step(60);
    EXPECT_TRUE(left.concluded) << "the hand of the one who left is still settled";

    // No chair is marked as a robot and no message is sent, so only the passing of time can open
    // these hands.
    test::FakeTable idle(kChairCount, 9);
    CompareAllTable waiting;
    waiting.onStart(idle);
    idle.step(60);
    EXPECT_TRUE(idle.concluded) << "players who never open are opened for";
}

} // namespace
