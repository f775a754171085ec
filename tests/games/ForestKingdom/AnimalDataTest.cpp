// The animal script runs as text alone in a small sandbox: each way out of it is refused, and the records it
// gives are only those the board can use.

#include "Classes/Games/ForestKingdom/AnimalData.h"

#include <gtest/gtest.h>

#include <string>

using namespace FORESETKINGDOM;

namespace {

// It holds every key the reader knows how to return, the two textures and the animation file
// included. The sandbox cases append it after their script, so that a script that got through
// would leave one usable animal behind.
const std::string kLion = R"({kind = 0, file = "lion.c3b", texture_0 = "lion.png", texture_1 = "mane.png",
    animate = "lion.c3b", frameRate = 30, standby_start = 0, standby_end = 60, spins_start = 61, spins_end = 91,
    dance_start = 92, dance_end = 152})";

// Builds a record with the keys a usable one needs and no textures or animation file. `extra` goes
// in last, so a key given there repeats an earlier one and is meant to override it: `record(2, ",
// frameRate = 0")` sets 25 and then 0.
std::string record(int kind, const std::string& extra = "") {
    return "{kind = " + std::to_string(kind) + ", file = 'm" + std::to_string(kind) +
           "', frameRate = 25, standby_start = 0, standby_end = 10, "
           "spins_start = 11, spins_end = 20, dance_start = 21, dance_end = 40" +
           extra + "}";
}

TEST(ForestAnimalData, ReadsEveryKeyOfARecord) {
    const auto result = parseAnimalData("animal_datas = {" + kLion + "}", "AnimalData.lua");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.animals.size(), 1u);
    const AnimalData& lion = result.animals.at(0);
    EXPECT_EQ(lion.file, "lion.c3b");
    EXPECT_EQ(lion.texture0, "lion.png");
    EXPECT_EQ(lion.texture1, "mane.png");
    EXPECT_EQ(lion.animate, "lion.c3b");
    EXPECT_EQ(lion.frameRate, 30);
    EXPECT_EQ(lion.standbyEnd, 60);
    EXPECT_EQ(lion.spinsStart, 61);
    EXPECT_EQ(lion.danceEnd, 152);
}

// Dropped in turn: two values that are no tables, a record without a kind, a kind that is text,
// kind 4 (outside the range), kind 1.5, a frame rate of 0, and a dance that ends on frame 21 where
// it starts. The refused 1.5 record stands before the good `record(1)`, so a dropped record must
// not use up a kind.
TEST(ForestAnimalData, SkipsRecordsTheBoardCannotUseAndKeepsTheFirstOfAKind) {
    const std::string script = "animal_datas = { 'text', 7, {file = 'nokind'}, {kind = 'zero'}, " + record(4) + ", " +
                               record(1, ", kind = 1.5") + ", " + record(2, ", frameRate = 0") + ", " +
                               record(3, ", dance_end = 21") + ", " + record(1) + ", " +
                               record(1, ", file = 'second'") + ", " + kLion + " }";
    const auto result = parseAnimalData(script, "AnimalData.lua");
    ASSERT_EQ(result.error, "");
    // No kind-0 record comes of the values without a kind: the lion's is the file's own.
    ASSERT_EQ(result.animals.size(), 2u);
    // The lion comes last in the script and is still found at 0: animals are looked up by kind,
    // not by their place in the table.
    EXPECT_EQ(result.animals.at(0).file, "lion.c3b");
    EXPECT_EQ(result.animals.at(1).file, "m1");
}

TEST(ForestAnimalData, TheTableIsReadWithoutRunningItsMetamethods) {
    // A table whose fields come from __index would run code while the records are read.
    const auto result =
        parseAnimalData("local hidden = " + record(0) +
                            "\nanimal_datas = { setmetatable({}, {__index = function(t, k) while true do end end}) }"
                            "\nanimal_datas[2] = setmetatable({kind = 1}, {__index = hidden})",
                        "AnimalData.lua", {.instructions = 100'000});
    // Calling the first `__index` would loop until the 100,000 instructions ran out and leave an
    // error. Following the second would complete the kind 1 record out of `hidden`. No error and
    // no animals means that only the tables' own fields were read.
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.animals.empty());
}

TEST(ForestAnimalData, EveryWayOutOfTheSandboxFails) {
    struct Case {
        const char* what;
        std::string script;
    };
    // Three cases need more than a missing library. A string reaches `dump` through its metatable,
    // without the global name. The stop of an endless loop has to get past the script's own
    // `pcall`. One `string.rep` asks for 1 GiB in a single call, which counting instructions
    // cannot interrupt, so the memory limit must.
    const Case cases[] = {
        {"a command", "os.execute('touch /tmp/forest-ran')"},
        {"a command through io", "io.popen('true')"},
        {"a file", "io.open('/etc/passwd')"},
        {"a file run", "dofile('/etc/passwd')"},
        {"a file loaded", "loadfile('/etc/passwd')"},
        {"a module", "require('os')"},
        {"code from a text", "load('return 1')()"},
        {"a function's bytes", "local f = string.dump(function() end)"},
        {"a function's bytes through a string", "local f = ('').dump(print)"},
        {"the debug library", "debug.getregistry()"},
        {"an endless loop", "while true do end"},
        {"an endless loop that catches its stop", "while true do pcall(function() while true do end end) end"},
        {"an endless loop of library calls", "local s = 'ab' while true do s = s:rep(1):upper():lower() end"},
        {"a memory bomb", "local t = {} for i = 1, 1e9 do t[i] = i end"},
        {"a string bomb", "local s = string.rep('x', 1 << 30)"},
        {"no table", "animal_datas = 5 do return end"},
        {"a syntax error", "animal_datas = {"},
    };
    for (const Case& c : cases) {
        // The good table follows each script, so a call that was let through would end without an
        // error and with one animal. The "no table" script returns early to keep its 5 from being
        // overwritten.
        const auto result = parseAnimalData(c.script + "\nanimal_datas = {" + kLion + "}", "AnimalData.lua",
                                            {.memoryBytes = 1u << 20, .instructions = 2'000'000});
        EXPECT_NE(result.error, "") << c.what;
        EXPECT_TRUE(result.animals.empty()) << c.what;
    }
}

TEST(ForestAnimalData, ABinaryChunkIsRefused) {
    // The bytes of a compiled chunk start with ESC "Lua".
    const auto result = parseAnimalData(std::string("\x1bLuaS\0\x19\x93\r\n\x1a\n", 12), "AnimalData.lua");
    // Twelve bytes are too few for a whole chunk and would fail to load anyway, so the test looks
    // for the reason in the message and not just for an error.
    EXPECT_NE(result.error.find("binary"), std::string::npos) << result.error;
}

} // namespace
