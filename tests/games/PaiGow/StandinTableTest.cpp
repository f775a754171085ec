#include "Classes/Games/PaiGow/GameClientEngine.h"
#include "standin/games/PaiGow/PaiGowTable.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/PaiGow/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

using namespace WENZHOUTWO;
using standin::paigow::PaiGowTable;

namespace {

using test::tables::decoded;

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
using PaiGowStandin = test::tables::StandinTable<PaiGowTable>;

TEST_F(PaiGowStandin, RoundsLoopAndTheSeatPassesToTheRobotInLine) {
    ASSERT_NO_FATAL_FAILURE((toFirstResult<CMD_S_GameFree, CMD_S_GameStart>()));
    EXPECT_GT(m_context.of(SUB_S_PLACE_JETTON).size(), 10u) << "robots bet in bursts";
    std::array<bool, kAreaCount> areas{};
    // Subtracting kFirstArea turns the area's number into an index from 0. An area nobody bet on
    // leaves its flag false.
    for (const auto& sent : m_context.of(SUB_S_PLACE_JETTON))
        areas[decoded<CMD_S_PlaceJetton>(sent)->cbJettonArea - kFirstArea] = true;
    EXPECT_TRUE(std::ranges::all_of(areas, [](bool on) { return on; })) << "on every area";
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->cbTimeLeave, 20);
    // The comparison ignores order, so the record may list the cards in another sequence than the
    // table keeps them in. A card missing, added or doubled still fails.
    EXPECT_TRUE(std::ranges::is_permutation(std::span(end->cbTableCardArray),
                                            std::span(m_table.cards()))); // the cards dealt
    // These are the 20 seconds announced in the result, so the table must be back in the free
    // phase at their very end.
    m_context.step(20);
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    EXPECT_TRUE(m_context.isRobot(m_table.bankerChair()));
    EXPECT_EQ(m_table.queue().size(), 1u) << "another robot waits";
}

TEST_F(PaiGowStandin, TheRoundIsBookedBeforeTheResultAndPaysByTheDoors) {
    m_context.step(5);
    ASSERT_TRUE(bet(kFirstDoor, 1'000));
    ASSERT_TRUE(bet(kFirstCorner, 10'000));
    ASSERT_TRUE(bet(kSecondCorner, 100));
    EXPECT_EQ(m_table.stake(kPlayer, kFirstCorner), 10'000);
    m_context.step(10);
    ASSERT_TRUE(m_context.concluded);
    const auto ends = toPlayer(SUB_S_GAME_END);
    ASSERT_FALSE(ends.empty());
    // The gold is booked before any result goes out.
    for (std::size_t index = 0; index < m_context.sentAtConclude; ++index)
        EXPECT_NE(m_context.sent[index].sub, SUB_S_GAME_END);
    const auto end = decoded<CMD_S_GameEnd>(ends.back());
    const DoorWins wins = PaiGowTable::doorWins(m_table.cards());
    // A corner stake of 10'000 gives 10'000 when both its doors win, 0 when one does and -10'000
    // when neither does. A single door has no middle case: it wins or loses its stake. The rule is
    // written out here a second time so that the table's own booking is not compared with itself.
    const auto pays = [&](std::uint8_t area, Score stake) {
        const AreaDoors on = doorsOf(area);
        if (wins[on.first] && wins[on.second]) return stake;
        return on.corner() && wins[on.first] != wins[on.second] ? Score{0} : -stake;
    };
    // The three stakes differ by powers of ten, so one area settled wrongly cannot be hidden by
    // another.
    const Score expected = pays(kFirstDoor, 1'000) + pays(kFirstCorner, 10'000) + pays(kSecondCorner, 100);
    EXPECT_EQ(end->lUserScore, expected);
    EXPECT_EQ(m_context.changes[kPlayer], expected);
    EXPECT_EQ(m_context.golds[kPlayer], 2'000'000 + expected);
}

TEST_F(PaiGowStandin, BetsOutOfTurnOrOverTheGoldAreRefusedAndBadOnesDropped) {
    // bet returns true here although the bet is refused: the refusal travels as a record of its
    // own. False is kept for a message that cannot be read, as with the wrong sizes at the end of
    // this test.
    ASSERT_TRUE(bet(kFirstDoor, 100));
    ASSERT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 1u) << "no betting in the free phase";
    m_context.step(5);
    // One more than the 2,000,000 the player holds, the smallest stake that is too much.
    ASSERT_TRUE(bet(kThirdDoor, 2'000'001));
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 2u) << "more than the gold";
    EXPECT_TRUE(bet(7, 100)) << "an area that is none is ignored";
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 2u);
    // Three bytes are no whole bet, and applying for the bank carries no body at all, so a single
    // byte is already wrong.
    EXPECT_FALSE(send(SUB_C_PLACE_JETTON, std::vector<std::uint8_t>(3, 0)));
    EXPECT_FALSE(send(SUB_C_APPLY_BANKER, std::vector<std::uint8_t>(1, 0)));
}

TEST_F(PaiGowStandin, LeavingTheQueueNamesTheNickname) {
    ASSERT_TRUE(send(SUB_C_APPLY_BANKER));
    ASSERT_TRUE(m_table.queue().contains(kPlayer));
    ASSERT_TRUE(send(SUB_C_CANCEL_BANKER));
    const auto cancels = m_context.of(SUB_S_CANCEL_BANKER);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(decoded<CMD_S_CancelBanker>(cancels[0])->szCancelUser, "p99");
}

TEST_F(PaiGowStandin, TheClientKeepsTheTablesGoldRoundAfterRound) {
    test::FakeKernel kernel;
    auto view = std::make_unique<test::PaiGowRecordingView>();
    CGameClientEngine engine(std::move(view));
    engine.CreateGameFrameEngine(&kernel);
    engine.OnInitGameEngine();
    CClientUserItem& own = kernel.seat(kPlayer, 1, 1, 2'000'000);
    // A cancel record names its player by nickname and not by chair. The seats on the client
    // therefore get names of the form the table sends, such as p7 for chair 7.
    for (ChairId chair = 0; chair < kPlayer; ++chair)
        kernel.seat(chair, 100 + chair, 1, 2'000'000).GetUserInfo()->szNickName = "p" + std::to_string(chair);
    const auto snapshot = m_table.scene(kPlayer);
    ASSERT_TRUE(engine.OnEventSceneMessage(m_table.gameStatus(), false, snapshot.data(), snapshot.size()));
    // The snapshot already covers what was sent before it, so delivery starts behind those
    // records.
    std::size_t next = m_context.sent.size();
    for (int round = 0; round < 3; ++round) {
        // Half a second past the free phase, betting is open. The three steps of a pass add up to
        // 5.5 + 10 + 19.5 = 35 seconds, one whole round, so every pass starts at the same point.
        m_context.step(5.5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        for (const std::uint8_t area : {kFirstDoor, kBridge, kThirdDoor})
            ASSERT_EQ(engine.placeBet(area, 1'000), BetResult::Sent);
        for (const auto& sent : kernel.sent)
            ASSERT_TRUE(send(sent.sub, sent.data));
        // Without this the next pass would hand the table the old bets again.
        kernel.sent.clear();
        m_context.step(10);
        // The room tells the client the booked gold before the result arrives.
        own.GetUserInfo()->lScore = m_context.golds[kPlayer];
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]) << "round " << round;
        m_context.step(19.5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
    }
    EXPECT_EQ(engine.records().size(), 3u);
}

} // namespace
