"""Writes the C++ tables of the member names of built-in and standard-library types and of the
signatures and first doc lines of the callables learners use most.

Run at build time by the interpreter whose libpython Ostrel embeds:

    python3 type_members.py OUTPUT.cpp

Types: every public member name (one that does not begin with "_") of each type of TYPES, in
character-code order. A type whose module cannot be imported here gets no row.

Callables: the built-in functions and classes, the methods of the types of TYPES and the public
functions and classes of MODULES, each with its parameters as inspect.signature gives them (for a
method, without the instance's own parameter) and the first line of its docstring. A callable
without a signature takes the parameter list from its docstring's first "name(...)" line.
"""

import builtins
import importlib
import inspect
import os
import re
import sys

# The frame of the file and its literals come from cmake/cpp_table.py; run isolated, the script
# finds that folder only by its own path.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, os.pardir)
sys.path.insert(0, os.path.join(ROOT, "cmake"))
import cpp_table  # noqa: E402

# Key: how the analysis names the type; value: (module, expression giving the type).
TYPES = {
    "str": ("builtins", "str"),
    "bytes": ("builtins", "bytes"),
    "int": ("builtins", "int"),
    "float": ("builtins", "float"),
    "complex": ("builtins", "complex"),
    "bool": ("builtins", "bool"),
    "list": ("builtins", "list"),
    "tuple": ("builtins", "tuple"),
    "dict": ("builtins", "dict"),
    "set": ("builtins", "set"),
    "frozenset": ("builtins", "frozenset"),
    "range": ("builtins", "range"),
    "slice": ("builtins", "slice"),
    "enumerate": ("builtins", "enumerate"),
    "zip": ("builtins", "zip"),
    "map": ("builtins", "map"),
    "filter": ("builtins", "filter"),
    "reversed": ("builtins", "reversed"),
    "dict_keys": ("builtins", "type({}.keys())"),
    "dict_values": ("builtins", "type({}.values())"),
    "dict_items": ("builtins", "type({}.items())"),
    "io.TextIOWrapper": ("io", "io.TextIOWrapper"),
    "io.BufferedReader": ("io", "io.BufferedReader"),
    "io.BufferedWriter": ("io", "io.BufferedWriter"),
    "random.Random": ("random", "random.Random"),
    "datetime.date": ("datetime", "datetime.date"),
    "datetime.datetime": ("datetime", "datetime.datetime"),
    "datetime.time": ("datetime", "datetime.time"),
    "datetime.timedelta": ("datetime", "datetime.timedelta"),
    "pathlib.Path": ("pathlib", "pathlib.Path"),
    "pathlib.PurePath": ("pathlib", "pathlib.PurePath"),
    "collections.Counter": ("collections", "collections.Counter"),
    "collections.deque": ("collections", "collections.deque"),
    "collections.defaultdict": ("collections", "collections.defaultdict"),
    "collections.OrderedDict": ("collections", "collections.OrderedDict"),
    "re.Pattern": ("re", "re.Pattern"),
    "re.Match": ("re", "re.Match"),
    "csv.reader": ("csv", "type(csv.reader([]))"),
    "csv.writer": ("csv", "type(csv.writer(io.StringIO()))"),
    "csv.DictReader": ("csv", "csv.DictReader"),
    "csv.DictWriter": ("csv", "csv.DictWriter"),
    "time.struct_time": ("time", "time.struct_time"),
    "fractions.Fraction": ("fractions", "fractions.Fraction"),
    "decimal.Decimal": ("decimal", "decimal.Decimal"),
    "string.Template": ("string", "string.Template"),
    "turtle.Turtle": ("turtle", "turtle.Turtle"),
    "turtle.Screen": ("turtle", "turtle._Screen"),
    "tkinter.Tk": ("tkinter", "tkinter.Tk"),
    "tkinter.Label": ("tkinter", "tkinter.Label"),
    "tkinter.Button": ("tkinter", "tkinter.Button"),
    "tkinter.Entry": ("tkinter", "tkinter.Entry"),
    "tkinter.Canvas": ("tkinter", "tkinter.Canvas"),
    "tkinter.Frame": ("tkinter", "tkinter.Frame"),
}

MODULES = [
    "collections", "csv", "datetime", "itertools", "json", "math", "os", "os.path", "pathlib",
    "random", "re", "shutil", "statistics", "string", "sys", "time", "turtle",
]

POSITIONAL_ONLY, POSITIONAL_OR_KEYWORD, VAR_POSITIONAL, KEYWORD_ONLY, VAR_KEYWORD = range(5)
KINDS = {
    inspect.Parameter.POSITIONAL_ONLY: POSITIONAL_ONLY,
    inspect.Parameter.POSITIONAL_OR_KEYWORD: POSITIONAL_OR_KEYWORD,
    inspect.Parameter.VAR_POSITIONAL: VAR_POSITIONAL,
    inspect.Parameter.KEYWORD_ONLY: KEYWORD_ONLY,
    inspect.Parameter.VAR_KEYWORD: VAR_KEYWORD,
}


def resolve_type(module_name, expression):
    try:
        module = importlib.import_module(module_name)
        import io  # noqa: F401  (some expressions name it)
        return eval(expression, {module_name.split(".")[0]: module, "io": io})
    except Exception:  # a missing module (tkinter without Tk), or one that fails while it loads
        return None


def public(names):
    return sorted(name for name in names if not name.startswith("_"))


def doc_lines(obj):
    try:
        doc = inspect.getdoc(obj) if not isinstance(obj, type) else obj.__doc__
    except Exception:
        doc = None
    return (doc or "").strip().splitlines()


def signature_line(name, line):
    """The part of a "name(...)" or "D.name(...)" doc line from the "(" on, or None."""
    line = line.strip()
    head, _, rest = line.partition("(")
    if not rest or head.rpartition(".")[2] != name or " " in head:
        return None
    return rest


def first_doc_line(name, obj):
    """The first line of the docstring's first paragraph that is not a "name(...)" line."""
    lines = doc_lines(obj)
    i = 0
    while i < len(lines) and signature_line(name, lines[i]) is not None:
        i += 1
    while i < len(lines) and not lines[i].strip():
        i += 1
    if i < len(lines):
        return lines[i].strip()
    return lines[0].strip() if lines else ""


ADDRESS_REPR = re.compile(r"<(?:built-in )?(?:function|method|class|object) ([\w.]+)(?: of [^<>]*)? at 0x[0-9a-f]+>")


def params_from_signature(sig, drop_first):
    params = list(sig.parameters.values())
    if drop_first and params and params[0].kind in (inspect.Parameter.POSITIONAL_ONLY,
                                                    inspect.Parameter.POSITIONAL_OR_KEYWORD):
        params = params[1:]
    out = []
    for p in params:
        text = str(p.replace(annotation=inspect.Parameter.empty))
        # A default without a short repr ("<function copy2 at 0x7f...>") is shown by its name:
        # an address means nothing to the learner and would change the table at every build.
        text = ADDRESS_REPR.sub(lambda m: m.group(1), text)
        out.append((p.name, text, KINDS[p.kind]))
    return out


def params_from_doc(name, obj):
    """Parameters read from a "name(a, b[, c])" first doc line, for callables without a signature."""
    for line in doc_lines(obj):
        inner = signature_line(name, line)
        if inner is None:
            continue
        depth = 0
        end = len(inner)
        for index, ch in enumerate(inner):
            if ch in "([{":
                depth += 1
            elif ch in ")]}":
                if depth == 0:
                    end = index
                    break
                depth -= 1
        inner = inner[:end].replace("[", "").replace("]", "")
        out = []
        keyword_only = False
        for piece in (part.strip() for part in inner.split(",")):
            if not piece or piece == "...":
                continue
            if piece == "/":
                out = [(n, t, POSITIONAL_ONLY) for n, t, _ in out]
                continue
            if piece == "*":
                keyword_only = True
                continue
            if piece.startswith("**"):
                out.append((piece[2:], piece, VAR_KEYWORD))
            elif piece.startswith("*"):
                out.append((piece[1:], piece, VAR_POSITIONAL))
                keyword_only = True
            else:
                kind = KEYWORD_ONLY if keyword_only else POSITIONAL_OR_KEYWORD
                out.append((piece.split("=")[0].strip(), piece, kind))
        return out
    return None


def callable_row(key, name, obj, drop_first):
    try:
        params = params_from_signature(inspect.signature(obj), drop_first)
    except (TypeError, ValueError):
        params = params_from_doc(name, obj)
    if params is None:
        params = []  # neither a signature nor a "name(...)" line: the parameters are not known
    return (key, name, first_doc_line(name, obj), params)


def method_rows(key, cls):
    rows = []
    for name in public(dir(cls)):
        try:
            static = inspect.getattr_static(cls, name)
            bound = getattr(cls, name)
        except Exception:
            continue
        if not callable(bound) or isinstance(static, (property, type)):
            continue
        # Static and class methods come bound already; plain methods drop their instance.
        drop_first = not isinstance(static, (staticmethod, classmethod)) and \
            type(static).__name__ != "classmethod_descriptor"
        row = callable_row("%s.%s" % (key, name), name, bound, drop_first)
        if row:
            rows.append(row)
    return rows


def literal(text):
    """A C++ UTF-16 string literal holding text exactly; the punctuation of signatures and doc
    lines stands as it is, for a table that can be read."""
    return cpp_table.utf16_literal(text, " _.,:;()[]=+-*/<>!?'{}|&^%$#@~")


def main(output):
    types = []
    callables = []
    for key, (module_name, expression) in TYPES.items():
        cls = resolve_type(module_name, expression)
        if cls is None:
            continue
        types.append((key, public(dir(cls))))
        callables.extend(method_rows(key, cls))
    for name in public(dir(builtins)):
        obj = getattr(builtins, name)
        if callable(obj):
            row = callable_row(name, name, obj, False)
            if row:
                callables.append(row)
    for module_name in MODULES:
        try:
            module = importlib.import_module(module_name)
        except Exception:
            continue
        for name in public(dir(module)):
            obj = getattr(module, name)
            if callable(obj) and not inspect.ismodule(obj):
                row = callable_row("%s.%s" % (module_name, name), name, obj, False)
                if row:
                    callables.append(row)
    callables.sort(key=lambda row: row[0])

    lines = [
        cpp_table.generated_by("src/core/python/type_members.py") + ": do not edit.",
        '#include "core/python/type_members.h"',
        "",
        cpp_table.NAMESPACE_OPEN,
        "",
    ]
    for index, (key, names) in enumerate(types):
        lines.extend(cpp_table.array("const char16_t *const type_%d[]" % index, [literal(name) for name in names]))
    lines.extend(cpp_table.counted_array("extern const TypeMemberTable TYPE_MEMBER_TABLE[]",
                                         ["{%s, type_%d, %d}" % (literal(key), index, len(names))
                                          for index, (key, names) in enumerate(types)],
                                         "TYPE_MEMBER_TABLE_SIZE"))
    lines.append("")
    for index, (key, name, doc, params) in enumerate(callables):
        if params:
            lines.extend(cpp_table.array("const GeneratedParameter params_%d[]" % index,
                                         ["{%s, %s, %d}" % (literal(n), literal(t), k) for n, t, k in params]))
    rows = []
    for index, (key, name, doc, params) in enumerate(callables):
        array = "params_%d" % index if params else "nullptr"
        rows.append("{%s, %s, %s, %s, %d}" % (literal(key), literal(name), literal(doc), array, len(params)))
    lines.extend(cpp_table.counted_array("extern const GeneratedCallable CALLABLE_TABLE[]", rows, "CALLABLE_TABLE_SIZE"))
    lines.append("")
    lines.append(cpp_table.NAMESPACE_CLOSE)
    cpp_table.write_lines(output, lines)


if __name__ == "__main__":
    cpp_table.run(main)
