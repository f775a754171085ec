#pragma once

// The nine-line slot machine's rules. A spin shows a grid of 3 rows and 5 columns. Nine pay lines cross it, each
// taking one row in every column; a line pays when three, four or five of one icon lie on it from the left end (or,
// failing that, from the right end), the wild standing in for any icon. Three or more wilds in the grid also award
// rounds of the bonus game, by the runs of wilds along the lines, and a whole screen of one icon or of one family
// pays on top. A win may be doubled on two dice (small, seven or big); the bonus game runs a light round 24 lamps,
// paying the lamp's icon for each of the four centre cells that shows it, and leaves when it stops on the exit lamp.

#include "Classes/Games/SlotMachine/Messages.h"

#include <array>
#include <cstdint>
#include <vector>

namespace DAVUDAVOREV {

/// Row by row, row 0 on top and column 0 on the left.
using Grid = std::array<std::array<GameIcon, kColumns>, kRows>;

Grid gridOf(const std::array<GameIcon, kCells>& icons);
std::array<GameIcon, kCells> cellsOf(const Grid& grid);

struct PayItem {
    GameIcon icon = 0;
    std::int32_t row = 0;
    std::int32_t column = 0;

    friend bool operator==(const PayItem&, const PayItem&) = default;
};

/// A winning line: 0-8, or -1 for a whole-screen win.
struct PayLineInfo {
    static constexpr std::int32_t kWholeScreen = -1;

    std::int32_t line = kWholeScreen;
    /// Already multiplied by the line bet.
    Score win = 0;
    std::vector<PayItem> items;
};

/// What one throw of the dice gives.
struct DiceResult {
    DiceGuess result = kGuessSmall;
    /// Multiple of the stake for a right guess.
    std::int32_t pay = 0;
};

class GameAide {
public:
    static GameAide& getInstance();

    /// The row of each column along a pay line.
    static const std::array<std::int32_t, kColumns>& payLine(std::int32_t line);

    /// Fills `lines` with the winning lines of the grid at the line bet and sets the bonus rounds the wilds award;
    /// returns the total multiple, which is above 0 when the spin won.
    std::int32_t BuildPayLines(const Grid& grid, Score lineBet, std::vector<PayLineInfo>& lines,
                               std::int32_t& bonusRounds) const;
    /// The win of the lines: what the spin pays.
    static Score totalWin(const std::vector<PayLineInfo>& lines);

    /// The dice's value as it travels: the first die in the low byte, 0-5 each.
    static DiceResult GetTypeByDicePoint(std::uint16_t value);

    /// What the lamp of the ring shows, lamp 0-23.
    static GameIcon lampIcon(std::int32_t lamp);
    /// The first lamp at or after lamp 0 that shows the icon, or -1.
    static std::int32_t firstLampOf(GameIcon icon);
    /// The multiple of the line bet times nine that a lamp spin pays.
    static std::int32_t bonusMultiple(const std::array<GameIcon, kCentreCells>& centre, GameIcon lamp);
};

inline constexpr std::int32_t kLampCount = 24;
inline constexpr std::int32_t kBonusCountdown = 20;

} // namespace DAVUDAVOREV
