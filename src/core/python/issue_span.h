#pragma once
// One detected code issue: a 1-based line and a column range on it.
// Syntax spans carry 1-based columns; keyword and name spans carry 0-based columns with an
// exclusive end. Columns are UTF-16 code units of the line.
#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

struct IssueSpan
{
    IssueSpan() = default;
    IssueSpan(int line_, int start_, std::optional<int> end_, QString message_ = QString())
        : line(line_), start(start_), end(end_), message(std::move(message_))
    {
    }

    int line = 0;
    int start = 0;
    std::optional<int> end;
    // A syntax span's own words: CPython's message (or the tokenizer's, when only the tokenizer
    // failed) as it gave it. Empty for keyword and name spans, whose messages follow from the text.
    QString message;

    friend bool operator==(const IssueSpan &, const IssueSpan &) = default;
};

using IssueSpans = QList<IssueSpan>;

} // namespace ostrel
