#pragma once

#include "engine/core/Value.h"

#include <filesystem>

namespace engine {

/// The player's stored key-value settings, one JSON object in a file of the writable directory. A damaged file is
/// set aside under another name, so that nothing the player had is overwritten; the settings then start empty.
class Settings {
public:
    /// The file "settings.json" in the writable directory, which must be set before first use.
    Settings();
    explicit Settings(std::filesystem::path file);
    /// Flushes.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Null when the key is not set: `settings().get("enter_game").asInt(-1)`.
    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    /// Writes the file, readable by the player alone, if anything has changed. False when it could not.
    bool flush();

    const std::filesystem::path& file() const { return m_file; }

private:
    void load();

    Value::Map m_values;
    std::filesystem::path m_file;
    bool m_changed = false;
};

Settings& settings();

} // namespace engine
