// Python.h first: Qt's "slots" macro breaks Python's object.h when a Qt header comes before it.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "core/python/parser_bridge.h"
#include "core/python/cpython_text.h"

#include <QByteArray>
#include <QHash>
#include <QStringView>

#include <algorithm>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ostrel {

namespace python {

namespace {

using cpython::LineTable;
using cpython::rejected_character;
using cpython::to_int;
using cpython::to_qstring;

// --- the embedded interpreter -------------------------------------------------------------

// Everything the walk needs from CPython, looked up once. The objects stay alive for the life of
// the process (the interpreter is never finalised: other code may still parse at exit).
struct Interpreter
{
    bool ok = false;
    QString failure;

    PyObject *ast_base = nullptr;
    PyTypeObject *name_type = nullptr;
    PyTypeObject *function_type = nullptr;
    PyTypeObject *async_function_type = nullptr;
    PyTypeObject *class_type = nullptr;
    PyTypeObject *arg_type = nullptr;
    PyTypeObject *alias_type = nullptr;
    PyTypeObject *except_handler_type = nullptr;
    PyTypeObject *global_type = nullptr;
    PyTypeObject *nonlocal_type = nullptr;
    PyTypeObject *match_as_type = nullptr;
    PyTypeObject *match_star_type = nullptr;
    PyTypeObject *match_mapping_type = nullptr;
    // Type parameters exist from Python 3.12 on; null with an older library.
    PyTypeObject *type_var_type = nullptr;
    PyTypeObject *param_spec_type = nullptr;
    PyTypeObject *type_var_tuple_type = nullptr;
    PyTypeObject *load_type = nullptr;
    PyTypeObject *store_type = nullptr;
    PyTypeObject *del_type = nullptr;
    // The direct bases of the node types the parser shares as singletons: contexts and operators.
    PyTypeObject *singleton_bases[5] = {};

    PyObject *k_id = nullptr;
    PyObject *k_ctx = nullptr;
    PyObject *k_name = nullptr;
    PyObject *k_asname = nullptr;
    PyObject *k_names = nullptr;
    PyObject *k_arg = nullptr;
    PyObject *k_rest = nullptr;
    PyObject *k_lineno = nullptr;
    PyObject *k_end_lineno = nullptr;
    PyObject *k_col_offset = nullptr;
    PyObject *k_end_col_offset = nullptr;

    QStringList builtin_names;
};

PyTypeObject *ast_type(PyObject *module, const char *name, bool required, bool *ok)
{
    PyObject *type = PyObject_GetAttrString(module, name);
    if (!type || !PyType_Check(type)) {
        Py_XDECREF(type);
        PyErr_Clear();
        if (required)
            *ok = false;
        return nullptr;
    }
    return reinterpret_cast<PyTypeObject *>(type); // kept for the life of the process
}

// --- the interpreter's object memory -------------------------------------------------------
//
// CPython keeps its small objects in arenas of pools. A parse of a long piece of text fills
// megabytes of pools with the tree's objects; once the tree is freed the pools are empty, but
// every page they used stays resident: the allocator never hands a pool's memory back, and it
// keeps one wholly empty arena for reuse. After the parse of a big text that is about 2 MB,
// more than the whole text takes in the editor.
//
// The arenas are allocated here (the interpreter's public arena hook), so the bridge knows where
// they lie, and trim_empty_pools() lets the system take back all but the first page of every
// resident pool that holds no object. The first page keeps the pool's header, which the
// allocator reads again when it reuses the pool. The only other memory of an empty pool that
// the allocator reads is the list of free blocks left from its last use, and only when it reuses
// the pool for blocks of the same size; the trim marks the pool's size class unknown, as the
// allocator itself marks a pool it has never used, so that a reused pool is always set up anew.
// Nothing alive is touched, and every pool stays where the allocator's lists have it.
//
// This relies on the pools of CPython 3.10 to 3.12 on 64-bit systems: 16 KiB pools in 1 MiB
// arenas, each starting with the header below. Arenas of another size (a build with small pools)
// are never trimmed.
#if defined(__linux__) && PY_VERSION_HEX >= 0x030A0000 && PY_VERSION_HEX < 0x030D0000 && SIZEOF_VOID_P == 8
constexpr size_t ARENA_BYTES = size_t(1) << 20;
constexpr size_t POOL_BYTES = size_t(16) << 10;

// The header of a pool, as CPython lays it out.
struct PoolHeader
{
    union {
        void *padding;
        unsigned int count; // objects allocated in the pool
    } ref;
    void *free_block;
    void *next_pool;
    void *previous_pool;
    unsigned int arena_index;
    unsigned int size_class;
    unsigned int next_offset;
    unsigned int max_next_offset;
};
// What the allocator writes into size_class for a pool it has never used.
constexpr unsigned int UNKNOWN_SIZE_CLASS = 0xffff;

struct Arena
{
    char *start = nullptr;
    size_t size = 0;
};

// Every arena the interpreter holds. Changed and read only with the interpreter's lock held.
std::vector<Arena> &live_arenas()
{
    static std::vector<Arena> arenas;
    return arenas;
}

void *allocate_arena(void *, size_t size)
{
    void *start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
    try {
        live_arenas().push_back({static_cast<char *>(start), size});
    } catch (...) {
        munmap(start, size);
        return nullptr;
    }
    return start;
}

void free_arena(void *, void *start, size_t size)
{
    std::vector<Arena> &arenas = live_arenas();
    arenas.erase(std::remove_if(arenas.begin(), arenas.end(), [start](const Arena &a) { return a.start == start; }),
                 arenas.end());
    munmap(start, size);
}

void install_arena_allocator()
{
    PyObjectArenaAllocator allocator{nullptr, allocate_arena, free_arena};
    PyObject_SetArenaAllocator(&allocator);
}

void trim_empty_pools()
{
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || size_t(page) >= POOL_BYTES)
        return;
    for (const Arena &arena : live_arenas()) {
        if (arena.size != ARENA_BYTES)
            continue;
        const auto base = reinterpret_cast<uintptr_t>(arena.start);
        const uintptr_t end = base + arena.size;
        for (uintptr_t pool = (base + POOL_BYTES - 1) & ~uintptr_t(POOL_BYTES - 1); pool + POOL_BYTES <= end;
             pool += POOL_BYTES) {
            // A pool never used has no resident page; reading its header would fault one in.
            unsigned char resident = 0;
            if (mincore(reinterpret_cast<void *>(pool), size_t(page), &resident) != 0 || !(resident & 1))
                continue;
            auto *header = reinterpret_cast<PoolHeader *>(pool);
            if (header->ref.count != 0)
                continue;
            header->size_class = UNKNOWN_SIZE_CLASS;
            madvise(reinterpret_cast<void *>(pool + size_t(page)), POOL_BYTES - size_t(page), MADV_DONTNEED);
        }
    }
}
#else
void install_arena_allocator() {}
void trim_empty_pools() {}
#endif

QString status_text(const PyStatus &status)
{
    QString text = QString::fromUtf8(status.err_msg ? status.err_msg : "cannot start the Python interpreter");
    if (status.func)
        text = QString::fromUtf8(status.func) + QStringLiteral(": ") + text;
    return text;
}

void start_interpreter(Interpreter &in)
{
    const bool borrowed = Py_IsInitialized();
    PyGILState_STATE borrowed_gil = PyGILState_UNLOCKED;
    if (!borrowed) {
        PyPreConfig pre;
        PyPreConfig_InitIsolatedConfig(&pre);
        // The isolated configuration leaves LC_CTYPE alone; UTF-8 mode keeps every text UTF-8.
        pre.utf8_mode = 1;
        PyStatus status = Py_PreInitialize(&pre);
        if (PyStatus_Exception(status)) {
            in.failure = status_text(status);
            return;
        }
        // Before the interpreter allocates its first arena.
        install_arena_allocator();
        PyConfig config;
        PyConfig_InitIsolatedConfig(&config);
        config.install_signal_handlers = 0;
        config.site_import = 0;
        config.write_bytecode = 0;
        config.pathconfig_warnings = 0;
        config.parse_argv = 0;
        // Nothing a parse does may print to the program's standard error.
        status = PyWideStringList_Append(&config.warnoptions, L"ignore");
        if (!PyStatus_Exception(status))
            status = Py_InitializeFromConfig(&config);
        PyConfig_Clear(&config);
        if (PyStatus_Exception(status)) {
            in.failure = status_text(status);
            return;
        }
    } else {
        // Someone else started the interpreter in this process: borrow it.
        borrowed_gil = PyGILState_Ensure();
    }
    // Hand the GIL back when done: every parse takes it with PyGILState_Ensure, from any thread.
    const auto release = [&] {
        if (borrowed)
            PyGILState_Release(borrowed_gil);
        else
            PyEval_SaveThread();
    };

    bool ok = true;
    PyObject *module = PyImport_ImportModule("_ast");
    PyObject *builtins = PyImport_ImportModule("builtins");
    if (!module || !builtins) {
        PyErr_Clear();
        Py_XDECREF(module);
        Py_XDECREF(builtins);
        in.failure = QStringLiteral("the _ast module is missing");
        release();
        return;
    }
    in.ast_base = PyObject_GetAttrString(module, "AST");
    if (!in.ast_base) {
        PyErr_Clear();
        ok = false;
    }
    in.name_type = ast_type(module, "Name", true, &ok);
    in.function_type = ast_type(module, "FunctionDef", true, &ok);
    in.async_function_type = ast_type(module, "AsyncFunctionDef", true, &ok);
    in.class_type = ast_type(module, "ClassDef", true, &ok);
    in.arg_type = ast_type(module, "arg", true, &ok);
    in.alias_type = ast_type(module, "alias", true, &ok);
    in.except_handler_type = ast_type(module, "ExceptHandler", true, &ok);
    in.global_type = ast_type(module, "Global", true, &ok);
    in.nonlocal_type = ast_type(module, "Nonlocal", true, &ok);
    in.match_as_type = ast_type(module, "MatchAs", true, &ok);
    in.match_star_type = ast_type(module, "MatchStar", true, &ok);
    in.match_mapping_type = ast_type(module, "MatchMapping", true, &ok);
    in.type_var_type = ast_type(module, "TypeVar", false, &ok);
    in.param_spec_type = ast_type(module, "ParamSpec", false, &ok);
    in.type_var_tuple_type = ast_type(module, "TypeVarTuple", false, &ok);
    in.load_type = ast_type(module, "Load", true, &ok);
    in.store_type = ast_type(module, "Store", true, &ok);
    in.del_type = ast_type(module, "Del", true, &ok);
    {
        int i = 0;
        for (const char *name : {"expr_context", "boolop", "operator", "unaryop", "cmpop"})
            in.singleton_bases[i++] = ast_type(module, name, true, &ok);
    }
    if (PyObject *names = PyObject_Dir(builtins)) {
        for (Py_ssize_t i = 0; PyList_Check(names) && i < PyList_GET_SIZE(names); ++i)
            in.builtin_names << to_qstring(PyList_GET_ITEM(names, i));
        Py_DECREF(names);
    } else {
        PyErr_Clear();
    }
    // What every module sees besides: its own attributes, and the helpers the site module adds
    // to the built-ins of a normal interpreter (the embedded one skips site).
    for (const char *name : {"__file__", "__builtins__", "__cached__", "__annotations__", "__path__", "exit", "quit",
                             "help", "copyright", "credits", "license"})
        in.builtin_names << QString::fromLatin1(name);
    Py_DECREF(module);
    Py_DECREF(builtins);

    in.k_id = PyUnicode_InternFromString("id");
    in.k_ctx = PyUnicode_InternFromString("ctx");
    in.k_name = PyUnicode_InternFromString("name");
    in.k_asname = PyUnicode_InternFromString("asname");
    in.k_names = PyUnicode_InternFromString("names");
    in.k_arg = PyUnicode_InternFromString("arg");
    in.k_rest = PyUnicode_InternFromString("rest");
    in.k_lineno = PyUnicode_InternFromString("lineno");
    in.k_end_lineno = PyUnicode_InternFromString("end_lineno");
    in.k_col_offset = PyUnicode_InternFromString("col_offset");
    in.k_end_col_offset = PyUnicode_InternFromString("end_col_offset");

    in.ok = ok;
    if (!ok)
        in.failure = QStringLiteral("the _ast module lacks a node type the analysis needs");
    release();
}

Interpreter &interpreter()
{
    static Interpreter in;
    static std::once_flag once;
    std::call_once(once, [] { start_interpreter(in); });
    return in;
}

// Holds the GIL for one parse and keeps the cyclic garbage collector out of it: the tree is
// acyclic and freed by reference counting, so a collection during the parse is pure cost.
class ParseScope
{
public:
    ParseScope() : _gil(PyGILState_Ensure()), _gc_was_enabled(PyGC_Disable()) {}
    ~ParseScope()
    {
        if (_gc_was_enabled)
            PyGC_Enable();
        PyGILState_Release(_gil);
    }
    ParseScope(const ParseScope &) = delete;
    ParseScope &operator=(const ParseScope &) = delete;

private:
    PyGILState_STATE _gil;
    int _gc_was_enabled;
};

// The message of a Python exception as str() gives it; the type's name when that is empty.
QString exception_text(PyObject *type, PyObject *value)
{
    QString text;
    if (value) {
        if (PyObject *s = PyObject_Str(value)) {
            text = to_qstring(s);
            Py_DECREF(s);
        } else {
            PyErr_Clear();
        }
    }
    if (text.trimmed().isEmpty() && type && PyType_Check(type))
        text = QString::fromUtf8(reinterpret_cast<PyTypeObject *>(type)->tp_name);
    return text;
}

// Turns the pending exception of a failed compile into the syntax error it stands for.
SyntaxErrorInfo take_syntax_error(const LineTable &lines)
{
    PyObject *type = nullptr;
    PyObject *value = nullptr;
    PyObject *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);

    SyntaxErrorInfo error;
    if (type && PyErr_GivenExceptionMatches(type, PyExc_SyntaxError) && value) {
        if (PyErr_GivenExceptionMatches(type, PyExc_TabError))
            error.kind = SyntaxErrorInfo::Tab;
        else if (PyErr_GivenExceptionMatches(type, PyExc_IndentationError))
            error.kind = SyntaxErrorInfo::Indentation;
        auto *e = reinterpret_cast<PySyntaxErrorObject *>(value);
        error.line = std::max(0, to_int(e->lineno));
        const int offset = to_int(e->offset);
        const int end_line = e->end_lineno && e->end_lineno != Py_None ? to_int(e->end_lineno) : error.line;
        const int end_offset = to_int(e->end_offset);
        if (offset > 0)
            error.offset = lines.column_from_code_points(error.line, offset - 1) + 1;
        if (end_offset > 0) {
            error.end_offset = lines.column_from_code_points(end_line, end_offset - 1) + 1;
            error.end_line = end_line;
        }
        if (e->msg && PyUnicode_Check(e->msg))
            error.message = to_qstring(e->msg);
        else
            error.message = exception_text(nullptr, e->msg);
    } else {
        // RecursionError or MemoryError on absurdly deep input, or anything else the parser
        // raises: still a syntax error of the text, reported on line 1.
        error.line = 1;
        error.offset = 1;
        error.message = exception_text(type, value);
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return error;
}

// --- walking the tree -----------------------------------------------------------------------

// One breadth-first walk over the tree, the root first (the order of Python's ast.walk), with
// an explicit queue: no recursion, so no nesting depth can exhaust the C stack.
class TreeWalker
{
public:
    TreeWalker(const Interpreter &in, const LineTable &lines, ParseTree &tree) : _in(in), _lines(lines), _tree(tree) {}

    void walk(PyObject *root)
    {
        _queue.clear();
        _queue.push_back({root, -1, 0});
        for (size_t head = 0; head < _queue.size(); ++head) {
            const Item item = _queue[head];
            _depth = item.depth;
            visit(item.node, item.scope);
        }
        _queue.clear();
    }

private:
    struct Item
    {
        PyObject *node; // borrowed: the tree holds every node while the walk runs
        int scope;
        int depth;
    };

    // Identifiers are interned by the parser, so one object stands for every use of a name;
    // converting each object once keeps the QStrings shared.
    const QString &identifier(PyObject *s)
    {
        auto it = _identifiers.constFind(s);
        if (it == _identifiers.constEnd())
            it = _identifiers.insert(s, to_qstring(s));
        return it.value();
    }

    void bind(Binding::Kind kind, PyObject *name, int scope)
    {
        if (name && PyUnicode_Check(name))
            _tree.bindings.append({kind, identifier(name), scope, _depth});
    }

    void visit(PyObject *node, int scope)
    {
        PyObject *dict = PyObject_GenericGetDict(node, nullptr);
        if (!dict) {
            PyErr_Clear();
            return;
        }
        PyTypeObject *type = Py_TYPE(node);
        int child_scope = scope;
        if (type == _in.name_type) {
            record_name(dict, scope);
        } else if (type == _in.function_type || type == _in.async_function_type || type == _in.class_type) {
            child_scope = record_definition(node, dict, type, scope);
        } else if (type == _in.arg_type) {
            bind(Binding::Parameter, PyDict_GetItem(dict, _in.k_arg), scope);
        } else if (type == _in.alias_type) {
            record_alias(dict, scope);
        } else if (type == _in.except_handler_type) {
            bind(Binding::ExceptAs, PyDict_GetItem(dict, _in.k_name), scope);
        } else if (type == _in.global_type || type == _in.nonlocal_type) {
            const Binding::Kind kind = type == _in.global_type ? Binding::Global : Binding::Nonlocal;
            PyObject *names = PyDict_GetItem(dict, _in.k_names);
            if (names && PyList_Check(names)) {
                for (Py_ssize_t i = 0; i < PyList_GET_SIZE(names); ++i)
                    bind(kind, PyList_GET_ITEM(names, i), scope);
            }
        } else if (type == _in.match_as_type || type == _in.match_star_type) {
            bind(Binding::MatchCapture, PyDict_GetItem(dict, _in.k_name), scope);
        } else if (type == _in.match_mapping_type) {
            bind(Binding::MatchCapture, PyDict_GetItem(dict, _in.k_rest), scope);
        } else if (type && (type == _in.type_var_type || type == _in.param_spec_type || type == _in.type_var_tuple_type)) {
            bind(Binding::TypeParameter, PyDict_GetItem(dict, _in.k_name), scope);
        }

        // The children, in field order: the parser fills each node's dict field by field.
        Py_ssize_t pos = 0;
        PyObject *key = nullptr;
        PyObject *value = nullptr;
        while (PyDict_Next(dict, &pos, &key, &value)) {
            if (PyList_CheckExact(value)) {
                for (Py_ssize_t i = 0; i < PyList_GET_SIZE(value); ++i)
                    push_child(PyList_GET_ITEM(value, i), child_scope);
            } else {
                push_child(value, child_scope);
            }
        }
        Py_DECREF(dict);
    }

    void push_child(PyObject *value, int scope)
    {
        if (value == Py_None || PyLong_CheckExact(value) || PyUnicode_CheckExact(value))
            return;
        PyTypeObject *type = Py_TYPE(value);
        // The parser shares one node of each context and operator among all its uses; such a
        // node has no children and nothing to record. Visiting it would give it a dictionary
        // of its own, which then lives as long as the interpreter, wherever the parse put it in
        // Python's memory (an arena that holds one live object stays resident as a whole).
        if (type == _in.load_type || type == _in.store_type || type == _in.del_type)
            return;
        for (PyTypeObject *base : _in.singleton_bases) {
            if (type->tp_base == base)
                return;
        }
        if (!PyObject_TypeCheck(value, reinterpret_cast<PyTypeObject *>(_in.ast_base)))
            return;
        _queue.push_back({value, scope, _depth + 1});
    }

    void record_name(PyObject *dict, int scope)
    {
        PyObject *id = PyDict_GetItem(dict, _in.k_id);
        PyObject *ctx = PyDict_GetItem(dict, _in.k_ctx);
        if (!id || !PyUnicode_Check(id))
            return;
        NameRef ref;
        ref.id = identifier(id);
        ref.context = !ctx                           ? NameRef::Load
                      : Py_TYPE(ctx) == _in.store_type ? NameRef::Store
                      : Py_TYPE(ctx) == _in.del_type   ? NameRef::Del
                                                       : NameRef::Load;
        ref.line = to_int(PyDict_GetItem(dict, _in.k_lineno));
        const int end_line = to_int(PyDict_GetItem(dict, _in.k_end_lineno), ref.line);
        ref.start = _lines.column_from_bytes(ref.line, to_int(PyDict_GetItem(dict, _in.k_col_offset)));
        ref.end = _lines.column_from_bytes(end_line, to_int(PyDict_GetItem(dict, _in.k_end_col_offset)));
        ref.scope = scope;
        ref.depth = _depth;
        _tree.names.append(ref);
    }

    int record_definition(PyObject *node, PyObject *dict, PyTypeObject *type, int scope)
    {
        Definition def;
        def.kind = type == _in.class_type           ? Definition::Class
                   : type == _in.async_function_type ? Definition::AsyncFunction
                                                     : Definition::Function;
        PyObject *name = PyDict_GetItem(dict, _in.k_name);
        if (name && PyUnicode_Check(name))
            def.name = identifier(name);
        def.first_line = to_int(PyDict_GetItem(dict, _in.k_lineno));
        PyObject *end = PyDict_GetItem(dict, _in.k_end_lineno);
        def.last_line = end && end != Py_None ? to_int(end) : largest_first_line(node);
        def.parent = scope;
        def.depth = _depth;
        _tree.definitions.append(def);
        return int(_tree.definitions.size()) - 1;
    }

    void record_alias(PyObject *dict, int scope)
    {
        PyObject *name = PyDict_GetItem(dict, _in.k_name);
        if (!name || !PyUnicode_Check(name))
            return;
        PyObject *asname = PyDict_GetItem(dict, _in.k_asname);
        ImportedName imported;
        imported.dotted_name = identifier(name);
        if (asname && PyUnicode_Check(asname))
            imported.alias = identifier(asname);
        imported.line = to_int(PyDict_GetItem(dict, _in.k_lineno));
        imported.scope = scope;
        imported.depth = _depth;
        _tree.imports.append(imported);
        const QString bound = imported.alias ? *imported.alias : imported.dotted_name.section(QLatin1Char('.'), 0, 0);
        _tree.bindings.append({Binding::Import, bound, scope, _depth});
    }

    // The largest "lineno" in the subtree of node, itself included. CPython always gives a
    // definition its end line, so this runs only for trees that lack one.
    int largest_first_line(PyObject *node)
    {
        int largest = 0;
        std::vector<PyObject *> todo{node};
        while (!todo.empty()) {
            PyObject *n = todo.back();
            todo.pop_back();
            PyObject *dict = PyObject_GenericGetDict(n, nullptr);
            if (!dict) {
                PyErr_Clear();
                continue;
            }
            largest = std::max(largest, to_int(PyDict_GetItem(dict, _in.k_lineno)));
            Py_ssize_t pos = 0;
            PyObject *key = nullptr;
            PyObject *value = nullptr;
            const auto consider = [&](PyObject *v) {
                if (v != Py_None && !PyLong_CheckExact(v) && !PyUnicode_CheckExact(v)
                    && PyObject_TypeCheck(v, reinterpret_cast<PyTypeObject *>(_in.ast_base)))
                    todo.push_back(v);
            };
            while (PyDict_Next(dict, &pos, &key, &value)) {
                if (PyList_CheckExact(value)) {
                    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(value); ++i)
                        consider(PyList_GET_ITEM(value, i));
                } else {
                    consider(value);
                }
            }
            Py_DECREF(dict);
        }
        return largest;
    }

    const Interpreter &_in;
    const LineTable &_lines;
    ParseTree &_tree;
    std::vector<Item> _queue;
    int _depth = 0;
    QHash<PyObject *, QString> _identifiers;
};

} // namespace

const QStringList &python_builtin_names()
{
    return interpreter().builtin_names;
}

bool python_available(QString *reason)
{
    const Interpreter &in = interpreter();
    if (!in.ok && reason)
        *reason = in.failure;
    return in.ok;
}

void release_parse_memory()
{
    if (!interpreter().ok)
        return;
    const PyGILState_STATE gil = PyGILState_Ensure();
    PyGC_Collect();
    trim_empty_pools();
    PyGILState_Release(gil);
}

ParseResult parse_python(const QString &text)
{
    return parse_python(text, nullptr);
}

ParseResult parse_python(const QString &text, NameFacts *names, bool want_tree)
{
    ParseResult result;
    const Interpreter &in = interpreter();
    if (!in.ok) {
        result.status = ParseResult::Unavailable;
        result.unavailable_reason = in.failure;
        return result;
    }
    if (std::optional<SyntaxErrorInfo> rejected = rejected_character(text)) {
        result.status = ParseResult::Failed;
        result.error = rejected;
        return result;
    }

    const QByteArray utf8 = text.toUtf8();
    const LineTable lines(text, utf8);
    ParseScope scope;
    PyCompilerFlags flags;
    flags.cf_feature_version = PY_MINOR_VERSION;
    // IGNORE_COOKIE: the text is already decoded; a coding line must not re-decode it.
    flags.cf_flags = PyCF_ONLY_AST | PyCF_IGNORE_COOKIE;
    PyObject *tree = Py_CompileStringExFlags(utf8.constData(), "<unknown>", Py_file_input, &flags, -1);
    if (!tree) {
        result.status = ParseResult::Failed;
        result.error = take_syntax_error(lines);
        return result;
    }
    result.status = ParseResult::Parsed;
    if (want_tree)
        TreeWalker(in, lines, result.tree).walk(tree);
    if (names)
        cpython::gather_name_facts(tree, lines, *names);
    Py_DECREF(tree);
    if (PyErr_Occurred())
        PyErr_Clear();
    return result;
}

} // namespace python

} // namespace ostrel
