// A breakpoint's cursor selects its line's text: when the line is deleted the selection
// collapses, and the breakpoint goes with it.
#include "ui/editor/debug_marks.h"

#include "ui/editor/editor.h"
#include "ui/window/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextBlock>

#include <algorithm>

namespace ostrel {

namespace {

// A line the debugger cannot stop on: blank, or only a comment.
bool holds_no_code(const QTextBlock &block)
{
    // Indentation before the `#` is ignored, while a line such as `x = 1  # note` counts as code.
    const QString text = block.text().trimmed();
    return text.isEmpty() || text.startsWith(u'#');
}

// A selection of the block's text, from its start to its end.
QTextCursor line_selection(const QTextBlock &block)
{
    QTextCursor cursor(block);
    // An empty block gives an empty selection, which _breakpoint_line cannot tell from a deleted
    // line, so set_breakpoint_lines leaves empty lines out.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

DebugMarks::DebugMarks(CodeEditor *editor) : QObject(editor), _editor(editor) {}

int DebugMarks::_breakpoint_line(const QTextCursor &cursor) const
{
    // Clearing a line's text is enough to collapse the selection, even if the empty line itself
    // stays.
    if (!cursor.hasSelection())
        return 0;
    return _editor->document()->findBlock(cursor.selectionStart()).blockNumber() + 1;
}

void DebugMarks::set_execution_line(int line)
{
    const QTextBlock block = _editor->document()->findBlockByNumber(line - 1);
    // A line past the end of the document clears the mark just as 0 does, and execution_line_set
    // is not emitted, so the view stays where it is.
    if (line <= 0 || !block.isValid()) {
        _execution_line.reset();
        _editor->clear_highlights(CodeEditor::HighlightLayer::ExecutionLine);
        emit changed();
        return;
    }
    // This cursor selects nothing, unlike a breakpoint's: if its line is deleted, the mark stays
    // at the place where the line stood.
    _execution_line = QTextCursor(block);
    _update_execution_layer();
    emit execution_line_set(line);
    emit changed();
}

int DebugMarks::execution_line() const
{
    return _execution_line ? _execution_line->blockNumber() + 1 : 0;
}

void DebugMarks::set_execution_source_changed(bool source_changed)
{
    if (_execution_source_changed == source_changed)
        return;
    // Stored before the layer is rebuilt, because _update_execution_layer picks the shade from it.
    _execution_source_changed = source_changed;
    _update_execution_layer();
    emit changed();
}

void DebugMarks::_update_execution_layer()
{
    if (!_execution_line) {
        _editor->clear_highlights(CodeEditor::HighlightLayer::ExecutionLine);
        return;
    }
    QTextEdit::ExtraSelection line;
    set_background_role(line.format, _execution_source_changed ? ThemeColour::StaleExecutionLine : ThemeColour::ExecutionLine);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = *_execution_line;
    _editor->set_highlights(CodeEditor::HighlightLayer::ExecutionLine, {line});
}

QList<int> DebugMarks::breakpoint_lines() const
{
    QList<int> lines;
    for (const QTextCursor &cursor : _breakpoints) {
        if (const int line = _breakpoint_line(cursor))
            lines.append(line);
    }
    // Joining two marked lines leaves two cursors on one line. std::unique drops only neighbours,
    // so the sort has to come first: 7, 3, 3 becomes 3, 7.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void DebugMarks::set_breakpoint_lines(const QList<int> &lines)
{
    _breakpoints.clear();
    for (int line : lines) {
        const QTextBlock block = _editor->document()->findBlockByNumber(line - 1);
        if (line > 0 && block.isValid() && !block.text().isEmpty())
            _breakpoints.append(line_selection(block));
    }
    emit changed();
}

void DebugMarks::clear()
{
    _breakpoints.clear();
    // The changed signal emitted in here also makes the gutter drop the breakpoint dots.
    set_execution_line(0);
}

void DebugMarks::toggle_breakpoint(int line)
{
    QTextBlock block = _editor->document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid())
        return;
    QList<int> lines = breakpoint_lines();
    // The clicked line is tried before any search for code, so a breakpoint whose line has since
    // become a comment can still be removed.
    if (!lines.removeOne(line)) {
        QTextBlock target = block;
        while (target.isValid() && holds_no_code(target))
            target = target.next();
        const int at = target.isValid() ? target.blockNumber() + 1 : line;
        if (!lines.removeOne(at))
            lines.append(at);
    }
    std::sort(lines.begin(), lines.end());
    set_breakpoint_lines(lines);
    // Read back from the cursors, since set_breakpoint_lines may have dropped an empty line from
    // the list.
    emit breakpoints_changed(breakpoint_lines());
}

void DebugMarks::paint(QPainter &painter, int line, int top, int height) const
{
    const bool breakpoint = std::any_of(_breakpoints.cbegin(), _breakpoints.cend(),
                                        [this, line](const QTextCursor &cursor) { return _breakpoint_line(cursor) == line; });
    const bool current = _execution_line && _execution_line->blockNumber() + 1 == line;
    if (!breakpoint && !current)
        return;
    // The caller draws all rows with one painter, so the brush and antialiasing set here must not
    // carry over to the next row.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int size = std::min(CodeEditor::GUTTER_MARK_WIDTH - 4, height - 2);
    // Centred in the row's height: a mark of size 12 in a row 18 high at top 100 starts at 103.
    const QRectF box(3, top + (height - size) / 2.0, size, size);
    if (breakpoint) {
        painter.setBrush(theme_colour(ThemeColour::Breakpoint));
        painter.drawEllipse(box);
    }
    // Drawn after the dot and in the same box, so on a line with both marks the arrow lies on top.
    if (current) {
        QPainterPath arrow;
        arrow.moveTo(box.left(), box.top());
        arrow.lineTo(box.right(), box.center().y());
        arrow.lineTo(box.left(), box.bottom());
        arrow.closeSubpath();
        if (_execution_source_changed) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(theme_colour(ThemeColour::ExecutionArrow), 1.5));
        } else {
            painter.setBrush(theme_colour(ThemeColour::ExecutionArrow));
        }
        painter.drawPath(arrow);
    }
    painter.restore();
}

} // namespace ostrel
