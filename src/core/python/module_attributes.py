"""Writes the C++ table of the public names of the modules learners import most.

Run at build time by the interpreter whose libpython Ostrel embeds:

    python3 module_attributes.py OUTPUT.cpp

Each module's names are those of dir() that do not begin with "_", in character-code order. A
module that cannot be imported here (tkinter and turtle without Tk, say) gets an empty list; the
build goes on.
"""

import importlib
import sys

MODULES = [
    "collections", "csv", "datetime", "itertools", "json", "math", "os", "os.path", "pathlib",
    "random", "re", "shutil", "statistics", "string", "sys", "time", "tkinter", "turtle",
]


def public_names(module_name):
    try:
        module = importlib.import_module(module_name)
    except Exception:  # a missing module, or one that fails while it loads
        return []
    return sorted(name for name in dir(module) if not name.startswith("_"))


def literal(text):
    """A C++ UTF-16 string literal holding text exactly."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch.isascii() and (ch.isalnum() or ch == "_"):
            out.append(ch)
        elif code <= 0xFFFF:
            out.append("\\u%04x" % code)
        else:
            out.append("\\U%08x" % code)
    return 'u"' + "".join(out) + '"'


def main(output):
    lines = [
        "// Generated at build time by src/core/python/module_attributes.py from Python %d.%d's dir():"
        % sys.version_info[:2],
        "// do not edit.",
        '#include "core/python/module_attributes.h"',
        "",
        "namespace ostrel::generated {",
        "",
    ]
    tables = []
    for index, module_name in enumerate(MODULES):
        names = public_names(module_name)
        if names:
            array = "module_%d" % index
            lines.append("const char16_t *const %s[] = {" % array)
            lines.extend("    %s," % literal(name) for name in names)
            lines.append("};")
            tables.append("    {%s, %s, %d}," % (literal(module_name), array, len(names)))
        else:
            tables.append("    {%s, nullptr, 0}," % literal(module_name))
    lines.append("")
    lines.append("extern const ModuleAttributeTable MODULE_ATTRIBUTE_TABLE[] = {")
    lines.extend(tables)
    lines.append("};")
    lines.append("extern const int MODULE_ATTRIBUTE_TABLE_SIZE = %d;" % len(MODULES))
    lines.append("")
    lines.append("} // namespace ostrel::generated")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: module_attributes.py OUTPUT.cpp")
    main(sys.argv[1])
