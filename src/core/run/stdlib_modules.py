"""Writes the C++ list of the standard library's top-level module names.

Run at build time by the interpreter whose libpython Ostrel embeds:

    python3 stdlib_modules.py OUTPUT.cpp

The names are those of sys.stdlib_module_names, in character-code order, so that the C++ side
can search them by halving.
"""

import sys


def main(output):
    names = sorted(sys.stdlib_module_names)
    lines = [
        "// Generated at build time by src/core/run/stdlib_modules.py from Python %d.%d's"
        % sys.version_info[:2],
        "// sys.stdlib_module_names: do not edit.",
        "namespace ostrel::generated {",
        "extern const char *const STDLIB_MODULE_NAMES[] = {",
    ]
    lines.extend('    "%s",' % name for name in names)
    lines.append("};")
    lines.append("extern const int STDLIB_MODULE_NAME_COUNT = %d;" % len(names))
    lines.append("} // namespace ostrel::generated")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: stdlib_modules.py OUTPUT.cpp")
    main(sys.argv[1])
