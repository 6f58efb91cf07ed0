#include "ui/editor/slice_loader.h"

#include "ui/editor/shown_lines_highlighter.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace ostrel {

namespace {

// Texts up to this size go in at once (about 20 ms).
constexpr qsizetype LOAD_AT_ONCE_CHARS = 256 * 1024;
// The piece put in before the first paint: several screens of lines.
constexpr qsizetype FIRST_PIECE_CHARS = 32 * 1024;
// The slices after it: each ends before it would pass LOAD_SLICE_NS. Their pieces are sized to
// take about PIECE_NS each at the pace of the piece before: every piece lays out the lines at the
// end of the document again (for the scroll bar), so fewer, bigger pieces leave fewer laid-out
// lines behind, while lines that cost more (many short ones) get smaller pieces.
constexpr qint64 LOAD_SLICE_NS = 20'000'000;
constexpr qint64 PIECE_NS = 8'000'000;
constexpr qsizetype FIRST_SLICE_PIECE_CHARS = 16 * 1024;
constexpr qsizetype MIN_PIECE_CHARS = 4 * 1024;
constexpr qsizetype MAX_PIECE_CHARS = 512 * 1024;

// The end of a piece of text starting at `from` of about `chars` characters: after its last line
// end, or after the first one beyond it. Pieces hold whole lines: a line that grew piece by piece
// would be laid out anew, whole, for every piece while it is on the screen.
qsizetype piece_end(const QString &text, qsizetype from, qsizetype chars)
{
    const qsizetype limit = from + chars;
    if (limit >= text.size())
        return text.size();
    // Searched inside the piece only: a text of one long line would be scanned back to its
    // start for every piece.
    const qsizetype line_end = QStringView(text).mid(from, chars).lastIndexOf(QLatin1Char('\n'));
    if (line_end >= 0)
        return from + line_end + 1;
    const qsizetype next_end = text.indexOf(QLatin1Char('\n'), limit);
    return next_end < 0 ? text.size() : next_end + 1;
}

} // namespace

SliceLoader::SliceLoader(QTextDocument *document, ShownLinesHighlighter *highlighter, QObject *parent)
    : QObject(parent), _document(document), _highlighter(highlighter)
{
}

qsizetype SliceLoader::first_piece_end(const QString &text)
{
    return text.size() > LOAD_AT_ONCE_CHARS ? piece_end(text, 0, FIRST_PIECE_CHARS) : text.size();
}

void SliceLoader::begin(const QString &text, qsizetype from, bool paste)
{
    _loading = true;
    _is_paste = paste;
    _text = text;
    _at = from;
    _piece_chars = FIRST_SLICE_PIECE_CHARS;
}

void SliceLoader::go_on(const QTextCursor &at)
{
    if (!_is_paste)
        _document->setUndoRedoEnabled(false);
    _cursor = at;
    if (!_timer) {
        _timer = new QTimer(this);
        _timer->setSingleShot(true);
        _timer->setInterval(0);
        connect(_timer, &QTimer::timeout, this, &SliceLoader::_load_some);
    }
    _timer->start();
}

qsizetype SliceLoader::_insert_piece(qsizetype chars)
{
    const qsizetype start = _at;
    const qsizetype end = piece_end(_text, _at, chars);
    const QString piece = _text.mid(_at, end - _at);
    _at = end;
    // A paste's slices join its first one: the whole paste stays one undo step. The document
    // reports the change at the end of the edit block.
    const ShownLinesHighlighter::BigChange in_pieces(*_highlighter, ShownLinesHighlighter::ChangeKind::Piece);
    if (_is_paste)
        _cursor.joinPreviousEditBlock();
    _cursor.insertText(piece);
    if (_is_paste)
        _cursor.endEditBlock();
    return end - start;
}

void SliceLoader::_load_some()
{
    if (!_loading)
        return;
    QElapsedTimer clock;
    clock.start();
    // Putting in the rest of a new text is no edit of the user's: the modified state stays.
    const bool was_modified = _document->isModified();
    qint64 last_piece_ns = 0;
    while (_at < _text.size()) {
        const qint64 before = clock.nsecsElapsed();
        if (before + last_piece_ns > LOAD_SLICE_NS && before > 0 && last_piece_ns > 0)
            break;
        const qsizetype chars = _insert_piece(_piece_chars);
        last_piece_ns = std::max<qint64>(clock.nsecsElapsed() - before, 1);
        _piece_chars = std::clamp(qsizetype(double(chars) * double(PIECE_NS) / double(last_piece_ns)),
                                  MIN_PIECE_CHARS, MAX_PIECE_CHARS);
    }
    if (!_is_paste && !was_modified)
        _document->setModified(false);
    if (_at < _text.size())
        _timer->start();
    else
        _end();
}

void SliceLoader::finish()
{
    if (!_loading)
        return;
    if (_timer)
        _timer->stop();
    const bool was_modified = _document->isModified();
    if (_at < _text.size())
        _insert_piece(_text.size() - _at);
    if (!_is_paste && !was_modified)
        _document->setModified(false);
    _end();
}

void SliceLoader::_end()
{
    const bool paste = _is_paste;
    const int end_position = _cursor.position();
    cancel();
    emit finished(paste, end_position);
}

void SliceLoader::cancel()
{
    if (_timer)
        _timer->stop();
    if (_loading && !_is_paste)
        _document->setUndoRedoEnabled(true);
    _loading = false;
    _is_paste = false;
    _text.clear();
    _at = 0;
    _cursor = QTextCursor();
}

} // namespace ostrel
