// A project's own Python environment: the time to create one with Debian's python3, to list its
// packages, and to install a small package with its dependency from a local index (the tests'
// index server; no network), and to open the package dialog.
#include "bench_support.h"
#include "core/run/package_manager.h"
#include "core/run/python_environment.h"
#include "package_index_server.h"
#include "ui/run/manage_packages_dialog.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace ostrel;

// Waits, with the event loop running, until one of the spies has a signal.
bool wait_any(QSignalSpy &a, QSignalSpy &b, int timeout_ms = 120000)
{
    // The condition is checked before any waiting, so a signal sent while the operation was being
    // started still counts. The result is true only if a has a signal and b has none: a failure
    // signal and a timeout both give false.
    return QTest::qWaitFor([&] { return !a.isEmpty() || !b.isEmpty(); }, timeout_ms) && b.isEmpty();
}

// State shared by the benchmarks: the project folder must outlive the one that creates the
// environment in it, because the later ones run that environment's interpreter.
struct Fixture
{
    QTemporaryDir project;
    PackageIndexServer index;
    // Empty until BM_create_environment has completed all its iterations; the other benchmarks
    // take empty as "no environment" and skip.
    QString interpreter;
    QString error;

    Fixture()
    {
        error = index.build(PackageIndexServer::demo_packages());
        if (error.isEmpty() && !index.listen())
            error = QStringLiteral("the index server does not listen");
    }

    // Returns an object without a parent, which the caller must own. The interpreter is read at
    // the time of the call, so the environment has to exist by then.
    PackageManager *manager()
    {
        auto *made = new PackageManager;
        made->set_interpreter(interpreter);
        QProcessEnvironment extra;
        // pip reads both variables: the first sends it to the local index, the second keeps it
        // from reusing earlier downloads, so each install fetches its packages again.
        extra.insert("PIP_INDEX_URL", index.index_url());
        extra.insert("PIP_NO_CACHE_DIR", "1");
        made->set_extra_environment(extra);
        return made;
    }
};

// Built on the first call, which comes from a running benchmark, so main has already set HOME and
// made the QApplication.
Fixture &fixture()
{
    static Fixture made;
    return made;
}

void BM_create_environment(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.error.isEmpty()) {
        state.SkipWithError(qPrintable(f.error));
        return;
    }
    PythonEnvironment environment;
    environment.set_base_interpreter(QStringLiteral("/usr/bin/python3"));
    environment.set_project_folder(f.project.path());
    for (auto _ : state) {
        // New spies for each iteration, so an earlier run's signal cannot end this wait, and made
        // before create() so that an early signal is not missed.
        QSignalSpy created(&environment, &PythonEnvironment::created);
        QSignalSpy failed(&environment, &PythonEnvironment::failed);
        environment.create(); // the second and later runs make the environment anew
        if (!wait_any(created, failed)) {
            state.SkipWithError("the environment was not created");
            return;
        }
    }
    // Reached only when no iteration failed; the early return above leaves the interpreter empty.
    f.interpreter = environment.interpreter();
}

void BM_list_packages(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.interpreter.isEmpty()) {
        state.SkipWithError("no environment");
        return;
    }
    std::unique_ptr<PackageManager> manager(f.manager());
    for (auto _ : state) {
        QSignalSpy listed(manager.get(), &PackageManager::packages_listed);
        QSignalSpy failed(manager.get(), &PackageManager::list_failed);
        manager->list_packages();
        if (!wait_any(listed, failed)) {
            state.SkipWithError("the packages were not listed");
            return;
        }
    }
}

void BM_install_demo_package(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.interpreter.isEmpty()) {
        state.SkipWithError("no environment");
        return;
    }
    std::unique_ptr<PackageManager> manager(f.manager());
    // Starts one operation and waits for its end. If start() returns false, the wait is skipped
    // and the call fails at once instead of after 120 seconds.
    auto run = [&](const std::function<bool()> &start) {
        QSignalSpy finished(manager.get(), &PackageManager::operation_finished);
        QSignalSpy failed(manager.get(), &PackageManager::operation_failed);
        return start() && wait_any(finished, failed);
    };
    for (auto _ : state) {
        if (!run([&] { return manager->install(QStringLiteral("ostrel-demo-app")); })) {
            state.SkipWithError("the install failed");
            return;
        }
        state.PauseTiming();
        // pip leaves dependencies in place when it uninstalls a package, so the base package is
        // removed separately; otherwise the next iteration would install only one of the two.
        const bool removed = run([&] { return manager->uninstall(QStringLiteral("ostrel-demo-app")); })
                             && run([&] { return manager->uninstall(QStringLiteral("ostrel-demo-base")); });
        state.ResumeTiming();
        if (!removed) {
            state.SkipWithError("the uninstall failed");
            return;
        }
    }
}

// From construction to the dialog drawn for the first time; the list arrives later.
void BM_open_manage_packages_dialog(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.interpreter.isEmpty()) {
        state.SkipWithError("no environment");
        return;
    }
    for (auto _ : state) {
        ManagePackagesDialog dialog(f.interpreter);
        // Must be in place before show(), or the first paint could go uncounted.
        PaintCounter painted(&dialog);
        dialog.show();
        if (!QTest::qWaitFor([&] { return painted.paints > 0; }, 5000)) {
            state.SkipWithError("the dialog was not drawn");
            return;
        }
        state.PauseTiming();
        QSignalSpy listed(dialog.package_manager(), &PackageManager::packages_listed);
        // The result is ignored: a list that does not come within 30 seconds ends the wait without
        // failing the benchmark.
        listed.wait(30000);
        state.ResumeTiming();
    }
}

// Benchmarks run in the order of registration, so this one stays first: it supplies the
// interpreter the other three need. Real time is used because waiting for other processes costs
// this one little CPU time.
BENCHMARK(BM_create_environment)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_list_packages)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_install_demo_package)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_open_manage_packages_dialog)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Declared before the application, so the folder is removed only after the application is
    // gone. The variables are set first so that Qt and the child processes see them.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
