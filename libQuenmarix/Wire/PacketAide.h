#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// A cursor over a caller's buffer that writes or reads little-endian fields one after another, with no gaps.
///
/// It is bounded: an operation that would pass the end of the buffer touches nothing, marks the cursor failed and
/// (when reading) gives zero; from then on every operation fails. A reply reader therefore reads the whole record and
/// tests `failed()` once, before it changes any state. A cursor made over a read-only buffer fails every write.
class PacketAide {
public:
    explicit PacketAide(std::span<std::uint8_t> buffer)
        : m_write(buffer.data()), m_read(buffer.data()), m_size(buffer.size()) {}
    explicit PacketAide(std::span<const std::uint8_t> buffer) : m_read(buffer.data()), m_size(buffer.size()) {}

    PacketAide& writeByte(std::uint32_t value) { return put<std::uint8_t>(static_cast<std::uint8_t>(value)); }
    /// The low 16 bits: 70,000 is written as 4,464.
    PacketAide& write2Byte(std::uint32_t value) { return put<std::uint16_t>(static_cast<std::uint16_t>(value)); }
    PacketAide& write4Byte(std::uint32_t value) { return put<std::uint32_t>(value); }
    PacketAide& write8Byte(std::int64_t value) { return put<std::int64_t>(value); }
    PacketAide& writeBytes(std::span<const std::uint8_t> bytes);
    PacketAide& writeZeros(std::size_t count);
    /// A fixed text field of `count` UTF-16LE units: the units before the first zero, at most `count` of them, then
    /// zero units up to `count`. A text of `count` units or more fills the field and has no terminating zero.
    /// The cursor always moves by 2 x `count` bytes.
    PacketAide& writeUTF16(std::u16string_view text, std::size_t count);
    /// The same field from a UTF-8 text. A character that does not fit whole is left out (a surrogate pair is
    /// never split).
    PacketAide& writeText(std::string_view utf8, std::size_t count);

    std::uint8_t readByte() { return get<std::uint8_t>(); }
    std::uint16_t read2Byte() { return get<std::uint16_t>(); }
    std::uint32_t read4Byte() { return get<std::uint32_t>(); }
    std::int64_t read8Byte() { return get<std::int64_t>(); }
    /// The next `count` bytes in place; empty on failure.
    std::span<const std::uint8_t> readBytes(std::size_t count);
    /// A field of `count` units: the units before the first zero unit (a full field needs no terminator).
    std::u16string readUTF16(std::size_t count);
    /// The same field converted to UTF-8.
    std::string readText(std::size_t count);
    PacketAide& skip(std::size_t count);

    template <class T> PacketAide& put(T value);
    template <class T> T get();

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_size - m_position; }
    bool failed() const { return m_failed; }
    /// Marks the cursor failed, as a check of a read value does.
    void fail() { m_failed = true; }

private:
    /// Reserves `count` bytes, or fails.
    bool claim(std::size_t count, bool writing);

    std::uint8_t* m_write = nullptr;
    const std::uint8_t* m_read = nullptr;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    bool m_failed = false;
};

template <class T> PacketAide& PacketAide::put(T value) {
    const std::size_t at = m_position;
    if (!claim(sizeof(T), true)) return *this;
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        m_write[at + i] = static_cast<std::uint8_t>(bits & 0xFF);
        if constexpr (sizeof(T) > 1) bits >>= 8;
    }
    return *this;
}

template <class T> T PacketAide::get() {
    const std::size_t at = m_position;
    if (!claim(sizeof(T), false)) return T{};
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::make_unsigned_t<T>>(m_read[at + i]) << (8 * i);
    return static_cast<T>(bits);
}
