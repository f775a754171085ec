/*
 * Checks how a name becomes a path and how a file is written. Lookup tries the search paths in
 * order and then the pack's root, and a path under the writable root falls back to the same place
 * in the pack. The fixture gives each copy of a file its own text, so the text read back tells
 * which copy won. Writing has to replace a file as a whole and leave nothing behind, also when it
 * fails.
 */
#include "engine/core/Files.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        pack.write("a.png", "pack a");
        pack.write("FlashScene/a.png", "flash a");
        pack.write("PlazaResources/lobby.png", "shipped lobby");
        pack.write("only-in-pack.txt", "pack");
        home.write("PlazaResources/new.png", "downloaded");
        files.setRoots(pack.path(), home.path());
    }

    // Reads the resolved path directly and not through files.read(), so a name that leads nowhere
    // is not added to the list of misses.
    std::string resolved(std::string_view name) const {
        const auto path = files.resolve(name);
        return path ? *readFileOrEmpty(*path) : "<none>";
    }
    static std::optional<std::string> readFileOrEmpty(const fs::path& path) { return engine::readFile(path); }

    test::TempDir pack;
    test::TempDir home;
    engine::Files files;
};

TEST_F(FilesTest, SearchPathsComeBeforeThePackRoot) {
    EXPECT_EQ(resolved("a.png"), "pack a");
    files.setSearchPaths({"FlashScene"});
    EXPECT_EQ(resolved("a.png"), "flash a");
    EXPECT_EQ(resolved("only-in-pack.txt"), "pack");
    // A writable entry, as the lobby adds it, is searched too; one absent there falls back to the pack.
    files.addSearchPath((home.path() / "PlazaResources").string(), true);
    EXPECT_EQ(resolved("new.png"), "downloaded");
    // The home folder has no lobby.png, so the writable entry leads on to PlazaResources in the
    // pack.
    EXPECT_EQ(resolved("lobby.png"), "shipped lobby");
    // PlazaResources has no a.png in either root, so the search goes on to the next entry,
    // FlashScene.
    EXPECT_EQ(resolved("a.png"), "flash a");
    // The trailing slash does not make it another folder. The entry moves to the front and takes
    // the new spelling, and removal below works without the slash.
    files.addSearchPath("FlashScene/", true); // moves, does not duplicate
    EXPECT_EQ(files.searchPaths().size(), 2u);
    EXPECT_EQ(files.searchPaths().front(), "FlashScene/");
    files.removeSearchPath("FlashScene");
    EXPECT_EQ(resolved("a.png"), "pack a");
    EXPECT_EQ(resolved("nothing.png"), "<none>");
    EXPECT_EQ(resolved(""), "<none>");
}

TEST_F(FilesTest, WritablePathsFallBackToThePack) {
    EXPECT_EQ(resolved((home.path() / "PlazaResources/new.png").string()), "downloaded");
    EXPECT_EQ(resolved((home.path() / "PlazaResources/lobby.png").string()), "shipped lobby");
    EXPECT_EQ(resolved((home.path() / "PlazaResources/absent.png").string()), "<none>");
    // Absolute paths elsewhere do not.
    test::TempDir elsewhere;
    EXPECT_EQ(resolved((elsewhere.path() / "a.png").string()), "<none>");
    // Asking is not a miss; reading is, once per name.
    EXPECT_FALSE(files.exists("ghost.png"));
    EXPECT_TRUE(files.missing().empty());
    EXPECT_FALSE(files.read("ghost.png"));
    EXPECT_FALSE(files.read("ghost.png"));
    EXPECT_EQ(files.read("a.png"), "pack a");
    EXPECT_EQ(files.missing().size(), 1u);
}

TEST(Files, WithoutAPackOnlyAbsolutePathsResolve) {
    const test::TempDir dir;
    const auto file = dir.write("a.png", "a");
    engine::Files files;
    // An entry of "." would reach the working directory if relative entries were taken from there.
    files.setSearchPaths({"."});
    EXPECT_FALSE(files.resolve("a.png"));
    // This relative path does lead to the file from the working directory, so the refusal comes
    // from the rule and not from a missing file.
    EXPECT_FALSE(files.resolve(fs::relative(file).string())) << "not against the working directory";
    EXPECT_TRUE(files.resolve(file.string()));
}

TEST(WriteFileAtomically, ReplacesWholeFilesAndSetsAccess) {
    test::TempDir dir;
    const fs::path file = dir.path() / "deep/down/data.bin";
    // The length is given because a plain literal would end at the zero byte. The folders
    // deep/down do not exist yet, so the write has to create them.
    ASSERT_TRUE(engine::writeFileAtomically(file, std::string("a\0b", 3), engine::FileAccess::OwnerOnly));
    EXPECT_EQ(engine::readFile(file), std::string("a\0b", 3));
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type, which shares st_mode with the access bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(engine::writeFileAtomically(file, "second"));
    EXPECT_EQ(engine::readFile(file), "second");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    // A folder in the way fails, and reports it, and leaves the folder alone.
    fs::create_directories(dir.path() / "blocked");
    EXPECT_FALSE(engine::writeFileAtomically(dir.path() / "blocked", "x"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "blocked"));
    // Just "deep" and "blocked"; a temporary file left by the failed write would be a third entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

} // namespace
