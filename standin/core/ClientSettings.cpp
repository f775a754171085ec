/*
 * Gathers named settings in a list and renders them as one JSON object, in the order in which they
 * were last set.
 */
#include "standin/core/ClientSettings.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <fstream>

namespace standin {

void ClientSettings::set(std::string key, std::string value) {
    // Removing the old entry first keeps a key unique across both overloads, whatever type it held
    // before. It must come before the key is moved from, since the comparison still reads it.
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first == key; });
    m_entries.emplace_back(std::move(key), std::move(value));
}

void ClientSettings::set(std::string key, std::int64_t value) {
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first == key; });
    m_entries.emplace_back(std::move(key), value);
}

std::string ClientSettings::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : m_entries) {
        writer.Key(key.c_str());
        if (const auto* text = std::get_if<std::string>(&value)) {
            writer.String(text->c_str(), static_cast<rapidjson::SizeType>(text->size()));
        } else {
            writer.Int64(std::get<std::int64_t>(value));
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool ClientSettings::write(const std::filesystem::path& file) const {
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << toJson();
        // Flushing brings a write error out here, before the rename, so a failed write leaves the
        // earlier file in place.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

} // namespace standin
