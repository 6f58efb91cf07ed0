// Typing at the end of a large file with the completion popup open: every key runs the editing
// keys, a full diagnostics pass over the whole text and the popup's filtering and placement.
#include "ui/editor.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Delivers a key as the window system would: to the open popup, which hands it on to the editor.
void press(CodeEditor &editor, Qt::Key key, const QString &text)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = &editor;
    QKeyEvent press_event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press_event);
    QKeyEvent release_event(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release_event);
    // Layout, repaint requests and the popup's geometry changes are part of the key's cost.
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
        editor.resize(1000, 700);
        editor.show();
        // The completer closes its popup when a key leaves the editor without the focus.
        editor.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != &editor && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        editor.setFocus();
        editor.setPlainText(text + QStringLiteral("\nvalue = "));
        editor.moveCursor(QTextCursor::End);
        // "params" and "parameters" are among the file's most used names, so they stay listed.
        press(editor, Qt::Key_P, QStringLiteral("p"));
        press(editor, Qt::Key_A, QStringLiteral("a"));
        ready = editor.completion_popup()->isVisible();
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
        if (!editor.completion_popup()->isVisible()) {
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
    LargeFileEditor fixture;
    if (!fixture.ready) {
        state.SkipWithError("could not open the popup on the large file");
        return;
    }
    for (auto _ : state) {
        fixture.editor.refresh_diagnostics();
    }
}
BENCHMARK(BM_DiagnosticsPassAlone)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv);
}
