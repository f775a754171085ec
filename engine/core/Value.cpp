/*
 * Implements the typed reads of `Value` and the loading of trees from text. Each read looks at the
 * type held in the variant, converts where it can and otherwise gives the caller's fallback, while
 * lookups that find nothing return a reference to a shared constant. `loadValue` fetches a
 * resource and hands its text to `parseValue`, which picks the JSON or the property list parser.
 */
#include "engine/core/Value.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// These are returned by reference when there is nothing to point at, so lookups can be chained
// without a check at each step.
const Value kNull;
const Value::List kNoList;
const Value::Map kNoMap;

// Succeeds only if the whole text is a number once spaces at the ends are gone: " 12 " gives 12,
// "12px" nothing. A number too large for 64 bits gives nothing as well.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // `std::from_chars` accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> parseReal(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2.
template <class Int> Int clampToInt(double value, Int fallback) {
    if (std::isnan(value)) return fallback;
    // The bounds of a 64-bit integer are not exact doubles; those at or past them clamp.
    constexpr auto kLow = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr auto kHigh = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= kLow) return std::numeric_limits<Int>::min();
    // For 64 bits `kHigh` rounds up to 2^63, one past the largest integer. Casting that would be
    // undefined, hence `>=` rather than `>`.
    if (value >= kHigh) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

} // namespace

bool Value::isNull() const {
    return std::holds_alternative<std::monostate>(m_data);
}
bool Value::isBool() const {
    return std::holds_alternative<bool>(m_data);
}
bool Value::isNumber() const {
    return std::holds_alternative<std::int64_t>(m_data) || std::holds_alternative<double>(m_data);
}
bool Value::isInteger() const {
    return std::holds_alternative<std::int64_t>(m_data);
}
bool Value::isString() const {
    return std::holds_alternative<std::string>(m_data);
}
bool Value::isList() const {
    return std::holds_alternative<List>(m_data);
}
bool Value::isMap() const {
    return std::holds_alternative<Map>(m_data);
}

bool Value::asBool(bool fallback) const {
    if (const auto* b = std::get_if<bool>(&m_data)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&m_data)) return *i != 0;
    if (const auto* d = std::get_if<double>(&m_data)) return *d != 0;
    if (const auto* s = std::get_if<std::string>(&m_data)) {
        if (*s == "true") return true;
        if (*s == "false") return false;
        // "0" and "0.0" are false and "2" is true; a text such as "yes" gives the fallback.
        if (const auto real = parseReal(*s)) return *real != 0;
    }
    return fallback;
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    if (const auto* b = std::get_if<bool>(&m_data)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<std::int64_t>(&m_data)) return *i;
    if (const auto* d = std::get_if<double>(&m_data)) return clampToInt(*d, fallback);
    if (const auto* s = std::get_if<std::string>(&m_data)) {
        // Integers are tried first because a double would round large ones: "9007199254740993"
        // would end in 2.
        if (const auto integer = parseInteger(*s)) return *integer;
        // Takes fractions and integers too long for 64 bits: "1.5" gives 1, and
        // "9223372036854775808" clamps to the largest value.
        if (const auto real = parseReal(*s)) return clampToInt(*real, fallback);
        if (*s == "true") return 1;
        if (*s == "false") return 0;
    }
    return fallback;
}

int Value::asInt(int fallback) const {
    if (isNull() || isList() || isMap()) return fallback;
    if (const auto* d = std::get_if<double>(&m_data)) return clampToInt(*d, fallback);
    // The wide result is clamped, not cut: "3000000000" gives 2147483647 where int has 32 bits.
    const auto wide = asInt64(fallback);
    return static_cast<int>(
        std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Value::asDouble(double fallback) const {
    if (const auto* b = std::get_if<bool>(&m_data)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<std::int64_t>(&m_data)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&m_data)) return *d;
    if (const auto* s = std::get_if<std::string>(&m_data)) {
        if (const auto real = parseReal(*s)) return *real;
        if (*s == "true") return 1;
        if (*s == "false") return 0;
    }
    return fallback;
}

float Value::asFloat(float fallback) const {
    return static_cast<float>(asDouble(fallback));
}

std::string Value::asString(std::string_view fallback) const {
    if (const auto* s = std::get_if<std::string>(&m_data)) return *s;
    if (const auto* b = std::get_if<bool>(&m_data)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int64_t>(&m_data)) return std::to_string(*i);
    // Gives the shortest text that reads back as the same double.
    if (const auto* d = std::get_if<double>(&m_data)) return fmt::format("{}", *d);
    return std::string(fallback);
}

const Value::List& Value::asList() const {
    const auto* list = std::get_if<List>(&m_data);
    return list ? *list : kNoList;
}

const Value::Map& Value::asMap() const {
    const auto* map = std::get_if<Map>(&m_data);
    return map ? *map : kNoMap;
}

bool Value::has(std::string_view key) const {
    return asMap().contains(key);
}

// A missing key and a value that is not a map both give null, so `value["a"]["b"]` works even when
// "a" is absent. Unlike `std::map`, it inserts nothing.
const Value& Value::operator[](std::string_view key) const {
    const Map& map = asMap();
    const auto found = map.find(key);
    return found == map.end() ? kNull : found->second;
}

const Value& Value::operator[](std::size_t index) const {
    const List& list = asList();
    // A negative index turns into a huge unsigned one and so gives null too.
    return index < list.size() ? list[index] : kNull;
}

Value::Map& Value::makeMap() {
    // Whatever else the value held is discarded here. The reference gives access to the map in
    // place, so callers may fill it or move it out.
    if (!isMap()) m_data = Map{};
    return std::get<Map>(m_data);
}

Value::List& Value::makeList() {
    if (!isList()) m_data = List{};
    return std::get<List>(m_data);
}

// The type counts as well as the content: the integer 1 differs from the double 1.0 and from true.
bool Value::operator==(const Value& other) const {
    return m_data == other.m_data;
}

std::optional<Value> parseValue(std::string_view text) {
    // A property list is XML, whatever the file is called.
    const auto start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    // The byte order mark and blanks are skipped for this test only; the parser gets the whole
    // text. Empty text goes to the JSON parser.
    const bool xml = start != std::string_view::npos && text[start] == '<';
    return xml ? parsePropertyList(text) : parseJson(text);
}

Value loadValue(std::string_view name) {
    const auto content = files().read(name);
    // A missing resource, a damaged one and a stored JSON null all look the same to the caller.
    if (!content) return {};
    auto value = parseValue(*content);
    if (!value) {
        files().reportMissing(name, "damaged");
        return {};
    }
    return std::move(*value);
}

} // namespace engine
