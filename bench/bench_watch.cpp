// The watch on the open file while another program rewrites a neighbour in its folder 800 times
// a second: the open file (19 MB) stays as it was, so the watch should cost next to nothing.
// Reports the process's CPU time as a percentage of the wall time ("cpu_percent").
#include "core/files/open_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void run_events_for(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void run_watch(benchmark::State &state, int check_interval_ms)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.py"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const QByteArray line("x = 1  # a line of a big generated file\n");
        QByteArray bytes;
        while (bytes.size() < 19 * 1024 * 1024)
            bytes += line;
        f.write(bytes);
    }
    ostrel::OpenDocument document;
    document.set_disk_check_interval(check_interval_ms);
    document.load(path);
    // The other program: a neighbour saved 800 times a second, each time through a new file that
    // takes its place (as editors and build tools save).
    QProcess writer;
    writer.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import os,time,sys\n"
                                 "p=sys.argv[1]\n"
                                 "while True:\n"
                                 "    open(p+'.tmp','w').write(str(time.time()))\n"
                                 "    os.replace(p+'.tmp',p)\n"
                                 "    time.sleep(1/800)\n"),
                  dir.filePath(QStringLiteral("neighbour.txt"))});
    writer.waitForStarted();
    // A file opened long after its last write: its status is old enough to be trusted.
    run_events_for(2500);
    // Counts what the folder's watch reports, to show the load is real.
    QFileSystemWatcher probe({dir.path()});
    int events = 0;
    QObject::connect(&probe, &QFileSystemWatcher::directoryChanged, [&] { ++events; });
    for (auto _ : state) {
        events = 0;
        const double cpu_before = cpu_seconds();
        QElapsedTimer wall;
        wall.start();
        run_events_for(3000);
        const double seconds = wall.elapsed() / 1000.0;
        state.counters["cpu_percent"] = 100.0 * (cpu_seconds() - cpu_before) / seconds;
        state.counters["folder_events_per_s"] = events / seconds;
    }
    writer.kill();
    writer.waitForFinished();
}

void BM_watch_unchanged_file_busy_folder(benchmark::State &state)
{
    run_watch(state, ostrel::OpenDocument::DISK_CHECK_INTERVAL_MS);
}
BENCHMARK(BM_watch_unchanged_file_busy_folder)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same without coalescing: a check on every event of the folder.
void BM_watch_unchanged_file_busy_folder_every_event(benchmark::State &state)
{
    run_watch(state, 0);
}
BENCHMARK(BM_watch_unchanged_file_busy_folder_every_event)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
