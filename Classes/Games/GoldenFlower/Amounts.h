#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <limits>

namespace SANSHUN {

// Amounts come from the server as whole 64-bit numbers; sums and products of them saturate rather than overflow.

constexpr Score addAmounts(Score a, Score b) {
    Score sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Score>::max() : std::numeric_limits<Score>::min();
}

constexpr Score subAmounts(Score a, Score b) {
    Score difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Score>::max() : std::numeric_limits<Score>::min();
}

constexpr Score mulAmounts(Score a, Score b) {
    Score product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Score>::max() : std::numeric_limits<Score>::min();
}

} // namespace SANSHUN
