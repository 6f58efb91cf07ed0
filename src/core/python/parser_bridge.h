#pragma once
// The parser bridge: CPython's own parser, embedded, turned into one plain C++ result.
//
// parse_python() hands the text to CPython (initialised once, on first use, with an isolated
// configuration that ignores the user's PYTHONHOME, PYTHONPATH and site files and installs no
// signal handlers) and returns either the syntax error or the facts of the tree that the
// diagnostics and the completion need. Python objects never leave the bridge.
//
// Units: lines are 1-based. Every column is in UTF-16 code units of its line as the text passed
// in holds it (the parser itself speaks UTF-8 bytes in the tree and code points in its errors).
// Lines end at "\n", "\r\n" or a lone "\r", as Python counts them.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel {

namespace python {

struct SyntaxErrorInfo
{
    enum Kind { Syntax, Indentation, Tab };
    Kind kind = Syntax;
    int line = 0;                  // 0 when the parser gave none
    int offset = 0;                // 1-based column of the first character; 0 when none
    std::optional<int> end_offset; // 1-based, just past the end; none when the parser gave 0 or -1
    int end_line = 0;              // the line end_offset counts on (it may lie after line); 0 when none
    QString message;               // the parser's message, without the location

    bool is_indentation_error() const { return kind != Syntax; }
};

// Function and class definitions. Indexes into ParseTree::definitions name the nearest
// enclosing definition of every fact; -1 stands for the module level.
struct Definition
{
    enum Kind { Function, AsyncFunction, Class };
    Kind kind = Function;
    QString name;
    int first_line = 0;
    // The last line as the parser gives it, or, when it gives none, the largest first line among
    // the nodes of the definition's subtree.
    int last_line = 0;
    int parent = -1;
    int depth = 0; // of the node in the tree; the module is 0
};

struct NameRef
{
    enum Context { Load, Store, Del };
    QString id;
    Context context = Load;
    int line = 0;
    int start = 0; // 0-based
    int end = 0;   // 0-based, exclusive
    int scope = -1;
    int depth = 0;
};

// A name bound by the tree other than through a name reference: parameters, import aliases,
// except-handler "as" names, global and nonlocal declarations, match captures and type
// parameters. For an import, name is what the statement binds: the alias, else the part of the
// dotted name before the first "." (or "*" for a star import).
struct Binding
{
    enum Kind { Parameter, Import, ExceptAs, Global, Nonlocal, MatchCapture, TypeParameter };
    Kind kind = Parameter;
    QString name;
    int scope = -1;
    int depth = 0;
};

struct ImportedName
{
    QString dotted_name;
    std::optional<QString> alias;
    int line = 0;
    int scope = -1;
    int depth = 0;
};

// The facts of one tree, every list in the order of a breadth-first walk from the root.
struct ParseTree
{
    QList<Definition> definitions;
    QList<NameRef> names;
    QList<Binding> bindings;
    QList<ImportedName> imports;
};

struct ParseResult
{
    enum Status { Parsed, Failed, Unavailable };
    // Parsed: tree holds the facts. Failed: error holds the syntax error; text that CPython
    // rejects before parsing (a NUL character, an unpaired surrogate) and failures of the parser
    // that are not syntax errors (RecursionError, MemoryError) come back this way too.
    // Unavailable: the embedded interpreter could not be started; unavailable_reason says why.
    Status status = Unavailable;
    std::optional<SyntaxErrorInfo> error;
    ParseTree tree;
    QString unavailable_reason;

    bool parsed() const { return status == Parsed; }
};

ParseResult parse_python(const QString &text);

struct NameFacts;

// The same, gathering as well, when the text parses, the facts the undefined-name check needs
// (name_facts.h) into names from the same tree: one parse serves both. Without want_tree the
// result's tree stays empty.
ParseResult parse_python(const QString &text, NameFacts *names, bool want_tree = true);

// True once the embedded interpreter runs; starts it on first call.
bool python_available(QString *reason = nullptr);

// Lets the embedded interpreter give back the memory a parse of a big text left behind: a full
// collection, which also empties the interpreter's lists of freed objects kept for reuse (a
// handful of those lists' objects otherwise keeps whole arenas of Python's memory resident), and
// then the pages of the interpreter's emptied pools of objects (all but each pool's first page,
// on Linux). Changes no result. Nothing before the interpreter runs.
void release_parse_memory();

// The names Python itself provides to every module without an import: the built-in functions,
// types, exceptions and constants of the embedded interpreter (dir(builtins)), the module
// attributes every file has (__file__ and the like) and the helpers the site module adds (exit,
// quit, help, ...). Empty when the interpreter is unavailable.
const QStringList &python_builtin_names();

} // namespace python

} // namespace ostrel
