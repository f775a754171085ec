#pragma once

// How the service replies are read; shared by the files that handle them.

#include "libQuenmarix/Wire/Record.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace logon {

/// A record whose numbers end at `numbersEnd`: refused when shorter than that, its text completed with zeros when
/// the server sent less, and cut at the record's size when it sent more.
template <class R> inline std::optional<R> decodeHead(std::span<const std::uint8_t> data, std::size_t numbersEnd) {
    if (data.size() < numbersEnd) return std::nullopt;
    return decodeAtMost<R>(data.first(std::min(data.size(), R::kSize)));
}

template <std::size_t N>
inline void copyUnits(const std::array<std::uint8_t, 2 * N>& bytes, std::array<char16_t, N>& units) {
    for (std::size_t i = 0; i < N; ++i) {
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
}

template <std::size_t N> inline std::string unitsText(const std::array<char16_t, N>& units) {
    return CMUtf8::ucs2_utf8(std::u16string_view(units.data(), N));
}

/// A narrow text that ends at its first zero byte or with the payload.
inline std::string narrowText(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

} // namespace logon
