#include "standin/games/SuitTable/SuitTable.h"
#include "tests/games/common/FakeTable.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

using namespace FIVESTARS;
using standin::suit::SuitTable;
using test::recordBytes;

namespace {

// The last of the 100 chairs, which also makes it the number of robots: SetUp fills chairs 0 to
// 98.
constexpr ChairId kPlayer = 99;

// Empty when the sent bytes do not pass the client's own decoding, so a test that asserts the
// result also proves that a client could read the message.
template <class R> std::optional<R> decoded(const test::FakeTable::Sent& sent) {
    return decodeRecord<R>(std::span<const std::uint8_t>(sent.data));
}

/// A table of 99 robots and the player on the last chair, everyone with 2,000,000.
class SuitStandin : public ::testing::Test {
protected:
    // The robots and the gold are in place before onStart, which already opens the first free
    // phase and sends its message.
    void SetUp() override {
        for (ChairId chair = 0; chair < kPlayer; ++chair)
            m_context.setRobot(chair, true);
        std::ranges::fill(m_context.golds, 2'000'000);
        m_context.continuous = true;
        m_table.onStart(m_context);
    }
    // The result says whether the message could be read, not whether the table accepted it: a
    // refused bet still gives true.
    bool send(std::uint16_t sub, const std::vector<std::uint8_t>& payload) {
        return m_table.onMessage(m_context, kPlayer, sub, payload);
    }
    // Places one area's bet from the player's chair. `named` is the chair written in the record,
    // which may differ from the sender's to test that case.
    bool bet(std::uint8_t area, Score score, ChairId named = kPlayer) {
        CMD_C_PlaceBet placed{.wChairID = named};
        placed.lBetScore[area] = score;
        return send(SUB_C_PLACE_BET, recordBytes(placed));
    }
    std::size_t refusals() const { return m_context.of(SUB_S_PLACE_BET_FAIL).size(); }

    test::FakeTable m_context{kChairCount};
    SuitTable m_table;
};

TEST_F(SuitStandin, RoundsLoopAndRobotsBetRepeatAndTakeBack) {
    EXPECT_EQ(m_table.gameStatus(), GS_FREE);
    ASSERT_EQ(m_context.of(SUB_S_GAME_FREE).size(), 1u);
    m_context.step(5);
    ASSERT_EQ(m_table.gameStatus(), GS_PLACE_JETTON);
    const auto start = decoded<CMD_S_GameStart>(m_context.of(SUB_S_GAME_START).back());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->cbTimeLeave, 10);
    EXPECT_GE(start->nMultiple, 1);
    EXPECT_GT(start->limits.lAreaLimitScore[kJoker], 0);
    // Several rounds: the repeater places its round again, and the taker takes its bets back now and then.
    m_context.step(10 + 8 + 5 + 10 + 8 + 5 + 10 + 8 + 5 + 10 + 8 + 5 + 10);
    EXPECT_FALSE(m_context.of(SUB_S_PLACE_BET).empty());
    // Robots and the repeater share this message, so one match anywhere in the list is enough.
    bool repeated = false;
    for (const auto& sent : m_context.of(SUB_S_CONTINUE_BET))
        repeated |= decoded<CMD_S_UserContinueDetain>(sent)->wChairID == m_table.repeater();
    EXPECT_TRUE(repeated);
    bool tookBack = false;
    for (const auto& sent : m_context.of(SUB_S_TAKE_BACK))
        tookBack |= decoded<CMD_S_UserContinueDetain>(sent)->wChairID == m_table.taker();
    EXPECT_TRUE(tookBack);
    // The long step is four whole cycles of 23 seconds and one more betting phase, which makes
    // five draws.
    EXPECT_EQ(m_table.history().size(), 5u);
}

TEST_F(SuitStandin, BetsAreCheckedEchoedAndPaidBeforeTheFreePhase) {
    m_context.step(5);
    ASSERT_TRUE(bet(kHeart, 10'000));
    const auto echo = decoded<CMD_S_UserPoint>(m_context.of(SUB_S_PLACE_BET).back());
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->wChairID, kPlayer);
    EXPECT_EQ(echo->lBetScore[kHeart], 10'000);
    EXPECT_EQ(echo->lUserBetScore[kPlayer][kHeart], 10'000);
    ASSERT_TRUE(bet(kJoker, 1'000));

    // Refused, with sub 114 to the sender: another chair named, over the gold, over an area's limit.
    const std::size_t before = refusals();
    // The player already has 11,000 on the table, so a bet of all 2,000,000 goes over the gold,
    // and the joker's full limit on top of the 1,000 staked goes over that area.
    EXPECT_TRUE(bet(kSpade, 1'000, 3));
    EXPECT_TRUE(bet(kSpade, 2'000'000));
    EXPECT_TRUE(bet(kJoker, SuitTable::kLimits.lAreaLimitScore[kJoker]));
    EXPECT_EQ(refusals(), before + 3);
    EXPECT_EQ(m_context.of(SUB_S_PLACE_BET_FAIL).back().chair, kPlayer);
    EXPECT_FALSE(send(SUB_C_PLACE_BET, std::vector<std::uint8_t>(81))) << "a record that cannot be read";

    m_context.step(10);
    ASSERT_EQ(m_table.gameStatus(), GS_GAME_END);
    const auto end = decoded<CMD_S_GAMEEND>(m_context.of(SUB_S_GAME_END).back());
    ASSERT_TRUE(end);
    // In area order: spade, heart, club, diamond, joker. They add up to the 11,000 taken off
    // below.
    const SuitTable::Stakes stakes{0, 10'000, 0, 0, 1'000};
    // Worked out from the card the table sent, so the test holds whichever card is drawn.
    const Score back = SuitTable::returned(end->cbCard, stakes);
    // The second score is all that comes back, the first is the net result after the stakes.
    EXPECT_EQ(end->lSecondScore[kPlayer], back);
    EXPECT_EQ(end->lFirstScore[kPlayer], back - 11'000);
    EXPECT_EQ(m_context.golds[kPlayer], 2'000'000) << "not booked before the result phase ends";
    // Equal to the count noted at booking when no message went out in between, and then also the
    // index of the next message, which must open the free phase.
    const std::size_t sentBeforeFree = m_context.sent.size();
    m_context.step(8);
    EXPECT_EQ(m_context.golds[kPlayer], 2'000'000 + back - 11'000);
    EXPECT_EQ(m_context.sentAtConclude, sentBeforeFree) << "booked before the free phase is told";
    EXPECT_EQ(m_context.sent[sentBeforeFree].sub, SUB_S_GAME_FREE);
}

TEST_F(SuitStandin, PaysTheSuitAndTheJoker) {
    // A hit suit gives back 3.8 times its stake, 1,000 becoming 3,800, and the joker 20 times, 500
    // becoming 10,000. The stakes on the other areas add nothing.
    const SuitTable::Stakes stakes{1'000, 2'000, 3'000, 4'000, 500};
    EXPECT_EQ(SuitTable::returned(0x0D, stakes), 3'800);
    EXPECT_EQ(SuitTable::returned(0x11, stakes), 7'600);
    EXPECT_EQ(SuitTable::returned(0x21, stakes), 11'400);
    EXPECT_EQ(SuitTable::returned(0x3C, stakes), 15'200);
    EXPECT_EQ(SuitTable::returned(0x4E, stakes), 10'000);
}

TEST_F(SuitStandin, RepeatAndTakeBackUseWhatTheTableBooked) {
    m_context.step(5);
    // The amounts here are bait: 1,000,000 on the joker must never be booked, as a repeat takes
    // its stakes from the table's own last round.
    const auto repeat = recordBytes(CMD_C_ContinueBet{.lBetScore = {0, 0, 0, 0, 1'000'000}});
    ASSERT_TRUE(send(SUB_C_CONTINUE_BET, repeat));
    EXPECT_EQ(refusals(), 1u) << "no round to repeat yet";
    ASSERT_TRUE(bet(kClub, 5'000));
    // A take-back returns what the table holds for the chair, whatever the message says.
    CMD_C_PlaceBet back{.wChairID = kPlayer, .lBetScore = {0, 0, 1, 0, 0}};
    // The message names 1 on the club while the table holds 5,000, and the whole row must still
    // come back as zero.
    ASSERT_TRUE(send(SUB_C_TAKE_BACK, recordBytes(back)));
    const auto taken = decoded<CMD_S_UserContinueDetain>(m_context.of(SUB_S_TAKE_BACK).back());
    EXPECT_EQ(taken->lUserBetScore[kPlayer], AreaScores{});
    EXPECT_EQ(m_table.stake(kPlayer, kClub), 0);
    // Staked again after the take-back, so that this round leaves something to repeat.
    ASSERT_TRUE(bet(kClub, 5'000));
    m_context.step(10 + 8 + 5);
    ASSERT_EQ(m_table.gameStatus(), GS_PLACE_JETTON);
    ASSERT_TRUE(send(SUB_C_CONTINUE_BET, repeat));
    const auto repeated = decoded<CMD_S_UserContinueDetain>(m_context.of(SUB_S_CONTINUE_BET).back());
    EXPECT_EQ(repeated->wChairID, kPlayer);
    EXPECT_EQ(repeated->lUserBetScore[kPlayer], (AreaScores{0, 0, 5'000, 0, 0}));
}

TEST_F(SuitStandin, SnapshotsCarryThePhaseTheHistoryAndTheLimits) {
    const auto free = decodeRecord<CMD_S_StatusFree>(m_table.scene(kPlayer));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->limits.lUserLimitScore, SuitTable::kLimits.lUserLimitScore);
    // One second into the result phase of 8, which leaves the 7 checked below.
    m_context.step(5 + 10 + 1);
    ASSERT_EQ(m_table.gameStatus(), GS_GAME_END);
    const auto play = decodeRecord<CMD_S_StatusPlay>(m_table.scene(kPlayer));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->cbGameStatus, GS_GAME_END);
    EXPECT_EQ(play->cbHistory[0], m_table.card());
    EXPECT_EQ(play->cbTimeLeave, 7);
}

} // namespace
