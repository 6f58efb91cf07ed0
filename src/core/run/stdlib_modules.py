"""Writes the C++ list of the standard library's top-level module names.

Run at build time by the interpreter whose libpython Ostrel embeds:

    python3 stdlib_modules.py OUTPUT.cpp

The names are those of sys.stdlib_module_names, in character-code order, so that the C++ side
can search them by halving.
"""

import os
import sys

# The frame of the file and its literals come from cmake/cpp_table.py; run isolated, the script
# finds that folder only by its own path.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, os.pardir)
sys.path.insert(0, os.path.join(ROOT, "cmake"))
import cpp_table  # noqa: E402


def main(output):
    names = sorted(sys.stdlib_module_names)
    lines = [
        cpp_table.generated_by("src/core/run/stdlib_modules.py") + "'s",
        "// sys.stdlib_module_names: do not edit.",
        cpp_table.NAMESPACE_OPEN,
    ]
    lines.extend(cpp_table.counted_array("extern const char *const STDLIB_MODULE_NAMES[]",
                                         ['"%s"' % name for name in names], "STDLIB_MODULE_NAME_COUNT"))
    lines.append(cpp_table.NAMESPACE_CLOSE)
    cpp_table.write_lines(output, lines)


if __name__ == "__main__":
    cpp_table.run(main)
