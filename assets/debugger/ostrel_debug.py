"""Ostrel's debugger: runs one Python program under bdb and talks to Ostrel over a private channel.

Usage: python3 -u ostrel_debug.py --channel ADDRESS [--project FOLDER] PROGRAM.py [ARGS...]

ADDRESS is the Unix domain socket (or, on Windows, the named pipe) that Ostrel listens on. The
program runs as __main__ with the sys.argv and sys.path[0] of a plain run, and keeps its own
standard streams; the debugger never writes to standard output and writes to standard error only
to say why debugging ended early.

Both directions carry JSON objects, one per line. Ostrel sends {"command": ...}: step_over,
step_into, step_out, continue, stop, set_breakpoints with "file" and "lines", and, while paused,
line with "text" (a line typed at the prompt, run in the stopped frame). The debugger sends
{"event": ...}: hello, stopped (which also waits at the ">>> " prompt), breakpoints, detached,
finished, and after a typed line variables (the frame's) and prompt (">>> " or "... "). A stop that a step made by leaving a
function (or after a stepped-over call) carries "returned": the function, and the type and repr
of what it returned.

Only files of the project (and of the program's own folder) are traced: every other frame gets no
local trace function, so library code runs without bdb's per-line cost and stepping never enters it.
"""

import bdb
import bisect
import json
import os
import queue
import sys
import threading
import types



def _load_shared():
    """assets/runner/ostrel_channel.py, loaded by its path: sys.path stays the program's."""
    import importlib.machinery
    import types
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "runner", "ostrel_channel.py")
    loader = importlib.machinery.SourceFileLoader("_ostrel_channel", path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    loader.exec_module(module)
    return module


shared = _load_shared()
ChannelLost = shared.ChannelLost
_cut = shared.cut

PROTOCOL = 1
NAME_LIMIT = shared.NAME_LIMIT
VALUE_LIMIT = shared.VALUE_LIMIT
REPR_BUDGET_SECONDS = shared.REPR_BUDGET_SECONDS
MESSAGE_LIMIT = 1000
STACK_HEAD = 10
STACK_TAIL = 90
PREFIX = "Ostrel debugger: "
SHELL_FILE = "<stdin>"
PS1, PS2 = ">>> ", "... "

PAUSED, INTO, OVER, OUT, CONTINUE = range(5)
STEPPING = {"step_over", "step_into", "step_out", "continue"}


def _say(text):
    shared.say(PREFIX, text)


def code_lines(code):
    """Every line that holds code in `code` and in the code objects nested in it."""
    lines = set()
    pending = [code]
    while pending:
        current = pending.pop()
        lines.update(line for _, _, line in current.co_lines() if line)
        pending.extend(const for const in current.co_consts if isinstance(const, types.CodeType))
    return lines


class Debugger(bdb.Bdb):
    def __init__(self, channel, roots, program):
        super().__init__()
        self.channel = channel
        self.program = program
        self.pid = os.getpid()
        self._send_lock = threading.Lock()
        self._commands = queue.SimpleQueue()
        self._waiting = False
        self._mode = INTO
        self._target = None
        # (code, value) of the last call a step saw return, shown at the step's stop.
        self._returned = None
        # Detached: tracing has ended. Channel lost: nothing more may be sent (it failed, or this
        # is a forked child); a lost channel also detaches.
        self._detached = False
        self._channel_lost = False
        self._breaks = {}
        self._file_lines = {}
        self._project_files = {}
        self._canonical = {}
        self._own_lines = {}
        self._roots = tuple(os.path.join(self._real(root), "") for root in roots)
        self._excluded = self._library_folders()
        self._base_frame = None
        self._main_thread = threading.get_ident()
        self._real_settrace = sys.settrace
        self._reprs = shared.Reprs("ostrel-debug-repr")
        self._program_code = None
        self._started = False
        # The paused prompt: the frame's locals of this stop and the lines of a statement not yet
        # complete.
        self._stop_locals = None
        self._shell_buffer = []
        self._compiler = None

    # Paths and the project -------------------------------------------------------------------

    @staticmethod
    def _real(path):
        return os.path.normcase(os.path.realpath(os.path.abspath(path)))

    def _library_folders(self):
        import sysconfig
        folders = {os.path.dirname(self._real(__file__)), os.path.dirname(self._real(shared.__file__))}
        for name in ("stdlib", "platstdlib", "purelib", "platlib"):
            path = sysconfig.get_paths().get(name)
            if path:
                folders.add(self._real(path))
        return tuple(os.path.join(folder, "") for folder in folders)

    def canonic(self, filename):
        canonical = self._canonical.get(filename)
        if canonical is None:
            if filename.startswith("<") and filename.endswith(">"):
                canonical = filename
            else:
                canonical = self._real(filename)
            self._canonical[filename] = canonical
        return canonical

    def _in_project(self, filename):
        known = self._project_files.get(filename)
        if known is None:
            path = self.canonic(filename)
            parts = path.split(os.sep)
            known = (path.startswith(self._roots)
                     and not path.startswith(self._excluded)
                     and "site-packages" not in parts and "dist-packages" not in parts)
            self._project_files[filename] = known
        return known

    def _lines_of(self, code):
        lines = self._own_lines.get(code)
        if lines is None:
            lines = frozenset(line for _, _, line in code.co_lines() if line)
            self._own_lines[code] = lines
        return lines

    # Tracing ---------------------------------------------------------------------------------

    def trace_call(self, frame, event, arg):
        """The global trace function: decides, once per call, whether the frame is traced."""
        if self._detached:
            self._real_settrace(None)
            return None
        code = frame.f_code
        if not self._in_project(code.co_filename):
            return None
        if self._mode == INTO:
            return self.trace_local
        breaks = self._breaks.get(self.canonic(code.co_filename))
        if breaks and not breaks.isdisjoint(self._lines_of(code)):
            return self.trace_local
        if self._mode == OVER and frame.f_back is self._target:
            # A call made by the line being stepped over: only its return is watched, for the
            # value the stop shows; its lines cost nothing.
            frame.f_trace_lines = False
            return self.trace_return
        return None

    def trace_return(self, frame, event, arg):
        """The trace function of calls made by a stepped-over line: keeps what they return."""
        if event == "return" and not self._detached and frame.f_back is self._target and _returns(frame):
            self._returned = (frame.f_code, arg)
        return self.trace_return

    def trace_local(self, frame, event, arg):
        """The trace function of project frames: stops on lines, follows returns while stepping."""
        if self._detached:
            return None
        try:
            if event == "line":
                mode = self._mode
                if mode == INTO or (mode == OVER and frame is self._target):
                    self._stop(frame, "step" if self._started else "start")
                else:
                    breaks = self._breaks.get(self.canonic(frame.f_code.co_filename))
                    if breaks and frame.f_lineno in breaks:
                        self._stop(frame, "breakpoint")
            elif event == "return":
                mode = self._mode
                if mode == INTO or (mode in (OVER, OUT) and frame is self._target):
                    caller = self._project_caller(frame)
                    if caller is None:
                        self._mode, self._target = CONTINUE, None
                    elif _returns(frame):
                        # Leaving a function is a step of its own: the caller stops on the line
                        # that called, with the value it gets.
                        caller.f_trace = self.trace_local
                        caller.f_trace_lines = True
                        self._returned = (frame.f_code, arg)
                        self._stop(caller, "step")
                    else:
                        # An exception (or a yield) leaves the frame: stop on the caller's next line.
                        caller.f_trace = self.trace_local
                        caller.f_trace_lines = True
                        if mode != INTO:
                            self._mode, self._target = OVER, caller
                elif mode == OVER and frame.f_back is self._target and _returns(frame):
                    self._returned = (frame.f_code, arg)
        except ChannelLost:
            pass
        except Exception as error:
            _say("internal error (%r); debugging has ended and the program runs on." % error)
            self._detached = True
            return None
        return self.trace_local

    def _project_caller(self, frame):
        caller = frame.f_back
        while caller is not None and caller is not self._base_frame:
            if self._in_project(caller.f_code.co_filename):
                return caller
            caller = caller.f_back
        return None

    def _arm_running_frames(self):
        """Gives every project frame on the main thread's stack the local trace function, so that
        a breakpoint set in a function that is already running is still hit."""
        frame = sys._current_frames().get(self._main_thread)
        while frame is not None and frame is not self._base_frame:
            if frame.f_trace in (None, self.trace_return) and self._in_project(frame.f_code.co_filename):
                frame.f_trace = self.trace_local
                frame.f_trace_lines = True
            frame = frame.f_back

    # Stops -----------------------------------------------------------------------------------

    def _stop(self, frame, reason, lineno=None, chain=None, exception=None):
        self._started = True
        self._mode, self._target = PAUSED, None
        # One dict of the frame's locals for the whole stop: each read of frame.f_locals fills it
        # again from the frame, which would undo what a line typed at the prompt assigned.
        self._stop_locals = frame.f_locals
        message = self._stop_message(frame, reason, lineno, chain, exception)
        self._waiting = True
        # A stop is also the prompt's ">>> ": Ostrel shows it with the stop.
        self.send(message)
        while True:
            command = self._commands.get()
            if not isinstance(command, tuple):
                break
            self._run_line(frame, command[1])
        self._stop_locals = None
        self._shell_buffer = []
        if command == "step_over":
            self._mode, self._target = OVER, frame
        elif command == "step_into":
            self._mode = INTO
        elif command == "step_out":
            # Runs to the frame's return, which stops in the caller with the value returned.
            if self._project_caller(frame) is None:
                self._mode = CONTINUE
            else:
                frame.f_trace = self.trace_local
                self._mode, self._target = OUT, frame
        else:
            self._mode = CONTINUE

    def _stack_of(self, frame):
        chain = []
        while frame is not None and frame is not self._base_frame:
            chain.append((frame, frame.f_lineno))
            frame = frame.f_back
        chain.reverse()
        return chain

    def _stop_message(self, frame, reason, lineno, chain, exception):
        if chain is None:
            chain = self._stack_of(frame)
        if lineno is None:
            lineno = frame.f_lineno
        entries = [self._frame_entry(f, line) for f, line in chain]
        if len(entries) > STACK_HEAD + STACK_TAIL:
            omitted = len(entries) - STACK_HEAD - STACK_TAIL
            entries = (entries[:STACK_HEAD]
                       + [{"function": "...", "file": "", "line": 0, "omitted": omitted}]
                       + entries[-STACK_TAIL:])
        message = {
            "event": "stopped",
            "reason": reason,
            "file": os.path.abspath(frame.f_code.co_filename),
            "line": lineno,
            "stack": entries,
            "variables": self._variables(frame),
        }
        # Only a step shows what it saw return: a breakpoint or an exception met on the way is
        # somewhere else, where that value would mislead.
        returned, self._returned = self._returned, None
        if returned is not None and reason == "step":
            code, value = returned
            message["returned"] = {
                "function": _cut(getattr(code, "co_qualname", code.co_name), NAME_LIMIT),
                "type": _cut(type(value).__name__, NAME_LIMIT),
                "value": self._reprs.value(value, [REPR_BUDGET_SECONDS]),
            }
        if exception is not None:
            kind, value = exception
            message["exception"] = {
                "type": _cut(kind.__qualname__, NAME_LIMIT),
                "message": self._reprs.guarded(str, value, MESSAGE_LIMIT, [REPR_BUDGET_SECONDS]),
            }
        return message

    @staticmethod
    def _frame_entry(frame, line):
        code = frame.f_code
        return {"function": getattr(code, "co_qualname", code.co_name),
                "file": os.path.abspath(code.co_filename), "line": line}

    # Variables -------------------------------------------------------------------------------

    def _variables(self, frame):
        budget = [REPR_BUDGET_SECONDS]
        result = []
        locals_ = frame.f_locals if self._stop_locals is None else self._stop_locals
        # What the prompt defined is the user's own, as the project's code is.
        ours = lambda filename: filename == SHELL_FILE or self._in_project(filename)  # noqa: E731
        if locals_ is not frame.f_globals:
            result += shared.list_variables(locals_, "local", ours, self._reprs, budget)
        result += shared.list_variables(frame.f_globals, "global", ours, self._reprs, budget)
        return result

    # The prompt while paused ------------------------------------------------------------------

    def _run_line(self, frame, text):
        """Runs a line typed at the paused prompt in the stopped frame, as Python's interactive
        mode would (a compound statement goes on until an empty line), then sends the frame's
        variables and the next prompt. What it prints goes to the program's own output; the
        tracing of this thread is held off while a trace function runs, so nothing it calls stops."""
        more = False
        for line in text.split("\n"):
            more = self._push_line(frame, line.rstrip("\r"))
        for stream in (sys.stdout, sys.stderr):
            try:
                stream.flush()
            except Exception:
                pass
        if not more:
            self.send({"event": "variables", "variables": self._variables(frame)})
        self.send({"event": "prompt", "text": PS2 if more else PS1})

    def _push_line(self, frame, line):
        """Adds one line to the statement being typed; runs it once complete. True while more is
        needed."""
        if self._compiler is None:
            import codeop
            self._compiler = codeop.CommandCompiler()
        self._shell_buffer.append(line)
        try:
            code = self._compiler("\n".join(self._shell_buffer), SHELL_FILE, "single")
        except (OverflowError, SyntaxError, ValueError) as error:
            self._shell_buffer = []
            # Shown as the interactive mode shows it: the error alone, without a traceback.
            sys.excepthook(type(error), error.with_traceback(None), None)
            return False
        if code is None:
            return True
        self._shell_buffer = []
        try:
            exec(code, frame.f_globals, self._stop_locals)
        except BaseException as error:
            # exit() and Ctrl+C end the line, not the program or the debugger.
            traceback = error.__traceback__.tb_next if error.__traceback__ else None
            error.__traceback__ = traceback
            try:
                sys.excepthook(type(error), error, traceback)
            except BaseException:
                sys.__excepthook__(type(error), error, traceback)
        self._write_back(frame)
        return False

    def _write_back(self, frame):
        """Copies the stop's locals dict into the frame's own variables, as CPython 3.11 permits
        (PyFrame_LocalsToFast): assignments to the function's existing locals and to its cell
        variables take effect; names it did not have stay in the dict only."""
        if self._stop_locals is None or self._stop_locals is frame.f_globals:
            return
        try:
            import ctypes
            ctypes.pythonapi.PyFrame_LocalsToFast(ctypes.py_object(frame), ctypes.c_int(0))
        except Exception:
            return
        # The copy is made only once per read of frame.f_locals: reading it again (which now gives
        # back the same values) lets the next line's assignments through as well.
        frame.f_locals

    # Breakpoints -----------------------------------------------------------------------------

    def _lines_in_file(self, path):
        lines = self._file_lines.get(path)
        if lines is None:
            if self._program_code is not None and path == self.canonic(self.program):
                code = self._program_code
            else:
                with open(path, "rb") as source:
                    code = compile(source.read(), path, "exec", dont_inherit=True)
            lines = sorted(code_lines(code))
            self._file_lines[path] = lines
        return lines

    def set_file_breaks(self, file, requested):
        """Replaces the breakpoints of one file; a line without code moves to the next that has
        some, and one past the last code line is dropped. Answers with the lines kept."""
        path = self.canonic(file)
        try:
            lines = self._lines_in_file(path)
        except (OSError, SyntaxError, ValueError):
            kept = sorted(set(requested))
        else:
            kept = set()
            for line in requested:
                at = bisect.bisect_left(lines, line)
                if at < len(lines):
                    kept.add(lines[at])
            kept = sorted(kept)
        breaks = dict(self._breaks)
        if kept:
            breaks[path] = frozenset(kept)
        else:
            breaks.pop(path, None)
        self._breaks = breaks
        self._arm_running_frames()
        self.send({"event": "breakpoints", "file": file, "lines": kept})

    # The channel -----------------------------------------------------------------------------

    def send(self, message):
        if self._channel_lost or os.getpid() != self.pid:
            return
        data = json.dumps(message, ensure_ascii=True, separators=(",", ":")).encode("ascii") + b"\n"
        try:
            with self._send_lock:
                self.channel.send(data)
        except ChannelLost as lost:
            self.lose_channel(str(lost))
            raise

    def read_commands(self):
        """The reader thread: stop and set_breakpoints act at once; a stepping command is passed to
        the main thread only while it waits at a stop, and only one per stop."""
        pending = b""
        try:
            while True:
                data = self.channel.receive()
                pending += data
                while b"\n" in pending:
                    line, pending = pending.split(b"\n", 1)
                    self._command(line)
                if len(pending) > shared.MAX_COMMAND_LINE:
                    raise ChannelLost("Ostrel sent an over-long command")
        except ChannelLost as lost:
            self.lose_channel(str(lost))

    def _command(self, line):
        try:
            message = json.loads(line)
        except ValueError:
            return
        if not isinstance(message, dict):
            return
        command = message.get("command")
        if command == "stop":
            os._exit(1)
        elif command == "set_breakpoints":
            file, lines = message.get("file"), message.get("lines")
            if isinstance(file, str) and isinstance(lines, list):
                lines = [line for line in lines if isinstance(line, int) and line > 0]
                try:
                    self.set_file_breaks(file, lines)
                except ChannelLost:
                    pass
        elif command == "line" and self._waiting:
            text = message.get("text")
            if isinstance(text, str):
                self._commands.put(("line", text))
        elif command in STEPPING and self._waiting:
            self._waiting = False
            self._commands.put(command)

    def lose_channel(self, reason):
        if self._channel_lost or os.getpid() != self.pid:
            return
        self._channel_lost = True
        self._detached = True
        _say("%s; debugging has ended and the program runs on." % reason)
        self._commands.put("continue")

    def detach(self, reason):
        """Ends debugging, tells Ostrel why (Ostrel says so in the Output: one notice, not two) and
        lets the program run on untraced."""
        if self._detached:
            return
        self._detached = True
        try:
            self.send({"event": "detached", "reason": reason})
        except ChannelLost:
            pass  # lose_channel has said why debugging ended

    def forked_child(self):
        self._detached = True
        self._channel_lost = True
        self._real_settrace(None)
        self.channel.forget()

    # Running the program ---------------------------------------------------------------------

    def run_program(self, code, namespace):
        """Runs the program's code; returns the exit status, or re-raises SystemExit."""
        self._program_code = code
        self._base_frame = sys._getframe()
        self._real_settrace(self.trace_call)
        try:
            exec(code, namespace)
        except SystemExit as exit_:
            self._end_tracing(False)
            self.finish(shared.exit_status(exit_))
            raise
        except BaseException as error:
            # An uncaught RecursionError is the usual way to meet the limit; it is shown as a stop.
            self._end_tracing(isinstance(error, RecursionError))
            self._post_mortem(error)
            return 1
        self._end_tracing(False)
        self.finish(0)
        return 0

    def _end_tracing(self, quiet):
        # CPython drops a trace function that fails, and one called at the recursion limit fails
        # before it runs; a program that caught that RecursionError ran on untraced.
        if not quiet and not self._detached and sys.gettrace() != self.trace_call:
            self.detach("tracing_lost")
        self._real_settrace(None)

    def _post_mortem(self, error):
        """Stops on the line that raised (the innermost project frame), then prints the traceback
        as a plain run would, without the debugger's own frames."""
        traceback = error.__traceback__.tb_next if error.__traceback__ else None
        chain, lasti = [], []
        entry = traceback
        while entry is not None:
            chain.append((entry.tb_frame, entry.tb_lineno))
            lasti.append(entry.tb_lasti)
            entry = entry.tb_next
        own = {os.path.normcase(os.path.abspath(path)) for path in (__file__, shared.__file__)}
        while chain and os.path.normcase(os.path.abspath(chain[-1][0].f_code.co_filename)) in own:
            chain.pop()
        # A RecursionError raised while the trace function was called for new frames, before they
        # ran: a plain run reports the call in the caller, so the traceback ends there too.
        while (len(chain) > 1 and isinstance(error, RecursionError)
               and lasti[len(chain) - 1] <= _resume_offset(chain[-1][0].f_code)):
            chain.pop()
        entry = traceback
        for _ in range(len(chain) - 1):
            entry = entry.tb_next
        if entry is not None:
            entry.tb_next = None
        inner = None
        for index in range(len(chain) - 1, -1, -1):
            if self._in_project(chain[index][0].f_code.co_filename):
                inner = index
                break
        if inner is not None and not self._detached:
            frame, line = chain[inner]
            try:
                self._stop(frame, "exception", line, chain[: inner + 1], (type(error), error))
            except ChannelLost:
                pass
        error.__traceback__ = traceback
        sys.excepthook(type(error), error, traceback)
        self.finish(1)

    def finish(self, status):
        if self._channel_lost:
            return
        try:
            self.send({"event": "finished", "exit_code": status})
        except ChannelLost:
            pass


_RETURN_OPCODES = frozenset(
    opcode for name, opcode in __import__("opcode").opmap.items() if name in ("RETURN_VALUE", "RETURN_CONST"))


CO_OPTIMIZED = 0x0001  # the code flag of functions (inspect.CO_OPTIMIZED), not class bodies
# Code that Python runs as a function of its own, though the program wrote none.
_HIDDEN_FUNCTIONS = frozenset({"<listcomp>", "<setcomp>", "<dictcomp>", "<genexpr>"})


def _returns(frame):
    """True when a frame's return event is a function's real return: not an exception leaving it,
    nor a yield, nor the end of a class body or a comprehension."""
    code = frame.f_code
    if not code.co_flags & CO_OPTIMIZED or code.co_name in _HIDDEN_FUNCTIONS:
        return False
    raw = code.co_code
    lasti = frame.f_lasti
    return 0 <= lasti < len(raw) and raw[lasti] in _RETURN_OPCODES


def _resume_offset(code):
    """The offset of the instruction where a frame starts running (RESUME on CPython 3.11+)."""
    import opcode
    resume = opcode.opmap.get("RESUME")
    raw = code.co_code
    for offset in range(0, len(raw), 2):
        if raw[offset] == resume:
            return offset
    return -1


USAGE = "usage: ostrel_debug.py --channel ADDRESS [--project FOLDER] PROGRAM [ARGS]"


def main():
    started = shared.start(sys.argv[1:], USAGE, PREFIX)
    if started is None:
        return 2
    channel, roots, program, arguments = started
    debugger = Debugger(channel, roots, program)
    try:
        debugger.send({"event": "hello", "protocol": PROTOCOL, "pid": os.getpid(),
                       "python": sys.version.split()[0]})
    except ChannelLost:
        return 2
    threading.Thread(target=debugger.read_commands, name="ostrel-debug-channel", daemon=True).start()
    if hasattr(os, "register_at_fork"):
        os.register_at_fork(after_in_child=debugger.forked_child)

    namespace, _ = shared.program_namespace(program, arguments)
    try:
        with open(program, "rb") as source:
            code = compile(source.read(), program, "exec", dont_inherit=True)
    except OSError as error:
        print("%s: can't open file %r: [Errno %d] %s" % (sys.executable, program, error.errno, error.strerror),
              file=sys.stderr)
        debugger.finish(2)
        return 2
    except (SyntaxError, ValueError) as error:
        # Shown as a plain run shows it: the error alone, without the frame that compiled it.
        sys.excepthook(type(error), error.with_traceback(None), None)
        debugger.finish(1)
        return 1

    def program_settrace(function):
        sys.settrace = debugger._real_settrace
        debugger.detach("settrace")
        debugger._real_settrace(function)
    sys.settrace = program_settrace

    return debugger.run_program(code, namespace)


if __name__ == "__main__":
    # Run as a module of its own so that clearing __main__ for the program leaves the debugger's
    # functions their namespace.
    sys.exit(shared.run_as_module(__file__, "_ostrel_debug").main())
