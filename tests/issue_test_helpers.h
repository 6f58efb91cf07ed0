#pragma once
// Issues as short text for comparisons: "line:start-end" for each issue of one kind.
#include "core/python/issue.h"

#include <QStringList>

// The issues of the kind as "line:start-end", space-separated, in the list's order.
inline QString issue_spans(const ostrel::IssueList &issues, ostrel::IssueKind kind)
{
    QStringList out;
    for (const ostrel::Issue &i : issues) {
        if (i.kind == kind)
            out << QStringLiteral("%1:%2-%3").arg(i.line).arg(i.start).arg(i.end);
    }
    return out.join(QLatin1Char(' '));
}
