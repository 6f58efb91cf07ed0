// Opening a large project in the explorer: 10,000 files in 500 folders. Measures the time from
// set_root_folder until the tree shows the project row (the single visible top-level row), the
// time until the project's 500 folders are listed, and the longest stretch during that load in
// which the event loop could not run (the window's responsiveness; the model reads on its own
// thread).
#include "ui/explorer/explorer.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <memory>

using namespace ostrel;

namespace {

constexpr int FOLDERS = 500;
constexpr int FILES_PER_FOLDER = 20;

std::unique_ptr<QTemporaryDir> g_dir;
QString g_project;

bool make_project()
{
    g_dir = std::make_unique<QTemporaryDir>();
    if (!g_dir->isValid())
        return false;
    g_project = g_dir->path() + QStringLiteral("/big_project");
    for (int f = 0; f < FOLDERS; ++f) {
        const QString folder = g_project + QStringLiteral("/pkg_%1").arg(f, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int i = 0; i < FILES_PER_FOLDER; ++i) {
            QFile file(folder + QStringLiteral("/mod_%1.py").arg(i, 2, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("x = 1\n");
        }
    }
    // A few siblings that the explorer must hide.
    for (const char *name : {"notes.txt", "other_project", "data.csv"}) {
        QFile file(g_dir->path() + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

QTreeView *tree_of(const FileExplorer &explorer)
{
    return explorer.findChild<QTreeView *>(QStringLiteral("explorer_tree"));
}

// The tree's row of the project folder (the tree shows the file-system model through a proxy).
QModelIndex project_row(const FileExplorer &explorer)
{
    auto *model = explorer.findChild<QFileSystemModel *>();
    const QModelIndex source = model ? model->index(g_project) : QModelIndex();
    auto *proxy = qobject_cast<QAbstractProxyModel *>(tree_of(explorer)->model());
    return proxy ? proxy->mapFromSource(source) : source;
}

bool project_row_shown(const FileExplorer &explorer)
{
    QTreeView *tree = tree_of(explorer);
    const QModelIndex row = project_row(explorer);
    return row.isValid() && !tree->isRowHidden(row.row(), row.parent()) && tree->visualRect(row).isValid();
}

bool project_listed(const FileExplorer &explorer)
{
    auto *model = explorer.findChild<QFileSystemModel *>();
    return model && model->rowCount(model->index(g_project)) == FOLDERS;
}

// Runs the event loop until done() holds; returns the elapsed seconds and the longest gap
// between two turns of the loop in milliseconds.
template<typename Done>
std::pair<double, double> run_until(Done done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (clock.elapsed() > 60000)
            break;
    }
    return {clock.nsecsElapsed() / 1e9, longest / 1e6};
}

// Opens the project in a fresh explorer per iteration until done() holds, timing set_root_folder
// plus the wait; the longest stall counts set_root_folder itself as one.
void open_project_until(benchmark::State &state, bool (*done)(const FileExplorer &), const char *never_done,
                        bool report_set_root)
{
    double set_root_total = 0;
    double longest_stall = 0;
    for (auto _ : state) {
        FileExplorer explorer;
        explorer.resize(300, 800);
        explorer.show();
        QElapsedTimer clock;
        clock.start();
        explorer.set_root_folder(g_project);
        const double set_root = clock.nsecsElapsed() / 1e9;
        const auto [waited, gap] = run_until([&] { return done(explorer); });
        state.SetIterationTime(set_root + waited);
        set_root_total += set_root;
        longest_stall = std::max({longest_stall, set_root * 1e3, gap});
        if (!done(explorer))
            state.SkipWithError(never_done);
    }
    if (report_set_root)
        state.counters["set_root_folder_ms"] = benchmark::Counter(set_root_total * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["longest_stall_ms"] = longest_stall;
}

void BM_open_project_until_row_shown(benchmark::State &state)
{
    open_project_until(state, project_row_shown, "the project row was never shown", true);
}

void BM_open_project_until_folders_listed(benchmark::State &state)
{
    open_project_until(state, project_listed, "the project's folders were never listed", false);
}

} // namespace

BENCHMARK(BM_open_project_until_row_shown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_open_project_until_folders_listed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv, [] {
        if (make_project())
            return true;
        qCritical("cannot create the benchmark's project folder");
        return false;
    });
}
