// The slot machine's engine and its figures against a recorded screen: what each press sends, and the faults of
// the figures that the machine must not have.

#include "Classes/Games/SlotMachine/GameClientEngine.h"
#include "tests/games/SlotMachine/RecordingView.h"
#include "tests/games/common/FakeKernel.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace DAVUDAVOREV;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands back a vector of its own, so that tests can spoil a byte or cut the length before sending
// it.
template <class R> Bytes bytesOf(const R& record) {
    const auto encoded = encodeRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

// With the defaults one press buys 100 credits at 10 gold each, so it costs 100 x 10 / 1 = 1,000
// gold.
CMD_S_StatusFree exchange(std::int32_t gold = 10, std::int32_t credit = 1, std::int32_t per = 100) {
    return {
        .nGoldPart = gold, .nCreditPart = credit, .nCreditsPerExchange = per, .nLineBetStep = 5, .nLineBetMax = 500};
}

/// A grid whose middle row pays five of icon 0 and nothing else: 20 line bets.
CMD_S_Grid fiveOfIconZero() {
    // Fifteen cells, row by row with five in each, so cells 5 to 9 are the middle row.
    return {.icons = {5, 6, 5, 6, 7, 0, 0, 0, 0, 0, 6, 7, 6, 7, 5}};
}
/// A grid that pays nothing.
CMD_S_Grid losing() {
    return {.icons = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6}};
}
/// Three wilds from the left on the middle row: one bonus round.
CMD_S_Grid bonusGrid() {
    return {.icons = {5, 6, 5, 6, 7, 8, 8, 8, 1, 2, 6, 7, 6, 7, 5}};
}

class SlotEngine : public ::testing::Test {
protected:
    // One test calls this again for each of its cases, so the old engine is destroyed before a new
    // one is built. The engine owns the view, and m_view is a borrowed pointer taken before the
    // move. The kernel is not renewed, so its sent messages carry over.
    void SetUp() override {
        m_engine.reset();
        auto view = std::make_unique<test::SlotRecordingView>();
        m_view = view.get();
        m_engine = std::make_unique<CGameClientEngine>(std::move(view));
        m_engine->CreateGameFrameEngine(&m_kernel);
        m_engine->OnInitGameEngine();
        m_kernel.seat(0, 10, 1, 100'000);
    }
    bool scene(const Bytes& bytes) { return m_engine->OnEventSceneMessage(0, false, bytes.data(), bytes.size()); }
    bool game(std::uint16_t sub, const Bytes& bytes) {
        return m_engine->OnEventGameMessage(sub, bytes.data(), bytes.size());
    }
    Machine& machine() { return m_engine->machine(); }
    // All messages sent so far, in order. Refused presses must leave no trace here.
    std::vector<std::uint16_t> sentSubs() const {
        std::vector<std::uint16_t> subs;
        for (const auto& sent : m_kernel.sent)
            subs.push_back(sent.sub);
        return subs;
    }
    /// A scene, credits in and a line bet of 10.
    void ready(int exchanges = 1) {
        // Each exchange adds 100 credits and the two raises take the bet from 0 to 5 to 10. Nine
        // lines then cost 90, so a single exchange pays for exactly one spin and leaves 10.
        ASSERT_TRUE(scene(bytesOf(exchange())));
        for (int i = 0; i < exchanges; ++i)
            ASSERT_EQ(m_engine->creditUp(), Refusal::None);
        ASSERT_EQ(m_engine->raiseLineBet(), Refusal::None);
        ASSERT_EQ(m_engine->raiseLineBet(), Refusal::None);
    }
    /// A spin and its grid, its lines shown.
    void spinTo(const CMD_S_Grid& grid) {
        // The lines have to be reported as shown before the win can be read. The round itself is
        // left open, and tests that need it over call endRound.
        ASSERT_EQ(m_engine->spin(), Refusal::None);
        ASSERT_TRUE(game(SUB_S_GRID, bytesOf(grid)));
        machine().showLinesDone();
    }

    test::FakeKernel m_kernel;
    test::SlotRecordingView* m_view = nullptr;
    std::unique_ptr<CGameClientEngine> m_engine;
};

TEST_F(SlotEngine, TheSceneSetsTheLimitsAndDefaultsAMissingOne) {
    CMD_S_StatusFree record = exchange();
    // With no maximum sent, the step of 10 is not kept either: the pair falls back to 5 and 500.
    record.nLineBetStep = 10;
    record.nLineBetMax = 0;
    ASSERT_TRUE(scene(bytesOf(record)));
    EXPECT_TRUE(machine().ready());
    EXPECT_EQ(machine().step(), 5);
    EXPECT_EQ(machine().maximum(), 500);
    EXPECT_EQ(machine().gold(), 100'000);
    EXPECT_TRUE(m_view->called("scene"));
    // A changed first byte and a shortened body must both be refused, even though a good scene has
    // already been accepted.
    Bytes bad = bytesOf(record);
    bad[0] = 2;
    EXPECT_FALSE(scene(bad));
    bad.resize(20);
    EXPECT_FALSE(scene(bad));
}

TEST_F(SlotEngine, MessagesOfTheWrongSizeOrWithABadIconAreRefusedBeforeAnythingChanges) {
    ready();
    ASSERT_EQ(m_engine->spin(), Refusal::None);
    Bytes grid = bytesOf(fiveOfIconZero());
    // An icon takes four bytes, so this is the low byte of icon 7. The wild, 8, is the highest
    // icon in use here, which makes 9 the first one out of range.
    grid[4 * 7] = 9;
    EXPECT_FALSE(game(SUB_S_GRID, grid));
    // Fifteen icons of four bytes make 60, so this body is one byte short.
    EXPECT_FALSE(game(SUB_S_GRID, Bytes(59, 0)));
    EXPECT_FALSE(game(SUB_S_DICE, Bytes(3, 0)));
    EXPECT_FALSE(game(SUB_S_BONUS, bytesOf(CMD_S_Bonus{.centre = {0, 0, 0, 9}, .lamp = 0})));
    EXPECT_FALSE(game(SUB_S_STOCK, Bytes(15, 0)));
    // The refused grids must not have reached the view or left any lines. The spin is still
    // waiting for its answer.
    EXPECT_FALSE(m_view->called("reveal"));
    EXPECT_TRUE(machine().lines().empty());
    // Accepted and without effect: a bonus result with no bonus game, the stock, the admin lists, others.
    EXPECT_TRUE(game(SUB_S_BONUS, bytesOf(CMD_S_Bonus{})));
    EXPECT_TRUE(game(SUB_S_STOCK, Bytes(16, 0)));
    EXPECT_TRUE(game(SUB_S_ADMIN_LIST, Bytes(7, 0)));
    EXPECT_TRUE(game(199, Bytes{}));
    EXPECT_FALSE(m_view->called("bonus"));
}

TEST_F(SlotEngine, CreditUpNeedsTheSceneAndACreditPartAndCountsIn64Bits) {
    // Before the scene there is no exchange rate, so the press is ignored without a message to the
    // player.
    EXPECT_EQ(m_engine->creditUp(), Refusal::Quiet);
    // A credit part of zero cannot be divided by, so the press has to stop before the price is
    // worked out.
    ASSERT_TRUE(scene(bytesOf(exchange(10, 0, 100))));
    EXPECT_EQ(m_engine->creditUp(), Refusal::Quiet);
    EXPECT_EQ(machine().credit(), 0);
    EXPECT_TRUE(m_kernel.sent.empty());

    // 2^20 credits at 2^12 gold each cost 2^32: beyond 32 bits, and beyond the gold.
    ASSERT_TRUE(scene(bytesOf(exchange(1 << 12, 1, 1 << 20))));
    EXPECT_EQ(m_engine->creditUp(), Refusal::NoGold);
    EXPECT_EQ(machine().credit(), 0);

    // Each press costs 5,000 x 10 = 50,000, so the 100,000 gold covers two and the third is
    // refused.
    ASSERT_TRUE(scene(bytesOf(exchange(10, 1, 5'000))));
    EXPECT_EQ(m_engine->creditUp(), Refusal::None);
    EXPECT_EQ(m_engine->creditUp(), Refusal::None);
    EXPECT_EQ(m_engine->creditUp(), Refusal::NoGold);
    EXPECT_EQ(machine().credit(), 10'000);
    // Only the two accepted presses went out. The refused ones must stay silent, or the server's
    // count would drift from the machine's.
    EXPECT_EQ(sentSubs(), (std::vector<std::uint16_t>{SUB_C_CREDIT_UP, SUB_C_CREDIT_UP}));
}

TEST_F(SlotEngine, TheLineBetStepsUpToItsMaximumAndWrapsOnlyWithCredit) {
    ASSERT_TRUE(scene(bytesOf(exchange(1, 1, 5'000))));
    EXPECT_EQ(m_engine->raiseLineBet(), Refusal::CreditFirst);
    ASSERT_EQ(m_engine->creditUp(), Refusal::None);
    // From 0 in steps of 5, 99 raises reach 495. The next one reaches 500 and the one after that
    // wraps to 5, not to 0.
    for (int i = 0; i < 99; ++i)
        ASSERT_EQ(m_engine->raiseLineBet(), Refusal::None);
    EXPECT_EQ(machine().lineBet(), 495);
    EXPECT_EQ(m_engine->raiseLineBet(), Refusal::None);
    EXPECT_EQ(machine().lineBet(), 500);
    EXPECT_EQ(m_engine->raiseLineBet(), Refusal::None);
    EXPECT_EQ(machine().lineBet(), 5);
    m_engine->clearLineBet();
    EXPECT_EQ(machine().lineBet(), 0);
    // The first press takes the credits out. The second finds none and reports false.
    ASSERT_TRUE(m_engine->creditDown());
    EXPECT_FALSE(m_engine->creditDown());
    EXPECT_EQ(machine().loaded(), 0);
}

TEST_F(SlotEngine, ASpinSendsNineLineBetsAndIsRefusedBeyondTheCredit) {
    ASSERT_TRUE(scene(bytesOf(exchange())));
    EXPECT_EQ(m_engine->spin(), Refusal::NoCreditOrBet);
    ASSERT_EQ(m_engine->creditUp(), Refusal::None);
    ASSERT_EQ(m_engine->raiseLineBet(), Refusal::None);
    ASSERT_EQ(m_engine->raiseLineBet(), Refusal::None);
    ASSERT_EQ(m_engine->spin(), Refusal::None);
    // 100 credits less nine line bets of 10. The stake is taken when the spin is sent, not when
    // the grid arrives.
    EXPECT_EQ(machine().credit(), 10);
    // The first spin has no grid yet, so another press must not send a second stake.
    EXPECT_EQ(m_engine->spin(), Refusal::Quiet);
    ASSERT_EQ(m_kernel.sent.back().sub, SUB_C_SPIN);
    EXPECT_EQ(decodeRecord<CMD_C_Spin>(m_kernel.sent.back().data)->lTotalBet, 90);
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(losing())));
    m_engine->machine().endRound();
    // The losing round left 10 credits while the bet still asks for 90.
    EXPECT_EQ(m_engine->spin(), Refusal::ShortForSpin);
}

TEST_F(SlotEngine, TheGridIsValuedAtTheBetThatWentOutWithTheSpin) {
    ready(2);
    ASSERT_EQ(m_engine->spin(), Refusal::None);
    // Changes the bet between the spin and its grid. The win must still be 20 x 10, because 10 was
    // what the stake was paid on.
    m_engine->clearLineBet();
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(fiveOfIconZero())));
    machine().showLinesDone();
    EXPECT_EQ(machine().win(), 20 * 10);

    machine().endRound();
    // The win waits on its panel: no spin takes its place until it is collected.
    EXPECT_EQ(m_engine->spin(), Refusal::Quiet);
    EXPECT_EQ(machine().win(), 200);
    m_engine->collect();
    // The bet was cleared, so one raise makes it 5. The press also finishes the count-up of the
    // 200, as the test below shows for raising.
    ASSERT_EQ(m_engine->raiseLineBet(), Refusal::None);
    ASSERT_EQ(m_engine->spin(), Refusal::None);
    ASSERT_TRUE(game(SUB_S_GRID, bytesOf(bonusGrid())));
    m_engine->clearLineBet();
    // The bet is zero by now, yet the bonus keeps the 5 of the spin that won it and stakes 9 x 5 =
    // 45.
    m_engine->startBonus();
    EXPECT_EQ(m_engine->bonus().lineBet(), 5);
    ASSERT_TRUE(m_engine->bonusSpin());
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_BONUS_SPIN);
    EXPECT_EQ(decodeRecord<CMD_C_BonusSpin>(m_kernel.sent.back().data)->lStake, 45);
}

TEST_F(SlotEngine, PressesDuringACountUpFinishItFirst) {
    // Here credit is the amount expected after the press: 10 + 200 - 90 = 120 for a spin, 10 + 200
    // = 210 for a raise, and 0 once the credits are taken out.
    struct Case {
        const char* name;
        std::function<void(CGameClientEngine&)> press;
        Score credit;
    };
    // 100 credits, a spin of 90 wins 200: the credit is 10 with 200 counting up.
    for (const Case& c : {Case{"spin", [](CGameClientEngine& e) { EXPECT_EQ(e.spin(), Refusal::None); }, 120},
                          Case{"raise", [](CGameClientEngine& e) { EXPECT_EQ(e.raiseLineBet(), Refusal::None); }, 210},
                          Case{"credit down", [](CGameClientEngine& e) { EXPECT_TRUE(e.creditDown()); }, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        ready();
        spinTo(fiveOfIconZero());
        machine().endRound();
        m_engine->collect();
        // One step puts the count under way. The real credit stays at 10 until the count is
        // finished.
        EXPECT_TRUE(machine().stepCountUp());
        EXPECT_EQ(machine().credit(), 10);
        c.press(*m_engine);
        EXPECT_FALSE(machine().countingUp());
        EXPECT_EQ(machine().credit(), c.credit);
        EXPECT_EQ(machine().win(), 0);
        // A step after the finished count must not add the win a second time.
        machine().stepCountUp();
        EXPECT_EQ(machine().credit(), c.credit);
    }
}

TEST_F(SlotEngine, ASmallWinCountsUpOneAFrame) {
    ready();
    spinTo(fiveOfIconZero());
    machine().endRound();
    m_engine->clearLineBet();
    // 200 counts by 3 a frame (200 / 55); a win below 55 would count by 1.
    m_engine->collect();
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_COLLECT);
    int frames = 0;
    // Sixty-six steps of 3 make 198 and the 67th brings the last 2, so the final step is cut to
    // what is left and does not overshoot.
    while (machine().stepCountUp())
        ++frames;
    EXPECT_EQ(frames, 67);
    EXPECT_EQ(machine().credit(), 210);
    EXPECT_EQ(machine().shownCredit(), 210);
}

TEST_F(SlotEngine, TheDoubleUpStakesTwiceTheWinAndPaysOnARightGuess) {
    ready(3);
    spinTo(fiveOfIconZero());
    machine().endRound();
    ASSERT_EQ(m_engine->startDoubleUp(), Refusal::None);
    // Three exchanges give 300, the spin takes 90, and doubling takes credits equal to the win of
    // 200. Win and credits together are the stake of 400.
    EXPECT_EQ(machine().credit(), 300 - 90 - 200);
    EXPECT_EQ(m_engine->dice().stake(), 400);
    m_engine->guess(kGuessSeven);
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_GUESS);
    const auto guess = decodeRecord<CMD_C_Guess>(m_kernel.sent.back().data);
    ASSERT_TRUE(guess);
    EXPECT_EQ(guess->nRound, 1);
    EXPECT_EQ(guess->nGuess, kGuessSeven);
    EXPECT_EQ(guess->lStake, 400);
    // Each byte is a die counted from 0, so 5 and 0 are a six and a one. That is seven, which pays
    // six times the 400.
    ASSERT_TRUE(game(SUB_S_DICE, bytesOf(CMD_S_Dice{.wDicePoint = 0x0500})));
    EXPECT_EQ(m_engine->dice().win(), 2400);
    // Playing on stakes the whole win and takes no further credits. The round number in the next
    // guess goes up to 2.
    m_engine->continueDice();
    EXPECT_EQ(m_engine->dice().stake(), 2400);
    m_engine->guess(kGuessBig);
    EXPECT_EQ(decodeRecord<CMD_C_Guess>(m_kernel.sent.back().data)->nRound, 2);
    // Two fours make eight, which counts as big. The win is four times the stake of 2,400.
    ASSERT_TRUE(game(SUB_S_DICE, bytesOf(CMD_S_Dice{.wDicePoint = 0x0303})));
    EXPECT_EQ(m_engine->dice().win(), 9600);
    m_engine->collectDice();
    EXPECT_EQ(machine().credit(), 10 + 9600);
    EXPECT_EQ(m_kernel.sent.back().sub, SUB_C_COLLECT);

    // Dice that answer no guess change nothing.
    ASSERT_TRUE(game(SUB_S_DICE, bytesOf(CMD_S_Dice{})));
    EXPECT_EQ(m_engine->dice().win(), 0);
}

TEST_F(SlotEngine, TheDoubleUpIsRefusedWhenTheWinExceedsTheCredit) {
    ready();
    spinTo(fiveOfIconZero());
    // After the spin 10 credits are left, too few to match the win of 200. The refusal must leave
    // both amounts as they were, so that the win can still be collected.
    EXPECT_EQ(m_engine->startDoubleUp(), Refusal::ShortForDouble);
    EXPECT_EQ(machine().credit(), 10);
    EXPECT_EQ(machine().win(), 200);
}

TEST_F(SlotEngine, TheDiceRopeKeepsTheLastFifteen) {
    DiceGame dice;
    dice.enter(0, 10);
    for (int i = 0; i < 15; ++i) {
        dice.guess(kGuessSmall);
        // Even turns open two sixes, which is big, and odd turns two ones, which is small. The
        // oldest entry is therefore big and the one after it small.
        dice.open(i % 2 ? 0x0000 : 0x0505);
    }
    EXPECT_EQ(dice.history().front(), kGuessBig);
    // The sixteenth opening pushes out the first, so the front becomes the small one. No guess
    // came before it: the rope keeps what the dice showed, guessed or not.
    dice.open(0x0500);
    EXPECT_EQ(dice.history().front(), kGuessSmall);
    EXPECT_EQ(dice.history().back(), kGuessSeven);
}

TEST_F(SlotEngine, EveryLampSpinRunsTheLightToTheDrawnLamp) {
    ready();
    spinTo(bonusGrid());
    ASSERT_EQ(machine().bonusRounds(), 1);
    m_engine->startBonus();
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(m_engine->bonusSpin());
        // The second spin draws the same lamp as the first, which covers a light sent back to
        // where it last stopped. The third draws the wild, which ends the bonus.
        const GameIcon lamp = spin < 2 ? 6 : 8;
        ASSERT_TRUE(game(SUB_S_BONUS, bytesOf(CMD_S_Bonus{.centre = {6, 6, 1, 2}, .lamp = lamp})));
        BonusGame::Step step;
        int steps = 0;
        // The light is moved one lamp at a time until it reports that it has stopped. Only that
        // last position is compared with the drawn lamp.
        do {
            step = m_engine->bonus().stepLight();
            ++steps;
        } while (!step.stopped);
        EXPECT_EQ(step.lit, GameAide::firstLampOf(lamp));
        EXPECT_EQ(GameAide::lampIcon(step.lit), lamp);
        m_engine->bonus().settle();
        // True tells the caller that the bonus is over, which here happens on the wild lamp alone.
        EXPECT_EQ(m_engine->finishBonusSpin(), lamp == kWild);
    }
    // Two spins of lamp 6 with two 6s: 2 x 100 x 2 each, at nine line bets of 10.
    EXPECT_EQ(m_engine->bonus().win(), 2 * 90 * 200);
    // The bonus win, 18,000 from each of the two paying spins, moves to the machine's win panel,
    // where it waits like any other win.
    m_engine->returnFromBonus();
    EXPECT_EQ(machine().win(), 2 * 90 * 200);
    EXPECT_FALSE(m_engine->bonusOpen());
}

} // namespace
