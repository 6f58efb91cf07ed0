// Python-aware editing keys of CodeEditor and its context menu. keyPressEvent offers each key to
// a fixed sequence of tests; the first that handles it ends the handling.
#include "ui/editor/editor.h"

#include "ui/editor/completion_controller.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>

#include <algorithm>

namespace ostrel {

namespace {

constexpr int INDENT_WIDTH = 4;
const QString INDENT = QStringLiteral("    ");

bool is_blank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString leading_white_space(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

int leading_spaces(const QString &text, int at_most)
{
    int n = 0;
    while (n < text.size() && n < at_most && text.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

bool has_command_modifier(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool is_return(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool is_tab(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

QChar partner_of(QChar opening)
{
    switch (opening.unicode()) {
    case '(': return QLatin1Char(')');
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '\'': return QLatin1Char('\'');
    case '"': return QLatin1Char('"');
    default: return {};
    }
}

bool is_closing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}') || c == QLatin1Char('\'')
           || c == QLatin1Char('"');
}

bool is_quote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

bool is_word_char(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// An opening character gets its partner only before white space, the line end, a closing
// bracket or one of ",:;": typed before a word it is meant to enclose that word.
bool pairs_before(const QString &line, int column)
{
    if (column >= line.size())
        return true;
    const QChar next = line.at(column);
    return next.isSpace() || QStringLiteral(")]},:;").contains(next);
}

// True when column lies inside a string literal that opens earlier on the line (a comment
// ends the scan). Triple quotes and backslash escapes are followed; prefixes need no care.
bool inside_string(const QString &line, int column)
{
    QString quote; // the delimiter of the open string, empty outside
    for (int i = 0; i < column && i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quote.isEmpty()) {
            if (c == QLatin1Char('#'))
                return false;
            if (is_quote(c)) {
                const QString triple(3, c);
                quote = line.mid(i, 3) == triple ? triple : QString(c);
                i += int(quote.size()) - 1;
            }
        } else if (c == QLatin1Char('\\')) {
            ++i;
        } else if (line.mid(i, quote.size()) == quote) {
            i += int(quote.size()) - 1;
            quote.clear();
        }
    }
    return !quote.isEmpty();
}

// Whether both characters of an auto-inserted pair are still there, side by side in one line.
bool pair_intact(const QTextCursor &opener, const QTextCursor &closer)
{
    const QTextDocument *doc = opener.document();
    if (!doc || closer.document() != doc || opener.block() != closer.block())
        return false;
    const QChar partner = partner_of(doc->characterAt(opener.position()));
    return !partner.isNull() && closer.selectedText() == QString(partner)
           && opener.position() < closer.selectionStart();
}

QString trimmed_end(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A statement after which nothing more of its block can follow.
bool ends_block(const QString &line)
{
    static const QRegularExpression statement(QStringLiteral("^\\s*(return|pass|break|continue|raise)\\b"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return statement.match(line).hasMatch();
}

// One indentation step less: a trailing tab, or the spaces back to the previous multiple of 4.
QString dedented(const QString &indent)
{
    if (indent.endsWith(QLatin1Char('\t')))
        return indent.chopped(1);
    int spaces = 0;
    while (spaces < indent.size() && indent.at(indent.size() - 1 - spaces) == QLatin1Char(' '))
        ++spaces;
    const int step = indent.size() % INDENT_WIDTH == 0 ? INDENT_WIDTH : int(indent.size() % INDENT_WIDTH);
    return indent.chopped(std::min(step, spaces));
}

// The first and last block numbers a line command works on: the lines of the selection, without
// the line where the selection ends when it ends at that line's very start.
std::pair<int, int> selected_lines(const QTextCursor &cursor)
{
    const QTextDocument *doc = cursor.document();
    const QTextBlock first = doc->findBlock(cursor.selectionStart());
    QTextBlock last = doc->findBlock(cursor.selectionEnd());
    if (cursor.hasSelection() && last != first && cursor.selectionEnd() == last.position())
        last = last.previous();
    return {first.blockNumber(), last.blockNumber()};
}

} // namespace

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    // An edit lands in the whole text, never between two slices of one still loading.
    if (loading() && !_key_only_moves(event))
        finish_loading();
    using KeyTest = bool (CodeEditor::*)(QKeyEvent *);
    static constexpr KeyTest TESTS[] = {
        &CodeEditor::_key_multi_cursor,    &CodeEditor::_key_accept_completion, &CodeEditor::_handle_auto_pairs,
        &CodeEditor::_key_auto_indent,     &CodeEditor::_key_backspace,         &CodeEditor::_key_take_word,
        &CodeEditor::_key_indentation,     &CodeEditor::_key_zoom,              &CodeEditor::_key_toggle_comment,
        &CodeEditor::_key_complete,        &CodeEditor::_key_module_attributes, &CodeEditor::_key_down_on_last_line,
    };
    for (KeyTest test : TESTS) {
        if ((this->*test)(event))
            return;
    }
    const QString text = event->text();
    QPlainTextEdit::keyPressEvent(event);
    _completion->after_typing(text);
}

bool CodeEditor::_key_multi_cursor(QKeyEvent *event)
{
    return _occurrences->active() && _occurrences->handle_key(event);
}

bool CodeEditor::_key_accept_completion(QKeyEvent *event)
{
    if (is_return(event)) {
        // Enter takes an entry the user chose; with a modifier it only makes its new line.
        if (!has_command_modifier(event) && !(event->modifiers() & Qt::ShiftModifier))
            return _completion->enter();
        _completion->hide_popup();
        return false;
    }
    return is_tab(event) && !(event->modifiers() & Qt::ShiftModifier) && _completion->accept();
}

bool CodeEditor::_key_auto_indent(QKeyEvent *event)
{
    if (!is_return(event))
        return false;
    _handle_auto_indent();
    return true;
}

bool CodeEditor::_key_backspace(QKeyEvent *event)
{
    return event->key() == Qt::Key_Backspace && _handle_backspace();
}

bool CodeEditor::_key_take_word(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->key() != Qt::Key_D || !(mods & Qt::ControlModifier) || !(mods & Qt::ShiftModifier))
        return false;
    _occurrences->take_word();
    return true;
}

bool CodeEditor::_key_indentation(QKeyEvent *event)
{
    if (!is_tab(event))
        return false;
    _indent_or_dedent(event->modifiers() & Qt::ShiftModifier);
    return true;
}

bool CodeEditor::_key_zoom(QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int key = event->key();
    if ((key == Qt::Key_Plus || key == Qt::Key_Equal)
        && ((event->modifiers() & Qt::ShiftModifier) || event->text() == QLatin1String("+"))) {
        zoom_in();
        return true;
    }
    if (key == Qt::Key_Minus) {
        zoom_out();
        return true;
    }
    return false;
}

bool CodeEditor::_key_toggle_comment(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Slash || !(event->modifiers() & Qt::ControlModifier))
        return false;
    toggle_comment();
    return true;
}

bool CodeEditor::_key_complete(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || !(event->modifiers() & Qt::ControlModifier))
        return false;
    _completion->complete_here();
    return true;
}

bool CodeEditor::_key_module_attributes(QKeyEvent *event)
{
    if (event->text() != QLatin1String("."))
        return false;
    QPlainTextEdit::keyPressEvent(event);
    _completion->after_dot();
    return true;
}

bool CodeEditor::_key_down_on_last_line(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Down)
        return false;
    QTextCursor cursor = textCursor();
    if (cursor.blockNumber() != document()->blockCount() - 1)
        return false;
    cursor.movePosition(QTextCursor::EndOfBlock);
    setTextCursor(cursor);
    return true;
}

bool CodeEditor::_handle_auto_pairs(QKeyEvent *event)
{
    if (has_command_modifier(event))
        return false;
    QTextCursor cursor = textCursor();
    const QTextDocument *doc = document();
    const int pos = cursor.position();

    if (event->key() == Qt::Key_Backspace) {
        if (cursor.hasSelection() || pos == 0)
            return false;
        const QChar before = doc->characterAt(pos - 1);
        const QChar partner = partner_of(before);
        if (partner.isNull() || doc->characterAt(pos) != partner)
            return false;
        cursor.setPosition(pos - 1);
        cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        setTextCursor(cursor);
        return true;
    }

    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    _forget_left_pairs();
    if (is_closing(c) && !cursor.hasSelection()) {
        // Only a closer the editor put in is stepped over: one the user typed, or one the caret
        // went away from, may be closing an earlier bracket and is typed anew.
        const int pending = _pending_closer_at(pos);
        if (pending >= 0 && doc->characterAt(pos) == c) {
            _pending_closers[pending].left = true;
            cursor.movePosition(QTextCursor::Right);
            setTextCursor(cursor);
            return true;
        }
    }
    const QChar partner = partner_of(c);
    if (partner.isNull())
        return false;
    const int opener_at = cursor.selectionStart();
    if (cursor.hasSelection()) {
        const QString selected = cursor.selectedText();
        const int start = cursor.selectionStart();
        cursor.insertText(c + selected + partner);
        cursor.setPosition(start + 1);
        cursor.setPosition(start + 1 + int(selected.size()), QTextCursor::KeepAnchor);
    } else {
        // Not paired: the key goes in as one character through the ordinary handling.
        const QString line = cursor.block().text();
        const int column = cursor.positionInBlock();
        if (!pairs_before(line, column))
            return false;
        if (is_quote(c) && ((column > 0 && is_word_char(line.at(column - 1))) || inside_string(line, column)))
            return false;
        cursor.insertText(QString(c) + partner);
        cursor.movePosition(QTextCursor::Left);
    }
    const int closer_at = cursor.selectionEnd();
    setTextCursor(cursor);
    PendingCloser pair{QTextCursor(document()), QTextCursor(document())};
    pair.opener.setPosition(opener_at);
    pair.closer.setPosition(closer_at);
    pair.closer.setPosition(closer_at + 1, QTextCursor::KeepAnchor);
    _pending_closers.append(pair);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::_note_caret_for_pairs,
            Qt::UniqueConnection);
    return true;
}

int CodeEditor::_pending_closer_at(int position) const
{
    for (int i = int(_pending_closers.size()) - 1; i >= 0; --i) {
        const PendingCloser &pair = _pending_closers.at(i);
        if (!pair.left && pair.closer.selectionStart() == position && pair_intact(pair.opener, pair.closer))
            return i;
    }
    return -1;
}

void CodeEditor::_note_caret_for_pairs()
{
    // Runs inside edits too (the caret moves with the text): it only marks, it frees no cursor.
    const int caret = textCursor().position();
    for (PendingCloser &pair : _pending_closers) {
        if (!pair.left
            && !(pair_intact(pair.opener, pair.closer) && pair.opener.position() < caret
                 && caret <= pair.closer.selectionStart()))
            pair.left = true;
    }
}

void CodeEditor::_forget_left_pairs()
{
    _pending_closers.removeIf([](const PendingCloser &pair) { return pair.left; });
}

bool CodeEditor::_handle_backspace()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return false;
    const int column = cursor.positionInBlock();
    if (column == 0)
        return false;
    const QString before = cursor.block().text().left(column);
    if (!is_blank(before))
        return false;
    const int amount = column % INDENT_WIDTH == 0 ? INDENT_WIDTH : column % INDENT_WIDTH;
    int spaces = 0;
    while (spaces < before.size() && before.at(before.size() - 1 - spaces) == QLatin1Char(' '))
        ++spaces;
    if (spaces == 0)
        return false;
    cursor.beginEditBlock();
    for (int i = std::min(amount, spaces); i > 0; --i)
        cursor.deletePreviousChar();
    cursor.endEditBlock();
    setTextCursor(cursor);
    return true;
}

void CodeEditor::_handle_auto_indent()
{
    _forget_left_pairs();
    QTextCursor cursor = textCursor();
    const QTextDocument *doc = document();
    const int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    // The closers the editor put in right after the caret were never typed: the line ends at the
    // caret without them, so a bracket the user left open stays open (and is reported) instead of
    // being closed by a character pushed along in front of the next lines.
    for (int pending; (pending = _pending_closer_at(end)) >= 0; ++end)
        _pending_closers[pending].left = true;
    const QTextBlock start_block = doc->findBlock(start);
    const QTextBlock end_block = doc->findBlock(end);
    const QString before = start_block.text().left(start - start_block.position());
    const QString after = end_block.text().mid(end - end_block.position());

    QString indent;
    if (is_blank(before) && !is_blank(after)) {
        // Only indentation stands before the cursor: the line moves down unchanged and the
        // new line above it keeps that indentation, so a definition is never pushed deeper.
        indent = before;
    } else {
        // The new line follows the text before the caret; on a blank line, the nearest line above
        // with text. Its indentation is kept, one step deeper when that text ends with ":" (the
        // caret after the colon), one step back when it ends a block and nothing follows the caret.
        QString base = before;
        if (is_blank(start_block.text())) {
            base.clear();
            for (QTextBlock above = start_block.previous(); above.isValid(); above = above.previous()) {
                if (!is_blank(above.text())) {
                    base = above.text();
                    break;
                }
            }
        }
        indent = leading_white_space(base);
        if (trimmed_end(base).endsWith(QLatin1Char(':')))
            indent += INDENT;
        else if (is_blank(after) && ends_block(base))
            indent = dedented(indent);
        // The white space right after the caret is replaced by the new line's indentation, not
        // added to it, unless it is itself a deeper indentation (whole steps): text typed in front
        // of a line's own indentation leaves that line as deep as it was.
        const QString moved_blanks = leading_white_space(after);
        if (!is_blank(after) && moved_blanks.size() > indent.size() && moved_blanks.size() % INDENT_WIDTH == 0)
            indent = moved_blanks;
        end += int(moved_blanks.size());
    }
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(QLatin1Char('\n') + indent);
    setTextCursor(cursor);
}

void CodeEditor::_indent_or_dedent(bool dedent)
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const auto [first, last] = selected_lines(cursor);
        QTextCursor edit(document());
        edit.beginEditBlock();
        for (int n = first; n <= last; ++n) {
            const QTextBlock block = document()->findBlockByNumber(n);
            edit.setPosition(block.position());
            if (dedent) {
                edit.setPosition(block.position() + leading_spaces(block.text(), INDENT_WIDTH),
                                 QTextCursor::KeepAnchor);
                edit.removeSelectedText();
            } else {
                edit.insertText(INDENT);
            }
        }
        edit.endEditBlock();
        return;
    }
    if (dedent) {
        const QTextBlock block = cursor.block();
        const int count = leading_spaces(block.text(), INDENT_WIDTH);
        if (count == 0)
            return;
        QTextCursor edit(document());
        edit.setPosition(block.position());
        edit.setPosition(block.position() + count, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        return;
    }
    cursor.insertText(QString(INDENT_WIDTH - cursor.positionInBlock() % INDENT_WIDTH, QLatin1Char(' ')));
    setTextCursor(cursor);
}

void CodeEditor::toggle_comment()
{
    QTextCursor cursor = textCursor();
    const auto [first, last] = selected_lines(cursor);
    QTextDocument *doc = document();

    bool any_text = false;
    bool all_commented = true;
    for (int n = first; n <= last; ++n) {
        const QString text = doc->findBlockByNumber(n).text();
        if (is_blank(text))
            continue;
        any_text = true;
        if (!text.mid(leading_white_space(text).size()).startsWith(QLatin1Char('#')))
            all_commented = false;
    }
    const bool uncomment = any_text && all_commented;

    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (int n = first; n <= last; ++n) {
        const QTextBlock block = doc->findBlockByNumber(n);
        const QString text = block.text();
        if (is_blank(text))
            continue;
        const int indent = int(leading_white_space(text).size());
        edit.setPosition(block.position() + indent);
        if (uncomment) {
            const int length = text.mid(indent + 1, 1) == QLatin1String(" ") ? 2 : 1;
            edit.setPosition(block.position() + indent + length, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        } else {
            edit.insertText(QStringLiteral("# "));
        }
    }
    edit.endEditBlock();

    const QTextBlock first_block = doc->findBlockByNumber(first);
    const QTextBlock last_block = doc->findBlockByNumber(last);
    cursor.setPosition(first_block.position());
    cursor.setPosition(last_block.position() + last_block.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QMenu *CodeEditor::_build_context_menu()
{
    // Its commands act on the whole text, never on the part of a big one loaded so far.
    finish_loading();
    auto *menu = new QMenu(this);
    menu->addAction(tr("Undo"), this, &QPlainTextEdit::undo);
    menu->addAction(tr("Redo"), this, &QPlainTextEdit::redo);
    menu->addSeparator();
    menu->addAction(tr("Cut"), this, &QPlainTextEdit::cut);
    menu->addAction(tr("Copy"), this, &QPlainTextEdit::copy);
    menu->addAction(tr("Paste"), this, &QPlainTextEdit::paste);
    menu->addSeparator();
    menu->addAction(tr("Select All"), this, &QPlainTextEdit::selectAll);
    menu->addAction(tr("Find"), this, &CodeEditor::find_requested);
    return menu;
}

void CodeEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = _build_context_menu();
    menu->exec(event->globalPos());
    delete menu;
}

void CodeEditor::mousePressEvent(QMouseEvent *event)
{
    _occurrences->end();
    QPlainTextEdit::mousePressEvent(event);
}

void CodeEditor::focusOutEvent(QFocusEvent *event)
{
    // A popup (the completion list, a menu) takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        _occurrences->end();
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace ostrel
