#include "ui/run/inline_output.h"

#include "core/run/traceback_links.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <climits>
#include <memory>

namespace ostrel {

InlineInputOutput::InlineInputOutput(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Output is not the user's text, and an undo history of a long run would hold it twice.
    setUndoRedoEnabled(false);
    // The view bounds its output itself, in whole lines (see _drop_oldest_output).
    setMaximumBlockCount(0);
    // Emptied (clear, new text): the counts start again.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (_recolouring)
            return;
        if (position == 0 && added >= document()->characterCount() - 1) {
            _output_lines = 0;
            _dropped_lines = 0;
            // Output appended to an empty view continues the (empty) line it started on.
            if (!_appending)
                _restart_link_line();
        }
    });
    connect(&Theme::instance(), &Theme::changed, this, &InlineInputOutput::_recolour);
}

void InlineInputOutput::_recolour()
{
    // Recolouring reports every fragment as changed without changing the text.
    QScopedValueRollback recolouring(_recolouring, true);
    recolour_document(document());
    _use_answer_colour();
}

int InlineInputOutput::_input_end() const
{
    return document()->characterCount() - 1;
}

QString InlineInputOutput::input_text() const
{
    if (!_input_start)
        return QString();
    QTextCursor cursor(document());
    cursor.setPosition(*_input_start);
    cursor.setPosition(_input_end(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void InlineInputOutput::move_caret_to_input_end()
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(_input_end());
    setTextCursor(cursor);
}

bool InlineInputOutput::ends_with_line_break() const
{
    const int count = document()->characterCount();
    if (count <= 1)
        return true;
    const QChar last = document()->characterAt(count - 2);
    return last == QChar::ParagraphSeparator || last == QChar::LineSeparator || last == u'\n';
}

void InlineInputOutput::start_input(bool take_focus)
{
    const bool typed = _input_start && _input_end() > *_input_start;
    move_caret_to_input_end();
    _input_start = _input_end();
    setReadOnly(false);
    _restart_link_line(typed);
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
    if (_input_start && _input_end() > *_input_start) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
    }
    move_caret_to_input_end();
    _input_start.reset();
    setReadOnly(true);
    _restart_link_line();
}

void InlineInputOutput::suspend_input()
{
    const bool typed = _input_start && _input_end() > *_input_start;
    _input_start.reset();
    setReadOnly(true);
    _restart_link_line(typed);
}

void InlineInputOutput::replace_input(const QString &text)
{
    if (!_input_start)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(*_input_start);
    cursor.setPosition(_input_end(), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    set_foreground_role(format, ThemeColour::Answer);
    cursor.insertText(text, format);
    setTextCursor(cursor);
}

namespace {

// `text` laid out for the document (see MAX_OUTPUT_BLOCK): a line break becomes a line separator
// while the block it ends stays small, and a new block starts where the block would grow too
// long. `column` and `lines` describe the block the text goes into: its characters before the
// insertion point and its line separators. A surrogate pair is never split.
//
// A `batched` text (see set_batched_output) keeps blocks of up to MAX_BATCHED_BLOCK_LINES lines
// in its middle only. Its first lines, which finish the block the caret was in, and its last
// lines, which the view shows when the batch is in, keep to MAX_OUTPUT_BLOCK_LINES per block; the
// last line break ends a block, so the unfinished line after it, where the caret and the answer
// area go, is a block of its own. The view lays out a whole block whenever it needs a line of it:
// the caret's block after every insertion and the blocks from the top of the view down to the
// caret, which are these short ones.
//
// One pass over the characters into a buffer of the final size: this runs over every character a
// program prints, so it avoids a string append per line.
QString with_block_breaks(const QString &text, qsizetype column, qsizetype lines, bool batched)
{
    const qsizetype n = text.size();
    // Long blocks are allowed between these two line breaks (none when not batched); the last
    // line break and `tail_break` always end a block.
    qsizetype head_break = n;
    qsizetype tail_break = -1;
    qsizetype last_break = -1;
    if (batched) {
        head_break = -1;
        for (int k = 0; k < 2 * MAX_OUTPUT_BLOCK_LINES && head_break + 1 < n; ++k) {
            head_break = text.indexOf(u'\n', head_break + 1);
            if (head_break < 0) {
                head_break = n;
                break;
            }
        }
        last_break = text.lastIndexOf(u'\n');
        tail_break = last_break;
        for (int k = 0; k < MAX_OUTPUT_BLOCK_LINES && tail_break > 0; ++k)
            tail_break = text.lastIndexOf(u'\n', tail_break - 1);
    }
    // Every forced break follows at least MAX_OUTPUT_BLOCK characters copied unchanged.
    QString out(n + n / MAX_OUTPUT_BLOCK + 1, Qt::Uninitialized);
    const QChar *src = text.constData();
    QChar *const begin = out.data();
    QChar *dst = begin;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = src[i];
        if (c == u'\n') {
            const int max_lines = (i > head_break && i < tail_break) ? MAX_BATCHED_BLOCK_LINES : MAX_OUTPUT_BLOCK_LINES;
            if (lines + 1 < max_lines && column < MAX_OUTPUT_BLOCK / 2 && i != tail_break && i != last_break) {
                *dst++ = QChar::LineSeparator;
                ++lines;
                ++column;
            } else {
                *dst++ = u'\n';
                lines = 0;
                column = 0;
            }
            continue;
        }
        if (column >= MAX_OUTPUT_BLOCK && !c.isLowSurrogate()) {
            *dst++ = u'\n';
            lines = 0;
            column = 0;
        }
        *dst++ = c;
        ++column;
    }
    out.truncate(dst - begin);
    return out;
}

} // namespace

void InlineInputOutput::append_output(const QString &raw_text, ThemeColour colour)
{
    if (raw_text.isEmpty())
        return;
    QTextCharFormat format;
    set_foreground_role(format, colour);
    QTextCursor cursor(document());
    if (_input_start)
        cursor.setPosition(*_input_start);
    else
        cursor.movePosition(QTextCursor::End);
    const QTextBlock block = cursor.block();
    const QString text = with_block_breaks(raw_text, block.length() - 1, block.text().count(QChar::LineSeparator),
                                           _batched_output);
    const qsizetype new_lines = raw_text.count(u'\n');
    const int at = cursor.position();
    QScopedValueRollback appending(_appending, true);
    if (!_input_start) {
        // One edit: the view lays the changed blocks out once, not again for every link.
        cursor.beginEditBlock();
        cursor.insertText(text, format);
        _mark_links(at, text);
        cursor.endEditBlock();
        _output_lines += new_lines;
        setTextCursor(cursor);
        _drop_oldest_output();
        return;
    }
    // Remember where the user is in the answer, insert the output where the answer begins, and
    // move the answer's start (and the caret with it) past the output.
    QTextCursor view_cursor = textCursor();
    const int anchor = view_cursor.anchor();
    const int position = view_cursor.position();
    const int start = *_input_start;
    const int before = document()->characterCount();
    cursor.beginEditBlock();
    cursor.insertText(text, format);
    _mark_links(at, text);
    cursor.endEditBlock();
    _output_lines += new_lines;
    const int shift = document()->characterCount() - before;
    _input_start = start + shift;
    const auto moved = [&](int p) { return p >= start ? p + shift : p; };
    view_cursor.setPosition(moved(anchor));
    view_cursor.setPosition(moved(position), QTextCursor::KeepAnchor);
    setTextCursor(view_cursor);
    _drop_oldest_output();
}

void InlineInputOutput::_drop_oldest_output()
{
    if (_output_lines <= MAX_OUTPUT_LINES && document()->characterCount() <= MAX_OUTPUT_CHARS)
        return;
    const qsizetype keep_lines = MAX_OUTPUT_LINES * 9 / 10;
    const int keep_chars = int(MAX_OUTPUT_CHARS * 9 / 10);
    // The first block is the note of dropped lines once there is one.
    QTextBlock first = document()->firstBlock();
    if (_dropped_lines > 0)
        first = first.next();
    // Whole blocks, oldest first; never the block the answer area or the caret's line is in.
    const QTextBlock last = document()->lastBlock();
    const int total = document()->characterCount();
    qsizetype lines = 0;
    int end = first.position();
    for (QTextBlock block = first; block.isValid() && block != last; block = block.next()) {
        if (_output_lines - lines <= keep_lines && total - (end - first.position()) <= keep_chars)
            break;
        if (_input_start && block.position() + block.length() > *_input_start)
            break;
        lines += block.text().count(QChar::LineSeparator) + 1;
        end = block.position() + block.length();
    }
    if (end == first.position())
        return;
    const int before = document()->characterCount();
    QTextCursor cursor(document());
    cursor.setPosition(first.position());
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    _output_lines = std::max<qsizetype>(0, _output_lines - lines);
    const bool had_note = _dropped_lines > 0;
    _dropped_lines += lines;
    // The count picks the plural form; the number itself is shown in full, past an int's range too.
    const QString note = tr("... %1 earlier lines not shown ...", nullptr, int(std::min<qsizetype>(_dropped_lines, INT_MAX))).arg(_dropped_lines);
    QTextCursor head(document());
    if (had_note) {
        head.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        head.insertText(note);
    } else {
        head.insertText(note);
        head.insertBlock();
    }
    if (_input_start)
        _input_start = *_input_start + document()->characterCount() - before;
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
        emit input_submitted(input_text());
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
    if (selection_start < start && !modifier_only)
        move_caret_to_input_end();
    _use_answer_colour();
    QPlainTextEdit::keyPressEvent(event);
}

void InlineInputOutput::_use_answer_colour()
{
    // Only a caret or a selection inside the answer: a format set on a selection recolours it.
    if (!_input_start || textCursor().selectionStart() < *_input_start)
        return;
    QTextCharFormat format;
    set_foreground_role(format, ThemeColour::Answer);
    setCurrentCharFormat(format);
}

bool InlineInputOutput::_selection_in_answer() const
{
    return _input_start && textCursor().selectionStart() >= *_input_start;
}

void InlineInputOutput::cut()
{
    if (_selection_in_answer())
        QPlainTextEdit::cut();
    else
        copy();
}

bool InlineInputOutput::canInsertFromMimeData(const QMimeData *source) const
{
    return _input_start && QPlainTextEdit::canInsertFromMimeData(source);
}

void InlineInputOutput::insertFromMimeData(const QMimeData *source)
{
    if (!_input_start)
        return;
    if (!_selection_in_answer())
        move_caret_to_input_end();
    _use_answer_colour();
    QPlainTextEdit::insertFromMimeData(source);
}

void InlineInputOutput::dragEnterEvent(QDragEnterEvent *event)
{
    if (!_input_start || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Always a copy: a move would take the dragged text out of the output.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void InlineInputOutput::dragMoveEvent(QDragMoveEvent *event)
{
    if (!_input_start || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void InlineInputOutput::dropEvent(QDropEvent *event)
{
    if (!_input_start || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    if (cursor.position() < *_input_start)
        cursor.setPosition(_input_end());
    cursor.insertText(event->mimeData()->text());
    setTextCursor(cursor);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void InlineInputOutput::inputMethodEvent(QInputMethodEvent *event)
{
    if (_input_start && !_selection_in_answer() && !event->commitString().isEmpty())
        move_caret_to_input_end();
    QPlainTextEdit::inputMethodEvent(event);
}

void InlineInputOutput::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    // Cut and Delete would take text out of the output; Paste goes to the answer (see above).
    if (!_selection_in_answer()) {
        for (const char *name : {"edit-cut", "edit-delete"}) {
            if (QAction *action = menu->findChild<QAction *>(QLatin1String(name)))
                action->setEnabled(false);
        }
    }
    menu->exec(event->globalPos());
}

namespace {

constexpr QStringView LOCATION_LINE_START = u"  File \"";
// Longer unfinished lines are not followed further: no path is this long.
constexpr qsizetype MAX_LOCATION_LINE = 8192;

bool is_line_break(QChar c)
{
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// True while `line`, still growing, may yet be a location line.
bool may_become_location(QStringView line)
{
    if (line.size() > MAX_LOCATION_LINE)
        return false;
    const qsizetype n = std::min(line.size(), LOCATION_LINE_START.size());
    return line.first(n) == LOCATION_LINE_START.first(n);
}

QTextCharFormat link_format()
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setFontUnderline(true);
    return format;
}

} // namespace

void InlineInputOutput::set_traceback_links(bool enabled)
{
    _traceback_links = enabled;
    // The pointer turns into a hand over a link without a button held.
    viewport()->setMouseTracking(enabled);
    _restart_link_line();
}

void InlineInputOutput::_restart_link_line(bool holds_answer)
{
    _link_line.reset();
    if (!_traceback_links || holds_answer)
        return;
    const int point = _input_start.value_or(_input_end());
    const QTextBlock block = document()->findBlock(point);
    const QString before = block.text().left(point - block.position());
    const QString line = before.mid(before.lastIndexOf(QChar::LineSeparator) + 1);
    if (may_become_location(line))
        _link_line = line;
}

void InlineInputOutput::_mark_links(int at, const QString &text)
{
    if (!_traceback_links)
        return;
    // The document holds `text` from `at` on, one character for each of its characters (a "\n"
    // became a block break). The first line break in it ends the line that was unfinished.
    std::optional<QString> unfinished = std::move(_link_line);
    _link_line.reset();
    bool first = true;
    qsizetype line_start = 0;
    const auto mark = [this](QStringView line, int line_position) {
        if (!line.startsWith(LOCATION_LINE_START))
            return;
        const std::optional<TracebackLocation> location = traceback_location_in_line(line);
        if (!location)
            return;
        QTextCursor cursor(document());
        cursor.setPosition(line_position + int(location->start));
        cursor.setPosition(line_position + int(location->start + location->length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link_format());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!is_line_break(text[i]))
            continue;
        const QStringView piece = QStringView(text).mid(line_start, i - line_start);
        if (!first) {
            mark(piece, at + int(line_start));
        } else if (unfinished) {
            const QString line = QString(*unfinished).append(piece);
            mark(line, at - int(unfinished->size()));
        }
        first = false;
        line_start = i + 1;
    }
    const QStringView rest = QStringView(text).mid(line_start);
    if (!first) {
        if (may_become_location(rest))
            _link_line = rest.toString();
    } else if (unfinished) {
        if (QString line = QString(*unfinished).append(rest); may_become_location(line))
            _link_line = std::move(line);
    }
}

std::optional<TracebackLocation> InlineInputOutput::_link_at(const QPoint &point) const
{
    if (!_traceback_links)
        return std::nullopt;
    const QTextCursor cursor = cursorForPosition(point);
    // cursorForPosition finds the nearest position also for a point beside or below the text.
    const QRect caret = cursorRect(cursor);
    if (point.y() < caret.top() || point.y() > caret.bottom()
        || std::abs(point.x() - caret.x()) > fontMetrics().horizontalAdvance(QLatin1Char('W')))
        return std::nullopt;
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int offset = cursor.position() - block.position();
    const qsizetype from = offset == 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, offset - 1) + 1;
    qsizetype to = text.indexOf(QChar::LineSeparator, offset);
    if (to < 0)
        to = text.size();
    std::optional<TracebackLocation> location = traceback_location_in_line(QStringView(text).mid(from, to - from));
    if (!location)
        return std::nullopt;
    const int start = block.position() + int(from + location->start);
    const int end = start + int(location->length);
    if (cursor.position() < start || cursor.position() > end)
        return std::nullopt;
    // Only output the view made a link: not a line typed into the answer area.
    QTextCursor first(document());
    first.setPosition(start + 1);
    if (!first.charFormat().isAnchor())
        return std::nullopt;
    return location;
}

void InlineInputOutput::append_link(const QString &text, const QString &target, ThemeColour colour)
{
    if (text.isEmpty())
        return;
    // Inserted as output is, before an open answer area; then the characters just inserted (one
    // in the document for each of the text's) become the link.
    append_output(text, colour);
    const int end = _input_start.value_or(document()->characterCount() - 1);
    QTextCharFormat format = link_format();
    format.setAnchorHref(target);
    set_foreground_role(format, colour);
    QTextCursor cursor(document());
    cursor.setPosition(qMax(0, end - int(text.size())));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    viewport()->setMouseTracking(true);
}

QString InlineInputOutput::_target_at(const QPoint &point) const
{
    const QTextCursor cursor = cursorForPosition(point);
    const QRect caret = cursorRect(cursor);
    if (point.y() < caret.top() || point.y() > caret.bottom())
        return QString();
    // The character under the point: the one after the nearest position, or the one before it
    // at the end of a line.
    for (const int position : {cursor.position() + 1, cursor.position()}) {
        if (position < 1 || position >= document()->characterCount())
            continue;
        QTextCursor probe(document());
        probe.setPosition(position);
        const QTextCharFormat format = probe.charFormat();
        if (format.isAnchor() && !format.anchorHref().isEmpty())
            return format.anchorHref();
    }
    return QString();
}

void InlineInputOutput::mousePressEvent(QMouseEvent *event)
{
    _press_position = event->position().toPoint();
    _pressed_on_link = event->button() == Qt::LeftButton
                       && (_link_at(_press_position).has_value() || !_target_at(_press_position).isEmpty());
    QPlainTextEdit::mousePressEvent(event);
}

void InlineInputOutput::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    const bool over_link = event->buttons() == Qt::NoButton && (_link_at(point) || !_target_at(point).isEmpty());
    if (over_link == _hand_shown)
        return;
    _hand_shown = over_link;
    if (over_link)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->setCursor(Qt::IBeamCursor);
}

void InlineInputOutput::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    const bool pressed_on_link = std::exchange(_pressed_on_link, false);
    if (!pressed_on_link || event->button() != Qt::LeftButton)
        return;
    // A drag from the link selects text instead.
    const QPoint position = event->position().toPoint();
    if ((position - _press_position).manhattanLength() >= QApplication::startDragDistance()
        || textCursor().hasSelection())
        return;
    if (const std::optional<TracebackLocation> location = _link_at(position))
        emit traceback_link_clicked(location->path, location->line);
    else if (const QString target = _target_at(position); !target.isEmpty())
        emit link_clicked(target);
}

void InlineInputOutput::follow_font_of(QWidget *source)
{
    if (_font_source)
        _font_source->removeEventFilter(this);
    _font_source = source;
    if (!source)
        return;
    source->installEventFilter(this);
    _set_text_font(source->font());
}

bool InlineInputOutput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _font_source && event->type() == QEvent::FontChange)
        _set_text_font(_font_source->font());
    return QPlainTextEdit::eventFilter(watched, event);
}

void InlineInputOutput::_set_text_font(const QFont &font)
{
    // The application style sheet gives every widget a font size, which would win over setFont
    // at the next polish; the view's own rule outranks it. The rule first: a font set under the
    // old rule would be cut back to its size.
    const QString size = font.pointSizeF() > 0 ? QStringLiteral("%1pt").arg(font.pointSizeF())
                                               : QStringLiteral("%1px").arg(font.pixelSize());
    const QString sheet = QStringLiteral("QPlainTextEdit { font-size: %1; }").arg(size);
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    setFont(font);
}

} // namespace ostrel
