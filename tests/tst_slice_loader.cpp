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

// A plain-text document laid out as the editor's is.
struct PlainDocument
{
    PlainDocument() { doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc)); }
    QTextDocument doc;
};

// The document highlighted, with a loader for it and the big text to load: where its first
// piece ends, and the loader's finished signals.
struct Loading : PlainDocument
{
    PythonHighlighter highlighter{&doc};
    SliceLoader loader{&doc, &highlighter, nullptr};
    QSignalSpy finished{&loader, &SliceLoader::finished};
    const QString text = big_text();
    const qsizetype head = SliceLoader::first_piece_end(text);
};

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
    Loading f;

    QTextCursor cursor(&f.doc);
    f.loader.begin(f.text, f.head, paste);
    QVERIFY(f.loader.loading());
    cursor.beginEditBlock();
    cursor.insertText(f.text.left(f.head));
    cursor.endEditBlock();
    if (!paste)
        f.doc.setModified(false);
    f.loader.go_on(cursor);
    // A new text cannot be undone piece by piece; a paste stays undoable as one step.
    QCOMPARE(f.doc.isUndoRedoEnabled(), paste);
    if (finish_at_once)
        f.loader.finish();
    QTRY_VERIFY_WITH_TIMEOUT(!f.loader.loading(), 20000);

    QCOMPARE(f.finished.count(), 1);
    QCOMPARE(f.finished.at(0).at(0).toBool(), paste);
    QCOMPARE(f.finished.at(0).at(1).toInt(), int(f.text.size()));
    QString in = f.doc.toRawText();
    in.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QCOMPARE(in, f.text);
    QVERIFY(f.doc.isUndoRedoEnabled());
    if (paste) {
        f.doc.undo(); // one step takes the whole paste back
        QCOMPARE(f.doc.characterCount(), 1);
    } else {
        QVERIFY(!f.doc.isModified()); // loading the rest is no edit of the user's
        QVERIFY(!f.doc.isUndoAvailable());
    }
}

void TstSliceLoader::cancel_stops_it()
{
    Loading f;
    f.loader.begin(f.text, f.head, false);
    QTextCursor cursor(&f.doc);
    cursor.insertText(f.text.left(f.head));
    f.loader.go_on(cursor);
    f.loader.cancel();
    QVERIFY(!f.loader.loading());
    QVERIFY(f.doc.isUndoRedoEnabled());
    QTest::qWait(50);
    QCOMPARE(f.doc.characterCount() - 1, int(f.head));
    QCOMPARE(f.finished.count(), 0);
    f.loader.finish(); // nothing left to finish
    QCOMPARE(f.finished.count(), 0);
}

OSTREL_TEST_MAIN(TstSliceLoader)
#include "tst_slice_loader.moc"
