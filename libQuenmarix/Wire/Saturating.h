#pragma once

#include "libQuenmarix/Wire/Record.h"

#include <limits>

// Sums, differences and products of scores a server sent: they stop at the limits of a score instead of wrapping.

constexpr Score addScore(Score a, Score b) {
    Score sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Score>::max() : std::numeric_limits<Score>::min();
}

constexpr Score subScore(Score a, Score b) {
    Score difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Score>::max() : std::numeric_limits<Score>::min();
}

constexpr Score mulScore(Score a, Score b) {
    Score product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Score>::min() : std::numeric_limits<Score>::max();
}
