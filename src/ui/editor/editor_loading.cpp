// How texts go into CodeEditor: a new text, a paste, an input method's text, and the text copied
// out. A text over SliceLoader's size goes in a slice at a time (slice_loader.h).
//
// Nothing reads a part of the text: raw_text() puts the rest in first, so saving, running,
// searching and snapshots always see the whole text, and the diagnostics wait for the end (a
// part would show errors at its cut). A key that edits, a paste or an input method's text also
// puts the rest in first, so the user's edits never land between two slices.
#include "ui/editor/editor.h"

#include "core/files/file_manager.h"
#include "ui/editor/python_highlighter.h"
#include "ui/editor/slice_loader.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>

namespace ostrel {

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
    _loader->cancel();
    // The marks are positions in the old text; its replacement would move them to the new
    // text's end. Dropped before the text goes, outside the document's report of the change.
    _debug_marks->clear();
    const qsizetype head = SliceLoader::first_piece_end(text);
    // Marked as loading before the first piece goes in, so that no pass runs over a part.
    if (head < text.size())
        _loader->begin(text, head, false);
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
    emit text_replaced();
    if (!_loader->loading())
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    _loader->go_on(end);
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
    // A line the editor could not lay out and paint within a keystroke's time (nor draw without
    // its glyphs running into each other, at millions of characters) does not go in, as such a
    // file is not opened (file_manager.h).
    if (const qsizetype longest = longest_line_chars(QStringView(text)); longest > MAX_EDITABLE_LINE_CHARS) {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        emit paste_refused(tr("Not pasted: the text has a line of %1 characters; the limit is %2.")
                               .arg(english.toString(qlonglong(longest)),
                                    english.toString(qlonglong(MAX_EDITABLE_LINE_CHARS))));
        return;
    }
    const qsizetype head = SliceLoader::first_piece_end(text);
    QTextCursor cursor = textCursor();
    if (head < text.size())
        _loader->begin(text, head, true);
    cursor.beginEditBlock();
    cursor.insertText(head < text.size() ? text.left(head) : text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    if (_loader->loading())
        _loader->go_on(cursor);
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

bool CodeEditor::loading() const
{
    return _loader->loading();
}

void CodeEditor::finish_loading()
{
    _loader->finish();
}

void CodeEditor::_on_loading_finished(bool paste, int end_position)
{
    // The copy of the text grew piece by piece, to up to twice its size.
    _text_copy.squeeze();
    // A paste leaves the caret after the pasted text, in view, as a paste at once does.
    if (paste && textCursor().position() == end_position)
        ensureCursorVisible();
    _schedule_diagnostics();
    emit loading_finished();
}

} // namespace ostrel
