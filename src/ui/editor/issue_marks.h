#pragma once
// IssueMarks: the detected issues as the editor shows them, wavy red underlines under their
// characters, red numbers in the gutter and their messages as tooltips. The editor owns it, hands
// it each pass's result and every edit, asks it for the underlines of the lines in view when it
// merges its highlight layers, and forwards the tooltip events of the text and the gutter to it.
#include "core/python/issue.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTextEdit>

#include <vector>

class QPoint;
class QWidget;

namespace ostrel {

class CodeEditor;

class IssueMarks : public QObject
{
    Q_OBJECT
public:
    explicit IssueMarks(CodeEditor *editor);

    // Replaces the issues with a pass's, put into line order (a result made elsewhere may come in
    // another order).
    void set_issues(const IssueList &issues);
    // The issues shown: those last set, moved with the edits since.
    const IssueList &issues() const { return _issues; }
    int count() const { return int(_issues.size()); }
    // The lines holding an issue, each once, in ascending order.
    QList<int> lines() const;
    // Whether line (1-based) holds an issue that is drawn: its gutter number is red.
    bool has_issue_on(int line) const;
    // The messages of the issues on line (1-based), as the run report lists them.
    QStringList messages_on(int line) const;

    // The underlines of lines first..last (1-based) as extra selections, in the issues' order.
    QList<QTextEdit::ExtraSelection> underlines_on(int first, int last) const;
    // The line (1-based) of an underline that covers the document position, 0 when none does.
    int underlined_line_at(int position) const;
    // Shows the messages of line (1-based) as a tooltip over `over`; hides any tooltip when the
    // line has none.
    void show_tooltip(int line, const QPoint &global_position, QWidget *over) const;

    // An edit from position on left `added` characters there and changed the number of lines by
    // line_delta. Until the next set_issues, the issues on the edited lines are hidden and those
    // below move with their lines, so that no underline points at characters it was not found on.
    void follow_edit(int position, int added, int line_delta);

signals:
    // The underlines or the red line numbers are different now: the editor shows them anew.
    void changed();

private:
    // Rebuilds the underlines from the issues and emits changed.
    void _update_underlines();

    // Every issue's underline by line and columns, in line order. Only those in view become
    // extra selections (with a text cursor each, which every edit would have to move), so a text
    // with thousands of issues costs a keystroke no more than one with a few.
    struct Underline
    {
        int line = 0;  // 1-based
        int start = 0; // column
        int end = 0;   // column after the last
        int order = 0; // place in the issues
    };
    // The first underline on line (1-based) or after it.
    std::vector<Underline>::const_iterator _first_underline_from(int line) const;

    CodeEditor *_editor;
    IssueList _issues;
    std::vector<Underline> _underlines;
};

} // namespace ostrel
