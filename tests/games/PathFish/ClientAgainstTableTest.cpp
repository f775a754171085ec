// The bomb game's client against its stand-in table: a bomb that the table catches is measured by the client, whose
// names of the fish it took come back as catches.

#include "standin/games/PathFish/PathFishTable.h"
#include "tests/games/FishFramework/AgainstTable.h"
#include "tests/games/PathFish/EngineFixture.h"
#include "tests/games/common/FakeTable.h"

using namespace pathfish;
using namespace pathfish::testing;
using standin::pathfish::PathFishTable;

namespace {

class PathFishAgainstTable : public EngineFixture {
protected:
    static constexpr ChairId kPlayer = 1;

    void SetUp() override {
        m_context.setScore(kPlayer, 1000000);
        m_table.onJoin(m_context, kPlayer);
        start(kDuzoredi, kPlayer, 1000000);
        const auto scene = m_table.scene(kPlayer);
        ASSERT_TRUE(m_engine->OnEventSceneMessage(GAME_STATUS_PLAY, false, scene.data(), scene.size()));
    }
    /// The table's messages to the client, and the client's back to the table, until both are quiet.
    void exchange() { fish::testing::tradeMessages(m_context, m_kernel, *m_engine, m_table, kPlayer, m_delivered); }
    /// Time passes on both sides, the sea swimming on the client.
    void play(double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            m_context.step(1.0 / 60);
            exchange();
            m_engine->runGameRender(1.0f / 60);
        }
    }

    test::FakeTable m_context{6};
    PathFishTable m_table{kDuzoredi};
    std::size_t m_delivered = 0;
};

TEST_F(PathFishAgainstTable, ABombTakesWhatTheClientMeasuresAndEveryCatchComesBack) {
    m_table.onMessage(m_context, kPlayer, SUB_C_EXCHANGE_FISHSCORE, bytesOf(CMD_C_FishExchange{.increase = true}));
    // Until a bomb fish swims on the screen among others.
    std::int32_t bomb = 0;
    for (int second = 0; second < 120 && bomb == 0; ++second) {
        play(1);
        for (const auto& [id, fish] : m_table.fish()) {
            const fish::C3DFish* shown = fish::C3DFishRender::getInstance()->findFishByID(id);
            if (fish.kind == 24 && shown && shown->m_attribute.entered) bomb = id;
        }
    }
    ASSERT_NE(bomb, 0);
    m_kernel.sent.clear();
    const std::size_t capturesBefore = m_context.of(63).size();
    for (int i = 0; i < 4000 && m_table.pendingBombs().empty() && m_table.fish().contains(bomb); ++i) {
        m_table.onMessage(m_context, kPlayer, SUB_C_USER_FIRE, bytesOf(CMD_C_FishShoot{.timestamp = 1}));
        m_table.onMessage(m_context, kPlayer, SUB_C_CATCH_FISH,
                          bytesOf(CMD_C_FishHitWide{.fishID = bomb, .chair = kPlayer}));
    }
    ASSERT_TRUE(m_table.pendingBombs().contains(bomb));
    exchange();
    // The client named what the bomb took and ended it; the table caught those and then the bomb.
    EXPECT_FALSE(m_table.pendingBombs().contains(bomb));
    std::vector<std::int32_t> caught;
    for (std::size_t i = capturesBefore; i < m_context.of(63).size(); ++i)
        caught.push_back(decodeRecord<CMD_S_CaptureFishWide>(m_context.of(63)[i].data)->fishID);
    ASSERT_GE(caught.size(), 2u);
    EXPECT_EQ(caught.back(), bomb);
    // Every catch reached the client: the fish die where they swim, and coins fly for each.
    for (const std::int32_t id : caught)
        EXPECT_EQ(fish::C3DFishRender::getInstance()->findFishByID(id), nullptr) << id;
    EXPECT_GE(m_view->count("golds"), caught.size());
}

} // namespace
