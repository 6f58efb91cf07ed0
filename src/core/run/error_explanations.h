#pragma once
// Explanations of the exception a run ended with, in a learner's words: one sentence composed by
// Ostrel (so that it can be translated) from the exception's kind and the facts around it. The
// facts come from one of two places: the traceback's text alone (any run), or the program's own
// process (the runner script sends them as plain data over the shell's channel: types, short
// reprs, lengths, never objects). Pure functions; the Output view shows the sentence.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ostrel {

// One value in the failing expression: how the program writes it, and what it held when that is
// known. Empty fields are unknown.
struct ValueFacts
{
    QString code; // as written ("age", "items", "\"Age: \"")
    QString type; // the type's name ("int", "str", "NoneType")
    QString repr; // its repr, cut short; only for plain values (numbers, texts, None, lists...)

    friend bool operator==(const ValueFacts &, const ValueFacts &) = default;
};

struct ErrorFacts
{
    QString type;    // the exception's class name: "TypeError"
    QString message; // what follows "TypeError: " (the first line of it)
    // The frame of the learner's own code where it happened: the last one in their files (else
    // the last frame), its 1-based line and function, and its source line as printed.
    QString path;
    int line = 0;
    QString function;
    QString source;
    QString expression; // the part of the source line the error is about; empty when unknown
    QString op;         // the operator of a failing binary operation ("+", "/")
    ValueFacts left, right; // a binary operation's operands
    ValueFacts object;      // what was called, subscripted, or had an attribute read
    ValueFacts index;       // the subscript (IndexError, KeyError)
    QString name;           // the name (NameError, UnboundLocalError) or attribute (AttributeError)
    // NameError: the names visible where it happened; AttributeError: the object's attributes.
    QStringList candidates;
    QStringList parameters; // TypeError of a call: the parameters of the function called
    qint64 length = -1;    // IndexError: the length of what was indexed; KeyError: how many keys
    QStringList keys;      // KeyError: the reprs of the first keys of the dictionary
    QString folder;        // the working folder the program ran in (FileNotFoundError)
    int depth = 0;         // RecursionError: how many calls of `function` were running
    int assignment_line = 0; // UnboundLocalError: the first line of the function that assigns `name`

    friend bool operator==(const ErrorFacts &, const ErrorFacts &) = default;
};

// The explanation of one error: the sentence, and the place it is about (path and line of the
// learner's frame; empty and 0 when unknown) for a link to it. `install` names the package to
// offer for a missing module (empty for none).
struct ErrorExplanation
{
    QString text;
    QString path;
    int line = 0;
    QString install;
};

// The facts of the traceback the output ends with (nothing but blank lines after its exception
// line); none when it does not end with one. A frame counts as the learner's when its file is
// `program` or lies in `folder` (outside installed packages); `folder` is also the working folder.
std::optional<ErrorFacts> error_facts_from_output(QStringView output, const QString &program, const QString &folder);

// The facts as the runner sends them (the "facts" object of its "error" message); none when a
// field is missing or of the wrong kind.
std::optional<ErrorFacts> error_facts_from_json(const QJsonObject &object);

// The explanation of an error; its text is empty for an error Ostrel has nothing to add to.
ErrorExplanation explain_error(const ErrorFacts &facts);

} // namespace ostrel
