// Start-up cost of the real program: from process start until the main window has painted once
// (OSTREL_QUIT_AFTER_FIRST_PAINT makes it quit right after that), and the child's peak resident
// memory. Targets: median under 150 ms, peak under 60 MB. Timed without a file and with a
// 10-line file given on the command line.
// Then the whole process's resident memory once the start has settled (the file shown, its
// analysis done, the explorer listed), read from /proc/<pid>/status of a program started with
// the 10-line file and left running for a few seconds. Target: 40 MiB. The floor is measured the
// same way on this benchmark itself run as an empty QMainWindow of the program's first size,
// alone and with the embedded interpreter started as the program starts it.
// Uses the display of the environment (run under xvfb-run for an X server); with neither DISPLAY
// nor QT_QPA_PLATFORM set it falls back to the offscreen platform.
#include "core/python/parser_bridge.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr double MEDIAN_TARGET_MS = 150.0;
constexpr double PEAK_TARGET_MB = 60.0;
constexpr double SETTLED_TARGET_MIB = 40.0;
// How long the program runs before its settled memory is read.
constexpr int SETTLE_MS = 3000;

struct Run
{
    bool ok = false;
    double ms = 0;
    double peak_mb = 0;
};

std::vector<Run> g_runs;
std::vector<Run> g_file_runs;
std::string g_home;
std::string g_ten_lines; // a 10-line Python file in a project folder of the fresh home
// The same file in a project whose parent folder holds 3,000 other entries, as /tmp may.
std::string g_crowded_ten_lines;
constexpr int CROWDED_ENTRIES = 3000;

constexpr const char *TEN_LINES = "import os\n\n"
                                  "def main():\n"
                                  "    x = 1\n"
                                  "    for i in range(3):\n"
                                  "        print(i, x)\n"
                                  "    return x\n\n"
                                  "if __name__ == \"__main__\":\n"
                                  "    main()\n";

std::vector<std::string> child_environment(bool quit_after_first_paint = true)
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
    if (quit_after_first_paint)
        env.push_back("OSTREL_QUIT_AFTER_FIRST_PAINT=1");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

std::string g_self; // this benchmark's own path, for the floor

// Starts binary with the arguments, its output discarded; 0 on failure.
pid_t spawn_quiet(std::string binary, std::vector<std::string> arguments, bool quit_after_first_paint)
{
    std::vector<std::string> env = child_environment(quit_after_first_paint);
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char *> argv{binary.data()};
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// Starts the program, with the 10-line file when with_file.
pid_t spawn_ostrel(bool with_file, bool quit_after_first_paint)
{
    std::vector<std::string> arguments;
    if (with_file)
        arguments.push_back(g_ten_lines);
    return spawn_quiet(OSTREL_BINARY, arguments, quit_after_first_paint);
}

Run start_until_first_paint(bool with_file = false)
{
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn_ostrel(with_file, true);
    if (pid == 0)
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

// One "Key: value kB" line of /proc/<pid>/status, in KiB; -1 when it cannot be read.
long status_kib(pid_t pid, const char *key)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *status = std::fopen(path.c_str(), "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t key_length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, key_length) == 0 && line[key_length] == ':') {
            value = std::strtol(line + key_length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

struct Settled
{
    bool ok = false;
    long rss_kib = 0;
    long anon_kib = 0;
    long file_kib = 0;
    long shmem_kib = 0;
};

// The whole process's resident memory once a start has settled: the program with the file, or
// (floor not empty) this benchmark as the floor of that name.
Settled settled_memory(const std::string &file, const std::string &floor)
{
    Settled settled;
    const pid_t pid = floor.empty() ? spawn_quiet(OSTREL_BINARY, {file}, false)
                                    : spawn_quiet(g_self, {"--floor", floor}, false);
    if (pid == 0)
        return settled;
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    settled.rss_kib = status_kib(pid, "VmRSS");
    settled.anon_kib = status_kib(pid, "RssAnon");
    settled.file_kib = status_kib(pid, "RssFile");
    settled.shmem_kib = status_kib(pid, "RssShmem");
    // Still running means it started cleanly; this child is ours to end.
    int status = 0;
    settled.ok = settled.rss_kib > 0 && waitpid(pid, &status, WNOHANG) == 0;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    return settled;
}

void BM_StartupToFirstPaint(benchmark::State &state)
{
    const bool with_file = state.range(0) != 0;
    for (auto _ : state) {
        const Run run = start_until_first_paint(with_file);
        if (!run.ok) {
            state.SkipWithError("ostrel did not start, paint and quit cleanly");
            break;
        }
        state.SetIterationTime(run.ms / 1000.0);
        state.counters["peak_rss_MB"] = run.peak_mb;
        (with_file ? g_file_runs : g_runs).push_back(run);
    }
}

BENCHMARK(BM_StartupToFirstPaint)
    ->ArgName("ten_line_file")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

} // namespace

namespace {

// The floor's child: an empty main window of the program's first size, and with "python" the
// interpreter started as the program starts it (the diagnostics worker does so on its thread).
int run_floor(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1200, 800);
    window.show();
    if (std::strcmp(argv[2], "python") == 0) {
        std::thread start([] { ostrel::python::python_available(); });
        start.join();
    }
    return app.exec();
}

// The median whole-process figure of a few settled starts; ok is false when none settled.
Settled median_settled(const std::string &file, const std::string &floor = {})
{
    std::vector<Settled> settled;
    for (int i = 0; i < 3; ++i) {
        const Settled one = settled_memory(file, floor);
        if (one.ok)
            settled.push_back(one);
    }
    std::sort(settled.begin(), settled.end(), [](const Settled &a, const Settled &b) { return a.rss_kib < b.rss_kib; });
    return settled.empty() ? Settled{} : settled[settled.size() / 2];
}

void print_settled(const char *what, const Settled &m, const char *platform, bool with_target)
{
    if (!m.ok) {
        std::printf("settled whole-process resident memory, %s: did not keep running\n", what);
        return;
    }
    const double rss_mib = double(m.rss_kib) / 1024.0;
    std::printf("settled whole-process resident memory, %s (%s): %.1f MiB (anonymous %.1f, files %.1f, shared %.1f)",
                what, platform, rss_mib, double(m.anon_kib) / 1024.0, double(m.file_kib) / 1024.0,
                double(m.shmem_kib) / 1024.0);
    if (with_target)
        std::printf(" (target <= %.0f MiB): %s", SETTLED_TARGET_MIB, rss_mib <= SETTLED_TARGET_MIB ? "met" : "MISSED");
    std::printf("\n");
}

// Prints the median time and the peak of one set of timed starts; false when there is none.
bool print_runs(const char *what, const std::vector<Run> &runs, const char *platform)
{
    if (runs.empty())
        return false;
    std::vector<double> times;
    double peak = 0;
    for (const Run &run : runs) {
        times.push_back(run.ms);
        peak = std::max(peak, run.peak_mb);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf("start-up to first paint, %s (%s): median %.1f ms over %zu runs (target < %.0f ms): %s\n", what,
                platform, median, n, MEDIAN_TARGET_MS, median < MEDIAN_TARGET_MS ? "met" : "MISSED");
    std::printf("  peak resident memory: %.1f MB (target < %.0f MB): %s\n", peak, PEAK_TARGET_MB,
                peak < PEAK_TARGET_MB ? "met" : "MISSED");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0)
        return run_floor(argc, argv);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    char home_template[] = "/tmp/ostrel-bench-home-XXXXXX";
    if (!mkdtemp(home_template)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_home = home_template;
    // In a folder of its own: the explorer lists the project's parent, the fresh home.
    const std::filesystem::path project = std::filesystem::path(g_home) / "project";
    std::filesystem::create_directories(project);
    g_ten_lines = (project / "ten_lines.py").string();
    const std::filesystem::path crowded = std::filesystem::path(g_home) / "crowded";
    std::filesystem::create_directories(crowded / "project");
    g_crowded_ten_lines = (crowded / "project" / "ten_lines.py").string();
    for (const std::string &path : {g_ten_lines, g_crowded_ten_lines}) {
        if (FILE *file = std::fopen(path.c_str(), "w")) {
            std::fputs(TEN_LINES, file);
            std::fclose(file);
        }
    }
    for (int i = 0; i < CROWDED_ENTRIES; ++i) {
        if (FILE *file = std::fopen((crowded / ("entry" + std::to_string(i))).c_str(), "w"))
            std::fclose(file);
    }

    benchmark::Initialize(&argc, argv);
    // One unmeasured start warms the page cache and the font cache.
    if (!start_until_first_paint().ok) {
        std::fprintf(stderr, "ostrel (%s) did not start, paint and quit cleanly\n", OSTREL_BINARY);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const char *platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM")
                           : std::getenv("DISPLAY")       ? "xcb"
                                                          : "offscreen";
    const bool printed = print_runs("no file", g_runs, platform);
    const bool printed_file = print_runs("10-line file", g_file_runs, platform);

    print_settled("10-line file", median_settled(g_ten_lines), platform, true);
    print_settled("10-line file, 3,000 entries beside the project", median_settled(g_crowded_ten_lines), platform,
                  false);
    print_settled("floor: empty QMainWindow", median_settled({}, "window"), platform, false);
    print_settled("floor: empty QMainWindow and the interpreter", median_settled({}, "python"), platform, false);
    std::error_code ignored;
    std::filesystem::remove_all(g_home, ignored);
    return printed || printed_file ? 0 : 1;
}
