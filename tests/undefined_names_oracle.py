"""The oracle of tst_undefined_names: pyflakes' undefined-name reports for the files named on the
command line, as JSON on standard output. Run with Debian's /usr/bin/python3 and python3-pyflakes;
exits with status 3 when pyflakes cannot be imported.

One object per file: {"file": path, "parsed": bool, "names": [[line, column, name, kind], ...]}.
Columns are 0-based UTF-16 units of the line. kind says how the report relates to the tree:
"plain": a name node at that place that nothing in the file binds; "flow": a name node whose name
the file binds somewhere (pyflakes follows the order of execution, the check does not);
"string": no name node there (a name inside a string annotation or a type comment).
"""
import ast
import json
import sys
import tokenize

try:
    from pyflakes import checker, messages
except ImportError:
    sys.exit(3)


def bound_names(tree):
    names = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Name) and not isinstance(node.ctx, ast.Load):
            names.add(node.id)
        elif isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            names.add(node.name)
        elif isinstance(node, ast.arg):
            names.add(node.arg)
        elif isinstance(node, ast.alias):
            names.add((node.asname or node.name).split(".")[0])
        elif isinstance(node, ast.ExceptHandler) and node.name:
            names.add(node.name)
        elif isinstance(node, (ast.Global, ast.Nonlocal)):
            names.update(node.names)
        elif isinstance(node, (ast.MatchAs, ast.MatchStar)) and node.name:
            names.add(node.name)
        elif isinstance(node, ast.MatchMapping) and node.rest:
            names.add(node.rest)
    return names


def utf16_column(line_text, byte_column):
    prefix = line_text.encode("utf-8")[:byte_column].decode("utf-8", "replace")
    return len(prefix.encode("utf-16-le")) // 2


def check(path):
    with tokenize.open(path) as f:
        source = f.read()
    try:
        tree = ast.parse(source, filename=path)
    except (SyntaxError, ValueError):
        return {"file": path, "parsed": False, "names": []}
    lines = source.splitlines()
    name_nodes = {(n.lineno, n.col_offset, n.id) for n in ast.walk(tree) if isinstance(n, ast.Name)}
    bound = bound_names(tree)
    w = checker.Checker(tree, filename=path)
    out = []
    for m in w.messages:
        if type(m) is not messages.UndefinedName:
            continue
        name = m.message_args[0]
        if (m.lineno, m.col, name) not in name_nodes:
            kind = "string"
        elif name in bound:
            kind = "flow"
        else:
            kind = "plain"
        text = lines[m.lineno - 1] if 0 < m.lineno <= len(lines) else ""
        out.append([m.lineno, utf16_column(text, m.col), name, kind])
    out.sort()
    return {"file": path, "parsed": True, "names": out}


json.dump([check(p) for p in sys.argv[1:]], sys.stdout)
