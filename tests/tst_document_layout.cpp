// The editor lays its lines out as Qt's plain-text layout does, and its width (the horizontal
// scroll range) follows the widest line through every edit: it is always what the same text
// freshly opened would have.
#include "test_support.h"
#include "ui/editor/editor.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

using namespace ostrel;

namespace {

constexpr QSize EDITOR_SIZE(600, 400);

std::unique_ptr<CodeEditor> shown_editor(const QString &text)
{
    auto editor = std::make_unique<CodeEditor>();
    editor->resize(EDITOR_SIZE);
    editor->show();
    editor->set_document_text(text);
    QCoreApplication::processEvents();
    return editor;
}

qreal width_of(const QPlainTextEdit &editor)
{
    return editor.document()->documentLayout()->documentSize().width();
}

// The width and scroll range the text has when it is opened in a new editor.
struct Fresh
{
    qreal width = 0;
    int scroll_maximum = 0;
};

Fresh fresh(const QString &text)
{
    const auto editor = shown_editor(text);
    return {width_of(*editor), editor->horizontalScrollBar()->maximum()};
}

void put_caret_at_end_of_line(CodeEditor &editor, int line)
{
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
}

} // namespace

class TstDocumentLayout : public QObject
{
    Q_OBJECT
private slots:
    void lines_are_laid_out_as_qt_lays_them_data();
    void lines_are_laid_out_as_qt_lays_them();
    void the_width_follows_the_widest_line();
};

void TstDocumentLayout::lines_are_laid_out_as_qt_lays_them_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("code") << QStringLiteral("def f(x):\n    return x * 2\n\nprint(f(21))\n");
    QTest::newRow("tabs") << QStringLiteral("if x:\n\tif y:\n\t\tz = '\t'\n");
    QTest::newRow("a line wider than the window")
        << QStringLiteral("a = 1\nb = '%1'\nc = 3").arg(QString(300, QLatin1Char('w')));
    QTest::newRow("wide and combined characters")
        << QStringLiteral("name = 'na\u0308ive \U0001F600 \u4E2D\u6587'\ns = '\u0645\u0631\u062D\u0628\u0627'\n");
    QTest::newRow("a line in a right-to-left script") << QStringLiteral("x = 1\n# \u0645\u0631\u062D\u0628\u0627\n");
    QTest::newRow("empty") << QString();
}

void TstDocumentLayout::lines_are_laid_out_as_qt_lays_them()
{
    QFETCH(QString, text);
    const auto editor = shown_editor(text);
    // Qt's own editor with the same font, tab stops and line width.
    QPlainTextEdit plain;
    plain.setLineWrapMode(QPlainTextEdit::NoWrap);
    plain.setFont(editor->font());
    plain.setTabStopDistance(editor->tabStopDistance());
    plain.resize(EDITOR_SIZE);
    plain.show();
    plain.resize(editor->viewport()->width() + plain.width() - plain.viewport()->width(), EDITOR_SIZE.height());
    plain.setPlainText(text);
    QCoreApplication::processEvents();

    // The same at the first width and after the window got narrower and wider again, each
    // resize finished as a user's would be.
    for (const int width_change : {0, -200, 300}) {
        editor->resize(editor->width() + width_change, editor->height());
        plain.resize(plain.width() + width_change, plain.height());
        QCoreApplication::processEvents();
        QCOMPARE(plain.viewport()->width(), editor->viewport()->width());

        QAbstractTextDocumentLayout *ours = editor->document()->documentLayout();
        QAbstractTextDocumentLayout *qts = plain.document()->documentLayout();
        QCOMPARE(editor->document()->blockCount(), plain.document()->blockCount());
        for (QTextBlock a = editor->document()->firstBlock(), b = plain.document()->firstBlock(); a.isValid();
             a = a.next(), b = b.next()) {
            QCOMPARE(ours->blockBoundingRect(a), qts->blockBoundingRect(b));
            QCOMPARE(a.layout()->lineCount(), b.layout()->lineCount());
            QCOMPARE(a.layout()->lineAt(0).naturalTextRect(), b.layout()->lineAt(0).naturalTextRect());
        }
        QCOMPARE(ours->documentSize().height(), qts->documentSize().height());
        QCOMPARE(editor->horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
        QCOMPARE(editor->verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
    }
}

void TstDocumentLayout::the_width_follows_the_widest_line()
{
    const QString widest = QStringLiteral("a = '%1'").arg(QString(150, QLatin1Char('x')));
    const QString second = QStringLiteral("b = '%1'").arg(QString(100, QLatin1Char('y')));
    const auto editor = shown_editor(QStringLiteral("top\n%1\n%2\nend").arg(widest, second));
    const auto follows = [&] {
        const Fresh expected = fresh(editor->raw_text());
        return width_of(*editor) == expected.width && editor->horizontalScrollBar()->maximum() == expected.scroll_maximum;
    };
    QVERIFY(follows());
    QVERIFY(editor->horizontalScrollBar()->maximum() > 0);

    // The widest line gets narrower than the second, a key at a time.
    put_caret_at_end_of_line(*editor, 1);
    for (int i = 0; i < 80; ++i)
        QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QTRY_VERIFY(follows());
    const qreal after_backspaces = width_of(*editor);

    // The widest line now (the second) goes altogether, and comes back with Undo.
    QTextCursor line(editor->document()->findBlockByNumber(2));
    line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    editor->setTextCursor(line);
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QCOMPARE(editor->document()->blockCount(), 3);
    QTRY_VERIFY(follows());
    QVERIFY(width_of(*editor) < after_backspaces);
    editor->undo();
    QTRY_VERIFY(follows());
    QCOMPARE(width_of(*editor), after_backspaces);

    // Typing makes a line the widest again; a new text brings only its own lines' widths.
    put_caret_at_end_of_line(*editor, 0);
    QTest::keyClicks(editor.get(), QString(200, QLatin1Char('t')));
    QTRY_VERIFY(follows());
    QVERIFY(width_of(*editor) > after_backspaces);
    editor->set_document_text(QStringLiteral("x = 1\n"));
    QTRY_VERIFY(follows());
    QCOMPARE(editor->horizontalScrollBar()->maximum(), 0);
}

OSTREL_TEST_MAIN(TstDocumentLayout)
#include "tst_document_layout.moc"
