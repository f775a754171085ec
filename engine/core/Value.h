#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// A tree of plain data, as JSON and property lists hold it. Reading never fails: a missing member or element is
/// null, and a value that cannot be converted gives the fallback.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool value) : m_data(value) {}
    /// Any integer; an unsigned one past the signed range is kept as a double.
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                m_data = static_cast<double>(value);
                return;
            }
        }
        m_data = static_cast<std::int64_t>(value);
    }
    template <std::floating_point T> Value(T value) : m_data(static_cast<double>(value)) {}
    /// An enumeration by its number, never as a boolean.
    template <class T>
    requires std::is_enum_v<T> Value(T value) : Value(static_cast<std::underlying_type_t<T>>(value)) {}
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(std::string_view value) : m_data(std::string(value)) {}
    Value(List value) : m_data(std::move(value)) {}
    Value(Map value) : m_data(std::move(value)) {}

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    /// A number held as an integer, as JSON without a fraction or a property list's `integer` gives it.
    bool isInteger() const;
    bool isString() const;
    bool isList() const;
    bool isMap() const;

    /// Booleans, numbers and texts convert to each other; a number out of range is clamped.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// Empty for any other type.
    const List& asList() const;
    const Map& asMap() const;

    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// For building: turns the value into an empty map or list unless it is one already.
    Map& makeMap();
    List& makeList();

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> m_data;
};

/// These bound the nesting depth, so they are safe on a server's text.
std::optional<Value> parseJson(std::string_view text);
std::optional<Value> parsePropertyList(std::string_view xml);
std::string toJson(const Value& value);

/// JSON or an XML property list, told apart by content. Any thread, so a loader may parse what it has read.
std::optional<Value> parseValue(std::string_view text);

/// Reads a resource that holds JSON or an XML property list. A missing or damaged one is reported and gives null.
Value loadValue(std::string_view name);

} // namespace engine
