#!/usr/bin/python3
# Ostrel as a screen reader sees it: walks the program's AT-SPI tree with pyatspi (Debian's
# python3-pyatspi, run by /usr/bin/python3) and checks the names and roles of the main controls,
# that every push button has a name, that the explorer's rows read with their issue counts, that
# F8 and Shift+F8 move the editor's caret to the issues with the status bar's name following, that
# the gutter and the editor describe the issue marks, and that a program's output line reaches
# the focused Output as an inserted-text event.
# Started by accessibility_xvfb.sh with the program running and holding the keyboard; the project
# is main.py, with issues at the starts of lines 2 and 4 (the caret offsets given) and a first line
# that prints the text given, and other.py.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "io.github.ostrel_ide.Ostrel"
LINE_2, LINE_4 = int(sys.argv[1]), int(sys.argv[2])
PRINTED = sys.argv[3]
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def find_app(timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.3)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def wait_for(condition, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


app = find_app()
if app is None:
    print("FAIL: no application named " + APP_NAME + " on the accessibility bus", flush=True)
    sys.exit(1)


def named(name, role):
    return [n for n in nodes(app) if n.name == name and n.getRoleName() == role]


def one(name, role):
    found = named(name, role)
    check(len(found) == 1, f"one {role} named {name!r} (found {len(found)})")
    return found[0] if found else None


check(app[0].getRoleName() == "frame" and app[0].name.endswith("Ostrel"), f"the window is a frame: {app[0].name!r}")
editor = one("Code editor", "text")
output = one("Output", "text")
one("Terminal", "text")
one("Variables", "table")
one("Project files", "tree")
one("Find in file", "text")
one("Welcome page", "filler")
for panel in ("Explorer panel", "Output panel", "Terminal panel", "Debugger panel"):
    one(panel, "filler")
for button in ("Run the current Python file", "Minimize explorer", "Previous match", "Close the find bar"):
    one(button, "push button")
gutter = one("Line numbers", "label")
check(gutter is not None and gutter.description.startswith("Lines 1 to ") and "Line 2: 'prnt'" in gutter.description,
      f"the gutter describes its lines and their issues: {gutter.description if gutter else None!r}")
status_bars = [n for n in nodes(app) if n.getRoleName() == "status bar"]
check(len(status_bars) == 1, "one status bar")
status = status_bars[0]

unnamed = [n for n in nodes(app) if n.getRoleName() == "push button" and not n.name.strip()]
check(not unnamed, "every push button has a name" + "".join(f"\n  unnamed, described {n.description!r}" for n in unnamed))

# The count arrives once the first analysis of main.py has been applied.
check(wait_for(lambda: named("main.py, 2 issues", "table cell")), "the explorer's row reads 'main.py, 2 issues'")
check(len(named("other.py", "table cell")) == 1, "a row without issues reads as its name")
text = editor.queryText()
check(text.getText(0, -1).startswith('print("hello from the run")\nprnt("hi")'), "the editor reads its text")
check(text.caretOffset == 0, "the caret starts at the top")
check(wait_for(lambda: status.name == "Ready"), f"the status bar reads 'Ready': {status.name!r}")

events = []


def on_event(event):
    events.append((event.type, event.source.name, event.source.getRoleName(), event.any_data))


# A reader listens to the property changes; the client library also keeps its cache by them.
for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
             "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(on_event, kind)

# Each step is one key, then a pause for the program to answer; the checks read the tree after.
readings = []


def read():
    readings.append((editor.queryText().caretOffset, status.name, editor.description))


keys = ["F8", "F8", "shift+F8", "F6", "ctrl+r"]
pressed = []


def step():
    if pressed:
        read()
    if not keys:
        # The run's output needs time to arrive.
        GLib.timeout_add(4000, pyatspi.Registry.stop)
        return False
    pressed.append(keys.pop(0))
    subprocess.run(["xdotool", "key", pressed[-1]], check=True)
    return True


GLib.timeout_add(1500, step)
pyatspi.Registry.start()

line_2 = "Line 2: 'prnt' is not recognized. Did you mean 'print'?"
line_4 = "Line 4: 'prnt' is not recognized. Did you mean 'print'?"
# The editor's description holds the issues of the caret's line.
expected = [(LINE_2, line_2, line_2), (LINE_4, line_4, line_4), (LINE_2, line_2, line_2)]
check(readings[:3] == expected, f"F8, F8, Shift+F8: caret, status and editor description {readings[:3]}")
announced = [e[1] for e in events if e[0] == "object:property-change:accessible-name" and e[2] == "status bar"]
check(announced[:3] == [line_2, line_4, line_2], f"the status bar's name changes were sent: {announced}")
described = [e for e in events if e[0] == "object:property-change:accessible-description" and e[1] == "Code editor"]
check(len(described) >= 3, f"the editor's description changes were sent: {len(described)} for 3 moves")
check(output.getState().contains(pyatspi.STATE_FOCUSED), "the Output has the keyboard")
inserted = "".join(e[3] for e in events if e[0] == "object:text-changed:insert" and e[1] == "Output")
check(PRINTED in output.queryText().getText(0, -1), "the Output reads the printed line")
check(PRINTED in inserted, f"the printed line reached the focused Output as inserted text: {inserted!r}")
sys.exit(1 if failures else 0)
