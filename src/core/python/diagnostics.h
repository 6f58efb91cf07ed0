#pragma once
// The diagnostics pass over a Python text, without any widget: syntax errors, likely keyword
// typos at the start of a statement and likely misspellings of a built-in name, each an Issue
// with its message, plus the facts the completion list is built from. CodeEditor runs it on
// every change and draws the issues; the inspection tool prints them.
//
// Columns are UTF-16 units of the editor's line, the byte-order mark of line 1 included. A syntax
// issue on a line of the text always covers at least one character (the one CPython points at,
// or the line's last when it points past the end), except on an empty line, where its range is
// empty.
#include "core/python/issue.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

namespace python {
struct ParseTree;
}

struct DiagnosticsResult
{
    // Sorted as an IssueList is. Syntax: the parser's error when the parse failed (the error Python
    // reports), else the tokenizer's when only the tokenizer failed, in Python's own words.
    // Keyword typos in token order; names: those found from the tokens, then those found only in
    // the tree.
    IssueList issues;
    // "IndentationError: " and the parser's full description, for an indentation failure (no
    // message shows it; the issue's own message has the parser's words).
    std::optional<QString> parse_error_message;
    // The parse succeeded: only such a pass signals its count and rebuilds the completion list.
    bool parsed = false;
    QSet<QString> defined_names;
    QSet<QString> scope_names;
    // Set when parsed: the ranked completion list (or its fallback when building it failed).
    std::optional<QStringList> completions;

    int issue_count() const { return int(issues.size()); }
};

// One pass over text with the text cursor on the 1-based cursor_line (it picks the scope names).
// The parse goes by pieces of whole top-level statements (parse_pieces.h); the trees of the
// pieces that did not change since the last pass are reused, which changes no result.
DiagnosticsResult run_diagnostics(const QString &text, int cursor_line);

// One message per issue, in the list's order (Issue::text()).
QStringList diagnostic_messages(const IssueList &issues);

// What an issue of the given kind at columns start..end of line_text says (its message; none
// when the line is not in the text). Syntax issues give python_words, the parser's own words, as
// a sentence ("Expected ':'."); keyword and name issues name their token, the line's characters
// at those columns, and the word it likely misspells.
QString issue_message(IssueKind kind, int start, int end, std::optional<QStringView> line_text,
                      const QString &python_words = QString());

// The keyword that the token text most likely misspells: the first keyword of the highest ratio
// of at least 0.85 among those whose length differs by at most one; none for an empty text or a
// keyword itself.
std::optional<QString> keyword_suggestion(QStringView token);

// The name of PYTHON_BUILTINS that the word most likely misspells: of those whose ratio (built-in
// as a, the word's NFKC form as b) reaches 0.75, the highest, of equal ratios the first in the
// list; none when no ratio reaches it.
std::optional<QString> builtin_suggestion(QStringView word);
bool close_to_builtin(QStringView word);

// The names a tree defines: definitions, parameters, names stored to, imported names (alias, or
// the first part of a dotted name, "*" for a star import), except-handler "as" names, global and
// nonlocal declarations, match captures and type parameters.
QSet<QString> collect_defined_names(const python::ParseTree &tree);

// The names defined inside the smallest function or class definition around the 1-based line
// (of equal spans the one starting first, then the first in walk order); empty outside any.
QSet<QString> enclosing_scope_names(const python::ParseTree &tree, int cursor_line);

} // namespace ostrel
