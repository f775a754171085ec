/*
 * Turns an XML property list into a `Value` tree. tinyxml2 first builds the whole document, then
 * `convert` walks it recursively and makes each element a map, list, text, boolean or number. A
 * failure at some depth empties the optional at each level above it, so one bad element refuses
 * the whole tree rather than leaving a gap in it.
 */
#include "engine/core/Value.h"

#include <tinyxml2.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

/// The reader itself stops at a depth of a hundred; the tree it gives is bounded tighter, as JSON is.
constexpr int kMaxDepth = 64;

// Gathers six bits per letter and takes a byte off the top once eight are waiting. "TQ==" gives 19
// and 16, so `bits` is 1232 with 12 bits counted; shifted right by 4 that is 77, the letter M, and
// the four bits left over are dropped.
std::optional<std::string> decodeBase64(std::string_view text) {
    constexpr auto kTable = [] {
        std::array<int, 256> table{};
        table.fill(-1);
        const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            table[static_cast<unsigned char>(letters[i])] = i;
        return table;
    }();
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=') break;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        const int digit = kTable[static_cast<unsigned char>(c)];
        if (digit < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return bytes;
}

std::optional<Value> convert(const tinyxml2::XMLElement& element, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view kind = element.Name();
    // Null for an element without text, so an empty `string` reads as "" while an empty `integer`
    // or `real` is refused below.
    const char* text = element.GetText();
    const std::string_view content = text ? text : "";

    if (kind == "dict") {
        Value::Map map;
        for (const auto* key = element.FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) return std::nullopt;
            // Keys and values are siblings in turn. Moving `key` onto its value at the end of the
            // round lets the loop's own step reach the next key.
            const auto* member = key->NextSiblingElement();
            if (!member) return std::nullopt;
            auto value = convert(*member, depth + 1);
            if (!value) return std::nullopt;
            // A repeated key keeps its last value.
            map.insert_or_assign(key->GetText() ? key->GetText() : "", std::move(*value));
            key = member;
        }
        return Value(std::move(map));
    }
    if (kind == "array") {
        Value::List list;
        for (const auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
            auto value = convert(*item, depth + 1);
            if (!value) return std::nullopt;
            list.push_back(std::move(*value));
        }
        return Value(std::move(list));
    }
    if (kind == "string" || kind == "date") return Value(std::string(content));
    if (kind == "true") return Value(true);
    if (kind == "false") return Value(false);
    // A number that does not read gives each fallback back, which is how a damaged one shows.
    if (kind == "integer") {
        const Value number{std::string(content)};
        const std::int64_t integer = number.asInt64(0);
        // "abc" gives 0 and then 1, so it is refused; "12" gives 12 both times.
        if (integer != number.asInt64(1)) return std::nullopt;
        return Value(integer);
    }
    if (kind == "real") {
        const Value number{std::string(content)};
        const double real = number.asDouble(0);
        // This also refuses a NaN, which is unequal even to itself.
        if (real != number.asDouble(1)) return std::nullopt;
        return Value(real);
    }
    if (kind == "data") {
        auto bytes = decodeBase64(content);
        if (!bytes) return std::nullopt;
        return Value(std::move(*bytes));
    }
    return std::nullopt;
}

} // namespace

std::optional<Value> parsePropertyList(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return std::nullopt;
    // The wrapping element is usual but not required.
    if (std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
        // An empty wrapper is a valid list holding null, not a failure.
        if (!root) return Value();
    }
    return convert(*root, 1);
}

} // namespace engine
