// SliceLoader on its own: a big text going into a document a slice at a time.
#include "test_support.h"

#include "ui/editor/python_highlighter.h"
#include "ui/editor/slice_loader.h"

#include <QPlainTextDocumentLayout>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

using namespace ostrel;

namespace {

QString big_text()
{
    QString text;
    for (int i = 0; i < 40000; ++i)
        text += QStringLiteral("value_%1 = %1  # line\n").arg(i);
    return text;
}

} // namespace

class TstSliceLoader : public QObject
{
    Q_OBJECT
private slots:
    void small_texts_go_in_at_once();
    void new_text_in_slices_data();
    void new_text_in_slices();
    void cancel_stops_it();
};

void TstSliceLoader::small_texts_go_in_at_once()
{
    const QString small = QStringLiteral("x = 1\n").repeated(1000);
    QCOMPARE(SliceLoader::first_piece_end(small), small.size());
    const QString big = big_text();
    const qsizetype head = SliceLoader::first_piece_end(big);
    QVERIFY(head > 0 && head < big.size());
    QCOMPARE(big.at(head - 1), QLatin1Char('\n')); // whole lines only
}

void TstSliceLoader::new_text_in_slices_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("finish_at_once");
    QTest::newRow("new text, from the event loop") << false << false;
    QTest::newRow("new text, finished at once") << false << true;
    QTest::newRow("paste, from the event loop") << true << false;
}

void TstSliceLoader::new_text_in_slices()
{
    QFETCH(bool, paste);
    QFETCH(bool, finish_at_once);
    QTextDocument doc;
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    PythonHighlighter highlighter(&doc);
    SliceLoader loader(&doc, &highlighter, nullptr);
    QSignalSpy finished(&loader, &SliceLoader::finished);
    const QString text = big_text();
    const qsizetype head = SliceLoader::first_piece_end(text);

    QTextCursor cursor(&doc);
    loader.begin(text, head, paste);
    QVERIFY(loader.loading());
    cursor.beginEditBlock();
    cursor.insertText(text.left(head));
    cursor.endEditBlock();
    if (!paste)
        doc.setModified(false);
    loader.go_on(cursor);
    // A new text cannot be undone piece by piece; a paste stays undoable as one step.
    QCOMPARE(doc.isUndoRedoEnabled(), paste);
    if (finish_at_once)
        loader.finish();
    QTRY_VERIFY_WITH_TIMEOUT(!loader.loading(), 20000);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), paste);
    QCOMPARE(finished.at(0).at(1).toInt(), int(text.size()));
    QString in = doc.toRawText();
    in.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QCOMPARE(in, text);
    QVERIFY(doc.isUndoRedoEnabled());
    if (paste) {
        doc.undo(); // one step takes the whole paste back
        QCOMPARE(doc.characterCount(), 1);
    } else {
        QVERIFY(!doc.isModified()); // loading the rest is no edit of the user's
        QVERIFY(!doc.isUndoAvailable());
    }
}

void TstSliceLoader::cancel_stops_it()
{
    QTextDocument doc;
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    PythonHighlighter highlighter(&doc);
    SliceLoader loader(&doc, &highlighter, nullptr);
    QSignalSpy finished(&loader, &SliceLoader::finished);
    const QString text = big_text();
    const qsizetype head = SliceLoader::first_piece_end(text);
    loader.begin(text, head, false);
    QTextCursor cursor(&doc);
    cursor.insertText(text.left(head));
    loader.go_on(cursor);
    loader.cancel();
    QVERIFY(!loader.loading());
    QVERIFY(doc.isUndoRedoEnabled());
    QTest::qWait(50);
    QCOMPARE(doc.characterCount() - 1, int(head));
    QCOMPARE(finished.count(), 0);
    loader.finish(); // nothing left to finish
    QCOMPARE(finished.count(), 0);
}

OSTREL_TEST_MAIN(TstSliceLoader)
#include "tst_slice_loader.moc"
