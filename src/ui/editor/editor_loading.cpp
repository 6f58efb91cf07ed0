// Loading big texts into CodeEditor. Building the document costs a few microseconds per line, so
// a whole 100,000-line file or a 4 MB paste put in at once stops the window for a second or more
// before anything shows. A text over LOAD_AT_ONCE_CHARS goes in a slice at a time instead: its
// first piece at once (the first screen shows within the open), the rest from a zero timer in
// slices of LOAD_SLICE_NS, so the window keeps painting and scrolling meanwhile.
//
// Nothing reads a part of the text: raw_text() puts the rest in first, so saving, running,
// searching and snapshots always see the whole text, and the diagnostics wait for the end (a
// part would show errors at its cut). A key that edits, a paste or an input method's text also
// puts the rest in first, so the user's edits never land between two slices. A new text keeps
// undo off until it is in (nothing of the load can be undone) and keeps the modified state the
// caller gave it; a paste is one undo step, as a paste at once is.
#include "ui/editor/editor.h"

#include "ui/editor/python_highlighter.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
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

// Where the piece that goes in at once ends: the whole text, unless it is big.
qsizetype first_piece_end(const QString &text)
{
    return text.size() > LOAD_AT_ONCE_CHARS ? piece_end(text, 0, FIRST_PIECE_CHARS) : text.size();
}

} // namespace

QString CodeEditor::_document_text() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString CodeEditor::raw_text()
{
    finish_loading();
    return _document_text();
}

void CodeEditor::set_document_text(const QString &text)
{
    _cancel_loading();
    const qsizetype head = first_piece_end(text);
    // Marked as loading before the first piece goes in, so that no pass runs over a part.
    _loading = head < text.size();
    {
        const ShownLinesHighlighter::BigChange new_text(*_highlighter, ShownLinesHighlighter::ChangeKind::NewText);
        // For an empty text setPlainText runs QTextDocument::clear() outside an edit block. clear()
        // sets the document's list of cursors aside, makes its first edit and then puts the old
        // list back: a cursor freed by a handler of that edit (an extra selection replaced, an
        // underline of the old text) stays on the list, and the next edit writes into freed
        // memory. Inside an edit block, as setPlainText does for any other text, that edit's
        // signals wait until the list is back.
        QTextCursor edit(document());
        edit.beginEditBlock();
        setPlainText(head < text.size() ? text.left(head) : text);
        edit.endEditBlock();
    }
    if (!_loading)
        return;
    document()->setUndoRedoEnabled(false);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    _start_loading(text, head, end, false);
}

void CodeEditor::insertFromMimeData(const QMimeData *source)
{
    // The default builds a document of the pasted text first and then copies it over, which
    // costs a second build of every pasted line; the text goes in as typed text does instead
    // (one undo step, in the caret's character format, as the copy would be).
    finish_loading();
    if (!source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    if (text.isEmpty())
        return;
    const qsizetype head = first_piece_end(text);
    QTextCursor cursor = textCursor();
    _loading = head < text.size();
    cursor.beginEditBlock();
    cursor.insertText(head < text.size() ? text.left(head) : text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    if (_loading)
        _start_loading(text, head, cursor, true);
}

QMimeData *CodeEditor::createMimeDataFromSelection() const
{
    // Plain text only. The default also writes the selection out as HTML and as an OpenDocument
    // file the first time any of its formats is asked for, a paste included (a quarter of a
    // second for 600 KB, seconds for a few MB), and neither would carry the colours, which are
    // not part of the document. The text is the one the default gives.
    QString text = textCursor().selectedText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    auto *mime = new QMimeData;
    mime->setText(text);
    return mime;
}

void CodeEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty())
        finish_loading();
    QPlainTextEdit::inputMethodEvent(event);
}

bool CodeEditor::_key_only_moves(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void CodeEditor::_start_loading(const QString &text, qsizetype from, const QTextCursor &at, bool paste)
{
    _loading = true;
    _load_is_paste = paste;
    _load_text = text;
    _load_at = from;
    _load_piece_chars = FIRST_SLICE_PIECE_CHARS;
    _load_cursor = at;
    if (!_load_timer) {
        _load_timer = new QTimer(this);
        _load_timer->setSingleShot(true);
        _load_timer->setInterval(0);
        connect(_load_timer, &QTimer::timeout, this, &CodeEditor::_load_some);
    }
    _load_timer->start();
}

qsizetype CodeEditor::_insert_load_piece(qsizetype chars)
{
    const qsizetype start = _load_at;
    const qsizetype end = piece_end(_load_text, _load_at, chars);
    const QString piece = _load_text.mid(_load_at, end - _load_at);
    _load_at = end;
    // A paste's slices join its first one: the whole paste stays one undo step. The document
    // reports the change at the end of the edit block.
    const ShownLinesHighlighter::BigChange in_pieces(*_highlighter, ShownLinesHighlighter::ChangeKind::Piece);
    if (_load_is_paste)
        _load_cursor.joinPreviousEditBlock();
    _load_cursor.insertText(piece);
    if (_load_is_paste)
        _load_cursor.endEditBlock();
    return end - start;
}

void CodeEditor::_load_some()
{
    if (!_loading)
        return;
    QElapsedTimer clock;
    clock.start();
    // Putting in the rest of a new text is no edit of the user's: the modified state stays.
    const bool was_modified = document()->isModified();
    qint64 last_piece_ns = 0;
    while (_load_at < _load_text.size()) {
        const qint64 before = clock.nsecsElapsed();
        if (before + last_piece_ns > LOAD_SLICE_NS && before > 0 && last_piece_ns > 0)
            break;
        const qsizetype chars = _insert_load_piece(_load_piece_chars);
        last_piece_ns = std::max<qint64>(clock.nsecsElapsed() - before, 1);
        _load_piece_chars = std::clamp(qsizetype(double(chars) * double(PIECE_NS) / double(last_piece_ns)),
                                       MIN_PIECE_CHARS, MAX_PIECE_CHARS);
    }
    if (!_load_is_paste && !was_modified)
        document()->setModified(false);
    if (_load_at < _load_text.size())
        _load_timer->start();
    else
        _end_loading();
}

void CodeEditor::finish_loading()
{
    if (!_loading)
        return;
    _load_timer->stop();
    const bool was_modified = document()->isModified();
    if (_load_at < _load_text.size())
        _insert_load_piece(_load_text.size() - _load_at);
    if (!_load_is_paste && !was_modified)
        document()->setModified(false);
    _end_loading();
}

void CodeEditor::_end_loading()
{
    const bool caret_at_end = _load_is_paste && textCursor().position() == _load_cursor.position();
    _cancel_loading();
    // The copy of the text grew piece by piece, to up to twice its size.
    _text_copy.squeeze();
    // A paste leaves the caret after the pasted text, in view, as a paste at once does.
    if (caret_at_end)
        ensureCursorVisible();
    _schedule_diagnostics();
    emit loading_finished();
}

void CodeEditor::_cancel_loading()
{
    if (_load_timer)
        _load_timer->stop();
    if (_loading && !_load_is_paste)
        document()->setUndoRedoEnabled(true);
    _loading = false;
    _load_is_paste = false;
    _load_text.clear();
    _load_at = 0;
    _load_cursor = QTextCursor();
}

} // namespace ostrel
