#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds resources. A relative name is tried in each search path and then at the pack's root; a relative search path
/// lies in the pack, an absolute one (such as a download folder in the writable directory) where it says. Only
/// regular files are found. Main thread only: workers are given resolved paths.
class Files {
public:
    void setRoots(std::filesystem::path pack, std::filesystem::path writable);
    const std::filesystem::path& packPath() const { return m_pack; }
    const std::filesystem::path& writablePath() const { return m_writable; }

    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    void setSearchPaths(std::vector<std::string> paths);
    /// Adds a path, or moves it if it is there already.
    void addSearchPath(std::string path, bool inFront = false);
    void removeSearchPath(std::string_view path);

    /// Where a resource is. A path under the writable directory that is absent there falls back to the same path in
    /// the pack; whoever must know what is really in the writable directory asks `std::filesystem`.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return resolve(name).has_value(); }
    /// A resource's content. A file that cannot be read is reported as missing.
    std::optional<std::string> read(std::string_view name);

    /// Moves whenever a name may resolve elsewhere than before: new roots or search paths, or files stored under
    /// them (whoever stores resources calls `changed`). Caches of resolved names start again when it moves. No two
    /// `Files` of a process share a value, so a cache that outlives one sees its successor as a change too.
    std::uint64_t generation() const { return m_generation; }
    void changed();

    /// Logs a missing or damaged resource, once for each name, and counts it.
    void reportMissing(std::string_view name, std::string_view why = "not found");
    const std::set<std::string, std::less<>>& missing() const { return m_missing; }

private:
    std::filesystem::path m_pack;
    std::filesystem::path m_writable;
    std::vector<std::string> m_searchPaths;
    std::set<std::string, std::less<>> m_missing;
    std::uint64_t m_generation = nextGeneration();

    static std::uint64_t nextGeneration();
};

Files& files();

/// Names resolved through `files()` and remembered until its generation moves, for callers that ask for the same
/// names many times a frame. A name that is not found is looked for again on every call. Main thread only.
class ResolvedPaths {
public:
    /// Where the name is, or null; valid until the next call.
    const std::filesystem::path* resolve(std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, std::filesystem::path, Hash, std::equal_to<>> m_paths;
    std::uint64_t m_generation = 0;
};

/// A whole file by its real path. Any thread.
std::optional<std::string> readFile(const std::filesystem::path& path);

enum class FileAccess { Ordinary, OwnerOnly };

/// Writes to a temporary name and renames it, making the folders above. Any thread.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Ordinary);

} // namespace engine
