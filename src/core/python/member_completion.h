#pragma once
// Completion that knows the learner's values, read from the code without running it.
//
// member_completion() answers "what can follow this dot?": for `<name>.` (or `<name>.par`) at the
// caret it finds the type of the value before the dot from the code (literals and displays,
// constructor calls of built-in, standard-library and the learner's own classes, built-ins and
// methods whose result type is fixed, `for` targets, `with ... as` names, annotated parameters,
// `self` inside a method) and lists that type's public members. When the bindings of the name
// that can reach the caret disagree, or any of them cannot be told, there is no answer: the
// caller keeps its plain list. Names alone never decide a type.
//
// call_signature() answers "which call am I typing the arguments of?": the callee's signature,
// the parameter the caret is at and the first line of its docstring.
//
// Units: lines are 1-based; columns are 0-based UTF-16 code units of the line, as the editor counts
// them. Both functions take the whole text; neither needs the text to parse.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

struct MemberCompletion
{
    QString type_name;   // the type as the learner writes it: "str", "list", "Turtle", "Point"
    QStringList members; // the most useful first, then the others in character-code order
    // For "<module>.": the module's name as imported ("helper", "numpy"). When the build-time
    // tables know no names of it, members is empty and the caller asks its own sources (the
    // project's files, the environment's interpreter).
    QString module;
};

std::optional<MemberCompletion> member_completion(const QString &text, int line, int column);

struct CallSignature
{
    QString label;                           // "randint(a, b)"
    QList<std::pair<int, int>> parameters;   // (start, length) of each parameter's text in label
    int current_parameter = -1;              // index into parameters; -1 when the caret fits none
    QString doc;                             // the first docstring line; may be empty
};

std::optional<CallSignature> call_signature(const QString &text, int line, int column);

// Both functions keep what they read of the top-level statements of the latest texts (by their
// text) and read again only the statements an edit changed. These read the whole text afresh and
// keep nothing: the answers the kept readings must always agree with.
std::optional<MemberCompletion> member_completion_uncached(const QString &text, int line, int column);
std::optional<CallSignature> call_signature_uncached(const QString &text, int line, int column);

// The public names (no leading "_") that the top level of a module's text binds: its functions,
// classes, assignments and imports, in character-code order. The text need not parse.
QStringList module_level_names(const QString &text);

} // namespace ostrel
