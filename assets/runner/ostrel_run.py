"""Ostrel's runner: runs one Python program as a plain run would, then offers a Python shell in the
program's namespace over a private channel.

Usage: python3 ostrel_run.py --channel ADDRESS [--project FOLDER] -- PROGRAM.py [ARGS...]

ADDRESS is the Unix domain socket (or, on Windows, the named pipe) that Ostrel listens on. The
program runs as __main__ with the sys.argv, __file__, sys.path[0] and standard streams of a plain
`python3 PROGRAM.py ARGS` run; its tracebacks hold none of the runner's frames, and the process
ends with the program's exit status.

When the program ends normally or by an uncaught exception (after its traceback), the runner reads
lines from Ostrel and runs them in the program's namespace as Python's interactive mode does: an
expression prints its repr on standard output, a compound statement goes on until an empty line,
an error prints its traceback on standard error. A program that ends through sys.exit() or
os._exit() gets no shell.

Both directions carry JSON objects, one per line. The runner sends {"event": ...}: hello, error
(the facts of the uncaught exception the program ended with, after its traceback, for Ostrel's
explanation of it), ended (the program's exit code, and whether a shell follows), globals (the
module's variables, by the debugger's rules) and prompt (">>> " or "... ", never printed on
standard output). Ostrel sends
{"command": "line", "text": ...}: one line of the shell. Nothing else is ever run.
"""

import os
import sys


def _load_shared():
    """ostrel_channel.py beside this script, loaded by its path: sys.path stays the program's."""
    import importlib.machinery
    import types
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ostrel_channel.py")
    loader = importlib.machinery.SourceFileLoader("_ostrel_channel", path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    loader.exec_module(module)
    return module


shared = _load_shared()
ChannelLost = shared.ChannelLost

PROTOCOL = 1
PREFIX = "Ostrel runner: "
SHELL_FILE = "<stdin>"
PS1, PS2 = ">>> ", "... "


def _say(text):
    shared.say(PREFIX, text)


class Variables:
    """The module's variables by the debugger's rules (ostrel_channel.shown), the shell's own
    definitions included."""

    def __init__(self, roots):
        self._roots = tuple(os.path.join(shared.real_path(root), "") for root in roots)
        self._known = {}
        self._reprs = shared.Reprs("ostrel-run-repr")

    def _ours(self, filename):
        """True for code of the project, of the program's folder and of the shell."""
        if filename == SHELL_FILE:
            return True
        known = self._known.get(filename)
        if known is None:
            if filename.startswith("<"):
                known = False
            else:
                path = shared.real_path(filename)
                parts = path.split(os.sep)
                known = (path.startswith(self._roots)
                         and "site-packages" not in parts and "dist-packages" not in parts)
            self._known[filename] = known
        return known

    def of(self, namespace):
        return shared.list_variables(namespace, "global", self._ours, self._reprs,
                                     [shared.REPR_BUDGET_SECONDS])


class Runner:
    def __init__(self, channel, roots, program):
        self.channel = channel
        self.roots = roots
        self.program = program
        self.pid = os.getpid()
        self._lost = False
        self._pending = b""

    # The channel -----------------------------------------------------------------------------

    def send_raw(self, data):
        if self._lost or os.getpid() != self.pid:
            return False
        try:
            self.channel.send(data)
        except ChannelLost as lost:
            self.lose(str(lost))
            return False
        return True

    def send(self, message):
        import json
        data = json.dumps(message, ensure_ascii=True, separators=(",", ":")).encode("ascii") + b"\n"
        # Ctrl+C waits until the message is out whole: cut in the middle, it would garble the next.
        try:
            import _signal
            blocked = _signal.pthread_sigmask(_signal.SIG_BLOCK, {_signal.SIGINT})
        except (ImportError, AttributeError, OSError):
            return self.send_raw(data)
        try:
            return self.send_raw(data)
        finally:
            _signal.pthread_sigmask(_signal.SIG_SETMASK, blocked)

    def lose(self, reason):
        if not self._lost:
            self._lost = True
            if reason != "Ostrel closed the channel":
                _say("%s; the shell has ended." % reason)

    def read_line(self):
        """The next shell line from Ostrel; None once the channel has closed."""
        import json
        while True:
            while b"\n" in self._pending:
                line, self._pending = self._pending.split(b"\n", 1)
                try:
                    message = json.loads(line)
                except ValueError:
                    continue
                if (isinstance(message, dict) and message.get("command") == "line"
                        and isinstance(message.get("text"), str)):
                    return message["text"]
            if len(self._pending) > shared.MAX_COMMAND_LINE:
                self.lose("Ostrel sent an over-long line")
                return None
            if self._lost:
                return None
            try:
                self._pending += self.channel.receive()
            except ChannelLost as lost:
                self.lose(str(lost))
                return None

    # The program -----------------------------------------------------------------------------

    def run_program(self, code, namespace):
        """Runs the program; returns its exit status, or re-raises its SystemExit."""
        try:
            exec(code, namespace)
        except SystemExit:
            raise
        except BaseException as error:
            self.print_exception(error)
            facts = error_facts(error, self.roots)
            if facts is not None:
                _flush()  # the traceback is out before its explanation
                self.send({"event": "error", "facts": facts})
            # Ended by Ctrl+C, a direct run dies by SIGINT, which a terminal reports as 128 + 2.
            return 130 if isinstance(error, KeyboardInterrupt) else 1
        return 0

    @staticmethod
    def print_exception(error):
        """Prints an uncaught exception as a plain run does, without the runner's frame."""
        traceback = error.__traceback__.tb_next if error.__traceback__ else None
        error.__traceback__ = traceback
        sys.last_type, sys.last_value, sys.last_traceback = type(error), error, traceback
        try:
            sys.excepthook(type(error), error, traceback)
        except BaseException:
            sys.__excepthook__(type(error), error, traceback)

    # The shell -------------------------------------------------------------------------------

    def shell(self, namespace):
        import code
        variables = Variables(self.roots)
        console = code.InteractiveConsole(namespace, filename=SHELL_FILE)
        if not self.send({"event": "globals", "variables": variables.of(namespace)}):
            return
        more = False
        while True:
            try:
                if not self.send({"event": "prompt", "text": PS2 if more else PS1}):
                    return
                text = self.read_line()
                if text is None:
                    return
                # One message may hold several lines (a pasted block); each goes in as typed.
                for line in text.split("\n"):
                    more = console.push(line.rstrip("\r"))
                _flush()
                if not more and not self.send({"event": "globals", "variables": variables.of(namespace)}):
                    return
            except KeyboardInterrupt:
                # Ctrl+C between lines drops what was typed, as in Python's interactive mode.
                console.resetbuffer()
                more = False
                try:
                    # Ostrel starts output after a bare prompt on a line of its own.
                    sys.stderr.write("KeyboardInterrupt\n")
                    _flush()
                except Exception:
                    pass


def error_facts(error, roots):
    """What Ostrel explains an uncaught exception with, as plain data: the learner's frame, the
    failing expression's parts as written, and for the values in it their type, a short repr of
    plain values and lengths. Nothing of the program runs: values are looked up by name, never
    evaluated, and only numbers, texts, None and built-in containers of them are shown. None for
    Ctrl+C, and whenever gathering fails."""
    if isinstance(error, (KeyboardInterrupt, SystemExit)):
        return None
    try:
        import ast
        import linecache
        plain = (int, float, complex, bool, type(None), str)
        missing = object()

        def small(value):
            return type(value) in plain and (type(value) is not str or len(value) <= 100)

        def shown(value):
            kind = type(value)
            try:
                if kind is str:
                    return shared.cut(repr(value[:100]), 80)  # a text of megabytes is not copied whole
                if kind in plain:
                    return shared.cut(repr(value), 80)
                if kind in (list, tuple, set) and len(value) <= 30 and all(small(v) for v in value):
                    return shared.cut(repr(value), 80)
                if kind is dict and len(value) <= 30 and all(small(k) and small(v) for k, v in value.items()):
                    return shared.cut(repr(value), 80)
            except Exception:
                pass
            return None

        homes = tuple(os.path.join(os.path.normcase(os.path.realpath(root)), "") for root in roots)

        judged = {}  # a recursion holds a thousand frames of one file

        def ours(filename):
            if filename not in judged:
                path = os.path.normcase(os.path.realpath(filename))
                parts = path.split(os.sep)
                judged[filename] = (not filename.startswith("<") and path.startswith(homes)
                                    and "site-packages" not in parts and "dist-packages" not in parts)
            return judged[filename]

        facts = {"type": shared.cut(type(error).__name__, 100)}
        try:
            facts["folder"] = os.getcwd()
        except OSError:
            pass  # the program removed its working folder
        if isinstance(error, KeyError):
            facts["message"] = shown(error.args[0]) if len(error.args) == 1 else None
        elif (type(error).__module__ == "builtins" and all(type(a) in plain for a in error.args)
              and type(getattr(error, "filename", None)) in (str, bytes, type(None))):
            facts["message"] = shared.cut(str(error).split("\n")[0], 300)
        frames = []
        tb = error.__traceback__
        while tb is not None:
            frames.append(tb)
            tb = tb.tb_next
        mine = [t for t in frames if ours(t.tb_frame.f_code.co_filename)]
        tb = mine[-1] if mine else (frames[-1] if frames else None)
        if tb is None:
            return facts
        frame, code = tb.tb_frame, tb.tb_frame.f_code
        lines = linecache.getlines(code.co_filename)
        if mine:
            facts["path"], facts["line"] = code.co_filename, tb.tb_lineno
        facts["function"] = code.co_name
        if 0 < tb.tb_lineno <= len(lines):
            facts["source"] = shared.cut(lines[tb.tb_lineno - 1].strip(), 300)

        def value_of(node):
            if isinstance(node, ast.Constant):
                return node.value
            if isinstance(node, ast.Name):
                for space in (frame.f_locals, frame.f_globals, frame.f_builtins):
                    if node.id in space:
                        return space[node.id]
            return missing

        def described(node):
            value = value_of(node)
            out = {"code": shared.cut(ast.unparse(node), 80)}
            if value is not missing:
                out["type"] = shared.cut(type(value).__name__, 100)
                if shown(value) is not None:
                    out["repr"] = shown(value)
            return out, value

        def assignment_line(source, function, line, name):
            """The first line of the function around `line` that binds `name` (its own scope only), or 0."""
            around = None
            for node in ast.walk(ast.parse(source)):
                if (isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef)) and node.name == function
                        and node.lineno <= line <= node.end_lineno
                        and (around is None or node.lineno > around.lineno)):
                    around = node
            if around is None:
                return 0
            found = []
            stack = list(around.body)
            while stack:
                node = stack.pop()
                if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
                    if node.name == name:
                        found.append(node.lineno)
                    continue
                if isinstance(node, (ast.Lambda, ast.ListComp, ast.SetComp, ast.DictComp, ast.GeneratorExp)):
                    continue
                if isinstance(node, ast.Name) and node.id == name and not isinstance(node.ctx, ast.Load):
                    found.append(node.lineno)
                elif isinstance(node, ast.alias) and (node.asname or node.name.split(".")[0]) == name:
                    found.append(node.lineno)
                elif isinstance(node, ast.ExceptHandler) and node.name == name:
                    found.append(node.lineno)
                stack.extend(ast.iter_child_nodes(node))
            return min(found) if found else 0

        node = None
        positions = ()
        if hasattr(code, "co_positions"):  # one entry per two bytes of code, from Python 3.11 on
            import itertools
            positions = next(itertools.islice(code.co_positions(), tb.tb_lasti // 2, None), ())
        if len(positions) == 4 and None not in positions:
            first, last, start, end = positions
            chosen = [line.encode("utf-8") for line in lines[first - 1:last]]
            if chosen:
                chosen[-1] = chosen[-1][:end] if len(chosen) > 1 else chosen[-1][start:end]
                chosen[0] = chosen[0][start:] if len(chosen) > 1 else chosen[0]
                text = b"".join(chosen).decode("utf-8", "replace")
                facts["expression"] = shared.cut(" ".join(text.split()), 200)
                try:
                    node = ast.parse("(" + text + "\n)", mode="eval").body
                except SyntaxError:
                    node = None
        symbols = {ast.Add: "+", ast.Sub: "-", ast.Mult: "*", ast.Div: "/", ast.FloorDiv: "//", ast.Mod: "%",
                   ast.Pow: "**", ast.MatMult: "@", ast.LShift: "<<", ast.RShift: ">>", ast.BitOr: "|",
                   ast.BitXor: "^", ast.BitAnd: "&"}
        if isinstance(node, ast.BinOp):
            facts["op"] = symbols.get(type(node.op), "?")
            facts["left"], _ = described(node.left)
            facts["right"], _ = described(node.right)
        elif isinstance(node, ast.Call):
            facts["object"], value = described(node.args[0] if node.args and "len()" in str(facts.get("message"))
                                               else node.func)
            if type(value) is type(error_facts):  # a function written in Python, as this one is
                parameters = value.__code__.co_varnames[:value.__code__.co_argcount + value.__code__.co_kwonlyargcount]
                facts["parameters"] = [shared.cut(name, 100) for name in parameters[:50]]
        elif isinstance(node, ast.Subscript):
            facts["object"], value = described(node.value)
            facts["index"], _ = described(node.slice)
            if type(value) in (list, tuple, str, dict, set, range):
                facts["length"] = len(value)
            if type(value) is dict:
                facts["keys"] = [shown(key) or "<%s>" % type(key).__name__ for key, _ in zip(value, range(10))]
        elif isinstance(node, ast.Attribute):
            facts["object"], value = described(node.value)
            facts["name"] = node.attr
            if isinstance(value, type(os)):
                names = list(vars(value))
            elif value is not missing and type(type(value)) is type:
                names = dir(type(value))
                inside = getattr(value, "__dict__", None) if type(value).__module__ == "builtins" else None
                names += list(inside) if type(inside) is dict else []
            else:
                names = []
            facts["candidates"] = [shared.cut(n, 100) for n in names if type(n) is str and not n.startswith("_")][:2000]
        elif node is not None:
            facts["object"], _ = described(node)
        if isinstance(error, UnboundLocalError) and "'" in str(facts.get("message")):
            name = facts["message"].split("'")[1]
            facts["name"] = name
            facts["assignment_line"] = assignment_line("".join(lines), code.co_name, tb.tb_lineno, name)
        elif isinstance(error, NameError) and type(getattr(error, "name", None)) is str:
            facts["name"] = error.name
            seen = []
            for space in (frame.f_locals, frame.f_globals, frame.f_builtins):
                seen.extend(n for n in space if type(n) is str and n not in seen and len(seen) < 2000)
            facts["candidates"] = [shared.cut(n, 100) for n in seen]
        elif isinstance(error, RecursionError):
            deepest = frames[-1].tb_frame.f_code
            facts["function"] = deepest.co_name
            facts["depth"] = sum(1 for t in frames if t.tb_frame.f_code is deepest)
        return {key: value for key, value in facts.items() if value is not None}
    except Exception:
        return None


def _flush():
    for stream in (sys.stdout, sys.stderr):
        try:
            stream.flush()
        except Exception:
            pass


USAGE = "usage: ostrel_run.py --channel ADDRESS [--project FOLDER] -- PROGRAM [ARGS]"


def streams_problem():
    """Why the shell cannot follow a program that took its standard streams away (replaced or
    closed them), or None when they are as the run began: its lines would print nowhere."""
    for name in ("stdin", "stdout", "stderr"):
        stream = getattr(sys, name)
        if stream is None or stream is not getattr(sys, "__%s__" % name):
            return "the program replaced sys.%s" % name
        try:
            closed = stream.closed
        except Exception:
            closed = True
        if closed:
            return "the program closed sys.%s" % name
    for fd in (0, 1, 2):
        try:
            os.fstat(fd)
        except OSError:
            return "the program closed its standard streams"
    return None


def main():
    started = shared.start(sys.argv[1:], USAGE, PREFIX)
    if started is None:
        return 2
    channel, roots, program, arguments = started
    runner = Runner(channel, roots, program)
    # Written by hand: json is loaded only once the program has ended.
    if not runner.send_raw(b'{"event":"hello","protocol":%d,"pid":%d}\n' % (PROTOCOL, os.getpid())):
        return 2

    namespace, path = shared.program_namespace(program, arguments)
    try:
        with open(program, "rb") as source:
            code = compile(source.read(), path, "exec", dont_inherit=True)
    except OSError as error:
        print("%s: can't open file %r: [Errno %d] %s" % (sys.executable, path, error.errno, error.strerror),
              file=sys.stderr)
        runner.send({"event": "ended", "exit_code": 2, "shell": False})
        return 2
    except (SyntaxError, ValueError) as error:
        # Shown as a plain run shows it: the error alone, without the frame that compiled it.
        sys.excepthook(type(error), error.with_traceback(None), None)
        status = 1
    else:
        try:
            status = runner.run_program(code, namespace)
        except SystemExit as exit_:
            _flush()
            runner.send({"event": "ended", "exit_code": shared.exit_status(exit_), "shell": False})
            raise
    _flush()
    problem = streams_problem()
    if problem is not None:
        if os.getpid() == runner.pid:
            _say("%s; no shell follows." % problem)
        runner.send({"event": "ended", "exit_code": status, "shell": False})
        return status
    # exit() or sys.exit() typed in the shell ends it and the process, with that status, as in
    # Python's interactive mode; closing the channel ends it with the program's status.
    if runner.send({"event": "ended", "exit_code": status, "shell": True}):
        runner.shell(namespace)
    return status


if __name__ == "__main__":
    # Run as a module of its own so that clearing __main__ for the program leaves the runner's
    # functions their namespace.
    sys.exit(shared.run_as_module(__file__, "_ostrel_run").main())
