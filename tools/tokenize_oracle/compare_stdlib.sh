#!/bin/sh
# Compares Ostrel's tokenizer with Python 3.13's tokenize (pyodide under node) on every .py file of
# a Python standard library. Not part of CI: it needs node and `npm install` in this folder.
#   tools/tokenize_oracle/compare_stdlib.sh [LIBDIR]      (default /usr/lib/python3.11)
# The oracle's dumps are generated once into build/tokenize_oracle/expected; delete that folder to
# generate them again.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
lib=${1:-/usr/lib/python3.11}
out="$top/build/tokenize_oracle"
expected="$out/expected"

[ -d "$here/node_modules/pyodide" ] || (cd "$here" && npm install --no-audit --no-fund)
cmake -S "$here" -B "$out" -G Ninja >/dev/null
cmake --build "$out" >/dev/null

list="$out/files.txt"
find "$lib" -name '*.py' | sort > "$list"
if [ ! -d "$expected" ]; then
    echo "generating the oracle's streams into $expected ..."
    (cd "$here" && xargs node oracle.js --out-dir "$expected" --root "$lib" < "$list" 2>&1 \
        | grep -v 'SyntaxWarning' || true)
fi
xargs "$out/tokenize_dump" --compare "$expected" "$lib" < "$list"
