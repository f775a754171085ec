/*
 * Runs the settings store against real files in temporary folders. The first two tests end a
 * settings object's scope before they look at the file again, because its destructor writes
 * whatever was not flushed. A second object on the same path then shows what reached the disk. The
 * last test covers paths that cannot be written.
 */
#include "engine/core/Settings.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(Settings, KeepsValuesAcrossRuns) {
    test::TempDir home;
    const fs::path file = home.path() / "settings.json";
    {
        engine::Settings settings(file);
        EXPECT_TRUE(settings.get("enter_game").isNull());
        EXPECT_EQ(settings.get("enter_game").asInt(-1), -1);
        settings.set("enter_game", 2001);
        settings.set("m_fMusicVolume", 0.3);
        settings.set("exit_upgrade_scene", false);
        settings.set("enter_name", "斗地主");
        // Set and removed before the flush, so the reopened file must hold no trace of the key.
        settings.set("gone", 1);
        settings.remove("gone");
        ASSERT_TRUE(settings.flush());
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        // The mask keeps the nine permission bits: the owner may read and write, nobody else may
        // do either.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        settings.set("unflushed", true); // written by the destructor
    }
    engine::Settings settings(file);
    EXPECT_EQ(settings.get("enter_game").asInt(), 2001);
    EXPECT_FLOAT_EQ(settings.get("m_fMusicVolume").asFloat(), 0.3f);
    // The fallback is the opposite of the stored value, so a lost key would read as true and fail.
    EXPECT_FALSE(settings.get("exit_upgrade_scene").asBool(true));
    EXPECT_EQ(settings.get("enter_name").asString(), "斗地主");
    EXPECT_TRUE(settings.get("gone").isNull());
    EXPECT_TRUE(settings.get("unflushed").asBool());
}

TEST(Settings, SetsADamagedFileAside) {
    // JSON that is cut off, valid JSON that is a list and not an object, and bytes that are no
    // JSON.
    for (const std::string damaged : {"{\"enter_game\": 20", "[1, 2]", "\x01\x02"}) {
        test::TempDir home;
        const fs::path file = home.write("settings.json", damaged);
        // Takes the first name for a file set aside, so the damaged one has to go to "-1" and must
        // not overwrite this one.
        home.write("settings.json.damaged", "an earlier one");
        {
            engine::Settings settings(file);
            EXPECT_TRUE(settings.get("enter_game").isNull());
            settings.set("enter_game", 1);
        }
        EXPECT_EQ(home.read("settings.json.damaged"), "an earlier one");
        EXPECT_EQ(home.read("settings.json.damaged-1"), damaged);
        EXPECT_EQ(engine::Settings(file).get("enter_game").asInt(), 1);
    }
}

TEST(Settings, ReportsAFlushThatFails) {
    test::TempDir home;
    // A folder stands at the file's own path, so the write cannot succeed.
    fs::create_directories(home.path() / "settings.json");
    engine::Settings settings(home.path() / "settings.json");
    settings.set("k", 1);
    EXPECT_FALSE(settings.flush());
    // With an empty path there is nowhere to write, yet values still work in memory.
    engine::Settings nowhere{fs::path()};
    nowhere.set("k", 1);
    EXPECT_FALSE(nowhere.flush());
    EXPECT_EQ(nowhere.get("k").asInt(), 1);
}

} // namespace
