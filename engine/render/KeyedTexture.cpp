/*
 * Reads and writes keyed textures: a little-endian header, then zlib-compressed RGBA pixels with a
 * key stream XORed over them. Encoding compresses, takes the checksum and applies the stream;
 * decoding runs the same steps backwards, and one `KeyStream` serves both because XOR undoes
 * itself. The process-wide key sits in atomics, but the encoder and decoder take theirs as an
 * argument and never read it.
 */
#include "engine/render/KeyedTexture.h"

#include "engine/core/Value.h"

#include <zlib.h>

#include <atomic>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kMagic = "QXKT";
constexpr std::uint8_t kVersion = 1;
// Magic at 0, version at 4, three zero bytes, then 32-bit words: width at 8, height at 12, density
// at 16, payload length at 20 and checksum at 24.
constexpr std::size_t kHeaderSize = 28;
// Bounds what a header can make the decoder allocate: 16384 x 16384 x 4 bytes is 1 GiB, which
// still fits a 32-bit size.
constexpr std::uint32_t kMaxSide = 16384;
/// Mixed into the key so that a key of zeros still gives a stream.
constexpr std::array<std::uint32_t, 4> kSalt{0x51584B54, 0x9E3779B9, 0x7F4A7C15, 0x85EBCA6B};
// Part of the format: another count shifts the whole stream, and files already written no longer
// decode.
constexpr int kDiscardedWords = 8;

// Each word is atomic by itself, the four together are not, so the key has to be set before other
// threads ask for it.
std::array<std::atomic<std::uint32_t>, 4> g_key{};

// Put together byte by byte, so neither the host's byte order nor alignment matters: 00 04 00 00
// reads as 1024. The caller makes sure that four bytes are there.
std::uint32_t readLittleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

void appendLittleEndian32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t crcOf(const void* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

// The whole text has to be one number that fits 32 bits: "12x", "-1" and "4294967296" give null.
// `from_chars` does not take a 0x prefix, so it is cut off first.
std::optional<std::uint32_t> parseWord(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

KeyStream::KeyStream(const TextureKey& key) {
    for (std::size_t i = 0; i < 4; ++i)
        m_state[i] = key[i] ^ kSalt[i];
    // A state of zeros would stay zero for ever, as shifts, XORs and rotations of zero give zero,
    // and the stream would change nothing.
    if (m_state == std::array<std::uint32_t, 4>{}) m_state[0] = 1;
    for (int i = 0; i < kDiscardedWords; ++i)
        next();
}

// xoshiro128**: cheap, and the same few lines in the pack builder's encoder.
std::uint32_t KeyStream::next() {
    auto& s = m_state;
    const std::uint32_t result = std::rotl(s[1] * 5, 7) * 9;
    // Taken before `s[1]` changes. The lines below build on one another's results, so their order
    // is part of the format too.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

// Spends each word from its low byte up, on any host. After 6 bytes, two of the second word are
// left for the next call, so splitting the data over calls gives the same result as one call.
void KeyStream::apply(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) {
        if (m_left == 0) {
            m_word = next();
            m_left = 4;
        }
        byte ^= static_cast<std::uint8_t>(m_word & 0xFF);
        m_word >>= 8;
        --m_left;
    }
}

void setTextureKey(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const std::array words{a, b, c, d};
    for (std::size_t i = 0; i < 4; ++i)
        g_key[i].store(words[i], std::memory_order_relaxed);
}

TextureKey textureKey() {
    TextureKey key;
    for (std::size_t i = 0; i < 4; ++i)
        key[i] = g_key[i].load(std::memory_order_relaxed);
    return key;
}

std::optional<TextureKey> parseTextureKey(const Value& setting) {
    TextureKey key{};
    if (setting.isList()) {
        const auto& list = setting.asList();
        if (list.size() != 4) return std::nullopt;
        for (std::size_t i = 0; i < 4; ++i) {
            if (!list[i].isNumber()) return std::nullopt;
            // A number that comes back as the fallback of -1 is turned down by the range check
            // below.
            const std::int64_t word = list[i].asInt64(-1);
            if (word < 0 || word > std::int64_t(UINT32_MAX)) return std::nullopt;
            key[i] = static_cast<std::uint32_t>(word);
        }
        return key;
    }
    if (!setting.isString()) return std::nullopt;
    const std::string text = setting.asString();
    // Tried before the split into words, where 32 digits in a row would be one number too large
    // for `parseWord`.
    if (text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); })) {
        // Eight hex digits always fit a word, so the result is used unchecked. The first eight
        // make `key[0]`.
        for (std::size_t i = 0; i < 4; ++i)
            key[i] = *parseWord("0x" + text.substr(i * 8, 8));
        return key;
    }
    std::size_t count = 0;
    std::size_t at = 0;
    // A run of spaces and commas parts words just as a single one does: "1, 2 0x10,4" gives 1, 2,
    // 16 and 4.
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" ,", at);
        if (start == std::string::npos) break;
        // The last word has no separator after it; `min` turns the search's `npos` into the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of(" ,", start), text.size());
        const auto word = parseWord(std::string_view(text).substr(start, end - start));
        // A fifth word stops here, before it is written past the array.
        if (!word || count == 4) return std::nullopt;
        key[count++] = *word;
        at = end;
    }
    if (count != 4) return std::nullopt;
    return key;
}

bool isKeyedTexture(std::string_view bytes) {
    return bytes.starts_with(kMagic);
}

std::optional<Image> decodeKeyedTexture(std::string_view bytes, const TextureKey& key) {
    // The size is tested first, so that the reads of the header stay inside `bytes`.
    if (bytes.size() < kHeaderSize || !isKeyedTexture(bytes) || bytes[4] != char(kVersion)) return std::nullopt;
    const std::uint32_t width = readLittleEndian32(bytes, 8);
    const std::uint32_t height = readLittleEndian32(bytes, 12);
    const std::uint32_t density = readLittleEndian32(bytes, 16);
    const std::uint32_t length = readLittleEndian32(bytes, 20);
    const std::uint32_t crc = readLittleEndian32(bytes, 24);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // Has to match exactly: a file cut short or with bytes after the payload is refused.
    if (length != bytes.size() - kHeaderSize) return std::nullopt;

    std::vector<std::uint8_t> compressed(bytes.begin() + kHeaderSize, bytes.end());
    KeyStream(key).apply(compressed);
    // A wrong key shows here, before anything is inflated.
    if (crcOf(compressed.data(), compressed.size()) != crc) return std::nullopt;

    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    // Stored in thousandths: 1500 means 1.5 pixels a unit, and 0 stands for the default of 1.
    image.pixelsPerUnit = density == 0 ? 1.0f : float(density) / 1000;
    image.pixels.resize(std::size_t(width) * height * 4);
    // Goes in as the room in the buffer and comes out as the bytes written. Data that inflates to
    // less than the header's size passes `uncompress`, so the result is compared as well.
    uLongf size = static_cast<uLongf>(image.pixels.size());
    if (uncompress(image.pixels.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        size != image.pixels.size())
        return std::nullopt;
    return image;
}

std::string encodeKeyedTexture(const Image& image, const TextureKey& key) {
    if (image.isEmpty() || image.pixels.size() != std::size_t(image.width) * image.height * 4) return {};
    // The most that zlib can need; `compress2` then lowers `size` to what it used, and the buffer
    // is cut to that.
    uLongf size = compressBound(static_cast<uLong>(image.pixels.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, image.pixels.data(), static_cast<uLong>(image.pixels.size()), 9) != Z_OK)
        return {};
    compressed.resize(size);
    // Has to come before the stream is applied, since the decoder checks the bytes after taking it
    // off.
    const std::uint32_t crc = crcOf(compressed.data(), compressed.size());
    KeyStream(key).apply(compressed);

    std::string out(kMagic);
    out.push_back(char(kVersion));
    out.append(3, '\0');
    appendLittleEndian32(out, static_cast<std::uint32_t>(image.width));
    appendLittleEndian32(out, static_cast<std::uint32_t>(image.height));
    appendLittleEndian32(out, static_cast<std::uint32_t>(std::lround(image.pixelsPerUnit * 1000)));
    appendLittleEndian32(out, static_cast<std::uint32_t>(compressed.size()));
    appendLittleEndian32(out, crc);
    out.append(reinterpret_cast<const char*>(compressed.data()), compressed.size());
    return out;
}

} // namespace engine
