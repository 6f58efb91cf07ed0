"""What Ostrel's runner (ostrel_run.py) and debugger (assets/debugger/ostrel_debug.py) share: the
private channel to Ostrel, the bounded reprs of values and the rules for which of a namespace's
names are shown.

Both scripts load this file by its path (importlib), never through sys.path: the learner's program
must find sys.path and sys.modules as a direct run leaves them. Importing it loads only modules
written in C; the rest of the library is imported when a listing first needs it.
"""

import os
import sys

MAX_COMMAND_LINE = 1 << 20
VALUE_LIMIT = 200
NAME_LIMIT = 100
MAX_VARIABLES = 500
REPR_SECONDS = 0.25
REPR_BUDGET_SECONDS = 1.0
UNAVAILABLE = "<unavailable>"
# How often a wait for Ostrel's messages looks whether the program took the channel away.
CHECK_INTERVAL_MS = 250

# Names every module namespace holds; a user who assigns another dunder name sees it.
MODULE_DUNDERS = frozenset({
    "__name__", "__doc__", "__package__", "__loader__", "__spec__", "__annotations__",
    "__builtins__", "__file__", "__cached__", "__class__",
    # Made by the warnings machinery in the namespace code runs in (a shell line's, say).
    "__warningregistry__",
})
# Built-in types whose bounded repr is computed at once, without the repr thread's time limit.
PLAIN_TYPES = (int, float, complex, bool, type(None), str, bytes)


class ChannelLost(Exception):
    pass


def run_as_module(path, name):
    """Runs the script at `path` as the module `name`, registered in sys.modules first, and returns
    it. No __pycache__ is written beside the script: the resource folder is read-only data."""
    import importlib.machinery
    import types
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = types.ModuleType(name)
    module.__file__ = path
    module.__loader__ = loader
    sys.modules[name] = module
    writes_bytecode = not sys.dont_write_bytecode
    sys.dont_write_bytecode = True
    try:
        loader.exec_module(module)
    finally:
        sys.dont_write_bytecode = not writes_bytecode
    return module


def say(prefix, text):
    """Writes a line to the process's standard error, whatever the program did to sys.stderr."""
    try:
        os.write(2, (prefix + text + "\n").encode("utf-8", "replace"))
    except OSError:
        pass


def cut(text, limit):
    return text if len(text) <= limit else text[: limit - 1] + "\u2026"


def real_path(path):
    return os.path.normcase(os.path.realpath(os.path.abspath(path)))


class SocketChannel:
    """The Unix domain socket to Ostrel, moved to a high descriptor that no child inherits.

    Before each use the descriptor is checked to still be the socket it was: a program that closes
    it, or closes it and opens something else under the same number, ends the channel instead of
    having Ostrel's messages written into its own file. A wait for data looks again every
    CHECK_INTERVAL_MS, so such a program is noticed while it runs, not only at its end."""

    def __init__(self, address):
        import _socket
        import select
        sock = _socket.socket(_socket.AF_UNIX, _socket.SOCK_STREAM)
        sock.connect(address)
        try:
            import fcntl
            import resource
            soft = resource.getrlimit(resource.RLIMIT_NOFILE)[0]
            high = max(3, min(soft if soft > 0 else 1024, 1024) - 24)
            fd = fcntl.fcntl(sock.fileno(), fcntl.F_DUPFD_CLOEXEC, high)
            moved = _socket.socket(fileno=fd)
            sock.close()
            sock = moved
        except (ImportError, OSError):
            pass
        self._sock = sock
        self._fd = sock.fileno()
        st = os.fstat(self._fd)
        self._identity = (st.st_dev, st.st_ino)
        self._pid = os.getpid()
        self._poll = select.poll()
        self._poll.register(self._fd, select.POLLIN)

    def _check(self):
        if os.getpid() != self._pid:
            raise ChannelLost("a forked process may not use the channel")
        try:
            st = os.fstat(self._fd)
        except OSError:
            raise ChannelLost("the program closed the channel's descriptor")
        if (st.st_dev, st.st_ino) != self._identity:
            raise ChannelLost("the program replaced the channel's descriptor")

    def send(self, data):
        self._check()
        try:
            self._sock.sendall(data)
        except OSError as error:
            raise ChannelLost("the channel failed (%s)" % error.strerror)

    def receive(self):
        while True:
            self._check()
            try:
                if self._poll.poll(CHECK_INTERVAL_MS):
                    self._check()
                    data = self._sock.recv(65536)
                    break
            except OSError as error:
                self._check()
                raise ChannelLost("the channel failed (%s)" % error.strerror)
        if not data:
            raise ChannelLost("Ostrel closed the channel")
        return data

    def forget(self):
        """Drops the descriptor in a forked child; the parent's connection stays open."""
        try:
            os.close(self._fd)
        except OSError:
            pass


class PipeChannel:
    """The named pipe to Ostrel on Windows, opened for overlapped I/O so that a reader thread's
    pending read does not hold up the main thread's writes. The handle is not inheritable."""

    def __init__(self, address):
        import _winapi
        self._winapi = _winapi
        self._handle = _winapi.CreateFile(
            address, _winapi.GENERIC_READ | _winapi.GENERIC_WRITE, 0, _winapi.NULL,
            _winapi.OPEN_EXISTING, _winapi.FILE_FLAG_OVERLAPPED, _winapi.NULL)

    def send(self, data):
        try:
            overlapped, _ = self._winapi.WriteFile(self._handle, data, overlapped=True)
            written, error = overlapped.GetOverlappedResult(True)
        except OSError as failure:
            raise ChannelLost("the channel failed (%s)" % failure)
        if error or written != len(data):
            raise ChannelLost("the channel failed (error %d)" % error)

    def receive(self):
        try:
            overlapped, _ = self._winapi.ReadFile(self._handle, 65536, overlapped=True)
            read, error = overlapped.GetOverlappedResult(True)
        except OSError as failure:
            raise ChannelLost("the channel failed (%s)" % failure)
        if error and error != self._winapi.ERROR_MORE_DATA:
            raise ChannelLost("the channel failed (error %d)" % error)
        if not read:
            raise ChannelLost("Ostrel closed the channel")
        return bytes(overlapped.getbuffer()[:read])

    def forget(self):
        pass


def connect(address):
    """The channel to Ostrel at `address` (a named pipe on Windows, a Unix socket elsewhere)."""
    return PipeChannel(address) if os.name == "nt" else SocketChannel(address)


def value_repr():
    """reprlib with room for a line of text: long containers and strings are elided, not built
    whole, and a failing __repr__ shows as a failure rather than reprlib's made-up text."""
    import reprlib

    class ValueRepr(reprlib.Repr):
        def __init__(self):
            super().__init__()
            self.maxlevel = 3
            self.maxtuple = self.maxlist = self.maxarray = self.maxset = self.maxfrozenset = 30
            self.maxdeque = 30
            self.maxdict = 20
            self.maxstring = self.maxlong = self.maxother = VALUE_LIMIT

        def repr_instance(self, x, level):
            text = repr(x)
            return text if len(text) <= self.maxother else text[: self.maxother] + "..."

    return ValueRepr()


class _ReprThread:
    """Computes texts of values on a thread of its own. A __repr__ that never returns, even one
    that swallows every exception, then holds up only this thread."""

    def __init__(self, name):
        import queue
        import threading
        self.jobs = queue.SimpleQueue()
        self.results = queue.SimpleQueue()
        threading.Thread(target=self._run, name=name, daemon=True).start()

    def _run(self):
        while True:
            function, value = self.jobs.get()
            try:
                text = function(value)
                if not isinstance(text, str):
                    text = None
            except BaseException:
                text = None
            function = value = None
            self.results.put(text)


class Reprs:
    """Bounded texts of values, each computed with a time limit."""

    def __init__(self, thread_name):
        self._thread_name = thread_name
        self._worker = None
        self.repr = value_repr().repr

    def guarded(self, function, value, limit, budget):
        """function(value) cut to `limit` characters, or UNAVAILABLE when it raises or takes longer
        than REPR_SECONDS. Plain values are shown at once; other values go to the repr thread, and
        once `budget` (a one-item list of seconds, shared by one listing) is spent they are all
        UNAVAILABLE. A thread that did not answer in time is left to itself; the next value gets a
        new one."""
        if type(value) in PLAIN_TYPES:
            try:
                return cut(function(value), limit)
            except Exception:
                return UNAVAILABLE
        if budget[0] <= 0:
            return UNAVAILABLE
        import queue
        import time
        started = time.monotonic()
        if self._worker is None:
            self._worker = _ReprThread(self._thread_name)
        worker = self._worker
        worker.jobs.put((function, value))
        try:
            text = worker.results.get(timeout=min(REPR_SECONDS, budget[0]))
        except queue.Empty:
            self._worker = None
            text = None
        budget[0] -= time.monotonic() - started
        return UNAVAILABLE if text is None else cut(text, limit)

    def value(self, value, budget):
        return self.guarded(self.repr, value, VALUE_LIMIT, budget)


def shown(name, value, ours):
    """Whether a namespace's name is listed: imported modules, library functions and classes,
    built-ins and the standard dunder names are not. `ours(filename)` tells the code of the
    project (and of the program's folder) from the library's."""
    import types
    if isinstance(name, str) and name in MODULE_DUNDERS:
        return False
    kind = type(value)
    try:
        if kind is types.ModuleType or issubclass(kind, types.ModuleType):
            return ours(getattr(value, "__file__", None) or "<none>")
        if kind is types.FunctionType:
            return ours(value.__code__.co_filename)
        if kind in (types.BuiltinFunctionType, types.BuiltinMethodType):
            return False
        if issubclass(kind, type):
            module_name = type.__getattribute__(value, "__module__")
            if module_name == "__main__":
                return True
            module = sys.modules.get(module_name)
            return ours(getattr(module, "__file__", None) or "<none>")
    except Exception:
        return True
    return True


def list_variables(namespace, scope, ours, reprs, budget):
    """The shown names of one namespace as the channel's variable objects, at most MAX_VARIABLES."""
    result = []
    for name, value in list(namespace.items()):
        if not shown(name, value, ours):
            continue
        if len(result) >= MAX_VARIABLES:
            break
        shown_name = name if isinstance(name, str) else repr(name)
        result.append({
            "name": cut(shown_name, NAME_LIMIT),
            "type": cut(type(value).__name__, NAME_LIMIT),
            "value": reprs.value(value, budget),
            "scope": scope,
        })
    return result


def exit_status(exit_):
    """The process's exit status for a SystemExit, as the interpreter computes it."""
    code = exit_.code
    if code is None:
        return 0
    if isinstance(code, int):
        return code & 0xFF if os.name != "nt" else code
    return 1


def parse_arguments(argv, usage):
    """(channel, project, program, arguments) from --channel ADDRESS [--project FOLDER] [--]
    PROGRAM [ARGS]; a wrong command line exits with `usage`."""
    channel, project, rest = None, None, list(argv)
    while rest and rest[0].startswith("--"):
        option = rest.pop(0)
        if option == "--":
            break
        if option in ("--channel", "--project") and rest:
            value = rest.pop(0)
            if option == "--channel":
                channel = value
            else:
                project = value
        else:
            raise SystemExit(usage)
    if channel is None or not rest:
        raise SystemExit(usage)
    return channel, project, rest[0], rest[1:]


def start(argv, usage, prefix):
    """Reads the command line and connects to Ostrel: (channel, roots, program, arguments), the
    roots being the program's folder and the project's; None, said on standard error with
    `prefix`, when Ostrel cannot be reached."""
    address, project, program, arguments = parse_arguments(argv, usage)
    try:
        channel = connect(address)
    except OSError as error:
        say(prefix, "cannot reach Ostrel at %s (%s)" % (address, error))
        return None
    roots = [os.path.dirname(os.path.abspath(program))]
    if project:
        roots.append(project)
    return channel, roots, program, arguments


def program_namespace(program, arguments):
    """Gives the program its own view of its run, as a plain `python3 PROGRAM ARGS` has it: its
    path as sys.argv[0], its folder first on sys.path (instead of the script's), and __main__
    emptied to what a plain run's holds. Returns that namespace and the program's absolute path."""
    import __main__
    import builtins
    import importlib.machinery
    path = os.path.abspath(program)
    sys.argv[:] = [program] + arguments
    sys.path[0] = os.path.dirname(os.path.realpath(program))
    namespace = __main__.__dict__
    namespace.clear()
    namespace.update({
        "__name__": "__main__", "__doc__": None, "__package__": None,
        "__loader__": importlib.machinery.SourceFileLoader("__main__", path), "__spec__": None,
        "__annotations__": {}, "__builtins__": builtins, "__file__": path, "__cached__": None,
    })
    return namespace, path

