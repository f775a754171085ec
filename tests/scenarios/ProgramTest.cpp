// The driver's program as a script sees it: one flushed answer a line on standard output, the log on standard
// error, and the exit status.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace test {
namespace {

struct Outcome {
    // -1 stands for a run that could not be started or did not exit normally, so it can't be
    // confused with the program's own 0, 1 or 2.
    int status = -1;
    std::string out;
};

/// Runs `program` with `arguments` (already quoted for the shell) and any `environment` assignments, its standard
/// error to log.txt.
Outcome runProgram(const char* program, const std::string& arguments, const std::string& input, const TempDir& dir,
                   const std::string& environment) {
    // Even empty input goes through a file, so the program meets an end of input and never waits
    // for a terminal.
    const auto script = dir.write("input.txt", input);
    // The environment text is simply the front of the shell command, so it may be assignments such
    // as TMPDIR='...' or a whole "env -u NAME" prefix. Paths are put in single quotes and so must
    // not contain one. The log is overwritten by each run: dir.read("log.txt") tells of the latest
    // run only.
    const std::string command = fmt::format("{} '{}' {} < '{}' 2> '{}'", environment, program, arguments,
                                            script.string(), (dir.path() / "log.txt").string());
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    // Reads until the pipe ends and only then closes it, so output longer than the buffer arrives
    // complete and the program is not cut off while writing.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        outcome.out.append(buffer, read);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

Outcome runProgram(const std::string& arguments, const std::string& input, const TempDir& dir,
                   const std::string& environment = {}) {
    return runProgram(QUENMARIX_DRIVE_PROGRAM, arguments, input, dir, environment);
}

TEST(ProgramTest, AnswersEachLineAndExitsOneWhenALineFailed) {
    TempDir dir;
    const auto good = runProgram("", "step 0.5\ntap 10 10\n", dir);
    EXPECT_EQ(good.out, "ok\nok\n");
    EXPECT_EQ(good.status, 0) << dir.read("log.txt");
    // The unknown command stands in the middle on purpose: the third answer shows that the script
    // goes on after a failure, while the exit status still remembers it.
    const auto bad = runProgram("", "step 0.1\nfly\nstep 0.1\n", dir);
    EXPECT_EQ(bad.out, "ok\nerror unknown command fly\nok\n");
    EXPECT_EQ(bad.status, 1);
}

TEST(ProgramTest, ReadsAScriptFileAndKeepsAGivenHome) {
    TempDir dir;
    const auto script = dir.write("script.txt", "step 0.1\nstats\n");
    const auto home = dir.path() / "home";
    // The script is named as an argument and standard input is empty, so both answers must come
    // from the file.
    const auto outcome = runProgram(fmt::format("--home '{}' --seed 7 '{}'", home.string(), script.string()), "", dir);
    EXPECT_EQ(outcome.status, 0) << dir.read("log.txt");
    // Only the start of the second answer is compared, as the contents of the statistics are not
    // this test's concern.
    EXPECT_TRUE(outcome.out.starts_with("ok\nok {")) << outcome.out;
    // Nothing created this directory beforehand, so its presence shows both that the program made
    // it and that it stayed after the exit.
    EXPECT_TRUE(std::filesystem::is_directory(home));
}

TEST(ProgramTest, WithoutAHomeItUsesAFreshTemporaryOneAndRemovesIt) {
    TempDir dir;
    // A directory of its own, because input.txt and log.txt lie in dir itself and would spoil the
    // check for emptiness.
    const auto temporary = dir.path() / "tmp";
    std::filesystem::create_directories(temporary);
    const auto outcome = runProgram("--seed 2", "step 0.1\n", dir, fmt::format("TMPDIR='{}'", temporary.string()));
    EXPECT_EQ(outcome.status, 0) << dir.read("log.txt");
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

TEST(ProgramTest, RefusesBadArgumentsAndSettings) {
    TempDir dir;
    // Status 2 marks a command line that can't be used, including a script that can't be opened. A
    // settings file with unusable contents ends with 1, as the last case here shows.
    EXPECT_EQ(runProgram("--seed many", "", dir).status, 2);
    EXPECT_EQ(runProgram("--colour red", "", dir).status, 2);
    EXPECT_EQ(runProgram("'/nonexistent/script.txt'", "", dir).status, 2);
    // Valid JSON, but a list, so it is the kind of the top value that is refused and not the
    // syntax.
    const auto config = dir.write("config.json", "[1, 2]");
    const auto outcome = runProgram(fmt::format("--config '{}'", config.string()), "", dir);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(dir.read("log.txt").find("not a JSON object"), std::string::npos) << dir.read("log.txt");
}

TEST(ProgramTest, RefusesAKnownSettingOfTheWrongFormWithOneLineNamingIt) {
    TempDir dir;
    std::string permutation(256, '\0'), repeated(256, '\0');
    // Counting down from 255 uses each byte value exactly once. The other block holds 256 zeros,
    // so it repeats one value.
    for (int i = 0; i < 256; ++i)
        permutation[std::size_t(i)] = static_cast<char>(255 - i);
    const auto good = dir.write("good.bin", permutation + permutation);
    // The first half is a proper permutation, so the refusal must come from looking at the second
    // half too.
    const auto bad = dir.write("bad.bin", permutation + repeated);
    // Makes a JSON string of the path without escaping, which is enough as long as the path has no
    // quote or backslash.
    const auto path = [](const std::filesystem::path& file) { return fmt::format("\"{}\"", file.string()); };
    struct Case {
        std::string settings;
        std::string complaint; // empty: accepted
    };
    // The doubled braces are for fmt and come out single. The port appears in two wrong forms: the
    // right number as text, and 70000, which is above the 65535 a port can hold.
    const Case cases[] = {
        {R"({"logon_host": "127.0.0.1", "logon_port": 3100, "texture_key": "1 2 3 4", "later_key": []})", ""},
        {fmt::format(R"({{"substitution_table": {}}})", path(good)), ""},
        {R"({"logon_port": "3100"})", "logon_port is not a port number"},
        {R"({"logon_port": 70000})", "logon_port is not a port number"},
        {R"({"logon_host": 5})", "logon_host is not a text"},
        {R"({"web_base": ""})", "web_base is not a text"},
        {R"({"texture_key": "xyz"})", "texture_key is not a key"},
        {R"({"substitution_table": "/nonexistent/table.bin"})", "cannot be read"},
        {fmt::format(R"({{"substitution_table": {}}})", path(bad)), "not two 256-byte permutations"},
    };
    for (const Case& c : cases) {
        const auto config = dir.write("config.json", c.settings);
        // A step of zero seconds is the smallest script that yields an answer. Its "ok" shows that
        // the settings were accepted, and empty output shows that a refusal comes before the first
        // command is carried out.
        const auto outcome = runProgram(fmt::format("--config '{}'", config.string()), "step 0\n", dir);
        const std::string log = dir.read("log.txt");
        if (c.complaint.empty()) {
            EXPECT_EQ(outcome.out, "ok\n") << c.settings << log;
        } else {
            EXPECT_EQ(outcome.status, 1) << c.settings;
            EXPECT_EQ(outcome.out, "") << c.settings;
            EXPECT_NE(log.find(c.complaint), std::string::npos) << c.settings << log;
        }
    }
}

TEST(ProgramTest, TheClientEndsWithOneLineWithoutADisplayOrWithBadSettings) {
    TempDir dir;
    const auto home = fmt::format("--home '{}'", (dir.path() / "home").string());
    // Zero fits into 16 bits but is refused as well, which complements the 70000 tried above.
    const auto config = dir.write("config.json", R"({"logon_port": 0})");
    struct Case {
        std::string arguments, environment, complaint;
    };
    // The first case removes the variables that could lead to a display, the second names a video
    // driver that does not exist. The third leaves the environment alone.
    const Case cases[] = {
        {home, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display"},
        {home, "SDL_VIDEODRIVER=none-such", "no usable display"},
        {fmt::format("{} --config '{}'", home, config.string()), "", "logon_port is not a port number"},
    };
    for (const Case& c : cases) {
        const auto outcome = runProgram(QUENMARIX_CLIENT_PROGRAM, c.arguments, "", dir, c.environment);
        const std::string log = dir.read("log.txt");
        EXPECT_EQ(outcome.status, 1) << c.arguments << log;
        EXPECT_NE(log.find(c.complaint), std::string::npos) << log;
        // Counts line ends, so exactly one finished line may be logged. For the bad port this also
        // means that no complaint about a display may stand beside it, even on a machine that has
        // none.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

} // namespace
} // namespace test
