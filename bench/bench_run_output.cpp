// A program printing a million short lines, shown in the Output view and in the terminal: the
// time to the end against the same program writing to /dev/null, and the longest time the window
// went without processing an event while the output streamed.
#include "core/run/runner.h"
#include "ui/run/inline_output.h"
#include "ui/window/main_window.h"
#include "ui/editor/editor.h"
#include "ui/run/terminal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace ostrel;

namespace {

// The program `source` as `name` in dir; returns its path.
QString write_script(const QTemporaryDir &dir, const QString &name, const QByteArray &source)
{
    // The file object flushes and closes when it goes out of scope on return, so the script is
    // complete on disk before a caller starts it.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(source);
    return path;
}

// Used only in the printed report. The Python script, the seq command and the end-of-text checks
// spell out their own numbers, so a change here must be made there too.
constexpr int LINES = 1'000'000;

// The fixed path wins over whatever python3 comes first on PATH. The result is an empty string
// when neither exists.
QString bench_python()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Records the longest gap between two events the application processed. A 1 ms timer keeps
// events flowing while nothing else happens, so an idle loop does not count as a gap.
class EventGapMeter : public QObject
{
public:
    EventGapMeter()
    {
        _tick.setInterval(1);
        connect(&_tick, &QTimer::timeout, this, [] {});
        // A filter on the application object sees the events of every object in the GUI thread
        // before the object itself does.
        qApp->installEventFilter(this);
        _tick.start();
        // _last = 0 is the moment this clock starts, so the first gap runs from here to the first
        // event seen.
        _clock.start();
        _last = 0;
    }
    // Taken off before the members go; QObject's own clean-up would come only after _tick and
    // _clock are destroyed.
    ~EventGapMeter() override { qApp->removeEventFilter(this); }
    // Nanoseconds to milliseconds: 42,000,000 gives 42.0. Only an event closes a gap, so time
    // since the last event is not in the figure.
    double longest_gap_ms() const { return double(_longest) / 1e6; }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        // Measures from the start of one delivery to the start of the next, so the handler of the
        // earlier event is included: events at 3 ms and 45 ms make a gap of 42 ms. Events sent
        // from inside a handler count too and split its time.
        const qint64 now = _clock.nsecsElapsed();
        _longest = std::max(_longest, now - _last);
        _last = now;
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }

private:
    QTimer _tick;
    QElapsedTimer _clock;
    qint64 _last = 0;
    qint64 _longest = 0;
};

// Seconds for `program` with `arguments` to finish with its output going to /dev/null, in the
// environment the consoles give their children.
double seconds_to_dev_null(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes Python write each print out at once here too. With block buffering the baseline would
    // be far quicker and the ratio would compare different work.
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // The child writes straight to the null device, so no output passes through this process and
    // its reading costs nothing.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    // Started before the process, so interpreter or shell start-up is part of the baseline. The
    // wait below has no time limit.
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e9;
}

// The counters go into the benchmark library's own report, the printed line is for a reader. The
// bars are only text: a figure over its bar fails nothing. A total of 4 s against 0.5 s prints a
// ratio of 8.00.
void report(benchmark::State &state, const char *what, double total, double dev_null, double gap_ms, qsizetype lines)
{
    state.counters["total_s"] = total;
    state.counters["dev_null_s"] = dev_null;
    state.counters["ratio"] = total / dev_null;
    state.counters["longest_gap_ms"] = gap_ms;
    state.counters["lines_shown"] = double(lines);
    std::printf("%s: total %.3f s, /dev/null %.3f s, ratio %.2f (bar <= 10), longest event gap %.1f ms (bar < 100), "
                "lines shown %lld of %d\n",
                what, total, dev_null, total / dev_null, gap_ms, static_cast<long long>(lines), LINES);
    std::fflush(stdout);
}

void BM_output_view_million_lines(benchmark::State &state)
{
    QTemporaryDir dir;
    // Prints 0 to 999999, so the last number looked for in the view is 999999, not 1000000.
    const QString script = write_script(dir, QStringLiteral("lines.py"), "for i in range(1000000):\n    print(i)\n");
    for (auto _ : state) {
        // Runs to its end before the window exists, so the two runs never compete for the
        // processor.
        const double dev_null = seconds_to_dev_null(bench_python(), {script}, dir.path());

        MainWindow window;
        window.findChild<PythonRunner *>(QStringLiteral("python_runner"))->set_interpreter(bench_python());
        window.open_file(script);
        window.show();
        // Handles the pending events of opening and showing before the clock starts, so they do
        // not count towards the total.
        QApplication::processEvents();

        bool finished = false;
        // Connected before the run starts; the loop below has no time limit and ends only through
        // this flag.
        QObject::connect(window.findChild<PythonRunner *>(QStringLiteral("python_runner")), &PythonRunner::finished, &window, [&] { finished = true; });
        QElapsedTimer timer;
        timer.start();
        EventGapMeter meter;
        window.run_file();
        while (!finished)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more pass for events still queued when the finish signal came; its time belongs to
        // the total.
        QApplication::processEvents();
        const double total = double(timer.nsecsElapsed()) / 1e9;

        // "Running at", the lines, the empty line and the finish line.
        const QString text = window.findChild<InlineInputOutput *>(QStringLiteral("output_panel"))->toPlainText();
        // Takes off the breaks of the three lines that are not program output: a text with 5,003
        // breaks gives 5,000. This counts what the view still holds, not what was printed.
        const qsizetype lines = text.count(u'\n') - 3;
        // The view keeps the newest lines only, after a note of how many it dropped.
        if (!text.startsWith(QStringLiteral("... ")) || !text.contains(QStringLiteral("\n999999\n\nProcess finished")))
            state.SkipWithError("lines are missing from the Output view");
        // Reached after SkipWithError as well, since that call marks the run as failed but does
        // not leave the function.
        report(state, "Output view", total, dev_null, meter.longest_gap_ms(), lines);
    }
}

// The same measurement on a TerminalPanel alone, without a main window. The end is the panel's
// command_finished, and the baseline runs the same seq through /bin/sh.
void BM_terminal_seq_million(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        const double dev_null = seconds_to_dev_null(QStringLiteral("/bin/sh"), {"-c", "seq 1 1000000"}, dir.path());

        TerminalPanel terminal;
        terminal.resize(900, 400);
        terminal.show();
        terminal.set_working_directory(dir.path());
        QApplication::processEvents();
        bool finished = false;
        QObject::connect(&terminal, &TerminalPanel::command_finished, &terminal, [&] { finished = true; });
        QElapsedTimer timer;
        timer.start();
        EventGapMeter meter;
        terminal.run_command(QStringLiteral("seq 1 1000000"));
        while (!finished)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        const double total = double(timer.nsecsElapsed()) / 1e9;

        // The first prompt with its line break, the numbers, the next prompt.
        const QString text = terminal.findChild<InlineInputOutput *>(QStringLiteral("terminal_output"))->toPlainText();
        // Only the top line's break is taken off, because the closing prompt has none after it:
        // 5,001 breaks give 5,000.
        const qsizetype lines = text.count(u'\n') - 1;
        // seq counts from 1, so here the last number is 1000000. The bracket after it is the start
        // of the next prompt, which must have followed the output.
        if (!text.startsWith(QStringLiteral("... ")) || !text.contains(QStringLiteral("\n1000000\n[")))
            state.SkipWithError("lines are missing from the terminal");
        report(state, "Terminal", total, dev_null, meter.longest_gap_ms(), lines);
    }
}

// Resident memory of this process (the window and its views), in MB.
double resident_mb()
{
    // Where this file does not exist the result is 0, which never raises the peak kept by flood().
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // For "VmRSS:   204800 kB", the label and blanks are cut, the first word is 204800, and
    // dividing by 1024 gives 200 MB. Memory of the child program is not in it.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double flood_seconds()
{
    // An unset variable or one that is not a number reads as 0, and that or a negative value gives
    // the default of 60.
    const int seconds = qEnvironmentVariableIntValue("OSTREL_FLOOD_SECONDS");
    return seconds > 0 ? seconds : 60;
}

// Keeps the application busy with a flood for flood_seconds(), sampling the memory each second.
// Returns the peak resident memory; `alive` must stay true throughout.
double flood(const std::function<bool()> &alive, bool &died)
{
    QElapsedTimer clock;
    clock.start();
    double peak = 0;
    qint64 next_sample = 0;
    while (clock.elapsed() < qint64(flood_seconds() * 1000)) {
        // Returns after about 50 ms even if events keep coming, so endless output cannot hold off
        // the sampling and the deadline below.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (clock.elapsed() >= next_sample) {
            peak = std::max(peak, resident_mb());
            // Steps from the planned time, not from now, so late samples are made up: with one due
            // at 1000 taken at 2300 ms, the next is due at 2000 and follows on the next pass.
            next_sample += 1000;
        }
        if (!alive()) {
            // Only ever set to true here, so the caller must start it as false.
            died = true;
            break;
        }
    }
    return peak;
}

void report_flood(benchmark::State &state, const char *what, double peak_mb, double gap_ms, double stop_ms)
{
    state.counters["peak_rss_mb"] = peak_mb;
    state.counters["longest_gap_ms"] = gap_ms;
    state.counters["stop_ms"] = stop_ms;
    std::printf("%s for %.0f s: peak resident memory %.1f MB (bar < 300), longest event gap %.1f ms (bar < 100), "
                "stop %.1f ms (bar < 200)\n",
                what, flood_seconds(), peak_mb, gap_ms, stop_ms);
    std::fflush(stdout);
}

void BM_terminal_yes_flood(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        TerminalPanel terminal;
        terminal.resize(900, 400);
        terminal.show();
        terminal.set_working_directory(dir.path());
        QApplication::processEvents();
        auto *view = terminal.findChild<InlineInputOutput *>(QStringLiteral("terminal_output"));
        bool finished = false;
        QObject::connect(&terminal, &TerminalPanel::command_finished, &terminal, [&] { finished = true; });
        terminal.run_command(QStringLiteral("yes"));
        // Created after the command is started, so launching it is not counted as a gap.
        EventGapMeter meter;
        bool died = false;
        const double peak = flood([&] { return terminal.is_running(); }, died);
        // Read before the stop begins, so the gap covers the flood alone.
        const double gap = meter.longest_gap_ms();
        // Ctrl+C in the view, as the user presses it.
        QElapsedTimer stop;
        stop.start();
        // sendEvent delivers the key directly and at once, so the view needs no keyboard focus,
        // and the event may live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(view, &press);
        // Short passes let the flag be checked often while output still pours in. After 5 seconds
        // the wait gives up and the run is marked as failed.
        while (!finished && stop.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double stop_ms = double(stop.nsecsElapsed()) / 1e6;
        if (died || !finished)
            state.SkipWithError(died ? "the command ended during the flood" : "Ctrl+C did not end the command");
        report_flood(state, "Terminal yes", peak, gap, stop_ms);
    }
}

// The flood measurement for a Python program run from the main window. One PythonRunner takes the
// interpreter, answers whether the program is alive and signals its end.
void BM_run_endless_print(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString script = write_script(dir, QStringLiteral("loop.py"), "while True:\n    print(\"y\")\n");
    for (auto _ : state) {
        MainWindow window;
        auto *runner = window.findChild<PythonRunner *>(QStringLiteral("python_runner"));
        runner->set_interpreter(bench_python());
        window.open_file(script);
        window.show();
        QApplication::processEvents();
        bool finished = false;
        QObject::connect(runner, &PythonRunner::finished, &window, [&] { finished = true; });
        window.run_file();
        EventGapMeter meter;
        bool died = false;
        const double peak = flood([&] { return runner->is_running(); }, died);
        const double gap = meter.longest_gap_ms();
        QElapsedTimer stop;
        stop.start();
        // Asked through the window, not the runner; the time runs from this call until the
        // runner's finished signal has been handled.
        window.stop_running();
        while (!finished && stop.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double stop_ms = double(stop.nsecsElapsed()) / 1e6;
        if (died || !finished)
            state.SkipWithError(died ? "the program ended during the flood" : "Stop did not end the program");
        report_flood(state, "Run print loop", peak, gap, stop_ms);
    }
}

// One iteration each, so the library does not repeat a minute-long flood. The library's own time
// also covers set-up and baselines; the counters hold the real figures. Benchmarks run in this
// order, so the floods sample memory before the million-line runs have used any.
BENCHMARK(BM_terminal_yes_flood)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_run_endless_print)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_output_view_million_lines)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_terminal_seq_million)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so this must come first. A value
    // already set is kept, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window must not read or write the real home folder.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("SHELL", "/bin/sh");
    // Built after the environment is set and before any benchmark creates a widget. It is
    // destroyed before the temporary home, which was declared earlier.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
