#pragma once
// The diagnostics pass over a Python text, without any widget: syntax errors (a misspelt keyword
// that keeps a statement from parsing among them, keyword_typos.h), likely keyword typos at the
// start of a statement, likely misspellings of a built-in name and names nothing defines
// (undefined_names.h; judged only in text that parses), each an Issue with its message, plus the
// facts the completion list is built from. CodeEditor runs it on
// every change and draws the issues; the inspection tool prints them.
//
// Columns are UTF-16 units of the editor's line, the byte-order mark of line 1 included. A syntax
// issue on a line of the text always covers at least one character (the one CPython points at,
// or the line's last when it points past the end), except on an empty line, where its range is
// empty.
#include "core/python/issue.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ostrel {

namespace python {
struct ParseTree;
}

// The scope names of any cursor line, without the tree: the lines and parent of every function
// and class definition, and the names bound inside each.
class ScopeTable
{
public:
    ScopeTable() = default;
    explicit ScopeTable(const python::ParseTree &tree);

    // The names defined inside the smallest function or class definition around the 1-based line
    // (of equal spans the one starting first, then the first in walk order); empty outside any.
    QSet<QString> names_around(int cursor_line) const;

private:
    struct Scope
    {
        int first_line = 0;
        int last_line = 0;
        int parent = -1;
    };
    std::vector<Scope> _scopes;                  // the tree's definitions, in walk order
    std::vector<std::pair<int, QString>> _names; // (definition, name) of each name bound inside one
};

// What the completion list of a text that parses is ranked from, whatever the cursor line.
struct CompletionBasis
{
    // Identifier tokens per defined name and per name of PYTHON_BUILTINS; ranked is false when
    // counting failed, and the list is then the fallback one.
    QHash<QString, int> counts;
    bool ranked = true;
    ScopeTable scopes;
};

struct DiagnosticsResult
{
    // Sorted as an IssueList is. Syntax: the parser's error when the parse failed (the error Python
    // reports), else the tokenizer's when only the tokenizer failed, in Python's own words.
    // Keyword typos in token order; names: those found from the tokens, then those found only in
    // the tree; undefined names in text order, none at a misspelt built-in's span.
    IssueList issues;
    // "IndentationError: " and the parser's full description, for an indentation failure (no
    // message shows it; the issue's own message has the parser's words).
    std::optional<QString> parse_error_message;
    // The parse succeeded: only such a pass signals its count and rebuilds the completion list.
    bool parsed = false;
    QSet<QString> defined_names;
    // Set when parsed; set_cursor_line() makes the two fields below for another line from it.
    std::shared_ptr<const CompletionBasis> completion_basis;
    // For the cursor line of the pass (set when parsed): the names of the definition around it
    // and the ranked completion list (or its fallback when building it failed).
    QSet<QString> scope_names;
    std::optional<QStringList> completions;

    int issue_count() const { return int(issues.size()); }
};

// One pass over text with the text cursor on the 1-based cursor_line (it picks the scope names).
// The parse goes by pieces of whole top-level statements (parse_pieces.h); the trees of the
// pieces that did not change since the last pass are reused, which changes no result.
DiagnosticsResult run_diagnostics(const QString &text, int cursor_line);

// Sets the scope names and the completion list of a result for the 1-based cursor line, as a pass
// with the cursor there gives them; everything else depends on the text alone. A result over text
// that does not parse has neither, on any line; one without a completion basis is left as it is.
void set_cursor_line(DiagnosticsResult &result, int cursor_line);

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
