#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The three text forms that meet in the client: UTF-8 inside the process, GBK where old texts arrive, and UTF-16
/// units in the servers' fixed text fields. All functions are pure and any thread may call them.
///
/// UTF-16 here is a sequence of `char16_t` units that ends at the first zero unit or with the sequence. Surrogate pairs
/// are joined and split in both directions; a lone surrogate and malformed UTF-8 become U+FFFD, so what is sent or
/// shown is always well formed.
class CMUtf8 {
public:
    /// One call of the system's converter (iconv) between two named code sets ("gbk", "gb2312", "utf-8",
    /// "UTF-16LE", ...). Empty when the converter cannot be opened or the input is not valid in `from`, or cannot be
    /// expressed in `to`.
    static std::optional<std::string> code_convert(const char* from, const char* to, std::string_view input);

    /// GBK to UTF-8. A text that is not valid GBK comes back unchanged.
    static std::string gbk_utf8(std::string_view gbk);
    static std::string a2u(std::string_view gbk) { return gbk_utf8(gbk); }
    /// UTF-8 to GBK. A text that GBK cannot hold comes back unchanged.
    static std::string utf8_gbk(std::string_view utf8);
    static std::string u2a(std::string_view utf8) { return utf8_gbk(utf8); }
    /// GB2312 to UTF-8 in place; 0 on success, -1 (text untouched) when it is not valid GB2312.
    static int GBKToUTF8(std::string& text);
    /// GBK straight to UTF-16 units; unchanged bytes widened one by one when the text is not valid GBK.
    static std::u16string a2l(std::string_view gbk);

    /// UTF-8 to UTF-16 units, directly, so that every character survives (not only those that GBK has).
    static std::u16string utf8_ucs2(std::string_view utf8);
    static std::u16string u2l(std::string_view utf8) { return utf8_ucs2(utf8); }
    /// UTF-16 units to UTF-8, up to the first zero unit or `count` units, whichever comes first.
    static std::string ucs2_utf8(std::u16string_view units, std::size_t count = std::u16string_view::npos);
    static std::string l2u(std::u16string_view units) { return ucs2_utf8(units); }

    /// Characters of a UTF-8 text: its bytes that are not continuation bytes.
    static std::size_t utf8_len(std::string_view utf8);
    /// Units before the first zero unit.
    static std::size_t ucs2_len(std::u16string_view units);
    /// Byte order over the shorter length; on an equal prefix the longer text is greater.
    static int utf8_cmp(std::string_view a, std::string_view b);
    /// The longest prefix of `utf8` of at most `bytes` bytes that does not end inside a character.
    static std::string_view utf8_cut(std::string_view utf8, std::size_t bytes);

    /// Widens each byte to a unit with sign extension, as a signed narrow character converts: bytes 128-255 become
    /// 65,408-65,535. Only for old texts that were stored that way.
    static std::u16string CreateTCHARWithString(std::string_view text);

    /// Decodes the character at the start of `utf8` into `unit`; returns the bytes used (0 for an empty text). A
    /// malformed or incomplete sequence uses one byte and gives U+FFFD; a character beyond U+FFFF gives U+FFFD too
    /// (use `utf8_ucs2` for whole texts, which makes surrogate pairs).
    static std::size_t utf8_ucs2_one(std::string_view utf8, char16_t& unit);
    /// Appends the UTF-8 form of one unit (a surrogate on its own becomes U+FFFD); returns the bytes written.
    static std::size_t ucs2_utf8_one(char16_t unit, std::string& out);
};

/// UTF-8 to GB2312 and back; nothing when the text is not valid in the source or cannot be written in the target.
std::optional<std::string> u2g(std::string_view utf8);
std::optional<std::string> g2u(std::string_view gb2312);
/// UTF-16LE bytes (an odd last byte is ignored) to UTF-8.
std::string unicode_to_utf8(std::span<const std::uint8_t> bytes);
/// UTF-8 to UTF-16LE bytes, with a terminating zero unit.
std::vector<std::uint8_t> utf8_to_unicode(std::string_view utf8);

/// Decodes one code point from the start of `utf8`, advancing it. Malformed input gives U+FFFD and consumes one byte.
char32_t decodeUtf8(std::string_view& utf8);
/// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(char32_t codePoint, std::string& out);
