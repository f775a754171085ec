/*
 * Reads a typed value as the type the caller wants, without ever failing: numbers and booleans
 * convert through `number`, while text and containers are handed out by reference only when the
 * type matches. A mismatch gives the caller's fallback or a shared empty object.
 */
#include "libQuenmarix/Storage/UDValue.h"

namespace {

template <class T> std::optional<T> number(const auto& data) {
    return std::visit(
        [](const auto& value) -> std::optional<T> {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_arithmetic_v<V>) return static_cast<T>(value);
            return std::nullopt;
        },
        data);
}

} // namespace

std::int32_t UDValue::asInt(std::int32_t fallback) const {
    if (const auto* real = std::get_if<double>(&m_data)) {
        // Casting an unrepresentable real to an integer is undefined, so the range is checked
        // first; the negated form also sends NaN to the fallback. Within range, 2.9 becomes 2.
        if (!(*real >= -2147483648.0 && *real <= 2147483647.0)) return fallback;
    }
    if (const auto* real = std::get_if<float>(&m_data)) {
        // A float cannot hold 2147483647 and would round it up to 2147483648, hence the strict
        // upper bound.
        if (!(*real >= -2147483648.0f && *real < 2147483648.0f)) return fallback;
    }
    return number<std::int32_t>(m_data).value_or(fallback);
}

double UDValue::asDouble(double fallback) const {
    return number<double>(m_data).value_or(fallback);
}

bool UDValue::asBool(bool fallback) const {
    // Going through double keeps fractions, so 0.5 is true.
    const auto value = number<double>(m_data);
    return value ? *value != 0 : fallback;
}

const std::string& UDValue::asString() const& {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&m_data);
    return text ? *text : empty;
}

const UDValue::Vector& UDValue::asVector() const& {
    static const Vector empty;
    const auto* vector = std::get_if<Vector>(&m_data);
    return vector ? *vector : empty;
}

const UDValue::Map& UDValue::asMap() const& {
    static const Map empty;
    const auto* map = std::get_if<Map>(&m_data);
    return map ? *map : empty;
}

const UDValue::IntKeyMap& UDValue::asIntKeyMap() const& {
    static const IntKeyMap empty;
    const auto* map = std::get_if<IntKeyMap>(&m_data);
    return map ? *map : empty;
}

UDValue getMapValue(const UDValue::Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? UDValue() : found->second;
}

UDValue getMapValue(const UDValue::IntKeyMap& map, std::int32_t key) {
    const auto found = map.find(key);
    return found == map.end() ? UDValue() : found->second;
}
