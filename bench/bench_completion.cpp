// Completion after a dot in a long file: how long the "." key takes until the popup lists the
// members of the value before it (target: within 20 ms at 20,000 lines), and what the key costs
// in CPU over every thread until the window is settled again (the member list, the diagnostics
// pass and the repaint), against the per-key budget. Printed figures: wall and CPU time per key.
#include "ui/editor/editor.h"

#include "bench_support.h"
#include "core/python/diagnostics_worker.h"
#include "core/python/member_completion.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace ostrel;

namespace {

double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Waits in the event loop (sleeping, so that the wait itself costs no CPU).
void wait_in_loop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void send_key(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press_event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press_event);
    QKeyEvent release_event(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release_event);
}

void settle(CodeEditor &editor)
{
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    QElapsedTimer waited;
    waited.start();
    while (worker && worker->pending() && waited.elapsed() < 10000)
        wait_in_loop(2);
    wait_in_loop(100);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The standard library's first modules up to `lines` lines, then the learner's lines, the caret
// after "words" on the last one: the "." goes there.
void BM_dot_in_long_file(benchmark::State &state)
{
    const QString tail = QStringLiteral("\nwords = input().split()\nwords");
    const QString text = stdlib_modules(state.range(0)) + tail;
    CodeEditor editor;
    show_focused(editor);
    editor.set_document_text(text);
    editor.finish_loading();
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    settle(editor);
    QAbstractItemView *popup = editor.completion()->popup();

    std::vector<double> wall, cpu, key_only;
    bool listed = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        const double cpu_before = cpu_ms();
        timer.start();
        send_key(&editor, Qt::Key_Period, QStringLiteral("."));
        key_only.push_back(timer.nsecsElapsed() / 1e6);
        // Until the popup lists the members.
        while (!(popup->isVisible() && popup->model() && popup->model()->rowCount() > 0
                 && popup->model()->index(0, 0).data().toString() == QLatin1String("append"))
               && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
        wall.push_back(timer.nsecsElapsed() / 1e6);
        listed = listed && popup->isVisible();
        settle(editor);
        cpu.push_back(cpu_ms() - cpu_before); // settle() sleeps: no CPU of its own
        state.PauseTiming();
        popup->hide();
        send_key(&editor, Qt::Key_Backspace, QStringLiteral("\b"));
        settle(editor);
        state.ResumeTiming();
    }
    // The same place with a letter instead: what any key costs there (the diagnostics pass, the
    // plain list, the repaint), for comparison.
    std::vector<double> letter_cpu;
    for (int i = 0; i < 10; ++i) {
        const double cpu_before = cpu_ms();
        send_key(&editor, Qt::Key_S, QStringLiteral("s"));
        settle(editor);
        letter_cpu.push_back(cpu_ms() - cpu_before);
        popup->hide();
        send_key(&editor, Qt::Key_Backspace, QStringLiteral("\b"));
        settle(editor);
    }
    // A key that also leaves the text unparsable, without any completion: the diagnostics
    // pass's share of the "." key.
    std::vector<double> broken_cpu;
    for (int i = 0; i < 10; ++i) {
        const double cpu_before = cpu_ms();
        send_key(&editor, Qt::Key_Dollar, QStringLiteral("$"));
        settle(editor);
        broken_cpu.push_back(cpu_ms() - cpu_before);
        send_key(&editor, Qt::Key_Backspace, QStringLiteral("\b"));
        settle(editor);
    }
    // The copy of the text that the analysis works on, part of the "." key's cost.
    std::vector<double> copy_ms;
    for (int i = 0; i < 10; ++i) {
        const double cpu_before = cpu_ms();
        benchmark::DoNotOptimize(editor.toPlainText());
        copy_ms.push_back(cpu_ms() - cpu_before);
    }
    state.counters["text_copy_ms"] = median(copy_ms);
    state.counters["letter_cpu_ms"] = median(letter_cpu);
    state.counters["unparsable_key_cpu_ms"] = median(broken_cpu);
    state.counters["lines"] = double(editor.document()->blockCount());
    state.counters["key_ms"] = median(key_only);
    state.counters["popup_ms"] = median(wall);
    state.counters["cpu_per_key_ms"] = median(cpu);
    state.counters["listed"] = listed;
    std::printf("%7d lines: \".\" key handled in %.2f ms, members listed after %.2f ms (target 20 ms), "
                "CPU per key %.2f ms over every thread (there a letter costs %.2f ms, a \"$\" that breaks the "
                "text as the \".\" does %.2f ms)\n",
                editor.document()->blockCount(), median(key_only), median(wall), median(cpu), median(letter_cpu),
                median(broken_cpu));
    std::fflush(stdout);
}

// The member list alone, each time after an edit, as the "." key asks for it: at the caret (the
// dot itself, arg 0), in a function in the middle of the text (arg 1), at the caret in a call
// left open in the middle of the text (arg 2), and the first against reading the whole text
// afresh (arg 3).
void BM_member_list_after_an_edit(benchmark::State &state)
{
    const QString base = stdlib_modules(20000);
    const qsizetype middle = base.indexOf(QStringLiteral("\ndef "), base.size() / 2) + 1;
    const qsizetype body = base.indexOf(u'\n', middle) + 1;
    std::vector<double> samples;
    int found = 0;
    for (int i = 0; state.KeepRunningBatch(1); ++i) {
        state.PauseTiming();
        // Each text differs from the one before where the arg says.
        const QString name = QStringLiteral("w%1").arg(i);
        QString text;
        qsizetype caret = 0;
        if (state.range(0) == 1) {
            text = base.left(body) + QStringLiteral("    %1 = 1\n").arg(name) + base.mid(body)
                + QStringLiteral("\nwords = input().split()\nwords.");
            caret = text.size();
        } else if (state.range(0) == 2) {
            const QString lines = QStringLiteral("%1 = input().split()\nprint(%1.").arg(name);
            text = base.left(middle) + lines + u'\n' + base.mid(middle);
            caret = middle + lines.size();
        } else {
            text = base + QStringLiteral("\n%1 = input().split()\n%1.").arg(name);
            caret = text.size();
        }
        const QStringView before = QStringView(text).left(caret);
        const int line = int(before.count(u'\n')) + 1;
        const int column = int(caret - before.lastIndexOf(u'\n') - 1);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const auto members = state.range(0) == 3 ? member_completion_uncached(text, line, column)
                                                 : member_completion(text, line, column);
        samples.push_back(timer.nsecsElapsed() / 1e6);
        found = members && members->type_name == u"list";
    }
    state.counters["median_ms"] = median(samples);
    state.counters["found"] = found;
    static const char *const where[] = {"at the caret", "in the middle", "at the caret in an open call",
                                        "at the caret, read afresh"};
    std::printf("%7lld lines, member list after an edit %s: %.2f ms\n", qlonglong(base.count(u'\n')),
                where[state.range(0)], median(samples));
    std::fflush(stdout);
}

} // namespace

BENCHMARK(BM_member_list_after_an_edit)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dot_in_long_file)->Arg(2000)->Arg(20000)->Iterations(15)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return run_widget_benchmarks(argc, argv);
}
