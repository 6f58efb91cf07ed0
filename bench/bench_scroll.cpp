// Scrolling through big files in a shown editor: what one screen of new lines costs, and whether
// it grows with the file. Each row opens a text, waits for its diagnostics, then times real keys
// and scroll bar moves from the event to the end of the paint they cause:
//   page down    PageDown pressed again and again from the top (median, 99th percentile, worst)
//   jump         the scroll bar moved to far-apart places, as a drag does (median, worst)
//   end          Ctrl+End from the top, once
//   B/line       heap grown by the scrolling, per line that came into view for the first time
//   widest line  Backspace at the end of the widest line laid out so far (the first one, made
//                longest on purpose): the first key, the median of the next ones, heap grown
//   resize       the window 40 pixels wider, narrower, and so on, as a drag of its edge: the
//                first step, the median of the next ones, heap grown
// Offscreen by default; QT_QPA_PLATFORM=xcb under Xvfb for a real window.
#include "ui/editor/editor.h"

#include "bench_support.h"
#include "core/python/diagnostics_worker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace ostrel;

namespace {

// Bytes of heap in use (more exact than resident memory, which freed pages blur).
double heap_bytes()
{
    return double(mallinfo2().uordblks + mallinfo2().hblkhd);
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Standard-library modules cut to `lines` lines; with `issues`, a generated text of that many
// lines where every tenth line calls a misspelt built-in, so the underlines number thousands.
QString scroll_text(int lines, bool issues)
{
    // The first line is the longest of the text.
    QString text = QStringLiteral("banner = '%1'\n").arg(QString(200, QLatin1Char('=')));
    if (!issues)
        return text + stdlib_modules(lines).section(QLatin1Char('\n'), 0, lines - 2) + QLatin1Char('\n');
    for (int i = 0; i < (lines - 1) / 10; ++i) {
        text += QStringLiteral("def area_%1(r):\n"
                               "    \"\"\"The area of circle %1.\"\"\"\n"
                               "    return 3.14 * r * r  # square units\n"
                               "\n"
                               "class Shape%1:\n"
                               "    name = f'{label} #%1'\n"
                               "    sides = [n for n in range(%1) if n % 2]\n"
                               "\n"
                               "value_%1 = area_%1(len('it\\'s'))\n"
                               "pirnt(value_%1)\n")
                    .arg(i);
    }
    return text;
}

struct ScrollWindow
{
    CodeEditor editor;
    PaintCounter *painted = nullptr;

    explicit ScrollWindow(const QString &text)
    {
        editor.resize(1000, 700);
        editor.show();
        painted = new PaintCounter(editor.viewport());
        const int before = painted->paints;
        editor.set_document_text(text);
        until_painted(before);
        // The whole text in and its diagnostics first: neither is part of scrolling.
        settle();
    }

    // Waits until the text is in and no diagnostics pass is outstanding.
    void settle()
    {
        auto *worker = editor.findChild<DiagnosticsWorker *>();
        QElapsedTimer waited;
        waited.start();
        while ((editor.loading() || (worker && worker->pending())) && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    bool until_painted(int before)
    {
        QElapsedTimer waited;
        waited.start();
        while (painted->paints == before && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        // What the paint itself asked for (the gutter, a second pass) belongs to the step.
        QCoreApplication::processEvents();
        return painted->paints != before;
    }

    // Milliseconds from the action to the end of the paint it causes; -1 when none came.
    template <typename Action> double timed(Action &&action)
    {
        QElapsedTimer clock;
        clock.start();
        const int before = painted->paints;
        action();
        if (!until_painted(before))
            return -1;
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        note_shown();
        return ms;
    }

    // Counts the lines now in view that were never in view before.
    void note_shown()
    {
        seen.resize(std::size_t(editor.document()->blockCount()));
        const int first = editor.cursorForPosition(QPoint(0, 0)).blockNumber();
        const int last = editor.cursorForPosition(QPoint(0, editor.viewport()->height())).blockNumber();
        for (int line = first; line <= last && line < int(seen.size()); ++line) {
            if (!seen[std::size_t(line)])
                ++newly_shown;
            seen[std::size_t(line)] = true;
        }
    }

    std::vector<bool> seen;
    int newly_shown = 0;

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&editor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(&editor, &release);
    }
};

bool report(const char *label, int lines, bool issues, bool print = true)
{
    const QString text = scroll_text(lines, issues);
    ScrollWindow window(text);
    CodeEditor &editor = window.editor;

    window.note_shown();
    window.newly_shown = 0;
    const double heap_before = heap_bytes();
    std::vector<double> page_ms;
    for (int i = 0; i < 300; ++i) {
        const double ms = window.timed([&] { window.key(Qt::Key_PageDown); });
        if (ms < 0)
            return false;
        page_ms.push_back(ms);
    }
    // Jumps spread over the whole file, none near another, as a quick drag of the scroll bar.
    QScrollBar *bar = editor.verticalScrollBar();
    std::vector<double> jump_ms;
    for (int i = 0; i < 100; ++i) {
        const int to = int((qint64(i) * 7919 % 100) * bar->maximum() / 100) + i;
        const double ms = window.timed([&] { bar->setValue(std::min(to, bar->maximum())); });
        if (ms >= 0)
            jump_ms.push_back(ms);
    }
    const double heap_after = heap_bytes();
    const double shown_lines = std::max(1, window.newly_shown);
    window.key(Qt::Key_Home, Qt::ControlModifier);
    window.until_painted(window.painted->paints);
    const double end_ms = window.timed([&] { window.key(Qt::Key_End, Qt::ControlModifier); });

    // The issues of the text as opened: the keys below change them.
    const int issues_shown = editor.issue_count();

    // Shortening the widest line makes Qt's layout look for the next widest among all lines.
    window.key(Qt::Key_Home, Qt::ControlModifier);
    window.key(Qt::Key_End);
    window.until_painted(window.painted->paints);
    const double heap_before_keys = heap_bytes();
    std::vector<double> widest_ms;
    for (int i = 0; i < 6; ++i)
        widest_ms.push_back(window.timed([&] { window.key(Qt::Key_Backspace); }));
    // The passes the keys started are not the keys' own memory: their heap is counted once done.
    window.settle();
    const double widest_kb = (heap_bytes() - heap_before_keys) / 1024.0;
    const double widest_first = widest_ms.front();
    widest_ms.erase(widest_ms.begin());

    window.settle();
    const double heap_before_resize = heap_bytes();
    std::vector<double> resize_ms;
    for (int i = 0; i < 6; ++i) {
        const int width = editor.width() + (i % 2 == 0 ? 40 : -40);
        resize_ms.push_back(window.timed([&] { editor.resize(width, editor.height()); }));
    }
    const double resize_kb = (heap_bytes() - heap_before_resize) / 1024.0;
    const double resize_first = resize_ms.front();
    resize_ms.erase(resize_ms.begin());

    if (!print)
        return true;
    std::printf("%-22s %7d lines %6d issues | page down median %6.2f ms  p99 %6.2f  worst %6.2f | jump median %6.2f "
                "worst %6.2f | end %6.2f ms | %6.0f B/line | widest line first %6.2f ms then %6.2f, %+.0f KB | resize first "
                "%6.2f ms then %6.2f, %+.0f KB\n",
                label, editor.document()->blockCount(), issues_shown, percentile(page_ms, 0.5),
                percentile(page_ms, 0.99), percentile(page_ms, 1.0), percentile(jump_ms, 0.5),
                percentile(jump_ms, 1.0), end_ms, (heap_after - heap_before) / shown_lines, widest_first,
                percentile(widest_ms, 0.5), widest_kb, resize_first, percentile(resize_ms, 0.5), resize_kb);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("platform %s\n", qgetenv("QT_QPA_PLATFORM").constData());
    // Once unseen first: fonts, glyph caches and the analysis start up outside the figures.
    bool ok = report("warm-up", 3000, false, false);
    ok = report("10k lines", 10000, false) && ok;
    ok = report("100k lines", 100000, false) && ok;
    ok = report("100k lines, issues", 100000, true) && ok;
    return ok ? 0 : 1;
}
