/*
 * Reads and writes the masked binary form of typed values, converts masked key and value text, and
 * replaces files atomically. `readValue` and `saveValue` are the centre: each picks the routine
 * for a type, and the container routines call back into them for every element. The reader draws
 * its bytes through `take`, whose failure flag stays set, so one bad length or type ends the whole
 * read. Both sides must agree on byte order, masks and type numbers, or existing files can no
 * longer be read.
 */
#include "libQuenmarix/Storage/XGFile.h"

#include <bit>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace XGFile {
namespace {

// Applied to an integer's bytes from the highest down; the same XOR masks and unmasks.
constexpr std::array<std::uint8_t, 4> kIntMask{0x5A, 0xC3, 0x1F, 0x88};
// Applied to a real's bytes from the lowest up; a float uses the first four.
constexpr std::array<std::uint8_t, 8> kRealMask{0x3D, 0x96, 0xE1, 0x4B, 0x72, 0xAF, 0x08, 0xD5};
/// The text counter starts here at the last byte, falls by one per byte and starts again after 0.
constexpr unsigned kTextMaskStart = 0xA7;

std::uint8_t textMask(std::size_t fromEnd) {
    // The modulus is one more than the start so that 0 takes its turn: distance 167 gives 0 and
    // distance 168 gives 0xA7 again.
    return static_cast<std::uint8_t>(kTextMaskStart - fromEnd % (kTextMaskStart + 1));
}

void maskText(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counted from the end, so the masks depend on the length: three bytes get 0xA5, 0xA6 and
        // 0xA7. A second pass restores the text.
        text[i] = static_cast<char>(static_cast<std::uint8_t>(text[i]) ^ textMask(text.size() - 1 - i));
    }
}

/// C++20 has no `optional::transform`.
template <class T, class F> auto map(std::optional<T> value, F function) -> std::optional<decltype(function(*value))> {
    // A failed read passes through untouched, and `function` runs only on a real value.
    if (!value) return std::nullopt;
    return function(std::move(*value));
}

} // namespace

std::optional<std::string_view> Reader::take(std::size_t count) {
    // Comparing with what remains avoids a sum that could overflow. After one failure even a
    // request that would fit gets nothing.
    if (m_failed || count > remaining()) {
        m_failed = true;
        return std::nullopt;
    }
    const std::string_view bytes = m_bytes.substr(m_position, count);
    m_position += count;
    return bytes;
}

std::optional<std::size_t> Reader::readCount(std::size_t smallestItem) {
    const auto count = readInt();
    if (!count || *count < 0) {
        m_failed = true;
        return std::nullopt;
    }
    const auto wanted = static_cast<std::size_t>(*count);
    // Dividing avoids the overflow a product could have. With 12 bytes left and at least 5 per
    // entry, a count of 3 fails at once, before memory is set aside for it.
    if (smallestItem > 0 && wanted > remaining() / smallestItem) {
        m_failed = true;
        return std::nullopt;
    }
    return wanted;
}

std::optional<std::uint8_t> Reader::readByte() {
    return map(take(1), [](std::string_view bytes) { return static_cast<std::uint8_t>(bytes[0]); });
}

std::optional<std::int32_t> Reader::readInt() {
    const auto bytes = take(4);
    if (!bytes) return std::nullopt;
    std::uint32_t value = 0;
    // Integers are stored highest byte first, the reverse of the reals below.
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | (static_cast<std::uint8_t>((*bytes)[i]) ^ kIntMask[i]);
    return static_cast<std::int32_t>(value);
}

std::optional<float> Reader::readFloat() {
    const auto bytes = take(4);
    if (!bytes) return std::nullopt;
    std::uint32_t bits = 0;
    // The XOR yields an int; casting it back to a byte lets the braces accept it without a
    // narrowing error.
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::uint32_t{static_cast<std::uint8_t>(static_cast<std::uint8_t>((*bytes)[i]) ^ kRealMask[i])}
                << (8 * i);
    // The bit pattern is carried over as it is, so negative zero, for example, survives.
    return std::bit_cast<float>(bits);
}

std::optional<double> Reader::readDouble() {
    const auto bytes = take(8);
    if (!bytes) return std::nullopt;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{static_cast<std::uint8_t>(static_cast<std::uint8_t>((*bytes)[i]) ^ kRealMask[i])}
                << (8 * i);
    return std::bit_cast<double>(bits);
}

std::optional<std::string> Reader::readString() {
    const auto length = readInt();
    if (!length) return std::nullopt;
    // A zero or negative length is an empty text, not a failure, and takes no further bytes.
    if (*length < 1) return std::string();
    const auto bytes = take(static_cast<std::size_t>(*length));
    if (!bytes) return std::nullopt;
    std::string text(*bytes);
    maskText(text);
    return text;
}

// One unreadable element discards the whole vector, and through the callers every container around
// it.
std::optional<UDValue::Vector> Reader::readValueVector(int depth) {
    const auto count = readCount(1); // every element has at least its type byte
    if (!count) return std::nullopt;
    UDValue::Vector vector;
    // Bounded by the bytes left, since `readCount` has checked the count against them.
    vector.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) {
        const auto type = readByte();
        auto value = type ? readValue(*type, depth + 1) : std::nullopt;
        if (!value) return std::nullopt;
        vector.push_back(std::move(*value));
    }
    return vector;
}

std::optional<UDValue::Map> Reader::readValueMap(int depth) {
    const auto count = readCount(5); // a key's length and a type byte
    if (!count) return std::nullopt;
    UDValue::Map map;
    for (std::size_t i = 0; i < *count; ++i) {
        auto key = readString();
        const auto type = key ? readByte() : std::nullopt;
        auto value = type ? readValue(*type, depth + 1) : std::nullopt;
        if (!value) return std::nullopt;
        // When a key occurs twice, the later entry wins.
        map.insert_or_assign(std::move(*key), std::move(*value));
    }
    return map;
}

std::optional<UDValue::IntKeyMap> Reader::readValueMapIntKey(int depth) {
    // Four bytes for the integer key and one for the type.
    const auto count = readCount(5);
    if (!count) return std::nullopt;
    UDValue::IntKeyMap map;
    for (std::size_t i = 0; i < *count; ++i) {
        const auto key = readInt();
        const auto type = key ? readByte() : std::nullopt;
        auto value = type ? readValue(*type, depth + 1) : std::nullopt;
        if (!value) return std::nullopt;
        map.insert_or_assign(*key, std::move(*value));
    }
    return map;
}

// The caller has already read the type byte, so only the content is taken here.
std::optional<UDValue> Reader::readValue(std::uint8_t type, int depth) {
    // Each nested container adds one to the depth; the limit keeps crafted or damaged nesting from
    // exhausting the call stack.
    if (depth > kMaxDepth) {
        m_failed = true;
        return std::nullopt;
    }
    switch (static_cast<UDValue::Type>(type)) {
    case UDValue::Type::None: return UDValue();
    case UDValue::Type::Byte: return map(readByte(), &UDValue::byte);
    case UDValue::Type::Integer: return map(readInt(), [](std::int32_t value) { return UDValue(value); });
    case UDValue::Type::Float: return map(readFloat(), [](float value) { return UDValue(value); });
    case UDValue::Type::Double: return map(readDouble(), [](double value) { return UDValue(value); });
    // Any byte but 0 reads as true, although the writer produces only 0 and 1.
    case UDValue::Type::Boolean: return map(readByte(), [](std::uint8_t value) { return UDValue(value != 0); });
    case UDValue::Type::String: return map(readString(), [](std::string value) { return UDValue(std::move(value)); });
    case UDValue::Type::Vector:
        return map(readValueVector(depth), [](UDValue::Vector value) { return UDValue(std::move(value)); });
    case UDValue::Type::Map:
        return map(readValueMap(depth), [](UDValue::Map value) { return UDValue(std::move(value)); });
    case UDValue::Type::IntKeyMap:
        return map(readValueMapIntKey(depth), [](UDValue::IntKeyMap value) { return UDValue(std::move(value)); });
    }
    // Reached by a type number without a case, such as 10. Its length is unknown, so nothing after
    // it could be read either.
    m_failed = true;
    return std::nullopt;
}

void Writer::saveByte(std::uint8_t value) {
    m_bytes.push_back(static_cast<char>(value));
}

void Writer::saveInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The shifts run 24, 16, 8, 0. The value 1 is written as 5A C3 1F 89.
    for (std::size_t i = 0; i < 4; ++i)
        saveByte(static_cast<std::uint8_t>(bits >> (24 - 8 * i)) ^ kIntMask[i]);
}

void Writer::saveFloat(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        saveByte(static_cast<std::uint8_t>(bits >> (8 * i)) ^ kRealMask[i]);
}

void Writer::saveDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i)
        saveByte(static_cast<std::uint8_t>(bits >> (8 * i)) ^ kRealMask[i]);
}

void Writer::saveString(std::string_view text) {
    // The length stands before the text, because the reader needs it to unmask from the end.
    saveInt(static_cast<std::int32_t>(text.size()));
    std::string masked(text);
    maskText(masked);
    m_bytes += masked;
}

void Writer::saveValueVector(const UDValue::Vector& vector) {
    saveInt(static_cast<std::int32_t>(vector.size()));
    for (const UDValue& value : vector)
        saveValue(value);
}

void Writer::saveValueMap(const UDValue::Map& map) {
    saveInt(static_cast<std::int32_t>(map.size()));
    // The map iterates in key order, so equal maps give equal bytes.
    for (const auto& [key, value] : map) {
        saveString(key);
        saveValue(value);
    }
}

void Writer::saveValueMapIntKey(const UDValue::IntKeyMap& map) {
    saveInt(static_cast<std::int32_t>(map.size()));
    for (const auto& [key, value] : map) {
        saveInt(key);
        saveValue(value);
    }
}

void Writer::saveValue(const UDValue& value) {
    // The type goes first because the reader chooses its routine by it. A new type needs a case
    // here and in `readValue`; otherwise the two lose step with each other.
    saveByte(static_cast<std::uint8_t>(value.getType()));
    switch (value.getType()) {
    case UDValue::Type::None: break;
    case UDValue::Type::Byte: saveByte(static_cast<std::uint8_t>(value.asInt())); break;
    case UDValue::Type::Integer: saveInt(value.asInt()); break;
    // The detour through double loses nothing, since every float fits a double exactly.
    case UDValue::Type::Float: saveFloat(static_cast<float>(value.asDouble())); break;
    case UDValue::Type::Double: saveDouble(value.asDouble()); break;
    case UDValue::Type::Boolean: saveByte(value.asBool() ? 1 : 0); break;
    case UDValue::Type::String: saveString(value.asString()); break;
    case UDValue::Type::Vector: saveValueVector(value.asVector()); break;
    case UDValue::Type::Map: saveValueMap(value.asMap()); break;
    case UDValue::Type::IntKeyMap: saveValueMapIntKey(value.asIntKeyMap()); break;
    }
}

UDValue::Map parseMapText(std::string_view bytes) {
    UDValue::Map map;
    if (bytes.empty()) return map;
    // The first byte is not text: it is the mask for all the bytes after it.
    const auto mask = static_cast<std::uint8_t>(bytes[0]);
    std::string key;
    std::string value;
    bool inValue = false;
    const auto endLine = [&] {
        // A line lacking a key or a value is dropped, and a repeated key keeps its last value.
        if (!key.empty() && !value.empty()) map.insert_or_assign(key, UDValue(value));
        key.clear();
        value.clear();
        inValue = false;
    };
    for (const char masked : bytes.substr(1)) {
        // Unmasked before the comparisons, so separators are recognised in the plain text: `a:b:c`
        // gives key `a` with value `bc`.
        const char c = static_cast<char>(static_cast<std::uint8_t>(masked) ^ mask);
        if (c == '\n') {
            endLine();
        } else if (c == ':') {
            inValue = true; // every colon is dropped, so a value loses any it held
        } else {
            (inValue ? value : key).push_back(c);
        }
    }
    // Takes in a last line that has no newline at its end.
    endLine();
    return map;
}

// Counterpart of `parseMapText`. Keys and values come back unchanged only if they are not empty
// and hold neither a colon nor a newline.
std::string makeMapText(const std::vector<std::pair<std::string, std::string>>& lines, std::uint8_t mask) {
    std::string plain;
    for (const auto& [key, value] : lines)
        plain += key + ":" + value + "\n";
    std::string bytes(1, static_cast<char>(mask));
    for (const char c : plain)
        bytes.push_back(static_cast<char>(static_cast<std::uint8_t>(c) ^ mask));
    return bytes;
}

bool writeOwnerOnlyAtomically(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    // The error is left unchecked, because opening the file below fails if the directory is not
    // there.
    std::filesystem::create_directories(path.parent_path(), error);
    // Lying beside the target keeps the rename within one directory. The name is fixed, so writers
    // of the same path must take turns.
    const std::filesystem::path temporary = path.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to `open` counts only for a newly created file; this also covers a leftover
    // one.
    bool written = ::fchmod(fd, 0600) == 0;
    for (std::size_t done = 0; written && done < content.size();) {
        // A write may take only part of the content, so the loop goes on from where it stopped.
        const ssize_t count = ::write(fd, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 is treated as failure, which keeps the loop from running forever.
        written = count > 0;
        if (written) done += static_cast<std::size_t>(count);
    }
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    written = written && ::fsync(fd) == 0;
    // `close` stands first so that it runs even after a failed write.
    written = ::close(fd) == 0 && written;
    // A failed write skips the rename, so the target keeps its former content.
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace XGFile
