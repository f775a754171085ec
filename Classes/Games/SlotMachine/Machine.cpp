/*
 * Keeps the figures of the reels, the dice double-up and the bonus game, without drawing or
 * sending anything. A spin goes through spin, takeGrid, showLinesDone and endRound; its win then
 * enters the credit by collect and stepCountUp, or leaves as a stake by startDoubleUp. The dice
 * run enter, guess and open, then goOn or collect. A lamp spin runs startSpin, draw, stepLight
 * until it stops, settle and finishSpin.
 */
#include "Classes/Games/SlotMachine/Machine.h"

#include <algorithm>

namespace DAVUDAVOREV {

const char* refusalText(Refusal refusal) {
    switch (refusal) {
    case Refusal::NoGold: return "剩余金币不足!";
    case Refusal::NoCreditOrBet: return "请先上分和押注!";
    case Refusal::ShortForSpin: return "您的上分不足!";
    case Refusal::ShortForBet: return "您的分数不足!";
    case Refusal::CreditFirst: return "请先上分!";
    case Refusal::ShortForDouble: return "您的剩余上分不足!";
    case Refusal::None:
    case Refusal::Quiet: break;
    }
    return "";
}

void Machine::reset(Score gold) {
    *this = Machine{};
    m_gold = gold;
}

void Machine::takeScene(const CMD_S_StatusFree& scene) {
    m_status = kStatusReady;
    m_goldPart = scene.nGoldPart;
    m_creditPart = scene.nCreditPart;
    m_perExchange = scene.nCreditsPerExchange;
    m_step = scene.nLineBetStep;
    m_maximum = scene.nLineBetMax;
    if (m_step == 0 || m_maximum == 0) {
        m_step = kDefaultStep;
        m_maximum = kDefaultMaximum;
    }
}

Refusal Machine::creditUp() {
    // The exchange divides by the credit part: nothing converts before a scene that names one.
    if (!ready() || m_creditPart <= 0) return Refusal::Quiet;
    // Integer division drops fractions. At 2 gold for 5 credits, 100 credits cost 40; with 200
    // already loaded, 80 is used, so m_gold must be at least 120. m_gold itself is not reduced by
    // loading.
    const Score cost = Score{m_perExchange} * m_goldPart / m_creditPart;
    const Score used = m_loaded * m_goldPart / m_creditPart;
    if (cost > m_gold - used) return Refusal::NoGold;
    m_loaded += m_perExchange;
    m_credit += m_perExchange;
    return Refusal::None;
}

bool Machine::creditDown() {
    // Ending the count first puts the pending win into the credit, so it is converted back too.
    // Winnings can take m_loaded below zero, which creditUp then counts as extra gold.
    if (m_countingUp) ScoreUpEnd();
    if (m_credit <= 0) return false;
    m_loaded -= m_credit;
    m_credit = 0;
    m_lineBet = 0;
    return true;
}

Refusal Machine::raiseLineBet() {
    if (m_countingUp) ScoreUpEnd();
    const Score raised = m_lineBet + m_step;
    // Past the maximum the bet wraps to one step: 500 + 5 gives 5. The credit is not tested on
    // this path; spin tests it.
    if (raised > m_maximum) {
        m_lineBet = m_step;
        return Refusal::None;
    }
    // Nine lines carry the bet: raising 5 to 10 needs 90 credits. With 80 the answer is
    // ShortForBet; with no bet yet and under 45, CreditFirst.
    if (kLineCount * raised > m_credit) return m_lineBet > 0 ? Refusal::ShortForBet : Refusal::CreditFirst;
    m_lineBet = raised;
    return Refusal::None;
}

void Machine::clearLineBet() {
    m_lineBet = 0;
}

Refusal Machine::spin() {
    if (!ready() || m_spinOut) return Refusal::Quiet;
    if (m_countingUp) ScoreUpEnd();
    // A win on the panel is collected or staked on the dice first: a spin would lose it.
    if (m_win > 0) return Refusal::Quiet;
    if (m_credit <= 0 || m_lineBet <= 0) return Refusal::NoCreditOrBet;
    if (totalBet() > m_credit) return Refusal::ShortForSpin;
    m_credit -= totalBet();
    // The line bet may change while the reels turn, so the grid is valued at this copy.
    m_spinLineBet = m_lineBet;
    m_spinOut = true;
    return Refusal::None;
}

std::optional<Score> Machine::startDoubleUp(Refusal& refusal) {
    refusal = Refusal::None;
    if (m_win <= 0 || m_countingUp) {
        refusal = Refusal::Quiet;
        return std::nullopt;
    }
    if (m_win > m_credit) {
        refusal = Refusal::ShortForDouble;
        return std::nullopt;
    }
    // A win of 30 with 100 credits stakes 60 and leaves 70 credits and no pending win.
    const Score stake = 2 * m_win;
    m_credit -= m_win;
    m_win = 0;
    return stake;
}

void Machine::takeGrid(const Grid& grid) {
    m_grid = grid;
    m_multiple = GameAide::getInstance().BuildPayLines(grid, m_spinLineBet, m_lines, m_bonusRounds);
}

void Machine::collect() {
    if (m_countingUp) ScoreUpEnd();
    m_shownCredit = m_credit;
    m_countingUp = true;
}

bool Machine::stepCountUp() {
    if (!m_countingUp) return false;
    if (m_shownCredit < m_credit + m_win) {
        // A win of 110 counts 2 a frame; one under 55 divides to 0 and is raised to 1. The minimum
        // stops the last step from overshooting.
        m_shownCredit = std::min(m_credit + m_win, m_shownCredit + std::max<Score>(m_win / kCountUpFrames, 1));
        return true;
    }
    ScoreUpEnd();
    return false;
}

void Machine::ScoreUpEnd() {
    // Clearing m_win makes a second call harmless: it adds 0.
    m_credit += m_win;
    m_win = 0;
    m_shownCredit = m_credit;
    m_countingUp = false;
}

void Machine::returnFromBonus(Score bonusWin) {
    m_loaded += bonusWin;
    m_win = bonusWin;
}

void DiceGame::enter(Score credit, Score stake) {
    m_credit = credit;
    m_stake = stake;
    m_win = 0;
    m_round = kFirstRound;
    m_won = false;
}

CMD_C_Guess DiceGame::guess(DiceGuess guess) {
    m_guess = guess;
    return {.nRound = m_round, .nGuess = guess, .lStake = m_stake};
}

void DiceGame::open(std::uint16_t value) {
    m_dice = {value & 0xFF, value >> 8};
    const DiceResult result = GameAide::GetTypeByDicePoint(value);
    m_result = result.result;
    m_won = m_guess == m_result;
    m_win = m_won ? result.pay * m_stake : 0;
    m_stake = 0;
    // Results fill the empty places from the front; once none is left, the oldest drops out.
    const auto empty = std::ranges::find(m_history, kEmpty);
    if (empty != m_history.end()) {
        *empty = m_result;
    } else {
        std::shift_left(m_history.begin(), m_history.end(), 1);
        m_history.back() = m_result;
    }
}

void DiceGame::goOn() {
    m_stake = m_win;
    m_win = 0;
    m_round = kContinuedRound;
    m_won = false;
}

Score DiceGame::collect() {
    const Score win = m_win;
    m_credit += win;
    m_win = 0;
    return win;
}

void BonusGame::enter(Score loaded, Score lineBet, std::int32_t rounds) {
    *this = BonusGame{};
    m_loaded = loaded;
    m_lineBet = lineBet;
    m_rounds = rounds;
}

std::optional<CMD_C_BonusSpin> BonusGame::startSpin() {
    m_position = kStartLamp;
    m_multiple = 0;
    if (m_lineBet <= 0 || m_rounds == 0) return std::nullopt;
    return CMD_C_BonusSpin{.nRoundsLeft = m_rounds, .lStake = kLineCount * m_lineBet};
}

void BonusGame::draw(const std::array<GameIcon, kCentreCells>& centre, GameIcon lamp) {
    m_centre = centre;
    m_lamp = lamp;
    const std::int32_t first = GameAide::firstLampOf(lamp);
    m_target = first < 0 ? m_position : first;
    // The added lap keeps the count positive: from lamp 3 to lamp 1 takes kLampCount - 2 steps. An
    // icon without a lamp runs one full lap back to the start.
    m_steps = first < 0 ? kLampCount : first - m_position + kLampCount;
    // Every spin counts its own steps: the light runs the whole way to the drawn lamp each time.
    m_stepsDone = 0;
    m_drawing = true;
}

BonusGame::Step BonusGame::stepLight() {
    // The first call lights the start lamp, so call m_steps + 1 lights the target and reports the
    // stop. m_position then stands one past it until startSpin resets it.
    const Step step{.lit = m_position, .stopped = m_stepsDone + 1 > m_steps};
    ++m_stepsDone;
    m_position = (m_position + 1) % kLampCount;
    if (step.stopped) m_drawing = false;
    return step;
}

void BonusGame::settle() {
    m_multiple = GameAide::bonusMultiple(m_centre, m_lamp);
    // Adds to the total at every call, so it must run once a spin.
    m_win += spinWin();
}

bool BonusGame::finishSpin() {
    // A stop on any other lamp costs no round.
    if (m_lamp != kWild) return false;
    --m_rounds;
    return m_rounds <= 0;
}

} // namespace DAVUDAVOREV
