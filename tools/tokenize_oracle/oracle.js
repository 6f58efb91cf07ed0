// Runs Python 3.13's tokenize (through pyodide) over files and dumps each token stream as JSON lines:
//   ["NAME", "x", [1, 0], [1, 1]]            one token per line
//   {"error": msg, "kind": "TokenError" | "IndentationError", "location": [line, col] | null}
// Usage:
//   node oracle.js FILE                         print the stream of one file
//   node oracle.js --out-dir DIR --root ROOT FILE...   write DIR/<path below ROOT>.jsonl for each file
//   node oracle.js --golden DIR                 write DIR/<name>.tokens for every DIR/<name>.py
// Files are read as UTF-8 without newline translation; a leading U+FEFF is dropped first, as
// tokenize does for a file with a byte-order mark. Files that cannot be read or are not valid UTF-8 are skipped.
const path = require("path");
const { loadPyodide } = require("pyodide");

const PY = String.raw`
import io, json, os, token, tokenize

def dump(text):
    if text.startswith('\ufeff'):
        text = text[1:]
    out = []
    try:
        for t in tokenize.generate_tokens(io.StringIO(text).readline):
            out.append(json.dumps([token.tok_name[t.type], t.string, list(t.start), list(t.end)]))
    except tokenize.TokenError as e:
        loc = e.args[1] if len(e.args) > 1 else None
        out.append(json.dumps({"error": e.args[0], "kind": "TokenError",
                               "location": list(loc) if loc is not None else None}))
    except IndentationError as e:
        out.append(json.dumps({"error": e.msg, "kind": "IndentationError",
                               "location": [e.lineno, e.offset]}))
    except Exception as e:
        out.append(json.dumps({"error": str(e), "kind": type(e).__name__, "location": None}))
    return "\n".join(out) + "\n"

def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()

def dump_file(src):
    try:
        text = read(src)
    except (OSError, UnicodeDecodeError):
        return None
    return dump(text)

def dump_to(src, dst):
    result = dump_file(src)
    if result is None:
        return False
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with open(dst, "w", encoding="utf-8", newline="") as f:
        f.write(result)
    return True
`;

(async () => {
    const args = process.argv.slice(2);
    const py = await loadPyodide();
    py.FS.mkdir("/host");
    py.FS.mount(py.FS.filesystems.NODEFS, { root: "/" }, "/host");
    py.runPython(PY);
    const host = (p) => "/host" + path.resolve(p);
    if (args[0] === "--out-dir") {
        const outDir = args[1];
        if (args[2] !== "--root")
            throw new Error("--out-dir needs --root");
        const root = path.resolve(args[3]);
        const dumpTo = py.globals.get("dump_to");
        let written = 0, skipped = 0;
        for (const file of args.slice(4)) {
            const rel = path.relative(root, path.resolve(file));
            if (dumpTo(host(file), host(path.join(outDir, rel + ".jsonl"))))
                ++written;
            else {
                ++skipped;
                console.error("skipped (unreadable or not UTF-8): " + file);
            }
        }
        console.error(`oracle: ${written} written, ${skipped} skipped`);
    } else if (args[0] === "--golden") {
        const fs = require("fs");
        const dir = args[1];
        const dumpTo = py.globals.get("dump_to");
        for (const name of fs.readdirSync(dir).filter((n) => n.endsWith(".py")).sort())
            dumpTo(host(path.join(dir, name)), host(path.join(dir, name.slice(0, -3) + ".tokens")));
    } else {
        const result = py.globals.get("dump_file")(host(args[0]));
        process.stdout.write(result === undefined ? "" : result);
    }
})();
