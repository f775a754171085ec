#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstddef>
#include <vector>

namespace BANKER {

/// The bets of one round: per area everybody's total and the player's own, and the most the player may stake.
/// Areas are counted from 0 here; each table maps its own area numbers onto them.
class BetBook {
public:
    explicit BetBook(std::size_t areas) : m_all(areas, 0), m_own(areas, 0) {}

    std::size_t areaCount() const { return m_all.size(); }
    void clear();
    /// Somebody's bet; the player's own counts in both totals.
    void addOther(std::size_t area, Score score);
    void addOwn(std::size_t area, Score score);
    void setAll(std::size_t area, Score score);
    /// The player's own total alone, as a table that takes back or restakes bets tells it.
    void setOwn(std::size_t area, Score score);

    Score all(std::size_t area) const { return area < m_all.size() ? m_all[area] : 0; }
    Score own(std::size_t area) const { return area < m_own.size() ? m_own[area] : 0; }
    Score allSum() const;
    Score ownSum() const;

    Score ownMaximum() const { return m_ownMaximum; }
    void setOwnMaximum(Score score) { m_ownMaximum = score; }

private:
    std::vector<Score> m_all;
    std::vector<Score> m_own;
    Score m_ownMaximum = 0;
};

/// What a banker seat may cover at a table that pays every bet at most `multiple` times.
struct CapRule {
    Score multiple = 1;
    /// Nobody sits as banker: the banker's room and the area limit are left out.
    bool noBanker = false;
    Score bankerScore = 0;
    Score areaLimit = 0;
};

/// The most the player may still stake this round, never below 0: the banker's room after every bet at its highest
/// multiple, the player's own room likewise, and the area limit.
Score betCap(const BetBook& book, const CapRule& rule);

} // namespace BANKER
