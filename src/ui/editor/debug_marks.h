#pragma once
// DebugMarks: the debugger's marks in the editor, the line it stopped on (a shaded line and a
// gutter arrow) and the breakpoints (red dots in the gutter). Both are kept as text cursors in the
// editor's document, so they move with edits. The editor owns it, hands it the clicks on the
// gutter and lets it draw its marks into each gutter row.
#include <QList>
#include <QObject>
#include <QTextCursor>

#include <optional>

class QPainter;

namespace ostrel {

class CodeEditor;

class DebugMarks : public QObject
{
    Q_OBJECT
public:
    explicit DebugMarks(CodeEditor *editor);

    // The line (1-based) the debugger stopped on: shaded, marked with an arrow in the gutter and
    // scrolled into view; 0 clears it. The mark is anchored to the text, so it moves with edits.
    void set_execution_line(int line);
    // The marked line now (after edits), 0 when none.
    int execution_line() const;
    // The text was edited since the program started: the mark is drawn as an outline on a paler
    // line, since the program runs code that no longer reads like this.
    void set_execution_source_changed(bool source_changed);
    bool execution_source_changed() const { return _execution_source_changed; }
    // Breakpoints, 1-based lines in ascending order. They are anchored to the text: edits move
    // them with their lines, and a deleted line takes its breakpoint along.
    QList<int> breakpoint_lines() const;
    // Replaces the breakpoints without emitting breakpoints_changed (the debugger's answer).
    void set_breakpoint_lines(const QList<int> &lines);
    // Removes the breakpoint on the line, or sets one there; a line without code (blank or only
    // a comment) puts it on the next line that has some. Emits breakpoints_changed.
    void toggle_breakpoint(int line);

    // Drops every mark, without emitting breakpoints_changed: the whole text is being replaced,
    // and the cursors would otherwise end up on lines of the new text that were never marked.
    void clear();

    // Paints the breakpoint dot and the execution arrow of one gutter row (the editor's gutter).
    void paint(QPainter &painter, int line, int top, int height) const;

signals:
    // A breakpoint was set or removed by the user (a gutter click): the lines now.
    void breakpoints_changed(const QList<int> &lines);
    // The marks look different now: the gutter repaints.
    void changed();
    // The execution mark was put on line (1-based): the editor brings it into view.
    void execution_line_set(int line);

private:
    // The line of a breakpoint's cursor, 0 once its line has been deleted.
    int _breakpoint_line(const QTextCursor &cursor) const;
    void _update_execution_layer();

    CodeEditor *_editor;
    QList<QTextCursor> _breakpoints;
    std::optional<QTextCursor> _execution_line;
    bool _execution_source_changed = false;
};

} // namespace ostrel
