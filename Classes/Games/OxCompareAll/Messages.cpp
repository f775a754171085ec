/*
 * Packs jackpot winners into a message's ten fixed rows, and finds the filled part again by the
 * first zero amount.
 */
#include "Classes/Games/OxCompareAll/Messages.h"

#include <algorithm>

namespace OXTB {

JackpotRows latestRows(std::span<const CajinInfo> winners) {
    JackpotRows rows{};
    const std::size_t count = std::min(winners.size(), kJackpotRows);
    // Of 12 winners, the third to the twelfth are copied, in order.
    std::copy(winners.end() - static_cast<std::ptrdiff_t>(count), winners.end(), rows.begin());
    return rows;
}

// The span points into `rows`, which must outlive it.
std::span<const CajinInfo> listedRows(const JackpotRows& rows) {
    const auto end = std::find_if(rows.begin(), rows.end(), [](const CajinInfo& row) { return row.lScore == 0; });
    return {rows.begin(), end};
}

} // namespace OXTB
