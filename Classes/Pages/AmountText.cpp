/*
 * Converts between amounts and the text that pages show for them.
 */
#include "Classes/Pages/AmountText.h"

#include <fmt/format.h>

#include <limits>

namespace pages {

std::string formatWan(Score amount) {
    constexpr Score kFrom = 100000;
    if (amount < kFrom) return fmt::format("{}", amount);
    return fmt::format("{}万", amount / 10000);
}

Score leadingInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Score value = 0;
    constexpr Score kMax = std::numeric_limits<Score>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Checked before multiplying, so the value itself never overflows. A negative text that is
        // too long gives the smallest value instead.
        if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<Score>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace pages
