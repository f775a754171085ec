/*
 * Scores every outcome of the slot machine from constant tables and pure functions, so the same
 * input gives the same result and nothing is kept between calls. BuildPayLines does the main work:
 * it counts the icons, settles a uniform screen at once, and otherwise reads each pay line as a
 * list of cells and measures runs from its ends. It reports each win as an entry already
 * multiplied by the line bet, and totalWin sums those entries into the amount to pay. The dice and
 * lamp functions stand apart from the grid and work only on their arguments and the tables.
 */
#include "Classes/Games/SlotMachine/GameLogic.h"

#include <algorithm>
#include <numeric>

namespace DAVUDAVOREV {
namespace {

using Rows = std::array<std::array<std::int32_t, kColumns>, kLineCount>;

// One row of the table per line, holding the grid row taken in each column: {0, 1, 2, 1, 0} is a V
// from the top row to the bottom and back.
constexpr Rows kPayLines{{
    {1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2},
    {0, 1, 2, 1, 0},
    {2, 1, 0, 1, 2},
    {0, 0, 1, 0, 0},
    {2, 2, 1, 2, 2},
    {1, 2, 2, 2, 1},
    {1, 0, 0, 0, 1},
}};

using PayTable = std::array<std::int32_t, kIconCount>;
constexpr PayTable kThree{2, 3, 5, 7, 10, 15, 20, 50, 0};
constexpr PayTable kFour{5, 10, 15, 20, 30, 40, 80, 200, 0};
constexpr PayTable kFive{20, 40, 60, 100, 160, 200, 400, 1000, 2000};
constexpr PayTable kScreen{50, 100, 150, 250, 400, 500, 1000, 2500, 5000};

/// A screen of only the three high icons, or of the three low ones, pays this many line bets on top of its lines,
/// and adds this much to the total multiple.
constexpr std::int32_t kHighFamilyWin = 450;
// The win is nine times the multiple (450 = 9 x 50, 135 = 9 x 15), so keep each pair in step when
// changing either.
constexpr std::int32_t kHighFamilyMultiple = 50;
constexpr std::int32_t kLowFamilyWin = 135;
constexpr std::int32_t kLowFamilyMultiple = 15;

constexpr std::array<GameIcon, kLampCount> kLampRing{8, 3, 1, 7, 0, 2, 8, 5, 3, 1, 0, 6,
                                                     8, 4, 2, 0, 3, 5, 8, 4, 1, 0, 2, 6};
constexpr PayTable kBonusTable{2, 50, 10, 20, 50, 70, 100, 200, 0};
constexpr std::int32_t kFourOfAKind = 500;
constexpr std::int32_t kThreeOfAKind = 20;

PayItem itemAt(const Grid& grid, std::int32_t row, std::int32_t column) {
    return {grid[std::size_t(row)][std::size_t(column)], row, column};
}

// Items run from left to right whatever rows the line takes, which lets the run functions treat an
// end of the list as an end of the line. The line index is not checked here.
std::vector<PayItem> lineItems(const Grid& grid, std::int32_t line) {
    std::vector<PayItem> items;
    for (std::int32_t column = 0; column < std::int32_t(kColumns); ++column)
        items.push_back(itemAt(grid, kPayLines[std::size_t(line)][std::size_t(column)], column));
    return items;
}

std::vector<PayItem> allCells(const Grid& grid) {
    std::vector<PayItem> items;
    for (std::int32_t row = 0; row < std::int32_t(kRows); ++row)
        for (std::int32_t column = 0; column < std::int32_t(kColumns); ++column)
            items.push_back(itemAt(grid, row, column));
    return items;
}

/// The cells from one end of a line that show the icon or the wild, up to the first other icon.
std::vector<PayItem> runOf(const std::vector<PayItem>& items, GameIcon icon, bool fromLeft) {
    std::vector<PayItem> run;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PayItem& item = items[fromLeft ? i : items.size() - 1 - i];
        if (item.icon != icon && item.icon != kWild) break;
        run.push_back(item);
    }
    return run;
}

std::size_t wildRun(const std::vector<PayItem>& items, bool fromLeft) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[fromLeft ? i : items.size() - 1 - i].icon != kWild) break;
        ++count;
    }
    return count;
}

// Runs shorter than three pay nothing.
std::int32_t payFor(GameIcon icon, std::size_t run) {
    switch (run) {
    case 5: return kFive[std::size_t(icon)];
    case 4: return kFour[std::size_t(icon)];
    case 3: return kThree[std::size_t(icon)];
    default: return 0;
    }
}

} // namespace

Grid gridOf(const std::array<GameIcon, kCells>& icons) {
    Grid grid{};
    for (std::size_t cell = 0; cell < kCells; ++cell)
        grid[cell / kColumns][cell % kColumns] = icons[cell];
    return grid;
}

std::array<GameIcon, kCells> cellsOf(const Grid& grid) {
    std::array<GameIcon, kCells> icons{};
    for (std::size_t cell = 0; cell < kCells; ++cell)
        icons[cell] = grid[cell / kColumns][cell % kColumns];
    return icons;
}

GameAide& GameAide::getInstance() {
    static GameAide aide;
    return aide;
}

// An index out of range is clamped to the first or last line instead of failing.
const std::array<std::int32_t, kColumns>& GameAide::payLine(std::int32_t line) {
    return kPayLines[std::size_t(std::clamp(line, 0, kLineCount - 1))];
}

std::int32_t GameAide::BuildPayLines(const Grid& grid, Score lineBet, std::vector<PayLineInfo>& lines,
                                     std::int32_t& bonusRounds) const {
    lines.clear();
    bonusRounds = 0;
    std::int32_t total = 0;

    std::array<std::int32_t, kIconCount> count{};
    // Values that are not icons are left out, since the value is used as an index; a grid holding
    // one can therefore never count as a full screen.
    for (const auto& row : grid)
        for (GameIcon icon : row)
            if (isIcon(icon)) ++count[std::size_t(icon)];

    for (GameIcon icon = 0; icon < kIconCount; ++icon) {
        if (count[std::size_t(icon)] != std::int32_t(kCells)) continue;
        const auto k = std::size_t(icon);
        // The extra entry carries only what the nine lines below leave unpaid. For icon 0 at line
        // bet 1 it is 9 x (50 - 20) = 270, the lines add 9 x 20 = 180, and the sum is 450, or 9 x
        // 50.
        lines.push_back({PayLineInfo::kWholeScreen, kLineCount * lineBet * (kScreen[k] - kFive[k]), allCells(grid)});
        for (std::int32_t line = 0; line < kLineCount; ++line)
            lines.push_back({line, kFive[k] * lineBet, lineItems(grid, line)});
        // Nine lines of five wilds at three rounds each.
        if (icon == kWild) bonusRounds = 27;
        return kScreen[k];
    }

    const std::int32_t wilds = count[std::size_t(kWild)];
    if (wilds >= 3) {
        for (std::int32_t line = 0; line < kLineCount; ++line) {
            const std::vector<PayItem> items = lineItems(grid, line);
            const std::size_t fromLeft = wildRun(items, true);
            if (fromLeft == 5) {
                total += kFive[std::size_t(kWild)];
                bonusRounds += 3;
                lines.push_back({line, kFive[std::size_t(kWild)] * lineBet, items});
            } else if (fromLeft == 4) {
                bonusRounds += 2;
            } else if (fromLeft == 3) {
                bonusRounds += 1;
            } else {
                // The right end matters only when the left run is under three: with five columns,
                // two separate runs of three cannot fit.
                const std::size_t fromRight = wildRun(items, false);
                if (fromRight == 4)
                    bonusRounds += 2;
                else if (fromRight == 3)
                    bonusRounds += 1;
            }
        }
    }

    bool anyRun = false;
    for (GameIcon icon = 0; icon < kWild; ++icon)
        anyRun = anyRun || wilds + count[std::size_t(icon)] >= 3;
    // With three wilds or more this test always passes, so leaving here skips no wild win. A
    // screen of one family passes too, as 15 cells shared by three icons give one of them at least
    // five.
    if (!anyRun) return total;

    for (GameIcon icon = 0; icon < kWild; ++icon) {
        if (count[std::size_t(icon)] == 0) continue;
        // Each icon is tried on every line, so one line can pay twice: 0 0 wild 1 1 pays three of
        // icon 0 from the left and three of icon 1 from the right, sharing the wild, for 2 + 3 =
        // 5.
        for (std::int32_t line = 0; line < kLineCount; ++line) {
            const std::vector<PayItem> items = lineItems(grid, line);
            const auto fits = [icon](const PayItem& item) { return item.icon == icon || item.icon == kWild; };
            if (!fits(items.front()) && !fits(items.back())) continue;
            std::vector<PayItem> run = runOf(items, icon, true);
            if (run.size() < 3) run = runOf(items, icon, false);
            if (run.size() < 3) continue;
            // A run of wilds alone belongs to no icon; without this, each icon present in the grid
            // would claim it.
            if (std::ranges::all_of(run, [](const PayItem& item) { return item.icon == kWild; })) continue;
            const std::int32_t pay = payFor(icon, run.size());
            total += pay;
            lines.push_back({line, pay * lineBet, std::move(run)});
        }
    }

    // A wild anywhere breaks the sum, so it does not stand in for a family member here.
    if (count[5] + count[6] + count[7] == std::int32_t(kCells)) {
        lines.push_back({PayLineInfo::kWholeScreen, kHighFamilyWin * lineBet, allCells(grid)});
        total += kHighFamilyMultiple;
    }
    if (count[0] + count[1] + count[2] == std::int32_t(kCells)) {
        lines.push_back({PayLineInfo::kWholeScreen, kLowFamilyWin * lineBet, allCells(grid)});
        total += kLowFamilyMultiple;
    }
    return total;
}

Score GameAide::totalWin(const std::vector<PayLineInfo>& lines) {
    return std::accumulate(lines.begin(), lines.end(), Score{0},
                           [](Score sum, const PayLineInfo& line) { return sum + line.win; });
}

// Each die is stored one below its face, hence the + 2. Bytes 2 and 5 make 9, big at 2 times;
// bytes 2 and 2 make 6, small at 4 times for the pair. Seven is odd, so it is never a pair.
DiceResult GameAide::GetTypeByDicePoint(std::uint16_t value) {
    const int first = value & 0xFF;
    const int second = value >> 8;
    const int sum = first + second + 2;
    const std::int32_t doubled = first == second ? 4 : 2;
    if (sum < 7) return {kGuessSmall, doubled};
    if (sum == 7) return {kGuessSeven, 6};
    return {kGuessBig, doubled};
}

GameIcon GameAide::lampIcon(std::int32_t lamp) {
    // The second remainder brings negative lamps into range: -1 becomes 23.
    return kLampRing[std::size_t(((lamp % kLampCount) + kLampCount) % kLampCount)];
}

std::int32_t GameAide::firstLampOf(GameIcon icon) {
    for (std::int32_t lamp = 0; lamp < kLampCount; ++lamp)
        if (kLampRing[std::size_t(lamp)] == icon) return lamp;
    return -1;
}

std::int32_t GameAide::bonusMultiple(const std::array<GameIcon, kCentreCells>& centre, GameIcon lamp) {
    if (!isIcon(lamp) || !areIcons(centre)) return 0;
    std::array<std::int32_t, kIconCount> count{};
    for (GameIcon icon : centre)
        ++count[std::size_t(icon)];
    // Only cells equal to the lamp's icon count; a wild does not stand in for it.
    std::int32_t multiple = kBonusTable[std::size_t(lamp)] * count[std::size_t(lamp)];
    // The extra for equal cells does not depend on the lamp, and wilds are left out of it. At most
    // one icon can fill three of the four cells, so the search stops at the first.
    for (GameIcon icon = 0; icon < kWild; ++icon) {
        if (count[std::size_t(icon)] == 4) {
            multiple += kFourOfAKind;
            break;
        }
        if (count[std::size_t(icon)] == 3) {
            // Centre cells 1 and 2 are the second and the third.
            if (centre[1] == centre[2]) multiple += kThreeOfAKind;
            break;
        }
    }
    return multiple;
}

} // namespace DAVUDAVOREV
