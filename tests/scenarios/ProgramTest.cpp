// The driver's program as a script sees it: one flushed answer a line on standard output, the log on standard
// error, and the exit status.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace test {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

/// Runs the program with `arguments` (already quoted for the shell) and any `environment` assignments, its standard
/// error to a file.
Outcome runProgram(const std::string& arguments, const std::string& input, const TempDir& dir,
                   const std::string& environment = {}) {
    const auto script = dir.write("input.txt", input);
    const std::string command = fmt::format("{} '{}' {} < '{}' 2> '{}'", environment, QUENMARIX_DRIVE_PROGRAM,
                                            arguments, script.string(), (dir.path() / "log.txt").string());
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        outcome.out.append(buffer, read);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(ProgramTest, AnswersEachLineAndExitsOneWhenALineFailed) {
    TempDir dir;
    const auto good = runProgram("", "step 0.5\ntap 10 10\n", dir);
    EXPECT_EQ(good.out, "ok\nok\n");
    EXPECT_EQ(good.status, 0) << dir.read("log.txt");
    const auto bad = runProgram("", "step 0.1\nfly\nstep 0.1\n", dir);
    EXPECT_EQ(bad.out, "ok\nerror unknown command fly\nok\n");
    EXPECT_EQ(bad.status, 1);
}

TEST(ProgramTest, ReadsAScriptFileAndKeepsAGivenHome) {
    TempDir dir;
    const auto script = dir.write("script.txt", "step 0.1\nstats\n");
    const auto home = dir.path() / "home";
    const auto outcome = runProgram(fmt::format("--home '{}' --seed 7 '{}'", home.string(), script.string()), "", dir);
    EXPECT_EQ(outcome.status, 0) << dir.read("log.txt");
    EXPECT_TRUE(outcome.out.starts_with("ok\nok {")) << outcome.out;
    EXPECT_TRUE(std::filesystem::is_directory(home));
}

TEST(ProgramTest, WithoutAHomeItUsesAFreshTemporaryOneAndRemovesIt) {
    TempDir dir;
    const auto temporary = dir.path() / "tmp";
    std::filesystem::create_directories(temporary);
    const auto outcome = runProgram("--seed 2", "step 0.1\n", dir, fmt::format("TMPDIR='{}'", temporary.string()));
    EXPECT_EQ(outcome.status, 0) << dir.read("log.txt");
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

TEST(ProgramTest, RefusesBadArgumentsAndSettings) {
    TempDir dir;
    EXPECT_EQ(runProgram("--seed many", "", dir).status, 2);
    EXPECT_EQ(runProgram("--colour red", "", dir).status, 2);
    EXPECT_EQ(runProgram("'/nonexistent/script.txt'", "", dir).status, 2);
    const auto config = dir.write("config.json", "[1, 2]");
    const auto outcome = runProgram(fmt::format("--config '{}'", config.string()), "", dir);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(dir.read("log.txt").find("not a JSON object"), std::string::npos) << dir.read("log.txt");
}

} // namespace
} // namespace test
