#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A fresh directory that goes away with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    /// Writes a file, and the folders above it, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;
    /// A file's content; empty when there is no such file.
    std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_path;
};

} // namespace test
