// The debugger's marks in the editor: breakpoints and the execution line, anchored to the text.
#include "editor_test_helpers.h"
#include "test_support.h"

#include "ui/editor/debug_marks.h"
#include "ui/editor/editor.h"
#include "ui/editor/line_number_area.h"

#include <QSignalSpy>
#include <QTextBlock>

#include <memory>

using namespace ostrel;

namespace {

const QString CODE = QStringLiteral("x = 1\n\n# note\ny = 2\nz = 3\n");

// Deletes line (1-based) with its line break.
void delete_line(CodeEditor &editor, int line)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line - 1));
    // Selecting to the start of the next block takes the line break too; without it an empty line
    // would stay behind and the lines below would keep their numbers.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

// Each test works on a fresh, visible editor holding CODE, so no mark is carried from one test to
// the next.
class TstDebugMarks : public QObject
{
    Q_OBJECT
    std::unique_ptr<CodeEditor> _editor;
    // Reads the current editor on every call, so it can be used only between init and cleanup.
    DebugMarks *marks() const { return _editor->debug_marks(); }

private slots:
    void init()
    {
        _editor = std::make_unique<CodeEditor>();
        _editor->resize(400, 300);
        _editor->show();
        // The tests that use cursorRect, line_at_y or mouse positions need a window that is laid
        // out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(_editor.get()));
        _editor->setPlainText(CODE);
    }
    void cleanup() { _editor.reset(); }

    void toggling_data();
    void toggling();
    void breakpoints_follow_their_lines();
    void execution_line_follows_its_line();
    void gutter_click_toggles();
    void another_text_takes_the_marks_away();
};

void TstDebugMarks::toggling_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("line");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("set on code") << QList<int>{} << 4 << QList<int>{4};
    QTest::newRow("removed again") << QList<int>{1, 4} << 4 << QList<int>{1};
    QTest::newRow("blank line: the next code line") << QList<int>{} << 2 << QList<int>{4};
    QTest::newRow("comment line: the next code line") << QList<int>{} << 3 << QList<int>{4};
    QTest::newRow("blank line before a breakpoint removes it") << QList<int>{4} << 2 << QList<int>{};
    QTest::newRow("past the end: nothing") << QList<int>{1} << 40 << QList<int>{1};
}

void TstDebugMarks::toggling()
{
    QFETCH(QList<int>, before);
    QFETCH(int, line);
    QFETCH(QList<int>, after);
    QSignalSpy changed(marks(), &DebugMarks::breakpoints_changed);
    marks()->set_breakpoint_lines(before);
    QCOMPARE(changed.count(), 0); // the debugger's own answer is not echoed back
    marks()->toggle_breakpoint(line);
    QCOMPARE(marks()->breakpoint_lines(), after);
    if (line <= _editor->document()->blockCount()) {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QList<int>>(), after);
    }
}

void TstDebugMarks::breakpoints_follow_their_lines()
{
    marks()->set_breakpoint_lines({1, 4, 5});
    // A line above moves them down; deleting a line takes its breakpoint along.
    QTextCursor(_editor->document()).insertText(QStringLiteral("import os\n"));
    // One line inserted at the top adds one to each number: 1, 4, 5 become 2, 5, 6.
    QCOMPARE(marks()->breakpoint_lines(), (QList<int>{2, 5, 6}));
    delete_line(*_editor, 5);
    // The 5 left here is the former 6: `y = 2` went with its breakpoint and `z = 3` moved up into
    // its place.
    QCOMPARE(marks()->breakpoint_lines(), (QList<int>{2, 5}));
    // Blank lines and lines past the end take none.
    marks()->set_breakpoint_lines({3, 1, 99});
    QCOMPARE(marks()->breakpoint_lines(), QList<int>{1});
}

void TstDebugMarks::execution_line_follows_its_line()
{
    marks()->set_execution_line(4);
    QCOMPARE(marks()->execution_line(), 4);
    QTextCursor(_editor->document()).insertText(QStringLiteral("a = 0\nb = 0\n"));
    QCOMPARE(marks()->execution_line(), 6);
    QVERIFY(!marks()->execution_source_changed());
    marks()->set_execution_source_changed(true);
    QVERIFY(marks()->execution_source_changed());
    marks()->set_execution_line(0);
    QCOMPARE(marks()->execution_line(), 0);
    marks()->set_execution_line(99);
    QCOMPARE(marks()->execution_line(), 0);

    // A line far down is scrolled into view, the caret staying where it was.
    QString long_text;
    for (int i = 1; i <= 500; ++i)
        long_text += QStringLiteral("v%1 = %1\n").arg(i);
    _editor->setPlainText(long_text);
    marks()->set_execution_line(300);
    QCOMPARE(_editor->textCursor().blockNumber(), 0);
    const int shown = _editor->line_at_y(_editor->viewport()->height() / 2);
    QVERIFY2(shown > 250 && shown < 350, qPrintable(QString::number(shown)));
}

void TstDebugMarks::gutter_click_toggles()
{
    auto *gutter = _editor->findChild<LineNumberArea *>();
    QVERIFY(gutter);
    const QRect line4 = _editor->cursorRect(QTextCursor(_editor->document()->findBlockByNumber(3)));
    QSignalSpy changed(marks(), &DebugMarks::breakpoints_changed);
    QTest::mousePress(gutter, Qt::LeftButton, {}, QPoint(5, line4.center().y()));
    QCOMPARE(marks()->breakpoint_lines(), QList<int>{4});
    QCOMPARE(changed.count(), 1);
    QTest::mousePress(gutter, Qt::LeftButton, {}, QPoint(5, line4.center().y()));
    QCOMPARE(marks()->breakpoint_lines(), QList<int>{});
}

void TstDebugMarks::another_text_takes_the_marks_away()
{
    // The marks belong to lines of the text they were set in; a new text has none of them.
    marks()->set_breakpoint_lines({1, 4});
    marks()->set_execution_line(4);
    _editor->set_document_text(QStringLiteral("a = 1\nb = 2\nc = 3\nd = 4\n"));
    QCOMPARE(marks()->breakpoint_lines(), QList<int>{});
    QCOMPARE(marks()->execution_line(), 0);
    _editor->set_document_text(QString());
    QCOMPARE(marks()->execution_line(), 0);
}

OSTREL_TEST_MAIN(TstDebugMarks)
#include "tst_debug_marks.moc"
