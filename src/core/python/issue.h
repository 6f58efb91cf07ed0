#pragma once
// One detected code issue: its kind, a 1-based line, a column range on it and its message.
// Columns are 0-based UTF-16 code units of the editor's line, the end just past the last unit.
// Every issue of a pass lies in one list, in the order the run's report lists their messages.
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <algorithm>

namespace ostrel {

// In the order the issues of one line are listed: a syntax error (a keyword typo that keeps the
// text from parsing among them), then a keyword typo, then a misspelt built-in name, then a name
// that nothing defines.
enum class IssueKind { Syntax, Keyword, Name, Undefined };

// Whether Python cannot run a text with this issue at all; the others are likely mistakes that
// only show, if ever, while the program runs.
inline bool stops_a_run(IssueKind kind)
{
    return kind == IssueKind::Syntax;
}

struct Issue
{
    IssueKind kind = IssueKind::Syntax;
    int line = 0;
    int start = 0;
    // At or after start. An empty range (a syntax error on an empty line) still marks its place.
    int end = 0;
    // What the report says of it after "Line N: ", worded when the issue was found.
    QString message;

    // "Line N: " and the message, as the report and the tooltips list it.
    QString text() const { return QCoreApplication::translate("Issue", "Line %1: %2").arg(QString::number(line), message); }

    friend bool operator==(const Issue &, const Issue &) = default;
};

// By line; within a line by kind (IssueKind's order), each kind in the order it was found.
using IssueList = QList<Issue>;

// Puts issues into that order, keeping the order of those of one kind on one line.
inline void sort_issues(IssueList &issues)
{
    const auto before = [](const Issue &a, const Issue &b) { return a.line != b.line ? a.line < b.line : a.kind < b.kind; };
    if (!std::is_sorted(issues.cbegin(), issues.cend(), before))
        std::stable_sort(issues.begin(), issues.end(), before);
}

} // namespace ostrel
