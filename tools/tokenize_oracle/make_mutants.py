#!/usr/bin/env python3
"""Writes mutated Python snippets for comparing the tokenizer with the oracle on broken text.

    make_mutants.py OUT_DIR SEED COUNT [FSTRING_SHARE]

Each file is a run of lines from a standard-library module (or, with probability FSTRING_SHARE,
default 0.2, an f-string-heavy sample) with one to three mutations: a fragment inserted (brackets,
quotes, prefixes, backslashes, tabs, NUL, CR, non-ASCII, number pieces), a span deleted, the text
cut short, or spaces inserted. Then:

    node oracle.js --out-dir EXP --root OUT_DIR OUT_DIR/*.py
    build/tokenize_oracle/tokenize_dump --compare EXP OUT_DIR OUT_DIR/*.py
"""
import glob
import os
import random
import shutil
import sys

SAMPLES = [
    'f"{a!r:>{w}} {b=} {{x}} {c:%H:%M}"\n',
    "f'''x\n{y\n+z:{w}}\n'''\n",
    'rf"\\{x}\\N{BULLET}"\n',
    'x = (1,\n  [2, {3: f"{4}"}])\n',
    'if a:\n\tb\n        c\n',
    'def f():\n    """doc\n    """\n    return 0x1F + 1_0 + .5j\n',
]
FRAGMENTS = ['(', ')', '[', ']', '{', '}', '"', "'", '"""', "'''", "f'", 'f"{', '{{', '}}', '\\', '\\\n', '\t',
             ' ', '    ', '\n', '#', ':', '=', '!', '!r', '\r\n', '\r', '\x00', '\x01', '\x0c', '\u00e9',
             '\U0001F600', '\u00a0', '0x', '1_', '.', '0b2', '1e', '0o8', '$', '?', '`', 'rb"', 'u"', 'ur"',
             'F"', ' \\ ']


def main():
    out, seed, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    share = float(sys.argv[4]) if len(sys.argv) > 4 else 0.2
    rng = random.Random(seed)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    texts = []
    for path in sorted(glob.glob('/usr/lib/python3.11/**/*.py', recursive=True)):
        try:
            with open(path, encoding='utf-8') as f:
                texts.append(f.read())
        except (OSError, UnicodeDecodeError):
            pass
    for n in range(count):
        if rng.random() < share:
            text = rng.choice(SAMPLES) * rng.randint(1, 3)
        else:
            lines = rng.choice(texts).splitlines(keepends=True)
            first = rng.randint(0, max(0, len(lines) - 1))
            text = ''.join(lines[first:first + rng.randint(1, 40)])
        for _ in range(rng.randint(1, 3)):
            op = rng.random()
            at = rng.randint(0, len(text))
            if op < 0.5:
                text = text[:at] + rng.choice(FRAGMENTS) + text[at:]
            elif op < 0.7:
                text = text[:at] + text[at + rng.randint(1, 5):]
            elif op < 0.85:
                text = text[:at]
            else:
                text = text[:at] + ' ' * rng.randint(1, 9) + text[at:]
        with open(os.path.join(out, f'm{n:05d}.py'), 'w', encoding='utf-8', newline='') as f:
            f.write(text)


if __name__ == '__main__':
    main()
