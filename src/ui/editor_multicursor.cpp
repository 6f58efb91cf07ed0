// Multi-occurrence editing of CodeEditor: retype every occurrence of a word at once.
#include "ui/editor.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QTextDocument>

#include <algorithm>

namespace {

// Start positions of every match of word, searched as QTextDocument::find does by default:
// case-insensitive, inside longer words too, each search from the end of the previous match.
QList<QTextCursor> find_occurrences(QTextDocument *doc, const QString &word)
{
    QList<QTextCursor> found;
    if (word.isEmpty())
        return found;
    QTextCursor match = doc->find(word, 0);
    while (!match.isNull()) {
        found.append(match);
        match = doc->find(word, match);
    }
    return found;
}

// Keys that type nothing visible: no text, or a control character such as the "\x1b" that
// Escape carries or the "\x7f" of Delete on X11.
bool types_nothing(const QString &text)
{
    return text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) {
               return c.category() == QChar::Other_Control;
           });
}

} // namespace

void CodeEditor::syntax_highlight_change()
{
    // Without a selection, the word is the completion's word under the cursor: right before a
    // ")" or ":" that is the word ending at the cursor, never the punctuation itself.
    const QTextCursor cursor = textCursor();
    const QString word = cursor.hasSelection() ? cursor.selectedText() : _word_under_cursor();
    if (word.isEmpty())
        return;

    _multi_cursor_word = word;
    _multi_cursor_replacement.clear();
    _multi_cursor_original_length = int(word.size());
    _multi_cursor_starts.clear();
    for (const QTextCursor &match : find_occurrences(document(), word))
        _multi_cursor_starts.append(match.selectionStart());
    _multi_cursor_active = true;

    // The recorded positions hold only while the mode alone edits the text; any other edit ends it.
    if (!_multi_cursor_watch)
        _multi_cursor_watch = connect(document(), &QTextDocument::contentsChange, this, &CodeEditor::_on_document_edit);
    _highlight_multi_cursor_occurrences();
}

bool CodeEditor::_handle_multi_cursor_input(QKeyEvent *event)
{
    const int key = event->key();
    const bool backspace = key == Qt::Key_Backspace;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if (!backspace && types_nothing(event->text()))
        return false;

    const QString previous = _multi_cursor_replacement;
    const QString replacement = backspace ? previous.left(std::max<qsizetype>(0, previous.size() - 1))
                                          : previous + event->text();
    const int current_length = int(previous.isEmpty() ? _multi_cursor_original_length : previous.size());
    const int delta = previous.isEmpty() ? 0 : int(previous.size()) - _multi_cursor_original_length;

    {
        _multi_cursor_editing = true;
        const auto done = qScopeGuard([this] { _multi_cursor_editing = false; });
        QTextCursor edit(document());
        edit.beginEditBlock();
        // From the last occurrence to the first, so the earlier starts stay valid.
        for (qsizetype i = _multi_cursor_starts.size() - 1; i >= 0; --i) {
            const int start = _multi_cursor_starts.at(i) + int(i) * delta;
            edit.setPosition(start);
            edit.setPosition(start + current_length, QTextCursor::KeepAnchor);
            edit.insertText(replacement);
        }
        edit.endEditBlock();
    }
    _multi_cursor_replacement = replacement;

    if (replacement.isEmpty()) {
        _multi_cursor_active = false;
        disconnect(_multi_cursor_watch);
        _multi_cursor_watch = {};
        clear_highlights(HighlightLayer::Occurrences);
    } else {
        _highlight_multi_cursor_occurrences();
    }
    return true;
}

void CodeEditor::_highlight_multi_cursor_occurrences()
{
    const QString shown = _multi_cursor_replacement.isEmpty() ? _multi_cursor_word : _multi_cursor_replacement;
    QList<QTextEdit::ExtraSelection> selections;
    for (const QTextCursor &match : find_occurrences(document(), shown)) {
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(QColor(QStringLiteral("#4C5BFF")));
        selection.format.setForeground(Qt::white);
        selection.cursor = match;
        selections.append(selection);
    }
    set_highlights(HighlightLayer::Occurrences, selections);
}

void CodeEditor::_end_multi_cursor()
{
    _multi_cursor_active = false;
    disconnect(_multi_cursor_watch);
    _multi_cursor_watch = {};
    clear_highlights(HighlightLayer::Occurrences);
}

void CodeEditor::_on_document_edit(int, int removed, int added)
{
    if (_multi_cursor_editing || !_multi_cursor_active || (removed == 0 && added == 0))
        return;
    _end_multi_cursor();
}
