// The debugger's marks in the editor: the line it stopped on (a shaded line and a gutter arrow)
// and the breakpoints (red dots in the gutter, toggled by a click there). Both are kept as text
// cursors, so they move with edits. A breakpoint's cursor selects its line's text: when the line
// is deleted the selection collapses, and the breakpoint goes with it.
#include "ui/editor/editor.h"

#include "ui/editor/line_number_area.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace ostrel {

namespace {

const QColor EXECUTION_BACKGROUND(QStringLiteral("#4d4a1c"));
const QColor STALE_EXECUTION_BACKGROUND(QStringLiteral("#35342a"));
const QColor EXECUTION_ARROW(QStringLiteral("#ffcc00"));
const QColor BREAKPOINT_DOT(QStringLiteral("#e51400"));

// A line the debugger cannot stop on: blank, or only a comment.
bool holds_no_code(const QTextBlock &block)
{
    const QString text = block.text().trimmed();
    return text.isEmpty() || text.startsWith(u'#');
}

// A selection of the block's text, from its start to its end.
QTextCursor line_selection(const QTextBlock &block)
{
    // An empty line yields a cursor without a selection, which _breakpoint_line() cannot tell from
    // a deleted line.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

// Gives the 1-based line, or 0 once the selection has collapsed. The start of the selection
// decides: after a line is split in the middle, the breakpoint stays with the first half.
int CodeEditor::_breakpoint_line(const QTextCursor &cursor) const
{
    if (!cursor.hasSelection())
        return 0;
    return document()->findBlock(cursor.selectionStart()).blockNumber() + 1;
}

void CodeEditor::set_execution_line(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid()) {
        _execution_line.reset();
        clear_highlights(HighlightLayer::ExecutionLine);
        _line_number_area->update();
        return;
    }
    // Only a position at the line's start, with no selection, so unlike a breakpoint it survives
    // the deletion of the line's text.
    _execution_line = QTextCursor(block);
    _update_execution_layer();
    // Into view without moving the caret: the user may be editing elsewhere.
    const int first = firstVisibleBlock().blockNumber();
    const int rows = std::max(1, viewport()->height() / std::max(1, fontMetrics().height()));
    if (line - 1 < first || line - 1 >= first + rows - 1)
        verticalScrollBar()->setValue(std::max(0, line - 1 - rows / 3));
    _line_number_area->update();
}

int CodeEditor::execution_line() const
{
    return _execution_line ? _execution_line->blockNumber() + 1 : 0;
}

void CodeEditor::set_execution_source_changed(bool changed)
{
    if (_execution_source_changed == changed)
        return;
    _execution_source_changed = changed;
    _update_execution_layer();
    _line_number_area->update();
}

void CodeEditor::_update_execution_layer()
{
    if (!_execution_line) {
        clear_highlights(HighlightLayer::ExecutionLine);
        return;
    }
    QTextEdit::ExtraSelection line;
    line.format.setBackground(_execution_source_changed ? STALE_EXECUTION_BACKGROUND : EXECUTION_BACKGROUND);
    // The cursor has no selection, so without this property nothing would be shaded.
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = *_execution_line;
    set_highlights(HighlightLayer::ExecutionLine, {line});
}

QList<int> CodeEditor::breakpoint_lines() const
{
    QList<int> lines;
    for (const QTextCursor &cursor : _breakpoints) {
        if (const int line = _breakpoint_line(cursor))
            lines.append(line);
    }
    std::sort(lines.begin(), lines.end());
    // Joining two lines can leave two breakpoints on one line. unique() drops only neighbours,
    // hence the sort before it.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void CodeEditor::set_breakpoint_lines(const QList<int> &lines)
{
    _breakpoints.clear();
    for (int line : lines) {
        const QTextBlock block = document()->findBlockByNumber(line - 1);
        if (line > 0 && block.isValid() && !block.text().isEmpty())
            _breakpoints.append(line_selection(block));
    }
    _line_number_area->update();
}

void CodeEditor::toggle_breakpoint(int line)
{
    QTextBlock block = document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid())
        return;
    QList<int> lines = breakpoint_lines();
    // The clicked line itself is tried first, so a breakpoint on a line that has since become a
    // comment can still be removed. Otherwise the click goes to the next line with code: if 4 is
    // blank, 5 a comment and 6 code, a click on 4 sets 6, and a second click on 4 removes it.
    if (!lines.removeOne(line)) {
        QTextBlock target = block;
        while (target.isValid() && holds_no_code(target))
            target = target.next();
        // With no code further down, the clicked line is used after all; if it is empty,
        // set_breakpoint_lines() drops it.
        const int at = target.isValid() ? target.blockNumber() + 1 : line;
        if (!lines.removeOne(at))
            lines.append(at);
    }
    std::sort(lines.begin(), lines.end());
    set_breakpoint_lines(lines);
    // Read back from the cursors, so listeners get the lines really set, not those asked for.
    emit breakpoints_changed(breakpoint_lines());
}

// Walks down from the first visible block, adding up heights. A y on the border of two lines
// belongs to the lower one; below the last line the result is 0.
int CodeEditor::line_at_y(int y) const
{
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        if (block.isVisible() && y >= top && y < bottom)
            return block.blockNumber() + 1;
        if (top > y)
            break;
        block = block.next();
        top = bottom;
    }
    return 0;
}

void CodeEditor::_gutter_clicked(const QPoint &position)
{
    if (const int line = line_at_y(position.y()); line > 0)
        toggle_breakpoint(line);
}

void CodeEditor::_paint_debug_marks(QPainter &painter, int line, int top, int height)
{
    const bool breakpoint = std::any_of(_breakpoints.cbegin(), _breakpoints.cend(),
                                        [this, line](const QTextCursor &cursor) { return _breakpoint_line(cursor) == line; });
    const bool current = _execution_line && _execution_line->blockNumber() + 1 == line;
    if (!breakpoint && !current)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int size = std::min(GUTTER_MARK_WIDTH - 4, height - 2);
    // Centred in the line: a mark of 10 in a height of 16 leaves 3 above and below.
    const QRectF box(3, top + (height - size) / 2.0, size, size);
    if (breakpoint) {
        painter.setBrush(BREAKPOINT_DOT);
        painter.drawEllipse(box);
    }
    // Drawn after the dot, so on a line with both the arrow lies on top.
    if (current) {
        QPainterPath arrow;
        arrow.moveTo(box.left(), box.top());
        arrow.lineTo(box.right(), box.center().y());
        arrow.lineTo(box.left(), box.bottom());
        arrow.closeSubpath();
        if (_execution_source_changed) {
            // The dot's brush may still be set and would fill the outline.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(EXECUTION_ARROW, 1.5));
        } else {
            painter.setBrush(EXECUTION_ARROW);
        }
        painter.drawPath(arrow);
    }
    painter.restore();
}

} // namespace ostrel
