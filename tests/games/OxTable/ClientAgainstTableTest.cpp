// The client's engine at the stand-in's ox table: every message the table sends reaches the engine as the room would
// deliver it, and the player bets through the engine as the screen does. Both sides share the records; this shows
// that they also agree on what the fields mean: the cap, the echo, the queue and, after each round, the gold.

#include "Classes/Games/OxTable/GameClientEngine.h"
#include "standin/games/OxTable/OxTable.h"
#include "tests/games/OxTable/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

using namespace DAZEZIRE;

namespace test {
namespace {

constexpr ChairId kPlayer = 99;
constexpr Score kGold = 1'000'000;

class OxClientAgainstTable : public testing::TestWithParam<std::uint64_t> {
protected:
    OxClientAgainstTable() : m_table(kChairCount, GetParam()) {
        auto view = std::make_unique<OxRecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_own = &m_kernel.seat(kPlayer, 10, 1, kGold);
        for (ChairId chair = 0; chair < kPlayer; ++chair) {
            m_kernel.seat(chair, 100 + chair);
            m_table.setRobot(chair, true);
        }
        std::ranges::fill(m_table.golds, kGold);
        m_table.continuous = true;
        m_game.onStart(m_table);
        const auto scene = m_game.scene(kPlayer);
        EXPECT_TRUE(m_engine->OnEventSceneMessage(m_game.gameStatus(), false, scene.data(), scene.size()));
        m_game.onSceneTaken(m_table, kPlayer);
    }

    /// Hands the engine what the table sent to the player since the last call, and the engine's requests to the
    /// table.
    void exchange() {
        // The room tells the player its gold as each round is booked.
        m_own->GetUserInfo()->lScore = m_table.golds[kPlayer];
        ASSERT_TRUE(m_table.deliver(*m_engine, kPlayer, m_delivered));
        for (; m_sent < m_kernel.sent.size(); ++m_sent) {
            const auto& request = m_kernel.sent[m_sent];
            EXPECT_TRUE(m_game.onMessage(m_table, kPlayer, request.sub, request.data));
        }
    }
    void play(double seconds) {
        for (double at = 0; at < seconds; at += 0.5) {
            exchange();
            m_table.step(0.5);
        }
        exchange();
    }

    FakeKernel m_kernel;
    CClientUserItem* m_own = nullptr;
    FakeTable m_table;
    standin::ox::OxTable m_game;
    OxRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
    std::size_t m_delivered = 0;
    std::size_t m_sent = 0;
};

TEST_P(OxClientAgainstTable, RoundsEndWithTheTablesGold) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        play(6);
        ASSERT_EQ(m_engine->status(), GS_PLACE_JETTON);
        // As the chips the screen offers: the largest that fits half the room, then the room, on two areas.
        for (const auto& [area, share] : {std::pair<std::uint8_t, Score>{1, 2}, {3, 1}}) {
            Score chip = 0;
            for (const Score value : g_lJettons)
                if (value <= m_engine->chipRoom() / share) chip = value;
            ASSERT_GT(chip, 0);
            EXPECT_EQ(m_engine->placeBet(area, chip), BetResult::Sent);
            // The bet goes out, and its echo comes back.
            exchange();
            exchange();
        }
        EXPECT_EQ(m_engine->placeBet(2, m_engine->chipRoom() + 1), BetResult::OverCap) << "the cap is the table's";
        EXPECT_LE(m_engine->bets().ownSum() * kTopMultiple, m_engine->bets().ownMaximum()) << "a tenth of the gold";
        play(10);
        ASSERT_EQ(m_engine->status(), GS_GAME_END);
        EXPECT_TRUE(std::ranges::none_of(m_table.of(SUB_S_PLACE_JETTON_FAIL), [](const FakeTable::Sent& sent) {
            return sent.chair == kPlayer;
        })) << "no bet the client sent was refused";
        EXPECT_EQ(m_engine->endOwnScore(), m_table.changes[kPlayer]);
        m_engine->onShowComplete();
        EXPECT_EQ(m_engine->ownGold(), m_table.golds[kPlayer]) << "the result shows the booked gold";
        play(25);
        ASSERT_EQ(m_engine->status(), GS_FREE);
        EXPECT_EQ(m_engine->ownGold(), m_table.golds[kPlayer]);
        EXPECT_EQ(m_engine->queue().size(), m_game.queue().size()) << "the queue as the table keeps it";
        EXPECT_EQ(m_engine->banker().chair, m_game.bankerChair());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, OxClientAgainstTable, testing::Values(1, 2, 3));

} // namespace
} // namespace test
