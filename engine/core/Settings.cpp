/*
 * Keeps the settings as a map in memory and stores them as JSON. The constructor loads the file,
 * `set` and `remove` change only the map and mark it changed, and `flush` writes the whole map
 * out. An empty `m_file` means there is nowhere to store: reading and setting still work, but
 * changes last only as long as the object.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

const Value kUnset;

/// A free name beside `file` for a damaged copy.
fs::path asideName(const fs::path& file) {
    std::error_code error;
    // Tries "settings.json.damaged" first, then "settings.json.damaged-1",
    // "settings.json.damaged-2" and so on.
    for (int n = 0;; ++n) {
        fs::path aside = file;
        aside += n == 0 ? ".damaged" : fmt::format(".damaged-{}", n);
        if (!fs::exists(aside, error)) return aside;
    }
}

} // namespace

Settings::Settings()
    : Settings(files().writablePath().empty() ? fs::path() : files().writablePath() / "settings.json") {}

Settings::Settings(fs::path file) : m_file(std::move(file)) {
    load();
}

Settings::~Settings() {
    flush();
}

void Settings::load() {
    if (m_file.empty()) return;
    std::error_code error;
    if (!fs::exists(m_file, error)) return;
    const auto content = readFile(m_file);
    if (!content) {
        // Nothing is known of what it holds, so it is neither set aside nor written over in this run.
        log::error("Settings file {} cannot be read; settings are not stored in this run", m_file.string());
        m_file.clear();
        return;
    }
    auto parsed = parseJson(*content);
    // Valid JSON that is not an object, such as `[1]`, counts as damaged too.
    if (parsed && parsed->isMap()) {
        m_values = std::move(parsed->makeMap());
        return;
    }
    const fs::path aside = asideName(m_file);
    fs::rename(m_file, aside, error);
    if (error) {
        // Kept in place, then, and never written over in this run.
        log::error("Settings file {} is damaged and cannot be set aside: {}", m_file.string(), error.message());
        m_file.clear();
    } else {
        log::error("Settings file {} is damaged; it is kept as {}", m_file.string(), aside.string());
    }
}

// The reference points into the map: a later `set` of the same key changes what it shows, and
// `remove` ends it.
const Value& Settings::get(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? kUnset : found->second;
}

void Settings::set(std::string_view key, Value value) {
    const auto found = m_values.find(key);
    // Storing an equal value leaves `m_changed` alone, so it causes no write.
    if (found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_changed = true;
}

void Settings::remove(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return;
    m_values.erase(found);
    m_changed = true;
}

bool Settings::flush() {
    if (!m_changed) return true;
    if (m_file.empty()) return false;
    // A failed write leaves `m_changed` set, so the next `flush` tries again.
    if (!writeFileAtomically(m_file, toJson(Value(m_values)), FileAccess::OwnerOnly)) return false;
    m_changed = false;
    return true;
}

Settings& settings() {
    return singleton<Settings>();
}

} // namespace engine
