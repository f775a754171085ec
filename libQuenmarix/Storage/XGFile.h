#pragma once

#include "libQuenmarix/Storage/UDValue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The private data file's encoding, and the reader of the masked key-value resource that names the log-on server.
///
/// Integers are 4 bytes, most significant first; floats and doubles are their IEEE bits, least significant byte
/// first. Each byte of a number is masked by its position in the number; the bytes of a text are masked by a counter
/// that runs from the text's last byte towards its first. The masks are part of the format: changing one makes every
/// stored file unreadable.
namespace XGFile {

/// Nested vectors and maps deeper than this are taken as damage.
inline constexpr int kMaxDepth = 16;

/// Reads one file's bytes. Every length and count is bounded by the bytes left, so a damaged file cannot make it
/// allocate or loop more than its size allows; after the first failure every read fails.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<std::uint8_t> readByte();
    std::optional<std::int32_t> readInt();
    std::optional<float> readFloat();
    std::optional<double> readDouble();
    /// The unmasked bytes of a text; empty for a length below 1.
    std::optional<std::string> readString();
    std::optional<UDValue::Vector> readValueVector(int depth = 0);
    std::optional<UDValue::Map> readValueMap(int depth = 0);
    std::optional<UDValue::IntKeyMap> readValueMapIntKey(int depth = 0);
    /// The payload of a value of the given type byte.
    std::optional<UDValue> readValue(std::uint8_t type, int depth = 0);

    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool failed() const { return m_failed; }

private:
    std::optional<std::string_view> take(std::size_t count);
    std::optional<std::size_t> readCount(std::size_t smallestItem);

    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

/// Appends the encoding of values to a buffer.
class Writer {
public:
    void saveByte(std::uint8_t value);
    void saveInt(std::int32_t value);
    void saveFloat(float value);
    void saveDouble(double value);
    void saveString(std::string_view text);
    void saveValueVector(const UDValue::Vector& vector);
    void saveValueMap(const UDValue::Map& map);
    void saveValueMapIntKey(const UDValue::IntKeyMap& map);
    /// The type byte, then the payload.
    void saveValue(const UDValue& value);

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// The key-value lines of "um.bin"-style bytes: byte 0 masks every later byte; then "key:value" lines.
UDValue::Map parseMapText(std::string_view bytes);
/// The same for a resource; an empty map when it is missing or empty.
UDValue::Map parseMapFile(std::string_view path);
/// The masked form that `parseMapText` reads, for the tools that write the resource.
std::string makeMapText(const std::vector<std::pair<std::string, std::string>>& lines, std::uint8_t mask);

/// Writes `content` to a temporary file beside `path`, flushes it to the disk and renames it, so that a crash leaves
/// either the old file or the new one. The file is readable by its owner alone.
bool writeOwnerOnlyAtomically(const std::filesystem::path& path, std::string_view content);

} // namespace XGFile
