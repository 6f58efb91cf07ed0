/*
 * Keeps the issues in line order and derives from them a second list of plain line and column
 * ranges, the underlines. A new pass or an edit that touches or moves an issue changes the issues
 * first, then rebuilds the underlines and emits changed(). Queries by line bisect one of the two
 * lists, so both must stay sorted by line. Text cursors are made only when underlines are asked
 * for, from the document as it is then.
 */
#include "ui/editor/issue_marks.h"

#include "ui/editor/editor.h"
#include "ui/window/theme.h"

#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

namespace ostrel {

IssueMarks::IssueMarks(CodeEditor *editor) : QObject(editor), _editor(editor) {}

void IssueMarks::set_issues(const IssueList &issues)
{
    _issues = issues;
    sort_issues(_issues);
    _update_underlines();
}

void IssueMarks::_update_underlines()
{
    _underlines.clear();
    _underlines.reserve(size_t(_issues.size()));
    for (const Issue &issue : std::as_const(_issues)) {
        // Lines are 1-based, so an issue below 1 has no text to underline; it stays in the issues
        // but gets no red number.
        if (issue.line < 1)
            continue;
        // An empty range (a syntax error on an empty line) is underlined one unit wide.
        const int start = std::max(0, issue.start);
        // The order is the list's size before this entry goes in, so the first gets 0. A range
        // 4..4 becomes 4..5, and a start of -1 becomes 0.
        _underlines.push_back({issue.line, start, std::max(start + 1, issue.end), int(_underlines.size())});
    }
    std::stable_sort(_underlines.begin(), _underlines.end(),
                     [](const Underline &a, const Underline &b) { return a.line < b.line; });
    emit changed();
}

QList<int> IssueMarks::lines() const
{
    QList<int> lines;
    for (const Issue &issue : _issues) {
        // Comparing with the last line alone finds every duplicate, because the issues are in line
        // order.
        if (lines.isEmpty() || lines.last() != issue.line)
            lines.append(issue.line);
    }
    return lines;
}

std::vector<IssueMarks::Underline>::const_iterator IssueMarks::_first_underline_from(int line) const
{
    return std::lower_bound(_underlines.cbegin(), _underlines.cend(), line,
                            [](const Underline &u, int n) { return u.line < n; });
}

bool IssueMarks::has_issue_on(int line) const
{
    // By bisection, once per painted gutter row: many issues cost no more than a few.
    const auto it = _first_underline_from(line);
    return it != _underlines.cend() && it->line == line;
}

QStringList IssueMarks::messages_on(int line) const
{
    QStringList messages;
    const auto from = std::lower_bound(_issues.cbegin(), _issues.cend(), line,
                                       [](const Issue &issue, int n) { return issue.line < n; });
    for (auto it = from; it != _issues.cend() && it->line == line; ++it)
        messages << it->text();
    return messages;
}

QList<QTextEdit::ExtraSelection> IssueMarks::underlines_on(int first, int last) const
{
    QList<QTextEdit::ExtraSelection> selections;
    const auto from = _first_underline_from(first);
    // A range with last before first ends where it starts and gives nothing.
    const auto to = std::upper_bound(from, _underlines.cend(), last,
                                     [](int line, const Underline &u) { return line < u.line; });
    if (from == to)
        return selections;
    // Painted in the issues' order.
    std::vector<Underline> shown(from, to);
    std::sort(shown.begin(), shown.end(), [](const Underline &a, const Underline &b) { return a.order < b.order; });
    QTextEdit::ExtraSelection underline;
    underline.format.setUnderlineColor(theme_colour(ThemeColour::IssueUnderline));
    underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    const QTextDocument *document = _editor->document();
    // The highest position a cursor can take: characterCount() also counts the final paragraph
    // separator.
    const int end_of_text = document->characterCount() - 1;
    for (const Underline &u : shown) {
        const QTextBlock block = document->findBlockByNumber(u.line - 1);
        // The issues may name a line the document does not have.
        if (!block.isValid())
            continue;
        underline.cursor = QTextCursor(block);
        underline.cursor.setPosition(std::clamp(block.position() + u.start, 0, end_of_text));
        underline.cursor.setPosition(std::clamp(block.position() + u.end, 0, end_of_text), QTextCursor::KeepAnchor);
        selections.append(underline);
    }
    return selections;
}

int IssueMarks::underlined_line_at(int position) const
{
    const int line = _editor->document()->findBlock(position).blockNumber() + 1;
    for (const QTextEdit::ExtraSelection &underline : underlines_on(line, line)) {
        // Both ends count: an underline over columns 4..5 answers for the positions before and
        // after its character.
        if (position >= underline.cursor.selectionStart() && position <= underline.cursor.selectionEnd())
            return line;
    }
    return 0;
}

void IssueMarks::show_tooltip(int line, const QPoint &global_position, QWidget *over) const
{
    const QStringList messages = line > 0 ? messages_on(line) : QStringList();
    if (messages.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global_position, messages.join(QLatin1Char('\n')), over);
}

void IssueMarks::follow_edit(int position, int added, int line_delta)
{
    if (_issues.isEmpty())
        return;
    // Lines are 1-based. The edit replaced the old lines first..first+old_lines with the new
    // lines first..first+new_lines; issues on the replaced lines are hidden, those below move by
    // the change in the number of lines (and stay in order).
    const QTextDocument *document = _editor->document();
    const int first = document->findBlock(position).blockNumber() + 1;
    const int new_lines = document->findBlock(position + added).blockNumber() + 1 - first;
    const int old_lines = new_lines - line_delta;
    bool moved = false;
    // Backwards, so that removing an issue leaves the indices still to be visited unchanged.
    for (qsizetype i = _issues.size() - 1; i >= 0; --i) {
        Issue &issue = _issues[i];
        if (issue.line < first)
            continue;
        if (issue.line <= first + old_lines) {
            _issues.removeAt(i);
            moved = true;
        } else if (line_delta != 0) {
            issue.line += line_delta;
            moved = true;
        }
    }
    // Typing on a line without issues that adds no line ends here, with no rebuild and no signal.
    if (moved)
        _update_underlines();
}

} // namespace ostrel
