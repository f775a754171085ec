/*
 * Builds a reply by growing one byte vector: every append method writes at its end and returns the
 * packet, so calls chain in wire order. Nothing records where a field begins, so the order and
 * types of the calls alone fix the layout.
 */
#pragma once

#include "libQuenmarix/Wire/Record.h"
#include "libQuenmarix/Wire/TextCodec.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace standin {

/// A reply put together from records, plain numbers, text fields and raw bytes, little-endian with no gaps.
class Packet {
public:
    // The argument's type sets the width: a `std::uint16_t` of 0x1234 adds 0x34 then 0x12, while a
    // plain `int` of the same value adds four bytes. Types that are not arithmetic go through
    // `encodeRecord`.
    template <class T> Packet& append(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            auto bits = static_cast<std::make_unsigned_t<T>>(value);
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
                if constexpr (sizeof(T) > 1) bits >>= 8;
            }
        } else {
            const auto bytes = encodeRecord(value);
            m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        }
        return *this;
    }
    template <class R> Packet& appendList(std::span<const R> records) {
        for (const R& record : records)
            append(record);
        return *this;
    }
    Packet& appendBytes(std::span<const std::uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    /// A field of `units` UTF-16 units.
    Packet& appendText(std::string_view utf8, std::size_t units) {
        const std::size_t at = m_bytes.size();
        // Grows first, since growing may move the storage that the span points into. The new bytes
        // start as zero.
        m_bytes.resize(at + 2 * units);
        PacketAide(std::span(m_bytes).subspan(at)).writeText(utf8, units);
        return *this;
    }
    /// A UTF-16 text that runs to the end, with its terminating zero unit.
    Packet& appendTrailingText(std::string_view utf8) {
        const std::u16string units = CMUtf8::utf8_ucs2(utf8);
        const std::size_t at = m_bytes.size();
        // One unit more than the text: "ab" takes 6 bytes.
        m_bytes.resize(at + 2 * (units.size() + 1));
        PacketAide(std::span(m_bytes).subspan(at)).writeUTF16(units, units.size() + 1);
        return *this;
    }

    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    operator std::span<const std::uint8_t>() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace standin
