/*
 * Moves a bounded cursor over a buffer to write and read bytes and text fields. Each operation
 * that touches the buffer remembers the position, lets `claim` advance it, and then works at the
 * remembered place. Texts pass through UTF-16 units on their way to and from UTF-8. The two
 * `CVConvt` text functions run through a temporary cursor.
 */
#include "libQuenmarix/Wire/PacketAide.h"

#include "libQuenmarix/Wire/CVConvt.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <algorithm>
#include <cstring>

bool PacketAide::claim(std::size_t count, bool writing) {
    // Comparing with the bytes left avoids the overflow that adding `count` to the position could
    // cause. The position never passes the size, so the subtraction cannot wrap.
    if (m_failed || count > m_size - m_position || (writing && !m_write)) {
        m_failed = true;
        return false;
    }
    m_position += count;
    return true;
}

PacketAide& PacketAide::writeBytes(std::span<const std::uint8_t> bytes) {
    const std::size_t at = m_position;
    // An empty span may hold a null pointer, which `memcpy` must not be given.
    if (claim(bytes.size(), true) && !bytes.empty()) std::memcpy(m_write + at, bytes.data(), bytes.size());
    return *this;
}

PacketAide& PacketAide::writeZeros(std::size_t count) {
    const std::size_t at = m_position;
    if (claim(count, true) && count > 0) std::memset(m_write + at, 0, count);
    return *this;
}

PacketAide& PacketAide::writeUTF16(std::u16string_view text, std::size_t count) {
    const std::size_t at = m_position;
    if (!claim(2 * count, true)) return *this;
    const std::size_t used = std::min(CMUtf8::ucs2_len(text), count);
    for (std::size_t i = 0; i < count; ++i) {
        // "ab" in a field of 4 units gives the bytes 61 00 62 00 and then four zeros.
        const char16_t unit = i < used ? text[i] : u'\0';
        m_write[at + 2 * i] = static_cast<std::uint8_t>(unit & 0xFF);
        m_write[at + 2 * i + 1] = static_cast<std::uint8_t>(unit >> 8);
    }
    return *this;
}

PacketAide& PacketAide::writeText(std::string_view utf8, std::size_t count) {
    std::u16string units = CMUtf8::utf8_ucs2(utf8);
    if (units.size() > count) {
        // With `count` 3, "ab" followed by a surrogate pair is cut to a, b and the high half,
        // which then becomes zero.
        units.resize(count);
        // A high surrogate at the cut would stand alone.
        if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.back() = u'\0';
    }
    return writeUTF16(units, count);
}

std::span<const std::uint8_t> PacketAide::readBytes(std::size_t count) {
    const std::size_t at = m_position;
    if (!claim(count, false)) return {};
    return {m_read + at, count};
}

std::u16string PacketAide::readUTF16(std::size_t count) {
    const std::size_t at = m_position;
    if (!claim(2 * count, false)) return {};
    std::u16string units;
    for (std::size_t i = 0; i < count; ++i) {
        const auto unit = static_cast<char16_t>(m_read[at + 2 * i] | (m_read[at + 2 * i + 1] << 8));
        // The cursor has already passed the whole field, so stopping early does not shift the next
        // read.
        if (unit == u'\0') break;
        units += unit;
    }
    return units;
}

std::string PacketAide::readText(std::size_t count) {
    return CMUtf8::ucs2_utf8(readUTF16(count));
}

PacketAide& PacketAide::skip(std::size_t count) {
    claim(count, false);
    return *this;
}

std::size_t CVConvt::SetValue_String(std::uint8_t* buffer, std::size_t position, std::string_view text,
                                     std::size_t count) {
    // The bound comes from `count` itself, so the caller must guarantee 2 x `count` bytes from
    // `position`.
    PacketAide(std::span(buffer + position, 2 * count)).writeText(text, count);
    return 2 * count;
}

std::string CVConvt::GetValue_String(const std::uint8_t* buffer, std::size_t position, std::size_t count) {
    return PacketAide(std::span<const std::uint8_t>(buffer + position, 2 * count)).readText(count);
}
