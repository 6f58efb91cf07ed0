#pragma once
// One detected code issue: a 1-based line and a column range on it.
// Syntax spans carry 1-based columns and may lack an end; keyword and name spans carry
// 0-based columns with an exclusive end. Columns are UTF-16 code units of the line.
#include <QList>
#include <optional>

struct IssueSpan
{
    int line = 0;
    int start = 0;
    std::optional<int> end;

    friend bool operator==(const IssueSpan &, const IssueSpan &) = default;
};

using IssueSpans = QList<IssueSpan>;
