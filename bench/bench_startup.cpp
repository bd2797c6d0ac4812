// Start-up: from launching the desktop program to its first drawn frame (a screenshot after one
// frame), beside a program that only opens the same window and draws one frame. Each iteration runs
// both, one after the other, so the ratio is taken on the same machine load. The game's time also
// holds encoding and writing its PNG, which the baseline does not do; the game does that while it
// takes itself down, so only what outlasts the teardown counts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end with its output dropped; the wall time in seconds, or a negative
// number when it could not be started or failed.
double RunTimed(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartToFirstFrame(benchmark::State& state) {
#if defined(LIFTWELL_GAME_PROGRAM) && defined(LIFTWELL_BASELINE_PROGRAM)
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("bench-startup-" + std::to_string(getpid()) + ".png"))
            .string();
    const std::vector<std::string> game{LIFTWELL_GAME_PROGRAM, "--screenshot", shot, "--frames", "1"};
    const std::vector<std::string> baseline{LIFTWELL_BASELINE_PROGRAM};
    double gameTotal = 0, baselineTotal = 0;
    for (auto _ : state) {
        const double g = RunTimed(game);
        const double b = RunTimed(baseline);
        if (g < 0 || b < 0) {
            state.SkipWithError("a program failed; run it by hand to see why");
            break;
        }
        state.SetIterationTime(g);
        gameTotal += g;
        baselineTotal += b;
    }
    std::filesystem::remove(shot);
    if (baselineTotal > 0) {
        const auto n = static_cast<double>(state.iterations());
        state.counters["baseline_ms"] = baselineTotal / n * 1000;
        state.counters["ratio"] = gameTotal / baselineTotal;
    }
#else
    state.SkipWithError("built without the desktop program");
    for (auto _ : state) {
    }
#endif
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
