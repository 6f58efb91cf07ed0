"""Writes the C++ table of the public names of the modules learners import most.

Run at build time by the interpreter whose libpython Ostrel embeds:

    python3 module_attributes.py OUTPUT.cpp

Each module's names are those of dir() that do not begin with "_", in character-code order. A
module that cannot be imported here (tkinter and turtle without Tk, say) gets an empty list; the
build goes on.
"""

import importlib
import os
import sys

# The frame of the file and its literals come from cmake/cpp_table.py; run isolated, the script
# finds that folder only by its own path.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, os.pardir)
sys.path.insert(0, os.path.join(ROOT, "cmake"))
import cpp_table  # noqa: E402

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


def main(output):
    lines = [
        cpp_table.generated_by("src/core/python/module_attributes.py") + "'s dir():",
        "// do not edit.",
        '#include "core/python/module_attributes.h"',
        "",
        cpp_table.NAMESPACE_OPEN,
        "",
    ]
    tables = []
    for index, module_name in enumerate(MODULES):
        names = public_names(module_name)
        if names:
            array = "module_%d" % index
            lines.extend(cpp_table.array("const char16_t *const %s[]" % array,
                                         [cpp_table.utf16_literal(name) for name in names]))
            tables.append("{%s, %s, %d}" % (cpp_table.utf16_literal(module_name), array, len(names)))
        else:
            tables.append("{%s, nullptr, 0}" % cpp_table.utf16_literal(module_name))
    lines.append("")
    lines.extend(cpp_table.counted_array("extern const ModuleAttributeTable MODULE_ATTRIBUTE_TABLE[]", tables,
                                         "MODULE_ATTRIBUTE_TABLE_SIZE"))
    lines.append("")
    lines.append(cpp_table.NAMESPACE_CLOSE)
    cpp_table.write_lines(output, lines)


if __name__ == "__main__":
    cpp_table.run(main)
