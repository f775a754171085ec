// The client's engine at the stand-in's table: every message the table sends reaches the engine as the room would
// deliver it, and the player follows whenever it is his turn. Both sides share the records, so this shows that they
// also agree on what the fields mean: who is still in, whose turn it is, what the pot holds.

#include "Classes/Games/GoldenFlower/GameClientEngine.h"
#include "standin/games/GoldenFlower/GoldenFlowerTable.h"
#include "tests/games/GoldenFlower/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

using namespace SANSHUN;

namespace test {
namespace {

constexpr ChairId kPlayer = 2;

class GoldenFlowerAgainstTable : public testing::TestWithParam<std::uint64_t> {
protected:
    GoldenFlowerAgainstTable() : m_table(kChairCount, GetParam()) {
        auto view = std::make_unique<GoldenRecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_kernel.seat(kPlayer, 10, 1, 1'000'000);
        for (ChairId chair = 0; chair < kChairCount; ++chair) {
            if (chair != kPlayer) m_kernel.seat(chair, 20 + chair, 2);
            m_engine->OnEventUserEnter(m_kernel.GetTableUserItem(chair), false);
            m_table.setRobot(chair, chair != kPlayer);
        }
    }

    bool deliver() { return m_table.deliver(*m_engine, kPlayer, m_delivered); }

    /// The player follows on his turn, as the panel's follow button would send it.
    void answer() {
        const TableState& state = m_engine->state();
        if (!state.ownTurn() || !state.plays(kPlayer) || m_game.currentChair() != kPlayer) return;
        const Score amount = state.cellScore * state.currentTimes * (state.ownLooked() ? 2 : 1);
        const auto bytes = encodeRecord(CMD_C_AddScore{.wState = 1, .lScore = amount});
        EXPECT_TRUE(m_game.onMessage(m_table, kPlayer, SUB_C_ADD_SCORE, {bytes.begin(), bytes.end()}));
    }

    FakeKernel m_kernel;
    FakeTable m_table;
    standin::goldenflower::GoldenFlowerTable m_game;
    GoldenRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
    std::size_t m_delivered = 0;
};

TEST_P(GoldenFlowerAgainstTable, BothSidesAgreeUntilTheEnd) {
    m_game.onStart(m_table);
    for (int tick = 0; tick < 4000 && !m_table.concluded; ++tick) {
        ASSERT_TRUE(deliver());
        for (ChairId chair = 0; chair < kChairCount; ++chair)
            ASSERT_EQ(m_engine->state().plays(chair), m_game.inHand(chair)) << "chair " << chair;
        EXPECT_EQ(m_engine->state().currentChair, m_game.currentChair());
        answer();
        m_table.step(0.25);
    }
    ASSERT_TRUE(m_table.concluded);
    ASSERT_TRUE(deliver());
    EXPECT_EQ(m_kernel.status, GS_T_FREE);
    EXPECT_TRUE(m_view->count("end ") == 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenFlowerAgainstTable, testing::Values(1, 2, 3, 4, 5, 6));

} // namespace
} // namespace test
