// The diagnostics pass off the GUI thread: only the newest text's result is delivered, a flood of
// edits queues at most one pass, a failing pass is a parse failure, the synchronous path gives
// what the worker gives, destroying the worker mid-pass does not wait; and the editor on a large
// text: results arrive after typing, the count follows, the old spans move with the edits.
#include "core/python/diagnostics_worker.h"
#include "ui/editor/editor.h"
#include "issue_test_helpers.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextBlock>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace ostrel;

namespace {

// A pass that names the text it saw in parse_error_message.
DiagnosticsResult echo(const QString &text, int)
{
    DiagnosticsResult result;
    result.parse_error_message = text;
    return result;
}

// Lets the passes of gated_echo end one at a time, as long parses that end when the test says.
struct Gate
{
    QSemaphore open;
    std::atomic<int> passes_ended{0};
};

DiagnosticsWorker::PassFunction gated_echo(std::shared_ptr<Gate> gate)
{
    return [gate](const QString &text, int line) {
        gate->open.acquire();
        ++gate->passes_ended;
        return echo(text, line);
    };
}

std::shared_ptr<const DiagnosticsPass> delivered(const QSignalSpy &spy, qsizetype i)
{
    return spy.at(i).at(0).value<std::shared_ptr<const DiagnosticsPass>>();
}

void compare_results(const DiagnosticsResult &a, const DiagnosticsResult &b)
{
    QCOMPARE(a.issues, b.issues);
    QCOMPARE(a.parse_error_message, b.parse_error_message);
    QCOMPARE(a.parsed, b.parsed);
    QCOMPARE(a.completions, b.completions);
}

// Enough lines that the editor hands its passes to the worker, ending in a misspelt call.
QString large_text(const QString &tail)
{
    QString text;
    for (int i = 0; i < 600; ++i)
        text += QStringLiteral("value_%1 = %1 + 1\n").arg(i);
    return text + tail;
}

QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> counts;
    for (const QList<QVariant> &args : spy)
        counts << args.at(0).toInt();
    return counts;
}

} // namespace

class TstDiagnosticsWorker : public QObject
{
    Q_OBJECT

private slots:
    void only_the_newest_text_is_delivered();
    void a_flood_of_edits_queues_one_pass();
    void a_later_request_takes_one_snapshot();
    void failing_pass_is_a_parse_failure_data();
    void failing_pass_is_a_parse_failure();
    void synchronous_pass_equals_the_workers_data();
    void synchronous_pass_equals_the_workers();
    void destroying_during_a_pass_returns_at_once();
    void editor_applies_the_result_after_typing();
    void editor_moves_old_spans_with_the_edits();
    void popup_stays_open_when_the_result_arrives();
    void synchronous_pass_inside_an_edit_data();
    void synchronous_pass_inside_an_edit();
    void editor_analyses_exactly_its_text_data();
    void editor_analyses_exactly_its_text();
    void no_result_while_a_text_loads();
    void a_caret_move_runs_no_pass_data();
    void a_caret_move_runs_no_pass();
};

void TstDiagnosticsWorker::only_the_newest_text_is_delivered()
{
    auto gate = std::make_shared<Gate>();
    DiagnosticsWorker worker(gated_echo(gate), nullptr);
    QSignalSpy spy(&worker, &DiagnosticsWorker::finished);
    worker.request(QStringLiteral("a"), 1);
    QTRY_COMPARE(worker.passes_started(), 1); // "a" is running
    worker.request(QStringLiteral("b"), 1);   // waits, then is replaced before it starts
    const quint64 last = worker.request(QStringLiteral("c"), 1);
    QVERIFY(worker.pending());
    gate->open.release(2); // "a" and "c" end; a third release below lets "d" end
    QTRY_VERIFY(!worker.pending());
    QCOMPARE(worker.passes_started(), 2); // "a" and "c"; "b" never ran
    // The results come in the order of their passes: one more pass's result arrives after
    // anything still on its way from the earlier ones.
    gate->open.release();
    worker.request(QStringLiteral("d"), 1);
    QTRY_VERIFY(!worker.pending());
    QCOMPARE(spy.size(), 2);
    QVERIFY(delivered(spy, 0)->text == TextDigest::of(u"c"));
    QCOMPARE(delivered(spy, 0)->generation, last);
    QCOMPARE(delivered(spy, 0)->result.parse_error_message, QStringLiteral("c"));
    QVERIFY(delivered(spy, 1)->text == TextDigest::of(u"d"));
}

void TstDiagnosticsWorker::a_flood_of_edits_queues_one_pass()
{
    // Each pass runs until the test lets it end, as a long parse would while edits come in.
    auto gate = std::make_shared<Gate>();
    DiagnosticsWorker worker(gated_echo(gate), nullptr);
    QSignalSpy spy(&worker, &DiagnosticsWorker::finished);
    int i = 0;
    worker.request(QStringLiteral("text %1").arg(++i), 1);
    QTRY_COMPARE(worker.passes_started(), 1);
    const int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 10; ++k) {
            worker.request(QStringLiteral("text %1").arg(++i), 1);
            QCoreApplication::processEvents();
        }
        // The running pass ends; of the ten texts asked for meanwhile only the newest runs.
        gate->open.release();
        QTRY_COMPARE(worker.passes_started(), round + 2);
    }
    gate->open.release();
    QTRY_VERIFY(!worker.pending());
    QCOMPARE(worker.passes_started(), rounds + 1);
    // Every pass but the last ended with a newer text waiting: only the last one's result came.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(delivered(spy, 0)->result.parse_error_message, QStringLiteral("text %1").arg(i));
    QCOMPARE(delivered(spy, 0)->generation, worker.generation());
}

void TstDiagnosticsWorker::a_later_request_takes_one_snapshot()
{
    DiagnosticsWorker worker(echo, nullptr);
    QSignalSpy spy(&worker, &DiagnosticsWorker::finished);
    int taken = 0;
    QString text = QStringLiteral("a");
    const auto snapshot = [&]() -> std::optional<std::pair<QString, int>> {
        ++taken;
        return std::make_pair(text, 1);
    };
    worker.request_soon(snapshot);
    text = QStringLiteral("b");
    const quint64 last = worker.request_soon(snapshot);
    QVERIFY(worker.pending());
    QCOMPARE(taken, 0); // nothing is copied before control is back in the event loop
    QTRY_VERIFY(!worker.pending());
    QCOMPARE(taken, 1);
    QCOMPARE(spy.size(), 1);
    QVERIFY(delivered(spy, 0)->text == TextDigest::of(u"b"));
    QCOMPARE(delivered(spy, 0)->generation, last);

    // A synchronous pass and a request with its text supersede a snapshot not taken yet.
    worker.request_soon(snapshot);
    worker.run_now(QStringLiteral("c"), 1);
    QVERIFY(!worker.pending());
    worker.request_soon(snapshot);
    worker.request(QStringLiteral("d"), 1);
    QTRY_VERIFY(!worker.pending());
    // The cancelled snapshot was due at once.
    QVERIFY(ostrel_test::wait_for_due_timers());
    QCOMPARE(taken, 1);
    QCOMPARE(spy.size(), 2);
    QVERIFY(delivered(spy, 1)->text == TextDigest::of(u"d"));

    // A snapshot that gives nothing leaves the pass pending until the next request.
    int empty_taken = 0;
    worker.request_soon([&empty_taken]() -> std::optional<std::pair<QString, int>> {
        ++empty_taken;
        return std::nullopt;
    });
    QTRY_COMPARE(empty_taken, 1);
    QVERIFY(worker.pending());
    QCOMPARE(spy.size(), 2);
    worker.request(QStringLiteral("e"), 1);
    QTRY_VERIFY(!worker.pending());
    QVERIFY(delivered(spy, spy.size() - 1)->text == TextDigest::of(u"e"));
}

void TstDiagnosticsWorker::failing_pass_is_a_parse_failure_data()
{
    QTest::addColumn<bool>("throwing"); // a pass that throws, else the real pass
    QTest::addColumn<QString>("text");
    QTest::newRow("exception out of the pass") << true << QStringLiteral("x = 1\n");
    // Hostile input needs about a megabyte of C stack inside CPython's parser before it gives up.
    QTest::newRow("parser out of stack") << false << QStringLiteral("not ").repeated(100000);
    QTest::newRow("parser out of recursion") << false << QStringLiteral("a+").repeated(5000) + QStringLiteral("a");
}

void TstDiagnosticsWorker::failing_pass_is_a_parse_failure()
{
    QFETCH(bool, throwing);
    QFETCH(QString, text);
    DiagnosticsWorker::PassFunction pass = run_diagnostics;
    if (throwing)
        pass = [](const QString &, int) -> DiagnosticsResult { throw std::runtime_error("broken"); };
    DiagnosticsWorker worker(pass, nullptr);
    QSignalSpy spy(&worker, &DiagnosticsWorker::finished);
    worker.request(text, 1);
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 20000);
    const DiagnosticsResult &result = delivered(spy, 0)->result;
    QVERIFY(!result.parsed);
    // The same failure a pass on this thread reports: a syntax error on line 1.
    QCOMPARE(result.issues, throwing ? DiagnosticsWorker::failed_pass_result().issues : run_diagnostics(text, 1).issues);
    QCOMPARE(result.issues.value(0).line, 1);
    QVERIFY(result.issues.value(0).kind == IssueKind::Syntax);
    // The worker carries on with the next text.
    worker.request(QStringLiteral("x = 2\n"), 1);
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(worker.run_now(text, 1)->result.issues, result.issues);
}

void TstDiagnosticsWorker::synchronous_pass_equals_the_workers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor_line");
    QTest::newRow("parses, with issues, cursor in a function")
        << QStringLiteral("import os\ndef f(x):\n    y = prnt(x)\n    return y\nform = 1\n") << 3;
    QTest::newRow("indentation error") << QStringLiteral("if True:\nx = 1\n") << 1;
    QTest::newRow("keyword typo and syntax error") << QStringLiteral("frm os import path\n") << 1;
    QTest::newRow("large text") << large_text(QStringLiteral("prnt(value_3)\n")) << 10;
}

void TstDiagnosticsWorker::synchronous_pass_equals_the_workers()
{
    QFETCH(QString, text);
    QFETCH(int, cursor_line);
    const DiagnosticsResult here = run_diagnostics(text, cursor_line);

    DiagnosticsWorker worker;
    QSignalSpy spy(&worker, &DiagnosticsWorker::finished);
    worker.request(text, cursor_line);
    QTRY_COMPARE(spy.size(), 1);
    compare_results(delivered(spy, 0)->result, here);
    // Asked again for the same text and line, the worker's result is the answer.
    QCOMPARE(worker.run_now(text, cursor_line), delivered(spy, 0));

    DiagnosticsWorker fresh;
    compare_results(fresh.run_now(text, cursor_line)->result, here);
}

void TstDiagnosticsWorker::destroying_during_a_pass_returns_at_once()
{
    auto gate = std::make_shared<Gate>();
    auto worker = std::make_unique<DiagnosticsWorker>(gated_echo(gate), nullptr);
    worker->request(QStringLiteral("x"), 1);
    QTRY_COMPARE(worker->passes_started(), 1);
    worker->request(QStringLiteral("y"), 1);
    QElapsedTimer timer;
    timer.start();
    worker.reset();
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    // Released, the abandoned pass ends on its own and its thread goes (with the pass function
    // and its share of the gate); the queued one never runs, though it would not block.
    gate->open.release(2);
    QTRY_COMPARE(gate.use_count(), 1);
    QCOMPARE(gate->passes_ended.load(), 1);
    QCOMPARE(gate->open.available(), 1);
}

void TstDiagnosticsWorker::editor_applies_the_result_after_typing()
{
    CodeEditor editor;
    editor.show();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    QVERIFY(worker);
    QSignalSpy counts(&editor, &CodeEditor::diagnostics_changed);
    editor.setPlainText(large_text(QString()));
    QTRY_VERIFY(!worker->pending());
    QCOMPARE(emitted(counts), QList<int>{0});

    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, QStringLiteral("prnt(1)"));
    QVERIFY(worker->pending()); // the keys returned before the pass did
    QTRY_VERIFY(!worker->pending());
    const int last_line = editor.document()->blockCount();
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("%1:0-4").arg(last_line));
    QCOMPARE(emitted(counts), (QList<int>{0, 1}));
    const std::optional<QStringList> completions = run_diagnostics(editor.raw_text(), last_line).completions;
    QVERIFY(completions && !completions->isEmpty());
    QCOMPARE(editor.completion()->model()->stringList(), *completions);
    QCOMPARE(editor.get_error_messages(),
             QStringList{QStringLiteral("Line %1: 'prnt' is not recognized. Did you mean 'print'?").arg(last_line)});

    // The fix typed: the count follows the applied result.
    QTest::keyClick(&editor, Qt::Key_Home);
    QTest::keyClick(&editor, Qt::Key_Right);
    QTest::keyClick(&editor, Qt::Key_Right);
    QTest::keyClicks(&editor, QStringLiteral("i"));
    QTRY_COMPARE(emitted(counts), (QList<int>{0, 1, 0}));
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QString());
}

void TstDiagnosticsWorker::editor_moves_old_spans_with_the_edits()
{
    CodeEditor editor;
    editor.show();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    editor.setPlainText(QStringLiteral("prnt(1)\n") + large_text(QStringLiteral("lenn(2)\n")));
    QTRY_VERIFY(!worker->pending());
    const int last = editor.document()->blockCount() - 1;
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("1:0-4 %1:0-4").arg(last));

    // A line inserted above both: until the pass is back, the span of the edited line is
    // hidden and the one below moves down with its characters.
    editor.moveCursor(QTextCursor::Start);
    QTest::keyClick(&editor, Qt::Key_Return);
    QVERIFY(worker->pending());
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("%1:0-4").arg(last + 1));
    QCOMPARE(editor.error_line_numbers(), QList<int>{last + 1});
    // Its underline, made when its line comes into view, sits on its characters.
    editor.moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    QStringList underlined;
    for (const QTextEdit::ExtraSelection &s : editor.extraSelections()) {
        if (s.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            underlined << QStringLiteral("%1:%2").arg(s.cursor.blockNumber() + 1).arg(s.cursor.selectedText());
    }
    QCOMPARE(underlined, QStringList{QStringLiteral("%1:lenn").arg(last + 1)});
    editor.moveCursor(QTextCursor::Start);
    editor.moveCursor(QTextCursor::Down);
    QTRY_VERIFY(!worker->pending());
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("2:0-4 %1:0-4").arg(last + 1));

    // Joining two lines above the last span moves it up by one.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("%1:0-4").arg(last));
    QTRY_VERIFY(!worker->pending());
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("1:0-4 %1:0-4").arg(last));
}

// Typing a word with the popup open: the result of the key arrives after the popup was filtered
// for it, brings a new list, and the popup stays open on the same name.
void TstDiagnosticsWorker::popup_stays_open_when_the_result_arrives()
{
    CodeEditor editor;
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    // The word typed is assigned to, so every letter changes the names the text defines.
    editor.setPlainText(large_text(QStringLiteral("total = value_1\nt = 1\n")));
    editor.moveCursor(QTextCursor::End);
    editor.moveCursor(QTextCursor::Up);
    editor.moveCursor(QTextCursor::Right);
    QTRY_VERIFY(!worker->pending());
    QTest::keyClicks(&editor, QStringLiteral("o"));
    QAbstractItemView *popup = editor.completion()->popup();
    QTRY_VERIFY(popup->isVisible());
    QTRY_VERIFY(!worker->pending());
    const QStringList before = editor.completion()->model()->stringList();
    QTest::keyClicks(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &editor,
                     QStringLiteral("t"));
    QVERIFY(popup->isVisible());
    const QString current = popup->currentIndex().data().toString();
    QVERIFY(!current.isEmpty());
    QTRY_VERIFY(!worker->pending());
    QVERIFY(editor.completion()->model()->stringList() != before); // "tot" is defined now
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->currentIndex().data().toString(), current);
}

// The main window's title update asks for the current result from modificationChanged, among
// the edit's own signals: the result must be that of the edited text, and its spans must not be
// moved once more by the edit.
void TstDiagnosticsWorker::synchronous_pass_inside_an_edit_data()
{
    QTest::addColumn<int>("repeats"); // of the large text's lines
    QTest::newRow("large text") << 1;
    // Over a million characters: the editor keeps a copy of the text, which has not heard of the
    // edit yet when modificationChanged comes.
    QTest::newRow("long text, with a copy kept in step") << 100;
}

void TstDiagnosticsWorker::synchronous_pass_inside_an_edit()
{
    QFETCH(int, repeats);
    CodeEditor editor;
    editor.show();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    editor.setPlainText(QStringLiteral("prnt(1)\n") + large_text(QString()).repeated(repeats) + QStringLiteral("lenn(2)\n"));
    QTRY_VERIFY(!worker->pending());
    const int last = editor.document()->blockCount() - 1;
    editor.document()->setModified(false);
    connect(editor.document(), &QTextDocument::modificationChanged, &editor, [&editor] { editor.get_error_messages(); });
    editor.moveCursor(QTextCursor::Start);
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("2:0-4 %1:0-4").arg(last + 1));
    QTRY_VERIFY(!worker->pending());
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("2:0-4 %1:0-4").arg(last + 1));
}

void TstDiagnosticsWorker::editor_analyses_exactly_its_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("small text, analysed inline") << QStringLiteral("x = 1\ny = 2\n");
    QTest::newRow("large text, analysed by the worker") << large_text(QStringLiteral("z = 3\n"));
    // Over a million characters: the editor keeps a copy of the text in step, edit by edit.
    const QString line = QStringLiteral("z = 'a line of some sixty characters, to make a long text'\n");
    QTest::newRow("long text, with a copy kept in step") << line.repeated(1000 * 1000 / int(line.size()) + 100);
}

// The editor hands the pass the text it holds: after every kind of edit, the pass must be over
// exactly the document's characters (for a long text, over the copy it keeps up to date).
void TstDiagnosticsWorker::editor_analyses_exactly_its_text()
{
    QFETCH(QString, text);
    CodeEditor editor;
    editor.show();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    QTextCursor cursor(editor.document());
    const auto step = [&](const char *what, const std::function<void()> &edit) {
        edit();
        QTRY_VERIFY(!worker->pending());
        QVERIFY(worker->latest());
        QVERIFY2(worker->latest()->text == TextDigest::of(editor.raw_text()), what);
        // A synchronous re-ask reads the same text (for a long one, from the copy it keeps).
        const int passes = worker->passes_run_here();
        editor.get_error_messages();
        QVERIFY2(worker->latest()->text == TextDigest::of(editor.raw_text()), what);
        QCOMPARE(worker->passes_run_here(), passes);
    };
    step("replaced whole", [&] { editor.setPlainText(text); });
    step("typing", [&] { QTest::keyClicks(&editor, QStringLiteral("abc = 1")); });
    step("line break", [&] { QTest::keyClick(&editor, Qt::Key_Return); });
    step("selection replaced by as many characters", [&] {
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("w"));
    });
    step("paste over several lines", [&] {
        cursor.setPosition(2);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("q = [\n    1,\n]\n\u00a0# no-break space\n"));
    });
    step("undo", [&] { editor.undo(); });
    step("redo", [&] { editor.redo(); });
    step("lines removed at the end", [&] {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::Up, QTextCursor::KeepAnchor, 3);
        cursor.removeSelectedText();
    });
    step("edit block", [&] {
        cursor.beginEditBlock();
        cursor.setPosition(0);
        cursor.insertText(QStringLiteral("# one\n"));
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\n# two"));
        cursor.endEditBlock();
    });
    step("a triple quote re-colours the rest", [&] {
        cursor.setPosition(0);
        cursor.insertText(QStringLiteral("'''"));
    });
    step("everything removed", [&] {
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_Delete);
    });
    step("replaced whole again", [&] { editor.setPlainText(text); });
}

// A key asks for a pass whose text is taken after the key is painted; a new text that starts
// loading in pieces before then must not have a part of itself analysed and shown.
void TstDiagnosticsWorker::no_result_while_a_text_loads()
{
    CodeEditor editor;
    editor.show();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    editor.setPlainText(large_text(QString()));
    QTRY_VERIFY(!worker->pending());
    int while_loading = 0;
    connect(worker, &DiagnosticsWorker::finished, &editor, [&] { while_loading += editor.loading() ? 1 : 0; });

    QTest::keyClicks(&editor, QStringLiteral("x"));
    editor.set_document_text(large_text(QStringLiteral("prnt(1)\n")).repeated(30));
    QVERIFY(editor.loading());
    QVERIFY(QTest::qWaitFor([&] { return !editor.loading() && !worker->pending(); }, 20000));
    QCOMPARE(while_loading, 0);
    QVERIFY(worker->latest()->text == TextDigest::of(editor.raw_text()));
    QCOMPARE(editor.issue_count(), 30);
}

void TstDiagnosticsWorker::a_caret_move_runs_no_pass_data()
{
    QTest::addColumn<QString>("text");
    const QString tail = QStringLiteral("value = 1\ndef f(x):\n    return x\nprnt(value)\n");
    QTest::newRow("small text, analysed inline") << tail;
    QTest::newRow("large text, analysed by the worker") << large_text(tail);
}

// The issues and messages depend on the text alone: asking for the messages after the caret
// moved (a run) answers from the last pass, with the completion list ranked for the new line.
void TstDiagnosticsWorker::a_caret_move_runs_no_pass()
{
    QFETCH(QString, text);
    CodeEditor editor;
    editor.show();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    editor.setPlainText(text);
    QTRY_VERIFY(!worker->pending());
    const int lines = editor.document()->blockCount(); // the last one is empty
    const QStringList messages = editor.get_error_messages();
    QCOMPARE(messages, QStringList{QStringLiteral("Line %1: 'prnt' is not recognized. Did you mean 'print'?").arg(lines - 1)});
    const int started = worker->passes_started();
    const int run_here = worker->passes_run_here();

    for (const int line : {lines - 2, 1, lines - 3, lines - 2}) {
        editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(line - 1)));
        QCOMPARE(editor.get_error_messages(), messages);
        QCOMPARE(worker->passes_run_here(), run_here);
        QCOMPARE(worker->passes_started(), started);
        // Ranked as a pass with the cursor there ranks it: inside f, its own names come first.
        QCOMPARE(editor.completion()->model()->stringList(), *run_diagnostics(text, line).completions);
    }
    QCOMPARE(editor.completion()->model()->stringList().mid(0, 2), (QStringList{QStringLiteral("x"), QStringLiteral("f")}));

    // A changed text is analysed again.
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, QStringLiteral("lenn"));
    QTRY_VERIFY(!worker->pending());
    QCOMPARE(editor.get_error_messages().size(), 2);
    QVERIFY(worker->passes_run_here() + worker->passes_started() > run_here + started);
}

OSTREL_TEST_MAIN(TstDiagnosticsWorker)
#include "tst_diagnostics_worker.moc"
