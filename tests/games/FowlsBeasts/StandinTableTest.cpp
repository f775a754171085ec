#include "Classes/Games/FowlsBeasts/GameClientEngine.h"
#include "standin/games/FowlsBeasts/FowlsBeastsTable.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/FowlsBeasts/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

using namespace RAZADIDUDOVOZA;
using standin::fowlsbeasts::FowlsBeastsTable;

namespace {

using test::tables::decoded;

/// A table of 99 robots and the player on the last chair, everyone with 200,000; the table takes its bets as sub 11.
class LightStandin : public test::tables::StandinTable<FowlsBeastsTable, 200'000> {
protected:
    // The result tells whether the table accepted the message, not the stake: a bet beyond the
    // gold still gives true and is answered with a fail message.
    bool bet(std::uint8_t area, Score score) {
        return send(SUB_C_BET, encodeRecord(CMD_C_PlaceJetton{.cbJettonArea = area, .lJettonScore = score}));
    }
};

TEST_F(LightStandin, RoundsLoopAndAreBookedAsTheResultPhaseEnds) {
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    const auto free = decodeRecord<CMD_S_StatusFree>(std::span<const std::uint8_t>(m_table.scene(kPlayer)));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->wBankerUser, kNoChair);
    EXPECT_EQ(free->bEnableSysBanker, 1);
    m_context.step(5);
    const auto start = decoded<CMD_S_GameStart>(toPlayer(SUB_S_GAME_START).back());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->cbTimeLeave, 15);
    EXPECT_EQ(start->lUserMaxScore, 200'000);
    ASSERT_TRUE(bet(kLion, 1'000));
    ASSERT_TRUE(bet(kBeasts, 100));
    const auto echo = decoded<CMD_S_PlaceJetton>(m_context.of(SUB_S_PLACE_JETTON).back());
    EXPECT_EQ(echo->wChairID, kPlayer);
    EXPECT_EQ(echo->cbAndroid, 0);
    m_context.step(15);
    // The player placed only two bets, so five or more echoes need other chairs to have bet too.
    EXPECT_FALSE(m_context.of(SUB_S_PLACE_JETTON).size() < 5) << "robots bet";
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->cbTimeLeave, 20);
    EXPECT_LE(end->cbTargetLamp, 27);
    Stakes stakes{};
    // Stakes counts from 0 while the area constants count from 1, hence the minus one.
    stakes[kLion - 1] = 1'000;
    stakes[kBeasts - 1] = 100;
    // The expected change is worked out from the lamps in the message itself, so the test holds
    // whichever lamp the round lands on.
    const Score change = roundChange(end->cbTargetLamp, end->cbBonusLamp, end->cbShaYuAddMulti, stakes);
    EXPECT_EQ(end->lUserScore, change);
    EXPECT_FALSE(m_context.concluded) << "booked only as the result phase ends";
    // Taken before the step, so that sentAtConclude can equal it only if the booking came ahead of
    // every message of the next phase.
    const std::size_t sent = m_context.sent.size();
    m_context.step(20);
    ASSERT_TRUE(m_context.concluded);
    EXPECT_EQ(m_context.sentAtConclude, sent) << "before the free phase is told";
    EXPECT_EQ(m_context.golds[kPlayer], 200'000 + change);
}

TEST_F(LightStandin, BetsClearsAndRepeatsWithinTheGold) {
    m_context.step(5);
    EXPECT_TRUE(bet(kShark, 300'000)) << "more than the gold is refused, not fatal";
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 1u);
    EXPECT_TRUE(bet(12, 100));
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 2u) << "an index with no area";
    // Eight bytes are not a bet record, so the message itself is refused, while the two bets above
    // were readable and got a fail answer.
    EXPECT_FALSE(send(SUB_C_BET, std::vector<std::uint8_t>(8)));
    ASSERT_TRUE(bet(kDove, 1'000));
    ASSERT_TRUE(send(SUB_C_CLEAR_JETTON, encodeRecord(CMD_C_ClearJetton{kPlayer})));
    EXPECT_EQ(m_table.stake(kPlayer, kDove), 0);
    const auto cleared = decoded<CMD_S_CeanJetton>(m_context.of(SUB_S_CLEAR_JETTON).back());
    ASSERT_TRUE(cleared);
    ASSERT_TRUE(bet(kDove, 1'000));
    ASSERT_TRUE(bet(kEagle, 100));
    // 15 seconds of betting and 20 of result end the round; the 5 after that open the next betting
    // phase, where the repeat is sent.
    m_context.step(35);
    ASSERT_EQ(m_table.gameStatus(), GS_FREE);
    m_context.step(5);
    ASSERT_TRUE(send(SUB_C_CONTINUE_JETTON, encodeRecord(CMD_C_ContinueJetton{.wChairID = kPlayer})));
    const auto repeated = decoded<CMD_S_ContiueJetton>(m_context.of(SUB_S_CONTINUE_JETTON).back());
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->wChairID, kPlayer);
    // This array is indexed by the area number itself, unlike Stakes. The value is 1,000 and not
    // 2,000 because the first bet on this area was cleared.
    EXPECT_EQ(repeated->lUserJettonScore[kDove], 1'000);
    EXPECT_EQ(repeated->lUserJettonScore[kEagle], 100);
    EXPECT_EQ(m_table.stake(kPlayer, kDove), 1'000);
    EXPECT_FALSE(send(SUB_C_CONTINUE_JETTON, std::vector<std::uint8_t>(2)));
}

TEST_F(LightStandin, TheClientsGoldIsTheLedgersAfterEveryRound) {
    auto view = std::make_unique<test::LightRecordingView>();
    CGameClientEngine engine(std::move(view));
    test::FakeKernel kernel;
    engine.CreateGameFrameEngine(&kernel);
    CClientUserItem& me = kernel.seat(kPlayer, 1, 1, m_context.golds[kPlayer]);
    const auto scene = m_table.scene(kPlayer);
    ASSERT_TRUE(engine.OnEventSceneMessage(m_table.gameStatus(), false, scene.data(), scene.size()));
    // Delivery starts after what the table has sent so far; the scene already gives the engine the
    // state up to here.
    std::size_t next = m_context.sent.size();
    for (int round = 0; round < 4; ++round) {
        m_context.step(5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        engine.selectChip(1);
        // Only a bet reported as Sent leaves a new message at the back of the kernel's list.
        // Forwarding after any other result would pass on an older message.
        for (const std::uint8_t area : {kSwallow, kMonkey, kShark})
            if (engine.placeBet(area) == BetResult::Sent)
                m_table.onMessage(m_context, kPlayer, kernel.sent.back().sub, kernel.sent.back().data);
        m_context.step(35);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        // The room tells the own user's new score once the round is booked.
        me.GetUserInfo()->lScore = m_context.golds[kPlayer];
        // The score is written before the event, so the item handed to the engine already holds
        // the booked gold.
        engine.OnEventUserScore(&me, false);
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]) << "round " << round;
    }
}

} // namespace
