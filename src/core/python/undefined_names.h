#pragma once
// The undefined-name check: names a text reads that nothing binds where Python would look for
// them, found before the program runs.
//
// Python's scope rules decide where a name may come from: the scope that reads it, the functions
// around it, the class body it stands in directly (not the methods in it; a comprehension in it
// does see it), the module's globals and the built-ins. The check does not follow the order of
// execution: a name bound anywhere in a scope counts as bound there, so `print(x)` above `x = 1`
// is not a finding. A file that may bind names nobody can see (a star import, exec, an eval whose
// value is thrown away, a write through globals(), locals() or vars(), a module-level __getattr__)
// gives no findings at all: a false finding is worse than a missed one. Names read inside a try
// whose handlers catch NameError are not findings either, nor are `del` targets under a condition.
//
// Units: lines are 1-based; columns 0-based UTF-16 units of the line, the end exclusive, the
// byte-order mark counted on line 1, as the editor positions them.
#include <QList>
#include <QString>

#include <vector>

namespace ostrel {

namespace python {
struct NameFacts;
}

struct UndefinedName
{
    int line = 0;
    int start = 0;
    int end = 0;
    QString name;       // as the text writes it
    QString best_match; // the visible name it most likely misspells; empty when none is close
    // The name stands where a value goes (an argument, an operand, the right side of "="): with
    // no close match, the writer may have meant the text itself.
    bool value_position = false;
    // The check of misspelt built-in names (diagnostics.h) reports this span as well: the name
    // is close to one of PYTHON_BUILTINS and bound nowhere in the file. A caller running both
    // checks drops these.
    bool builtin_typo = false;

    friend bool operator==(const UndefinedName &, const UndefinedName &) = default;
};

struct TokenizeResult;
struct PieceNames;

// The findings for a text, in text order; none when the text does not parse. The text is parsed
// by pieces of whole top-level statements (parse_pieces.h); the facts of the pieces of the last
// call on the same thread are reused where a piece did not change, which changes no result.
QList<UndefinedName> find_undefined_names(const QString &text);
// The same with the text's tokens made already (tokenize_python of the same text).
QList<UndefinedName> find_undefined_names(const QString &text, const TokenizeResult &tokens);
// The same from the name facts of the text's pieces, as parse_in_pieces() gave them for it
// (parse_pieces.h): nothing is parsed or looked up again.
QList<UndefinedName> find_undefined_names(const QString &text, const std::vector<PieceNames> &pieces);
// The same from facts gathered already (python::name_facts of the whole text), without pieces.
QList<UndefinedName> find_undefined_names(const QString &text, const python::NameFacts &facts);

// "Line N: 'name' is not defined.", with "Did you mean 'best'?" for a close match, or, for a name
// where a value goes, the advice to write it in quotes.
QString undefined_name_message(const UndefinedName &finding);
// The same without "Line N: ", as an Issue's message holds it.
QString undefined_name_description(const UndefinedName &finding);

} // namespace ostrel
