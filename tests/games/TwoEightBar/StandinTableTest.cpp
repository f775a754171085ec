#include "Classes/Games/TwoEightBar/GameClientEngine.h"
#include "standin/games/TwoEightBar/TwoEightBarTable.h"
#include "tests/games/BankerTable/TableTestKit.h"
#include "tests/games/TwoEightBar/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <map>

using namespace GANGBATTLE28;
using standin::twoeightbar::TwoEightBarTable;

namespace {

using test::tables::decoded;

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
using TwoEightBarStandin = test::tables::StandinTable<TwoEightBarTable>;

TEST_F(TwoEightBarStandin, RoundsLoopWithRobotsAndTheSeatPassesToTheRobotInLine) {
    ASSERT_NO_FATAL_FAILURE((toFirstResult<CMD_S_GameFree, CMD_S_GameStart>()));
    std::map<bool, int> flagged;
    std::array<bool, kAreaCount> areas{};
    for (const auto& sent : m_context.of(SUB_S_PLACE_JETTON)) {
        const auto bet = decoded<CMD_S_PlaceJetton>(sent);
        ASSERT_TRUE(bet);
        ++flagged[bet->cbAndroid];
        // The flag must agree with betsAsPlayer for every bet: a robot which that function names
        // bets without the flag.
        EXPECT_EQ(bet->cbAndroid, !TwoEightBarTable::betsAsPlayer(bet->wChairID));
        // Areas count from kFirstArea, the array from 0.
        areas[bet->cbJettonArea - kFirstArea] = true;
    }
    EXPECT_GT(flagged[true], 0) << "robots with the flag";
    EXPECT_GT(flagged[false], 0) << "and some without";
    EXPECT_TRUE(std::ranges::all_of(areas, [](bool on) { return on; })) << "on every area";
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    ASSERT_TRUE(end) << "tiles and dice in range";
    EXPECT_EQ(end->cbTimeLeave, 26);
    EXPECT_EQ(end->cbTableCardArray, m_table.tiles());
    EXPECT_EQ(end->cbDice, m_table.dice());
    // The 26 seconds the result announced have to pass before the table is free again and the seat
    // has moved on.
    m_context.step(26);
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    EXPECT_TRUE(m_context.isRobot(m_table.bankerChair()));
    EXPECT_EQ(m_table.queue().size(), 1u) << "another robot waits";
}

TEST_F(TwoEightBarStandin, TheRoundIsBookedFirstAndPaysOneToOneABridgeHalfWonReturned) {
    m_context.step(5);
    ASSERT_TRUE(bet(kFirstDoor, 1'000));
    ASSERT_TRUE(bet(kFirstCorner, 10'000));
    ASSERT_TRUE(bet(kSecondCorner, 100));
    // One more than the 2,000,000 the player starts with. The request still counts as handled, so
    // bet() is true; the refusal shows only as the fail message.
    ASSERT_TRUE(bet(kThirdDoor, 2'000'001));
    EXPECT_EQ(m_context.of(SUB_S_PLACE_JETTON_FAIL).size(), 1u) << "above the gold";
    m_context.step(10);
    ASSERT_TRUE(m_context.concluded);
    // What was sent up to the booking must not contain the result: the gold has to be settled
    // before a client hears of the round.
    for (std::size_t index = 0; index < m_context.sentAtConclude; ++index)
        EXPECT_NE(m_context.sent[index].sub, SUB_S_GAME_END);
    const auto end = decoded<CMD_S_GameEnd>(toPlayer(SUB_S_GAME_END).back());
    // The outcome is taken from the tiles the table drew, so the sums below hold whatever was
    // dealt.
    const DoorWins wins = TwoEightBarTable::doorWins(m_table.tiles());
    // The net change for one area. With door 1 won and door 2 lost, 1'000 on the first door pays
    // 1'000 and 10'000 on the corner between them pays 0; a corner with both doors lost costs its
    // whole stake.
    const auto pays = [&](std::uint8_t area, Score stake) {
        const AreaDoors on = doorsOf(area);
        if (wins[on.first] && wins[on.second]) return stake;
        return on.corner() && wins[on.first] != wins[on.second] ? Score{0} : -stake;
    };
    const Score expected = pays(kFirstDoor, 1'000) + pays(kFirstCorner, 10'000) + pays(kSecondCorner, 100);
    EXPECT_EQ(end->lUserScore, expected);
    EXPECT_EQ(m_context.golds[kPlayer], 2'000'000 + expected);
    // The returned stake is what of the stakes came back, the winnings aside.
    const auto back = [&](std::uint8_t area, Score stake) { return pays(area, stake) >= 0 ? stake : Score{0}; };
    // With only door 1 won the net is 1'000 + 0 - 100 = 900, while 1'000 + 10'000 + 0 = 11'000 of
    // the stakes came back.
    EXPECT_EQ(end->lUserReturnScore, back(kFirstDoor, 1'000) + back(kFirstCorner, 10'000) + back(kSecondCorner, 100));
}

TEST(TwoEightBarStandinReturns, TheReturnedStakeIsTheStakesThatCameBackWithoutTheWinnings) {
    // Areas 1-6: door 1, corner 1-2, bridge 1-3, door 2, door 3, corner 2-3.
    constexpr std::array<Score, kAreaCount> kThousandEach{1'000, 1'000, 1'000, 1'000, 1'000, 1'000};
    const struct {
        DoorWins wins;
        Score returned;
    } cases[] = {
        {{true, true, true}, 6'000},   // every area won: each stake back once, not twice
        {{false, false, false}, 0},    // every area lost
        {{true, false, false}, 3'000}, // door 1 won; both corners on it and the bridge returned
        {{false, true, true}, 5'000},  // doors 2 and 3 won, corner 2-3 too; corner 1-2 and the bridge returned
    };
    for (const auto& each : cases)
        EXPECT_EQ(TwoEightBarTable::returnedStake(kThousandEach, each.wins), each.returned)
            << each.wins[0] << each.wins[1] << each.wins[2];
}

TEST_F(TwoEightBarStandin, LeavingTheQueueNamesTheLow16BitsOfTheUserId) {
    ASSERT_TRUE(send(SUB_C_APPLY_BANKER));
    ASSERT_TRUE(send(SUB_C_CANCEL_BANKER));
    const auto cancels = m_context.of(SUB_S_CANCEL_BANKER);
    ASSERT_EQ(cancels.size(), 1u);
    // The player's id is 70'000 + 99 = 70'099, which does not fit 16 bits; what remains is 70'099
    // - 65'536 = 4'563.
    EXPECT_EQ(decoded<CMD_S_CancelBanker>(cancels[0])->wCancelUser, (70'000u + kPlayer) & 0xFFFF);
}

TEST_F(TwoEightBarStandin, TheClientKeepsTheTablesGoldRoundAfterRound) {
    test::FakeKernel kernel;
    CGameClientEngine engine(std::make_unique<test::TwoEightBarRecordingView>());
    engine.CreateGameFrameEngine(&kernel);
    engine.OnInitGameEngine();
    CClientUserItem& own = kernel.seat(kPlayer, 70'000 + kPlayer, 1, 2'000'000);
    for (ChairId chair = 0; chair < kPlayer; ++chair)
        kernel.seat(chair, 70'000 + chair, 1, 2'000'000);
    const auto snapshot = m_table.scene(kPlayer);
    ASSERT_TRUE(engine.OnEventSceneMessage(m_table.gameStatus(), false, snapshot.data(), snapshot.size()));
    // The snapshot already covers what was sent before it, so delivery starts behind those
    // messages.
    std::size_t next = m_context.sent.size();
    for (int round = 0; round < 3; ++round) {
        // The steps of a round add up to 5.5 + 10 + 25.5 = 41 seconds, the same as 5 free, 10
        // betting and 26 of result. Each round therefore starts at the same point, and the extra
        // half second puts every check just past a change of phase.
        m_context.step(5.5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        for (const std::uint8_t area : {kFirstDoor, kBridge, kThirdDoor})
            ASSERT_EQ(engine.placeBet(area, 1'000, 8), BetResult::Sent);
        // The engine's bets stop at the fake kernel; they are handed to the table here, and its
        // echoes go back through deliver().
        for (const auto& sent : kernel.sent)
            ASSERT_TRUE(send(sent.sub, sent.data));
        // Without this the next round would send these bets to the table again.
        kernel.sent.clear();
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        ASSERT_EQ(engine.ownTotals(), 3'000) << "booked from the echoes";
        m_context.step(10);
        const auto tellGold = [&] {
            own.GetUserInfo()->lScore = m_context.golds[kPlayer];
            engine.OnEventUserScore(&own, false);
        };
        // The room tells the client the booked gold before the result arrives; every other round only after the
        // settling, so that the gold the table itself works out from the result is what shows.
        const bool toldFirst = round % 2 == 0;
        if (toldFirst) tellGold();
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        for (std::uint32_t seconds = 26; seconds > 12; --seconds)
            engine.OnEventGameClockInfo(kPlayer, seconds, IDI_DISPATCH_CARD);
        ASSERT_TRUE(engine.settled());
        // Checked before the late telling, so in round 1 the figure is the one the engine worked
        // out itself.
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]) << "round " << round;
        if (!toldFirst) tellGold();
        m_context.step(25.5);
        ASSERT_TRUE(m_context.deliver(engine, kPlayer, next));
        // Checked again once the room has told its figure in every case: neither order may count
        // the winnings twice.
        EXPECT_EQ(engine.ownGold(), m_context.golds[kPlayer]) << "round " << round;
    }
}

} // namespace
