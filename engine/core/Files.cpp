#include "engine/core/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// The part of `path` below `root`, when it lies there.
std::optional<fs::path> below(const fs::path& root, const fs::path& path) {
    if (root.empty()) return std::nullopt;
    const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative;
}

} // namespace

std::uint64_t Files::nextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Files::changed() {
    m_generation = nextGeneration();
}

void Files::setRoots(fs::path pack, fs::path writable) {
    m_pack = std::move(pack);
    m_writable = std::move(writable);
    changed();
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths.clear();
    changed();
    for (auto& path : paths)
        addSearchPath(std::move(path));
}

void Files::addSearchPath(std::string path, bool inFront) {
    removeSearchPath(path);
    if (inFront) {
        m_searchPaths.insert(m_searchPaths.begin(), std::move(path));
    } else {
        m_searchPaths.push_back(std::move(path));
    }
    changed();
}

void Files::removeSearchPath(std::string_view path) {
    // "PlazaResources/" and "PlazaResources" are one entry.
    const auto bare = [](std::string_view entry) {
        while (entry.size() > 1 && entry.back() == '/')
            entry.remove_suffix(1);
        return entry;
    };
    if (std::erase_if(m_searchPaths, [&](const std::string& entry) { return bare(entry) == bare(path); }) > 0)
        changed();
}

const fs::path* ResolvedPaths::resolve(std::string_view name) {
    if (m_generation != files().generation()) {
        m_paths.clear();
        m_generation = files().generation();
    }
    if (const auto known = m_paths.find(name); known != m_paths.end()) return &known->second;
    auto found = files().resolve(name);
    if (!found) return nullptr;
    return &m_paths.emplace(std::string(name), std::move(*found)).first->second;
}

std::optional<fs::path> Files::resolve(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    // A candidate in the writable directory that is absent there is looked for at the same place in the pack.
    const auto tryPath = [&](const fs::path& candidate) -> std::optional<fs::path> {
        if (isFile(candidate)) return candidate;
        if (const auto relative = below(m_writable, candidate); relative && !m_pack.empty()) {
            if (const fs::path shipped = m_pack / *relative; isFile(shipped)) return shipped;
        }
        return std::nullopt;
    };

    const fs::path path(name);
    if (path.is_absolute()) return tryPath(path);
    // Without a pack, relative places are nowhere, rather than wherever the process happens to run.
    for (const std::string& searchPath : m_searchPaths) {
        const fs::path base(searchPath);
        if (!base.is_absolute() && m_pack.empty()) continue;
        if (auto found = tryPath((base.is_absolute() ? base : m_pack / base) / path)) return found;
    }
    if (m_pack.empty()) return std::nullopt;
    return tryPath(m_pack / path);
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = resolve(name);
    if (!path) {
        reportMissing(name);
        return std::nullopt;
    }
    auto content = readFile(*path);
    if (!content) reportMissing(name, "cannot be read");
    return content;
}

void Files::reportMissing(std::string_view name, std::string_view why) {
    if (m_missing.contains(name)) return;
    m_missing.emplace(name);
    log::warning("Resource {}: {}", name, why);
}

Files& files() {
    return singleton<Files>();
}

std::optional<std::string> readFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> content;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        content.emplace();
        content->reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) content.reset();
            if (n <= 0) break;
            content->append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return content;
}

bool writeFileAtomically(const fs::path& path, std::string_view content, FileAccess access) {
    static std::atomic<unsigned> counter{0};
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);

    const fs::path temporary = fmt::format("{}.tmp-{}-{}", path.string(), getpid(), counter++);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        log::error("Cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    bool written = access != FileAccess::OwnerOnly || ::fchmod(fd, 0600) == 0;
    for (std::size_t done = 0; written && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;

    log::error("Cannot write {}: {}", path.string(), std::strerror(errno));
    fs::remove(temporary, error);
    return false;
}

} // namespace engine
