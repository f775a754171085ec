#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
    Value(int value) : m_data(std::int64_t{value}) {}
    Value(std::int64_t value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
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

/// Reads a resource that holds JSON or an XML property list. A missing or damaged one is reported and gives null.
Value loadValue(std::string_view name);

} // namespace engine
