// The runner's shell after a run: the time from the program's last line to the shell's prompt
// message (the program's module variables listed and sent first), and the time from a shell line,
// `len(x)`, sent to both its answer on the program's output and the next prompt received. Both
// again as the learner sees them: a RunSession with the Output view, the prompt shown in the view
// and `len(x)` typed there with key events.
#include "bench_support.h"
// The tests' process helpers: the interpreter and a run's process set-up.
#include "../tests/process_test_support.h"
#include "core/run/run_shell.h"
#include "core/run/runner.h"
#include "ui/run/inline_output.h"
#include "ui/run/run_session.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace ostrel;

namespace {

constexpr int WAIT_MS = 30000;

// A program started by the runner in a folder of its own.
struct ShellRun
{
    QTemporaryDir folder;
    ShellChannel channel;
    QProcess process;
    QByteArray output;
    QStringList prompts;
    QList<DebugVariable> globals;
    // steady_clock (CLOCK_MONOTONIC, as Python's time.monotonic_ns) when the last prompt arrived.
    qint64 prompt_ns = 0;

    explicit ShellRun(const QByteArray &source)
    {
        QFile file(folder.filePath(QStringLiteral("prog.py")));
        if (file.open(QIODevice::WriteOnly))
            file.write(source);
        QObject::connect(&channel, &ShellChannel::prompt_ready, &channel, [this](const QString &prompt) {
            prompt_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
            prompts.append(prompt);
        });
        QObject::connect(&channel, &ShellChannel::globals_changed, &channel,
                         [this](const QList<DebugVariable> &variables) { globals = variables; });
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                         [this] { output += process.readAllStandardOutput(); });
    }
    ~ShellRun()
    {
        kill_console_process(process);
        process.waitForFinished(5000);
    }
    bool start()
    {
        if (!channel.listen())
            return false;
        prepare_console_process(process);
        process.setWorkingDirectory(folder.path());
        process.start(test_python(), runner_arguments(runner_script_path(QStringLiteral(OSTREL_SOURCE_DIR)),
                                                       channel.address(), folder.path(), QStringLiteral("prog.py")));
        return wait_for([this] { return !prompts.isEmpty(); });
    }
    // Runs the event loop until `done` holds or the process has ended.
    bool wait_for(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && process.state() != QProcess::NotRunning && timer.elapsed() < WAIT_MS)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return done();
    }
    QString value_of(const QString &name) const
    {
        for (const DebugVariable &variable : globals)
            if (variable.name == name)
                return variable.value;
        return {};
    }
    void finish()
    {
        channel.close();
        process.waitForFinished(WAIT_MS);
    }
};

// Arg: how many module variables the program leaves besides its list and clock reading.
void BM_program_end_to_prompt(benchmark::State &state)
{
    QByteArray source = "x = [1, 2, 3]\n";
    for (int i = 0; i < state.range(0); ++i)
        source += QStringLiteral("v%1 = [%1, 'text %1', {'k': %1}]\n").arg(i).toUtf8();
    // The program's last line reads the clock that Ostrel's side compares with.
    source += "t = __import__('time').monotonic_ns()\n";
    for (auto _ : state) {
        ShellRun run(source);
        if (!run.start()) {
            state.SkipWithError("no prompt after the run");
            return;
        }
        const qint64 last_line_ns = run.value_of(QStringLiteral("t")).toLongLong();
        state.SetIterationTime(double(run.prompt_ns - last_line_ns) / 1e9);
        run.finish();
    }
}
BENCHMARK(BM_program_end_to_prompt)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Arg: as above.
void BM_len_answer(benchmark::State &state)
{
    QByteArray source = "x = [1, 2, 3]\n";
    for (int i = 0; i < state.range(0); ++i)
        source += QStringLiteral("v%1 = [%1, 'text %1', {'k': %1}]\n").arg(i).toUtf8();
    ShellRun run(source);
    if (!run.start()) {
        state.SkipWithError("no prompt after the run");
        return;
    }
    for (auto _ : state) {
        const qsizetype prompts = run.prompts.size();
        run.output.clear();
        QElapsedTimer timer;
        timer.start();
        run.channel.send_line(QStringLiteral("len(x)"));
        if (!run.wait_for([&] { return run.prompts.size() > prompts && run.output == "3\n"; })) {
            state.SkipWithError("no answer");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    run.finish();
}
BENCHMARK(BM_len_answer)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

qint64 monotonic_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A program run by a RunSession under the runner into an Output view, as the window runs it.
struct ViewShell
{
    QTemporaryDir folder;
    PythonRunner runner;
    InlineInputOutput view;
    RunSession session{&runner, &view};
    QList<DebugVariable> globals;
    // When the view's text last came to end with the shell's prompt.
    qint64 prompt_ns = 0;
    QString prompt_text;

    explicit ViewShell(const QByteArray &source)
    {
        QFile file(folder.filePath(QStringLiteral("prog.py")));
        if (file.open(QIODevice::WriteOnly))
            file.write(source);
        runner.set_interpreter(test_python());
        session.set_runner_script_path(runner_script_path(QStringLiteral(OSTREL_SOURCE_DIR)));
        QObject::connect(&session, &RunSession::shell_variables_changed, &session,
                         [this](const QList<DebugVariable> &variables) { globals = variables; });
        QObject::connect(view.document(), &QTextDocument::contentsChanged, &view, [this] {
            const QString tail = view_tail(8);
            if (tail.endsWith(QLatin1String(">>> ")) && tail != prompt_text) {
                prompt_ns = monotonic_ns();
                prompt_text = tail;
            }
        });
    }
    ~ViewShell() { session.end_shell(); runner.wait_for_end(5000); }
    QString view_tail(int count) const
    {
        QTextCursor cursor(view.document());
        cursor.movePosition(QTextCursor::End);
        cursor.setPosition(std::max(0, cursor.position() - count), QTextCursor::KeepAnchor);
        return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    }
    bool wait_for(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < WAIT_MS)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return done();
    }
    bool start()
    {
        session.start(folder.filePath(QStringLiteral("prog.py")), folder.path(), {});
        return wait_for([this] { return session.in_shell() && prompt_ns != 0; });
    }
    QString value_of(const QString &name) const
    {
        for (const DebugVariable &variable : globals)
            if (variable.name == name)
                return variable.value;
        return {};
    }
    void key(int code, const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(&view, &release);
    }
};

// Arg: as above. From the program's last line to the finish line and the prompt in the view.
void BM_view_program_end_to_prompt(benchmark::State &state)
{
    QByteArray source = "x = [1, 2, 3]\n";
    for (int i = 0; i < state.range(0); ++i)
        source += QStringLiteral("v%1 = [%1, 'text %1', {'k': %1}]\n").arg(i).toUtf8();
    source += "t = __import__('time').monotonic_ns()\n";
    for (auto _ : state) {
        ViewShell run(source);
        if (!run.start()) {
            state.SkipWithError("no prompt in the view after the run");
            return;
        }
        const qint64 last_line_ns = run.value_of(QStringLiteral("t")).toLongLong();
        state.SetIterationTime(double(run.prompt_ns - last_line_ns) / 1e9);
    }
}
BENCHMARK(BM_view_program_end_to_prompt)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Arg: as above. From Return after `len(x)` typed in the view to "3" and the next prompt there.
void BM_view_len_answer(benchmark::State &state)
{
    QByteArray source = "x = [1, 2, 3]\n";
    for (int i = 0; i < state.range(0); ++i)
        source += QStringLiteral("v%1 = [%1, 'text %1', {'k': %1}]\n").arg(i).toUtf8();
    ViewShell run(source);
    if (!run.start()) {
        state.SkipWithError("no prompt in the view after the run");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const QChar c : QStringLiteral("len(x)"))
            run.key(0, c);
        run.prompt_ns = 0;
        run.prompt_text.clear();
        state.ResumeTiming();
        const qint64 pressed = monotonic_ns();
        run.key(Qt::Key_Return);
        if (!run.wait_for([&] { return run.prompt_ns != 0 && run.view_tail(12).endsWith(QLatin1String("\n3\n>>> ")); })) {
            state.SkipWithError("no answer in the view");
            return;
        }
        state.SetIterationTime(double(run.prompt_ns - pressed) / 1e9);
    }
}
BENCHMARK(BM_view_len_answer)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv);
}
