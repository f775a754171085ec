#pragma once

#include "engine/core/Value.h"

namespace engine {

/// The player's stored key-value settings, in one file in the writable directory. A damaged file is set aside.
class Settings {
public:
    Settings();
    /// Flushes.
    ~Settings();

    /// Null when the key is not set: `settings().get("enter_game").asInt(-1)`.
    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    /// Writes the file if anything has changed.
    bool flush();

private:
    Value::Map m_values;
    std::string m_file;
    bool m_changed = false;
};

Settings& settings();

} // namespace engine
