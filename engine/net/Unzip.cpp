/*
 * Unpacks a zip archive in two passes over its entries. The first turns each name into a relative
 * path through `placeOf` and gives up at the first bad one, before the disk is touched; the second
 * makes the folders and hands each file to `writeEntry`. Errors travel back as text, empty for
 * success, and the closers release the libzip and stdio handles on every return.
 */
#include "engine/net/Unzip.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Discarding frees the archive without trying to write it back, which suits one opened read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Where an entry goes, or nothing when its name would leave the folder. Zip names separate with "/"; one with a
/// backslash or a drive letter was made wrong and is refused too.
std::optional<fs::path> placeOf(std::string_view name) {
    const bool drive = name.size() > 1 && name[1] == ':';
    if (name.empty() || name.front() == '/' || drive || name.find('\\') != std::string_view::npos) return std::nullopt;
    // Rebuilt part by part, so that `a/./b/` becomes `a/b`: the dot and the empty last part that a
    // trailing slash yields are dropped. A name such as `./` leaves an empty path, which the
    // caller has to handle.
    fs::path place;
    for (const auto& part : fs::path(name)) {
        if (part == "..") return std::nullopt;
        if (part != "." && !part.empty()) place /= part;
    }
    return place;
}

std::string writeEntry(zip_t* archive, zip_uint64_t index, const fs::path& target) {
    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return fmt::format("cannot open {}: {}", target.string(), zip_strerror(archive));
    fs::path partial = target;
    partial += ".part";
    bool written = true;
    {
        const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(partial.c_str(), "wb"));
        if (!out) return fmt::format("cannot write {}", target.string());
        std::array<char, 65536> buffer;
        for (;;) {
            const zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
            // libzip compares the checksum when the end of the entry is read, so a mismatch also
            // arrives here as a negative count.
            if (n < 0) {
                written = false;
                break;
            }
            if (n == 0) break;
            if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), out.get()) != static_cast<std::size_t>(n)) {
                written = false;
                break;
            }
        }
        // Flushed by hand because the closer ignores what `fclose` returns, and a full disk may
        // show only here. The block then ends, so the file is closed before it is renamed.
        written = std::fflush(out.get()) == 0 && written;
    }
    std::error_code error;
    if (written) fs::rename(partial, target, error);
    if (!written || error) {
        fs::remove(partial, error);
        return fmt::format("cannot extract {}", target.string());
    }
    return {};
}

} // namespace

std::string extractZip(const fs::path& archivePath, const fs::path& folder) {
    int openError = 0;
    const std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
    if (!archive) return fmt::format("{} is not a readable zip archive", archivePath.string());

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    struct Entry {
        zip_uint64_t index;
        fs::path place;
        bool isFolder;
    };
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!name) return fmt::format("{} has an entry without a name", archivePath.string());
        const auto place = placeOf(name);
        if (!place) return fmt::format("{} names a place outside its folder: {}", archivePath.string(), name);
        const bool isFolder = std::string_view(name).ends_with('/');
        if (place->empty() && !isFolder) return fmt::format("{} has a file without a name", archivePath.string());
        // Only a folder entry can still have an empty place here; it stands for `folder` itself
        // and needs no work.
        if (!place->empty()) entries.push_back({index, *place, isFolder});
    }

    std::error_code error;
    for (const Entry& entry : entries) {
        const fs::path target = folder / entry.place;
        // An archive need not list its folders, so a file's parent is made too; a folder already
        // there is no error.
        fs::create_directories(entry.isFolder ? target : target.parent_path(), error);
        if (error) return fmt::format("cannot make the folder for {}", target.string());
        if (entry.isFolder) continue;
        // Stops at the first failure; files extracted before it stay in place.
        if (auto failed = writeEntry(archive.get(), entry.index, target); !failed.empty()) return failed;
    }
    return {};
}

} // namespace engine
