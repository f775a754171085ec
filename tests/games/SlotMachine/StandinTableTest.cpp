// The stand-in's slot machine: what it takes, what it draws and what it books; then the client's engine played
// against it, figure for figure.

#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "standin/games/SlotMachine/SlotMachineTable.h"
#include "tests/games/SlotMachine/RecordingView.h"
#include "tests/games/common/FakeKernel.h"
#include "tests/games/common/FakeTable.h"
#include "tests/games/common/RecordBytes.h"

#include <gtest/gtest.h>

#include <random>

using namespace DAVUDAVOREV;
using standin::slotmachine::SlotMachineTable;
using test::recordBytes;

namespace {

// The gold the player sits down with in the fixture; the exchange tests measure against it.
constexpr Score kGold = 50'000;

// Seats one player at chair 0 and sends requests straight to the table, without a client engine.
// Replies and ledger changes collect in m_context.
class SlotStandin : public ::testing::Test {
protected:
    void SetUp() override {
        m_context.golds[0] = kGold;
        m_context.continuous = true;
        m_table.onJoin(m_context, 0);
    }
    // True means the table took the message as well formed, not that it acted on it: a stake it
    // will not play also returns true, so tests must look at the replies or the account.
    bool send(std::uint16_t sub, const std::vector<std::uint8_t>& payload = {}) {
        return m_table.onMessage(m_context, 0, sub, payload);
    }
    bool spin(Score total) { return send(SUB_C_SPIN, recordBytes(CMD_C_Spin{.lTotalBet = total})); }
    const SlotMachineTable::Account& account() const { return m_table.account(); }
    // The net change booked so far, added up over all entries, so a stake and its win offset each
    // other.
    Score settled() const {
        Score sum = 0;
        for (const auto& [chair, change] : m_context.settled)
            sum += change;
        return sum;
    }
    /// Spins at the line bet until one brings the bonus game.
    void spinToBonus(Score lineBet) {
        // Collecting first returns any pending win to the credit before the next stake is taken.
        // The bound of 500 stops the loop if no bonus comes.
        for (int i = 0; i < 500 && account().bonusRounds == 0; ++i) {
            ASSERT_TRUE(send(SUB_C_COLLECT));
            ASSERT_TRUE(spin(kLineCount * lineBet));
        }
        // A fatal assertion leaves just this helper; the calling test still runs on.
        ASSERT_GT(account().bonusRounds, 0);
    }

    test::FakeTable m_context{kChairCount};
    SlotMachineTable m_table;
};

TEST_F(SlotStandin, TheSceneNamesTheExchange) {
    const auto scene = decodeRecord<CMD_S_StatusFree>(m_table.scene(0));
    ASSERT_TRUE(scene);
    EXPECT_GT(scene->nGoldPart, 0);
    EXPECT_GT(scene->nCreditPart, 0);
    EXPECT_GT(scene->nCreditsPerExchange, 0);
    EXPECT_GT(scene->nLineBetStep, 0);
    EXPECT_GT(scene->nLineBetMax, 0);
}

TEST_F(SlotStandin, CreditsAreBoughtWithinTheGoldAndTheLedgerFollowsWhatThePlayerHolds) {
    const Score cost = SlotMachineTable::goldOf(SlotMachineTable::kCreditsPerExchange);
    // Presses beyond what the gold can buy are accepted but change nothing, so the credit settles
    // at the whole exchanges in kGold and the remainder stays as gold.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(send(SUB_C_CREDIT_UP));
    EXPECT_EQ(account().credit, kGold / cost * SlotMachineTable::kCreditsPerExchange);
    EXPECT_EQ(account().gold, kGold % cost);
    // Converting is no change of what the player holds.
    EXPECT_EQ(settled(), 0);
    // One press turns back the whole credit, however many exchanges bought it.
    ASSERT_TRUE(send(SUB_C_CREDIT_DOWN));
    EXPECT_EQ(account().credit, 0);
    EXPECT_EQ(account().gold, kGold);
    // The message carries no data, so a single extra byte makes it malformed.
    EXPECT_FALSE(send(SUB_C_CREDIT_UP, {1}));

    // A spin books its stake and its win at once, so that nothing is left to book when the player has gone.
    ASSERT_TRUE(send(SUB_C_CREDIT_UP));
    ASSERT_TRUE(spin(90));
    // While bonus rounds wait, the spin's line win is not in the ledger and just the stake of 90
    // is. Otherwise a win of 50, say, leaves 50 - 90 = -40.
    const Score pending = account().bonusRounds > 0 ? 0 : account().pending;
    EXPECT_EQ(settled(), pending - 90);
    m_table.onLeave(m_context, 0);
    EXPECT_EQ(settled(), pending - 90);
}

TEST_F(SlotStandin, ASpinIsTakenOnlyForNineLineBetsWithinTheCredit) {
    ASSERT_TRUE(send(SUB_C_CREDIT_UP));
    // 0 and -9 are not positive and 10 does not divide by nine. 1008 is 9 * 112 and 5400 is 9 *
    // 600, so these two pass the division and have to fail on the line bet or the credit.
    for (Score total : {Score{0}, Score{-9}, Score{10}, Score{1'008}, Score{9 * 600}}) {
        SCOPED_TRACE(total);
        EXPECT_TRUE(spin(total));
        // A stake that cannot be played is dropped without a reply, unlike the two-byte payload
        // below, which is refused outright.
        EXPECT_TRUE(m_context.of(SUB_S_GRID).empty());
    }
    EXPECT_FALSE(send(SUB_C_SPIN, {1, 2}));
    ASSERT_TRUE(spin(45));
    ASSERT_EQ(m_context.of(SUB_S_GRID).size(), 1u);
    const auto grid = decodeRecord<CMD_S_Grid>(m_context.of(SUB_S_GRID)[0].data);
    ASSERT_TRUE(grid);
    std::vector<PayLineInfo> lines;
    std::int32_t rounds = 0;
    // Values the grid that was sent with the client's own rules, at a line bet of 45 / 9 = 5, so
    // both sides must agree on the win and the rounds.
    GameAide::getInstance().BuildPayLines(gridOf(grid->icons), 5, lines, rounds);
    EXPECT_EQ(account().pending, GameAide::totalWin(lines));
    EXPECT_EQ(account().bonusRounds, rounds);
    // The stake leaves the credit at once, while the win stays pending until it is collected.
    EXPECT_EQ(account().credit, SlotMachineTable::kCreditsPerExchange - 45);
}

TEST_F(SlotStandin, AGuessStakesTwiceThePendingWinThenTheLastThrowsWin) {
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(send(SUB_C_CREDIT_UP));
    // Spins until something is pending. Bonus rounds are played out inside the loop, and their win
    // can be what ends it.
    for (int i = 0; i < 200 && account().pending == 0; ++i) {
        ASSERT_TRUE(spin(45));
        while (account().bonusRounds > 0)
            ASSERT_TRUE(send(SUB_C_BONUS_SPIN, recordBytes(CMD_C_BonusSpin{.nRoundsLeft = 1, .lStake = 45})));
    }
    const Score pending = account().pending;
    ASSERT_GT(pending, 0);
    const Score credit = account().credit;
    auto guess = [&](std::int32_t round, Score stake) {
        return send(SUB_C_GUESS, recordBytes(CMD_C_Guess{.nRound = round, .nGuess = kGuessSmall, .lStake = stake}));
    };
    // Neither of these throws the dice: the first stakes the bare win instead of twice it, the
    // second continues before any first throw was won.
    ASSERT_TRUE(guess(kFirstRound, pending));
    ASSERT_TRUE(guess(kContinuedRound, 2 * pending));
    EXPECT_TRUE(m_context.of(SUB_S_DICE).empty());
    ASSERT_TRUE(guess(kFirstRound, 2 * pending));
    ASSERT_EQ(m_context.of(SUB_S_DICE).size(), 1u);
    // The stake is twice the win, but half of it is the pending win itself. With 35 pending the
    // stake is 70 and the credit drops by 35.
    EXPECT_EQ(account().credit, credit - pending);
    const auto dice = decodeRecord<CMD_S_Dice>(m_context.of(SUB_S_DICE)[0].data);
    ASSERT_TRUE(dice);
    const DiceResult result = GameAide::GetTypeByDicePoint(dice->wDicePoint);
    // The pay multiplies the whole stake: with 35 pending, a small throw paying 2 gives 2 * 70 =
    // 140.
    const Score win = result.result == kGuessSmall ? result.pay * 2 * pending : 0;
    EXPECT_EQ(account().diceWin, win);
    if (win > 0) {
        // A continued guess has to stake the entire last win. It may lose, so the amount to
        // collect is read again afterwards.
        ASSERT_TRUE(guess(kContinuedRound, win));
        EXPECT_EQ(m_context.of(SUB_S_DICE).size(), 2u);
    }
    const Score collected = account().diceWin;
    ASSERT_TRUE(send(SUB_C_COLLECT));
    EXPECT_EQ(account().credit, credit - pending + collected);
    EXPECT_EQ(account().pending, 0);
}

TEST_F(SlotStandin, TheBonusGameEndsOnTheExitLampWithinFiveSpinsARound) {
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(send(SUB_C_CREDIT_UP));
    spinToBonus(5);
    const std::int32_t rounds = account().bonusRounds;
    int spins = 0;
    int sinceExit = 0;
    Score win = 0;
    while (account().bonusRounds > 0 && spins < 1000) {
        // 44 is not the stake of the spin that brought the bonus, so this is taken without a
        // result. The count of results after the loop would show one too many otherwise.
        EXPECT_TRUE(send(SUB_C_BONUS_SPIN, recordBytes(CMD_C_BonusSpin{.nRoundsLeft = 1, .lStake = 44})));
        ASSERT_TRUE(send(SUB_C_BONUS_SPIN, recordBytes(CMD_C_BonusSpin{.nRoundsLeft = 1, .lStake = 45})));
        ++spins;
        const auto result = decodeRecord<CMD_S_Bonus>(m_context.of(SUB_S_BONUS).back().data);
        ASSERT_TRUE(result);
        win += 45 * GameAide::bonusMultiple(result->centre, result->lamp);
        // The wild's lamp is the exit lamp and ends a round. The counter holds the spins since the
        // last exit and must stay below kMostLampSpins, so the exit comes at the latest on that
        // spin.
        sinceExit = result->lamp == kWild ? 0 : sinceExit + 1;
        ASSERT_LT(sinceExit, SlotMachineTable::kMostLampSpins);
    }
    EXPECT_EQ(m_context.of(SUB_S_BONUS).size(), std::size_t(spins));
    // Each round takes at least the one spin that lands on its exit lamp.
    EXPECT_GE(spins, rounds);
    // The pending win is what the bonus spins paid; the line win of the spin that opened the bonus
    // is not part of it.
    EXPECT_EQ(account().pending, win);
    // With no rounds left a further spin is taken but draws nothing, so the count of results stays
    // the same.
    ASSERT_TRUE(send(SUB_C_BONUS_SPIN, recordBytes(CMD_C_BonusSpin{.nRoundsLeft = 1, .lStake = 45})));
    EXPECT_EQ(m_context.of(SUB_S_BONUS).size(), std::size_t(spins));
}

/// The client's engine on the stand-in's machine: each press as the screens make it, every message delivered.
TEST(SlotAgainstTable, TheClientsCreditIsTheTablesAfterEveryRound) {
    test::FakeTable context{kChairCount, 11};
    context.golds[0] = 200'000;
    context.continuous = true;
    SlotMachineTable table;
    table.onJoin(context, 0);

    test::FakeKernel kernel;
    kernel.seat(0, 10, 1, 200'000);
    auto view = std::make_unique<test::SlotRecordingView>();
    CGameClientEngine engine(std::move(view));
    engine.CreateGameFrameEngine(&kernel);
    engine.OnInitGameEngine();
    const auto scene = table.scene(0);
    ASSERT_TRUE(engine.OnEventSceneMessage(0, false, scene.data(), scene.size()));

    std::size_t forwarded = 0;
    std::size_t delivered = 0;
    // Hands the table the requests sent since the last call, then gives the engine the replies.
    // Both counters outlive the call, so no message passes twice. Requests the engine sends during
    // delivery wait for the next pump.
    auto pump = [&] {
        for (; forwarded < kernel.sent.size(); ++forwarded)
            ASSERT_TRUE(table.onMessage(context, 0, kernel.sent[forwarded].sub, kernel.sent[forwarded].data));
        ASSERT_TRUE(context.deliver(engine, 0, delivered));
    };
    // A fixed seed keeps the choices the same from run to run.
    std::mt19937 choices(3);
    // Counts all exchanges bought, including later ones, because the final ledger check subtracts
    // their cost.
    int exchanges = 5;
    for (int i = 0; i < exchanges; ++i)
        ASSERT_EQ(engine.creditUp(), Refusal::None);
    for (int i = 0; i < 4; ++i)
        engine.raiseLineBet();
    pump();
    int bonuses = 0;
    int doubles = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        Machine& machine = engine.machine();
        if (machine.credit() < machine.totalBet()) {
            ASSERT_EQ(engine.creditUp(), Refusal::None);
            ++exchanges;
            pump();
        }
        // A refused spin sends nothing to settle, so the round is skipped along with its
        // comparison.
        if (engine.spin() != Refusal::None) continue;
        pump();
        machine.showLinesDone();
        if (machine.bonusRounds() > 0) {
            ++bonuses;
            engine.startBonus();
            // Bounded so that a bonus game that never closes fails the assertion below instead of
            // hanging.
            for (int spin = 0; spin < 100 && engine.bonusOpen(); ++spin) {
                ASSERT_TRUE(engine.bonusSpin());
                pump();
                // Runs the light to its stop in the loop condition, in place of the screen's
                // animation. The spin is settled after that, and finishBonusSpin then tells
                // whether to go back to the reels.
                while (!engine.bonus().stepLight().stopped) {
                }
                engine.bonus().settle();
                if (engine.finishBonusSpin()) engine.returnFromBonus();
            }
            ASSERT_FALSE(engine.bonusOpen());
        }
        machine.endRound();
        // Doubling puts up as much again from the credit, hence the win may not exceed it. The
        // random draw comes last and is made just when the other conditions hold.
        if (machine.win() > 0 && machine.win() <= machine.credit() && choices() % 2) {
            ++doubles;
            ASSERT_EQ(engine.startDoubleUp(), Refusal::None);
            // A lost throw or a collected win closes the dice; continuing stakes the win on
            // another guess.
            while (engine.diceOpen()) {
                engine.guess(DiceGuess(choices() % 3));
                pump();
                if (!engine.dice().won()) {
                    engine.closeDice();
                } else if (choices() % 2) {
                    engine.continueDice();
                } else {
                    engine.collectDice();
                }
            }
        } else if (machine.win() > 0) {
            engine.collect();
            // Half of the collected wins are counted up step by step to the end, the others are
            // left running and finished in one go below, so both ways must reach the same credit.
            if (choices() % 2)
                while (machine.stepCountUp()) {
                }
        }
        pump();
        // The table credits a collected win at once. The client's count-up has to be over before
        // the two are compared.
        if (machine.countingUp()) machine.ScoreUpEnd();
        ASSERT_EQ(machine.credit(), table.account().credit);
        ASSERT_EQ(machine.win(), table.account().pending);
    }
    // Without at least one bonus game and one double-up the run would have compared plain spins
    // alone.
    EXPECT_GT(bonuses, 0);
    EXPECT_GT(doubles, 0);
    // Read before creditDown, which turns the credit back into gold.
    const Score held = engine.machine().credit() + engine.machine().win();
    ASSERT_TRUE(engine.creditDown());
    pump();
    table.onLeave(context, 0);
    Score booked = 0;
    for (const auto& [chair, change] : context.settled)
        booked += change;
    // The ledger moved by what the machine holds less what went into it.
    EXPECT_EQ(booked, SlotMachineTable::goldOf(held) -
                          exchanges * SlotMachineTable::goldOf(SlotMachineTable::kCreditsPerExchange));
}

} // namespace
