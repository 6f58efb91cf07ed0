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
#include <QString>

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

} // namespace ostrel::python
