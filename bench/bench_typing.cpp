// Typing into large files. The Google benchmarks type at the end of typing.py with the completion
// popup open (editing keys, handing the text to the diagnostics worker, the popup's filtering and
// placement) and time the diagnostics pass alone and the text snapshot. `--figures` prints what a
// user feels instead: key to processed-and-painted (until the paint that shows the key is flushed
// to the window; what the key leaves for later turns of the event loop counts in the stall
// figure), the longest event-loop stall while typing 20 keys a second, and how long until the
// last key's diagnostics are shown, and the process CPU per key (the diagnostics passes included)
// for isolated keys and for a burst of 20 keys a second, on typing.py, 20,000 and 100,000 lines
// (offscreen by default; QT_QPA_PLATFORM=xcb under Xvfb for a real window).
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"

#include "bench_support.h"
#include "core/process_memory.h"
#include "core/python/diagnostics.h"
#include "core/python/diagnostics_worker.h"
#include "core/python/parse_pieces.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace ostrel;


namespace {

// Delivers a key as the window system would: to the open popup, which hands it on to the editor.
void press(CodeEditor &editor, Qt::Key key, const QString &text, bool process = true)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = &editor;
    QKeyEvent press_event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press_event);
    QKeyEvent release_event(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release_event);
    // Layout, repaint requests and the popup's geometry changes are part of the key's cost.
    if (process)
        QCoreApplication::processEvents();
}

struct LargeFileEditor
{
    CodeEditor editor;
    bool ready = false;

    LargeFileEditor()
    {
        const QString &text = typing_py();
        if (text.isEmpty())
            return;
        // The completer closes its popup when a key leaves the editor without the focus.
        show_focused(editor);
        editor.setPlainText(text + QStringLiteral("\nvalue = "));
        editor.moveCursor(QTextCursor::End);
        // "params" and "parameters" are among the file's most used names, so they stay listed.
        // The completion list comes with the results of the diagnostics worker: "value = " does
        // not parse, so the list is there once "value = p" has been analysed.
        auto *worker = editor.findChild<DiagnosticsWorker *>();
        QElapsedTimer waited;
        const auto settle = [&] {
            waited.start();
            while (worker && worker->pending() && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        };
        settle();
        press(editor, Qt::Key_P, QStringLiteral("p"));
        settle();
        press(editor, Qt::Key_A, QStringLiteral("a"));
        settle();
        ready = editor.completion()->popup()->isVisible();
    }
};

void BM_TypeWithPopupOpen(benchmark::State &state)
{
    LargeFileEditor fixture;
    if (!fixture.ready) {
        state.SkipWithError("could not open the popup on the large file");
        return;
    }
    CodeEditor &editor = fixture.editor;
    // The diagnostics pass runs inside textChanged, connected before these: the time from the
    // document's change to the end of textChanged is the pass's share of a key.
    QElapsedTimer pass_timer;
    qint64 pass_total = 0;
    const auto started = QObject::connect(editor.document(), &QTextDocument::contentsChange, [&] { pass_timer.start(); });
    const auto finished = QObject::connect(&editor, &QPlainTextEdit::textChanged, [&] {
        if (pass_timer.isValid())
            pass_total += pass_timer.nsecsElapsed();
    });
    QElapsedTimer slowest_timer;
    qint64 slowest = 0;
    QElapsedTimer total_timer;
    total_timer.start();
    for (auto _ : state) {
        // One letter (popup re-filtered) and one Backspace back, so the text stays the same size.
        slowest_timer.start();
        press(editor, Qt::Key_R, QStringLiteral("r"));
        slowest = std::max(slowest, slowest_timer.nsecsElapsed());
        if (!editor.completion()->popup()->isVisible()) {
            state.SkipWithError("the popup closed while typing");
            return;
        }
        slowest_timer.start();
        press(editor, Qt::Key_Backspace, QStringLiteral("\b"));
        slowest = std::max(slowest, slowest_timer.nsecsElapsed());
    }
    const double keys = 2.0 * double(state.iterations());
    state.SetItemsProcessed(int64_t(keys));
    const double total = double(total_timer.nsecsElapsed());
    state.counters["ms_per_key"] = total / 1e6 / keys;
    state.counters["pass_ms_per_key"] = double(pass_total) / 1e6 / keys;
    state.counters["rest_ms_per_key"] = (total - double(pass_total)) / 1e6 / keys;
    QObject::disconnect(started);
    QObject::disconnect(finished);
    state.counters["slowest_key_ms"] = double(slowest) / 1e6;
    state.counters["lines"] = editor.document()->blockCount();
}
BENCHMARK(BM_TypeWithPopupOpen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The diagnostics pass alone on the same text, for telling its share of a key from the rest.
void BM_DiagnosticsPassAlone(benchmark::State &state)
{
    const QString text = typing_py() + QStringLiteral("\nvalue = pa");
    const int line = int(text.count(QLatin1Char('\n'))) + 1;
    for (auto _ : state) {
        clear_parse_cache();
        benchmark::DoNotOptimize(run_diagnostics(text, line));
    }
}
BENCHMARK(BM_DiagnosticsPassAlone)->Unit(benchmark::kMillisecond)->MinTime(3.0);


// The snapshot every change hands to the worker: the whole text copied out of the document.
void BM_TextSnapshot(benchmark::State &state)
{
    CodeEditor editor;
    editor.setPlainText(stdlib_modules(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.raw_text());
    state.counters["lines"] = editor.document()->blockCount();
}
BENCHMARK(BM_TextSnapshot)->Arg(3400)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// --- Key latency as a user feels it: real key events into a shown editor, each key timed until
// the editor has processed it and painted; typing at 20 keys a second, the longest time the event
// loop went without turning; and the time until the diagnostics of the last key are shown.

// The time at which the window last finished painting its viewport: the end of the update
// request that painted it and flushed it to the screen. Work the edit left for later turns of the
// event loop (handing the text to the diagnostics worker) comes after it and is not counted.
class FlushWatch : public QObject
{
public:
    FlushWatch(QWidget *window, PaintCounter *painted, const QElapsedTimer *clock)
        : _painted(painted), _clock(clock)
    {
        window->installEventFilter(this);
    }
    qint64 painted_at = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        const int before = _painted->paints;
        watched->event(event); // paints the dirty widgets and flushes the window
        if (_painted->paints != before)
            painted_at = _clock->nsecsElapsed();
        return true;
    }

private:
    PaintCounter *_painted;
    const QElapsedTimer *_clock;
};

struct TypingWindow
{
    CodeEditor editor;
    PaintCounter *painted = nullptr;
    FlushWatch *flushed = nullptr;
    DiagnosticsWorker *worker = nullptr;
    // When the pass for the current text was last applied by the worker, from this timer. A text
    // small enough for the pass to run inside the key has its result with the key.
    QElapsedTimer clock;
    qint64 applied_at = -1;

    // last_line: the line typed at, added after text; first: it goes before the text instead.
    explicit TypingWindow(const QString &text, const QString &last_line = QStringLiteral("value = pa"),
                          bool first = false)
    {
        clock.start();
        show_focused(editor);
        painted = new PaintCounter(editor.viewport());
        flushed = new FlushWatch(&editor, painted, &clock);
        flushed->setParent(&editor);
        worker = editor.findChild<DiagnosticsWorker *>();
        if (worker) {
            // Connected after the editor's own handler: the result is applied when this runs.
            QObject::connect(worker, &DiagnosticsWorker::finished, &editor, [this] {
                if (!worker->pending())
                    applied_at = clock.nsecsElapsed();
            });
        }
        if (first) {
            editor.setPlainText(last_line + QLatin1Char('\n') + text);
            editor.moveCursor(QTextCursor::Start);
            editor.moveCursor(QTextCursor::EndOfLine);
        } else {
            editor.setPlainText(text + QLatin1Char('\n') + last_line);
            editor.moveCursor(QTextCursor::End);
        }
        settle();
    }

    // Waits until no pass is outstanding and the window has painted what it has.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        while (worker && worker->pending() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }

    // One key: the letter "r" or a Backspace, so that the text keeps its size.
    void key(bool letter)
    {
        if (letter)
            press(editor, Qt::Key_R, QStringLiteral("r"), false);
        else
            press(editor, Qt::Key_Backspace, QStringLiteral("\b"), false);
    }

    // Processes events until the viewport has painted after `before` paints; false on time-out.
    bool until_painted(int before)
    {
        QElapsedTimer waited;
        waited.start();
        while (painted->paints == before && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        return painted->paints != before;
    }

    // From a key at `pressed` (clock time) until its diagnostics are applied and painted.
    double diagnostics_visible_ms(qint64 pressed)
    {
        if (!worker)
            return double(clock.nsecsElapsed() - pressed) / 1e6;
        QElapsedTimer waited;
        waited.start();
        while ((worker->pending() || applied_at < pressed) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // The repaint the new underlines asked for (none when they did not change).
        QCoreApplication::processEvents();
        return double(clock.nsecsElapsed() - pressed) / 1e6;
    }
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

// CPU time of the whole process (every thread: the diagnostics worker's passes count) in ms.
double process_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool report_file(const char *label, const QString &text, int isolated_keys,
                 const QString &last_line = QStringLiteral("value = pa"), bool first = false)
{
    const long rss_before = resident_kb();
    TypingWindow window(text, last_line, first);
    const long rss_open = resident_kb();
    if (!window.painted)
        return false;
    // Isolated keys: each one on a settled editor, timed to its paint.
    std::vector<double> key_ms;
    std::vector<double> visible_ms;
    for (int i = 0; i < isolated_keys; ++i) {
        window.settle();
        const int before = window.painted->paints;
        const qint64 pressed = window.clock.nsecsElapsed();
        window.key(i % 2 == 0);
        if (!window.until_painted(before)) {
            std::printf("%s: key %d was never painted\n", label, i);
            return false;
        }
        key_ms.push_back(double(window.flushed->painted_at - pressed) / 1e6);
        visible_ms.push_back(window.diagnostics_visible_ms(pressed));
    }
    window.settle();

    // A burst: 20 keys a second for 10 seconds. A zero-interval timer fires once per turn of the
    // event loop; the longest time between two of its firings is the longest stall.
    qint64 last_turn = window.clock.nsecsElapsed();
    qint64 longest_gap = 0;
    QTimer turns;
    turns.setInterval(0);
    // The longest of the gaps in which a result was applied, told apart from the rest.
    qint64 longest_apply_gap = 0;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = window.clock.nsecsElapsed();
        longest_gap = std::max(longest_gap, now - last_turn);
        if (window.applied_at >= last_turn)
            longest_apply_gap = std::max(longest_apply_gap, now - last_turn);
        last_turn = now;
    });
    int sent = 0;
    qint64 last_key = 0;
    QTimer keys;
    keys.setTimerType(Qt::PreciseTimer);
    keys.setInterval(50);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        last_key = window.clock.nsecsElapsed();
        window.key(sent % 2 == 0);
        if (++sent == 201) // odd: the burst ends on a letter, with a text unlike the one before
            keys.stop();
    });
    last_turn = window.clock.nsecsElapsed();
    turns.start();
    keys.start();
    while (keys.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double last_visible = window.diagnostics_visible_ms(last_key);
    turns.stop();
    window.settle();
    // Process CPU per key, the pass each key starts included, measured apart from the figures
    // above: their waits poll the event loop, which costs CPU of its own. Here the loop sleeps
    // between keys sent by a timer: isolated keys every 250 ms (each pass done before the next
    // key), then a burst at 20 keys a second, each followed by half a second for the last pass.
    const auto cpu_per_key = [&](int interval_ms, int count) {
        const double start = process_cpu_ms();
        int pressed = 0;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(interval_ms);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (pressed == count) {
                timer.stop();
                return;
            }
            window.key(pressed++ % 2 == 0);
        });
        timer.start();
        while (timer.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        bool waited = false;
        QTimer::singleShot(500, [&] { waited = true; });
        while (!waited)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return (process_cpu_ms() - start) / count;
    };
    const double isolated_cpu = cpu_per_key(250, 16);
    const double burst_cpu = cpu_per_key(50, 60);

    std::printf("%-14s %7d lines  key->painted median %7.2f ms  p99 %7.2f ms  | diagnostics visible median %7.2f ms"
                "  | 20 keys/s: longest loop gap %7.2f ms (%7.2f ms with a result applied), last key's diagnostics after"
                " %7.2f ms  | process CPU per key: isolated %6.2f ms, 20 keys/s %6.2f ms"
                "  | resident after opening %+.1f MB, after typing %+.1f MB more\n",
                label, window.editor.document()->blockCount(), percentile(key_ms, 0.5), percentile(key_ms, 0.99),
                percentile(visible_ms, 0.5), double(longest_gap) / 1e6, double(longest_apply_gap) / 1e6, last_visible,
                isolated_cpu, burst_cpu, double(rss_open - rss_before) / 1024.0, double(resident_kb() - rss_open) / 1024.0);
    std::fflush(stdout);
    return true;
}

bool typing_figures()
{
    const QString typing = typing_py();
    if (typing.isEmpty()) {
        std::printf("typing.py not found under %s\n", qPrintable(STDLIB));
        return false;
    }
    {
        // The first window of a session pays for fonts, caches and the window manager's
        // mapping; a short warm-up keeps that out of the first file's figures.
        TypingWindow warm_up(typing);
        for (int i = 0; i < 40; ++i) {
            warm_up.settle();
            const int before = warm_up.painted->paints;
            warm_up.key(i % 2 == 0);
            warm_up.until_painted(before);
        }
        warm_up.settle();
    }
    const QString lines20k = stdlib_modules(20000);
    const QString lines100k = stdlib_modules(100000);
    // The typed line is the widest of the file, so that every Backspace makes the widest line
    // narrower: the width of the document must follow without measuring the other lines again.
    const QString widest = QStringLiteral("value = '%1' + pa").arg(QString(400, u'x'));
    // Typed on the first line with 10,000 issues below it: every key moves them all down or up
    // (until the next result), yet only those in view may cost the key anything more.
    QString issues_below;
    for (int i = 1; i <= 10000; ++i)
        issues_below += QStringLiteral("value_%1 = %1\n").arg(i).repeated(9) + QStringLiteral("pirnt(value_%1)\n").arg(i);
    return report_file("typing.py", typing, 300) && report_file("20k lines", lines20k, 200)
        && report_file("100k lines", lines100k, 100) && report_file("100k, widest", lines100k, 100, widest)
        && report_file("100k, 1st line", lines100k, 100, QStringLiteral("value = pa"), true)
        && report_file("100k, 10k issues", issues_below, 100, QStringLiteral("value = pa"), true);
}

// --- Backspace in the main window: process CPU (every thread: the diagnostics worker, Qt's
// own) per key and resident memory over 20 keys, each key on a settled window, at the end of the
// file's widest line or of its last line. Each case runs in a child process of its own, so that
// it starts from an empty program's memory.

double cpu_ms(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// VmHWM (peak resident) in KiB; clear_peak() starts it again from the present.
long peak_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

void clear_peak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The texts of the cases: 100,000 lines of the standard library, or 3.5 million short lines
// (just under the 20 MB limit).
QString backspace_text(const QString &which)
{
    if (which == QLatin1String("short"))
        return short_lines_text();
    return stdlib_modules(100000);
}

// Waits until the window has nothing left to do for this key: the load, the pass, the result's
// repaint and anything the main window left on timers shortly after.
// The waiting sleeps in the event loop: a loop of processEvents() would spin and count as CPU.
void wait_in_loop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void settle_window(CodeEditor *editor, DiagnosticsWorker *worker)
{
    QElapsedTimer waited;
    waited.start();
    while ((editor->loading() || (worker && worker->pending())) && waited.elapsed() < 60000)
        wait_in_loop(5);
    wait_in_loop(400);
}

int run_backspace_case(const QString &which, const QString &where)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    const QString path = home.path() + QStringLiteral("/big.py");
    qint64 bytes = 0;
    int line = 0; // 0-based, the line typed at
    {
        const QString text = backspace_text(which);
        const QByteArray utf8 = text.toUtf8();
        bytes = utf8.size();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(utf8) != utf8.size())
            return 1;
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (where == QLatin1String("widest")) {
            for (int i = 0; i < lines.size(); ++i) {
                if (lines.at(i).size() > lines.at(line).size())
                    line = i;
            }
        } else {
            line = int(lines.size()) - (text.endsWith(QLatin1Char('\n')) ? 2 : 1);
        }
    }
    const long rss_empty = resident_kb();
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.activateWindow();
    auto *editor = window.findChild<CodeEditor *>();
    auto *worker = editor ? editor->findChild<DiagnosticsWorker *>() : nullptr;
    if (!editor)
        return 1;
    window.open_file(path);
    settle_window(editor, worker);
    editor->setFocus();
    QTextCursor cursor(editor->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    settle_window(editor, worker);
    const long rss_idle = resident_kb();

    const int lines_before = editor->document()->blockCount();
    const int line_chars = editor->document()->findBlockByNumber(line).length() - 1;
    clear_peak();
    const long rss_before = resident_kb();
    const double process_before = cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
    const double main_before = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    const int passes_before = worker ? worker->passes_started() + worker->passes_run_here() : 0;
    constexpr int KEYS = 20;
    for (int i = 0; i < KEYS; ++i) {
        press(*editor, Qt::Key_Backspace, QStringLiteral("\b"), false);
        settle_window(editor, worker);
    }
    const double process_ms = (cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - process_before) / KEYS;
    const double main_ms = (cpu_ms(CLOCK_THREAD_CPUTIME_ID) - main_before) / KEYS;
    const int passes = worker ? worker->passes_started() + worker->passes_run_here() - passes_before : 0;
    std::printf("%9d lines, line %7d of %6d characters | CPU per key %8.2f ms (GUI thread %8.2f ms, %d passes) | "
                "resident open and idle %7.1f MiB (%5.1f bytes per byte of text), 20 keys %+7.1f MiB, peak %+7.1f MiB\n",
                lines_before, line + 1, line_chars,
                process_ms, main_ms, passes, double(rss_idle) / 1024.0, double(rss_idle - rss_empty) * 1024.0 / double(bytes),
                double(resident_kb() - rss_before) / 1024.0, double(peak_kb() - rss_before) / 1024.0);
    std::fflush(stdout);
    return 0;
}

bool backspace_figures(const char *program)
{
    struct Case
    {
        const char *label;
        const char *text;
        const char *where;
    };
    const Case cases[] = {
        {"100k, widest", "lines100k", "widest"},
        {"100k, last", "lines100k", "last"},
        {"3.5M short, last", "short", "last"},
    };
    bool ok = true;
    for (const Case &c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(program), {QStringLiteral("--backspace-case"), QString::fromLatin1(c.text),
                                                      QString::fromLatin1(c.where)});
        child.waitForFinished(600000);
        std::printf("Backspace %-17s %s", c.label, child.readAllStandardOutput().constData());
        std::fflush(stdout);
        ok = ok && child.exitCode() == 0;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // --backspace: only the Backspace figures of the main window (CPU and memory per key).
    if (argc == 4 && qstrcmp(argv[1], "--backspace-case") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        tune_memory_allocator(); // as the program itself does
        return run_backspace_case(QString::fromLatin1(argv[2]), QString::fromLatin1(argv[3]));
    }
    if (argc == 2 && qstrcmp(argv[1], "--backspace") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication app(argc, argv);
        std::printf("platform %s\n", qgetenv("QT_QPA_PLATFORM").constData());
        return backspace_figures(argv[0]) ? 0 : 1;
    }
    // --figures: only the key-latency report; --no-figures: only the Google benchmarks.
    bool figures = true;
    bool benchmarks = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--figures")
            benchmarks = false;
        else if (arg == "--no-figures")
            figures = false;
        else
            continue;
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    if (!benchmarks) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return typing_figures() ? 0 : 1;
    }
    return run_widget_benchmarks(argc, argv, figures ? std::function<bool()>(typing_figures) : std::function<bool()>());
}
