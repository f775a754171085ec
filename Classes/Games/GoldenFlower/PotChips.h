#pragma once

#include "engine/core/Geometry.h"
#include "libQuenmarix/Wire/Record.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace SANSHUN {

/// The pot's chips, by denomination: 1, 10, 100, 1000 and 10000 cells.
class PotCounts {
public:
    static constexpr std::size_t kDenominations = 5;
    using Counts = std::array<Score, kDenominations>;

    /// `amount` in chips, largest first; what is less than one cell is not drawn.
    static Counts split(Score amount, Score cell);
    /// The denomination (1-5) whose chip stands for a seat's total.
    static int denominationOf(Score total, Score cell);

    /// Adds the chips of `amount`, then makes one carry: the lowest full count below the largest denomination
    /// gives ten chips for one of the next, going on upward while that fills the next.
    void add(Score amount, Score cell);
    void clear() { m_counts = {}; }
    const Counts& counts() const { return m_counts; }
    void setCounts(const Counts& counts) { m_counts = counts; }

private:
    Counts m_counts{};
};

/// The chips in the middle of the table: one stack a denomination, at most `kMaxDrawn` chips high, whatever the
/// counts.
class PotChips {
public:
    static constexpr Score kMaxDrawn = 50;
    static constexpr float kStackStep = 5;

    /// The stacks stand at `positions` on `parent`.
    void attach(engine::Node* parent, std::array<engine::Vec2, PotCounts::kDenominations> positions, int z);
    void add(Score amount, Score cell);
    void clear();
    const PotCounts& counts() const { return m_counts; }
    std::size_t drawn() const { return m_chips.size(); }

private:
    void redraw(Score cell);

    engine::Node* m_parent = nullptr;
    std::array<engine::Vec2, PotCounts::kDenominations> m_positions{};
    int m_z = 0;
    PotCounts m_counts;
    std::vector<engine::Node*> m_chips;
};

} // namespace SANSHUN
