// The debugger over its channel: one step in a frame of 100 variables (command sent to stop
// parsed and its changes marked), the same step in the real window (F10 to the line marked and
// the Variables view filled), and a program of 10,000 loop iterations run from the start of
// the interpreter to a breakpoint on its last line, next to the same program run plainly.
#include "bench_support.h"
// The tests' process helpers: the interpreter and a run's process set-up.
#include "../tests/process_test_support.h"
#include "core/run/debug_channel.h"
#include "core/run/runner.h"
#include "ui/run/debug_session.h"
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QAction>
#include <QProcess>
#include <QTableWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>


using namespace ostrel;

namespace {

constexpr int WAIT_MS = 30000;

QString write_program(const QTemporaryDir &folder, const QString &source)
{
    const QString path = folder.filePath(QStringLiteral("prog.py"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(source.toUtf8());
    return path;
}

// A program under the debugger in a project folder of its own, stopped before its first line.
struct ChannelRun
{
    QTemporaryDir folder;
    QString program;
    DebugChannel channel;
    QProcess process;
    std::optional<DebugStop> last_stop;

    explicit ChannelRun(const QString &source) : program(write_program(folder, source))
    {
        QObject::connect(&channel, &DebugChannel::stopped, &channel,
                         [this](const DebugStop &stop) { last_stop = stop; });
    }
    ~ChannelRun()
    {
        kill_console_process(process);
        process.waitForFinished(5000);
    }
    bool start()
    {
        if (!channel.listen())
            return false;
        prepare_console_process(process);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setWorkingDirectory(folder.path());
        process.start(test_python(), debugger_arguments(debugger_script_path(QStringLiteral(OSTREL_SOURCE_DIR)),
                                                         channel.address(), folder.path(), program));
        return wait_stop();
    }
    // Runs the event loop until the next stop.
    bool wait_stop()
    {
        last_stop.reset();
        QEventLoop loop;
        QTimer::singleShot(WAIT_MS, &loop, &QEventLoop::quit);
        const auto stopped = QObject::connect(&channel, &DebugChannel::stopped, &loop, &QEventLoop::quit,
                                              Qt::QueuedConnection);
        const auto gone = QObject::connect(&channel, &DebugChannel::disconnected, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(stopped);
        QObject::disconnect(gone);
        return last_stop.has_value();
    }
};

QString hundred_variables_program()
{
    QString source = QStringLiteral("def work():\n");
    for (int i = 0; i < 100; ++i)
        source += QStringLiteral("    v%1 = [%1, 'text %1', {'k': %1}]\n").arg(i);
    source += QStringLiteral("    i = 0\n"
                             "    while True:\n"
                             "        i += 1\n"
                             "        v0 = i\n"
                             "work()\n");
    return source;
}

void BM_step_with_100_variables(benchmark::State &state)
{
    ChannelRun session(hundred_variables_program());
    if (!session.start()) {
        state.SkipWithError("the debugger did not start");
        return;
    }
    // Into the loop of work(), where every step has its 100 variables and more.
    session.channel.set_breakpoints(session.program, {105});
    session.channel.resume();
    if (!session.wait_stop()) {
        state.SkipWithError("the breakpoint was not reached");
        return;
    }
    session.channel.set_breakpoints(session.program, {});
    DebugStop previous = *session.last_stop;
    qsizetype variables = 0;
    for (auto _ : state) {
        session.channel.step_over();
        if (!session.wait_stop()) {
            state.SkipWithError("no stop after a step");
            return;
        }
        DebugStop current = *session.last_stop;
        mark_changed_variables(previous, current);
        variables = current.variables.size();
        previous = std::move(current);
    }
    state.counters["variables"] = double(variables);
}
BENCHMARK(BM_step_with_100_variables)->Unit(benchmark::kMillisecond)->Iterations(200);

// Waits with the event loop running until the window's debug session shows its next stop, or
// ends. False when it ended.
bool wait_window_stop(DebugSession *session, int &stops)
{
    const int before = stops;
    QEventLoop loop;
    QTimer::singleShot(WAIT_MS, &loop, &QEventLoop::quit);
    const auto paused = QObject::connect(session, &DebugSession::paused_changed, &loop, [&](bool now) {
        if (now)
            loop.quit();
    });
    const auto ended = QObject::connect(session, &DebugSession::active_changed, &loop, &QEventLoop::quit);
    if (stops == before)
        loop.exec();
    QObject::disconnect(paused);
    QObject::disconnect(ended);
    return stops > before;
}

// Step Over in the real window, from its action (what F10 triggers) to the stop shown: the current
// line marked in the editor and the Variables view's table filled with the frame's 100 and more
// variables, painted.
void BM_window_step_with_100_variables(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString program = write_program(folder, hundred_variables_program());
    MainWindow window;
    window.findChild<PythonRunner *>(QStringLiteral("python_runner"))->set_interpreter(test_python());
    auto *session = window.findChild<DebugSession *>(QStringLiteral("debug_session"));
    auto *editor = window.findChild<CodeEditor *>(QStringLiteral("editor"));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("variables_table"));
    int stops = 0;
    QObject::connect(session, &DebugSession::paused_changed, session, [&stops](bool now) { stops += now ? 1 : 0; });
    window.show();
    window.open_folder(folder.path());
    window.open_file(program);
    editor->debug_marks()->toggle_breakpoint(105);
    window.debug_file();
    if (!wait_window_stop(session, stops)) {
        state.SkipWithError("the debugger did not start");
        return;
    }
    session->resume();
    if (!wait_window_stop(session, stops) || editor->debug_marks()->execution_line() != 105) {
        state.SkipWithError("the breakpoint was not reached");
        return;
    }
    editor->debug_marks()->toggle_breakpoint(105);
    QAction *step_over = nullptr;
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text() == QLatin1String("Step Over"))
            step_over = action;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        step_over->trigger();
        if (!wait_window_stop(session, stops)) {
            state.SkipWithError("no stop after a step");
            return;
        }
        // What the stop changed is painted before the clock stops.
        window.repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = double(table->rowCount());
    session->stop();
    wait_window_stop(session, stops);
}
BENCHMARK(BM_window_step_with_100_variables)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// Arg 0: the loop body alone; 1: a call of a project function; 2: a call into the standard
// library's pure-Python statistics module, which must run untraced.
QString loop_program(int body)
{
    QString source = QStringLiteral("import statistics\n"
                                    "def square(n):\n"
                                    "    return n * n\n"
                                    "total = 0\n"
                                    "for i in range(10_000):\n");
    switch (body) {
    case 0:
        source += QStringLiteral("    total += i\n");
        break;
    case 1:
        source += QStringLiteral("    total += square(i)\n");
        break;
    default:
        source += QStringLiteral("    total += statistics.mean([i, i + 1])\n");
        break;
    }
    source += QStringLiteral("print(total)\n");
    return source;
}

void BM_loop_to_breakpoint(benchmark::State &state)
{
    const QString source = loop_program(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ChannelRun session(source);
        if (!session.start()) {
            state.SkipWithError("the debugger did not start");
            return;
        }
        session.channel.set_breakpoints(session.program, {7});
        session.channel.resume();
        if (!session.wait_stop() || session.last_stop->line != 7) {
            state.SkipWithError("the breakpoint at the end was not reached");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_loop_to_breakpoint)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_loop_plain_run(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString program = write_program(folder, loop_program(int(state.range(0))));
    for (auto _ : state) {
        QProcess process;
        prepare_console_process(process);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(test_python(), {program});
        process.waitForFinished(WAIT_MS);
    }
}
BENCHMARK(BM_loop_plain_run)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The window must not read or write the real home folder.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    return run_widget_benchmarks(argc, argv);
}
