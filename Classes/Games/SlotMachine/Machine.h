#pragma once

#include "Classes/Games/SlotMachine/GameLogic.h"
#include "Classes/Games/SlotMachine/Messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace DAVUDAVOREV {

/// Why the machine turned a press down; each has its toast, and `Quiet` none.
enum class Refusal {
    None,
    Quiet,
    NoGold,
    NoCreditOrBet,
    ShortForSpin,
    ShortForBet,
    CreditFirst,
    ShortForDouble,
};

/// The text a refusal shows, or empty.
const char* refusalText(Refusal refusal);

/// The machine as the player sees it: the credits, the line bet, the pending win and its count into the credit. The
/// screens draw it and ask it for every press; the server keeps the same figures by the same rules.
class Machine {
public:
    static constexpr Score kDefaultStep = 5;
    static constexpr Score kDefaultMaximum = 500;
    /// A collected win counts into the credit in about this many frames.
    static constexpr Score kCountUpFrames = 55;

    void reset(Score gold);
    void takeScene(const CMD_S_StatusFree& scene);
    bool ready() const { return m_status == kStatusReady; }

    // The presses. `None` means done, and the caller sends what goes out.
    Refusal creditUp();
    /// True when something was converted back (sub 2 goes out).
    bool creditDown();
    Refusal raiseLineBet();
    void clearLineBet();
    /// Takes the bet of a spin from the credit; the spin then waits for its grid. A win not yet collected or staked
    /// turns it down.
    Refusal spin();
    /// The double-up takes the pending win and as much again from the credit: its stake, or a refusal.
    std::optional<Score> startDoubleUp(Refusal& refusal);

    /// The grid of the spin that went out, valued at that spin's line bet.
    void takeGrid(const Grid& grid);
    /// The lines have been shown: their sum is the pending win.
    void showLinesDone() { m_win = GameAide::totalWin(m_lines); }
    /// The spin's show is over: the machine takes a new spin.
    void endRound() { m_spinOut = false; }

    /// The pending win goes into the credit, counting up a frame at a time.
    void collect();
    /// One frame of the count; false once it has finished.
    bool stepCountUp();
    void ScoreUpEnd();
    bool countingUp() const { return m_countingUp; }

    /// A double-up's win comes back into the credit.
    void addCredit(Score credits) { m_credit += credits; }
    /// The bonus game's win becomes the pending win, and counts as loaded credits.
    void returnFromBonus(Score bonusWin);

    Score credit() const { return m_credit; }
    /// What the credit shows: the count while a win counts up.
    Score shownCredit() const { return m_countingUp ? m_shownCredit : m_credit; }
    Score loaded() const { return m_loaded; }
    Score gold() const { return m_gold; }
    Score lineBet() const { return m_lineBet; }
    Score totalBet() const { return kLineCount * m_lineBet; }
    Score win() const { return m_win; }
    bool spinOut() const { return m_spinOut; }
    /// The line bet that went out with the last spin: its grid, lines and bonus game are played at it.
    Score spinLineBet() const { return m_spinLineBet; }
    std::int32_t step() const { return m_step; }
    std::int32_t maximum() const { return m_maximum; }

    const Grid& grid() const { return m_grid; }
    const std::vector<PayLineInfo>& lines() const { return m_lines; }
    std::int32_t bonusRounds() const { return m_bonusRounds; }
    std::int32_t multiple() const { return m_multiple; }

private:
    std::int32_t m_status = kStatusWaiting;
    std::int32_t m_goldPart = 0;
    std::int32_t m_creditPart = 0;
    std::int32_t m_perExchange = 0;
    std::int32_t m_step = kDefaultStep;
    std::int32_t m_maximum = kDefaultMaximum;

    Score m_gold = 0;
    Score m_credit = 0;
    Score m_loaded = 0;
    Score m_lineBet = 0;
    Score m_win = 0;
    Score m_shownCredit = 0;
    bool m_countingUp = false;
    bool m_spinOut = false;
    Score m_spinLineBet = 0;

    Grid m_grid{};
    std::vector<PayLineInfo> m_lines;
    std::int32_t m_bonusRounds = 0;
    std::int32_t m_multiple = 0;
};

/// The dice double-up: the stake on a guess of small, seven or big, and the last 15 results, oldest first.
class DiceGame {
public:
    static constexpr std::size_t kHistory = 15;
    static constexpr std::int32_t kEmpty = -1;

    void enter(Score credit, Score stake);
    /// The guess that goes out (sub 4); the stake then waits on the dice.
    CMD_C_Guess guess(DiceGuess guess);
    /// The dice of the guess: the win, and the result on the rope.
    void open(std::uint16_t value);
    /// The win becomes the stake of another guess.
    void goOn();
    /// The win, which leaves the game.
    Score collect();

    Score credit() const { return m_credit; }
    Score win() const { return m_win; }
    Score stake() const { return m_stake; }
    std::int32_t round() const { return m_round; }
    DiceGuess guessed() const { return m_guess; }
    DiceGuess result() const { return m_result; }
    bool won() const { return m_won; }
    /// The faces less one, 0-5.
    std::array<std::int32_t, 2> dice() const { return m_dice; }
    const std::array<std::int32_t, kHistory>& history() const { return m_history; }

private:
    Score m_credit = 0;
    Score m_win = 0;
    Score m_stake = 0;
    std::int32_t m_round = kFirstRound;
    DiceGuess m_guess = kGuessSmall;
    DiceGuess m_result = kGuessSmall;
    bool m_won = false;
    std::array<std::int32_t, 2> m_dice{};
    std::array<std::int32_t, kHistory> m_history = emptyHistory();

    static std::array<std::int32_t, kHistory> emptyHistory() {
        std::array<std::int32_t, kHistory> history{};
        history.fill(kEmpty);
        return history;
    }
};

/// The bonus game: lamp spins at the line bet of the spin that brought it, until the light has stopped on the exit
/// lamp once for every round.
class BonusGame {
public:
    /// The light starts each spin from this lamp.
    static constexpr std::int32_t kStartLamp = 3;

    void enter(Score loaded, Score lineBet, std::int32_t rounds);
    /// A lamp spin starts: what goes out (sub 6), or nothing when no stake or no round is left.
    std::optional<CMD_C_BonusSpin> startSpin();
    /// The result of a spin: the light goes round to the drawn lamp.
    void draw(const std::array<GameIcon, kCentreCells>& centre, GameIcon lamp);
    /// One step of the light: the lamp it lights, and whether the light has stopped.
    struct Step {
        std::int32_t lit = 0;
        bool stopped = false;
    };
    Step stepLight();
    /// The spin has stopped: its pay goes into the bonus win.
    void settle();
    /// After the pause at the end of a spin: true when the game is over.
    bool finishSpin();

    Score loaded() const { return m_loaded; }
    Score win() const { return m_win; }
    Score lineBet() const { return m_lineBet; }
    std::int32_t rounds() const { return m_rounds; }
    std::int32_t position() const { return m_position; }
    std::int32_t steps() const { return m_steps; }
    std::int32_t stepsDone() const { return m_stepsDone; }
    std::int32_t multiple() const { return m_multiple; }
    /// What the last spin paid.
    Score spinWin() const { return kLineCount * m_lineBet * m_multiple; }
    const std::array<GameIcon, kCentreCells>& centre() const { return m_centre; }
    GameIcon lamp() const { return m_lamp; }
    /// The lamp the drawn icon lights.
    std::int32_t target() const { return m_target; }
    bool drawing() const { return m_drawing; }

private:
    Score m_loaded = 0;
    Score m_win = 0;
    Score m_lineBet = 0;
    std::int32_t m_rounds = 0;
    std::int32_t m_position = kStartLamp;
    std::int32_t m_steps = 0;
    std::int32_t m_stepsDone = 0;
    std::int32_t m_multiple = 0;
    std::int32_t m_target = 0;
    bool m_drawing = false;
    std::array<GameIcon, kCentreCells> m_centre{kWild, kWild, kWild, kWild};
    GameIcon m_lamp = kWild;
};

} // namespace DAVUDAVOREV
