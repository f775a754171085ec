#pragma once

#include "libQuenmarix/Wire/TextCodec.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace storage {

/// The longest prefix of `text` that fits a zero-terminated field of `capacity` bytes without splitting a UTF-8
/// character. Every kept text goes through this, so a reader that copies it into its own array never sees a broken
/// sequence or a missing terminator.
inline std::string clipUtf8(std::string_view text, std::size_t capacity) {
    if (capacity == 0) return {};
    return std::string(CMUtf8::utf8_cut(text.substr(0, text.find('\0')), capacity - 1));
}

/// The first `chars` characters of a UTF-8 text (all of it when it is shorter).
inline std::string_view prefixChars(std::string_view text, std::size_t chars) {
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < chars; ++count) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

} // namespace storage
