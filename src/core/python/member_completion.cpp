/*
 * Works out, from tokens alone, what type a Python expression has, and answers two editor
 * questions with it: which members fit after a dot, and which signature the call around the caret
 * has. A request goes through prepare(), which cuts the text into pieces, takes unchanged ones
 * from a process-wide cache, joins their tokens and then their scopes, blocks and bindings, and
 * finds the caret's token. An Analyzer then evaluates the expression before the dot or bracket
 * over that structure, following names to the bindings that can reach them. Results come from
 * generated member tables or from the classes and functions of the text itself. Doubt is carried
 * as an unknown type, and an unknown type ends in no answer rather than a guess.
 */
#include "core/python/member_completion.h"

#include "core/python/completion_list.h"
#include "core/python/module_attributes.h"
#include "core/python/python_words.h"
#include "core/python/text_digest.h"
#include "core/python/tokenizer.h"
#include "core/python/type_members.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace ostrel {

namespace {

// ---------------------------------------------------------------------------------------------
// Types

// A value's type as far as the code tells it. Instance and Class keys are the keys of the generated
// member tables ("str", "random.Random") or "user:<scope>" for the learner's classes; Function keys
// are callable keys ("len", "str.split") or "user:<scope>" for the learner's functions.
struct Type
{
    // Unknown comes first and is the default, so an empty Type, as the many plain "return {}"
    // give, means that nothing is known.
    enum Kind { Unknown, Instance, Class, Function, Module };
    Kind kind = Unknown;
    // For a Module this is the dotted module name, such as "os.path". It stays empty while the
    // kind is Unknown.
    QString key;
    std::vector<Type> args; // Instance: element types; Function: the receiver of a method

    // Looks at the kind alone: a list whose elements are unknown is still a known list, with args
    // empty.
    bool known() const { return kind != Unknown; }
    bool operator==(const Type &other) const
    {
        // Compares the arguments as well, through all levels. A list of int and a list without an
        // element type therefore differ: where "x = []" and "x = [1]" can both reach a use of x,
        // they do not agree and x is unknown there.
        return kind == other.kind && key == other.key && args == other.args;
    }
    static Type instance(const QString &key, std::vector<Type> args = {}) { return {Instance, key, std::move(args)}; }
};

bool is_instance_of(const Type &t, const char *key)
{
    // The type arguments are left out of the test, so a set of str passes for "set" as well.
    return t.kind == Type::Instance && t.key == QLatin1String(key);
}

Type arg_or_unknown(const Type &t, size_t i)
{
    // An index past the arguments is a normal case, such as the value type of a dict whose
    // contents are unknown, and gives an unknown type; callers need no check of their own.
    return i < t.args.size() ? t.args[i] : Type();
}

// What iterating over a value of the type gives.
Type element_type(const Type &t)
{
    // Classes, functions and modules are not iterated here; an instance is needed.
    if (t.kind != Type::Instance)
        return {};
    const QString &k = t.key;
    // A text file gives its lines, so both give str.
    if (k == u"str" || k == u"io.TextIOWrapper")
        return Type::instance(QStringLiteral("str"));
    if (k == u"range" || k == u"bytes")
        return Type::instance(QStringLiteral("int"));
    if (k == u"csv.reader")
        return Type::instance(QStringLiteral("list"), {Type::instance(QStringLiteral("str"))});
    // Both the key and the value type must be there. With a dict of str to int, items() is
    // dict_items[str,int] and each element is tuple[str,int], so in "for k, v in d.items()" k is
    // str and v is int.
    if (k == u"dict_items")
        return t.args.size() == 2 ? Type::instance(QStringLiteral("tuple"), t.args) : Type();
    // enumerate holds the element type of what it counts: over a list of str it gives
    // tuple[int,str].
    if (k == u"enumerate")
        return t.args.size() == 1 ? Type::instance(QStringLiteral("tuple"), {Type::instance(QStringLiteral("int")), t.args[0]})
                                  : Type();
    // The arguments of zip are element types already (see Analyzer::call), so together they are
    // the tuple that one step gives.
    if (k == u"zip")
        return t.args.empty() ? Type() : Type::instance(QStringLiteral("tuple"), t.args);
    if (k == u"tuple") {
        if (t.args.empty())
            return {};
        // A tuple has one type per place, so a loop variable has a type only when all places
        // agree: tuple[str,str,str] gives str, tuple[int,str] gives unknown.
        for (const Type &a : t.args) {
            if (!(a == t.args[0]))
                return {};
        }
        return t.args[0];
    }
    // Containers whose first type argument is what a loop over them gives. For the dict family
    // that is the key, since iterating over a mapping gives its keys.
    static const QSet<QString> first_arg = {
        QStringLiteral("list"), QStringLiteral("set"), QStringLiteral("frozenset"), QStringLiteral("dict"),
        QStringLiteral("dict_keys"), QStringLiteral("dict_values"), QStringLiteral("reversed"),
        QStringLiteral("filter"), QStringLiteral("collections.deque"), QStringLiteral("collections.Counter"),
        QStringLiteral("collections.defaultdict"), QStringLiteral("collections.OrderedDict")};
    if (first_arg.contains(k))
        return arg_or_unknown(t, 0);
    return {};
}

// Result types of the callables whose result type is fixed. A pattern is a type written as
// name[arg, ...], where "$n" is the receiver's n-th type argument, "%" the receiver itself, "@n"
// the element type of the n-th argument of the call, "#n" that argument's own type and "?" unknown.
const QHash<QString, QString> &return_patterns()
{
    // Filled on the first call and only read after that. C++ runs the initialiser of a function's
    // static once even when several threads arrive together, so requests on different threads can
    // share the table.
    static const QHash<QString, QString> patterns = [] {
        QHash<QString, QString> s;
        const auto add = [&s](std::initializer_list<const char *> keys, const char *pattern) {
            for (const char *key : keys)
                s.insert(QString::fromLatin1(key), QString::fromLatin1(pattern));
        };
        add({"input", "repr", "ascii", "chr", "format", "hex", "oct", "bin"}, "str");
        add({"len", "ord", "hash", "id", "round"}, "int");
        add({"isinstance", "issubclass", "callable", "hasattr", "any", "all"}, "bool");
        add({"abs"}, "#0");
        // "@0" is the element type of the first argument, not its own type: sorted() of a dict of
        // str to int is a list of str, as iterating over the dict gives its keys.
        add({"sorted"}, "list[@0]");
        add({"reversed"}, "reversed[@0]");
        add({"enumerate"}, "enumerate[@0]");
        add({"filter"}, "filter[@1]");
        // No places are given, so a later index or unpacking of the result is unknown while its
        // own members are still offered.
        add({"divmod"}, "tuple");
        // str
        add({"str.split", "str.rsplit", "str.splitlines"}, "list[str]");
        add({"str.strip", "str.lstrip", "str.rstrip", "str.lower", "str.upper", "str.title", "str.capitalize",
             "str.casefold", "str.replace", "str.join", "str.center", "str.ljust", "str.rjust", "str.zfill",
             "str.format", "str.format_map", "str.swapcase", "str.removeprefix", "str.removesuffix",
             "str.expandtabs", "str.translate"},
            "str");
        add({"str.find", "str.rfind", "str.index", "str.rindex", "str.count"}, "int");
        add({"str.startswith", "str.endswith", "str.isdigit", "str.isalpha", "str.isalnum", "str.isspace",
             "str.isupper", "str.islower", "str.isnumeric", "str.isdecimal", "str.istitle", "str.isidentifier",
             "str.isascii", "str.isprintable"},
            "bool");
        add({"str.encode"}, "bytes");
        // Three typed places let "head, sep, tail = s.partition(x)" give each of the names the
        // type str.
        add({"str.partition", "str.rpartition"}, "tuple[str,str,str]");
        add({"bytes.decode"}, "str");
        // list, tuple, dict, set
        add({"list.copy", "dict.copy", "set.copy", "set.union", "set.intersection", "set.difference",
             "set.symmetric_difference"},
            "%");
        // "$0" reads the receiver's own element type: pop() on a list of int gives int, and on a
        // list without an element type gives unknown.
        add({"list.pop"}, "$0");
        add({"list.index", "list.count", "tuple.index", "tuple.count"}, "int");
        add({"dict.keys"}, "dict_keys[$0]");
        add({"dict.values"}, "dict_values[$1]");
        // Both arguments are needed by element_type; parse_pattern drops the pair when either one
        // is unknown.
        add({"dict.items"}, "dict_items[$0,$1]");
        add({"int.bit_length", "int.bit_count"}, "int");
        add({"float.is_integer"}, "bool");
        // files
        add({"io.TextIOWrapper.read", "io.TextIOWrapper.readline"}, "str");
        add({"io.TextIOWrapper.readlines"}, "list[str]");
        add({"io.TextIOWrapper.write"}, "int");
        add({"io.BufferedReader.read"}, "bytes");
        // random
        add({"random.randint", "random.randrange", "random.getrandbits", "random.Random.randint",
             "random.Random.randrange", "random.Random.getrandbits"},
            "int");
        add({"random.random", "random.uniform", "random.gauss", "random.Random.random", "random.Random.uniform",
             "random.Random.gauss"},
            "float");
        // The element type of the argument: choice(["a", "b"]) gives str, and so does a choice
        // from a string.
        add({"random.choice", "random.Random.choice"}, "@0");
        add({"random.choices", "random.sample", "random.Random.choices", "random.Random.sample"}, "list[@0]");
        // math
        add({"math.sqrt", "math.sin", "math.cos", "math.tan", "math.asin", "math.acos", "math.atan", "math.atan2",
             "math.log", "math.log10", "math.log2", "math.exp", "math.pow", "math.fabs", "math.hypot",
             "math.radians", "math.degrees", "math.dist", "math.fsum"},
            "float");
        add({"math.floor", "math.ceil", "math.factorial", "math.gcd", "math.isqrt", "math.comb", "math.perm"},
            "int");
        // os, time, json, re, csv
        add({"os.getcwd", "os.path.join", "os.path.abspath", "os.path.basename", "os.path.dirname",
             "os.path.expanduser", "os.path.normpath", "os.path.realpath", "os.path.relpath"},
            "str");
        add({"os.listdir"}, "list[str]");
        add({"os.path.exists", "os.path.isfile", "os.path.isdir"}, "bool");
        add({"os.path.getsize"}, "int");
        add({"os.path.split", "os.path.splitext"}, "tuple[str,str]");
        add({"time.time", "time.perf_counter", "time.monotonic", "time.process_time"}, "float");
        add({"time.localtime", "time.gmtime"}, "time.struct_time");
        add({"time.strftime", "time.ctime", "time.asctime"}, "str");
        add({"json.dumps"}, "str");
        add({"re.compile"}, "re.Pattern");
        // No element type: what findall gives per match, strings or tuples, depends on the groups
        // in the pattern.
        add({"re.findall", "re.split", "re.Pattern.findall", "re.Pattern.split"}, "list");
        add({"re.sub", "re.escape", "re.Pattern.sub"}, "str");
        add({"csv.reader"}, "csv.reader");
        add({"csv.writer"}, "csv.writer");
        // datetime, pathlib, collections, turtle
        add({"datetime.date.today", "datetime.date.fromisoformat", "datetime.datetime.date"}, "datetime.date");
        add({"datetime.datetime.now", "datetime.datetime.today", "datetime.datetime.utcnow",
             "datetime.datetime.fromtimestamp", "datetime.datetime.strptime", "datetime.datetime.fromisoformat",
             "datetime.datetime.combine"},
            "datetime.datetime");
        add({"datetime.datetime.time"}, "datetime.time");
        add({"datetime.date.isoformat", "datetime.date.strftime", "datetime.datetime.isoformat",
             "datetime.datetime.strftime", "datetime.date.ctime", "datetime.datetime.ctime"},
            "str");
        add({"datetime.date.weekday", "datetime.date.isoweekday", "datetime.datetime.weekday",
             "datetime.datetime.isoweekday"},
            "int");
        // Gives the receiver's type back, so one pattern serves both date and datetime.
        add({"datetime.date.replace", "datetime.datetime.replace"}, "%");
        add({"datetime.timedelta.total_seconds", "datetime.datetime.timestamp"}, "float");
        add({"pathlib.Path.cwd", "pathlib.Path.home", "pathlib.Path.with_name", "pathlib.Path.with_suffix",
             "pathlib.Path.with_stem", "pathlib.Path.resolve", "pathlib.Path.absolute", "pathlib.Path.joinpath",
             "pathlib.Path.expanduser", "pathlib.Path.relative_to"},
            "pathlib.Path");
        add({"pathlib.Path.read_text", "pathlib.Path.as_posix"}, "str");
        add({"pathlib.Path.read_bytes"}, "bytes");
        add({"pathlib.Path.exists", "pathlib.Path.is_file", "pathlib.Path.is_dir"}, "bool");
        add({"collections.Counter.most_common"}, "list");
        add({"turtle.Turtle.clone"}, "%");
        add({"turtle.Turtle.getscreen", "turtle.Screen"}, "turtle.Screen");
        add({"turtle.Turtle.xcor", "turtle.Turtle.ycor", "turtle.Turtle.heading", "turtle.Turtle.distance"},
            "float");
        return s;
    }();
    return patterns;
}

// Module and instance attributes that are values, not callables.
Type attribute_value(const QString &key)
{
    static const QHash<QString, QString> values = {
        {QStringLiteral("datetime.date.year"), QStringLiteral("int")},
        {QStringLiteral("datetime.date.month"), QStringLiteral("int")},
        {QStringLiteral("datetime.date.day"), QStringLiteral("int")},
        {QStringLiteral("datetime.datetime.year"), QStringLiteral("int")},
        {QStringLiteral("datetime.datetime.month"), QStringLiteral("int")},
        {QStringLiteral("datetime.datetime.day"), QStringLiteral("int")},
        {QStringLiteral("datetime.datetime.hour"), QStringLiteral("int")},
        {QStringLiteral("datetime.datetime.minute"), QStringLiteral("int")},
        {QStringLiteral("datetime.datetime.second"), QStringLiteral("int")},
        {QStringLiteral("datetime.timedelta.days"), QStringLiteral("int")},
        {QStringLiteral("datetime.timedelta.seconds"), QStringLiteral("int")},
        {QStringLiteral("pathlib.Path.name"), QStringLiteral("str")},
        {QStringLiteral("pathlib.Path.stem"), QStringLiteral("str")},
        {QStringLiteral("pathlib.Path.suffix"), QStringLiteral("str")},
        {QStringLiteral("pathlib.Path.parent"), QStringLiteral("pathlib.Path")},
        {QStringLiteral("io.TextIOWrapper.name"), QStringLiteral("str")},
        {QStringLiteral("io.TextIOWrapper.mode"), QStringLiteral("str")},
        {QStringLiteral("math.pi"), QStringLiteral("float")},   {QStringLiteral("math.e"), QStringLiteral("float")},
        {QStringLiteral("math.tau"), QStringLiteral("float")},  {QStringLiteral("math.inf"), QStringLiteral("float")},
        {QStringLiteral("sys.argv"), QStringLiteral("list")},   {QStringLiteral("sys.path"), QStringLiteral("list")},
        {QStringLiteral("sys.version"), QStringLiteral("str")}, {QStringLiteral("sys.platform"), QStringLiteral("str")},
        {QStringLiteral("os.sep"), QStringLiteral("str")},      {QStringLiteral("os.name"), QStringLiteral("str")},
        {QStringLiteral("string.ascii_letters"), QStringLiteral("str")},
        {QStringLiteral("string.ascii_lowercase"), QStringLiteral("str")},
        {QStringLiteral("string.ascii_uppercase"), QStringLiteral("str")},
        {QStringLiteral("string.digits"), QStringLiteral("str")},
        {QStringLiteral("string.punctuation"), QStringLiteral("str")},
    };
    const auto it = values.constFind(key);
    // A key that is not listed is no error: most attributes are absent here, and unknown then
    // offers nothing.
    if (it == values.cend())
        return {};
    // The table holds bare type names, so the element type of these two lists is added here. A
    // loop over sys.argv thus gives str.
    if (key == u"sys.argv" || key == u"sys.path")
        return Type::instance(*it, {Type::instance(QStringLiteral("str"))});
    return Type::instance(*it);
}

// Classes reached as a module's attribute, by the key of their member table.
QString class_key(const QString &dotted)
{
    // Other names of classes that share one member table; the result is the key under which the
    // members are found.
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("turtle.Pen"), QStringLiteral("turtle.Turtle")},
        {QStringLiteral("turtle.RawTurtle"), QStringLiteral("turtle.Turtle")},
        {QStringLiteral("pathlib.PosixPath"), QStringLiteral("pathlib.Path")},
        {QStringLiteral("pathlib.WindowsPath"), QStringLiteral("pathlib.Path")},
    };
    if (const auto it = aliases.constFind(dotted); it != aliases.cend())
        return *it;
    // The generated tables decide what counts as a class: a dotted name they hold members for is
    // one. An empty result tells attribute() to try the name as a function, a submodule or a value
    // next.
    if (dotted.contains(u'.') && !type_member_names(dotted).isEmpty())
        return dotted;
    return {};
}

// The built-in classes a bare name stands for (unless the file binds the name).
bool is_builtin_class(const QString &name)
{
    // Python makes range, enumerate, zip and the like classes, not functions. Calling one
    // therefore goes through the class branch of Analyzer::call and gives an instance of it, and a
    // dot after the bare name offers the class's own members.
    static const QSet<QString> classes = {
        QStringLiteral("str"),  QStringLiteral("bytes"),     QStringLiteral("int"),       QStringLiteral("float"),
        QStringLiteral("complex"), QStringLiteral("bool"),   QStringLiteral("list"),      QStringLiteral("tuple"),
        QStringLiteral("dict"), QStringLiteral("set"),       QStringLiteral("frozenset"), QStringLiteral("range"),
        QStringLiteral("slice"), QStringLiteral("enumerate"), QStringLiteral("zip"),      QStringLiteral("map"),
        QStringLiteral("filter"), QStringLiteral("reversed")};
    return classes.contains(name);
}

// The members shown first for a type, most useful first.
const QStringList &favourite_members(const QString &key)
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("str"),
         {"split", "strip", "replace", "lower", "upper", "join", "startswith", "endswith", "find", "format", "count",
          "isdigit", "title", "capitalize", "lstrip", "rstrip", "splitlines", "index", "isalpha"}},
        {QStringLiteral("list"),
         {"append", "extend", "insert", "pop", "remove", "sort", "reverse", "index", "count", "copy", "clear"}},
        {QStringLiteral("dict"), {"get", "keys", "values", "items", "update", "pop", "setdefault", "copy", "clear"}},
        {QStringLiteral("set"),
         {"add", "remove", "discard", "update", "union", "intersection", "difference", "pop", "clear"}},
        {QStringLiteral("tuple"), {"count", "index"}},
        {QStringLiteral("int"), {"bit_length", "to_bytes"}},
        {QStringLiteral("float"), {"is_integer", "as_integer_ratio"}},
        {QStringLiteral("io.TextIOWrapper"),
         {"read", "readline", "readlines", "write", "writelines", "close", "seek"}},
        {QStringLiteral("turtle.Turtle"),
         {"forward", "backward", "left", "right", "penup", "pendown", "goto", "color", "pencolor", "fillcolor",
          "begin_fill", "end_fill", "circle", "speed", "shape", "hideturtle", "showturtle", "setheading", "pensize",
          "write", "dot", "stamp", "clear", "home"}},
        {QStringLiteral("turtle.Screen"),
         {"bgcolor", "title", "setup", "exitonclick", "mainloop", "onkey", "listen", "tracer", "update"}},
        {QStringLiteral("random.Random"),
         {"randint", "random", "choice", "shuffle", "uniform", "randrange", "sample", "seed", "choices"}},
        {QStringLiteral("datetime.date"),
         {"today", "year", "month", "day", "weekday", "isoformat", "strftime", "replace"}},
        {QStringLiteral("datetime.datetime"),
         {"now", "year", "month", "day", "hour", "minute", "second", "strftime", "date", "time", "isoformat",
          "replace", "timestamp"}},
        {QStringLiteral("pathlib.Path"),
         {"exists", "read_text", "write_text", "open", "name", "suffix", "stem", "parent", "is_file", "is_dir",
          "iterdir", "glob", "mkdir", "with_suffix", "resolve"}},
        {QStringLiteral("collections.Counter"), {"most_common", "update", "elements"}},
        {QStringLiteral("collections.deque"), {"append", "appendleft", "pop", "popleft", "extend", "rotate"}},
    };
    // Returned by reference for a key without a list, so it has to outlive the call.
    static const QStringList none;
    const auto it = table.constFind(key);
    return it == table.cend() ? none : *it;
}

// Favourites come first, in the order of their list, then all the rest by code point. For "tuple"
// with the names __add__, count and index the result is count, index, __add__.
QStringList ordered_members(const QString &key, QStringList names)
{
    const QStringList &favourites = favourite_members(key);
    QStringList out;
    // remove() succeeds only once per name. That one test skips favourites the type does not have,
    // keeps them from being listed again in the sorted part, and drops duplicates in names.
    QSet<QString> present(names.cbegin(), names.cend());
    for (const QString &name : favourites) {
        if (present.remove(name))
            out << name;
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return code_point_less(a, b); });
    for (const QString &name : names) {
        if (present.remove(name))
            out << name;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The structure of the text: scopes, blocks and the bindings of names, read from the tokens.

struct Scope
{
    // Scope 0 is the module, and the scopes refer to each other by index into Structure::scopes.
    enum Kind { Module, Function, Class };
    Kind kind = Module;
    QString name;
    int parent = -1;
    int header = -1;          // token of "def"/"class"
    int params_open = -1;     // "(" of a def or of a class's bases
    // The matching ")", or the end of the header when the text has not closed the bracket yet, so
    // a range up to it can be walked in either case.
    int params_close = -1;
    int returns = -1, returns_end = -1; // the return annotation's tokens
    int body_first = -1;      // first token of the body
    bool decorated = false;   // a decorator other than staticmethod/classmethod
    bool is_static = false, is_classmethod = false;
    // Static, class and otherwise decorated methods are listed as well. attribute() uses the list
    // to tell that a name is a method before it looks for the binding that defines it.
    QStringList methods;      // Class: the functions defined in its body
    int scope_index = 0;
    int body_block = -1;       // the block of the def's or class's own body
    bool has_yield = false;    // a generator: what a call gives is not what it returns
    bool ends_in_return = false; // the body's last statement is "return <value>"
};

// A run of tokens that is executed or skipped as a unit. Blocks form a tree through parent with
// the module as block 0, and name_type() uses the tree to tell a binding that each path to a use
// passes from one that may have been skipped.
struct Block
{
    int parent = -1;
    int scope = 0;
    // The body may run again, so a binding further down in it can reach a use further up.
    bool loop = false;
    int header = -1; // first token of the statement that opens it; -1 for a scope's body
    // Holds -1 from open_block() until the body is found; block_at() passes over such a block.
    int first = 0;   // first token
    int end = 0;     // just past the last token
};

// One place that changes what a name stands for. Kind Unknown is used on purpose for places whose
// value is not worked out, such as del, except and starred targets: a lookup they reach is then
// unknown instead of keeping the type of an older value.
struct Binding
{
    enum Kind { Value, Annotated, ForTarget, WithAs, Parameter, Def, Class, Import, ImportFrom, Aug, Unknown };
    Kind kind = Unknown;
    QString name;
    int scope = 0;
    int block = 0;      // where it takes effect: every later point of this block sees it
    int pos = 0;        // the token after which it takes effect
    int a = -1, b = -1; // the value (or iterable, context, default) tokens
    int ann_a = -1, ann_b = -1;
    // For a Parameter it holds one number, its position among the named parameters, which is how
    // the first one of a method is recognised.
    std::vector<int> path; // element indexes into a tuple target
    // For a Parameter it holds the star or double star in front of the name, and is empty without
    // one.
    QString op;            // Aug: the operator; Import/ImportFrom: the module or dotted name
    // A Parameter stores the scope of its own function here too, where its type is worked out from
    // the header.
    int target_scope = -1; // Def/Class: the scope it creates
};

// What is read from a text. The tables refer to each other and to the tokens by index and not by
// pointer, so that the tables of separate pieces can be shifted and joined (assemble_structure).
// Token positions count in toks, not in tokens_result.tokens.
struct Structure
{
    TokenizeResult tokens_result;
    std::vector<int> toks; // indexes into tokens_result.tokens, without comments and NL
    std::vector<Scope> scopes;
    std::vector<Block> blocks;
    std::vector<Binding> bindings;
    QHash<QString, std::vector<int>> by_name;             // name -> bindings
    QHash<int, QHash<QString, std::vector<int>>> self_attrs; // class scope -> attribute -> bindings
    // Names in a global or nonlocal statement anywhere in the text. A function may rebind them
    // whenever it runs, so name_type() gives no type for them in any scope.
    QSet<QString> declared_global;
    struct Return
    {
        int scope, a, b;
    };
    std::vector<Return> returns; // "return <value>" statements

    // Does not check its range, unlike text() and type() below, which give an empty view and
    // ENDMARKER outside the tokens. Through those two, the code can look at i - 1 or i + 1 at
    // either end of the text without a test of its own.
    const Token &tok(int i) const { return tokens_result.tokens[toks[size_t(i)]]; }
    int size() const { return int(toks.size()); }
    QStringView text(int i) const { return i >= 0 && i < size() ? tokens_result.text(tok(i)) : QStringView(); }
    TokenType type(int i) const { return i >= 0 && i < size() ? tok(i).type : TokenType::ENDMARKER; }
    bool is(int i, QStringView s) const { return text(i) == s; }
    bool is_op(int i, QStringView s) const { return type(i) == TokenType::OP && text(i) == s; }
    bool is_name(int i) const { return type(i) == TokenType::NAME && !is_python_keyword(text(i)); }
};

// The letters before a string literal's first quote: "b", "rb", "f"...
QStringView string_prefix(QStringView literal)
{
    // Stops at either kind of quote. For rb"x" the result is the first two letters, and for a
    // literal that starts with its quote it is empty.
    qsizetype q = 0;
    while (q < literal.size() && literal[q] != u'\'' && literal[q] != u'"')
        ++q;
    return literal.left(q);
}

bool is_open(QStringView s) { return s == u"(" || s == u"[" || s == u"{"; }
bool is_close(QStringView s) { return s == u")" || s == u"]" || s == u"}"; }

// Where a scan of the tokens may go: to the end of its range, or also no further than the end
// of the logical line and the close of a bracket opened before it starts.
enum class Reach { Range, Line };

// Walks tokens [a, b) counting the brackets opened on the way, and offers at_top each token that
// is no bracket and stands outside all of them. Returns the first token at_top accepts; when it
// accepts none, -1 for Reach::Range and where the scan stopped for Reach::Line.
template <typename AtTop>
int scan_top_level(const Structure &s, int a, int b, AtTop at_top, Reach reach = Reach::Range)
{
    const bool line = reach == Reach::Line;
    int depth = 0;
    for (int i = a; i < b; ++i) {
        if (line && s.type(i) == TokenType::NEWLINE)
            return i;
        if (s.type(i) == TokenType::OP) {
            const QStringView t = s.text(i);
            if (is_open(t)) {
                ++depth;
                continue;
            }
            if (is_close(t)) {
                // The close of a bracket opened before the scan began. This is what ends a search
                // inside a comprehension at the comprehension's own bracket.
                if (--depth < 0 && line)
                    return i;
                continue;
            }
        }
        if (depth == 0 && at_top(i))
            return i;
    }
    // The line scan returns a place even when nothing was accepted, so its caller can test the
    // token there. a may already lie past b, and the result must not fall behind the start.
    return line ? std::max(a, b) : -1;
}

// The first operator or keyword op in [a, b) outside brackets, or -1.
int top_level_token(const Structure &s, int a, int b, QStringView op)
{
    return scan_top_level(s, a, b, [&](int i) {
        return (s.type(i) == TokenType::OP || s.type(i) == TokenType::NAME) && s.text(i) == op;
    });
}

// The end of the comma-separated item that starts in front of b: its top-level "," or b.
int item_end(const Structure &s, int p, int b)
{
    // With "(1, 2), x" the comma inside the brackets is passed over and the one after them ends
    // the item. Callers go on at the result plus one, which steps over the comma or out of the
    // range.
    const int comma = top_level_token(s, p, b, u",");
    return comma < 0 ? b : comma;
}

// The bracket that closes the one at open, or b when none does before b.
int matching_close(const Structure &s, int open, int b)
{
    // The token at open must itself be a bracket, as it raises the count to 1. The three kinds of
    // bracket are counted alike; a "]" closes a "(" here.
    int depth = 0;
    for (int i = open; i < b; ++i) {
        if (s.type(i) != TokenType::OP)
            continue;
        if (is_open(s.text(i)))
            ++depth;
        else if (is_close(s.text(i)) && --depth == 0)
            return i;
    }
    return b;
}

// Fills the scopes, blocks and bindings of a Structure in one pass over its tokens, which must be
// there already. Each logical line is handed to logical_line(), and the stack of blocks tells
// where in the program that line stands. It is meant for a structure with empty tables, since
// indexes are taken from their sizes.
class StructureBuilder
{
public:
    explicit StructureBuilder(Structure &s) : _s(s) {}

    void build()
    {
        Scope module;
        _s.scopes.push_back(module);
        // Scope 0 and block 0 must be the first entries: the rest of the code takes index 0 for
        // the module without looking it up.
        _s.blocks.push_back({-1, 0, false, -1, 0, _s.size()});
        _block_stack.push_back(0);
        int i = 0;
        const int n = _s.size();
        while (i < n) {
            const TokenType t = _s.type(i);
            if (t == TokenType::INDENT) {
                // The header read just before left its block waiting in _pending; its body starts
                // behind the INDENT.
                if (_pending >= 0) {
                    _s.blocks[size_t(_pending)].first = i + 1;
                    _block_stack.push_back(_pending);
                    _pending = -1;
                } else {
                    // An indent without a header (a stray one): one more block of the same scope.
                    const int cur = _block_stack.back();
                    _s.blocks.push_back({cur, _s.blocks[size_t(cur)].scope, false, -1, i + 1, n});
                    _block_stack.push_back(int(_s.blocks.size()) - 1);
                }
                ++i;
                continue;
            }
            if (t == TokenType::DEDENT) {
                // The module's block stays at the bottom of the stack, so a surplus DEDENT cannot
                // empty it and cur_block() has something to return.
                if (_block_stack.size() > 1) {
                    _s.blocks[size_t(_block_stack.back())].end = i;
                    _block_stack.pop_back();
                }
                ++i;
                continue;
            }
            if (t == TokenType::NEWLINE || t == TokenType::ENDMARKER) {
                ++i;
                continue;
            }
            int e = i;
            int depth = 0;
            while (e < n) {
                const TokenType te = _s.type(e);
                // A line end counts outside brackets, so a call written over several lines is one
                // logical line. With a bracket left open the walk may run to the end of the
                // tokens.
                if (depth == 0 && (te == TokenType::NEWLINE || te == TokenType::ENDMARKER))
                    break;
                if (te == TokenType::OP) {
                    if (is_open(_s.text(e)))
                        ++depth;
                    else if (is_close(_s.text(e)) && depth > 0)
                        --depth;
                }
                ++e;
            }
            _pending = -1; // a header not followed by an indented body opens nothing
            // May set _pending again, for the INDENT that comes next.
            logical_line(i, e);
            i = e + 1;
        }
        // Blocks still open when the tokens run out, as after a tokenizer failure without the
        // closing DEDENTs, reach to the end.
        while (_block_stack.size() > 1) {
            _s.blocks[size_t(_block_stack.back())].end = n;
            _block_stack.pop_back();
        }
    }

    // A decorator line at the end waits for the definition it decorates.
    bool decorator_waiting() const { return _static || _classmethod || _decorated; }

private:
    int cur_block() const { return _block_stack.back(); }
    // The scope follows from the block, so pushing a function's block is enough to have new
    // bindings land in that function.
    int cur_scope() const { return _s.blocks[size_t(cur_block())].scope; }

    int find_top(int a, int b, QStringView op) const { return top_level_token(_s, a, b, op); }

    int matching_close(int open, int b) const { return ostrel::matching_close(_s, open, b); }

    // The ":" that ends a compound statement's header (lambdas before it take their own).
    int header_colon(int a, int b) const
    {
        // In "while lambda: 0:" the first colon uses up the count of the lambda and the second one
        // is returned. Colons of slices and dict displays stand inside brackets and are not
        // offered by the scan. The result is -1 while the colon has not been typed.
        int lambdas = 0;
        return scan_top_level(_s, a, b, [&](int i) {
            if (_s.is_op(i, u":")) {
                if (lambdas == 0)
                    return true;
                --lambdas;
            } else if (_s.text(i) == u"lambda") {
                ++lambdas;
            }
            return false;
        });
    }

    int add_binding(Binding b)
    {
        // The scope is that of the block on top of the stack, whatever the caller set. A negative
        // block asks for that block too, and a block named by the caller is kept, as for a loop
        // target that belongs to the loop's body.
        b.scope = cur_scope();
        if (b.block < 0)
            b.block = cur_block();
        _s.bindings.push_back(b);
        const int index = int(_s.bindings.size()) - 1;
        _s.by_name[b.name].push_back(index);
        return index;
    }

    int open_block(bool loop, int header, int scope)
    {
        // The end is set to the end of the text until a DEDENT or the end of a one-line body
        // corrects it. The vector may move here, so no reference to a block may be held across
        // this call.
        _s.blocks.push_back({cur_block(), scope, loop, header, -1, _s.size()});
        return int(_s.blocks.size()) - 1;
    }

    // A header's body: on the following indented lines, or after the colon on the same line.
    void body(int block, int colon, int e)
    {
        // A header still being typed: its block stays without a body and holds no token.
        if (colon < 0)
            return;
        // A body on the header's own line, as in "if x: y = 1". The block is pushed around the
        // statements so that y is bound inside it, where it may have been skipped.
        if (colon + 1 < e) {
            _s.blocks[size_t(block)].first = colon + 1;
            _s.blocks[size_t(block)].end = e;
            _block_stack.push_back(block);
            simple_statements(colon + 1, e);
            _block_stack.pop_back();
        } else {
            _pending = block;
        }
    }

    void walrus(int a, int b)
    {
        // Looks inside brackets as well, because ":=" is mostly written there. The name gets no
        // type, so a use it reaches is unknown rather than keeping the type of an earlier value.
        for (int i = a + 1; i < b; ++i) {
            if (_s.is_op(i, u":=") && _s.is_name(i - 1)) {
                Binding bd;
                bd.kind = Binding::Unknown;
                bd.name = _s.text(i - 1).toString();
                bd.pos = i;
                add_binding(bd);
            }
        }
    }

    void logical_line(int a, int e)
    {
        walrus(a, e);
        // Used up to the search for yield only. definition() adds to the scopes, which may move
        // the vector and leave this reference dangling.
        Scope &scope = _s.scopes[size_t(cur_scope())];
        // Each line at the body's own level clears the mark and a "return value" there sets it
        // again, so after the last line it tells how the body ends. A body of "if a: return 1"
        // alone leaves it false; with "return 2" on the line after, it is true.
        if (scope.body_block == cur_block())
            scope.ends_in_return = false;
        for (int i = a; i < e; ++i) {
            if (_s.type(i) == TokenType::NAME && _s.text(i) == u"yield")
                scope.has_yield = true;
        }
        const QStringView first = _s.text(a);
        if (_s.is_op(a, u"@")) {
            // Decorators: staticmethod and classmethod change what the method's first parameter is.
            const QStringView name = _s.text(a + 1);
            // The flags stay set until the next def or class takes them, so several decorators
            // above one method add up.
            if (name == u"staticmethod")
                _static = true;
            else if (name == u"classmethod")
                _classmethod = true;
            else
                _decorated = true;
            return;
        }
        int k = a;
        if (first == u"async")
            ++k;
        const QStringView kw = _s.text(k);
        if (_s.type(k) == TokenType::NAME && (kw == u"def" || kw == u"class")) {
            definition(k, e, kw == u"class");
            return;
        }
        // A decorator counts for a definition on the next logical line; any other line drops it.
        _static = _classmethod = _decorated = false;
        if (_s.type(k) != TokenType::NAME) {
            simple_statements(a, e);
            return;
        }
        if (kw == u"for") {
            const int colon = header_colon(k, e);
            // Searched in front of the colon at bracket depth 0, so an "in" inside a bracketed
            // target or iterable is not taken for the loop's own.
            const int in = find_top(k + 1, colon < 0 ? e : colon, u"in");
            const int block = open_block(true, a, cur_scope());
            if (in > 0) {
                // The target belongs to the loop's block, not to the one around it. After "x = 1"
                // and "for x in names: ..." the loop may not have run, so a use of x below it sees
                // both bindings, and with int and str they do not agree.
                targets(k + 1, in, Binding::ForTarget, in + 1, colon < 0 ? e : colon, {}, block, colon < 0 ? e : colon);
            }
            body(block, colon, e);
        } else if (kw == u"while") {
            body(open_block(true, a, cur_scope()), header_colon(k, e), e);
        } else if (kw == u"with") {
            const int colon = header_colon(k, e);
            const int end = colon < 0 ? e : colon;
            int item = k + 1;
            // The bracket must close right before the colon to be one around all the items; in
            // "with (a) as f:" it belongs to the first item and stays.
            if (_s.is_op(item, u"(") && matching_close(item, end) == end - 1) {
                ++item; // parenthesised items
            }
            for (int p = item; p < end;) {
                const int q = item_end(_s, p, end);
                const int as = find_top(p, q, u"as");
                // A plain name takes the context expression in front of "as" as its value; whether
                // that gives a type is decided in binding_value().
                if (as > 0 && _s.is_name(as + 1)) {
                    Binding bd;
                    bd.kind = Binding::WithAs;
                    bd.name = _s.text(as + 1).toString();
                    bd.a = p;
                    bd.b = as;
                    bd.pos = end;
                    add_binding(bd);
                } else if (as > 0) {
                    // A tuple or a bracketed list of targets: the names are bound, with no type.
                    targets(as + 1, q, Binding::Unknown, -1, -1, {}, -1, end);
                }
                p = q + 1;
            }
            body(open_block(false, a, cur_scope()), colon, e);
        } else if (kw == u"except") {
            const int colon = header_colon(k, e);
            const int block = open_block(false, a, cur_scope());
            // The caught exception's name keeps the default kind Unknown: it hides an outer
            // variable of that name inside the handler but offers no members.
            const int as = find_top(k, colon < 0 ? e : colon, u"as");
            if (as > 0 && _s.is_name(as + 1)) {
                Binding bd;
                bd.name = _s.text(as + 1).toString();
                bd.block = block;
                bd.pos = colon;
                add_binding(bd);
            }
            body(block, colon, e);
        } else if (kw == u"case" || kw == u"match") {
            const int colon = header_colon(k, e);
            const int block = open_block(false, a, cur_scope());
            if (kw == u"case") {
                for (int i = k + 1; i < (colon < 0 ? e : colon); ++i) {
                    // In "case Point(x, y):" x and y are bound and Point, with a bracket behind
                    // it, is not. Names beside a dot, as in Color.RED, are values to compare with.
                    if (_s.is_name(i) && !_s.is_op(i + 1, u"(") && !_s.is_op(i + 1, u".") && !_s.is_op(i - 1, u".")) {
                        Binding bd;
                        bd.name = _s.text(i).toString();
                        bd.block = block;
                        bd.pos = colon;
                        add_binding(bd);
                    }
                }
            }
            body(block, colon, e);
        } else if (kw == u"if" || kw == u"elif" || kw == u"else" || kw == u"try" || kw == u"finally") {
            body(open_block(false, a, cur_scope()), header_colon(k, e), e);
        } else {
            simple_statements(a, e);
        }
    }

    // Reads a def or class header: a new scope, a binding of its name in the scope around it, then
    // the body's block with the parameters. The name is bound before that block is entered, so
    // that it belongs to the outer scope.
    void definition(int k, int e, bool is_class)
    {
        Scope sc;
        sc.kind = is_class ? Scope::Class : Scope::Function;
        sc.parent = cur_scope();
        sc.header = k;
        sc.name = _s.text(k + 1).toString();
        sc.decorated = _decorated;
        sc.is_static = _static;
        sc.is_classmethod = _classmethod;
        // Cleared before the body is read, so that a definition inside it does not inherit the
        // decorators.
        _static = _classmethod = _decorated = false;
        const int colon = header_colon(k, e);
        const int end = colon < 0 ? e : colon;
        int p = k + 2;
        if (_s.is_op(p, u"[")) // type parameters
            p = matching_close(p, end) + 1;
        if (_s.is_op(p, u"(")) {
            sc.params_open = p;
            sc.params_close = matching_close(p, end);
            p = sc.params_close + 1;
        }
        if (_s.is_op(p, u"->")) {
            sc.returns = p + 1;
            sc.returns_end = end;
        }
        // Comes out as 0 when the header has no colon, as colon is -1 then; assemble_structure()
        // keeps that value apart from real positions.
        sc.body_first = colon + 1;
        const int scope = int(_s.scopes.size());
        sc.scope_index = scope;
        // The list of methods is extended before push_back(), and through an index, since adding
        // the scope may move the vector.
        if (_s.scopes[size_t(sc.parent)].kind == Scope::Class && !is_class)
            _s.scopes[size_t(sc.parent)].methods << sc.name;
        _s.scopes.push_back(sc);

        Binding bd;
        bd.kind = (is_class ? Binding::Class : Binding::Def);
        // A decorator may replace the function or class with anything, so the name is bound
        // without a type. Staticmethod and classmethod do not set this flag.
        if (sc.decorated)
            bd.kind = Binding::Unknown;
        bd.name = sc.name;
        bd.pos = end;
        bd.target_scope = scope;
        // While "def" has just been typed there is no name to bind, yet the scope and its block
        // are still made.
        if (_s.is_name(k + 1))
            add_binding(bd);

        const int block = open_block(false, -1, scope);
        _s.scopes[size_t(scope)].body_block = block;
        // Parameters come before the body, in the body's own block, so each statement of the body
        // sees them as bound earlier.
        if (!is_class && sc.params_open >= 0)
            parameters(scope, block, sc.params_open, sc.params_close, end);
        body(block, colon, e);
    }

    void parameters(int scope, int block, int open, int close, int pos)
    {
        // The parameters belong to the function's own scope.
        _block_stack.push_back(block);
        int index = 0;
        for (int p = open + 1; p < close;) {
            const int q = item_end(_s, p, close);
            int name = p;
            // A lone "*" or a "/" leaves no name behind it: it binds nothing and does not count as
            // a position.
            while (name < q && (_s.is_op(name, u"*") || _s.is_op(name, u"**")))
                ++name;
            if (name < q && _s.is_name(name)) {
                Binding bd;
                bd.kind = Binding::Parameter;
                bd.name = _s.text(name).toString();
                bd.block = block;
                bd.pos = pos;
                bd.target_scope = scope;
                bd.op = name > p ? _s.text(p).toString() : QString();
                if (_s.is_op(name + 1, u":")) {
                    bd.ann_a = name + 2;
                    // The annotation ends in front of a default value: in "n: int = 3" it is the
                    // one token int.
                    const int eq = find_top(name + 2, q, u"=");
                    bd.ann_b = eq < 0 ? q : eq;
                }
                // In "def f(self, *args, key)" the positions are 0, 1 and 2.
                bd.path = {index};
                add_binding(bd);
                ++index;
            }
            p = q + 1;
        }
        _block_stack.pop_back();
    }

    void simple_statements(int a, int e)
    {
        for (int p = a; p < e;) {
            // A semicolon inside brackets cannot split a statement, and the last statement has
            // none behind it.
            int q = find_top(p, e, u";");
            if (q < 0)
                q = e;
            simple_statement(p, q);
            p = q + 1;
        }
    }

    void simple_statement(int a, int e)
    {
        const QStringView first = _s.text(a);
        if (_s.type(a) == TokenType::NAME) {
            if (first == u"import") {
                for (int p = a + 1; p < e;) {
                    const int q = item_end(_s, p, e);
                    const int as = find_top(p, q, u"as");
                    QString dotted;
                    for (int i = p; i < (as < 0 ? q : as); ++i)
                        dotted += _s.text(i);
                    Binding bd;
                    bd.kind = Binding::Import;
                    bd.pos = e;
                    if (as > 0) {
                        bd.name = _s.text(as + 1).toString();
                        bd.op = dotted;
                    } else {
                        // "import os.path" binds the name os to the module os, while "import
                        // os.path as p" binds p to os.path itself.
                        bd.name = dotted.section(u'.', 0, 0);
                        bd.op = bd.name;
                    }
                    if (!bd.name.isEmpty())
                        add_binding(bd);
                    p = q + 1;
                }
                return;
            }
            if (first == u"from") {
                const int imp = find_top(a, e, u"import");
                if (imp < 0)
                    return;
                QString module;
                for (int i = a + 1; i < imp; ++i)
                    module += _s.text(i);
                int p = imp + 1;
                int end = e;
                // A bracketed list of names; when its bracket is still open the list runs to the
                // end of the statement.
                if (_s.is_op(p, u"(")) {
                    ++p;
                    end = matching_close(p - 1, e);
                }
                while (p < end) {
                    const int q = item_end(_s, p, end);
                    const int as = find_top(p, q, u"as");
                    Binding bd;
                    // A relative import names a file of the learner's own, which is not read here,
                    // so the name is bound without a type.
                    bd.kind = module.startsWith(u'.') ? Binding::Unknown : Binding::ImportFrom;
                    bd.pos = e;
                    bd.name = _s.text(as > 0 ? as + 1 : p).toString();
                    bd.op = module + u'.' + _s.text(p).toString();
                    // The star of "from m import *" is no name, so such an import binds nothing.
                    // Names it would bring in are then looked up as built-ins.
                    if (_s.is_name(as > 0 ? as + 1 : p))
                        add_binding(bd);
                    p = q + 1;
                }
                return;
            }
            if (first == u"global" || first == u"nonlocal") {
                for (int i = a + 1; i < e; ++i) {
                    if (_s.is_name(i))
                        _s.declared_global.insert(_s.text(i).toString());
                }
                return;
            }
            if (first == u"return") {
                if (a + 1 < e) {
                    _s.returns.push_back({cur_scope(), a + 1, e});
                    Scope &scope = _s.scopes[size_t(cur_scope())];
                    // A return inside an if or a loop may be passed by; only one at the body's own
                    // level shows that the function ends with a value.
                    if (scope.body_block == cur_block())
                        scope.ends_in_return = true;
                }
                return;
            }
            if (first == u"del") {
                // After del the name holds nothing, so it is bound without a type and hides the
                // value it had.
                targets(a + 1, e, Binding::Unknown, -1, -1, {}, -1, e);
                return;
            }
            if (is_python_keyword(first))
                return;
        }
        // Assignments: targets = ... = value; augmented; annotated.
        std::vector<int> eqs;
        int aug = -1;
        int depth = 0;
        int lambdas = 0;
        int colon = -1;
        for (int i = a; i < e; ++i) {
            const QStringView t = _s.text(i);
            // From a lambda at depth 0 on, "=" and ":" belong to its parameters and body. In "f =
            // lambda a=1: a" just the first "=" is an assignment.
            if (_s.type(i) == TokenType::NAME && t == u"lambda" && depth == 0)
                ++lambdas;
            if (_s.type(i) != TokenType::OP)
                continue;
            if (is_open(t))
                ++depth;
            else if (is_close(t))
                --depth;
            else if (depth == 0 && lambdas == 0) {
                if (t == u"=")
                    eqs.push_back(i);
                else if (t == u":" && colon < 0 && eqs.empty())
                    colon = i;
                else if (t.size() >= 2 && t.endsWith(u'=') && t != u"==" && t != u"!=" && t != u"<=" && t != u">="
                         && aug < 0 && eqs.empty())
                    aug = i;
            }
        }
        if (aug >= 0) {
            Binding bd;
            bd.kind = Binding::Aug;
            // The operator without its "=", as binop() takes it: "+=" becomes "+".
            bd.op = _s.text(aug).chopped(1).toString();
            bd.a = aug + 1;
            bd.b = e;
            bd.pos = e;
            simple_target(a, aug, bd);
            return;
        }
        if (colon >= 0) {
            // name: annotation [= value]
            Binding bd;
            // The annotation gives the type even when a value follows; the value's tokens are
            // noted but not evaluated for it.
            bd.kind = Binding::Annotated;
            bd.ann_a = colon + 1;
            bd.ann_b = eqs.empty() ? e : eqs.front();
            if (!eqs.empty()) {
                bd.a = eqs.front() + 1;
                bd.b = e;
            }
            bd.pos = e;
            simple_target(a, colon, bd);
            return;
        }
        if (eqs.empty())
            return;
        // Each target of a chain gets the last expression. With "a = b = 3" as tokens 0 to 4 the
        // operators are at 1 and 3, the value starts at 4, and the targets are token 0 and token
        // 2.
        const int value_a = eqs.back() + 1;
        int start = a;
        for (const int eq : eqs) {
            targets(start, eq, Binding::Value, value_a, e, {}, -1, e);
            start = eq + 1;
        }
    }

    // Binds the target that runs from a to the operator at op when it is a name or `self.name`.
    void simple_target(int a, int op, Binding bd)
    {
        // The length picks the form: one token is a name, three can be "self.name". Longer
        // targets, such as a subscript, bind nothing.
        if (op == a + 1 && _s.is_name(a)) {
            bd.name = _s.text(a).toString();
            add_binding(bd);
        } else if (op == a + 3) {
            self_attribute(a, bd);
        }
    }

    // `self.name` at a, inside a method: an attribute of the method's class.
    void self_attribute(int a, Binding bd)
    {
        const int scope = cur_scope();
        const Scope &sc = _s.scopes[size_t(scope)];
        // The statement must stand directly in a method: a function nested inside the method has a
        // function as its parent and is left out, and so are static and class methods, whose first
        // parameter is no instance.
        if (sc.kind != Scope::Function || sc.parent < 0 || _s.scopes[size_t(sc.parent)].kind != Scope::Class
            || sc.is_static || sc.is_classmethod || sc.params_open < 0)
            return;
        // Compares with the method's own first parameter, so a method that calls it something
        // other than self works as well.
        if (!_s.is_name(sc.params_open + 1) || _s.text(sc.params_open + 1) != _s.text(a) || !_s.is_op(a + 1, u".")
            || !_s.is_name(a + 2))
            return;
        bd.name = _s.text(a + 2).toString();
        bd.scope = scope;
        bd.block = cur_block();
        // Stored without add_binding(), because an attribute must not enter by_name: a plain name
        // spelt the same way is another variable.
        _s.bindings.push_back(bd);
        _s.self_attrs[sc.parent][bd.name].push_back(int(_s.bindings.size()) - 1);
    }

    void targets(int a, int b, Binding::Kind kind, int va, int vb, std::vector<int> path, int block, int pos)
    {
        // Takes off brackets around the whole target, as in "(a, b) = v" or "[a, b] = v". The test
        // that the first bracket closes at the last token keeps "(a), (b)" whole.
        while (b - a >= 2 && (_s.is_op(a, u"(") || _s.is_op(a, u"[")) && matching_close(a, b) == b - 1) {
            ++a;
            --b;
        }
        if (a >= b)
            return;
        const int comma = find_top(a, b, u",");
        if (comma < 0) {
            if (b == a + 1 && _s.is_name(a)) {
                Binding bd;
                bd.kind = kind;
                bd.name = _s.text(a).toString();
                bd.a = va;
                bd.b = vb;
                bd.path = path;
                bd.block = block;
                bd.pos = pos;
                add_binding(bd);
            } else if (b == a + 2 && _s.is_op(a, u"*") && _s.is_name(a + 1)) {
                targets(a + 1, b, Binding::Unknown, -1, -1, {}, block, pos);
            } else if (b == a + 3 && kind == Binding::Value) {
                // Three tokens that may be "self.name"; self_attribute() checks that they are.
                // This is done for assignments and not for loop targets.
                Binding bd;
                bd.kind = kind;
                bd.a = va;
                bd.b = vb;
                bd.path = path;
                bd.pos = pos;
                self_attribute(a, bd);
            }
            return;
        }
        int index = 0;
        for (int p = a; p < b; ++index) {
            const int q = item_end(_s, p, b);
            // Each level of nesting adds its index: in "a, (b, c) = v" the paths are 0 for a, 1
            // then 0 for b, and 1 then 1 for c. binding_value() follows them down the value's
            // type.
            std::vector<int> sub = path;
            sub.push_back(index);
            // A starred target takes a list: its place and those after it are not fixed.
            if (_s.is_op(p, u"*"))
                targets(p, q, Binding::Unknown, -1, -1, {}, block, pos);
            else
                targets(p, q, kind, va, vb, sub, block, pos);
            p = q + 1;
        }
    }

    Structure &_s;
    // Indexes of the blocks around the current line, the module's at the bottom and the innermost
    // last.
    std::vector<int> _block_stack;
    // The block whose body is expected at the next INDENT, or -1.
    int _pending = -1;
    bool _static = false, _classmethod = false, _decorated = false;
};

// ---------------------------------------------------------------------------------------------
// Evaluation

class Analyzer
{
public:
    // Keeps a reference to the structure and remembers results by binding index, so the structure
    // must outlive the analyzer and stay unchanged while it is in use.
    explicit Analyzer(const Structure &s) : _s(s) {}

    // The type of the expression in tokens [a, b), its names seen from token pos of scope. The
    // state of an evaluation in progress is kept, so this nests anywhere.
    Type eval(int a, int b, int scope, int pos)
    {
        // Covers missing ranges (-1), empty ones and expressions nested too deeply, which would
        // otherwise recurse without a limit.
        if (a < 0 || a >= b || _depth >= MAX_DEPTH)
            return {};
        const int saved_scope = _scope, saved_pos = _pos, saved_end = _end;
        ++_depth;
        _scope = scope;
        _pos = pos;
        // The parsing functions below read no further than this, and set their index to it when
        // they give up.
        _end = b;
        int i = a;
        Type t = ternary(i);
        // The grammar known here must account for each token of the range. Something left over
        // means the expression was not understood, and a type for its first part would be wrong.
        if (i != b)
            t = {};
        --_depth;
        _scope = saved_scope;
        _pos = saved_pos;
        _end = saved_end;
        return t;
    }

    // The type the name has at token pos of scope (the bindings that can reach it must agree).
    Type name_type(const QString &name, int scope, int pos, int block);

    // The type an annotation stands for.
    Type annotation(int a, int b, int scope, int pos)
    {
        if (a < 0 || a >= b)
            return {};
        if (_s.type(a) == TokenType::NAME && _s.text(a) == u"None" && b == a + 1)
            return Type::instance(QStringLiteral("NoneType"));
        int i = a;
        int e = a;
        // Splits "dict[str, int]" at the bracket: dict is evaluated as an expression and must turn
        // out to be a class, and the parts between the brackets are annotations of their own.
        while (e < b && !_s.is_op(e, u"["))
            ++e;
        Type t = eval(i, e, scope, pos);
        if (t.kind != Type::Class)
            return {};
        Type out = Type::instance(t.key);
        if (e < b) {
            // Something behind the bracket, as in "list[int] | None", makes the whole annotation
            // unknown.
            if (!_s.is_op(b - 1, u"]"))
                return {};
            for (int p = e + 1; p < b - 1;) {
                int q = p;
                int depth = 0;
                while (q < b - 1 && !(depth == 0 && _s.is_op(q, u","))) {
                    if (_s.is_op(q, u"[") || _s.is_op(q, u"("))
                        ++depth;
                    else if (_s.is_op(q, u"]") || _s.is_op(q, u")"))
                        --depth;
                    ++q;
                }
                // An argument that is unknown keeps its place: with "dict[str, Foo]" and no Foo
                // known, the keys are still str.
                out.args.push_back(annotation(p, q, scope, pos));
                p = q + 1;
            }
        }
        return out;
    }

    Type binding_type(int index);
    // The one type all these bindings give (augmented assignments must keep it), else unknown.
    Type agreed_type(const std::vector<int> &bindings);
    // What a call of the learner's function without a return annotation gives: the type every
    // "return <value>" of it agrees on, when its body ends in one (so it never falls off the end
    // and returns None) and it is no generator.
    Type returned_type(int scope);
    Type attribute(const Type &t, const QString &name);
    Type call(const Type &callee, int open, int close);
    // The members of a value of type t. Names with a leading "_" of the learner's classes are
    // offered only inside the class's own code (from_scope: where the caret is).
    QStringList members(const Type &t, QString *type_name, int from_scope);
    std::vector<Type> bases(int cls);
    const Structure &structure() const { return _s; }

    // The innermost block holding token pos.
    int block_at(int pos) const
    {
        int best = 0;
        for (int i = 1; i < int(_s.blocks.size()); ++i) {
            const Block &b = _s.blocks[size_t(i)];
            // A block without a body has first at -1 and is passed over. The max lets a block that
            // ends where it starts still hold that one token.
            if (b.first >= 0 && b.first <= pos && pos < std::max(b.end, b.first + 1)) {
                // Of the blocks around pos the one that starts last is the innermost; at equal
                // starts the later one, opened inside the other, wins.
                if (b.first >= _s.blocks[size_t(best)].first)
                    best = i;
            }
        }
        return best;
    }

    int user_class_scope(const Type &t) const
    {
        // The text behind "user:" is the index of the scope. The result is -1 for types of the
        // generated tables, which is how callers tell the two sorts apart.
        if ((t.kind == Type::Instance || t.kind == Type::Class) && t.key.startsWith(u"user:"))
            return t.key.mid(5).toInt();
        return -1;
    }

private:
    // The type compute() gives, worked out once per key. A key asked for again while its type is
    // being worked out (a value that depends on itself) is unknown. Another binding's value does
    // not see the comprehension variables of the expression that asked for it.
    template <typename Compute>
    Type memoised(int key, Compute compute)
    {
        if (const auto it = _binding_types.constFind(key); it != _binding_types.cend())
            return *it;
        // Reached by a loop such as "while c: x = x + 1": the binding of x can reach its own
        // value, and without this test the evaluation would not end.
        if (_evaluating.contains(key))
            return {};
        _evaluating.insert(key);
        // Swapped out and back, not copied, so that the variables of the asking comprehension
        // return once the value is known.
        std::vector<std::pair<QString, Type>> overlay;
        overlay.swap(_overlay);
        const Type t = compute();
        _overlay.swap(overlay);
        _evaluating.remove(key);
        _binding_types.insert(key, t);
        return t;
    }

    // What binding b gives its name, worked out afresh.
    Type binding_value(const Binding &b);

    // Whether token i, before the end, is the keyword kw.
    bool at_keyword(int i, QStringView kw) const
    {
        return i < _end && _s.type(i) == TokenType::NAME && _s.text(i) == kw;
    }

    // The top of a recursive descent over Python's operator precedence. Each function reads one
    // level, moves i past what it read and returns its type; an unknown operand still has to be
    // read, so that i ends up in the right place.
    Type ternary(int &i)
    {
        Type t = or_test(i);
        if (at_keyword(i, u"if")) {
            ++i;
            or_test(i);
            if (!(i < _end && _s.text(i) == u"else"))
                return {};
            ++i;
            const Type other = ternary(i);
            // Either branch may be the result: "1 if c else 2" is int, and "1 if c else s" with a
            // str is unknown.
            return t == other ? t : Type();
        }
        return t;
    }

    // Operands joined by the keyword op ("or", "and"): known when they all have one type.
    Type boolean_chain(int &i, QStringView op, Type (Analyzer::*operand)(int &))
    {
        Type t = (this->*operand)(i);
        while (at_keyword(i, op)) {
            ++i;
            const Type other = (this->*operand)(i);
            // After a mismatch the type stays unknown, yet the loop goes on to read the remaining
            // operands.
            if (!(t == other))
                t = {};
        }
        return t;
    }

    Type or_test(int &i) { return boolean_chain(i, u"or", &Analyzer::and_test); }

    Type and_test(int &i) { return boolean_chain(i, u"and", &Analyzer::not_test); }

    Type not_test(int &i)
    {
        if (at_keyword(i, u"not")) {
            ++i;
            // Read to move i past the operand; its type does not matter, as not gives a bool for
            // anything.
            not_test(i);
            return Type::instance(QStringLiteral("bool"));
        }
        return comparison(i);
    }

    bool comparison_op(int &i) const
    {
        const QStringView t = _s.text(i);
        if (_s.type(i) == TokenType::OP
            && (t == u"<" || t == u">" || t == u"==" || t == u">=" || t == u"<=" || t == u"!=")) {
            ++i;
            return true;
        }
        if (_s.type(i) == TokenType::NAME) {
            if (t == u"in") {
                ++i;
                return true;
            }
            // "not in" and "is not" are two tokens each and must be taken together, else the
            // second would be read as the start of the operand.
            if (t == u"not" && _s.text(i + 1) == u"in") {
                i += 2;
                return true;
            }
            if (t == u"is") {
                ++i;
                if (_s.text(i) == u"not")
                    ++i;
                return true;
            }
        }
        return false;
    }

    Type comparison(int &i)
    {
        Type t = binary(i, 0);
        bool compared = false;
        // A chain such as "a < b < c" is one comparison, so the operators are taken in a loop.
        while (i < _end && comparison_op(i)) {
            binary(i, 0);
            compared = true;
        }
        return compared ? Type::instance(QStringLiteral("bool")) : t;
    }

    // Precedence of the binary operators from 0, the loosest, to 5, the tightest; -1 for a token
    // that is none of them, which ends the loops in binary().
    static int level_of(QStringView op)
    {
        if (op == u"|")
            return 0;
        if (op == u"^")
            return 1;
        if (op == u"&")
            return 2;
        if (op == u"<<" || op == u">>")
            return 3;
        if (op == u"+" || op == u"-")
            return 4;
        if (op == u"*" || op == u"/" || op == u"//" || op == u"%" || op == u"@")
            return 5;
        return -1;
    }

    // One call per precedence level, the tightest read first. For "1 + 2 * 3.0" level 4 reads 1
    // and "+", level 5 then reads 2 * 3.0 as float, and int plus float is float. The loop makes
    // operators of one level group from the left.
    Type binary(int &i, int level)
    {
        if (level > 5)
            return unary(i);
        Type t = binary(i, level + 1);
        while (i < _end && _s.type(i) == TokenType::OP && level_of(_s.text(i)) == level) {
            const QString op = _s.text(i).toString();
            ++i;
            const Type r = binary(i, level + 1);
            t = binop(op, t, r);
        }
        return t;
    }

    Type unary(int &i)
    {
        if (i < _end && (_s.is_op(i, u"-") || _s.is_op(i, u"+") || _s.is_op(i, u"~"))) {
            ++i;
            Type t = unary(i);
            if (is_instance_of(t, "bool"))
                return Type::instance(QStringLiteral("int"));
            // A sign on something other than a number, such as an instance with its own operators,
            // is not followed.
            return number_rank(t) >= 0 ? t : Type();
        }
        Type t = primary(i);
        if (i < _end && _s.is_op(i, u"**")) {
            ++i;
            // The right side goes through unary(), which takes a sign as in "2 ** -1" and makes a
            // chain of powers group from the right. The sign in front of a power is read outside
            // it.
            const Type r = unary(i);
            return binop(QStringLiteral("**"), t, r);
        }
        return t;
    }

public:
    // Ranks the number types by width, so that the wider of two operands is their maximum; -1 for
    // anything that is no number.
    static int number_rank(const Type &t)
    {
        if (t.kind != Type::Instance)
            return -1;
        if (t.key == u"bool")
            return 0;
        if (t.key == u"int")
            return 1;
        if (t.key == u"float")
            return 2;
        if (t.key == u"complex")
            return 3;
        return -1;
    }

    static Type binop(const QString &op, const Type &l, const Type &r)
    {
        const int lr = number_rank(l);
        const int rr = number_rank(r);
        // Indexed by rank. The first entry is int, not bool, because adding True and True gives an
        // int.
        static const char *const names[] = {"int", "int", "float", "complex"};
        if (lr >= 0 && rr >= 0) {
            // True division gives at least a float: for int and int the maximum of 1, 1 and 2 is
            // 2. A complex operand raises it to 3.
            if (op == u"/")
                return Type::instance(QString::fromLatin1(names[std::max({lr, rr, 2})]));
            if (op == u"|" || op == u"&" || op == u"^" || op == u"<<" || op == u">>")
                return lr <= 1 && rr <= 1 ? Type::instance(QStringLiteral("int")) : Type();
            if (op == u"**")
                return {}; // a negative exponent makes a float of ints
            return Type::instance(QString::fromLatin1(names[std::max(lr, rr)]));
        }
        if (op == u"+" && l == r && l.kind == Type::Instance
            && (l.key == u"str" || l.key == u"bytes" || l.key == u"list" || l.key == u"tuple"))
            return l;
        // Lists of different element types joined are still a list, but one whose elements are
        // unknown.
        if (op == u"+" && l.kind == Type::Instance && r.kind == Type::Instance && l.key == r.key
            && (l.key == u"list" || l.key == u"tuple"))
            return Type::instance(l.key);
        // Repetition works with the number on either side, so "-" * 10 is handled here and 10 *
        // "-" by the next test.
        if (op == u"*" && l.kind == Type::Instance && (rr == 0 || rr == 1)
            && (l.key == u"str" || l.key == u"list" || l.key == u"bytes" || l.key == u"tuple"))
            return l;
        if (op == u"*" && r.kind == Type::Instance && (lr == 0 || lr == 1)
            && (r.key == u"str" || r.key == u"list" || r.key == u"bytes" || r.key == u"tuple"))
            return r;
        // The formatting operator: whatever stands on the right, the result of a str on the left
        // is a str.
        if (op == u"%" && is_instance_of(l, "str"))
            return l;
        if ((op == u"|" || op == u"&" || op == u"-" || op == u"^") && is_instance_of(l, "set") && l == r)
            return l;
        return {};
    }

private:
    // Searches to the end of the text, not of the expression. A result at or past _end thus means
    // that the bracket does not close inside the expression, and the callers give up on it.
    int close_of(int open) const { return matching_close(_s, open, _s.size()); }

    // Splits [a, b) at top-level commas; true when a top-level "for" (a comprehension) is there.
    bool split_items(int a, int b, std::vector<std::pair<int, int>> &items) const
    {
        int start = a;
        bool comprehension = false;
        // The callback accepts nothing, so the scan visits all top-level tokens and the work is
        // done on the way.
        scan_top_level(_s, a, b, [&](int i) {
            if (_s.is_op(i, u",")) {
                items.emplace_back(start, i);
                start = i + 1;
            } else if (_s.type(i) == TokenType::NAME && _s.text(i) == u"for") {
                comprehension = true;
            }
            return false;
        });
        // A trailing comma adds no empty item, so "(1,)" gives one item; atom() looks for the
        // comma itself to tell that tuple from a bracketed value.
        if (start < b)
            items.emplace_back(start, b);
        return comprehension;
    }

    Type uniform(std::vector<Type> types) const
    {
        // An empty display says nothing about its elements, so "[]" becomes a list without an
        // element type.
        if (types.empty())
            return {};
        for (const Type &t : types) {
            if (!t.known() || !(t == types[0]))
                return {};
        }
        return types[0];
    }

    // The one type every item of a display has, else unknown.
    Type items_type(const std::vector<std::pair<int, int>> &items)
    {
        std::vector<Type> types;
        for (const auto &[p, q] : items)
            types.push_back(sub_eval(p, q));
        return uniform(types);
    }

    // A list or set of elements of type element, when that is known.
    static Type collection(const QString &key, const Type &element)
    {
        // An unknown element is left out of the arguments and not stored as an unknown one, so
        // that all lists of unknown elements compare equal.
        return Type::instance(key, element.known() ? std::vector<Type>{element} : std::vector<Type>{});
    }

    // A comprehension's element: `elt for target in iterable ...` with the target's type known.
    Type comprehension_element(int a, int b)
    {
        const int for_tok = scan_top_level(_s, a, b, [&](int i) { return _s.text(i) == u"for"; });
        // Just one plain name as target is followed; "for k, v in ..." gives no element type.
        if (for_tok < 0 || !_s.is_name(for_tok + 1) || _s.text(for_tok + 2) != u"in")
            return {};
        // The iterable runs to the next clause of the comprehension.
        int iter_end = scan_top_level(_s, for_tok + 3, b, [&](int i) {
            return _s.text(i) == u"for" || _s.text(i) == u"if";
        });
        if (iter_end < 0)
            iter_end = b;
        const Type element = element_type(eval(for_tok + 3, iter_end, _scope, _pos));
        if (!element.known())
            return {};
        // The variable is put on the overlay, where atom() looks before the text's bindings. For
        // "[w.upper() for w in s.split()]" with s a str, the iterable is a list of str, w is str
        // and so is the element.
        _overlay.push_back({_s.text(for_tok + 1).toString(), element});
        const Type t = eval(a, for_tok, _scope, _pos);
        _overlay.pop_back();
        return t;
    }

    Type atom(int &i)
    {
        const TokenType type = _s.type(i);
        const QStringView text = _s.text(i);
        if (type == TokenType::NUMBER) {
            ++i;
            if (text.endsWith(u'j') || text.endsWith(u'J'))
                return Type::instance(QStringLiteral("complex"));
            // The digit E of a hexadecimal number such as 0xE must not be taken for an exponent.
            const bool hex = text.startsWith(u"0x") || text.startsWith(u"0X");
            if (!hex && (text.contains(u'.') || text.contains(u'e') || text.contains(u'E')))
                return Type::instance(QStringLiteral("float"));
            return Type::instance(QStringLiteral("int"));
        }
        if (type == TokenType::STRING || type == TokenType::FSTRING_START) {
            bool is_bytes = false;
            // Literals next to each other are one value in Python, so all of them are read before
            // the type is given; one bytes literal makes it bytes.
            while (i < _end && (_s.type(i) == TokenType::STRING || _s.type(i) == TokenType::FSTRING_START)) {
                if (_s.type(i) == TokenType::STRING) {
                    const QStringView prefix = string_prefix(_s.text(i));
                    if (prefix.contains(u'b') || prefix.contains(u'B'))
                        is_bytes = true;
                    ++i;
                } else {
                    // An f-string may hold further f-strings in its braces; counting starts and
                    // ends finds the end of the outer one.
                    int depth = 0;
                    while (i < _end) {
                        if (_s.type(i) == TokenType::FSTRING_START)
                            ++depth;
                        else if (_s.type(i) == TokenType::FSTRING_END && --depth == 0)
                            break;
                        ++i;
                    }
                    ++i;
                }
            }
            return Type::instance(is_bytes ? QStringLiteral("bytes") : QStringLiteral("str"));
        }
        if (type == TokenType::OP && is_open(text)) {
            const int close = close_of(i);
            if (close >= _end)
                return i = _end, Type();
            const int a = i + 1;
            // i is moved behind the bracket before the contents are looked at, so each return
            // below leaves it in the right place.
            i = close + 1;
            std::vector<std::pair<int, int>> items;
            const bool comprehension = split_items(a, close, items);
            if (text == u"(") {
                if (comprehension)
                    return {};
                // One item without a trailing comma is a value in brackets, not a tuple.
                if (items.size() == 1 && !_s.is_op(close - 1, u","))
                    return sub_eval(items[0].first, items[0].second);
                std::vector<Type> args;
                for (const auto &[p, q] : items)
                    args.push_back(sub_eval(p, q));
                // Either each place of the tuple has its type or none has, so that an index into
                // the arguments is an index into the tuple.
                for (const Type &t : args) {
                    if (!t.known())
                        return Type::instance(QStringLiteral("tuple"));
                }
                return Type::instance(QStringLiteral("tuple"), args);
            }
            if (text == u"[")
                return collection(QStringLiteral("list"),
                                  comprehension ? comprehension_element(a, close) : items_type(items));
            // "{": a dict when empty or when its first item holds a top-level ":".
            if (items.empty())
                return Type::instance(QStringLiteral("dict"));
            const int first_colon = top_colon(items[0].first, items[0].second);
            // A first item that begins with a double star, as in "{**base, ...}", also marks a
            // dict.
            const bool is_dict = first_colon >= 0 || _s.is_op(items[0].first, u"**");
            if (comprehension)
                return Type::instance(is_dict ? QStringLiteral("dict") : QStringLiteral("set"));
            if (!is_dict)
                return collection(QStringLiteral("set"), items_type(items));
            std::vector<Type> keys, values;
            for (const auto &[p, q] : items) {
                const int c = top_colon(p, q);
                // An item such as "**other" among the pairs may bring keys and values of any type,
                // so just the dict itself is known.
                if (c < 0)
                    return Type::instance(QStringLiteral("dict"));
                keys.push_back(sub_eval(p, c));
                values.push_back(sub_eval(c + 1, q));
            }
            const Type k = uniform(keys), v = uniform(values);
            if (k.known() && v.known())
                return Type::instance(QStringLiteral("dict"), {k, v});
            return Type::instance(QStringLiteral("dict"));
        }
        if (type == TokenType::NAME) {
            ++i;
            if (text == u"True" || text == u"False")
                return Type::instance(QStringLiteral("bool"));
            if (text == u"None")
                return Type::instance(QStringLiteral("NoneType"));
            // A keyword that starts no value read here, such as lambda or await. The rest of the
            // expression is skipped and its type is unknown.
            if (is_python_keyword(text))
                return i = _end, Type();
            const QString name = text.toString();
            // From the back, so that the variable of an inner comprehension hides one of the same
            // name further out, and before name_type(), as it hides the text's variables too.
            for (auto it = _overlay.rbegin(); it != _overlay.rend(); ++it) {
                if (it->first == name)
                    return it->second;
            }
            return name_type(name, _scope, _pos, -1);
        }
        i = _end;
        return {};
    }

    int top_colon(int a, int b) const { return top_level_token(_s, a, b, u":"); }

    Type sub_eval(int a, int b) { return eval(a, b, _scope, _pos); }

    // Reads an atom and then the attributes, calls and subscripts behind it, each applied to the
    // type so far. In "input().split()[0]" the function input gives str, split is a method bound
    // to it, its call gives a list of str, and the index gives str.
    Type primary(int &i)
    {
        Type t = atom(i);
        while (i < _end) {
            if (_s.is_op(i, u".") && _s.type(i + 1) == TokenType::NAME) {
                t = attribute(t, _s.text(i + 1).toString());
                i += 2;
            } else if (_s.is_op(i, u"(")) {
                const int close = close_of(i);
                if (close >= _end)
                    return i = _end, Type();
                t = call(t, i, close);
                i = close + 1;
            } else if (_s.is_op(i, u"[")) {
                const int close = close_of(i);
                if (close >= _end)
                    return i = _end, Type();
                t = subscript(t, i + 1, close);
                i = close + 1;
            } else {
                break;
            }
        }
        return t;
    }

    Type subscript(const Type &t, int a, int b)
    {
        if (t.kind != Type::Instance)
            return {};
        const bool slice = top_colon(a, b) >= 0;
        // A character of a str is a str again, while one item of bytes is an int; a slice keeps
        // the type in both cases.
        if (t.key == u"str" || t.key == u"bytes")
            return slice ? t : (t.key == u"str" ? t : Type::instance(QStringLiteral("int")));
        if (t.key == u"list")
            return slice ? t : arg_or_unknown(t, 0);
        // The second argument of a mapping is its value type.
        if (t.key == u"dict" || t.key == u"collections.defaultdict" || t.key == u"collections.OrderedDict")
            return arg_or_unknown(t, 1);
        // Needs one number token as index, since each place has its own type. "t[1]" is followed;
        // "t[i]" and "t[-1]", which is two tokens, are unknown.
        if (t.key == u"tuple" && !slice && b == a + 1 && _s.type(a) == TokenType::NUMBER)
            return arg_or_unknown(t, size_t(_s.text(a).toInt()));
        return {};
    }

    const Structure &_s;
    // The scope and token position from which names are looked up, and the end of the range being
    // read. eval() saves and restores all three around each nested evaluation.
    int _scope = 0, _pos = 0, _end = 0;
    int _depth = 0;
    std::vector<std::pair<QString, Type>> _overlay; // comprehension variables
    QSet<int> _evaluating;                          // bindings whose type is being worked out
    QHash<int, Type> _binding_types;                // bindings whose type is known
    static constexpr int MAX_DEPTH = 40;            // nested evaluations; deeper ones are unknown

};

// A return pattern made a type (see return_patterns).
Type parse_pattern(QStringView &pattern, const Type &receiver, const std::vector<Type> &args)
{
    // The view is advanced past what was read, so a nested call for an argument leaves the caller
    // in front of the "," or "]" behind it.
    if (pattern.isEmpty())
        return {};
    const QChar c = pattern.front();
    if (c == u'%') {
        pattern = pattern.mid(1);
        return receiver;
    }
    if (c == u'?') {
        pattern = pattern.mid(1);
        return {};
    }
    if (c == u'$' || c == u'@' || c == u'#') {
        // The number is a single digit, which follows the sign at once.
        const size_t n = size_t(pattern.at(1).digitValue());
        pattern = pattern.mid(2);
        if (c == u'$')
            return arg_or_unknown(receiver, n);
        // A call with fewer positional arguments than the pattern asks for gives an unknown type
        // here.
        const Type a = n < args.size() ? args[n] : Type();
        return c == u'#' ? a : element_type(a);
    }
    qsizetype k = 0;
    while (k < pattern.size() && pattern[k] != u'[' && pattern[k] != u',' && pattern[k] != u']')
        ++k;
    Type t = Type::instance(pattern.left(k).toString());
    pattern = pattern.mid(k);
    if (!pattern.isEmpty() && pattern.front() == u'[') {
        pattern = pattern.mid(1);
        bool all_known = true;
        while (!pattern.isEmpty() && pattern.front() != u']') {
            t.args.push_back(parse_pattern(pattern, receiver, args));
            all_known = all_known && t.args.back().known();
            if (!pattern.isEmpty() && pattern.front() == u',')
                pattern = pattern.mid(1);
        }
        pattern = pattern.mid(1);
        // For "dict_items[$0,$1]" on a dict of str to int both arguments are kept. On a bare dict
        // both are unknown, and what is left is dict_items alone.
        if (!all_known)
            t.args.clear(); // a container of unknown elements is still that container
    }
    return t;
}

Type Analyzer::attribute(const Type &t, const QString &name)
{
    switch (t.kind) {
    case Type::Module: {
        const QString dotted = t.key + u'.' + name;
        // Classes are tried before functions, because a class can be listed as a callable too. It
        // has to become a Class here, so that calling it makes an instance with members.
        if (const QString key = class_key(dotted); !key.isEmpty())
            return {Type::Class, key, {}};
        if (find_callable(dotted))
            return {Type::Function, dotted, {}};
        if (attribute_modules().contains(dotted))
            return {Type::Module, dotted, {}};
        return attribute_value(dotted);
    }
    case Type::Instance:
    case Type::Class: {
        const int cls = user_class_scope(t);
        if (cls >= 0) {
            // The learner's class: a method, a class attribute or an attribute set through self.
            std::vector<int> chain = {cls};
            // Looks through the class and then its bases, nearest first. The chain grows while it
            // is walked, hence the index, and the limit ends a class that inherits from itself.
            for (size_t k = 0; k < chain.size() && k < 16; ++k) {
                const Scope &sc = _s.scopes[size_t(chain[k])];
                if (sc.methods.contains(name)) {
                    for (const int b : _s.by_name.value(name)) {
                        const Binding &bd = _s.bindings[size_t(b)];
                        // A decorated method is bound with kind Unknown and does not match. The
                        // lookup then ends as unknown and does not go on to a base, whose method
                        // of that name it replaces.
                        if (bd.scope == chain[k] && bd.kind == Binding::Def) {
                            const Scope &m = _s.scopes[size_t(bd.target_scope)];
                            if (m.is_static || m.is_classmethod || t.kind == Type::Class)
                                return {Type::Function, QStringLiteral("user:%1").arg(bd.target_scope), {}};
                            // The receiver is kept in the arguments. callable_of() takes its
                            // presence as the sign that self is already filled in and must not be
                            // shown.
                            return {Type::Function, QStringLiteral("user:%1").arg(bd.target_scope), {t}};
                        }
                    }
                    return {};
                }
                std::vector<int> found;
                for (const int b : _s.by_name.value(name)) {
                    if (_s.bindings[size_t(b)].scope == chain[k])
                        found.push_back(b);
                }
                // Attributes set through self exist on instances; reached through the class itself
                // they are not offered a type.
                if (t.kind == Type::Instance) {
                    for (const int b : _s.self_attrs.value(chain[k]).value(name))
                        found.push_back(b);
                }
                // A name found in a class hides the same name in its bases, even when its bindings
                // do not agree on a type.
                if (!found.empty())
                    return agreed_type(found);
                for (const Type &base : bases(chain[k])) {
                    const int b = user_class_scope(base);
                    if (b >= 0)
                        chain.push_back(b);
                    else if (base.kind == Type::Class)
                        return attribute(t.kind == Type::Class ? base : Type::instance(base.key), name);
                }
            }
            return {};
        }
        const QString dotted = t.key + u'.' + name;
        // Called through an instance, the receiver goes along, so that a pattern such as "$0" can
        // read its element type.
        if (find_callable(dotted))
            return {Type::Function, dotted, t.kind == Type::Instance ? std::vector<Type>{t} : std::vector<Type>{}};
        return t.kind == Type::Instance ? attribute_value(dotted) : Type();
    }
    default:
        return {};
    }
}

Type Analyzer::call(const Type &callee, int open, int close)
{
    const int scope = _scope, pos = _pos;
    std::vector<std::pair<int, int>> items;
    split_items(open + 1, close, items);
    std::vector<Type> args;
    for (const auto &[p, q] : items) {
        // Positions end at the first keyword argument. An argument that cannot be evaluated still
        // takes its place as unknown, so later ones keep their number.
        if (_s.is_name(p) && _s.is_op(p + 1, u"="))
            break; // positional arguments only
        args.push_back(eval(p, q, scope, pos));
    }
    if (callee.kind == Type::Class) {
        const int cls = user_class_scope(callee);
        if (cls >= 0)
            return Type::instance(callee.key);
        const QString &k = callee.key;
        // Containers built from an iterable take its element type: list("ab") is a list of str and
        // set(range(3)) a set of int. Without an argument the element stays unknown.
        if (k == u"list" || k == u"set" || k == u"frozenset" || k == u"reversed" || k == u"collections.deque") {
            const Type element = args.empty() ? Type() : element_type(args[0]);
            return Type::instance(k, element.known() ? std::vector<Type>{element} : std::vector<Type>{});
        }
        if (k == u"enumerate") {
            const Type element = args.empty() ? Type() : element_type(args[0]);
            return Type::instance(k, element.known() ? std::vector<Type>{element} : std::vector<Type>{});
        }
        if (k == u"zip") {
            std::vector<Type> elements;
            for (const Type &a : args) {
                elements.push_back(element_type(a));
                // All or nothing, so that the places of the tuples zip gives keep their index.
                if (!elements.back().known())
                    return Type::instance(k);
            }
            return Type::instance(k, elements);
        }
        return Type::instance(k);
    }
    if (callee.kind != Type::Function)
        return {};
    if (callee.key.startsWith(u"user:")) {
        const int scope_index = callee.key.mid(5).toInt();
        const Scope &fn = _s.scopes[size_t(scope_index)];
        // The annotation is read where Python evaluates it: in the scope around the function, at
        // its def.
        if (fn.returns >= 0)
            return annotation(fn.returns, fn.returns_end, fn.parent, fn.header);
        return returned_type(scope_index);
    }
    if (callee.key == u"open" || callee.key == u"pathlib.Path.open") {
        // Text mode unless the mode argument (second, or mode=) holds "b".
        int mode = -1;
        // open() takes the file first and the mode second; the method of a path has the mode
        // first.
        const int mode_index = callee.key == u"open" ? 1 : 0;
        for (int n = 0; n < int(items.size()); ++n) {
            const auto &[p, q] = items[size_t(n)];
            if (_s.is_name(p) && _s.text(p) == u"mode" && _s.is_op(p + 1, u"="))
                mode = p + 2;
            else if (n == mode_index && !(_s.is_name(p) && _s.is_op(p + 1, u"=")))
                mode = p;
        }
        if (mode < 0)
            return Type::instance(QStringLiteral("io.TextIOWrapper"));
        // A mode held in a variable could be text or binary, so nothing is said of the file.
        if (_s.type(mode) != TokenType::STRING)
            return {};
        const QStringView m = _s.text(mode);
        if (!m.contains(u'b'))
            return Type::instance(QStringLiteral("io.TextIOWrapper"));
        // "rb" gives a BufferedReader, "wb" a BufferedWriter.
        const bool reading = !(m.contains(u'w') || m.contains(u'a') || m.contains(u'x') || m.contains(u'+'));
        return Type::instance(reading ? QStringLiteral("io.BufferedReader") : QStringLiteral("io.BufferedWriter"));
    }
    const auto it = return_patterns().constFind(callee.key);
    if (it == return_patterns().cend())
        return {};
    // A view of its own, since parse_pattern() consumes it; the string in the table stays as it
    // is.
    QStringView pattern = *it;
    return parse_pattern(pattern, callee.args.empty() ? Type() : callee.args[0], args);
}

Type Analyzer::returned_type(int scope)
{
    const Scope &fn = _s.scopes[size_t(scope)];
    // Python gives None when a body runs off its end and a generator object when it holds a yield,
    // so the returned values would not tell the type in those cases.
    if (!fn.ends_in_return || fn.has_yield || fn.decorated || fn.kind != Scope::Function)
        return {};
    // Bindings are numbered from 0; a function's returns take the keys below them.
    return memoised(-1 - scope, [&] {
        Type t;
        bool first = true;
        for (const Structure::Return &r : _s.returns) {
            if (r.scope != scope)
                continue;
            // Evaluated from the end of the statement, inside the function. A function that
            // returns a call of itself meets its own key in memoised(), gets unknown for that
            // return, and so has no type as a whole.
            const Type one = eval(r.a, r.b, scope, r.b);
            if (!one.known() || (!first && !(one == t))) {
                t = {};
                break;
            }
            t = one;
            first = false;
        }
        return t;
    });
}

Type Analyzer::binding_type(int index)
{
    return memoised(index, [&] { return binding_value(_s.bindings[size_t(index)]); });
}

Type Analyzer::binding_value(const Binding &b)
{
    Type t;
    // Follows the path of a target into a tuple or list. For "for i, (k, v) in
    // enumerate(d.items())" with d a dict of str to int, the element is tuple[int,
    // tuple[str,int]]; v has the path 1, 1 and comes out as int.
    const auto walk = [&](Type v) {
        for (const int n : b.path) {
            if (v.kind != Type::Instance)
                return Type();
            if (v.key == u"tuple")
                v = arg_or_unknown(v, size_t(n));
            else if (v.key == u"list")
                v = arg_or_unknown(v, 0);
            else
                return Type();
        }
        return v;
    };
    switch (b.kind) {
    case Binding::Value:
        // pos is the end of the statement itself and a lookup takes bindings before it, so in "s =
        // s.split()" the s on the right is the earlier one.
        t = walk(eval(b.a, b.b, b.scope, b.pos));
        break;
    case Binding::Annotated:
        t = annotation(b.ann_a, b.ann_b, b.scope, b.pos);
        break;
    case Binding::ForTarget:
        t = walk(element_type(eval(b.a, b.b, b.scope, b.pos)));
        break;
    case Binding::WithAs: {
        // Files give themselves to "with ... as".
        const Type ctx = eval(b.a, b.b, b.scope, b.pos);
        // Other context managers may give anything to the name behind "as", so it stays unknown
        // for them.
        if (ctx.kind == Type::Instance && ctx.key.startsWith(u"io."))
            t = ctx;
        break;
    }
    case Binding::Parameter: {
        const Scope &fn = _s.scopes[size_t(b.target_scope)];
        if (b.ann_a >= 0) {
            // Like a return annotation, read in the scope around the function and not among its
            // parameters.
            t = annotation(b.ann_a, b.ann_b, fn.parent, fn.header);
        } else if (b.path == std::vector<int>{0} && b.op.isEmpty() && fn.parent >= 0
                   && _s.scopes[size_t(fn.parent)].kind == Scope::Class && !fn.is_static && !fn.decorated) {
            // The first parameter of a method without an annotation: an instance of the class
            // around it, or the class itself under classmethod.
            const QString cls = QStringLiteral("user:%1").arg(fn.parent);
            t = fn.is_classmethod ? Type{Type::Class, cls, {}} : Type::instance(cls);
        }
        // In "*args: int" the annotation is the type of one argument; the name itself holds a
        // tuple of them, and with two stars a dict.
        if (b.op == u"*" && t.known())
            t = Type::instance(QStringLiteral("tuple"));
        else if (b.op == u"**" && t.known())
            t = Type::instance(QStringLiteral("dict"));
        break;
    }
    case Binding::Def:
        t = {Type::Function, QStringLiteral("user:%1").arg(b.target_scope), {}};
        break;
    case Binding::Class:
        t = {Type::Class, QStringLiteral("user:%1").arg(b.target_scope), {}};
        break;
    case Binding::Import:
        t = {Type::Module, b.op, {}};
        break;
    case Binding::ImportFrom: {
        // Split at the last dot: "os.path.join" is join taken from the module os.path, the same as
        // writing it out.
        const qsizetype dot = b.op.lastIndexOf(u'.');
        t = attribute({Type::Module, b.op.left(dot), {}}, b.op.mid(dot + 1));
        break;
    }
    default:
        break;
    }
    return t;
}

Type Analyzer::agreed_type(const std::vector<int> &bindings)
{
    std::vector<Type> types;
    std::vector<const Binding *> augs;
    for (const int b : bindings) {
        const Binding &bd = _s.bindings[size_t(b)];
        // Set aside, as an augmented assignment gives no type of its own but changes one that is
        // there already.
        if (bd.kind == Binding::Aug) {
            augs.push_back(&bd);
            continue;
        }
        Type t = binding_type(b);
        // One binding of unknown type may be the one in force, so the others prove nothing.
        if (!t.known())
            return {};
        types.push_back(t);
    }
    if (types.empty())
        return {};
    for (const Type &t : types) {
        if (!(t == types[0]))
            return {};
    }
    // An augmented assignment keeps the type only when the operation gives that type back.
    for (const Binding *bd : augs) {
        const Type r = eval(bd->a, bd->b, bd->scope, bd->pos);
        // "n = 0" with "n += 1" stays int. With "n += 0.5" the operation gives float, which is not
        // the type n began with, so n is unknown.
        if (!(binop(bd->op, types[0], r) == types[0]))
            return {};
    }
    return types[0];
}

Type Analyzer::name_type(const QString &name, int scope, int pos, int block)
{
    if (_s.declared_global.contains(name))
        return {};
    const std::vector<int> all = _s.by_name.value(name);
    // The scope that binds the name: the current one, else the nearest enclosing function or
    // module scope (class bodies are not seen from their methods).
    int binding_scope = scope;
    const auto binds = [&](int sc) {
        return std::any_of(all.begin(), all.end(), [&](int b) { return _s.bindings[size_t(b)].scope == sc; });
    };
    // Climbs until a scope binds the name. Class scopes are skipped on the way up, though the
    // search may start in one, because Python does not show a class body's names to its methods.
    while (binding_scope >= 0 && !binds(binding_scope)) {
        binding_scope = _s.scopes[size_t(binding_scope)].parent;
        while (binding_scope >= 0 && _s.scopes[size_t(binding_scope)].kind == Scope::Class)
            binding_scope = _s.scopes[size_t(binding_scope)].parent;
    }
    // Nobody in the text binds the name, so it can be a built-in. Classes are asked first, so that
    // calling one gives an instance.
    if (binding_scope < 0) {
        if (is_builtin_class(name))
            return {Type::Class, name, {}};
        if (find_callable(name))
            return {Type::Function, name, {}};
        return {};
    }
    std::vector<int> reaching;
    if (binding_scope != scope) {
        // Seen from an inner function: the function may run after any binding of the outer scope.
        for (const int b : all) {
            if (_s.bindings[size_t(b)].scope == binding_scope)
                reaching.push_back(b);
        }
    } else {
        if (block < 0)
            block = block_at(pos);
        // The blocks around pos, innermost first.
        std::vector<int> chain;
        // The last entry is the first block outside the scope, if there is one; the walk stops
        // there, as bindings further out belong to other scopes.
        for (int k = block; k >= 0; k = _s.blocks[size_t(k)].parent) {
            chain.push_back(k);
            if (_s.blocks[size_t(k)].scope != scope)
                break;
        }
        const auto in_chain = [&](int blk) { return std::find(chain.begin(), chain.end(), blk) != chain.end(); };
        const auto inside = [&](int blk, int outer) {
            for (int k = blk; k >= 0; k = _s.blocks[size_t(k)].parent) {
                if (k == outer)
                    return true;
            }
            return false;
        };
        // The last binding before pos that every path to pos passes: it hides those before it.
        int dominating = -1;
        for (const int b : all) {
            const Binding &bd = _s.bindings[size_t(b)];
            // A binding in a block around pos, and before it, has been executed by the time pos is
            // reached. An augmented assignment cannot hide the earlier ones, since its result
            // depends on them.
            if (bd.scope == scope && bd.pos < pos && in_chain(bd.block) && bd.kind != Binding::Aug
                && (dominating < 0 || bd.pos >= _s.bindings[size_t(dominating)].pos))
                dominating = b;
        }
        const int from = dominating < 0 ? -1 : _s.bindings[size_t(dominating)].pos;
        for (const int b : all) {
            const Binding &bd = _s.bindings[size_t(b)];
            if (bd.scope != scope)
                continue;
            // Takes the hiding binding itself and what follows it. With "x = 1", then "if c: x =
            // s" and a use of x below, the first one hides nothing later, both reach the use, and
            // int and str do not agree.
            if (bd.pos < pos && bd.pos >= from) {
                reaching.push_back(b);
                continue;
            }
            if (bd.pos >= pos) {
                // After pos, yet inside a loop around pos that starts after the hiding binding.
                for (const int k : chain) {
                    const Block &blk = _s.blocks[size_t(k)];
                    // The loop may come round again, so a value set below the use can be the one
                    // seen in the next pass. If the hiding binding lies inside the loop, it is
                    // executed anew each time and the later ones do not get through.
                    if (blk.loop && blk.header > from && inside(bd.block, k)) {
                        reaching.push_back(b);
                        break;
                    }
                }
            }
        }
        if (reaching.empty() && _s.scopes[size_t(scope)].kind == Scope::Module) {
            // Bound only later in the module: before that the name is a built-in, if anything.
            return {};
        }
    }
    if (reaching.empty())
        return {};
    return agreed_type(reaching);
}


// ---------------------------------------------------------------------------------------------
// Pieces: the text cut before its top-level statements, each tokenized and read alone and kept
// for the next request, so that an edit inside one function re-reads only the piece that holds it.
//
// A piece starts at the start of a line whose first character begins a token at column 0, and runs
// to the next such line. When a piece alone tokenizes without failure it ends outside any bracket,
// string or continued line, so the line after it starts in the state the tokenizer starts a text
// in (every indent closed by the piece's own trailing DEDENTs); and when no decorator line waits at
// its end, the structure reader is at the top level with nothing pending as well. The pieces' tokens
// and structures, shifted to their place, are then exactly those of the whole text. When a piece
// alone fails, the rest of the text from its start is read as one last piece, as the whole text
// would have been.

struct Piece
{
    Structure s;           // tokenized alone: lines, offsets and token indexes are the piece's own
    bool tokens_ok = false; // tokenized without failure
    bool clean = false;     // ... and no decorator waits at its end for the next line

    // The structure, read on first use (a failing last piece may never need it).
    const Structure &structure() const
    {
        // Pieces are shared through the cache, so several threads may ask for the structure at
        // once; call_once lets one build it while the others wait. The const_cast is needed
        // because the cache hands out const pieces, and this is the one late write to them.
        std::call_once(_built, [this] {
            Structure &own = const_cast<Structure &>(s);
            StructureBuilder builder(own);
            builder.build();
            _decorator_waiting = builder.decorator_waiting();
        });
        return s;
    }
    bool decorator_waiting() const
    {
        // The flag is set while the structure is built, so that has to happen first.
        structure();
        return _decorator_waiting;
    }

private:
    mutable std::once_flag _built;
    mutable bool _decorator_waiting = false;
};

using PiecePtr = std::shared_ptr<const Piece>;

void tokenize_into(Structure &s, const QString &source)
{
    s.tokens_result = tokenize_python(source);
    s.toks.clear();
    const auto &tokens = s.tokens_result.tokens;
    // toks holds indexes, with comments and blank-line tokens left out, so that the next entry is
    // the next token that matters to the grammar. It must be filled before a StructureBuilder
    // runs.
    s.toks.reserve(size_t(tokens.size()));
    for (int i = 0; i < int(tokens.size()); ++i) {
        const TokenType t = tokens[i].type;
        if (t != TokenType::COMMENT && t != TokenType::NL)
            s.toks.push_back(i);
    }
}

PiecePtr make_piece(const QString &source)
{
    auto piece = std::make_shared<Piece>();
    tokenize_into(piece->s, source);
    piece->tokens_ok = piece->s.tokens_result.ok();
    // Asking for a waiting decorator builds the structure, so this is done just for pieces that
    // tokenized; a failed one is left unread, as it will often be replaced by a longer piece.
    piece->clean = piece->tokens_ok && !piece->decorator_waiting();
    return piece;
}

// Wraps the digest so that it can have a hash function of its own for QHash.
struct DigestKey
{
    TextDigest digest;
    bool operator==(const DigestKey &o) const { return digest == o.digest; }
};

size_t qHash(const DigestKey &k, size_t seed = 0)
{
    // One part of the digest is enough to pick a bucket; equality compares the whole digest.
    return k.digest.first ^ seed;
}

// The pieces of the latest texts, by their text. Entries not used by the last few loads go.
class PieceCache
{
public:
    PiecePtr find(const TextDigest &d)
    {
        QMutexLocker lock(&_mutex);
        const auto it = _pieces.find(DigestKey{d});
        if (it == _pieces.end())
            return {};
        // Marks the entry as used in the present load, which keeps it from being dropped.
        it->used = _load;
        return it->piece;
    }
    void insert(const TextDigest &d, const PiecePtr &piece)
    {
        QMutexLocker lock(&_mutex);
        _pieces.insert(DigestKey{d}, {piece, _load});
    }
    void loaded()
    {
        QMutexLocker lock(&_mutex);
        ++_load;
        // An entry last used when the counter stood at 10 stays while it is at most 14 and goes
        // when it reaches 15.
        _pieces.removeIf([this](const auto &it) { return it.value().used + KEPT_LOADS < _load; });
    }

    // The pieces of the latest text read in pieces, each with its digest and where it ends.
    struct Placed
    {
        TextDigest digest;
        PiecePtr piece;
        qsizetype end = 0;
    };
    std::pair<QString, std::vector<Placed>> latest()
    {
        QMutexLocker lock(&_mutex);
        // Gives copies, made under the lock, so another thread can set a new latest text while the
        // caller still reads this one. The pieces themselves are shared, not copied.
        return {_latest_text, _latest};
    }
    void set_latest(const QString &text, std::vector<Placed> placed)
    {
        QMutexLocker lock(&_mutex);
        _latest_text = text;
        _latest = std::move(placed);
    }

private:
    static constexpr quint64 KEPT_LOADS = 4;
    QString _latest_text;
    std::vector<Placed> _latest;
    struct Entry
    {
        PiecePtr piece;
        quint64 used = 0;
    };
    QMutex _mutex;
    QHash<DigestKey, Entry> _pieces;
    quint64 _load = 0;
};

PieceCache &piece_cache()
{
    // One cache for the whole process, used by requests on any thread; its mutex guards each
    // access.
    static PieceCache cache;
    return cache;
}

// Whether a line that starts with c starts with a token at column 0 (so the tokenizer treats it
// as a line of code and closes every indent before it). A BOM is left out: the tokenizer skips
// one at the start of a text.
bool starts_statement(QChar c)
{
    // Leaving a character out just means that no cut is made there. A line that starts with a
    // blank, a "#" or a closing bracket stays with the piece before it.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '@'
            || u == '(' || u == '[' || u == '{' || u == '"' || u == '\'';
    return u != 0xFEFF && c.isLetter();
}

// The pieces of text, in order: cached ones where the text is the same. whole: one piece of the
// whole text, read afresh and not kept (the reading every cached answer must equal).
// The length of the text a and b start with.
qsizetype common_start(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    constexpr qsizetype BLOCK = 512;
    qsizetype i = 0;
    // Compares in large blocks first. The block that differs is gone through again unit by unit to
    // find the exact place.
    while (i + BLOCK <= n && std::memcmp(a.data() + i, b.data() + i, BLOCK * sizeof(QChar)) == 0)
        i += BLOCK;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Takes over the leading pieces of the latest text, looks for the places to cut the rest, and then
// reads each part, from the cache where it can. A part that is not clean grows until it is. The
// pieces together cover the text without gaps, in order.
std::vector<PiecePtr> pieces_of(const QString &text, bool whole)
{
    const qsizetype size = text.size();
    const QChar *u = text.constData();
    PieceCache &cache = piece_cache();
    using Placed = PieceCache::Placed;
    std::vector<Placed> placed;
    qsizetype from = 0;
    if (!whole) {
        // The pieces of the latest text that end (with the character after them, which decides
        // the cut) inside what this text starts with are this text's pieces too.
        auto [latest_text, latest] = cache.latest();
        const qsizetype same = common_start(text, latest_text);
        for (Placed &p : latest) {
            // With "a = 1" and "b = 2" on two lines and the 2 changed to 3, the texts share 10
            // units. The first piece ends at 6 and is kept; the second ends at 12 and is read
            // again, and the scan for cuts starts at 6.
            if (p.end >= same)
                break;
            // find() also renews the entry's use; one that has been dropped meanwhile is put back.
            if (!cache.find(p.digest))
                cache.insert(p.digest, p.piece);
            from = p.end;
            placed.push_back(std::move(p));
        }
    }
    std::vector<qsizetype> cuts = {from};
    cuts.reserve(size_t((size - from) / 256 + 2));
    for (qsizetype i = from; i < size && !whole; ++i) {
        const char16_t c = u[i].unicode();
        // The quick way past ordinary characters: what follows concerns just line ends, null
        // characters and surrogates.
        if (c > u'\n' && (c < 0xD800 || c > 0xDFFF))
            continue;
        if (c == u'\n') {
            if (i + 1 < size && starts_statement(u[i + 1]))
                cuts.push_back(i + 1);
        } else if (c == 0) {
            whole = true; // the tokenizer checks such texts line by line as a whole
        } else if (c >= 0xD800) {
            // A proper pair is stepped over. Half a pair alone sends the whole text to the
            // tokenizer as one piece.
            if (c <= 0xDBFF && i + 1 < size && u[i + 1].isLowSurrogate())
                ++i;
            else
                whole = true;
        }
    }
    if (whole) {
        cache.set_latest({}, {}); // the latest text had no pieces
        return {make_piece(text)};
    }
    // The end of the text closes the last piece, so piece k lies between cuts k and k + 1.
    cuts.push_back(size);
    TextDigest digest;
    const auto piece_at = [&](qsizetype a, qsizetype b) {
        const QStringView view = QStringView(text).mid(a, b - a);
        // Kept outside the lambda on purpose: after the last call it is the digest of the piece
        // that is accepted, which is stored with it below.
        digest = TextDigest::of(view);
        PiecePtr piece = cache.find(digest);
        if (!piece) {
            piece = make_piece(b - a == size ? text : view.toString());
            // A piece that grows next time is not kept.
            if (piece->clean || b == size)
                cache.insert(digest, piece);
        }
        return piece;
    };
    const size_t end = cuts.size() - 1;
    for (size_t k = 0; k < end;) {
        size_t next = k + 1;
        PiecePtr piece = piece_at(cuts[k], cuts[next]);
        // A decorator: the definition after it comes along. A failure may come from the piece's
        // end (a string or a bracket left open there, as in a docstring with lines at column 0):
        // the piece grows to twice as many cuts until it reads cleanly or reaches the end of the
        // text, where a failure is the whole text's own. A bracket left open mostly stays open to
        // the end (a call being typed), so such a piece takes the rest at once.
        while (!piece->clean && next < end) {
            const auto &error = piece->s.tokens_result.error;
            const bool open_bracket = error && error->message.contains(u"multi-line statement");
            // From cut k the piece covers 1, 2, 4, 8 parts and so on. Doubling keeps the repeated
            // reading of a long string in proportion to its length, where growing by one part
            // would read its start again for each line.
            next = open_bracket ? end : std::min(end, k + 2 * (next - k));
            piece = piece_at(cuts[k], cuts[next]);
        }
        placed.push_back({digest, piece, cuts[next]});
        k = next;
    }
    std::vector<PiecePtr> pieces;
    pieces.reserve(placed.size());
    // Collected before placed is moved into the cache.
    for (const Placed &p : placed)
        pieces.push_back(p.piece);
    cache.set_latest(text, std::move(placed));
    cache.loaded();
    return pieces;
}

// The tokens of the pieces, shifted to their place in text, as tokenizing text gives them.
void splice_tokens(const QString &text, const std::vector<PiecePtr> &pieces, Structure &out)
{
    // A single piece is the whole text, so its tokens are in place already.
    if (pieces.size() == 1) {
        out.tokens_result = pieces[0]->s.tokens_result;
        out.toks = pieces[0]->s.toks;
        return;
    }
    TokenizeResult &r = out.tokens_result;
    r = TokenizeResult();
    r.source = text;
    r._has_bom = pieces[0]->s.tokens_result._has_bom;
    r._line_starts.reserve(size_t(text.size() / 32 + 2));
    out.toks.clear();
    qsizetype total_tokens = 0;
    size_t total_toks = 0;
    for (const PiecePtr &piece : pieces) {
        total_tokens += piece->s.tokens_result.tokens.size();
        total_toks += piece->s.toks.size();
    }
    // Room for all tokens, the end markers of the inner pieces included; the surplus is cut off
    // after the loop.
    r.tokens.resize(total_tokens);
    out.toks.reserve(total_toks);
    Token *spliced = r.tokens.data();
    int line_base = 0, char_base = 0, tok_base = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Structure &ps = pieces[k]->s;
        const TokenizeResult &pr = ps.tokens_result;
        const bool last = k + 1 == pieces.size();
        // A piece before the last ends in "\n": its ENDMARKER and its empty last line are the
        // next piece's start.
        const int count = int(pr.tokens.size()) - (last ? 0 : 1);
        const Token *own = pr.tokens.constData();
        for (int i = 0; i < count; ++i) {
            Token t = own[i];
            t.start_line += line_base;
            t.end_line += line_base;
            t.offset += char_base;
            spliced[tok_base + i] = t;
        }
        const size_t toks = ps.toks.size() - (last ? 0 : 1);
        // Entries of toks are indexes into the token list, so they move by the number of tokens
        // spliced so far.
        for (size_t i = 0; i < toks; ++i)
            out.toks.push_back(tok_base + ps.toks[i]);
        const size_t lines = pr._line_starts.size() - (last ? 0 : 1);
        for (size_t i = 0; i < lines; ++i) {
            r._line_starts.push_back(char_base + pr._line_starts[i]);
            r._line_has_surrogates.push_back(pr._line_has_surrogates[i]);
        }
        // The pieces before the last were accepted because they read without failure, so the last
        // one alone can carry an error.
        if (last && pr.error) {
            r.error = pr.error;
            if (r.error->has_location)
                r.error->line += line_base;
        }
        line_base += int(lines);
        char_base += int(pr.source.size());
        tok_base += count;
    }
    r.tokens.resize(tok_base);
    // After a failure the tokens end early; the lines of the rest still count.
    for (int i = char_base; i < int(text.size()); ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            r._line_starts.push_back(i + 1);
            r._line_has_surrogates.push_back(false);
        } else if (c.isSurrogate()) {
            r._line_has_surrogates.back() = true;
        }
    }
}

// The structure of the pieces, shifted to their place: the one StructureBuilder reads from the
// spliced tokens, without reading them again.
void assemble_structure(const std::vector<PiecePtr> &pieces, Structure &out)
{
    if (pieces.size() == 1) {
        const Structure &ps = pieces[0]->structure();
        out.scopes = ps.scopes;
        out.blocks = ps.blocks;
        out.bindings = ps.bindings;
        out.by_name = ps.by_name;
        out.self_attrs = ps.self_attrs;
        out.declared_global = ps.declared_global;
        out.returns = ps.returns;
        return;
    }
    // Counts the spliced tokens, so splice_tokens() must have run on out before.
    const int total = out.size();
    out.scopes = {Scope()};
    out.blocks = {Block{-1, 0, false, -1, 0, total}};
    out.bindings.clear();
    out.by_name.clear();
    out.self_attrs.clear();
    out.declared_global.clear();
    out.returns.clear();
    size_t scopes = 1, blocks = 1, bindings = 0;
    for (const PiecePtr &piece : pieces) {
        const Structure &ps = piece->structure();
        scopes += ps.scopes.size() - 1;
        blocks += ps.blocks.size() - 1;
        bindings += ps.bindings.size();
    }
    out.scopes.reserve(scopes);
    out.blocks.reserve(blocks);
    out.bindings.reserve(bindings);
    out.by_name.reserve(qsizetype(bindings / 2));
    int tok_base = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Structure &ps = pieces[k]->structure();
        const bool last = k + 1 == pieces.size();
        const int n = ps.size();
        // Entry 0 of each piece stands for the shared module and is not copied. With 3 scopes
        // present the base is 2, and the piece's scope 1 becomes scope 3.
        const int scope_base = int(out.scopes.size()) - 1;
        const int block_base = int(out.blocks.size()) - 1;
        // Bindings have no shared first entry, so here the base is the full count.
        const int binding_base = int(out.bindings.size());
        // Local indexes to the whole text's: the module's scope and block are shared, -1 stays,
        // and a piece's own end (a block never closed) is the end of the whole text.
        const auto tok = [&](int t) { return t < 0 ? t : t == n ? total : tok_base + t; };
        const auto scope = [&](int i) { return i <= 0 ? i : scope_base + i; };
        const auto block = [&](int i) { return i <= 0 ? i : block_base + i; };
        // The module's scope is shared, so what the pieces found about it has to be joined.
        out.scopes[0].has_yield = out.scopes[0].has_yield || ps.scopes[0].has_yield;
        for (size_t i = 1; i < ps.scopes.size(); ++i) {
            Scope sc = ps.scopes[i];
            sc.parent = scope(sc.parent);
            sc.header = tok(sc.header);
            sc.params_open = tok(sc.params_open);
            sc.params_close = tok(sc.params_close);
            sc.returns = tok(sc.returns);
            sc.returns_end = tok(sc.returns_end);
            sc.body_first = sc.body_first == 0 ? 0 : tok(sc.body_first); // 0: a header without ":"
            sc.scope_index = scope(sc.scope_index);
            sc.body_block = block(sc.body_block);
            out.scopes.push_back(std::move(sc));
        }
        for (size_t i = 1; i < ps.blocks.size(); ++i) {
            Block b = ps.blocks[i];
            b.parent = block(b.parent);
            b.scope = scope(b.scope);
            b.header = tok(b.header);
            b.first = tok(b.first);
            b.end = tok(b.end);
            out.blocks.push_back(b);
        }
        for (const Binding &pb : ps.bindings) {
            Binding b = pb;
            b.scope = scope(b.scope);
            b.block = block(b.block);
            b.pos = tok(b.pos);
            b.a = tok(b.a);
            b.b = tok(b.b);
            b.ann_a = tok(b.ann_a);
            b.ann_b = tok(b.ann_b);
            b.target_scope = scope(b.target_scope);
            out.bindings.push_back(std::move(b));
        }
        for (auto it = ps.by_name.cbegin(); it != ps.by_name.cend(); ++it) {
            // Pieces are added in text order, so the indexes of each name stay ascending, as a
            // single reading would have listed them.
            std::vector<int> &list = out.by_name[it.key()];
            for (const int i : it.value())
                list.push_back(binding_base + i);
        }
        for (auto it = ps.self_attrs.cbegin(); it != ps.self_attrs.cend(); ++it) {
            QHash<QString, std::vector<int>> &attrs = out.self_attrs[scope(it.key())];
            for (auto a = it.value().cbegin(); a != it.value().cend(); ++a) {
                std::vector<int> &list = attrs[a.key()];
                for (const int i : a.value())
                    list.push_back(binding_base + i);
            }
        }
        out.declared_global.unite(ps.declared_global);
        for (const Structure::Return &r : ps.returns)
            out.returns.push_back({scope(r.scope), tok(r.a), tok(r.b)});
        // The end marker of an inner piece was not spliced, so it must not be counted here either.
        tok_base += n - (last ? 0 : 1);
    }
}


// The structure of text, from its tokens. When the text after the caret leaves a bracket open to
// the end, the caret's line is cut at the caret and its brackets closed, so that the lines after
// it keep their statements.
struct Prepared
{
    Structure s;
    std::vector<PiecePtr> pieces; // where s comes from
    int caret = -1; // the first token at or after the caret
    int line = 0;
    // Counted in code points and without a BOM, to compare with the columns of the tokens.
    int column_cp = 0;
};

// A binary search, which relies on the tokens being in text order. It gives the number of tokens
// when all of them start before the caret.
int caret_token(const Structure &s, int line, int column_cp)
{
    int lo = 0, hi = s.size();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const Token &t = s.tok(mid);
        if (t.start_line < line || (t.start_line == line && t.start_col < column_cp))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Gives false when no answer can be given: the position lies outside the text, the caret is inside
// a token, or the text is broken before the caret. On true, out holds the tokens, the structure
// and the caret's token.
bool prepare(const QString &text, int line, int column, Prepared &out, bool whole)
{
    const auto load = [&out, whole](const QString &source) {
        out.pieces = pieces_of(source, whole);
        splice_tokens(source, out.pieces, out.s);
    };
    load(text);
    const TokenizeResult &r = out.s.tokens_result;
    if (line < 1 || line > r.line_count())
        return false;
    const QStringView line_text = r.line_text(line);
    if (column < 0 || column > line_text.size())
        return false;
    int cp = 0;
    for (int i = 0; i < column; ++i) {
        // Turns UTF-16 units into code points by not counting the second half of a pair, so a
        // character outside the basic plane counts once.
        if (!(line_text[i].isLowSurrogate() && i > 0 && line_text[i - 1].isHighSurrogate()))
            ++cp;
    }
    if (line == 1 && r._has_bom)
        --cp;
    out.line = line;
    out.column_cp = cp;
    // An unclosed bracket is reported at the start of its statement, so any failure gets the repair.
    if (out.s.tokens_result.error) {
        // Cut the caret's line at the caret and close the brackets open there.
        const int ct = caret_token(out.s, line, cp);
        QList<QChar> stack;
        for (int i = 0; i < ct; ++i) {
            if (out.s.type(i) != TokenType::OP)
                continue;
            const QStringView t = out.s.text(i);
            if (t == u"(")
                stack << u')';
            else if (t == u"[")
                stack << u']';
            else if (t == u"{")
                stack << u'}';
            else if (is_close(t) && !stack.isEmpty())
                stack.removeLast();
        }
        QString closing;
        // Closed in reverse order: at the caret in "foo(bar[x." the stack holds ")" and "]", and
        // "])" is added.
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            closing += *it;
        const int start = r.line_start(line);
        const int next = line < r.line_count() ? r.line_start(line + 1) : int(text.size());
        // What stands on the line behind the caret is dropped. The line keeps its number and the
        // part before the caret its columns, so line and cp stay valid. r refers to the tokens
        // that load() replaces, so all that is needed of it is read before that call.
        QString repaired = text.left(start + column) + closing + u'\n' + text.mid(next);
        load(repaired);
    }
    if (out.s.tokens_result.error && out.s.tokens_result.error->has_location) {
        // A failure behind the caret is accepted, as the tokens in front of it are complete.
        const auto &e = *out.s.tokens_result.error;
        if (e.line < line || (e.line == line && e.column < cp))
            return false; // the text is broken before the caret
    }
    assemble_structure(out.pieces, out.s);
    // Looked up again, as the repair may have changed the tokens.
    out.caret = caret_token(out.s, line, cp);
    // The caret must not lie inside a token other than the name it ends (a string, a comment...).
    const auto &tokens = out.s.tokens_result.tokens;
    for (const Token &t : tokens) {
        if (t.type == TokenType::ENDMARKER)
            continue;
        // Both tests are strict, so a caret right at the start or the end of a token is allowed
        // and one in the middle of a name is not. The loop runs over all tokens, comments
        // included, which toks leaves out.
        const bool starts_before = t.start_line < line || (t.start_line == line && t.start_col < cp);
        const bool ends_after = t.end_line > line || (t.end_line == line && t.end_col > cp);
        if (starts_before && ends_after && t.type != TokenType::NEWLINE && t.type != TokenType::NL
            && t.type != TokenType::DEDENT && t.type != TokenType::INDENT)
            return false;
        if (t.start_line > line)
            break;
    }
    return true;
}

// The first token of the primary expression that ends just before token end (exclusive).
int primary_start(const Structure &s, int end)
{
    // Walks back over a primary expression. From the end of "a.b(c)[0]" it jumps from "]" to its
    // "[", sees ")" in front and goes on, jumps to "(", then steps over b and the dot and returns
    // a. -1 means that no primary expression ends here.
    int i = end - 1;
    while (i >= 0) {
        const TokenType t = s.type(i);
        const QStringView text = s.text(i);
        if (t == TokenType::NAME) {
            if (is_python_keyword(text) && text != u"True" && text != u"False" && text != u"None")
                return -1;
            if (s.is_op(i - 1, u".")) {
                i -= 2;
                continue;
            }
            return i;
        }
        if (t == TokenType::OP && is_close(text)) {
            int depth = 0;
            int j = i;
            for (; j >= 0; --j) {
                if (s.type(j) != TokenType::OP)
                    continue;
                if (is_close(s.text(j)))
                    ++depth;
                else if (is_open(s.text(j)) && --depth == 0)
                    break;
            }
            if (j < 0)
                return -1;
            // A bracket behind a name, another bracket or a string is a call or subscript, and the
            // expression goes on in front of it. Otherwise it is a display or a bracketed value,
            // and the expression starts with it.
            const bool trailer = (s.is_op(j, u"(") || s.is_op(j, u"["))
                && ((s.type(j - 1) == TokenType::NAME && !is_python_keyword(s.text(j - 1)))
                    || s.is_op(j - 1, u")") || s.is_op(j - 1, u"]") || s.type(j - 1) == TokenType::STRING);
            if (trailer) {
                i = j - 1;
                continue;
            }
            if (s.is_op(j - 1, u".")) {
                return -1;
            }
            return j;
        }
        if (t == TokenType::STRING || t == TokenType::FSTRING_END) {
            // Back over adjacent strings and f-strings.
            while (i >= 0 && (s.type(i) == TokenType::STRING || s.type(i) == TokenType::FSTRING_END)) {
                // Counts ends and starts going backwards, so that an f-string nested in the braces
                // is passed as a part of the outer one.
                if (s.type(i) == TokenType::FSTRING_END) {
                    int depth = 0;
                    for (; i >= 0; --i) {
                        if (s.type(i) == TokenType::FSTRING_END)
                            ++depth;
                        else if (s.type(i) == TokenType::FSTRING_START && --depth == 0)
                            break;
                    }
                }
                --i;
            }
            return i + 1;
        }
        if (t == TokenType::NUMBER)
            return i;
        return -1;
    }
    return -1;
}

// The scope of the token: the innermost def or class whose body holds it.
int scope_at(const Analyzer &an, int pos)
{
    return an.structure().blocks[size_t(an.block_at(pos))].scope;
}

QString display_name(const Structure &s, const Type &t)
{
    if (t.key.startsWith(u"user:"))
        return s.scopes[size_t(t.key.mid(5).toInt())].name;
    // The last part of the key: "collections.deque" is shown as deque, and a key without a dot as
    // it is.
    return t.key.section(u'.', -1);
}

// A lambda or comprehension of the caret's line that binds name hides the outer binding.
bool hidden_by_local_binding(const Structure &s, int line_start, int caret, const QString &name)
{
    // The analyzer knows no types for lambda parameters, so a name found between a lambda and its
    // colon makes the caller give no answer, which is better than the members of an outer
    // variable.
    for (int i = line_start; i < caret; ++i) {
        if (s.type(i) == TokenType::NAME && s.text(i) == u"lambda") {
            for (int j = i + 1; j < caret && !s.is_op(j, u":"); ++j) {
                if (s.text(j) == name)
                    return true;
            }
        }
    }
    return false;
}

int logical_line_start(const Structure &s, int pos)
{
    int i = pos - 1;
    // Stops at the tokens that separate logical lines, so the line of an expression that runs over
    // several lines inside brackets is found whole.
    while (i >= 0 && s.type(i) != TokenType::NEWLINE && s.type(i) != TokenType::INDENT
           && s.type(i) != TokenType::DEDENT)
        --i;
    return i + 1;
}

// A comprehension around the caret that binds name: the iterable's element type, if it is known.
std::optional<Type> comprehension_binding(Analyzer &an, int line_start, int caret, const QString &name, int scope)
{
    // Three answers: no value when no comprehension binds the name, an unknown type when one does
    // but its type cannot be told, and else the type. The caller needs the difference, as in the
    // second case it must not look at outer bindings.
    const Structure &s = an.structure();
    // The brackets open at the caret, innermost last.
    std::vector<int> opens;
    for (int i = line_start; i < caret; ++i) {
        if (s.type(i) != TokenType::OP)
            continue;
        if (is_open(s.text(i)))
            opens.push_back(i);
        else if (is_close(s.text(i)) && !opens.empty())
            opens.pop_back();
    }
    const auto is_for = [&](int i) { return s.type(i) == TokenType::NAME && s.text(i) == u"for"; };
    // Innermost bracket first, as the nearest comprehension's variable is the one meant.
    for (auto it = opens.rbegin(); it != opens.rend(); ++it) {
        // Searches past the caret, because in "[w. for w in words]" the clause that binds w stands
        // behind it. The scan ends at the bracket's close or the line's end, where is_for() fails
        // and the loop stops.
        const auto next_for = [&](int from) { return scan_top_level(s, from, s.size(), is_for, Reach::Line); };
        for (int i = next_for(*it + 1); is_for(i); i = next_for(i + 1)) {
            // for <targets> in <iterable>
            int in = i + 1;
            bool binds = false;
            while (in < s.size() && s.text(in) != u"in" && s.type(in) != TokenType::NEWLINE) {
                if (s.text(in) == name)
                    binds = true;
                ++in;
            }
            if (!binds)
                continue;
            // Exactly one token between for and in is followed; tuple targets are reported as
            // bound with an unknown type.
            if (in != i + 2)
                return Type();
            // The iterable runs to the next clause of the comprehension.
            const int end = scan_top_level(
                s, in + 1, s.size(), [&](int k) { return s.text(k) == u"for" || s.text(k) == u"if"; }, Reach::Line);
            return element_type(an.eval(in + 1, end, scope, *it));
        }
    }
    return std::nullopt;
}

// The types of a class's bases in their written order, evaluated from the scope around the class.
// Keyword entries such as metaclass are no bases and are skipped; a base that is not understood
// stays in the list as unknown.
std::vector<Type> Analyzer::bases(int cls)
{
    const Structure &s = _s;
    const Scope &sc = s.scopes[size_t(cls)];
    std::vector<Type> out;
    if (sc.params_open < 0)
        return out;
    for (int p = sc.params_open + 1; p < sc.params_close;) {
        const int q = item_end(s, p, sc.params_close);
        if (!(s.is_name(p) && s.is_op(p + 1, u"=")))
            out.push_back(eval(p, q, sc.parent, sc.header));
        p = q + 1;
    }
    return out;
}

// Collects the names of the text's own classes from methods, class-level bindings, attributes set
// through self and the bases. Types from the generated tables take the shorter way through
// ordered_members().
QStringList Analyzer::members(const Type &t, QString *type_name, int from_scope)
{
    *type_name = display_name(_s, t);
    if (t.kind == Type::Module)
        return module_attributes(t.key);
    if (t.kind != Type::Instance && t.kind != Type::Class)
        return {};
    const int cls = user_class_scope(t);
    if (cls < 0)
        return ordered_members(t.key, type_member_names(t.key));
    QStringList names;
    std::vector<int> chain = {cls};
    // A class reached twice, through two bases or through itself, is gone through once.
    QSet<int> seen;
    for (size_t k = 0; k < chain.size() && k < 32; ++k) {
        const int c = chain[k];
        if (seen.contains(c))
            continue;
        seen.insert(c);
        const Scope &sc = _s.scopes[size_t(c)];
        names << sc.methods;
        for (const Binding &b : _s.bindings) {
            // Decorated methods have kind Unknown and come up here as well as in methods; the
            // duplicates are removed at the end.
            if (b.scope == c && b.kind != Binding::Def)
                names << b.name;
        }
        if (t.kind == Type::Instance)
            names << _s.self_attrs.value(c).keys();
        for (const Type &base : bases(c)) {
            const int b = user_class_scope(base);
            if (b >= 0)
                chain.push_back(b);
            else if (base.kind == Type::Class)
                names << type_member_names(base.key);
        }
    }
    bool inside = false;
    // Climbs from the caret's scope outwards, so a function nested in a method still counts as the
    // class's own code.
    for (int sc = from_scope; sc >= 0 && !inside; sc = _s.scopes[size_t(sc)].parent)
        inside = sc == cls;
    names.removeIf([inside](const QString &n) {
        // Names with two underscores on both sides are left out everywhere, those with a leading
        // underscore outside the class.
        return (n.startsWith(u"__") && n.endsWith(u"__")) || (!inside && n.startsWith(u'_'));
    });
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return code_point_less(a, b); });
    return names;
}

} // namespace

namespace {

// The first line of a docstring token's text: the string without prefix and quotes, its first
// non-empty line, trimmed.
QString docstring_line(QStringView literal)
{
    const QStringView prefix = string_prefix(literal);
    const qsizetype q = prefix.size();
    // Python does not take bytes or f-strings as docstrings.
    if (prefix.contains(u'b') || prefix.contains(u'B') || prefix.contains(u'f') || prefix.contains(u'F'))
        return {};
    QStringView body = literal.mid(q);
    const int quotes = body.startsWith(u"'''") || body.startsWith(u"\"\"\"") ? 3 : 1;
    // Too short to hold both its opening and its closing quotes, so there is nothing between them
    // to cut out.
    if (body.size() < 2 * quotes)
        return {};
    body = body.mid(quotes, body.size() - 2 * quotes);
    for (const QStringView line : body.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed().toString();
    }
    return {};
}

// The docstring of a def or class whose body starts at token first.
QString body_doc(const Structure &s, int first)
{
    int i = first;
    // Skips from the header's colon to the first token of the body, whether it stands on the same
    // line or is indented below.
    while (i < s.size() && (s.type(i) == TokenType::NEWLINE || s.type(i) == TokenType::INDENT))
        ++i;
    if (s.type(i) != TokenType::STRING)
        return {};
    return docstring_line(s.text(i));
}

// The parameters of the learner's function, from its header.
QList<CallableParameter> user_parameters(const Structure &s, const Scope &fn)
{
    QList<CallableParameter> out;
    if (fn.params_open < 0)
        return out;
    bool keyword_only = false;
    const QString &source = s.tokens_result.source;
    for (int p = fn.params_open + 1; p < fn.params_close;) {
        const int q = item_end(s, p, fn.params_close);
        // Two commas with nothing between them, as while a header is being edited.
        if (q == p) {
            p = q + 1;
            continue;
        }
        if (q == p + 1 && s.is_op(p, u"/")) {
            // A "/" works backwards: all parameters read so far become positional-only.
            for (CallableParameter &param : out)
                param.kind = CallableParameter::PositionalOnly;
        } else if (q == p + 1 && s.is_op(p, u"*")) {
            keyword_only = true;
        } else {
            CallableParameter param;
            const Token &a = s.tok(p);
            const Token &b = s.tok(q - 1);
            // Taken from the source and not joined from tokens, so it keeps the annotation and the
            // default as written. simplified() puts a parameter that runs over several lines on
            // one.
            param.text = source.mid(a.offset, b.offset + b.length - a.offset).simplified();
            int name = p;
            if (s.is_op(p, u"**")) {
                param.kind = CallableParameter::VarKeyword;
                ++name;
            } else if (s.is_op(p, u"*")) {
                param.kind = CallableParameter::VarPositional;
                // Parameters behind "*args" can be given by name only, just as behind a bare star.
                keyword_only = true;
                ++name;
            } else {
                param.kind = keyword_only ? CallableParameter::KeywordOnly : CallableParameter::PositionalOrKeyword;
            }
            param.name = s.text(name).toString();
            out.append(param);
        }
        p = q + 1;
    }
    return out;
}

// The learner's function "user:<scope>" as a callable.
CallableInfo user_callable(const Structure &s, int scope, bool drop_first)
{
    const Scope &fn = s.scopes[size_t(scope)];
    CallableInfo info;
    info.name = fn.name;
    info.doc = body_doc(s, fn.body_first);
    info.parameters = user_parameters(s, fn);
    // Leaves out self or cls, which the caller does not write. A first parameter "*args" takes the
    // instance among others and stays, and a keyword-only one cannot take it at all.
    if (drop_first && !info.parameters.isEmpty() && info.parameters[0].kind != CallableParameter::VarPositional
        && info.parameters[0].kind != CallableParameter::KeywordOnly)
        info.parameters.removeFirst();
    return info;
}

// The callable a callee's type stands for.
std::optional<CallableInfo> callable_of(Analyzer &an, const Type &callee)
{
    const Structure &s = an.structure();
    if (callee.kind == Type::Function) {
        if (callee.key.startsWith(u"user:")) {
            const int scope = callee.key.mid(5).toInt();
            const Scope &fn = s.scopes[size_t(scope)];
            // A receiver in args marks a method reached through an instance. A class method gets
            // its class filled in however it is reached.
            return user_callable(s, scope, !callee.args.empty() || fn.is_classmethod);
        }
        if (const CallableInfo *info = find_callable(callee.key))
            return *info;
        return std::nullopt;
    }
    if (callee.kind != Type::Class)
        return std::nullopt;
    const int cls = an.user_class_scope(callee);
    if (cls < 0) {
        // For a class of the generated tables, the callable under its key describes the call that
        // makes an instance.
        if (const CallableInfo *info = find_callable(callee.key))
            return *info;
        return std::nullopt;
    }
    // The learner's class: its __init__ (its own, else a base's) without self.
    const Scope &sc = s.scopes[size_t(cls)];
    CallableInfo info;
    info.name = sc.name;
    info.doc = body_doc(s, sc.body_first);
    // Asked of an instance, so the lookup goes through the bases too. If it ends in no function of
    // the text, the call is shown without parameters.
    const Type init = an.attribute(Type::instance(callee.key), QStringLiteral("__init__"));
    if (init.kind == Type::Function && init.key.startsWith(u"user:")) {
        const CallableInfo made = user_callable(s, init.key.mid(5).toInt(), true);
        info.parameters = made.parameters;
        // The class's own docstring goes first; that of __init__ stands in when there is none.
        if (info.doc.isEmpty())
            info.doc = made.doc;
    }
    return info;
}

} // namespace

namespace {

// Finds the call around the caret, evaluates what is called, builds the label from its parameters
// and then works out which of them the caret stands in. Gives no value when there is no call or
// the callee is not known.
std::optional<CallSignature> call_signature_in(const QString &text, int line, int column, bool whole)
{
    Prepared p;
    if (!prepare(text, line, column, p, whole))
        return std::nullopt;
    const Structure &s = p.s;
    // The innermost call whose parentheses hold the caret, past displays and plain parentheses.
    int open = -1;
    int depth = 0;
    for (int i = p.caret - 1; i >= 0; --i) {
        const TokenType t = s.type(i);
        if (t == TokenType::NEWLINE || t == TokenType::INDENT || t == TokenType::DEDENT)
            break;
        if (t != TokenType::OP)
            continue;
        const QStringView op = s.text(i);
        if (is_close(op)) {
            ++depth;
        } else if (is_open(op) && --depth < 0) {
            // An opening bracket without its close holds the caret. If it is no call, the count
            // starts again and the search goes on outwards: in "f([1, " it passes the "[" and
            // stops at the one behind f.
            depth = 0;
            const bool callee_before = s.is_name(i - 1) || s.is_op(i - 1, u")") || s.is_op(i - 1, u"]");
            if (op == u"(" && callee_before) {
                open = i;
                break;
            }
        }
    }
    if (open < 0)
        return std::nullopt;
    const int start = primary_start(s, open);
    if (start < 0)
        return std::nullopt;
    Analyzer an(s);
    const int scope = scope_at(an, open);
    const Type callee = an.eval(start, open, scope, start);
    const std::optional<CallableInfo> info = callable_of(an, callee);
    if (!info)
        return std::nullopt;

    CallSignature out;
    out.doc = info->doc;
    out.label = info->name + u'(';
    const auto &params = info->parameters;
    bool star_done = false;
    for (int n = 0; n < params.size(); ++n) {
        const CallableParameter &param = params[n];
        if (n > 0)
            out.label += QStringLiteral(", ");
        if (param.kind == CallableParameter::VarPositional)
            star_done = true;
        // The star has to be shown when no "*args" in front marks the parameters as keyword-only.
        // A positional-only a, a plain b and a keyword-only c give "f(a, /, b, *, c)".
        if (param.kind == CallableParameter::KeywordOnly && !star_done) {
            out.label += QStringLiteral("*, ");
            star_done = true;
        }
        // Where the parameter's text starts in the label and how long it is: in that label a
        // starts at 2 and c at 14.
        out.parameters.append({int(out.label.size()), int(param.text.size())});
        out.label += param.text;
        if (param.kind == CallableParameter::PositionalOnly
            && (n + 1 == params.size() || params[n + 1].kind != CallableParameter::PositionalOnly))
            out.label += QStringLiteral(", /");
    }
    out.label += u')';

    // The argument at the caret: how many positional ones come before it, or its keyword.
    int positional = 0;
    // Set once an argument such as "*values" is passed: it may fill any number of parameters, so
    // the position of what follows is not known.
    bool unpacked = false;
    int arg_start = open + 1;
    depth = 0;
    for (int i = open + 1; i < p.caret; ++i) {
        if (s.type(i) != TokenType::OP)
            continue;
        const QStringView op = s.text(i);
        if (is_open(op)) {
            ++depth;
        } else if (is_close(op)) {
            --depth;
        } else if (depth == 0 && op == u",") {
            if (s.is_op(arg_start, u"*") || s.is_op(arg_start, u"**"))
                unpacked = true;
            else if (!(s.is_name(arg_start) && s.is_op(arg_start + 1, u"=")))
                ++positional;
            arg_start = i + 1;
        }
    }
    const auto index_of = [&](const auto &fits) {
        for (int n = 0; n < params.size(); ++n) {
            if (fits(params[n]))
                return n;
        }
        return -1;
    };
    // The "=" must stand before the caret. Until then a name being typed counts as a positional
    // argument.
    if (s.is_name(arg_start) && s.is_op(arg_start + 1, u"=") && arg_start + 1 < p.caret) {
        const QStringView keyword = s.text(arg_start);
        out.current_parameter = index_of([&](const CallableParameter &param) {
            return param.name == keyword && param.kind != CallableParameter::PositionalOnly
                && param.kind != CallableParameter::VarPositional && param.kind != CallableParameter::VarKeyword;
        });
        // A keyword that no parameter is named after goes to the double-star parameter, if there
        // is one.
        if (out.current_parameter < 0)
            out.current_parameter =
                index_of([](const CallableParameter &param) { return param.kind == CallableParameter::VarKeyword; });
    } else if (!unpacked && !s.is_op(arg_start, u"*") && !s.is_op(arg_start, u"**")) {
        int seen = 0;
        out.current_parameter = index_of([&](const CallableParameter &param) {
            if (param.kind == CallableParameter::PositionalOnly || param.kind == CallableParameter::PositionalOrKeyword)
                return seen++ == positional;
            return false;
        });
        // More arguments than such parameters: the rest is collected by "*args", or none is
        // marked.
        if (out.current_parameter < 0)
            out.current_parameter = index_of(
                [](const CallableParameter &param) { return param.kind == CallableParameter::VarPositional; });
    }
    return out;
}

} // namespace

std::optional<CallSignature> call_signature(const QString &text, int line, int column)
{
    return call_signature_in(text, line, column, false);
}

// Reads the text afresh as one piece. It has to give the same answer as call_signature(), which
// makes it a measure for the cached reading.
std::optional<CallSignature> call_signature_uncached(const QString &text, int line, int column)
{
    return call_signature_in(text, line, column, true);
}

namespace {

// Finds the dot at the caret, the expression in front of it and its type, and lists the members of
// that type. The names are not filtered by what has been typed behind the dot.
std::optional<MemberCompletion> member_completion_in(const QString &text, int line, int column, bool whole)
{
    Prepared p;
    if (!prepare(text, line, column, p, whole))
        return std::nullopt;
    const Structure &s = p.s;
    // The dot: just before the caret, or before the name the caret ends.
    int dot = p.caret - 1;
    if (s.type(dot) == TokenType::NAME) {
        const Token &t = s.tok(dot);
        // The name must end exactly at the caret. If blanks follow it, the caret no longer belongs
        // to that name.
        if (t.end_line != p.line || t.end_col != p.column_cp)
            return std::nullopt;
        --dot;
    }
    // dot may be -1 here when nothing stands before the caret; is_op() is false for it, and tok()
    // is then not reached.
    if (!s.is_op(dot, u".") || s.tok(dot).end_line != p.line)
        return std::nullopt;
    const int start = primary_start(s, dot);
    if (start < 0)
        return std::nullopt;
    Analyzer an(s);
    const int scope = scope_at(an, dot);
    const int line_start = logical_line_start(s, start);
    Type t;
    if (s.is_name(start)) {
        const QString name = s.text(start).toString();
        // Lambda parameters and comprehension variables are no bindings of the structure, so they
        // are asked for before eval(), which would find an outer variable of the same name.
        if (hidden_by_local_binding(s, line_start, dot, name))
            return std::nullopt;
        if (const auto bound = comprehension_binding(an, line_start, dot, name, scope)) {
            // The receiver is a comprehension's own variable.
            if (start + 1 != dot || !bound->known())
                return std::nullopt;
            t = *bound;
        }
    }
    if (!t.known())
        t = an.eval(start, dot, scope, start);
    if (!t.known())
        return std::nullopt;
    MemberCompletion out;
    out.members = an.members(t, &out.type_name, scope);
    // A module is returned with its name even when its list of members is empty, unlike the other
    // types below.
    if (t.kind == Type::Module) {
        out.module = t.key;
        return out;
    }
    if (out.members.isEmpty())
        return std::nullopt;
    return out;
}

} // namespace

std::optional<MemberCompletion> member_completion(const QString &text, int line, int column)
{
    return member_completion_in(text, line, column, false);
}

// The same answer without the cache: the whole text is read anew as a single piece.
std::optional<MemberCompletion> member_completion_uncached(const QString &text, int line, int column)
{
    return member_completion_in(text, line, column, true);
}

// The names bound at module level, those inside an if or a loop of the module included, sorted by
// code point. Names with a leading underscore are left out. The text is read whole, without the
// piece cache.
QStringList module_level_names(const QString &text)
{
    Structure s;
    s.tokens_result = tokenize_python(text);
    const auto &tokens = s.tokens_result.tokens;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[i].type != TokenType::COMMENT && tokens[i].type != TokenType::NL)
            s.toks.push_back(i);
    }
    // Needs toks to be filled by the loop above; the tables of a new Structure are empty, as the
    // builder expects.
    StructureBuilder(s).build();
    QStringList names;
    for (const Binding &b : s.bindings) {
        if (b.scope == 0 && !b.name.startsWith(u'_'))
            names << b.name;
    }
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return code_point_less(a, b); });
    return names;
}

} // namespace ostrel
