#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace storage {

/// The longest prefix of `text` that fits a zero-terminated field of `capacity` bytes without splitting a UTF-8
/// character. Every kept text goes through this, so a reader that copies it into its own array never sees a broken
/// sequence or a missing terminator.
inline std::string clipUtf8(std::string_view text, std::size_t capacity) {
    if (capacity == 0) return {};
    std::size_t end = text.find('\0');
    if (end == std::string_view::npos) end = text.size();
    if (end <= capacity - 1) return std::string(text.substr(0, end));
    end = capacity - 1;
    // Step back over continuation bytes to the start of the character that would be cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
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
