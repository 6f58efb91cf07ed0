/*
 * Shows program output as text that can be followed by an answer the user edits in place.
 * _input_start is the shared state: while it is set, it marks the document position where the
 * answer begins, and while it is unset the view is read-only. start_input opens the answer,
 * stop_input and suspend_input close it, and append_output inserts new text in front of an open
 * answer and moves _input_start along. keyPressEvent steers keys by that position and reports
 * Enter and the plain Up and Down keys as signals.
 */
#include "ui/inline_output.h"

#include <QColor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

InlineInputOutput::InlineInputOutput(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Output is not the user's text, and an undo history of a long run would hold it twice.
    setUndoRedoEnabled(false);
    // Every line a program prints is kept.
    setMaximumBlockCount(0);
}

int InlineInputOutput::_input_end() const
{
    // characterCount() includes the closing paragraph separator, so a document holding "abc"
    // counts 4 and its last caret position is 3.
    return document()->characterCount() - 1;
}

QString InlineInputOutput::_input_text() const
{
    if (!_input_start)
        return QString();
    QTextCursor cursor(document());
    cursor.setPosition(*_input_start);
    cursor.setPosition(_input_end(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void InlineInputOutput::_move_to_input_end()
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(_input_end());
    setTextCursor(cursor);
}

void InlineInputOutput::start_input(bool take_focus)
{
    _move_to_input_end();
    // Calling this while an answer is open moves the start past it, so what was typed so far no
    // longer belongs to the answer.
    _input_start = _input_end();
    setReadOnly(false);
    if (take_focus)
        setFocus(Qt::OtherFocusReason);
}

void InlineInputOutput::ensure_input_open()
{
    if (!_input_start)
        start_input(hasFocus());
}

void InlineInputOutput::stop_input()
{
    // A non-empty answer gets a line break so that later output starts on its own line. The test
    // needs _input_start, so it comes before the reset.
    if (_input_start && _input_end() > *_input_start) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
    }
    _move_to_input_end();
    _input_start.reset();
    setReadOnly(true);
}

void InlineInputOutput::suspend_input()
{
    _input_start.reset();
    setReadOnly(true);
}

void InlineInputOutput::replace_input(const QString &text)
{
    if (!_input_start)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(*_input_start);
    cursor.setPosition(_input_end(), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    setTextCursor(cursor);
}

void InlineInputOutput::append_output(const QString &text, const QColor &color)
{
    if (text.isEmpty())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    QTextCursor cursor(document());
    if (!_input_start) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text, format);
        setTextCursor(cursor);
        return;
    }
    // Remember where the user is in the answer, insert the output where the answer begins, and
    // move the answer's start (and the caret with it) past the output.
    QTextCursor view_cursor = textCursor();
    // Kept as plain numbers from before the insertion: Qt adjusts live cursors itself, and the
    // shift must be applied only once.
    const int anchor = view_cursor.anchor();
    const int position = view_cursor.position();
    const int start = *_input_start;
    const int before = document()->characterCount();
    cursor.setPosition(start);
    cursor.insertText(text, format);
    // Measured on the document because "\r\n" goes in as one paragraph break, which would make
    // text.length() too large.
    const int shift = document()->characterCount() - before;
    _input_start = start + shift;
    // With start 10 and 4 inserted characters, a caret at 10 moves to 14 and one at 3 stays. The
    // >= keeps the caret of an empty answer behind the output.
    const auto moved = [&](int p) { return p >= start ? p + shift : p; };
    view_cursor.setPosition(moved(anchor));
    view_cursor.setPosition(moved(position), QTextCursor::KeepAnchor);
    setTextCursor(view_cursor);
}

void InlineInputOutput::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const int key = event->key();

    if (ctrl && key == Qt::Key_C) {
        if (textCursor().hasSelection()) {
            copy();
            return;
        }
        if (_interrupt_enabled) {
            emit interrupt_requested();
            return;
        }
    }
    if (!_input_start) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }

    const int start = *_input_start;
    const QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const int selection_start = cursor.selectionStart();

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter only reports the answer: no line break is inserted here, and the area stays open
        // until stop_input or suspend_input is called.
        emit input_submitted(_input_text());
        return;
    }
    if (ctrl && key == Qt::Key_A) {
        QTextCursor all(document());
        all.setPosition(start);
        all.setPosition(_input_end(), QTextCursor::KeepAnchor);
        setTextCursor(all);
        return;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !event->modifiers().testFlag(Qt::ShiftModifier)) {
        emit history_requested(key == Qt::Key_Up ? -1 : +1);
        return;
    }
    if (key == Qt::Key_Backspace && position <= start)
        return;
    // A caret exactly at the start is let through, since Delete removes the character after it,
    // which belongs to the answer.
    if (key == Qt::Key_Delete && selection_start < start)
        return;
    if (key == Qt::Key_Left && position <= start)
        return;
    if (key == Qt::Key_Home) {
        QTextCursor home = textCursor();
        home.setPosition(start);
        setTextCursor(home);
        return;
    }
    // A modifier pressed on its own (the Ctrl of Ctrl+C, the Shift of Shift+Right) arrives as a key
    // of its own; moving the caret for it would drop the selection the next key is meant for.
    const bool modifier_only = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr;
    // With start 10 and the caret at 4, a typed character would land in the output, so the caret
    // first jumps to the end of the answer.
    if (selection_start < start && !modifier_only)
        _move_to_input_end();
    QPlainTextEdit::keyPressEvent(event);
}
