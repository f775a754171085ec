#include "Classes/Games/BumperCar/GameClientEngine.h"
#include "standin/games/BumperCar/BumperCarTable.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/BumperCar/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

using namespace PENGPENGCAR;
using standin::bumpercar::BumperCarTable;

namespace {

using test::tables::decoded;

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
using CarStandin = test::tables::StandinTable<BumperCarTable>;

TEST_F(CarStandin, RoundsPayTheSlotsAreaAndAreBookedAsTheResultPhaseEnds) {
    const auto free = decodeRecord<CMD_S_StatusFree>(std::span<const std::uint8_t>(m_table.scene(kPlayer)));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->bEnableSysBanker, 1);
    EXPECT_EQ(free->lApplyBankerCondition, BumperCarTable::kApplyCondition);
    EXPECT_EQ(m_table.queue().size(), 1u) << "a robot waits for the seat";
    m_context.step(5);
    const auto start = decoded<CMD_S_GameStart>(toPlayer(SUB_S_GAME_START).back());
    ASSERT_TRUE(start);
    EXPECT_GT(start->lBankerScore, 0) << "or the cap is 0";
    EXPECT_EQ(start->lUserMaxScore, 2'000'000);
    ASSERT_TRUE(bet(1, 10'000));
    ASSERT_TRUE(bet(6, 1'000));
    // True means that the message was handled, not that the bet was taken. The wrong area gives no
    // answer, so the one failure notice counted below belongs to the bet above the gold.
    EXPECT_TRUE(bet(9, 100)) << "an area of none is ignored";
    EXPECT_TRUE(bet(2, 3'000'000)) << "above the gold: refused, not fatal";
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 1u);
    m_context.step(15);
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    EXPECT_TRUE(inRange(end->cbCarSlot, 1, 32));
    // Only the two accepted bets count. If slot 1 comes up, the player wins 39 * 10,000 less the
    // 1,000 on area 6, which is 389,000, and the 10,000 stake is reported as returned.
    std::array<Score, kAreaCount> stakes{10'000, 0, 0, 0, 0, 1'000, 0, 0};
    EXPECT_EQ(end->lUserScore, roundChange(end->cbCarSlot, stakes));
    EXPECT_EQ(end->lUserReturnScore, stakes[winningArea(end->cbCarSlot) - 1]);
    // The result is known and sent, but the gold is booked only when the 20 seconds of the result
    // phase are over.
    EXPECT_FALSE(m_context.concluded);
    m_context.step(20);
    ASSERT_TRUE(m_context.concluded);
    EXPECT_EQ(m_context.golds[kPlayer], 2'000'000 + end->lUserScore);
    EXPECT_EQ(decoded<CMD_S_GameFree>(toPlayer(SUB_S_GAME_FREE).back())->cbTimeLeave, 5);
}

TEST_F(CarStandin, TheClientsGoldIsTheLedgersAfterEveryRound) {
    CGameClientEngine engine(std::make_unique<test::CarRecordingView>());
    test::FakeKernel kernel;
    engine.CreateGameFrameEngine(&kernel);
    CClientUserItem& me = kernel.seat(kPlayer, 1, 1, m_context.golds[kPlayer]);
    const auto scene = m_table.scene(kPlayer);
    ASSERT_TRUE(engine.OnEventSceneMessage(m_table.gameStatus(), false, scene.data(), scene.size()));
    // Delivery starts behind everything sent so far, because the scene already tells the client
    // about it.
    std::size_t next = m_context.sent.size();
    for (int round = 0; round < 4; ++round) {
        m_context.step(5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        // A bet is passed on only when the engine sent it; otherwise the last message in the
        // kernel would be an older one and would be played twice.
        for (const std::uint8_t area : {1, 5, 8})
            if (engine.placeBet(area, 1'000, 10) == BetResult::Sent)
                m_table.onMessage(m_context, kPlayer, kernel.sent.back().sub, kernel.sent.back().data);
        // 15 seconds of betting and 20 of result, so the round is booked and the free phase has
        // begun.
        m_context.step(35);
        // The room tells the own user's new score once the round is booked.
        me.GetUserInfo()->lScore = m_context.golds[kPlayer];
        // Delivered after the score was set, so the client handles the end of the round with the
        // new gold in place.
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]) << "round " << round;
    }
}

TEST_F(CarStandin, ThePlayerAppliesSitsAndStepsDownBetweenRounds) {
    ASSERT_TRUE(send(SUB_C_APPLY_BANKER));
    EXPECT_TRUE(m_table.queue().contains(kPlayer));
    // One whole round of 5 + 15 + 20 seconds, at the end of which the bank changes hands.
    m_context.step(40);
    // The robot that waited first takes the seat; the player waits behind it.
    EXPECT_TRUE(m_context.isRobot(m_table.bankerChair()));
    EXPECT_TRUE(m_table.queue().contains(kPlayer));
    ASSERT_TRUE(send(SUB_C_CANCEL_BANKER));
    EXPECT_FALSE(m_table.queue().contains(kPlayer));
    EXPECT_EQ(decoded<CMD_S_CancelBanker>(m_context.of(SUB_S_CANCEL_BANKER).back())->wCancelUser, kPlayer);
    // An application has no body, so two bytes make the table refuse it.
    EXPECT_FALSE(send(SUB_C_APPLY_BANKER, std::vector<std::uint8_t>(2)));
}

} // namespace
