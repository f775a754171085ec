#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

/// Little-endian values at an explicit byte position. No state and no bounds: the caller has sized the buffer, as the
/// frame header does. Each setter returns the number of bytes written.
struct CVConvt {
    template <class T> static T load(const std::uint8_t* buffer, std::size_t position) {
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<Unsigned>(buffer[position + i]) << (8 * i);
        return static_cast<T>(value);
    }
    template <class T> static std::size_t store(std::uint8_t* buffer, std::size_t position, T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            buffer[position + i] = static_cast<std::uint8_t>(bits & 0xFF);
            if constexpr (sizeof(T) > 1) bits >>= 8;
        }
        return sizeof(T);
    }

    static std::size_t SetValue_WORD(std::uint8_t* buffer, std::size_t position, std::uint16_t value) {
        return store(buffer, position, value);
    }
    static std::uint16_t GetValue_WORD(const std::uint8_t* buffer, std::size_t position) {
        return load<std::uint16_t>(buffer, position);
    }
    static std::size_t SetValue_int(std::uint8_t* buffer, std::size_t position, std::int32_t value) {
        return store(buffer, position, value);
    }
    static std::size_t SetValue_long(std::uint8_t* buffer, std::size_t position, std::int32_t value) {
        return store(buffer, position, value);
    }
    static std::int32_t GetValue_int(const std::uint8_t* buffer, std::size_t position) {
        return load<std::int32_t>(buffer, position);
    }
    static std::size_t SetValue_longlong(std::uint8_t* buffer, std::size_t position, std::int64_t value) {
        return store(buffer, position, value);
    }
    static std::int64_t GetValue_longlong(const std::uint8_t* buffer, std::size_t position) {
        return load<std::int64_t>(buffer, position);
    }
    static std::size_t SetValue_byte(std::uint8_t* buffer, std::size_t position, std::uint8_t value) {
        buffer[position] = value;
        return 1;
    }
    static std::size_t SetValue_boolean(std::uint8_t* buffer, std::size_t position, bool value) {
        buffer[position] = value ? 1 : 0;
        return 1;
    }
    static std::uint8_t getValue_byte(const std::uint8_t* buffer, std::size_t position) { return buffer[position]; }

    /// A fixed text field of `count` UTF-16LE units from UTF-8 `text`, as `PacketAide::writeText` writes it.
    static std::size_t SetValue_String(std::uint8_t* buffer, std::size_t position, std::string_view text,
                                       std::size_t count);
    /// The text of a field of `count` units, as UTF-8; it ends at the first zero unit or with the field.
    static std::string GetValue_String(const std::uint8_t* buffer, std::size_t position, std::size_t count);
};
