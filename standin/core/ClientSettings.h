#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace standin {

/// The client's deployment settings that reach the stand-in's servers, as `--write-config` writes them. Each
/// server adds its own entries once it listens.
class ClientSettings {
public:
    void set(std::string key, std::string value);
    void set(std::string key, std::int64_t value);
    /// A JSON object; written to a temporary name and renamed, so a client never reads half of it.
    bool write(const std::filesystem::path& file) const;
    std::string toJson() const;

private:
    std::vector<std::pair<std::string, std::variant<std::string, std::int64_t>>> m_entries;
};

} // namespace standin
