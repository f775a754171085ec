/*
 * Turns a score into indexes of chip values, either many chips from the largest down or a single
 * one.
 */
#include "Classes/Games/BankerTable/ChipSplit.h"

#include <algorithm>

namespace BANKER {

std::vector<std::size_t> splitChips(Score score, std::span<const Score> values, std::size_t limit) {
    std::vector<std::size_t> chips;
    for (std::size_t index = values.size(); index-- > 0 && score > 0 && chips.size() < limit;) {
        const Score value = values[index];
        if (value <= 0) continue;
        const Score count = score / value;
        const auto drawn = static_cast<std::size_t>(std::min<Score>(count, static_cast<Score>(limit - chips.size())));
        // With values 1, 10, 100 and score 230, this appends 2, 2 and then 1, 1, 1, which leaves 0
        // and ends the loop.
        chips.insert(chips.end(), drawn, index);
        score -= count * value;
    }
    return chips;
}

std::size_t chipFor(Score score, std::span<const Score> values) {
    for (std::size_t index = 0; index < values.size(); ++index)
        if (values[index] >= score) return index;
    return 0;
}

} // namespace BANKER
