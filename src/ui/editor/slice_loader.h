#pragma once
// SliceLoader: puts a big text into a document a slice at a time. Building the document costs a
// few microseconds per line, so a whole 100,000-line file or a 4 MB paste put in at once stops the
// window for a second or more before anything shows. The editor puts a big text's first piece in
// itself (its first screen shows at once) and hands the rest to the loader, which inserts it from
// a zero timer in slices of about 20 ms, so the window keeps painting and scrolling meanwhile.
//
// A new text keeps undo off until it is in (nothing of the load can be undone) and keeps the
// modified state the document had; a paste is one undo step, as a paste at once is.
#include <QObject>
#include <QString>
#include <QTextCursor>

class QTextDocument;
class QTimer;

namespace ostrel {

class ShownLinesHighlighter;

class SliceLoader : public QObject
{
    Q_OBJECT
public:
    SliceLoader(QTextDocument *document, ShownLinesHighlighter *highlighter, QObject *parent);

    // Where the piece of text that goes in at once ends: the whole text, unless it is big.
    static qsizetype first_piece_end(const QString &text);

    // True from begin() until the whole text is in (or the load is cancelled).
    bool loading() const { return _loading; }
    // Marks a load of text from `from` on as started, before its first piece goes in: whoever
    // asks meanwhile sees a text still loading. A paste keeps undo on and makes the whole text
    // one undo step; a new text turns undo off until it is in.
    void begin(const QString &text, qsizetype from, bool paste);
    // The first piece is in: the rest goes in at `at`, from the event loop.
    void go_on(const QTextCursor &at);
    // Puts the rest in now.
    void finish();
    // Stops without putting the rest in (the whole text is being replaced).
    void cancel();

signals:
    // The whole text is in. paste: it was a paste, whose end is now at end_position.
    void finished(bool paste, int end_position);

private:
    void _load_some();
    // Inserts the next piece of about `chars` characters, whole lines; returns its length.
    qsizetype _insert_piece(qsizetype chars);
    void _end();

    QTextDocument *_document;
    ShownLinesHighlighter *_highlighter;
    QTimer *_timer = nullptr;
    bool _loading = false;
    bool _is_paste = false;
    QString _text;
    qsizetype _at = 0;          // the next character of _text to put in
    qsizetype _piece_chars = 0; // the size of the next piece
    QTextCursor _cursor;        // where it goes
};

} // namespace ostrel
