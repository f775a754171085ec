#include "libQuenmarix/Wire/TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t value) {
    return value >= 0xD800 && value <= 0xDFFF;
}

} // namespace

char32_t decodeUtf8(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        utf8.remove_prefix(1);
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || utf8.size() < length) {
        utf8.remove_prefix(1);
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) {
            utf8.remove_prefix(1);
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms and encoded surrogates are refused, so that no two byte sequences mean one text.
    if (value < minimum || value > 0x10FFFF || isSurrogate(value)) {
        utf8.remove_prefix(1);
        return kReplacement;
    }
    utf8.remove_prefix(length);
    return value;
}

void appendUtf8(char32_t codePoint, std::string& out) {
    if (isSurrogate(codePoint) || codePoint > 0x10FFFF) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::optional<std::string> CMUtf8::code_convert(const char* from, const char* to, std::string_view input) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

    std::string output(input.size() * 2 + 8, '\0');
    // iconv's interface is not const-correct; it only reads the input.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    while (true) {
        char* out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        written = output.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno != E2BIG) return std::nullopt;
        output.resize(output.size() * 2);
    }
    // Flush any shift state; the code sets used here have none, but the call is cheap.
    char* out = output.data() + written;
    std::size_t outLeft = output.size() - written;
    if (iconv(converter, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}

std::string CMUtf8::gbk_utf8(std::string_view gbk) {
    return code_convert("gbk", "utf-8", gbk).value_or(std::string(gbk));
}

std::string CMUtf8::utf8_gbk(std::string_view utf8) {
    return code_convert("utf-8", "gbk", utf8).value_or(std::string(utf8));
}

int CMUtf8::GBKToUTF8(std::string& text) {
    auto converted = code_convert("gb2312", "utf-8", text);
    if (!converted) return -1;
    text = std::move(*converted);
    return 0;
}

std::u16string CMUtf8::a2l(std::string_view gbk) {
    std::u16string units;
    if (const auto bytes = code_convert("gbk", "UTF-16LE", gbk)) {
        units.reserve(bytes->size() / 2);
        for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
            units += static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                           (static_cast<unsigned char>((*bytes)[i + 1]) << 8));
        }
    } else {
        for (const char byte : gbk)
            units += static_cast<char16_t>(static_cast<unsigned char>(byte));
    }
    return units;
}

std::u16string CMUtf8::utf8_ucs2(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t codePoint = decodeUtf8(utf8);
        if (codePoint >= 0x10000) {
            const char32_t offset = codePoint - 0x10000;
            units += static_cast<char16_t>(0xD800 + (offset >> 10));
            units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            units += static_cast<char16_t>(codePoint);
        }
    }
    return units;
}

std::string CMUtf8::ucs2_utf8(std::u16string_view units, std::size_t count) {
    units = units.substr(0, std::min(count, units.size()));
    units = units.substr(0, ucs2_len(units));
    std::string out;
    out.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            appendUtf8(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00), out);
            ++i;
        } else {
            appendUtf8(unit, out);
        }
    }
    return out;
}

std::size_t CMUtf8::utf8_len(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::size_t CMUtf8::ucs2_len(std::u16string_view units) {
    const std::size_t zero = units.find(u'\0');
    return zero == std::u16string_view::npos ? units.size() : zero;
}

int CMUtf8::utf8_cmp(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        const auto left = static_cast<unsigned char>(a[i]);
        const auto right = static_cast<unsigned char>(b[i]);
        if (left != right) return left < right ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view CMUtf8::utf8_cut(std::string_view utf8, std::size_t bytes) {
    if (utf8.size() <= bytes) return utf8;
    std::size_t end = bytes;
    // Step back over continuation bytes to the lead of the character that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

std::size_t CMUtf8::utf8_ucs2_one(std::string_view utf8, char16_t& unit) {
    if (utf8.empty()) return 0;
    const std::size_t before = utf8.size();
    const char32_t codePoint = decodeUtf8(utf8);
    unit = codePoint > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(codePoint);
    return before - utf8.size();
}

std::size_t CMUtf8::ucs2_utf8_one(char16_t unit, std::string& out) {
    const std::size_t before = out.size();
    appendUtf8(unit, out);
    return out.size() - before;
}

std::u16string CMUtf8::CreateTCHARWithString(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (const char byte : text)
        units += static_cast<char16_t>(static_cast<std::int16_t>(static_cast<signed char>(byte)));
    return units;
}

std::optional<std::string> u2g(std::string_view utf8) {
    return CMUtf8::code_convert("utf-8", "gb2312", utf8);
}

std::optional<std::string> g2u(std::string_view gb2312) {
    return CMUtf8::code_convert("gb2312", "utf-8", gb2312);
}

std::string unicode_to_utf8(std::span<const std::uint8_t> bytes) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return CMUtf8::ucs2_utf8(units);
}

std::vector<std::uint8_t> utf8_to_unicode(std::string_view utf8) {
    const std::u16string units = CMUtf8::utf8_ucs2(utf8);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * units.size() + 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}
