#include "ui/editor/occurrence_editor.h"

#include "core/python/tokenizer.h"
#include "ui/editor/editor.h"
#include "ui/window/theme.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QTextDocument>

#include <algorithm>

namespace ostrel {

namespace {

bool is_identifier_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool is_identifier(const QString &word)
{
    return !word.isEmpty() && !word.front().isDigit() && std::all_of(word.begin(), word.end(), is_identifier_char);
}

// Start positions of the occurrences of word in text, in document order. An identifier's
// occurrences are the name tokens equal to it (case-sensitive; strings and comments hold none,
// the fields of an f-string do). Any other text occurs where it matches exactly and does not
// sit inside a longer identifier.
QList<int> find_occurrences(const QString &text, const QString &word)
{
    QList<int> starts;
    if (word.isEmpty())
        return starts;
    if (is_identifier(word)) {
        const TokenizeResult tokens = tokenize_python(text);
        for (const Token &token : tokens.tokens) {
            if (token.type == TokenType::NAME && tokens.text(token) == word)
                starts.append(token.offset);
        }
        return starts;
    }
    const bool joins_before = is_identifier_char(word.front());
    const bool joins_after = is_identifier_char(word.back());
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if (joins_before && at > 0 && is_identifier_char(text.at(at - 1)))
            continue;
        if (joins_after && end < text.size() && is_identifier_char(text.at(end)))
            continue;
        starts.append(int(at));
        at = end - 1; // matches never overlap
    }
    return starts;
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

OccurrenceEditor::OccurrenceEditor(CodeEditor *editor) : QObject(editor), _editor(editor)
{
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &OccurrenceEditor::_on_caret_moved);
}

void OccurrenceEditor::take_word()
{
    // Without a selection, the word is the completion's word under the cursor: right before a
    // ")" or ":" that is the word ending at the cursor, never the punctuation itself.
    const QTextCursor cursor = _editor->textCursor();
    const QString word = cursor.hasSelection() ? cursor.selectedText() : CompletionController::word_cursor(cursor).selectedText();
    if (word.isEmpty())
        return;

    _word = word;
    _replacement.clear();
    _original_length = int(word.size());
    // A selection over a line break holds a paragraph separator, which no line holds: it has no
    // occurrences, and typing changes nothing until the mode ends.
    _starts = word.contains(QChar::ParagraphSeparator) ? QList<int>() : find_occurrences(_editor->raw_text(), word);
    _active = true;
    emit status_changed(tr("Editing %1 occurrences of '%2' (Esc to finish)", nullptr, int(_starts.size()))
                                       .arg(_starts.size())
                                       .arg(word));

    // The recorded positions hold only while the mode alone edits the text; any other edit ends it.
    if (!_watch)
        _watch = connect(_editor->document(), &QTextDocument::contentsChange, this, &OccurrenceEditor::_on_document_edit);
    _highlight();
}

bool OccurrenceEditor::handle_key(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        end();
        return true;
    }
    const bool backspace = key == Qt::Key_Backspace;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if (!backspace && types_nothing(event->text()))
        return false;

    const QString previous = _replacement;
    const QString replacement = backspace ? previous.left(std::max<qsizetype>(0, previous.size() - 1))
                                          : previous + event->text();
    const int current_length = int(previous.isEmpty() ? _original_length : previous.size());
    const int delta = previous.isEmpty() ? 0 : int(previous.size()) - _original_length;

    {
        _editing = true;
        const auto done = qScopeGuard([this] { _editing = false; });
        QTextCursor edit(_editor->document());
        edit.beginEditBlock();
        // From the last occurrence to the first, so the earlier starts stay valid.
        for (qsizetype i = _starts.size() - 1; i >= 0; --i) {
            const int start = _starts.at(i) + int(i) * delta;
            edit.setPosition(start);
            edit.setPosition(start + current_length, QTextCursor::KeepAnchor);
            edit.insertText(replacement);
        }
        edit.endEditBlock();
    }
    _replacement = replacement;

    if (replacement.isEmpty()) {
        end();
    } else {
        _highlight();
    }
    return true;
}

void OccurrenceEditor::_highlight()
{
    QTextCharFormat format;
    set_background_role(format, ThemeColour::Occurrence);
    set_foreground_role(format, ThemeColour::MatchText);
    const int length = int(_replacement.isEmpty() ? _original_length
                                                               : _replacement.size());
    const int delta = _replacement.isEmpty() ? 0 : length - _original_length;
    QList<QTextEdit::ExtraSelection> selections;
    for (qsizetype i = 0; i < _starts.size(); ++i) {
        QTextCursor occurrence(_editor->document());
        occurrence.setPosition(_starts.at(i) + int(i) * delta);
        occurrence.setPosition(_starts.at(i) + int(i) * delta + length, QTextCursor::KeepAnchor);
        selections.append({occurrence, format});
    }
    _editor->set_highlights(CodeEditor::HighlightLayer::Occurrences, selections);
}

void OccurrenceEditor::end()
{
    if (!_active)
        return;
    _active = false;
    disconnect(_watch);
    _watch = {};
    _editor->clear_highlights(CodeEditor::HighlightLayer::Occurrences);
    emit status_changed(QString());
}

void OccurrenceEditor::_on_document_edit(int, int removed, int added)
{
    if (_editing || !_active || (removed == 0 && added == 0))
        return;
    end();
}

void OccurrenceEditor::_on_caret_moved()
{
    if (!_active || _editing)
        return;
    const int caret = _editor->textCursor().position();
    const int length = int(_replacement.isEmpty() ? _original_length
                                                               : _replacement.size());
    const int delta = _replacement.isEmpty() ? 0 : length - _original_length;
    for (qsizetype i = 0; i < _starts.size(); ++i) {
        const int start = _starts.at(i) + int(i) * delta;
        if (caret >= start && caret <= start + length)
            return;
    }
    // With no occurrence at all (a selection over a line break) only keys end the mode.
    if (!_starts.isEmpty())
        end();
}

} // namespace ostrel
