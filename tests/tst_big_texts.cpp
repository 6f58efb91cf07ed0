// Big texts in the editor: the lines of a new text or a large paste wait uncoloured until they are
// about to be shown, every line shown has exactly the formats it has when coloured on its own
// (whichever way the view got there), edits made meanwhile are neither lost nor left with stale
// colours, and the diagnostics follow the text.
#include "editor_test_helpers.h"
#include "test_support.h"
#include "core/python/diagnostics.h"
#include "core/python/diagnostics_worker.h"
#include "ui/editor/editor.h"
#include "ui/editor/python_highlighter.h"

#include <QClipboard>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace ostrel;

namespace {

// A Python text of about `lines` lines: code, comments, numbers, f-strings and triple-quoted
// strings running over many lines (so their insides look like code, which is coloured as code).
QString big_python_text(int lines)
{
    const QStringList pieces = {
        QStringLiteral("def area_%1(r):"),
        QStringLiteral("    return 3.14 * r * r  # area %1"),
        QStringLiteral("class Shape%1:"),
        QStringLiteral("    name = f'{label} #%1'"),
        QStringLiteral("doc = '''opening %1"),
        QStringLiteral("if inside: print(len(x)) # still a string"),
        QStringLiteral("for i in range(%1): pass"),
        QStringLiteral("'''"),
        QStringLiteral(""),
        QStringLiteral("value = \"a\\\"b\" + 'it\\'s' + str(%1)"),
    };
    QString text;
    for (int i = 0; i < lines; ++i) {
        const QString &piece = pieces.at(i % pieces.size());
        text += piece.contains(QLatin1String("%1")) ? piece.arg(i) : piece;
        text += QLatin1Char('\n');
    }
    return text;
}

// The formats a line gets when it is coloured on its own, by QSyntaxHighlighter's own pass.
QList<QTextLayout::FormatRange> formats_alone(const QString &line)
{
    static QHash<QString, QList<QTextLayout::FormatRange>> known;
    if (const auto it = known.constFind(line); it != known.cend())
        return *it;
    QTextDocument doc;
    doc.documentLayout();
    PythonHighlighter highlighter(&doc);
    doc.setPlainText(line);
    const QList<QTextLayout::FormatRange> formats = doc.firstBlock().layout()->formats();
    known.insert(line, formats);
    return formats;
}

// The first line whose formats differ from those it has alone, as "number: text"; empty when none.
QString first_wrongly_coloured(const QTextDocument &doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.layout()->formats() != formats_alone(block.text()))
            return QString::number(block.blockNumber() + 1) + QStringLiteral(": ") + block.text();
    }
    return QString();
}

// Colours every waiting line, as showing each of them in turn would.
void colour_all(PythonHighlighter &highlighter, const QTextDocument &doc)
{
    highlighter.colour_now(0, doc.characterCount());
    QVERIFY(!highlighter.pending());
}

// An editor that checks, after each paint of its text, that every line in view was painted with
// the formats it has on its own.
class ProbeEditor : public CodeEditor
{
public:
    int paints = 0;
    QString wrong; // the first wrongly coloured line painted, as "number: text"
    int last_shown = -1; // block number of the last line in view at the last paint

protected:
    void paintEvent(QPaintEvent *event) override
    {
        CodeEditor::paintEvent(event);
        ++paints;
        QTextBlock block = firstVisibleBlock();
        qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
        for (; block.isValid() && top <= viewport()->height(); block = block.next()) {
            last_shown = block.blockNumber();
            if (wrong.isEmpty() && block.layout()->formats() != formats_alone(block.text()))
                wrong = QString::number(block.blockNumber() + 1) + QStringLiteral(": ") + block.text();
            top += blockBoundingRect(block).height();
        }
    }
};

// A document with a layout (as the editor's has) and its highlighter.
struct Document
{
    QTextDocument doc;
    PythonHighlighter highlighter{&doc};
    Document() { doc.documentLayout(); }
};

} // namespace

class TstBigTexts : public QObject
{
    Q_OBJECT

private slots:
    void coloured_after_the_change_data();
    void coloured_after_the_change();
    void edits_while_colouring_data();
    void edits_while_colouring();
    void typing_while_colouring_keeps_every_key();
    void every_way_of_scrolling_paints_coloured_lines_data();
    void every_way_of_scrolling_paints_coloured_lines();
    void big_paste_ends_coloured_and_checked();
    void paste_of_an_overlong_line_data();
    void paste_of_an_overlong_line();
    void wider_gutter_leaves_no_horizontal_scrolling();
};

void TstBigTexts::coloured_after_the_change_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("replace_all");
    const QString big = big_python_text(3000);
    QTest::newRow("new text") << QString() << big << true;
    QTest::newRow("insertion into a coloured text")
        << big_python_text(40) << big_python_text(1500) << false;
    // Only the two end lines of an insertion held text before; their old formats must go.
    QTest::newRow("insertion splitting a coloured line") << QStringLiteral("x = 'if only'  # note\n")
                                                         << QStringLiteral("\n") + big << false;
}

void TstBigTexts::coloured_after_the_change()
{
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(bool, replace_all);
    Document d;
    d.doc.setPlainText(before);
    QVERIFY(!d.highlighter.pending());
    if (replace_all) {
        const ShownLinesHighlighter::BigChange new_text(d.highlighter, ShownLinesHighlighter::ChangeKind::NewText);
        d.doc.setPlainText(inserted);
    } else {
        QTextCursor cursor(&d.doc);
        cursor.setPosition(std::max(0, int(before.indexOf(QLatin1Char('\'')))));
        cursor.insertText(inserted);
    }
    // The change itself leaves most lines waiting; showing a part colours that part at once and
    // nothing else, however long the event loop runs.
    QVERIFY(d.highlighter.pending());
    const QTextBlock middle = d.doc.findBlockByNumber(d.doc.blockCount() / 2);
    d.highlighter.colour_now(middle.position(), middle.position() + 1);
    QCOMPARE(middle.layout()->formats(), formats_alone(middle.text()));
    QVERIFY(!d.highlighter.pending(middle.position(), middle.position() + middle.length() - 1));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QTextBlock next = middle.next().next();
    QVERIFY(d.highlighter.pending(next.position(), next.position()));

    colour_all(d.highlighter, d.doc);
    QCOMPARE(first_wrongly_coloured(d.doc), QString());
}

void TstBigTexts::edits_while_colouring_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("line typed into a waiting part") << "type";
    QTest::newRow("waiting part deleted across its end") << "delete";
    QTest::newRow("second big insertion") << "insert";
    // Removing "# " from every comment line in one edit block: the lines keep their blocks, and
    // those with nothing left to colour must lose the comment colour.
    QTest::newRow("comments removed in one edit block") << "uncomment";
    QTest::newRow("big insertion undone and redone") << "undo";
}

void TstBigTexts::edits_while_colouring()
{
    QFETCH(QString, edit);
    Document d;
    QString text = big_python_text(2500);
    if (edit == QLatin1String("uncomment")) {
        text.clear();
        for (int i = 0; i < 2500; ++i)
            text += i % 2 ? QStringLiteral("# x = y\n") : QStringLiteral("# if 1: pass\n");
        d.doc.setPlainText(text);
        colour_all(d.highlighter, d.doc);
        QTextCursor cursor(&d.doc);
        cursor.beginEditBlock();
        for (QTextBlock block = d.doc.begin(); block.isValid(); block = block.next()) {
            if (block.text().startsWith(QLatin1String("# "))) {
                cursor.setPosition(block.position());
                cursor.setPosition(block.position() + 2, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        }
        cursor.endEditBlock();
    } else {
        d.doc.setPlainText(text);
        QVERIFY(d.highlighter.pending());
        QTextCursor cursor(d.doc.findBlockByNumber(1200));
        if (edit == QLatin1String("type")) {
            cursor.insertText(QStringLiteral("while True: # typed"));
        } else if (edit == QLatin1String("delete")) {
            cursor.setPosition(d.doc.characterCount() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.insertText(QStringLiteral("'''"));
        } else if (edit == QLatin1String("insert")) {
            cursor.insertText(big_python_text(800));
        } else if (edit == QLatin1String("undo")) {
            cursor.insertText(big_python_text(800));
            d.doc.undo();
            d.doc.redo();
        }
    }
    colour_all(d.highlighter, d.doc);
    QCOMPARE(first_wrongly_coloured(d.doc), QString());
}

void TstBigTexts::typing_while_colouring_keeps_every_key()
{
    CodeEditor editor;
    editor.resize(800, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QString text = big_python_text(20000);
    editor.set_document_text(text);
    auto *highlighter = editor.findChild<PythonHighlighter *>();
    QVERIFY(highlighter);
    QVERIFY(highlighter->pending());
    // Painting colours the lines on screen first, the rest still waiting.
    editor.viewport()->repaint();
    for (const int line : {0, 5, 20}) {
        const QTextBlock block = editor.document()->findBlockByNumber(line);
        QCOMPARE(block.layout()->formats(), formats_alone(block.text()));
    }
    QVERIFY(highlighter->pending());

    // Keys at the top, then far down in lines still waiting, with the event loop between.
    editor.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&editor, QStringLiteral("import os; "));
    QCoreApplication::processEvents();
    QTextCursor far(editor.document()->findBlockByNumber(15000));
    editor.setTextCursor(far);
    QTest::keyClicks(&editor, QStringLiteral("# far"));
    // The typed line is coloured at once; lines never shown are still waiting once the
    // diagnostics have caught up: nothing colours them in the background.
    QCOMPARE(far.block().layout()->formats(), formats_alone(far.block().text()));
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    QVERIFY(worker);
    QVERIFY(QTest::qWaitFor([&] { return !worker->pending(); }, 20000));
    const QTextBlock unseen = editor.document()->findBlockByNumber(8000);
    QVERIFY(highlighter->pending(unseen.position(), unseen.position()));

    colour_all(*highlighter, *editor.document());
    QString expected = text;
    expected.prepend(QStringLiteral("import os; "));
    qsizetype at = 0;
    for (int line = 0; line < 15000; ++line)
        at = expected.indexOf(QLatin1Char('\n'), at) + 1;
    expected.insert(at, QStringLiteral("# far"));
    QCOMPARE(editor.raw_text(), expected);
    QCOMPARE(first_wrongly_coloured(*editor.document()), QString());
}

void TstBigTexts::every_way_of_scrolling_paints_coloured_lines_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("page down, again and again") << "pagedown";
    // Lines that left the view give up their colours; back in view, they have them again.
    QTest::newRow("page down, then back up") << "pageup";
    QTest::newRow("ctrl+end, then page up") << "end";
    QTest::newRow("scroll bar dragged far down") << "drag";
    QTest::newRow("go to line (as find next does)") << "goto";
    QTest::newRow("zoomed out, more lines in view") << "zoom";
    QTest::newRow("window made taller") << "taller";
}

void TstBigTexts::every_way_of_scrolling_paints_coloured_lines()
{
    QFETCH(QString, way);
    ProbeEditor editor;
    editor.resize(700, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Each step waits for the paint it causes: every line painted must already be coloured.
    const auto step = [&](const auto &action) {
        const int before = editor.paints;
        action();
        QTRY_VERIFY(editor.paints > before);
    };
    step([&] { editor.set_document_text(big_python_text(20000)); });
    QTRY_VERIFY(!editor.loading());
    QCOMPARE(editor.wrong, QString());
    if (way == QLatin1String("pagedown") || way == QLatin1String("pageup")) {
        for (int i = 0; i < 6; ++i)
            step([&] { QTest::keyClick(&editor, Qt::Key_PageDown); });
        if (way == QLatin1String("pageup")) {
            for (int i = 0; i < 6; ++i)
                step([&] { QTest::keyClick(&editor, Qt::Key_PageUp); });
            QCOMPARE(editor.textCursor().blockNumber(), 0);
        }
    } else if (way == QLatin1String("end")) {
        step([&] { QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier); });
        QCOMPARE(editor.last_shown, editor.document()->blockCount() - 1);
        step([&] { QTest::keyClick(&editor, Qt::Key_PageUp); });
    } else if (way == QLatin1String("drag")) {
        QScrollBar *bar = editor.verticalScrollBar();
        step([&] {
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->maximum() * 2 / 3);
            bar->setSliderPosition(bar->maximum() * 3 / 4);
            bar->setSliderDown(false);
        });
        QVERIFY(editor.last_shown > 14000);
        step([&] { bar->setValue(bar->maximum() * 2 / 3); });
        step([&] { bar->setValue(bar->maximum() * 3 / 4 - 5); });
    } else if (way == QLatin1String("goto")) {
        step([&] { editor.go_to_line(12345); });
        QVERIFY(editor.last_shown >= 12344);
    } else if (way == QLatin1String("zoom")) {
        step([&] { QTest::keyClick(&editor, Qt::Key_PageDown); });
        for (int i = 0; i < 3; ++i)
            step([&] { editor.zoom_out(); });
    } else if (way == QLatin1String("taller")) {
        step([&] { QTest::keyClick(&editor, Qt::Key_PageDown); });
        step([&] { editor.resize(700, 900); });
    }
    QCOMPARE(editor.wrong, QString());
    // What was never in view still waits, but for a line here and there: the text went in as
    // pieces, and the two end lines of each piece were coloured with it. Pieces are sized by the
    // time they take, so where they meet differs from run to run, and a slow machine makes them
    // small; even the smallest piece (4 K characters) is longer than 40 lines, so 40 lines hold at
    // most one seam.
    auto *highlighter = editor.findChild<PythonHighlighter *>();
    QVERIFY(highlighter);
    const int unseen = way == QLatin1String("goto") ? 3000 : 9000;
    const QTextBlock from = editor.document()->findBlockByNumber(unseen);
    const QTextBlock to = editor.document()->findBlockByNumber(unseen + 40);
    int waiting = 0;
    for (QTextBlock b = from; b.isValid() && b != to; b = b.next())
        waiting += highlighter->pending(b.position(), b.position()) ? 1 : 0;
    QVERIFY2(waiting >= 38, qPrintable(QStringLiteral("%1 of 40 unseen lines wait").arg(waiting)));
}

void TstBigTexts::big_paste_ends_coloured_and_checked()
{
    CodeEditor editor;
    editor.resize(800, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    set_text_with_cursor(editor, QStringLiteral("first = 1\n|\nlast = first\n"));
    // A syntax error near the end of the pasted text, so the result has something to show.
    const QString pasted = big_python_text(6000) + QStringLiteral("if ready\n    pass\n");
    QApplication::clipboard()->setText(pasted);
    editor.paste();
    QCOMPARE(editor.raw_text(), QStringLiteral("first = 1\n") + pasted + QStringLiteral("\nlast = first\n"));

    auto *highlighter = editor.findChild<PythonHighlighter *>();
    auto *worker = editor.findChild<DiagnosticsWorker *>();
    QVERIFY(highlighter && worker);
    QVERIFY(QTest::qWaitFor([&] { return !worker->pending(); }, 20000));
    colour_all(*highlighter, *editor.document());
    QCOMPARE(first_wrongly_coloured(*editor.document()), QString());

    const DiagnosticsResult expected = run_diagnostics(editor.raw_text(), editor.textCursor().blockNumber() + 1);
    QVERIFY(!expected.parsed && !expected.issues.isEmpty());
    QCOMPARE(editor.issues(), expected.issues);

    // The paste is one undo step.
    editor.undo();
    QCOMPARE(editor.raw_text(), QStringLiteral("first = 1\n\nlast = first\n"));
}

void TstBigTexts::paste_of_an_overlong_line_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("100,000 characters go in") << 100000 << true;
    QTest::newRow("100,001 characters are refused") << 100001 << false;
}

// A line longer than a file may have is not pasted (nor dropped): the text stays as it was and
// the reason is signalled for the window to show.
void TstBigTexts::paste_of_an_overlong_line()
{
    QFETCH(int, length);
    QFETCH(bool, pasted);
    CodeEditor editor;
    editor.resize(800, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    set_text_with_cursor(editor, QStringLiteral("first = 1\n|\nlast = first\n"));
    QSignalSpy refused(&editor, &CodeEditor::paste_refused);
    const QString text = QStringLiteral("a = 1\n# ") + QString(length - 2, QLatin1Char('c')) + QStringLiteral("\nb = 2");
    QApplication::clipboard()->setText(text);
    editor.paste();
    if (pasted) {
        QCOMPARE(editor.raw_text(), QStringLiteral("first = 1\n") + text + QStringLiteral("\nlast = first\n"));
        QCOMPARE(refused.count(), 0);
        return;
    }
    QCOMPARE(editor.raw_text(), QStringLiteral("first = 1\n\nlast = first\n"));
    QVERIFY(!editor.document()->isModified());
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toString(),
             QStringLiteral("Not pasted: the text has a line of 100,001 characters; the limit is 100,000."));
}

// The gutter widens at the tenth line, the hundredth, ...: short lines still need no scrolling.
void TstBigTexts::wider_gutter_leaves_no_horizontal_scrolling()
{
    CodeEditor editor;
    editor.resize(600, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setPlainText(QStringLiteral("x = 1\n").repeated(8));
    QCoreApplication::processEvents();
    const int narrow = editor.viewport()->width();
    editor.set_document_text(QStringLiteral("x = 1\n").repeated(5000));
    QTRY_VERIFY(editor.viewport()->width() < narrow);
    QCoreApplication::processEvents();
    QCOMPARE(editor.horizontalScrollBar()->maximum(), 0);
}

OSTREL_TEST_MAIN(TstBigTexts)
#include "tst_big_texts.moc"
