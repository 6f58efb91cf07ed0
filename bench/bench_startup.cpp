// Start-up cost of the real program: from process start until the main window has painted once
// (OSTREL_QUIT_AFTER_FIRST_PAINT makes it quit right after that), and the child's peak resident
// memory. Targets: median under 150 ms, peak under 60 MB.
// Uses the display of the environment (run under xvfb-run for an X server); with neither DISPLAY
// nor QT_QPA_PLATFORM set it falls back to the offscreen platform.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr double MEDIAN_TARGET_MS = 150.0;
constexpr double PEAK_TARGET_MB = 60.0;

struct Run
{
    bool ok = false;
    double ms = 0;
    double peak_mb = 0;
};

std::vector<Run> g_runs;
std::string g_home;

std::vector<std::string> child_environment()
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    // A fresh home: no recent project is reopened and the user's settings are not read.
    env.push_back("HOME=" + g_home);
    env.push_back("XDG_CONFIG_HOME=" + g_home + "/.config");
    env.push_back("OSTREL_QUIT_AFTER_FIRST_PAINT=1");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

Run start_until_first_paint()
{
    std::vector<std::string> env = child_environment();
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char binary[] = OSTREL_BINARY;
    char *argv[] = {binary, nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 gives this child's own peak, not the maximum over every child so far.
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    const auto end = std::chrono::steady_clock::now();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.peak_mb = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return run;
}

void BM_StartupToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        const Run run = start_until_first_paint();
        if (!run.ok) {
            state.SkipWithError("ostrel did not start, paint and quit cleanly");
            break;
        }
        state.SetIterationTime(run.ms / 1000.0);
        state.counters["peak_rss_MB"] = run.peak_mb;
        g_runs.push_back(run);
    }
}

BENCHMARK(BM_StartupToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    char home_template[] = "/tmp/ostrel-bench-home-XXXXXX";
    if (!mkdtemp(home_template)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_home = home_template;

    benchmark::Initialize(&argc, argv);
    // One unmeasured start warms the page cache and the font cache.
    if (!start_until_first_paint().ok) {
        std::fprintf(stderr, "ostrel (%s) did not start, paint and quit cleanly\n", OSTREL_BINARY);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (g_runs.empty())
        return 1;
    std::vector<double> times;
    double peak = 0;
    for (const Run &run : g_runs) {
        times.push_back(run.ms);
        peak = std::max(peak, run.peak_mb);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    const char *platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM")
                           : std::getenv("DISPLAY")       ? "xcb"
                                                          : "offscreen";
    std::printf("start-up to first paint (%s): median %.1f ms over %zu runs (target < %.0f ms): %s\n", platform,
                median, n, MEDIAN_TARGET_MS, median < MEDIAN_TARGET_MS ? "met" : "MISSED");
    std::printf("peak resident memory: %.1f MB (target < %.0f MB): %s\n", peak, PEAK_TARGET_MB,
                peak < PEAK_TARGET_MB ? "met" : "MISSED");
    std::error_code ignored;
    std::filesystem::remove_all(g_home, ignored);
    return 0;
}
