// The client's engine at the stand-in's table: every message the table sends reaches the engine as the room would
// deliver it, and the player answers what the screen offers. Both sides share the records, so this shows that they
// also agree on what the fields mean: the end of the bidding, the turn after two passes, the last play.

#include "Classes/Games/Landlord/GameClientEngine.h"
#include "standin/games/Landlord/LandlordRobot.h"
#include "standin/games/Landlord/LandlordTable.h"
#include "tests/games/Landlord/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"

#include <gtest/gtest.h>

using namespace LANDLORD;

namespace test {
namespace {

constexpr ChairId kPlayer = 0;

class ClientAgainstTable : public testing::TestWithParam<std::uint64_t> {
protected:
    ClientAgainstTable() : m_table(kChairCount, GetParam()) {
        auto view = std::make_unique<RecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        for (ChairId chair = 0; chair < kChairCount; ++chair) {
            m_engine->OnEventUserEnter(&m_kernel.seat(chair, 10 + chair), false);
            m_table.setRobot(chair, chair != kPlayer);
        }
    }

    /// Hands the engine what the table sent to the player since the last call; false when it refused one.
    bool deliver() { return m_table.deliver(*m_engine, kPlayer, m_delivered); }

    /// Answers what the screen asked for since the last call, as the player's taps would.
    void answer() {
        for (; m_read < m_view->calls.size(); ++m_read) {
            const std::string& call = m_view->calls[m_read];
            // The first bidder's buttons come with the end of the deal, at a top bid of 0.
            if (call == "deal 17 true") {
                m_pending.push_back({SUB_C_CALL_SCORE, {1}});
            } else if (call.starts_with("bid ")) {
                const auto top = static_cast<std::uint8_t>(std::stoi(call.substr(4)));
                const std::uint8_t bid = top < kMaxBid ? static_cast<std::uint8_t>(top + 1) : kNoCall;
                m_pending.push_back({SUB_C_CALL_SCORE, {bid}});
            } else if (call.starts_with("turn 1 ")) {
                const bool leads = call.starts_with("turn 1 true");
                const auto play = standin::landlord::LandlordRobot::choosePlay(
                    m_game.hand(kPlayer), leads ? std::span<const std::uint8_t>() : m_game.turnCards());
                if (play.empty()) {
                    m_pending.push_back({SUB_C_PASS_CARD, {}});
                } else {
                    CMD_C_OutCard out{.cbCardCount = static_cast<std::uint8_t>(play.size())};
                    std::copy(play.begin(), play.end(), out.cbCardData.begin());
                    m_pending.push_back({SUB_C_OUT_CARD, out.encode()});
                }
            }
        }
        auto pending = std::move(m_pending);
        for (const auto& [sub, bytes] : pending)
            EXPECT_TRUE(m_game.onMessage(m_table, kPlayer, sub, bytes));
    }

    FakeKernel m_kernel;
    FakeTable m_table;
    standin::landlord::LandlordTable m_game;
    RecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
    std::size_t m_delivered = 0;
    std::size_t m_read = 0;
    std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> m_pending;
};

TEST_P(ClientAgainstTable, AWholeHandPlaysToItsSettlement) {
    m_game.onStart(m_table);
    for (int second = 0; second < 900 && !m_table.concluded; ++second) {
        ASSERT_TRUE(deliver());
        answer();
        ASSERT_TRUE(deliver());
        m_table.step(1);
    }
    ASSERT_TRUE(m_table.concluded);
    ASSERT_TRUE(deliver());
    ASSERT_TRUE(m_view->settlement);
    EXPECT_EQ(m_view->settlement->rows[kPlayer].score, static_cast<double>(m_table.changes[kPlayer]));
    EXPECT_EQ(m_kernel.status, GS_T_FREE);
    // A player who joins now sees the table free again.
    const auto scene = m_game.scene(kPlayer);
    EXPECT_TRUE(m_engine->OnEventSceneMessage(m_game.gameStatus(), false, scene.data(), scene.size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClientAgainstTable, testing::Values(1, 2, 3, 4, 5, 6));

} // namespace
} // namespace test
