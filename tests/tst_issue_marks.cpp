// The issues as the editor shows them: underlines of the lines in view only, the lines and
// messages the gutter asks for, the spans kept on their characters while an edit waits for its
// result, and the tooltips over the text.
#include "issue_test_helpers.h"
#include "test_support.h"

#include "core/python/diagnostics.h"
#include "core/python/diagnostics_worker.h"
#include "ui/editor/editor.h"
#include "ui/editor/issue_marks.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolTip>

#include <memory>

using namespace ostrel;

namespace {

// Five short lines, then enough plain lines that the editor hands its passes to the worker: an
// edit then keeps the issues shown, moved with the text, until its result comes back.
const QString HEAD = QStringLiteral("x = 1\nprnt(x)\ny = 2\nretrun lenn\nz = 3\n");
QString padded(const QString &head)
{
    QString text = head;
    for (int i = 0; i < 800; ++i)
        text += QStringLiteral("value_%1 = %1\n").arg(i);
    return text;
}

// Given out of line order, as a pass made elsewhere might.
IssueList head_issues()
{
    return {{IssueKind::Name, 4, 7, 11, QStringLiteral("'lenn' is not recognized.")},
            {IssueKind::Name, 2, 0, 4, QStringLiteral("'prnt' is not recognized.")},
            {IssueKind::Keyword, 4, 0, 6, QStringLiteral("'retrun' is not valid Python.")}};
}

// Every issue as "line:start-end", in the list's order.
QString spans(const IssueList &issues)
{
    QStringList out;
    for (IssueKind kind : {IssueKind::Syntax, IssueKind::Keyword, IssueKind::Name}) {
        const QString of_kind = issue_spans(issues, kind);
        if (!of_kind.isEmpty())
            out << of_kind;
    }
    return out.join(QLatin1Char(' '));
}

// The wavy underlines the editor shows, as "line:text".
QStringList shown_underlines(const CodeEditor &editor)
{
    QStringList out;
    for (const QTextEdit::ExtraSelection &s : editor.extraSelections()) {
        if (s.format.underlineStyle() == QTextCharFormat::WaveUnderline)
            out << QStringLiteral("%1:%2").arg(s.cursor.blockNumber() + 1).arg(s.cursor.selectedText());
    }
    return out;
}

} // namespace

class TstIssueMarks : public QObject
{
    Q_OBJECT
    std::unique_ptr<CodeEditor> _editor;
    IssueMarks *marks() const { return _editor->issue_marks(); }

    // The text in, its own pass done, then the given issues shown.
    void show_text(const QString &text, const IssueList &issues)
    {
        _editor->setPlainText(text);
        auto *worker = _editor->findChild<DiagnosticsWorker *>();
        QVERIFY(worker);
        QTRY_VERIFY(!worker->pending());
        DiagnosticsResult result;
        result.issues = issues;
        _editor->apply_diagnostics(result);
    }

private slots:
    void init()
    {
        _editor = std::make_unique<CodeEditor>();
        _editor->resize(500, 300);
        _editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(_editor.get()));
    }
    void cleanup() { _editor.reset(); }

    void lines_and_messages();
    void only_the_lines_in_view_are_underlined();
    void edits_move_and_hide_the_spans_data();
    void edits_move_and_hide_the_spans();
    void tooltip_over_the_underlines_data();
    void tooltip_over_the_underlines();
};

void TstIssueMarks::lines_and_messages()
{
    show_text(HEAD, head_issues());
    // Put into line order, the kinds of one line in their order.
    QCOMPARE(spans(marks()->issues()), QStringLiteral("4:0-6 2:0-4 4:7-11"));
    QCOMPARE(marks()->issues().first().line, 2);
    QCOMPARE(marks()->count(), 3);
    QCOMPARE(marks()->lines(), (QList<int>{2, 4}));
    QCOMPARE(_editor->error_line_numbers(), marks()->lines());
    for (int line = 0; line <= 7; ++line)
        QCOMPARE(marks()->has_issue_on(line), line == 2 || line == 4);
    QCOMPARE(marks()->messages_on(4), (QStringList{QStringLiteral("Line 4: 'retrun' is not valid Python."),
                                                   QStringLiteral("Line 4: 'lenn' is not recognized.")}));
    QCOMPARE(marks()->messages_on(3), QStringList());

    // The underlines of a range of lines, in the issues' order, on their characters.
    QStringList texts;
    for (const QTextEdit::ExtraSelection &s : marks()->underlines_on(3, 5))
        texts << s.cursor.selectedText();
    QCOMPARE(texts, (QStringList{QStringLiteral("retrun"), QStringLiteral("lenn")}));
    QCOMPARE(shown_underlines(*_editor),
             (QStringList{QStringLiteral("2:prnt"), QStringLiteral("4:retrun"), QStringLiteral("4:lenn")}));

    // The next result replaces them whole, and the editor shows it.
    QSignalSpy changed(marks(), &IssueMarks::changed);
    _editor->apply_diagnostics(DiagnosticsResult());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(marks()->count(), 0);
    QVERIFY(!marks()->has_issue_on(2));
    QCOMPARE(shown_underlines(*_editor), QStringList());
}

// Ten thousand issues: the editor holds underlines (a text cursor each) for the lines in view
// only, while the gutter and the counts see every issue.
void TstIssueMarks::only_the_lines_in_view_are_underlined()
{
    QString text;
    IssueList issues;
    for (int i = 1; i <= 10000; ++i) {
        text += QStringLiteral("value = %1\nprnt(value)\n").arg(i);
        issues.append({IssueKind::Name, 2 * i, 0, 4, QStringLiteral("'prnt' is not recognized.")});
    }
    show_text(text, issues);
    QCOMPARE(_editor->issue_count(), 10000);
    QCOMPARE(marks()->lines().size(), 10000);
    QVERIFY(marks()->has_issue_on(19998));
    QVERIFY(!marks()->has_issue_on(19999));

    const QStringList top = shown_underlines(*_editor);
    QVERIFY2(!top.isEmpty() && top.size() < 60, qPrintable(QString::number(top.size())));
    QCOMPARE(top.first(), QStringLiteral("2:prnt"));

    // Scrolled to the end, the underlines are those of the last lines.
    _editor->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    const QStringList bottom = shown_underlines(*_editor);
    QVERIFY2(!bottom.isEmpty() && bottom.size() < 60, qPrintable(QString::number(bottom.size())));
    QCOMPARE(bottom.last(), QStringLiteral("20000:prnt"));
}

void TstIssueMarks::edits_move_and_hide_the_spans_data()
{
    QTest::addColumn<int>("line");     // 1-based, where the edit starts
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("removed");  // characters selected before typing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spans_after"); // the issues shown until the next result

    QTest::newRow("a line added above moves all down") << 1 << 0 << 0 << "\n" << "5:0-6 3:0-4 5:7-11";
    QTest::newRow("typing on an issue's line hides it") << 2 << 7 << 0 << "y" << "4:0-6 4:7-11";
    QTest::newRow("typing on a line without one keeps them") << 3 << 0 << 0 << "a" << "4:0-6 2:0-4 4:7-11";
    QTest::newRow("a line break inside an issue's line") << 4 << 6 << 0 << "\n" << "2:0-4";
    // The line a removal ends on counts as edited: the issue on it hides too.
    QTest::newRow("the line above removed") << 1 << 0 << 6 << "" << "3:0-6 3:7-11";
    QTest::newRow("several lines replaced") << 2 << 0 << 20 << "w" << "";
    QTest::newRow("an edit below moves nothing") << 5 << 0 << 6 << "" << "4:0-6 2:0-4 4:7-11";
}

void TstIssueMarks::edits_move_and_hide_the_spans()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, removed);
    QFETCH(QString, typed);
    QFETCH(QString, spans_after);

    show_text(padded(HEAD), head_issues());
    const QString before = spans(marks()->issues());
    QSignalSpy changed(marks(), &IssueMarks::changed);
    QTextCursor cursor(_editor->document()->findBlockByNumber(line - 1));
    cursor.setPosition(cursor.position() + column);
    cursor.setPosition(cursor.position() + removed, QTextCursor::KeepAnchor);
    cursor.insertText(typed);

    // Before the worker's result comes back.
    QCOMPARE(spans(marks()->issues()), spans_after);
    QCOMPARE(changed.count(), spans_after == before ? 0 : 1);
    // The underlines shown follow: each still sits on the characters it was found on.
    for (const QTextEdit::ExtraSelection &s : marks()->underlines_on(1, 10)) {
        const QString word = s.cursor.selectedText();
        QVERIFY2(word == QLatin1String("prnt") || word == QLatin1String("retrun") || word == QLatin1String("lenn"),
                 qPrintable(word));
    }
}

void TstIssueMarks::tooltip_over_the_underlines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("underlined"); // the line whose messages show, 0: none

    QTest::newRow("on its first character") << 2 << 0 << 2;
    QTest::newRow("just past its last") << 2 << 4 << 2;
    QTest::newRow("beyond it") << 2 << 6 << 0;
    QTest::newRow("the space after the first of two") << 4 << 6 << 4;
    QTest::newRow("a line without issues") << 3 << 1 << 0;
    // An empty range on an empty line is underlined one unit wide.
    QTest::newRow("an empty range") << 6 << 0 << 6;
    QTest::newRow("the line after it") << 7 << 0 << 0;
}

void TstIssueMarks::tooltip_over_the_underlines()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, underlined);

    IssueList issues = head_issues();
    issues.append({IssueKind::Syntax, 6, 0, 0, QStringLiteral("Syntax error.")});
    show_text(HEAD + QStringLiteral("\nw = 4"), issues);
    const int position = _editor->document()->findBlockByNumber(line - 1).position() + column;
    QCOMPARE(marks()->underlined_line_at(position), underlined);

    // The hover over that character, as the window system sends it.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTextCursor cursor(_editor->document());
    cursor.setPosition(position);
    const QPoint at = _editor->cursorRect(cursor).center() + QPoint(1, 0);
    QHelpEvent help(QEvent::ToolTip, at, _editor->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(_editor->viewport(), &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), marks()->messages_on(underlined).join('\n'));
}

OSTREL_TEST_MAIN(TstIssueMarks)
#include "tst_issue_marks.moc"
