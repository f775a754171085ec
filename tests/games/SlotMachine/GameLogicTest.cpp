// The pay lines, the dice and the lamp ring against worked grids.

#include "Classes/Games/SlotMachine/GameLogic.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace DAVUDAVOREV;

namespace {

// Grids are indexed row first, top to bottom, and the result is a full screen of one icon.
Grid filled(GameIcon icon) {
    Grid grid;
    for (auto& row : grid)
        row.fill(icon);
    return grid;
}

/// A grid in which no line pays and no wild shows: each column holds different icons, no icon thrice.
Grid plain() {
    return Grid{{{0, 1, 2, 3, 4}, {5, 6, 7, 0, 1}, {2, 3, 4, 5, 6}}};
}

// Holds the three results of one BuildPayLines call together: its return value, the bonus rounds
// and the paying lines.
struct Valued {
    std::int32_t total = 0;
    std::int32_t bonusRounds = 0;
    std::vector<PayLineInfo> lines;
};

// The bet is per line. BuildPayLines returns the total and fills the lines and the bonus rounds
// through its last two arguments.
Valued value(const Grid& grid, Score bet = 10) {
    Valued valued;
    valued.total = GameAide::getInstance().BuildPayLines(grid, bet, valued.lines, valued.bonusRounds);
    return valued;
}

// Returns null when the line is not in the list. The pointer goes into valued.lines, so the Valued
// must be a named object that outlives it, not a temporary.
const PayLineInfo* lineOf(const Valued& valued, std::int32_t line) {
    const auto found = std::ranges::find_if(valued.lines, [line](const PayLineInfo& l) { return l.line == line; });
    return found == valued.lines.end() ? nullptr : &*found;
}

TEST(SlotPayLines, WholeScreensPayTheirLinesAndTheScreen) {
    const Valued wilds = value(filled(kWild), 2);
    // The total stays a bare multiple: 5000 at a bet of 2, while the wins in the lines are already
    // multiplied by the bet.
    EXPECT_EQ(wilds.total, 5000);
    // Five wilds on a line award 3 rounds, and all nine lines hold them: 9 * 3 = 27.
    EXPECT_EQ(wilds.bonusRounds, 27);
    ASSERT_EQ(wilds.lines.size(), 10u);
    EXPECT_EQ(wilds.lines[0].line, -1);
    // Line -1 is the entry for the whole screen. It tops up what the lines already pay: nine lines
    // give 9 * 2000 * 2 = 36000, this entry adds 54000, and together they make 9 * 5000 * 2 =
    // 90000.
    EXPECT_EQ(wilds.lines[0].win, 9 * (5000 - 2000) * 2);
    EXPECT_EQ(wilds.lines[0].items.size(), 15u);
    for (std::size_t j = 1; j < 10; ++j) {
        EXPECT_EQ(wilds.lines[j].line, std::int32_t(j - 1));
        EXPECT_EQ(wilds.lines[j].win, 2000 * 2);
    }
    EXPECT_EQ(GameAide::totalWin(wilds.lines), 9 * 5000 * 2);

    const Valued sevens = value(filled(7), 1);
    EXPECT_EQ(sevens.total, 2500);
    EXPECT_EQ(sevens.bonusRounds, 0);
    EXPECT_EQ(GameAide::totalWin(sevens.lines), 9 * 2500);
}

TEST(SlotPayLines, RunsFromEitherEndWithTheWildStandingIn) {
    struct Case {
        const char* name;
        std::array<GameIcon, 5> middle;
        std::int32_t bonusRounds;
        Score middleWin;
    };
    for (const Case& c : {
             // Five icons in the middle row, the bonus rounds expected, then the win as the icon's
             // multiple times the default bet of 10. Here the three wilds join the two 0s into
             // five of a kind, 20 * 10 = 200, and also award a round.
             Case{"three wilds then two of icon 0: a bonus round and five of icon 0", {8, 8, 8, 0, 0}, 1, 20 * 10},
             Case{"no run of three either way", {0, 0, 3, 1, 1}, 0, 0},
             Case{"three from the right", {2, 1, 3, 3, 3}, 0, 7 * 10},
             Case{"four from the left with a wild", {4, 8, 4, 4, 0}, 0, 30 * 10},
         }) {
        SCOPED_TRACE(c.name);
        Grid grid = plain();
        std::ranges::copy(c.middle, grid[1].begin());
        // Keep the other lines from paying through the middle row's icons.
        grid[0] = {5, 6, 5, 6, 7};
        grid[2] = {6, 7, 6, 7, 5};
        const Valued valued = value(grid);
        EXPECT_EQ(valued.bonusRounds, c.bonusRounds);
        const PayLineInfo* middle = lineOf(valued, 0);
        // A line that does not pay may have no entry at all, so a missing one counts as a win of
        // 0.
        EXPECT_EQ(middle ? middle->win : 0, c.middleWin);
        if (middle) {
            EXPECT_EQ(middle->items.front().row, 1);
        }
    }
}

TEST(SlotPayLines, TwoWildsStandInButAwardNoBonus) {
    Grid grid = plain();
    // From the left this reads as three of icon 3, multiple 7. From the right, 6 and 5 differ at
    // once, so no second run adds to it.
    grid[1] = {3, 8, 8, 5, 6};
    grid[0] = {5, 6, 7, 6, 7};
    grid[2] = {6, 7, 6, 7, 5};
    const Valued valued = value(grid, 1);
    EXPECT_EQ(valued.bonusRounds, 0);
    const PayLineInfo* middle = lineOf(valued, 0);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->win, 7);
    EXPECT_EQ(middle->items.size(), 3u);
}

TEST(SlotPayLines, AScreenOfTheHighFamilyPaysOnTop) {
    // Icons 5, 6 and 7 mixed over all fifteen cells. The screen entry comes last here and pays 50
    // on each of nine lines: 9 * 50 = 450.
    Grid grid{{{5, 6, 7, 5, 6}, {7, 5, 6, 7, 5}, {6, 7, 5, 6, 7}}};
    const Valued valued = value(grid, 1);
    ASSERT_FALSE(valued.lines.empty());
    EXPECT_EQ(valued.lines.back().line, -1);
    EXPECT_EQ(valued.lines.back().win, 450);
    // A lower bound, because single lines may pay besides the screen.
    EXPECT_GE(valued.total, 50);
    // The same pattern in icons 0, 1 and 2 pays 15 a line: 9 * 15 = 135.
    Grid low{{{0, 1, 2, 0, 1}, {2, 0, 1, 2, 0}, {1, 2, 0, 1, 2}}};
    EXPECT_EQ(value(low, 1).lines.back().win, 135);
}

TEST(SlotPayLines, WildRunsAwardRoundsByTheirLength) {
    // The middle row keeps its 0s, so the wilds are confined to the top and bottom rows.
    Grid grid = filled(0);
    grid[0] = {8, 8, 8, 8, 8};
    grid[2] = {1, 8, 8, 8, 8};
    const Valued valued = value(grid, 1);
    // Top: five wilds (3 rounds and 2000); bottom: four from the right (2); lines 5 and 8 start on the top's wilds.
    const PayLineInfo* top = lineOf(valued, 1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->win, 2000);
    EXPECT_EQ(valued.bonusRounds, 5);
}

// Each byte is one die's face counted from 0, so the sum is both bytes plus 2. 0x0500 is 6 and 1,
// a seven paying 6; 0x0305 is 4 and 6, big paying 2; 0x0303 is a double four, big paying 4.
TEST(SlotDice, SumsAndDoublesDecideTheResultAndThePay) {
    struct Case {
        std::uint16_t value;
        DiceGuess result;
        std::int32_t pay;
    };
    for (const Case& c : {Case{0x0303, kGuessBig, 4}, Case{0x0202, kGuessSmall, 4}, Case{0x0500, kGuessSeven, 6},
                          Case{0x0001, kGuessSmall, 2}, Case{0x0000, kGuessSmall, 4}, Case{0x0305, kGuessBig, 2},
                          Case{0x0203, kGuessSeven, 6}}) {
        SCOPED_TRACE(c.value);
        const DiceResult result = GameAide::GetTypeByDicePoint(c.value);
        EXPECT_EQ(result.result, c.result);
        EXPECT_EQ(result.pay, c.pay);
    }
}

// Three equal icons pay 20 side by side, as in 5, 3, 3, 3, but nothing when split, as in 3, 3, 5,
// 3. Four wilds under the wild's lamp pay nothing either.
TEST(SlotBonus, CentreCellsPayTheLampAndTheirCombinations) {
    struct Case {
        std::array<GameIcon, 4> centre;
        GameIcon lamp;
        std::int32_t multiple;
    };
    for (const Case& c :
         {Case{{5, 3, 3, 3}, 8, 20}, Case{{3, 3, 5, 3}, 8, 0}, Case{{8, 8, 8, 8}, 8, 0}, Case{{1, 2, 3, 4}, 6, 0},
          Case{{1, 1, 2, 3}, 1, 100}, Case{{2, 2, 2, 2}, 2, 540}, Case{{0, 4, 4, 4}, 4, 170}}) {
        SCOPED_TRACE(::testing::PrintToString(c.centre));
        EXPECT_EQ(GameAide::bonusMultiple(c.centre, c.lamp), c.multiple);
    }
    EXPECT_EQ(GameAide::firstLampOf(8), 0);
    // Lamp 23 shows icon 6 too, so firstLampOf has to return the lower of the two indices.
    EXPECT_EQ(GameAide::firstLampOf(6), 11);
    EXPECT_EQ(GameAide::lampIcon(23), 6);
}

} // namespace
