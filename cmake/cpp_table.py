"""What the build-time writers of C++ tables share: the frame of the generated file and its
string literals.

The writers run isolated and without site (-I -S), so none of them sees its own folder or this
one on sys.path: each puts this folder there itself before it imports this module.
"""

import os
import sys

NAMESPACE_OPEN = "namespace ostrel::generated {"
NAMESPACE_CLOSE = "} // namespace ostrel::generated"


def generated_by(script):
    """The start of a generated file's first comment: which script made it with which Python."""
    return "// Generated at build time by %s from Python %d.%d" % (script, *sys.version_info[:2])


def utf16_literal(text, plain="_"):
    """A C++ UTF-16 string literal holding text exactly: ASCII letters and digits and the
    characters of plain stand as they are, every other character as an escape."""
    out = []
    for ch in text:
        code = ord(ch)
        if ch.isascii() and (ch.isalnum() or ch in plain):
            out.append(ch)
        elif code <= 0xFFFF:
            out.append("\\u%04x" % code)
        else:
            out.append("\\U%08x" % code)
    return 'u"' + "".join(out) + '"'


def array(declaration, items):
    """The lines of the C++ array definition "declaration = {...};", one item a line."""
    return [declaration + " = {", *("    %s," % item for item in items), "};"]


def counted_array(declaration, items, count_name):
    """The array definition followed by that of the int count_name, its number of items."""
    return array(declaration, items) + ["extern const int %s = %d;" % (count_name, len(items))]


def write_lines(output, lines):
    """Writes the lines to the file output in UTF-8, each ended by a line break."""
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def run(main):
    """Calls main with the one argument a writer takes: the C++ file to write."""
    if len(sys.argv) != 2:
        sys.exit("usage: %s OUTPUT.cpp" % os.path.basename(sys.argv[0]))
    main(sys.argv[1])
