// From process start to the log-on scene: a fresh client process starts, shows the splash, has its version checked,
// finds its lobby package up to date and shows the log-on scene, whose first frame is drawn. It must take at most
// 1 s, on a real GLES 2 context with no display.
//
// The client runs headless, in its own process, against stand-in servers that were started and are listening before
// the clock starts, so that their start is not counted. Frames keep real time, so the figure includes the waits the
// scenes make on purpose (the update scene's 0.1 s before the log-on scene) and the frame pacing; the process's own
// processor time is given beside it. Only the log-on scene's first frame is rasterised.
//
//     startup_bench [RUNS]

#include <fmt/format.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kLimitMs = 1000;
constexpr int kDefaultRuns = 10;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A child process with its standard input and output on pipes; its standard error goes to `errors`.
struct Child {
    pid_t pid = -1;
    int in = -1;
    std::FILE* out = nullptr;

    static std::optional<Child> spawn(const std::vector<std::string>& arguments, const fs::path& errors) {
        int toChild[2], fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return std::nullopt;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        Child child;
        const int failed = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (failed != 0) {
            close(toChild[1]);
            close(fromChild[0]);
            return std::nullopt;
        }
        child.in = toChild[1];
        child.out = fdopen(fromChild[0], "r");
        return child;
    }

    void say(std::string_view line) const {
        const std::string text = std::string(line) + "\n";
        [[maybe_unused]] const auto written = write(in, text.data(), text.size());
    }

    std::optional<std::string> answer() const {
        char* line = nullptr;
        std::size_t size = 0;
        const ssize_t got = getline(&line, &size, out);
        std::optional<std::string> text;
        if (got >= 0) text = std::string(line, static_cast<std::size_t>(got));
        std::free(line);
        return text;
    }

    /// The processor time the process has used so far, user and system.
    double cpuMilliseconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid));
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The fields after the command's name, which is in parentheses and may hold blanks.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long long user = 0, system = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) user = std::stoll(field);
            if (i == 15) system = std::stoll(field);
        }
        return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    int finish() {
        close(in);
        if (out) std::fclose(out);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

struct Run {
    double sceneMs = 0;
    double drawnMs = 0;
    double cpuMs = 0;
};

std::optional<Run> startOnce(const fs::path& config, const fs::path& home, const fs::path& errors) {
    fs::remove_all(home);
    const auto start = Clock::now();
    auto child = Child::spawn({QUENMARIX_DRIVE, "--config", config.string(), "--home", home.string()}, errors);
    if (!child) return std::nullopt;
    child->say("wait btnCount 60");
    child->say("stats");
    Run run;
    const auto shown = child->answer();
    run.sceneMs = millisecondsSince(start);
    const auto drawn = child->answer();
    run.drawnMs = millisecondsSince(start);
    run.cpuMs = child->cpuMilliseconds();
    const int status = child->finish();
    const bool ok = shown && shown->starts_with("ok") && drawn && drawn->starts_with("ok") && status == 0;
    if (!ok) {
        std::fprintf(stderr, "the client did not reach the log-on scene (%s); see %s\n",
                     shown ? shown->c_str() : "no answer", errors.c_str());
        return std::nullopt;
    }
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path folder = fs::temp_directory_path() / fmt::format("startup_bench_{}", getpid());
    fs::create_directories(folder);
    const fs::path config = folder / "client.json";

    // The servers are up and listening before anything is timed.
    auto standin =
        Child::spawn({QUENMARIX_STANDIN, "--home", (folder / "standin").string(), "--write-config", config.string()},
                     folder / "standin.log");
    if (!standin) {
        std::fprintf(stderr, "cannot start the stand-in servers\n");
        return 1;
    }
    for (int i = 0; i < 100 && !(fs::exists(config) && fs::file_size(config) > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    int status = 0;
    std::vector<double> scene, drawn, cpu;
    if (!fs::exists(config)) {
        std::fprintf(stderr, "the stand-in servers did not start\n");
        status = 1;
    }
    for (int i = 0; status == 0 && i < runs; ++i) {
        const auto run = startOnce(config, folder / "home", folder / "client.log");
        if (!run) {
            status = 1;
            break;
        }
        std::printf("run %2d: log-on scene at %6.1f ms, its first frame drawn at %6.1f ms, %6.1f ms of processor\n",
                    i + 1, run->sceneMs, run->drawnMs, run->cpuMs);
        scene.push_back(run->sceneMs);
        drawn.push_back(run->drawnMs);
        cpu.push_back(run->cpuMs);
    }
    kill(standin->pid, SIGTERM);
    standin->finish();

    if (status == 0) {
        const double typical = median(drawn);
        std::printf("process start to the log-on scene's first frame: median %.1f ms, worst %.1f ms (limit %.0f "
                    "ms); processor median %.1f ms\n",
                    typical, *std::max_element(drawn.begin(), drawn.end()), kLimitMs, median(cpu));
        status = typical <= kLimitMs ? 0 : 1;
    }
    fs::remove_all(folder);
    return status;
}
