/*
 * Keeps a pot as counts of five chip denominations and draws them as stacks. Index k stands for
 * chips of 10^k cells in the counts, the positions and the pictures alike. `PotCounts` does the
 * arithmetic without touching the scene; `PotChips` adds to it and then rebuilds its nodes from
 * the counts.
 */
#include "Classes/Games/GoldenFlower/PotChips.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "libQuenmarix/Wire/Saturating.h"

#include <fmt/format.h>

namespace SANSHUN {

namespace {

constexpr Score kCarry = 10;
constexpr float kTitleSize = 22;

Score cells(std::size_t denomination) {
    Score value = 1;
    for (std::size_t i = 0; i < denomination; ++i)
        value *= 10;
    return value;
}

} // namespace

// With a cell of 10, an amount of 12345 gives one chip of 10000, two of 1000, three of 100 and
// four of 10, so the counts are {4, 3, 2, 1, 0} and the last 5 is dropped. A cell or amount of
// zero or less gives no chips, which also keeps the division from a zero value.
PotCounts::Counts PotCounts::split(Score amount, Score cell) {
    Counts counts{};
    if (cell <= 0 || amount <= 0) return counts;
    Score rest = amount;
    for (std::size_t k = kDenominations; k-- > 0;) {
        const Score value = mulScore(cells(k), cell);
        counts[k] = rest / value;
        rest %= value;
    }
    return counts;
}

// With a cell of 10, a total of 99 gives 1, 100 gives 2, and 100000 or more gives 5.
int PotCounts::denominationOf(Score total, Score cell) {
    if (cell <= 0) cell = 1;
    for (int k = 1; k < static_cast<int>(kDenominations); ++k)
        if (total < mulScore(cells(static_cast<std::size_t>(k)), cell)) return k;
    return static_cast<int>(kDenominations);
}

void PotCounts::add(Score amount, Score cell) {
    const Counts added = split(amount, cell);
    Score sum = 0;
    for (const Score count : m_counts)
        sum = addScore(sum, count);
    if (sum == 0) {
        m_counts = added;
        return;
    }
    for (std::size_t k = 0; k < kDenominations; ++k)
        m_counts[k] = addScore(m_counts[k], added[k]);
    // {10, 9, 0, 0, 0} becomes {0, 10, 0, 0, 0} and then {0, 0, 1, 0, 0}. Full counts apart from
    // that run wait for a later add: {12, 0, 12, 0, 0} ends as {2, 1, 12, 0, 0}, so a count below
    // ten is not guaranteed.
    for (std::size_t k = 0; k + 1 < kDenominations; ++k) {
        if (m_counts[k] < kCarry) continue;
        // One carry, from the lowest full count, going on upward only while it fills the next.
        for (std::size_t up = k; up + 1 < kDenominations && m_counts[up] >= kCarry; ++up) {
            m_counts[up] -= kCarry;
            ++m_counts[up + 1];
            if (up + 1 == kDenominations - 1) break;
        }
        break;
    }
}

void PotChips::attach(engine::Node* parent, std::array<engine::Vec2, PotCounts::kDenominations> positions, int z) {
    m_parent = parent;
    m_positions = positions;
    m_z = z;
}

void PotChips::add(Score amount, Score cell) {
    m_counts.add(amount, cell);
    redraw(cell);
}

void PotChips::clear() {
    m_counts.clear();
    for (engine::Node* chip : m_chips)
        chip->removeFromParent();
    m_chips.clear();
}

void PotChips::redraw(Score cell) {
    for (engine::Node* chip : m_chips)
        chip->removeFromParent();
    m_chips.clear();
    // Without a parent the counts are still kept, but nothing is drawn.
    if (!m_parent) return;
    for (std::size_t k = 0; k < PotCounts::kDenominations; ++k) {
        // A huge pot keeps its counts but draws a stack of bounded height.
        const Score shown = std::min(m_counts.counts()[k], kMaxDrawn);
        for (Score i = 0; i < shown; ++i) {
            auto chip = engine::ui::Button::create(fmt::format("res/bombGoldFlower_{}.png", k + 1));
            chip->setTitleText(fmt::format("{}", mulScore(cells(k), cell)));
            chip->setTitleFontSize(kTitleSize);
            chip->setTouchEnabled(false);
            chip->setPosition(m_positions[k] + engine::Vec2{0, kStackStep * static_cast<float>(i)});
            m_parent->addChild(chip, m_z);
            m_chips.push_back(chip.get());
        }
    }
}

} // namespace SANSHUN
