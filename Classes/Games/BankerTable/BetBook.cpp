/*
 * Bets add into per-area totals, the player's own into both lists, and betCap turns the sums of
 * those lists into the stake still open.
 */
#include "Classes/Games/BankerTable/BetBook.h"

#include "libQuenmarix/Wire/Saturating.h"

#include <algorithm>

namespace BANKER {

// The own maximum is left as it was; only the bets go.
void BetBook::clear() {
    std::ranges::fill(m_all, 0);
    std::ranges::fill(m_own, 0);
}

void BetBook::addOther(std::size_t area, Score score) {
    if (area < m_all.size()) m_all[area] = addScore(m_all[area], score);
}

void BetBook::addOwn(std::size_t area, Score score) {
    if (area >= m_own.size()) return;
    m_own[area] = addScore(m_own[area], score);
    m_all[area] = addScore(m_all[area], score);
}

void BetBook::setAll(std::size_t area, Score score) {
    if (area < m_all.size()) m_all[area] = score;
}

void BetBook::setOwn(std::size_t area, Score score) {
    if (area < m_own.size()) m_own[area] = score;
}

Score BetBook::allSum() const {
    Score sum = 0;
    for (const Score score : m_all)
        sum = addScore(sum, score);
    return sum;
}

Score BetBook::ownSum() const {
    Score sum = 0;
    for (const Score score : m_own)
        sum = addScore(sum, score);
    return sum;
}

Score betCap(const BetBook& book, const CapRule& rule) {
    // A multiple below 1 counts as 1, which also keeps the divisions below from dividing by zero.
    const Score multiple = std::max<Score>(rule.multiple, 1);
    // Room is counted at the highest payout until the final division: maximum 1000, multiple 3 and
    // 100 staked leave 700, so 233.
    Score own = subScore(book.ownMaximum(), mulScore(multiple, book.ownSum()));
    if (rule.noBanker) return std::max<Score>(own / multiple, 0);
    if (rule.areaLimit < own / multiple) own = mulScore(multiple, rule.areaLimit);
    const Score banker = subScore(rule.bankerScore, mulScore(multiple, book.allSum()));
    return std::max<Score>(std::min(banker, own) / multiple, 0);
}

} // namespace BANKER
