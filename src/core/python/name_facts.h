#pragma once
// Name facts: what the undefined-name check needs of a text's syntax tree, by Python's own scope
// rules. A companion of the parser bridge (parser_bridge.h): CPython parses the text on the
// interpreter the bridge started, and one walk turns the tree into plain C++ values; Python objects
// never leave it.
//
// Every scope Python makes (the module, each function and lambda, each class body, each
// comprehension) is one NameScope, and every use of a name is one NameUse in the scope Python
// looks it up in: a function's decorators, defaults and annotations belong to the scope around it,
// as do a class's bases and a comprehension's first iterable; a walrus target belongs to the
// nearest scope that is not a comprehension.
//
// Units: lines are 1-based; columns are 0-based UTF-16 units of the line, the end exclusive.
#include <QList>
#include <QSet>
#include <QString>

#include <vector>

namespace ostrel::python {

struct NameScope
{
    enum Kind { Module, Function, Class, Comprehension }; // a lambda is a Function
    Kind kind = Module;
    int parent = -1; // -1 for the module, which is always scope 0
};

struct NameUse
{
    enum Kind {
        Read,           // a name loaded
        Delete,         // the target of del
        Augmented,      // the target of `x += ...`: read first; binds nothing not bound before
        Bind,           // assigned, imported, defined, a parameter, an except or match capture
        AnnotationOnly, // `x: int` without a value: declares, binds nothing
        Declare,        // named by global or nonlocal
    };
    Kind kind = Read;
    QString id; // as Python reads it (NFKC)
    int scope = 0;
    int line = 0; // 0 for bindings without a place of their own (import aliases, except names)
    int start = 0;
    int end = 0;
    // Read: the name stands where a value goes (an argument, an operand, the right side of
    // an assignment, an element of a literal, a returned value, a subscript).
    bool value_position = false;
    // Read: inside the body of a try whose handlers catch NameError (in the same function).
    // Delete: under an if, while or conditional expression.
    bool guarded = false;
};

struct NameFacts
{
    bool parsed = false;
    QList<NameScope> scopes; // scopes[0] is the module
    QList<NameUse> uses;     // in the order of a depth-first walk of the tree
    // The file may bind names nobody can see: a star import, exec, an eval whose value is thrown
    // away (or of a text that binds), a write through globals(), locals() or vars(), or a
    // module-level __getattr__.
    bool star_import = false;
    bool dynamic_names = false;
    bool module_getattr = false;
};

// Parses text and gathers its facts; parsed is false when the text does not parse or the
// interpreter is unavailable.
NameFacts name_facts(const QString &text);

// The names every module sees without binding them: the interpreter's built-ins, and a
// built-in on Windows that portable code names under a guard.
const QSet<QString> &builtins_seen_everywhere();

// What the analysis keeps of one piece's facts (parse_pieces.h), in a compact form: each
// distinct name once, all of them in one string, each binding and each use a small record naming
// it by its index. Kept for every piece of a large file, the facts as name_facts() gives them (a
// string per use, every use) would cost several times the text; packed, a record takes a few
// bytes. A piece drops what can never
// change a finding whatever the other pieces hold:
// - a read guarded against NameError, and a guarded delete;
// - a read that a scope of the piece other than the module binds (or a built-in names), as the
//   undefined-name check finds it there before it would look at the module;
// - a binding made again of a name its scope has bound already, as the check binds each name once.
// The order of what is kept is the order of the walk, bindings and uses apart: the check takes a
// scope's names in the order first bound, and the findings come out in text order.
class CompactNameFacts
{
public:
    // With known_names, a name found there is kept as its index in it rather than once more
    // here (the names of the piece's packed tree, which list every name its facts hold); the
    // list must outlive these facts and not change.
    explicit CompactNameFacts(const NameFacts &facts, const QList<QString> *known_names = nullptr);
    CompactNameFacts(const CompactNameFacts &) = delete;
    CompactNameFacts &operator=(const CompactNameFacts &) = delete;

    bool parsed() const { return _parsed; }
    qsizetype scope_count() const { return qsizetype(_scopes.size()); }
    qsizetype use_count() const { return qsizetype(_binding_count) + qsizetype(_use_count); }

    // Appends these facts, of a piece that starts on line first_line of a text, to the facts of
    // the pieces before it: its module is the text's, its other scopes follow those there
    // already, its lines shift to the text's. With shift_line_1, the columns of the text's line 1
    // move right by one (a byte-order mark the piece was parsed without). The ids appended are
    // views of this object's names: valid while it is.
    void append_to(NameFacts &out, int first_line, bool shift_line_1 = false) const;

private:
    // Name i: known name i, or else the name i - (known names) of _name_chars, as a view.
    QString name(int i) const;

    bool _parsed = false;
    bool _star_import = false;
    bool _dynamic_names = false;
    bool _module_getattr = false;
    std::vector<NameScope> _scopes;        // _scopes[0] is the module
    const QList<QString> *_known = nullptr;
    int _known_count = 0;
    QString _name_chars;                   // the names not known, one after the other
    std::vector<quint32> _name_starts{0};  // where each name starts in _name_chars, and where the last ends
    // The bindings, then the uses, as runs of variable-length integers (name_facts.cpp).
    std::vector<unsigned char> _bytes;
    quint32 _binding_count = 0;
    quint32 _use_count = 0;
};

} // namespace ostrel::python
