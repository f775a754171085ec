#include "engine/core/Value.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Deeper text is refused: a server's reply must not exhaust the stack of whoever walks the tree.
constexpr std::size_t kMaxDepth = 64;

/// Builds a `Value` from the reader's events.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add(Value()); }
    bool Bool(bool b) { return add(Value(b)); }
    bool Int(int i) { return add(Value(i)); }
    bool Uint(unsigned u) { return add(Value(std::int64_t{u})); }
    bool Int64(std::int64_t i) { return add(Value(i)); }
    bool Uint64(std::uint64_t u) {
        // Past the signed range a number is kept as a double, as every other large number is.
        if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return add(Value(static_cast<double>(u)));
        return add(Value(static_cast<std::int64_t>(u)));
    }
    bool Double(double d) { return add(Value(d)); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(Value(std::string(text, length))); }
    bool StartObject() { return open(Value::Map{}); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        m_key.assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Value::List{}); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    Value take() { return std::move(m_root); }

private:
    struct Open {
        Value value;
        std::string key;
    };

    bool add(Value value) {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (m_open.back().value.isList()) {
            m_open.back().value.makeList().push_back(std::move(value));
        } else {
            // A repeated key keeps its last value.
            m_open.back().value.makeMap().insert_or_assign(std::move(m_key), std::move(value));
        }
        return true;
    }
    bool open(Value container) {
        if (m_open.size() >= kMaxDepth) return false;
        Open& opened = m_open.emplace_back();
        opened.value = std::move(container);
        opened.key = std::move(m_key);
        return true;
    }
    bool close() {
        Open done = std::move(m_open.back());
        m_open.pop_back();
        m_key = std::move(done.key);
        return add(std::move(done.value));
    }

    std::vector<Open> m_open;
    std::string m_key;
    Value m_root;
};

void write(rapidjson::Writer<rapidjson::StringBuffer>& out, const Value& value) {
    if (value.isMap()) {
        out.StartObject();
        for (const auto& [key, member] : value.asMap()) {
            out.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            write(out, member);
        }
        out.EndObject();
    } else if (value.isList()) {
        out.StartArray();
        for (const Value& element : value.asList())
            write(out, element);
        out.EndArray();
    } else if (value.isString()) {
        const std::string text = value.asString();
        out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    } else if (value.isBool()) {
        out.Bool(value.asBool());
    } else if (value.isNumber()) {
        // JSON has no place for infinities.
        if (value.isInteger()) {
            out.Int64(value.asInt64());
        } else if (const double real = value.asDouble(); std::isfinite(real)) {
            out.Double(real);
        } else {
            out.Null();
        }
    } else {
        out.Null();
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    Builder builder;
    rapidjson::Reader reader;
    rapidjson::MemoryStream in(text.data(), text.size());
    if (reader.Parse<rapidjson::kParseFullPrecisionFlag>(in, builder).IsError()) return std::nullopt;
    return builder.take();
}

std::string toJson(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
    write(out, value);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace engine
