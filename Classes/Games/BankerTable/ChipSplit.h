#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <cstddef>
#include <span>
#include <vector>

namespace BANKER {

/// The most chips drawn for one bet; the totals stay exact whatever the bet.
inline constexpr std::size_t kMaxChipsPerBet = 200;

/// A bet as chips, greedily from the largest value of `values` (ascending) down: the indexes of the chips drawn.
/// A remainder below the smallest value is not drawn, and no more than `limit` chips are.
std::vector<std::size_t> splitChips(Score score, std::span<const Score> values, std::size_t limit = kMaxChipsPerBet);

/// The index of the first value that is at least `score`, 0 when none is: the picture of a chip that stands for
/// the score.
std::size_t chipFor(Score score, std::span<const Score> values);

} // namespace BANKER
