// Python.h first: Qt's "slots" macro breaks Python's object.h when a Qt header comes before it.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "core/python/name_facts.h"

#include "core/python/cpython_text.h"
#include "core/python/parser_bridge.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace ostrel::python {

namespace {

using cpython::LineTable;
using cpython::to_int;
using cpython::to_qstring;

// The node types the walk tells apart.
enum NodeKind : quint8 {
    OTHER,
    FUNCTION_DEF,
    LAMBDA,
    CLASS_DEF,
    COMPREHENSION_EXPR, // ListComp, SetComp, GeneratorExp, DictComp
    COMPREHENSION,      // one "for ... in ... if ..." clause
    ARGUMENTS,
    ARG,
    NAME,
    NAMED_EXPR,
    ANN_ASSIGN,
    ALIAS,
    EXCEPT_HANDLER,
    GLOBAL,
    MATCH_CAPTURE, // MatchAs, MatchStar: "name"; MatchMapping: "rest"
    TRY,
    CONDITIONAL, // If, While, IfExp
    CALL,
    KEYWORD,
    SUBSCRIPT,
    ATTRIBUTE,
    OPERATION,    // BinOp, UnaryOp, BoolOp, Compare: operands stand where values go, only read
    LITERAL,      // List, Tuple, Set, Dict: elements stand where values go
    ASSIGN_LIKE,  // Assign, Return, Yield: the "value" field
    AUG_ASSIGN,
    FOR_LOOP,
};

struct Types
{
    bool ok = false;
    QHash<PyTypeObject *, NodeKind> kinds;
    PyObject *ast_base = nullptr;
    PyTypeObject *load = nullptr, *store = nullptr, *del = nullptr, *constant = nullptr;
    std::vector<PyTypeObject *> leaf_bases; // contexts and operators: shared leaves, never walked
    PyObject *k_id, *k_ctx, *k_name, *k_asname, *k_names, *k_arg, *k_rest, *k_lineno, *k_col, *k_end_col,
        *k_body, *k_args, *k_decorators, *k_returns, *k_bases, *k_keywords, *k_defaults, *k_kw_defaults,
        *k_annotation, *k_generators, *k_target, *k_iter, *k_value, *k_handlers, *k_type, *k_func,
        *k_slice, *k_attr, *k_elts;
};

PyTypeObject *type_of(PyObject *module, const char *name)
{
    PyObject *t = PyObject_GetAttrString(module, name);
    if (!t || !PyType_Check(t)) {
        Py_XDECREF(t);
        PyErr_Clear();
        return nullptr;
    }
    return reinterpret_cast<PyTypeObject *>(t); // kept for the life of the process
}

void load_types(Types &t)
{
    if (!python_available())
        return;
    const PyGILState_STATE gil = PyGILState_Ensure();
    PyObject *module = PyImport_ImportModule("_ast");
    if (!module) {
        PyErr_Clear();
        PyGILState_Release(gil);
        return;
    }
    bool ok = true;
    const auto kind = [&](const char *name, NodeKind k) {
        if (PyTypeObject *type = type_of(module, name))
            t.kinds.insert(type, k);
        else
            ok = false;
    };
    kind("FunctionDef", FUNCTION_DEF);
    kind("AsyncFunctionDef", FUNCTION_DEF);
    kind("Lambda", LAMBDA);
    kind("ClassDef", CLASS_DEF);
    for (const char *name : {"ListComp", "SetComp", "GeneratorExp", "DictComp"})
        kind(name, COMPREHENSION_EXPR);
    kind("comprehension", COMPREHENSION);
    kind("arguments", ARGUMENTS);
    kind("arg", ARG);
    kind("Name", NAME);
    kind("NamedExpr", NAMED_EXPR);
    kind("AnnAssign", ANN_ASSIGN);
    kind("alias", ALIAS);
    kind("ExceptHandler", EXCEPT_HANDLER);
    kind("Global", GLOBAL);
    kind("Nonlocal", GLOBAL);
    for (const char *name : {"MatchAs", "MatchStar", "MatchMapping"})
        kind(name, MATCH_CAPTURE);
    kind("Try", TRY);
    if (PyTypeObject *type = type_of(module, "TryStar"))
        t.kinds.insert(type, TRY);
    for (const char *name : {"If", "While", "IfExp"})
        kind(name, CONDITIONAL);
    kind("Call", CALL);
    kind("keyword", KEYWORD);
    kind("Subscript", SUBSCRIPT);
    kind("Attribute", ATTRIBUTE);
    for (const char *name : {"BinOp", "UnaryOp", "BoolOp", "Compare"})
        kind(name, OPERATION);
    for (const char *name : {"List", "Tuple", "Set", "Dict"})
        kind(name, LITERAL);
    for (const char *name : {"Assign", "Return", "Yield"})
        kind(name, ASSIGN_LIKE);
    kind("AugAssign", AUG_ASSIGN);
    kind("For", FOR_LOOP);
    kind("AsyncFor", FOR_LOOP);
    t.load = type_of(module, "Load");
    t.store = type_of(module, "Store");
    t.del = type_of(module, "Del");
    t.constant = type_of(module, "Constant");
    for (const char *name : {"expr_context", "boolop", "operator", "unaryop", "cmpop"}) {
        if (PyTypeObject *type = type_of(module, name))
            t.leaf_bases.push_back(type);
    }
    t.ast_base = PyObject_GetAttrString(module, "AST");
    if (!t.ast_base || !t.load || !t.store || !t.del)
        ok = false;
    PyErr_Clear();
    Py_DECREF(module);
    const auto key = [](const char *name) { return PyUnicode_InternFromString(name); };
    t.k_id = key("id");
    t.k_ctx = key("ctx");
    t.k_name = key("name");
    t.k_asname = key("asname");
    t.k_names = key("names");
    t.k_arg = key("arg");
    t.k_rest = key("rest");
    t.k_lineno = key("lineno");
    t.k_col = key("col_offset");
    t.k_end_col = key("end_col_offset");
    t.k_body = key("body");
    t.k_args = key("args");
    t.k_decorators = key("decorator_list");
    t.k_returns = key("returns");
    t.k_bases = key("bases");
    t.k_keywords = key("keywords");
    t.k_defaults = key("defaults");
    t.k_kw_defaults = key("kw_defaults");
    t.k_annotation = key("annotation");
    t.k_generators = key("generators");
    t.k_target = key("target");
    t.k_iter = key("iter");
    t.k_value = key("value");
    t.k_handlers = key("handlers");
    t.k_type = key("type");
    t.k_func = key("func");
    t.k_slice = key("slice");
    t.k_attr = key("attr");
    t.k_elts = key("elts");
    t.ok = ok;
    PyGILState_Release(gil);
}

const Types &types()
{
    static Types t;
    static std::once_flag once;
    std::call_once(once, [] { load_types(t); });
    return t;
}

// The flags a node hands down to one child.
constexpr quint8 VALUE = 1;     // the child stands where a value goes
constexpr quint8 GUARDED = 2;   // inside a try body whose handlers catch NameError
constexpr quint8 UNDER_IF = 4;  // under an if, while or conditional expression
constexpr quint8 READ_ONLY = 8; // the child's value is only read (for globals() and the like)

// One depth-first walk with an explicit stack: no nesting depth can exhaust the C stack.
class Walker
{
public:
    Walker(const Types &t, const LineTable &columns, NameFacts &facts) : _t(t), _columns(columns), _facts(facts)
    {
        _facts.scopes.append({NameScope::Module, -1});
    }

    void walk(PyObject *root)
    {
        _stack.push_back({root, 0, 0, 0});
        while (!_stack.empty()) {
            const Item item = _stack.back();
            _stack.pop_back();
            visit(item);
        }
    }

private:
    struct Item
    {
        PyObject *node; // borrowed: the tree holds every node while the walk runs
        int scope;
        int outer; // where a definition's defaults and annotations, or a first iterable, belong
        quint8 flags;
    };

    const QString &identifier(PyObject *s)
    {
        auto it = _ids.constFind(s);
        if (it == _ids.constEnd())
            it = _ids.insert(s, to_qstring(s));
        return it.value();
    }

    int new_scope(NameScope::Kind kind, int parent)
    {
        _facts.scopes.append({kind, parent});
        return int(_facts.scopes.size()) - 1;
    }

    void add(NameUse::Kind kind, PyObject *name, int scope, int line = 0, int start = 0, int end = 0, bool value = false,
             bool guarded = false)
    {
        if (!name || !PyUnicode_Check(name))
            return;
        _facts.uses.append({kind, identifier(name), scope, line, start, end, value, guarded});
    }

    bool walkable(PyObject *v) const
    {
        if (v == Py_None || PyLong_CheckExact(v) || PyUnicode_CheckExact(v))
            return false;
        PyTypeObject *type = Py_TYPE(v);
        if (type == _t.load || type == _t.store || type == _t.del)
            return false;
        for (PyTypeObject *base : _t.leaf_bases) {
            if (type->tp_base == base)
                return false;
        }
        return PyObject_TypeCheck(v, reinterpret_cast<PyTypeObject *>(_t.ast_base));
    }

    // Pushes value, a node or a list of nodes, to be visited in scope with outer and flags.
    void push(PyObject *value, int scope, int outer, quint8 flags)
    {
        if (!value)
            return;
        if (PyList_CheckExact(value)) {
            for (Py_ssize_t i = PyList_GET_SIZE(value) - 1; i >= 0; --i)
                push(PyList_GET_ITEM(value, i), scope, outer, flags);
        } else if (walkable(value)) {
            _stack.push_back({value, scope, outer, flags});
        }
    }

    NodeKind kind_of(PyObject *node) const { return _t.kinds.value(Py_TYPE(node), OTHER); }

    // A call of globals(), locals() or vars() without arguments.
    bool is_namespace_call(PyObject *node)
    {
        if (kind_of(node) != CALL)
            return false;
        PyObject *dict = PyObject_GenericGetDict(node, nullptr);
        if (!dict) {
            PyErr_Clear();
            return false;
        }
        bool result = false;
        PyObject *func = PyDict_GetItem(dict, _t.k_func);
        PyObject *args = PyDict_GetItem(dict, _t.k_args);
        PyObject *keywords = PyDict_GetItem(dict, _t.k_keywords);
        if (func && kind_of(func) == NAME && args && PyList_Check(args) && PyList_GET_SIZE(args) == 0 && keywords
            && PyList_Check(keywords) && PyList_GET_SIZE(keywords) == 0) {
            if (PyObject *fdict = PyObject_GenericGetDict(func, nullptr)) {
                const QString &id = identifier(PyDict_GetItem(fdict, _t.k_id));
                result = id == QLatin1String("globals") || id == QLatin1String("locals") || id == QLatin1String("vars");
                Py_DECREF(fdict);
            } else {
                PyErr_Clear();
            }
        }
        Py_DECREF(dict);
        return result;
    }

    // eval() computes a value; it binds a name only when the text it is given holds a walrus or
    // a call that writes (exec, globals()...). A call of eval with one argument writes nothing
    // when that argument is a literal text without such words, or when its value is used
    // (assigned, passed on, an operand: `n = eval(input())`). An eval whose value is thrown
    // away is kept as a possible write, as exec always is.
    bool is_eval_for_a_value(PyObject *func, PyObject *args, PyObject *keywords, quint8 flags)
    {
        if (!func || kind_of(func) != NAME || !args || !PyList_Check(args) || PyList_GET_SIZE(args) != 1
            || (keywords && PyList_Check(keywords) && PyList_GET_SIZE(keywords) != 0))
            return false;
        PyObject *fdict = PyObject_GenericGetDict(func, nullptr);
        if (!fdict) {
            PyErr_Clear();
            return false;
        }
        const bool eval = identifier(PyDict_GetItem(fdict, _t.k_id)) == QLatin1String("eval");
        Py_DECREF(fdict);
        if (!eval)
            return false;
        PyObject *arg = PyList_GET_ITEM(args, 0);
        if (_t.constant && Py_TYPE(arg) == _t.constant) {
            PyObject *adict = PyObject_GenericGetDict(arg, nullptr);
            if (!adict) {
                PyErr_Clear();
                return false;
            }
            PyObject *value = PyDict_GetItem(adict, _t.k_value);
            std::optional<bool> plain;
            if (value && PyUnicode_Check(value)) {
                static const QRegularExpression writes(
                    QStringLiteral(R"(:=|\b(?:exec|eval|globals|locals|vars|setattr|__import__|__dict__)\b)"));
                plain = !writes.match(to_qstring(value)).hasMatch();
            }
            Py_DECREF(adict);
            if (plain)
                return *plain; // the text is known: it alone decides
        }
        return (flags & (VALUE | READ_ONLY)) != 0;
    }

    bool has_keyword(PyObject *keywords, QLatin1String name)
    {
        for (Py_ssize_t i = 0; keywords && PyList_Check(keywords) && i < PyList_GET_SIZE(keywords); ++i) {
            PyObject *d = PyObject_GenericGetDict(PyList_GET_ITEM(keywords, i), nullptr);
            if (!d) {
                PyErr_Clear();
                continue;
            }
            const bool yes = identifier(PyDict_GetItem(d, _t.k_arg)) == name;
            Py_DECREF(d);
            if (yes)
                return true;
        }
        return false;
    }

    bool catches_name_error(PyObject *handlers)
    {
        if (!handlers || !PyList_Check(handlers))
            return false;
        const auto is_name_error = [&](PyObject *type) {
            if (!type || kind_of(type) != NAME)
                return false;
            PyObject *d = PyObject_GenericGetDict(type, nullptr);
            if (!d) {
                PyErr_Clear();
                return false;
            }
            const bool yes = identifier(PyDict_GetItem(d, _t.k_id)) == QLatin1String("NameError");
            Py_DECREF(d);
            return yes;
        };
        for (Py_ssize_t i = 0; i < PyList_GET_SIZE(handlers); ++i) {
            PyObject *d = PyObject_GenericGetDict(PyList_GET_ITEM(handlers, i), nullptr);
            if (!d) {
                PyErr_Clear();
                continue;
            }
            PyObject *type = PyDict_GetItem(d, _t.k_type);
            bool found = is_name_error(type);
            if (!found && type && type != Py_None) {
                if (PyObject *td = PyObject_GenericGetDict(type, nullptr)) {
                    PyObject *elts = PyDict_GetItem(td, _t.k_elts);
                    for (Py_ssize_t j = 0; elts && PyList_Check(elts) && j < PyList_GET_SIZE(elts) && !found; ++j)
                        found = is_name_error(PyList_GET_ITEM(elts, j));
                    Py_DECREF(td);
                } else {
                    PyErr_Clear();
                }
            }
            Py_DECREF(d);
            if (found)
                return true;
        }
        return false;
    }

    void visit(const Item &item)
    {
        PyObject *dict = PyObject_GenericGetDict(item.node, nullptr);
        if (!dict) {
            PyErr_Clear();
            return;
        }
        const int s = item.scope;
        // What every child keeps: the try guard and the conditional flag.
        const quint8 kept = item.flags & (GUARDED | UNDER_IF);
        const auto field = [&](PyObject *key) { return PyDict_GetItem(dict, key); };
        const NodeKind kind = kind_of(item.node);

        if (is_namespace_call(item.node) && !(item.flags & READ_ONLY))
            _facts.dynamic_names = true;

        switch (kind) {
        case FUNCTION_DEF:
        case LAMBDA: {
            if (kind == FUNCTION_DEF) {
                add(NameUse::Bind, field(_t.k_name), s);
                if (s == 0 && identifier(field(_t.k_name)) == QLatin1String("__getattr__"))
                    _facts.module_getattr = true;
            }
            const int f = new_scope(NameScope::Function, s);
            // The body runs later, outside any try around the definition.
            push(field(_t.k_body), f, f, kept & ~GUARDED);
            push(field(_t.k_args), f, s, kept);
            push(field(_t.k_returns), s, s, kept);
            push(field(_t.k_decorators), s, s, kept);
            break;
        }
        case ARGUMENTS: {
            Py_ssize_t pos = 0;
            PyObject *key = nullptr;
            PyObject *value = nullptr;
            while (PyDict_Next(dict, &pos, &key, &value)) {
                const bool outer = key == _t.k_defaults || key == _t.k_kw_defaults;
                push(value, outer ? item.outer : s, item.outer, kept);
            }
            break;
        }
        case ARG:
            add(NameUse::Bind, field(_t.k_arg), s);
            push(field(_t.k_annotation), item.outer, item.outer, kept);
            break;
        case CLASS_DEF: {
            add(NameUse::Bind, field(_t.k_name), s);
            const int c = new_scope(NameScope::Class, s);
            push(field(_t.k_body), c, c, kept);
            push(field(_t.k_keywords), s, s, kept);
            push(field(_t.k_bases), s, s, kept);
            push(field(_t.k_decorators), s, s, kept);
            break;
        }
        case COMPREHENSION_EXPR: {
            const int g = new_scope(NameScope::Comprehension, s);
            Py_ssize_t pos = 0;
            PyObject *key = nullptr;
            PyObject *value = nullptr;
            while (PyDict_Next(dict, &pos, &key, &value)) {
                if (key == _t.k_generators && PyList_Check(value)) {
                    for (Py_ssize_t i = PyList_GET_SIZE(value) - 1; i >= 0; --i)
                        push(PyList_GET_ITEM(value, i), g, i == 0 ? s : g, kept);
                } else {
                    push(value, g, g, kept);
                }
            }
            break;
        }
        case COMPREHENSION: {
            Py_ssize_t pos = 0;
            PyObject *key = nullptr;
            PyObject *value = nullptr;
            while (PyDict_Next(dict, &pos, &key, &value)) {
                if (key == _t.k_iter)
                    push(value, item.outer, item.outer, kept | READ_ONLY);
                else
                    push(value, s, s, kept);
            }
            break;
        }
        case NAME: {
            PyObject *ctx = field(_t.k_ctx);
            const int line = to_int(field(_t.k_lineno));
            const int start = _columns.column_from_bytes(line, to_int(field(_t.k_col)));
            const int end = _columns.column_from_bytes(line, to_int(field(_t.k_end_col)));
            if (ctx && Py_TYPE(ctx) == _t.store) {
                add(NameUse::Bind, field(_t.k_id), s, line, start, end);
            } else if (ctx && Py_TYPE(ctx) == _t.del) {
                add(NameUse::Delete, field(_t.k_id), s, line, start, end, false, item.flags & UNDER_IF);
            } else {
                const QString &id = identifier(field(_t.k_id));
                if ((id == QLatin1String("exec") || id == QLatin1String("eval")) && !(item.flags & READ_ONLY))
                    _facts.dynamic_names = true;
                add(NameUse::Read, field(_t.k_id), s, line, start, end, item.flags & VALUE, item.flags & GUARDED);
            }
            break;
        }
        case NAMED_EXPR: {
            // The target binds in the nearest scope that is not a comprehension.
            int target = s;
            while (target > 0 && _facts.scopes[target].kind == NameScope::Comprehension)
                target = _facts.scopes[target].parent;
            push(field(_t.k_value), s, s, kept | VALUE);
            push(field(_t.k_target), target, target, kept);
            break;
        }
        case ANN_ASSIGN: {
            PyObject *target = field(_t.k_target);
            PyObject *value = field(_t.k_value);
            if ((!value || value == Py_None) && target && kind_of(target) == NAME) {
                if (PyObject *td = PyObject_GenericGetDict(target, nullptr)) {
                    add(NameUse::AnnotationOnly, PyDict_GetItem(td, _t.k_id), s);
                    Py_DECREF(td);
                } else {
                    PyErr_Clear();
                }
            } else {
                push(target, s, s, kept);
            }
            push(value, s, s, kept | VALUE);
            push(field(_t.k_annotation), s, s, kept);
            break;
        }
        case ALIAS: {
            PyObject *asname = field(_t.k_asname);
            PyObject *name = field(_t.k_name);
            if (asname && asname != Py_None) {
                add(NameUse::Bind, asname, s);
            } else if (name && PyUnicode_Check(name)) {
                const QString &dotted = identifier(name);
                if (dotted == QLatin1String("*")) {
                    _facts.star_import = true;
                } else {
                    const qsizetype dot = dotted.indexOf(QLatin1Char('.'));
                    if (dot < 0)
                        add(NameUse::Bind, name, s);
                    else
                        _facts.uses.append({NameUse::Bind, dotted.left(dot), s, 0, 0, 0, false, false});
                }
            }
            break;
        }
        case EXCEPT_HANDLER:
            add(NameUse::Bind, field(_t.k_name), s);
            push(field(_t.k_body), s, s, kept);
            push(field(_t.k_type), s, s, kept);
            break;
        case GLOBAL:
            if (PyObject *names = field(_t.k_names); names && PyList_Check(names)) {
                for (Py_ssize_t i = 0; i < PyList_GET_SIZE(names); ++i)
                    add(NameUse::Declare, PyList_GET_ITEM(names, i), s);
            }
            break;
        case MATCH_CAPTURE:
            add(NameUse::Bind, field(_t.k_name), s);
            add(NameUse::Bind, field(_t.k_rest), s);
            push_children(dict, s, item.outer, kept);
            break;
        case TRY: {
            const quint8 body_flags = catches_name_error(field(_t.k_handlers)) ? (kept | GUARDED) : (kept & ~GUARDED);
            Py_ssize_t pos = 0;
            PyObject *key = nullptr;
            PyObject *value = nullptr;
            while (PyDict_Next(dict, &pos, &key, &value))
                push(value, s, item.outer, key == _t.k_body ? body_flags : kept);
            break;
        }
        case CONDITIONAL:
            push_children(dict, s, item.outer, kept | UNDER_IF);
            break;
        case CALL: {
            PyObject *func = field(_t.k_func);
            PyObject *args = field(_t.k_args);
            PyObject *keywords = field(_t.k_keywords);
            push(keywords, s, s, kept);
            push(args, s, s, kept | VALUE);
            // exec and eval given a namespace of their own bind nothing here; handing them
            // globals() or locals() is a write through those.
            const bool own_namespace = (args && PyList_Check(args) && PyList_GET_SIZE(args) >= 2)
                                       || has_keyword(keywords, QLatin1String("globals"));
            const bool writes_nothing = own_namespace || is_eval_for_a_value(func, args, keywords, item.flags);
            push(func, s, s, writes_nothing ? (kept | READ_ONLY) : kept);
            break;
        }
        case KEYWORD:
            push(field(_t.k_value), s, s, kept | VALUE);
            break;
        case SUBSCRIPT: {
            PyObject *ctx = field(_t.k_ctx);
            const bool load = !ctx || Py_TYPE(ctx) == _t.load;
            push(field(_t.k_slice), s, s, kept | VALUE);
            push(field(_t.k_value), s, s, load ? (kept | READ_ONLY) : kept);
            break;
        }
        case ATTRIBUTE: {
            const QString &attr = identifier(field(_t.k_attr));
            static const QStringList reads = {QStringLiteral("get"), QStringLiteral("keys"), QStringLiteral("values"),
                                              QStringLiteral("items"), QStringLiteral("copy"),
                                              QStringLiteral("__contains__"), QStringLiteral("__getitem__")};
            push(field(_t.k_value), s, s, reads.contains(attr) ? (kept | READ_ONLY) : kept);
            break;
        }
        case OPERATION:
            // An operand is only read, so `"x" in globals()` writes nothing.
            push_children(dict, s, item.outer, kept | VALUE | READ_ONLY);
            break;
        case LITERAL:
            push_children(dict, s, item.outer, kept | VALUE);
            break;
        case ASSIGN_LIKE:
            push_children(dict, s, item.outer, kept, field(_t.k_value));
            break;
        case AUG_ASSIGN: {
            // `total += 1` reads total before it stores it, and binds nothing that was not there.
            PyObject *target = field(_t.k_target);
            if (target && kind_of(target) == NAME) {
                if (PyObject *td = PyObject_GenericGetDict(target, nullptr)) {
                    const int line = to_int(PyDict_GetItem(td, _t.k_lineno));
                    add(NameUse::Augmented, PyDict_GetItem(td, _t.k_id), s, line,
                        _columns.column_from_bytes(line, to_int(PyDict_GetItem(td, _t.k_col))),
                        _columns.column_from_bytes(line, to_int(PyDict_GetItem(td, _t.k_end_col))), false, item.flags & GUARDED);
                    Py_DECREF(td);
                } else {
                    PyErr_Clear();
                }
            } else {
                push(target, s, s, kept);
            }
            push(field(_t.k_value), s, s, kept | VALUE);
            break;
        }
        case FOR_LOOP: {
            Py_ssize_t pos = 0;
            PyObject *key = nullptr;
            PyObject *value = nullptr;
            while (PyDict_Next(dict, &pos, &key, &value))
                push(value, s, item.outer, key == _t.k_iter ? (kept | READ_ONLY) : kept);
            break;
        }
        case OTHER:
            push_children(dict, s, item.outer, kept);
            break;
        }
        Py_DECREF(dict);
    }

    // Every child with child_flags; the child value_field (when given) with VALUE added.
    void push_children(PyObject *dict, int scope, int outer, quint8 child_flags, PyObject *value_field = nullptr)
    {
        Py_ssize_t pos = 0;
        PyObject *key = nullptr;
        PyObject *value = nullptr;
        while (PyDict_Next(dict, &pos, &key, &value)) {
            quint8 flags = child_flags;
            if (value_field)
                flags = value == value_field ? quint8(child_flags | VALUE) : child_flags;
            push(value, scope, outer, flags);
        }
    }

    const Types &_t;
    const LineTable &_columns;
    NameFacts &_facts;
    std::vector<Item> _stack;
    QHash<PyObject *, QString> _ids;
};

} // namespace

namespace cpython {

bool gather_name_facts(PyObject *tree, const LineTable &lines, NameFacts &facts)
{
    const Types &t = types();
    if (!t.ok)
        return false;
    facts.parsed = true;
    Walker(t, lines, facts).walk(tree);
    if (PyErr_Occurred())
        PyErr_Clear();
    return true;
}

} // namespace cpython

NameFacts name_facts(const QString &text)
{
    NameFacts facts;
    if (!types().ok)
        return facts;
    // CPython stops at a NUL; a lone surrogate has no UTF-8 form. Neither text parses.
    if (cpython::rejected_character(text))
        return facts;
    // CPython reads the text after a byte-order mark, which still is a character of line 1.
    const bool bom = text.startsWith(QChar(0xFEFF));
    const QString body = bom ? text.mid(1) : text;
    const python::ParseResult parse = python::parse_python(body, &facts);
    if (!parse.parsed())
        return NameFacts();
    for (NameUse &use : facts.uses) {
        if (bom && use.line == 1) {
            ++use.start;
            ++use.end;
        }
    }
    return facts;
}

const QSet<QString> &builtins_seen_everywhere()
{
    static const QSet<QString> names = [] {
        const QStringList &list = python_builtin_names();
        QSet<QString> set(list.cbegin(), list.cend());
        set.insert(QStringLiteral("WindowsError"));
        return set;
    }();
    return names;
}

namespace {

// Zigzag coding: small numbers of either sign become small unsigned numbers, then seven bits to
// a byte, the low bits first.
void put(std::vector<unsigned char> &out, quint64 v)
{
    while (v >= 0x80) {
        out.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<unsigned char>(v));
}

void put_signed(std::vector<unsigned char> &out, qint64 v)
{
    put(out, (quint64(v) << 1) ^ quint64(v >> 63));
}

quint64 get(const unsigned char *&p)
{
    quint64 v = 0;
    int shift = 0;
    unsigned char byte = 0;
    do {
        byte = *p++;
        v |= quint64(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    return v;
}

qint64 get_signed(const unsigned char *&p)
{
    const quint64 u = get(p);
    return qint64(u >> 1) ^ -qint64(u & 1);
}

} // namespace

// A binding: name << 2 | (kind - Bind), then its scope less the scope of the binding before.
// A use: name << 4 | kind << 2 | value_position << 1 | guarded, then its line less the line of
// the use before, its start, its length and its scope less the scope of the use before.
CompactNameFacts::CompactNameFacts(const NameFacts &facts, const QList<QString> *known_names)
    : _parsed(facts.parsed), _star_import(facts.star_import), _dynamic_names(facts.dynamic_names),
      _module_getattr(facts.module_getattr), _scopes(facts.scopes.cbegin(), facts.scopes.cend()), _known(known_names),
      _known_count(known_names ? int(known_names->size()) : 0)
{
    QHash<QString, int> index;
    index.reserve(_known_count);
    for (int i = 0; i < _known_count; ++i)
        index.insert((*_known)[i], i);
    const auto name_of = [&](const QString &id) {
        auto it = index.constFind(id);
        if (it == index.constEnd()) {
            it = index.insert(id, _known_count + int(_name_starts.size()) - 1);
            _name_chars.append(id);
            _name_starts.push_back(quint32(_name_chars.size()));
        }
        return it.value();
    };
    // The names each scope binds, as the check binds them there.
    std::vector<std::vector<int>> bound(_scopes.size());
    QSet<quint64> seen; // (kind, scope, name) of the bindings kept
    int previous_scope = 0;
    for (const NameUse &use : facts.uses) {
        if (use.kind != NameUse::Bind && use.kind != NameUse::Declare && use.kind != NameUse::AnnotationOnly)
            continue;
        const int name = name_of(use.id);
        const quint64 key = (quint64(use.kind) << 62) | (quint64(quint32(use.scope)) << 31) | quint64(quint32(name));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        put(_bytes, (quint64(quint32(name)) << 2) | quint64(use.kind - NameUse::Bind));
        put_signed(_bytes, qint64(use.scope) - previous_scope);
        previous_scope = use.scope;
        ++_binding_count;
        if (use.kind == NameUse::Bind && use.scope > 0 && size_t(use.scope) < bound.size())
            bound[size_t(use.scope)].push_back(name);
    }
    for (std::vector<int> &names_bound : bound)
        std::sort(names_bound.begin(), names_bound.end());
    const QSet<QString> &builtins = builtins_seen_everywhere();
    const auto visible_here = [&](const QString &id, int name, int scope) {
        if (builtins.contains(id))
            return true;
        bool only_comprehensions = true;
        for (int s = scope; s > 0; s = _scopes[size_t(s)].parent) {
            const NameScope::Kind kind = _scopes[size_t(s)].kind;
            if (kind == NameScope::Class) {
                if (id == QLatin1String("__class__"))
                    return true;
                if (s == scope && (id == QLatin1String("__module__") || id == QLatin1String("__qualname__")))
                    return true;
                if (s != scope && !only_comprehensions)
                    continue;
            }
            const std::vector<int> &here = bound[size_t(s)];
            if (std::binary_search(here.cbegin(), here.cend(), name))
                return true;
            only_comprehensions = only_comprehensions && kind == NameScope::Comprehension;
        }
        return false;
    };
    previous_scope = 0;
    int previous_line = 0;
    for (const NameUse &use : facts.uses) {
        if (use.kind != NameUse::Read && use.kind != NameUse::Augmented && use.kind != NameUse::Delete)
            continue;
        // An augmented target counts as bound somewhere for the misspelt built-in check.
        if (use.guarded && use.kind != NameUse::Augmented)
            continue;
        const int name = name_of(use.id);
        if (use.kind == NameUse::Read && visible_here(use.id, name, use.scope))
            continue;
        put(_bytes, (quint64(quint32(name)) << 4) | (quint64(use.kind) << 2) | (use.value_position ? 2 : 0)
                        | (use.guarded ? 1 : 0));
        put_signed(_bytes, qint64(use.line) - previous_line);
        put_signed(_bytes, use.start);
        put_signed(_bytes, qint64(use.end) - use.start);
        put_signed(_bytes, qint64(use.scope) - previous_scope);
        previous_line = use.line;
        previous_scope = use.scope;
        ++_use_count;
    }
    _name_chars.squeeze();
    _name_starts.shrink_to_fit();
    _bytes.shrink_to_fit();
}

QString CompactNameFacts::name(int i) const
{
    if (i < _known_count)
        return (*_known)[i];
    i -= _known_count;
    const quint32 from = _name_starts[size_t(i)];
    return QString::fromRawData(_name_chars.constData() + from, qsizetype(_name_starts[size_t(i) + 1] - from));
}

void CompactNameFacts::append_to(NameFacts &out, int first_line, bool shift_line_1) const
{
    const int base = int(out.scopes.size()) - 1;
    const auto scope = [base](int s) { return s <= 0 ? s : s + base; };
    for (size_t i = 1; i < _scopes.size(); ++i)
        out.scopes.append({_scopes[i].kind, scope(_scopes[i].parent)});
    const unsigned char *p = _bytes.data();
    int previous_scope = 0;
    for (quint32 i = 0; i < _binding_count; ++i) {
        const quint64 head = get(p);
        previous_scope = int(previous_scope + get_signed(p));
        out.uses.append({NameUse::Kind(NameUse::Bind + int(head & 3)), name(int(head >> 2)), scope(previous_scope), 0,
                         0, 0, false, false});
    }
    previous_scope = 0;
    int previous_line = 0;
    for (quint32 i = 0; i < _use_count; ++i) {
        const quint64 head = get(p);
        previous_line = int(previous_line + get_signed(p));
        const int start = int(get_signed(p));
        const int end = int(start + get_signed(p));
        previous_scope = int(previous_scope + get_signed(p));
        const int line = previous_line > 0 ? previous_line + first_line - 1 : previous_line;
        const int shift = shift_line_1 && line == 1 ? 1 : 0;
        out.uses.append({NameUse::Kind((head >> 2) & 3), name(int(head >> 4)), scope(previous_scope), line,
                         start + shift, end + shift, bool(head & 2), bool(head & 1)});
    }
    out.star_import = out.star_import || _star_import;
    out.dynamic_names = out.dynamic_names || _dynamic_names;
    out.module_getattr = out.module_getattr || _module_getattr;
}

} // namespace ostrel::python
