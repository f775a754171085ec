#include "libQuenmarix/Wire/Scrambler.h"

#include "libQuenmarix/Wire/Md5.h"
#include "libQuenmarix/Wire/TextCodec.h"
#include "libQuenmarix/Wire/Utilities.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::size_t kWordsPerBlock = 8;
constexpr std::size_t kDigitsPerWord = 8;

/// An odd multiplier and an offset make a permutation of the byte values.
constexpr std::array<std::uint8_t, 256> kMap = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i * 167 + 89);
    return table;
}();

constexpr std::array<std::uint8_t, 256> kUnmap = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[kMap[i]] = static_cast<std::uint8_t>(i);
    return table;
}();

std::string mapBytes(std::string_view text, const std::array<std::uint8_t, 256>& table) {
    std::string out(text);
    for (char& byte : out)
        byte = static_cast<char>(table[static_cast<std::uint8_t>(byte)]);
    return out;
}

std::optional<std::uint16_t> hexWord(std::string_view digits) {
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

std::string CQZEncrypt::MD5Encrypt(std::string_view text) {
    const MD5 digest(text);
    std::string text32;
    for (const std::uint8_t byte : digest.digest())
        text32 += fmt::format("{:02X}", byte);
    return text32;
}

std::optional<std::string> CQZEncrypt::XorEncrypt(std::string_view text, std::size_t room) {
    const std::u16string units = CMUtf8::utf8_ucs2(text);
    if (units.size() > 0xFFFF) return std::nullopt;
    const std::size_t words = (units.size() + 1 + kWordsPerBlock - 1) / kWordsPerBlock * kWordsPerBlock;
    if (words * kDigitsPerWord + 1 > room) return std::nullopt;
    std::string out;
    out.reserve(words * kDigitsPerWord);
    for (std::size_t i = 0; i < words; ++i) {
        const auto key = static_cast<std::uint16_t>(getRandom(0, 0x10000));
        const std::uint16_t word = i == 0              ? static_cast<std::uint16_t>(units.size())
                                   : i <= units.size() ? static_cast<std::uint16_t>(units[i - 1])
                                                       : static_cast<std::uint16_t>(getRandom(0, 0x10000));
        out += fmt::format("{:04X}{:04X}", key, static_cast<std::uint16_t>(word ^ key));
    }
    return out;
}

std::optional<std::string> CQZEncrypt::XorCrevasse(std::string_view scrambled, std::size_t room) {
    if (scrambled.size() < kWordsPerBlock * kDigitsPerWord || scrambled.size() % kDigitsPerWord != 0) {
        return std::nullopt;
    }
    std::vector<std::uint16_t> words;
    for (std::size_t at = 0; at < scrambled.size(); at += kDigitsPerWord) {
        const auto key = hexWord(scrambled.substr(at, 4));
        const auto mixed = hexWord(scrambled.substr(at + 4, 4));
        if (!key || !mixed) return std::nullopt;
        words.push_back(static_cast<std::uint16_t>(*key ^ *mixed));
    }
    const std::size_t length = words[0];
    if ((length + 1 + kWordsPerBlock - 1) / kWordsPerBlock * kWordsPerBlock != words.size()) return std::nullopt;
    const std::u16string units(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(length));
    std::string text = CMUtf8::ucs2_utf8(units);
    if (text.size() + 1 > room) return std::nullopt;
    return text;
}

std::string CQZEncrypt::MapEncrypt(std::string_view text) {
    return mapBytes(text, kMap);
}

std::string CQZEncrypt::MapCrevasse(std::string_view text) {
    return mapBytes(text, kUnmap);
}
