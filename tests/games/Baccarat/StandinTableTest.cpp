#include "Classes/Games/Baccarat/GameClientEngine.h"
#include "Classes/Games/Baccarat/GameLogic.h"
#include "standin/games/Baccarat/BaccaratTable.h"
#include "tests/games/Baccarat/RecordingView.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

using namespace BACCARATNEW;
using standin::baccarat::BaccaratTable;

namespace {

using test::tables::decoded;

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
using BaccaratStandin = test::tables::StandinTable<BaccaratTable>;

TEST_F(BaccaratStandin, RoundsLoopRobotsBetOnEveryAreaAndTheSeatPasses) {
    ASSERT_NO_FATAL_FAILURE((toFirstResult<CMD_S_GameFree, CMD_S_GameStart>()));
    // These flags are only ever set, so a single bet on an area, or a single one with or without
    // the robot flag, is enough.
    std::array<bool, kAreaCount> areas{};
    bool flagged = false;
    bool unflagged = false;
    for (const auto& sent : m_context.of(SUB_S_PLACE_JETTON)) {
        const auto bet = decoded<CMD_S_PlaceJetton>(sent);
        areas[bet->cbJettonArea] = true;
        (bet->cbAndroid ? flagged : unflagged) = true;
    }
    EXPECT_TRUE(std::ranges::all_of(areas, [](bool on) { return on; })) << "on every area";
    EXPECT_TRUE(flagged && unflagged) << "some robots' bets come without the robot flag";
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->cbTimeLeave, 20);
    EXPECT_EQ(end->cbCardCount, m_table.counts());
    EXPECT_FALSE(m_context.concluded) << "booked only when the result phase ends";
    // The same 20 seconds the result record announced; the table then books the round and returns
    // to the free phase.
    m_context.step(20);
    EXPECT_TRUE(m_context.concluded);
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    EXPECT_TRUE(m_context.isRobot(m_table.bankerChair()));
    EXPECT_EQ(m_table.queue().size(), 1u) << "another robot waits";
}

TEST_F(BaccaratStandin, AreasPayByTheirMultipleAndATieReturnsThePlayerAndBankerStakes) {
    const HandCounts counts{2, 2};
    const TableCards tie{{{0x04, 0x14, 0}, {0x24, 0x34, 0}}};
    const std::array<Score, kAreaCount> stakes{100, 100, 100, 100, 100, 100, 100, 100};
    // Results are net of the stake: 0 is a stake returned, -100 one lost. Both hands are 4 + 4 = 8
    // with matching ranks, so the tie pays 8 times, the same-point tie 32 times and each pair 11
    // times. The natural areas lose, although both hands hold 8.
    EXPECT_EQ(BaccaratTable::payout(counts, tie, stakes),
              (std::array<Score, kAreaCount>{0, 800, 0, -100, -100, 3'200, 1'100, 1'100}));
    // Player 2 + 3 = 5 against banker 9 + 0 = 9: the banker area pays once and the banker natural
    // twice.
    const TableCards banker{{{0x02, 0x03, 0}, {0x09, 0x0A, 0}}};
    EXPECT_EQ(BaccaratTable::payout(counts, banker, stakes),
              (std::array<Score, kAreaCount>{-100, -100, 100, -100, 200, -100, -100, -100}));
}

TEST_F(BaccaratStandin, BetsOutOfTurnOrOverTheGoldAreRefusedWithTheTwelveByteRecord) {
    // The call succeeds although the bet is refused: the refusal travels as a record, and false is
    // kept for a malformed message, such as the three bytes at the end.
    ASSERT_TRUE(bet(AREA_XIAN, 100));
    ASSERT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 1u) << "no betting in the free phase";
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL)[0].data.size(), CMD_S_PlaceBetFail::kSize);
    m_context.step(5);
    // One more than the 2,000,000 the player holds, now that the five seconds of the free phase
    // are over.
    ASSERT_TRUE(bet(AREA_ZHUANG, 2'000'001));
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 2u) << "more than the gold";
    EXPECT_TRUE(bet(8, 100)) << "an area that is none is ignored";
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 2u);
    EXPECT_FALSE(send(SUB_C_PLACE_JETTON, std::vector<std::uint8_t>(3, 0)));
}

TEST_F(BaccaratStandin, TheClientsGoldIsTheTablesAfterEveryRound) {
    // Declared before the engine that uses it, so it is destroyed after it.
    test::FakeKernel kernel;
    CGameClientEngine engine(std::make_unique<test::BaccaratRecordingView>());
    engine.CreateGameFrameEngine(&kernel);
    engine.OnInitGameEngine();
    CClientUserItem& own = kernel.seat(kPlayer, 1, 1, 2'000'000);
    for (ChairId chair = 0; chair < kPlayer; ++chair)
        kernel.seat(chair, 100 + chair, 1, 2'000'000);
    const auto snapshot = m_table.scene(kPlayer);
    ASSERT_TRUE(engine.OnEventSceneMessage(m_table.gameStatus(), false, snapshot.data(), snapshot.size()));
    // Delivery starts after the snapshot, which already stands for everything sent before it.
    std::size_t next = m_context.sent.size();
    for (int round = 0; round < 3; ++round) {
        // Half a second beyond the five-second free phase, so betting is open.
        m_context.step(5.5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        // The four chips risk 4,000 a round at most, so the gold cannot run out in three rounds.
        for (const std::uint8_t area : {AREA_XIAN, AREA_PING, AREA_ZHUANG, AREA_XIAN_DUI})
            ASSERT_EQ(engine.placeBet(area, 1'000), BetResult::Sent);
        for (const auto& sent : kernel.sent)
            ASSERT_TRUE(send(sent.sub, sent.data));
        // Without this the next round would send these bets to the table again.
        kernel.sent.clear();
        m_context.step(10);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        EXPECT_EQ(engine.unconfirmedChips(), 0u) << "every chip echoed";
        // The engine is told that 14 seconds of the result clock are left, the moment by which the
        // round's result is expected on the client.
        engine.OnEventGameClockInfo(kPlayer, 14, IDI_DISPATCH_CARD);
        const Score before = m_context.golds[kPlayer];
        m_context.step(20);
        // Compared before the room's figure is handed over below, so the client's own reckoning of
        // the round is what is tested. The second comparison shows that the room's figure and the
        // free phase do not count the round twice.
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]) << "round " << round << " from " << before;
        // The room tells the client the booked gold with the free phase.
        own.GetUserInfo()->lScore = m_context.golds[kPlayer];
        engine.OnEventUserScore(&own, false);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]);
    }
    EXPECT_EQ(engine.history().size(), 3u);
}

} // namespace
