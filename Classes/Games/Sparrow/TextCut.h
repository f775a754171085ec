#pragma once

#include <string>
#include <string_view>

namespace XZDDSPARROW {

/// The longest start of a UTF-8 `text` that fits in `maxBytes` and ends on a character boundary.
inline std::string_view cutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

/// A seat's name: one of ten bytes or more shows its first whole characters within ten bytes, then "...".
inline std::string seatName(std::string_view nickname) {
    constexpr std::size_t kShown = 10;
    if (nickname.size() < kShown) return std::string(nickname);
    return std::string(cutUtf8(nickname, kShown)) + "...";
}

} // namespace XZDDSPARROW
