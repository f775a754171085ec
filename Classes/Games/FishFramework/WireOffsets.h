#pragma once

// Little-endian integers at byte offsets, for the records that are read and written by offset as a whole.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace fish {

template <class T> T readAt(std::span<const std::uint8_t> data, std::size_t at) {
    using Bits = std::make_unsigned_t<T>;
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<Bits>(bits | Bits(data[at + i]) << (8 * i));
    return static_cast<T>(bits);
}

template <class T> void writeAt(std::span<std::uint8_t> data, std::size_t at, T value) {
    using Bits = std::make_unsigned_t<T>;
    const Bits bits = static_cast<Bits>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        data[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace fish
