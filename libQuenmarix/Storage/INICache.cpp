#include "libQuenmarix/Storage/INICache.h"

#include <fstream>
#include <sstream>

namespace qz {

std::unique_ptr<INICache> INICache::createFromStream(std::istream& stream) {
    auto cache = std::make_unique<INICache>();
    cache->loadFromStream(stream);
    return cache;
}

void INICache::loadFromStream(std::istream& stream) {
    std::string line;
    while (std::getline(stream, line))
        loadFromText(line);
}

void INICache::loadFromText(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(std::string_view("\n\r\0", 3), start), text.size());
        parseLine(text.substr(start, end - start));
        start = end + 1;
    }
}

void INICache::parseLine(std::string_view raw) {
    const std::string line = trimString(raw);
    if (line.empty() || line.front() == '%' || line.front() == '#') return;
    if (line.front() == '[') {
        if (line.find(']') == std::string::npos) return;
        const std::string name = trimString(parseSection(line, "[", "]"));
        if (!name.empty()) m_currentSection = name;
        return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || m_currentSection.empty()) return;
    const std::string key = trimString(std::string_view(line).substr(0, equals));
    if (key.empty()) return;
    m_sections[m_currentSection][key] = trimString(std::string_view(line).substr(equals + 1));
}

const std::string* INICache::find(std::string_view section, std::string_view key) const {
    if (section.empty() || key.empty()) return nullptr;
    const auto found = m_sections.find(section);
    if (found == m_sections.end()) return nullptr;
    const auto entry = found->second.find(std::string(key));
    return entry == found->second.end() ? nullptr : &entry->second;
}

std::string INICache::getString(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* value = find(section, key);
    return value ? *value : std::string(fallback);
}

int INICache::getInteger(std::string_view section, std::string_view key, int fallback) const {
    const std::string* value = find(section, key);
    if (!value || value->empty()) return fallback;
    std::istringstream in(*value);
    int result = fallback;
    in >> result;
    return in.fail() ? fallback : result;
}

double INICache::getDouble(std::string_view section, std::string_view key, double fallback) const {
    const std::string* value = find(section, key);
    if (!value || value->empty()) return fallback;
    std::istringstream in(*value);
    double result = fallback;
    in >> result;
    return in.fail() ? fallback : result;
}

bool INICache::getBoolean(std::string_view section, std::string_view key, bool fallback) const {
    const std::string* value = find(section, key);
    if (!value || value->empty()) return fallback;
    return stringToBoolean(*value, fallback);
}

bool INICache::stringToBoolean(std::string_view text, bool fallback) {
    if (text.empty()) return fallback;
    if (text == "true") return true;
    std::istringstream in{std::string(text)};
    int number = 0;
    in >> number;
    return !in.fail() && number >= 1;
}

void INICache::setString(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || key.empty()) return;
    m_sections[std::string(section)][std::string(key)] = std::string(value);
}

void INICache::setInteger(std::string_view section, std::string_view key, int value) {
    setString(section, key, std::to_string(value));
}

void INICache::setBoolean(std::string_view section, std::string_view key, bool value) {
    setString(section, key, value ? "1" : "0");
}

void INICache::setDouble(std::string_view section, std::string_view key, double value, int precision) {
    std::ostringstream out;
    if (precision != 0) out.precision(precision);
    out << value;
    setString(section, key, out.str());
}

void INICache::getSectionNames(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& [name, entries] : m_sections)
        names.push_back(name);
}

bool INICache::isSectionExist(std::string_view name) const {
    return m_sections.find(name) != m_sections.end();
}

int INICache::deleteSection(std::string_view name) {
    const auto found = m_sections.find(name);
    if (name.empty() || found == m_sections.end()) return 0;
    m_sections.erase(found);
    return 1;
}

std::string INICache::toText() const {
    std::string text;
    for (const auto& [name, entries] : m_sections) {
        text += "\n[" + name + "]\n";
        for (const auto& [key, value] : entries)
            text += key + "=" + value + "\n";
    }
    return text;
}

void INICache::flush(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << toText();
}

std::string INICache::trimString(std::string_view text, std::string_view characters, bool repeat) {
    if (characters.empty()) return std::string(text);
    if (text.starts_with(characters)) {
        do
            text.remove_prefix(characters.size());
        while (repeat && text.starts_with(characters));
    }
    if (text.ends_with(characters)) {
        do
            text.remove_suffix(characters.size());
        while (repeat && text.ends_with(characters));
    }
    return std::string(text);
}

std::string INICache::parseSection(std::string_view text, std::string_view open, std::string_view close) {
    std::size_t start = 0;
    if (!open.empty()) {
        start = text.find(open);
        if (start == std::string_view::npos) return {};
        start += open.size();
    }
    std::size_t end = text.size();
    if (!close.empty()) {
        end = text.find(close, start);
        if (end == std::string_view::npos) return {};
    }
    return std::string(text.substr(start, end - start));
}

} // namespace qz
