/*
 * Builds small archives with libzip and checks what the extractor leaves on disk. Success is an
 * empty message; anything else describes the failure. The tests hold it to three promises: every
 * file lands under the target folder, a name that leads out of it stops the extraction before the
 * first write, and a damaged entry leaves neither the file nor its ".part" behind.
 */
#include "engine/net/Unzip.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Writes an archive of (name, content) entries; a name ending in "/" is a folder.
fs::path makeZip(const test::TempDir& dir, const std::string& file,
                 const std::vector<std::pair<std::string, std::string>>& entries) {
    const fs::path path = dir.path() / file;
    int error = 0;
    // Truncating drops the entries of an archive that already exists at this path.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
        // `entries` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << name;
        // Stored as it is, so that a test can damage the data where it sees it.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The archive is written to disk here, not when the entries are added.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

TEST(ExtractZip, WritesEveryFileUnderTheFolder) {
    const test::TempDir dir;
    const auto archive = makeZip(dir, "plaza_base.zip",
                                 {{"imgCommon/", ""},
                                  {"imgCommon/fonts/fzcyt.ttf", std::string(100'000, 'f')},
                                  {"LogonScene.csb", "layout"},
                                  {"./dot/中文.png", "picture"}});
    const fs::path folder = dir.path() / "PlazaResources";
    // A file from an earlier extraction is in the way and must be replaced.
    dir.write("PlazaResources/LogonScene.csb", "older");
    EXPECT_EQ(engine::extractZip(archive, folder), "");
    EXPECT_EQ(dir.read("PlazaResources/imgCommon/fonts/fzcyt.ttf"), std::string(100'000, 'f'));
    EXPECT_EQ(dir.read("PlazaResources/LogonScene.csb"), "layout");
    EXPECT_EQ(dir.read("PlazaResources/dot/中文.png"), "picture");
    EXPECT_FALSE(fs::exists(folder / "LogonScene.csb.part"));
}

TEST(ExtractZip, RefusesNamesOutsideTheFolderBeforeWritingAnything) {
    // A parent step, one hidden behind a folder, an absolute path, a drive letter, and a parent
    // step with backslashes.
    for (const std::string bad : {"../evil.txt", "a/../../evil.txt", "/tmp/evil.txt", "C:/evil.txt", "..\\evil.txt"}) {
        const test::TempDir dir;
        // The harmless entry comes first, so a missing "out" folder proves that all names are
        // checked before anything is written.
        const auto archive = makeZip(dir, "bad.zip", {{"first.txt", "harmless"}, {bad, "evil"}});
        const auto failed = engine::extractZip(archive, dir.path() / "out");
        EXPECT_NE(failed.find("outside"), std::string::npos) << bad << ": " << failed;
        EXPECT_FALSE(fs::exists(dir.path() / "out")) << bad;
        EXPECT_FALSE(fs::exists(dir.path() / "evil.txt")) << bad;
    }
}

TEST(ExtractZip, ReportsADamagedArchive) {
    const test::TempDir dir;
    EXPECT_NE(engine::extractZip(dir.write("not.zip", "PK but not really"), dir.path() / "out"), "");
    EXPECT_NE(engine::extractZip(dir.path() / "absent.zip", dir.path() / "out"), "");

    // A flipped byte in a stored file's data fails its checksum, and leaves no file.
    const auto archive = makeZip(dir, "damaged.zip", {{"data.bin", std::string(5000, 'd')}});
    std::string bytes = dir.read("damaged.zip");
    // A run of 100 equal letters occurs only in the stored content, so the changed byte at +50
    // hits the data and not a header.
    const auto at = bytes.find(std::string(100, 'd'));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 50] = 'x';
    dir.write("damaged.zip", bytes);
    EXPECT_NE(engine::extractZip(archive, dir.path() / "out"), "");
    EXPECT_FALSE(fs::exists(dir.path() / "out/data.bin"));
    EXPECT_FALSE(fs::exists(dir.path() / "out/data.bin.part"));
}

} // namespace
