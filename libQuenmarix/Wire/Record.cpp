/*
 * Holds the record code that needs no template: texts of open length, raw bytes and the stop on a
 * wrong declaration. The message functions grow the buffer first, then write into the new tail
 * through a temporary cursor.
 */
#include "libQuenmarix/Wire/Record.h"

#include "libQuenmarix/Wire/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::string WireReader::trailingText(std::size_t maxUnits) {
    const std::size_t units = std::min(remaining() / 2, maxUnits);
    std::string text = m_cursor.readText(units);
    // Leaves nothing unread: 7 remaining bytes give at most 3 units, and the odd byte is skipped
    // here.
    m_cursor.skip(remaining());
    return text;
}

void WireReader::bytes(std::span<std::uint8_t> out) {
    const auto in = m_cursor.readBytes(out.size());
    if (in.size() == out.size()) {
        std::copy(in.begin(), in.end(), out.begin());
    } else {
        // A failed read returns an empty span, so the output is zeroed instead of keeping old
        // values.
        std::fill(out.begin(), out.end(), 0);
    }
}

WireMessage& WireMessage::appendText(std::string_view utf8, std::size_t units) {
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + 2 * units);
    PacketAide(std::span(m_bytes).subspan(at)).writeText(utf8, units);
    return *this;
}

WireMessage& WireMessage::appendTrailingText(std::string_view utf8) {
    const std::u16string units = CMUtf8::utf8_ucs2(utf8);
    const std::size_t at = m_bytes.size();
    // One extra unit holds the terminating zero: "ab" takes 6 bytes.
    m_bytes.resize(at + 2 * (units.size() + 1));
    PacketAide(std::span(m_bytes).subspan(at)).writeUTF16(units, units.size() + 1);
    return *this;
}

[[noreturn]] void wire_detail::reportWrongSize(const char* record, std::size_t declared, std::size_t measured) {
    std::fprintf(stderr, "wire record %s declares %zu bytes but its fields cover %zu\n", record, declared, measured);
    std::abort();
}
