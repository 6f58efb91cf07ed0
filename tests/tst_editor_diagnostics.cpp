// The editor's diagnostics pass: the count signal's rules, the re-ask answered from the last
// pass, the characters the pass reads, and the window title and badge that follow the count.
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"
#include "issue_test_helpers.h"
#include "test_support.h"
#include "window_probe.h"
#include "file_test_helpers.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextBlock>
#include <QtTest>

using namespace ostrel;

namespace {

// Sets or types source text in an editor and checks the issues, messages, signals and window
// display that follow. The checks on the editor come right after the edit, so they rely on the
// pass having run by the time the edit returns. Asking for the error messages is also used to
// refresh state after a selection was replaced or the caret moved. Small helpers turn the recorded
// signals into a list of counts, read the string list held by the editor and place the caret. The
// last tests put the editor into a main window and follow the count into title and badge.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> counts;
    for (const QList<QVariant> &args : spy)
        counts << args.at(0).toInt();
    return counts;
}

// The model is found by type among the editor's child objects. A missing model and an empty one
// both give an empty list, so callers cannot tell the two apart.
QStringList model_list(CodeEditor &editor)
{
    auto *model = editor.findChild<QStringListModel *>();
    return model ? model->stringList() : QStringList();
}

// Lines are counted from 1 here, as in the messages, while Qt numbers blocks from 0. The line has
// to exist in the document.
void put_cursor_on_line(CodeEditor &editor, int line)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line - 1));
    editor.setTextCursor(cursor);
}

} // namespace

class TstEditorDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void count_signal_rules_data();
    void count_signal_rules();
    void typing_runs_the_pass();
    void reask_keeps_the_effects_on_the_editor();
    void cursor_line_picks_the_scope_names();
    void list_kept_while_the_text_does_not_parse();
    void pass_reads_the_raw_characters();
    void messages_follow_the_spans();
    void title_and_badge_data();
    void title_and_badge();
    void untitled_text_shows_no_count();
};

void TstEditorDiagnostics::count_signal_rules_data()
{
    QTest::addColumn<QStringList>("texts"); // set one after the other
    QTest::addColumn<QList<int>>("counts"); // what diagnostics_changed carried, in order

    // A first count of 0 is still a change from having no count, so it is announced.
    QTest::newRow("first pass over text that parses emits 0") << QStringList{QStringLiteral("x = 1")} << QList<int>{0};
    // The misspelled frm does not lead to a signal either: text that does not parse stays silent.
    QTest::newRow("nothing while the text does not parse")
        << QStringList{QStringLiteral("x = ("), QStringLiteral("frm os import path")} << QList<int>{};
    // The counts of the four texts are 1, 1, 0 and 0, and the repeats are not signalled.
    QTest::newRow("only when the count changes")
        << QStringList{QStringLiteral("prnt(1)"), QStringLiteral("prnt(2)"), QStringLiteral("x = 1"),
                       QStringLiteral("y = 2")}
        << QList<int>{1, 0};
    // The broken second text is silent and leaves 1 as the last count. The third text has 1 again
    // and is therefore silent too, and the fourth reaches 2.
    QTest::newRow("a broken text in between does not reset the last count")
        << QStringList{QStringLiteral("prnt(1)"), QStringLiteral("prnt(1"), QStringLiteral("prnt(1)"),
                       QStringLiteral("prnt(1)\nlenn(2)")}
        << QList<int>{1, 2};
}

void TstEditorDiagnostics::count_signal_rules()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, counts);
    CodeEditor editor;
    // Connected before the first text is set, so the signal of the first pass is recorded as well.
    QSignalSpy spy(&editor, &CodeEditor::diagnostics_changed);
    for (const QString &text : texts)
        editor.setPlainText(text);
    QCOMPARE(emitted(spy), counts);
}

void TstEditorDiagnostics::typing_runs_the_pass()
{
    CodeEditor editor;
    editor.show();
    QSignalSpy spy(&editor, &CodeEditor::diagnostics_changed);
    QTest::keyClicks(&editor, QStringLiteral("1 + prnt +"));
    // "1" parses (0), "1 +" does not, "1 + p" reads a name nothing defines (1), "1 + prnt" is a
    // misspelling instead (still 1), "1 + prnt +" does not parse.
    QCOMPARE(emitted(spy), (QList<int>{0, 1}));
    // With the trailing + the text has a syntax issue and no name issue, although prnt is still
    // there.
    QVERIFY(!issue_spans(editor.issues(), IssueKind::Syntax).isEmpty());
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QString());
    // Removing the + makes the text parse again with one issue. That equals the last signalled
    // count, so the list of emissions does not grow.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(emitted(spy), (QList<int>{0, 1}));
    // Columns count from 0 and the end is exclusive: "1 + " fills 0 to 3, so prnt spans 4 to 8.
    QCOMPARE(editor.issues(), (IssueList{{IssueKind::Name, 1, 4, 8, QStringLiteral("'prnt' is not recognized. Did you mean 'print'?")}}));
    QCOMPARE(editor.error_line_numbers(), QList<int>{1});
}

void TstEditorDiagnostics::reask_keeps_the_effects_on_the_editor()
{
    CodeEditor editor;
    QSignalSpy spy(&editor, &CodeEditor::diagnostics_changed);
    editor.setPlainText(QStringLiteral("x = 1\nprnt(x)\n"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(editor.extraSelections().size(), 2); // the cursor line and one underline

    // Another writer replaced the selections: the re-ask restores them from the last pass and
    // signals nothing new.
    editor.setExtraSelections({});
    // Called for its effect on the editor, so the returned messages are ignored here.
    editor.get_error_messages();
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Name), QStringLiteral("2:0-4"));
    QCOMPARE(editor.extraSelections().size(), 2);
    QCOMPARE(spy.size(), 1);

    // A changed text is analysed again.
    editor.setPlainText(QStringLiteral("x = 1\nprint(x)\n"));
    QVERIFY(editor.issues().isEmpty());
    QCOMPARE(emitted(spy), (QList<int>{1, 0}));
}

void TstEditorDiagnostics::cursor_line_picks_the_scope_names()
{
    CodeEditor editor;
    editor.setPlainText(QStringLiteral("value = 1\nvalue = value + 1\ndef f(x):\n    return x\n"));
    put_cursor_on_line(editor, 4);
    editor.get_error_messages();
    QCOMPARE(model_list(editor).mid(0, 3), (QStringList{QStringLiteral("x"), QStringLiteral("f"), QStringLiteral("value")}));
    put_cursor_on_line(editor, 1);
    editor.get_error_messages();
    QCOMPARE(model_list(editor).mid(0, 3), (QStringList{QStringLiteral("value"), QStringLiteral("x"), QStringLiteral("f")}));
}

void TstEditorDiagnostics::list_kept_while_the_text_does_not_parse()
{
    CodeEditor editor;
    QVERIFY(model_list(editor).isEmpty()); // empty until the first pass over text that parses
    editor.setPlainText(QStringLiteral("alpha = 1\n"));
    const QStringList parsed = model_list(editor);
    QCOMPARE(parsed.first(), QStringLiteral("alpha"));
    editor.setPlainText(QStringLiteral("alpha = 1\nbeta = (\n"));
    // The half-written line neither adds beta nor empties the list, so the names from the last
    // parsed text remain available while typing.
    QCOMPARE(model_list(editor), parsed);
    editor.setPlainText(QStringLiteral("beta = 1\n"));
    QCOMPARE(model_list(editor).first(), QStringLiteral("beta"));
}

void TstEditorDiagnostics::pass_reads_the_raw_characters()
{
    // toPlainText() turns a no-break space into a plain space; Python rejects the real character.
    CodeEditor editor;
    editor.setPlainText(QStringLiteral("x =\u00a01\n"));
    QCOMPARE(editor.toPlainText(), QStringLiteral("x = 1\n"));
    // "x =" takes columns 0 to 2, which puts the no-break space at 3 to 4. A pass fed from
    // toPlainText() would see valid code and report nothing.
    QCOMPARE(editor.issues(),
             (IssueList{{IssueKind::Syntax, 1, 3, 4, QStringLiteral("Invalid non-printable character U+00A0.")}}));
    QCOMPARE(editor.get_error_messages(), QStringList{QStringLiteral("Line 1: Invalid non-printable character U+00A0.")});
}

void TstEditorDiagnostics::messages_follow_the_spans()
{
    CodeEditor editor;
    editor.setPlainText(QStringLiteral("if True:\nx = 1\n"));
    QCOMPARE(editor.get_error_messages(),
             QStringList{QStringLiteral("Line 2: Expected an indented block after 'if' statement on line 1.")});
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Syntax), QStringLiteral("2:0-1"));
    // The byte order mark stays in the text and takes up column 0, so defl is reported at 1 to 5
    // instead of 0 to 4.
    editor.setPlainText(QStringLiteral("\ufeffdefl\nprnt(1)\n"));
    QCOMPARE(editor.get_error_messages(),
             (QStringList{QStringLiteral("Line 1: 'defl' is not valid Python. Did you mean 'def'?"),
                          QStringLiteral("Line 2: 'prnt' is not recognized. Did you mean 'print'?")}));
    QCOMPARE(issue_spans(editor.issues(), IssueKind::Keyword), QStringLiteral("1:1-5"));
}

void TstEditorDiagnostics::title_and_badge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("badge");

    // The leading star follows the modified flag alone. With no issues the title has no number and
    // the badge is empty.
    QTest::newRow("modified, no issues") << QStringLiteral("print(1)\n") << true
                                         << QStringLiteral("*main.py \u2014 Ostrel") << QString();
    QTest::newRow("three issues, not modified")
        << QStringLiteral("prnt(1)\nlenn(2)\ndefl\n") << false << QStringLiteral("main.py    3 \u2014 Ostrel")
        << QStringLiteral("3");
    // The second line keeps the text from parsing, yet both misspelled keywords are counted and
    // shown.
    QTest::newRow("issues counted while the text does not parse")
        << QStringLiteral("defl\nfrm os import path\n") << false << QStringLiteral("main.py    2 \u2014 Ostrel")
        << QStringLiteral("2");
}

void TstEditorDiagnostics::title_and_badge()
{
    QFETCH(QString, text);
    QFETCH(bool, modified);
    QFETCH(QString, title);
    QFETCH(QString, badge);

    // Declared before the window, so it is destroyed after it and the folder outlives the window
    // that has its file open.
    QTemporaryDir dir;
    MainWindow window;
    const QString path = dir.filePath(QStringLiteral("main.py"));
    QVERIFY(write_bytes(path, QByteArray()));
    window.open_file(path);
    editor_of(window)->setPlainText(text);
    // Set after the text, so that the row's value is the final state of the flag whatever the
    // replacement did to it.
    editor_of(window)->document()->setModified(modified);
    // This macro runs the event loop and retries until the title matches or a timeout passes, so a
    // title updated later is accepted. The checks at the end of the test do not wait.
    QTRY_COMPARE(window.windowTitle(), title);
    QCOMPARE(part<QLabel>(window, "file_label")->text(), QStringLiteral("main.py"));
    QCOMPARE(part<QLabel>(window, "error_badge")->text(), badge);

    // The count dropping to 0 clears the badge and the count in the title at once.
    editor_of(window)->setPlainText(QStringLiteral("print(1)\n"));
    editor_of(window)->document()->setModified(false);
    QCOMPARE(part<QLabel>(window, "error_badge")->text(), QString());
    QCOMPARE(window.windowTitle(), QStringLiteral("main.py \u2014 Ostrel"));
}

void TstEditorDiagnostics::untitled_text_shows_no_count()
{
    MainWindow window;
    // Has a misspelled name and an open bracket, so the missing number is not due to a text
    // without issues. The window has no file, and for such a text neither title nor badge shows a
    // count.
    editor_of(window)->setPlainText(QStringLiteral("prnt(1)\nx = (\n"));
    editor_of(window)->document()->setModified(false);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Untitled \u2014 Ostrel"));
    QCOMPARE(part<QLabel>(window, "error_badge")->text(), QString());
    QCOMPARE(issue_spans(editor_of(window)->issues(), IssueKind::Syntax), QStringLiteral("2:4-5")); // the underline is still there
}

OSTREL_TEST_MAIN(TstEditorDiagnostics)
#include "tst_editor_diagnostics.moc"
