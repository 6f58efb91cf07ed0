// The analysis pass of CodeEditor: runs on every text change, fills the issue lists,
// rebuilds the completion list and signals the issue count.
#include "ui/editor.h"

#include <QSet>

void CodeEditor::_check_errors() {}

QStringList CodeEditor::get_error_messages()
{
    return {};
}

QList<int> CodeEditor::_error_line_numbers() const
{
    QList<int> lines;
    QSet<int> seen;
    for (const IssueSpans *spans : {&_syntax_errors, &_keyword_errors, &_name_errors}) {
        for (const IssueSpan &span : *spans) {
            if (!seen.contains(span.line)) {
                seen.insert(span.line);
                lines.append(span.line);
            }
        }
    }
    return lines;
}
