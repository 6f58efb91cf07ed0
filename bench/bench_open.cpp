// Opening and pasting big texts in a shown main window. For every case the program runs itself
// once more (so each case starts from an empty program's memory) and prints one row:
//   first paint  from the open call (or the paste) to the first paint of the editor's viewport
//   worst gap    the longest time the event loop went without turning, until everything is done
//                (the open call itself included: the file is read and decoded inside it)
//   gap after    the same from the first paint on, while the rest is laid out, coloured, checked
//   done         until the whole text is in, the lines on screen are coloured and the
//                diagnostics result of the text is applied
//   RSS/byte     resident memory grown by the case, per byte of text (UTF-8)
//   idle B/B     the same once the window has been idle for two seconds after done (target for
//                the 20 MB of short lines: 10), and the whole process's resident memory then
// The last row is the floor the editor's document sets: the same short lines in a bare
// QPlainTextEdit (QTextDocument with Qt's plain-text layout, no highlighter, no analysis).
// Offscreen by default; QT_QPA_PLATFORM=xcb under Xvfb for a real window.
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "ui/editor/python_highlighter.h"

#include "bench_support.h"
#include "core/process_memory.h"
#include "core/python/diagnostics_worker.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace ostrel;

namespace {

struct Case
{
    const char *name;
    const char *action; // "open" or "paste"
    const char *text;   // which generated text
};

const Case CASES[] = {
    {"open 21k lines", "open", "lines21k"},
    {"open 100k lines", "open", "lines100k"},
    {"open 10 MB", "open", "mb10"},
    {"open 20 MB short lines", "open", "short20"},
    {"paste 4 MB", "paste", "mb4"},
    {"floor: bare QPlainTextEdit", "plain", "short20"},
};

// How long the window stays idle after done before the idle figure is read.
constexpr int IDLE_MS = 2000;

// Runs the event loop for ms milliseconds, sleeping in it rather than spinning.
void idle_for(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Resident memory in KiB from /proc/self/status.
long vm_rss_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Standard-library modules repeated until the text holds at least min_chars characters. A few
// lines inside triple-quoted strings are spread over the text, so the strings span many lines.
QString python_text(qsizetype min_lines, qsizetype min_chars)
{
    const QString modules = stdlib_modules(std::min<qsizetype>(min_lines, 200000));
    QString text;
    qsizetype lines = 0;
    while (lines < min_lines || text.size() < min_chars) {
        const qsizetype before = text.size();
        text += modules;
        lines += modules.count(QLatin1Char('\n'));
        if (text.size() == before)
            break;
    }
    if (min_lines > 0 && lines > min_lines) {
        // Cut at the line that reaches min_lines.
        qsizetype at = 0;
        for (qsizetype n = 0; n < min_lines && at >= 0; ++n)
            at = text.indexOf(QLatin1Char('\n'), at) + 1;
        if (at > 0 && text.size() >= min_chars)
            text.truncate(at);
    }
    return text;
}

QString make_text(const QString &which)
{
    if (which == QLatin1String("lines21k"))
        return python_text(21430, 0);
    if (which == QLatin1String("lines100k"))
        return python_text(101567, 0);
    if (which == QLatin1String("mb10"))
        return python_text(0, 10 * 1000 * 1000);
    if (which == QLatin1String("mb4"))
        return python_text(0, 4 * 1000 * 1000);
    return short_lines_text();
}

// True once the whole text is in, the lines on screen are coloured (the others are coloured when
// shown) and no diagnostics pass is outstanding.
bool all_done(CodeEditor *editor, bool applied)
{
    auto *highlighter = editor->findChild<PythonHighlighter *>();
    auto *worker = editor->findChild<DiagnosticsWorker *>();
    const int shown_from = editor->cursorForPosition(QPoint(0, 0)).position();
    const int shown_to = editor->cursorForPosition(QPoint(0, editor->viewport()->height())).position();
    return applied && !editor->loading() && (!highlighter || !highlighter->pending(shown_from, shown_to))
           && (!worker || !worker->pending());
}

// The same text in a bare QPlainTextEdit of the window's size: the document's own cost.
int run_plain_case(const QString &which)
{
    QPlainTextEdit edit;
    edit.resize(1200, 800);
    edit.show();
    idle_for(500);
    qint64 bytes = 0;
    const long rss_before = vm_rss_kb();
    QElapsedTimer clock;
    clock.start();
    {
        const QString text = make_text(which);
        bytes = text.toUtf8().size();
        edit.setPlainText(text);
    }
    const qint64 done = clock.nsecsElapsed();
    const long rss_done = vm_rss_kb();
    idle_for(IDLE_MS);
    const long rss_idle = vm_rss_kb();
    std::printf("%8.1f MB %9d lines %11s %10s %10s %10.0f ms %8.1f %8.1f %8.1f MiB\n", double(bytes) / 1e6,
                edit.document()->blockCount(), "", "", "", done / 1e6,
                double(rss_done - rss_before) * 1024.0 / double(bytes),
                double(rss_idle - rss_before) * 1024.0 / double(bytes), double(rss_idle) / 1024.0);
    return 0;
}

int run_case(const QString &action, const QString &which)
{
    if (action == QLatin1String("plain"))
        return run_plain_case(which);

    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    CodeEditor *editor = window.findChild<CodeEditor *>();
    if (!editor)
        return 1;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const QString path = home.path() + QStringLiteral("/big.py");
    qint64 bytes = 0;
    {
        const QString text = make_text(which);
        const QByteArray utf8 = text.toUtf8();
        bytes = utf8.size();
        if (action == QLatin1String("open")) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(utf8) != utf8.size())
                return 1;
        } else {
            QApplication::clipboard()->setText(text);
            window.open_file(STDLIB + QStringLiteral("/this.py"));
            editor->moveCursor(QTextCursor::End);
        }
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const long rss_before = vm_rss_kb();

    // Paint events of the viewport, and the event loop's turns, timed from the action's start.
    QElapsedTimer clock;
    qint64 first_paint = -1;
    struct PaintWatch : QObject
    {
        QElapsedTimer *clock;
        qint64 *first;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && *first < 0 && clock->isValid())
                *first = clock->nsecsElapsed();
            return false;
        }
    } watch;
    watch.clock = &clock;
    watch.first = &first_paint;
    editor->viewport()->installEventFilter(&watch);

    bool applied = false;
    QObject::connect(editor, &CodeEditor::diagnostics_applied, [&] { applied = true; });

    qint64 last_turn = 0;
    qint64 worst_gap = 0;
    qint64 gap_after_paint = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst_gap = std::max(worst_gap, now - last_turn);
        if (first_paint >= 0 && last_turn >= first_paint)
            gap_after_paint = std::max(gap_after_paint, now - last_turn);
        last_turn = now;
    });

    QTimer::singleShot(0, [&] {
        clock.start();
        last_turn = 0;
        ticker.start();
        if (action == QLatin1String("open"))
            window.open_file(path);
        else
            editor->paste();
    });
    qint64 done = -1;
    QElapsedTimer guard;
    guard.start();
    while (guard.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.isValid() && first_paint >= 0 && all_done(editor, applied)) {
            done = clock.nsecsElapsed();
            break;
        }
    }
    ticker.stop();
    const long rss_after = vm_rss_kb();
    const double per_byte = bytes > 0 ? double(rss_after - rss_before) * 1024.0 / double(bytes) : 0.0;
    idle_for(IDLE_MS);
    const long rss_idle = vm_rss_kb();
    const double idle_per_byte = bytes > 0 ? double(rss_idle - rss_before) * 1024.0 / double(bytes) : 0.0;
    std::printf("%8.1f MB %9d lines %11.0f ms %10.0f ms %10.0f ms %10.0f ms %8.1f %8.1f %8.1f MiB\n", double(bytes) / 1e6,
                editor->document()->blockCount(), first_paint / 1e6, worst_gap / 1e6, gap_after_paint / 1e6,
                done / 1e6, per_byte, idle_per_byte, double(rss_idle) / 1024.0);
    return done < 0 ? 2 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && qstrcmp(argv[1], "--case") == 0) {
        QApplication app(argc, argv);
        tune_memory_allocator(); // as the program itself does
        return run_case(QString::fromLatin1(argv[2]), QString::fromLatin1(argv[3]));
    }
    QCoreApplication app(argc, argv);
    std::printf("platform %s\n", qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-26s %11s %15s %14s %13s %13s %13s %8s %8s %12s\n", "case", "size", "", "first paint", "worst gap",
                "gap after", "done", "RSS/byte", "idle B/B", "idle RSS");
    int failures = 0;
    for (const Case &c : CASES) {
        if (argc > 1 && !QString::fromLatin1(c.name).contains(QString::fromLocal8Bit(argv[1])))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(argv[0]),
                    {QStringLiteral("--case"), QString::fromLatin1(c.action), QString::fromLatin1(c.text)});
        child.waitForFinished(600000);
        std::printf("%-26s %s", c.name, child.readAllStandardOutput().constData());
        if (child.exitCode() != 0) {
            std::printf("  (failed: %d)\n", child.exitCode());
            ++failures;
        }
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
