#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// A typed value of the private data store. Unlike the engine's JSON-like value it tells bytes from integers and
/// floats from doubles, and it has maps keyed by integers, because the file keeps each of them apart.
class UDValue {
public:
    enum class Type : std::uint8_t {
        None = 0,
        Byte = 1,
        Integer = 2,
        Float = 3,
        Double = 4,
        Boolean = 5,
        String = 6,
        Vector = 7,
        Map = 8,
        IntKeyMap = 9,
    };

    using Vector = std::vector<UDValue>;
    using Map = std::map<std::string, UDValue, std::less<>>;
    using IntKeyMap = std::map<std::int32_t, UDValue>;

    UDValue() = default;
    static UDValue byte(std::uint8_t value) { return UDValue(Data(std::in_place_index<1>, value)); }
    UDValue(std::int32_t value) : m_data(std::in_place_index<2>, value) {}
    UDValue(float value) : m_data(std::in_place_index<3>, value) {}
    UDValue(double value) : m_data(std::in_place_index<4>, value) {}
    UDValue(bool value) : m_data(std::in_place_index<5>, value) {}
    UDValue(std::string value) : m_data(std::in_place_index<6>, std::move(value)) {}
    UDValue(const char* value) : m_data(std::in_place_index<6>, value) {}
    UDValue(Vector value) : m_data(std::in_place_index<7>, std::move(value)) {}
    UDValue(Map value) : m_data(std::in_place_index<8>, std::move(value)) {}
    UDValue(IntKeyMap value) : m_data(std::in_place_index<9>, std::move(value)) {}

    Type getType() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return getType() == Type::None; }

    /// Numbers and booleans convert to each other; other types give the fallback.
    std::int32_t asInt(std::int32_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    /// Empty for any type but text. On a temporary these give copies, so that `for (auto& v : get().asVector())`
    /// does not walk a vector that is already gone.
    const std::string& asString() const&;
    const Vector& asVector() const&;
    const Map& asMap() const&;
    const IntKeyMap& asIntKeyMap() const&;
    std::string asString() && { return asString(); }
    Vector asVector() && { return asVector(); }
    Map asMap() && { return asMap(); }
    IntKeyMap asIntKeyMap() && { return asIntKeyMap(); }

    Vector* vector() { return std::get_if<7>(&m_data); }
    Map* map() { return std::get_if<8>(&m_data); }

    friend bool operator==(const UDValue&, const UDValue&) = default;

private:
    using Data = std::variant<std::monostate, std::uint8_t, std::int32_t, float, double, bool, std::string, Vector, Map,
                              IntKeyMap>;
    explicit UDValue(Data data) : m_data(std::move(data)) {}

    Data m_data;
};

/// A copy of the value under `key`, or the empty value.
UDValue getMapValue(const UDValue::Map& map, std::string_view key);
UDValue getMapValue(const UDValue::IntKeyMap& map, std::int32_t key);
