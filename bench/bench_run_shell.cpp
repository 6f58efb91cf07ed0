// The runner's shell after a run: the time from the program's last line to the shell's prompt
// message (the program's module variables listed and sent first), and the time from a shell line,
// `len(x)`, sent to both its answer on the program's output and the next prompt received.
#include "bench_support.h"
// The tests' process helpers: the interpreter and a run's process set-up.
#include "../tests/process_test_support.h"
#include "core/run/run_shell.h"

#include <QEventLoop>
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

} // namespace

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv);
}
