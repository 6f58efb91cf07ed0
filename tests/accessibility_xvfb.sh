#!/usr/bin/env bash
# The real program under a screen reader's eyes: on a virtual X display under a window manager,
# with its own D-Bus session and the AT-SPI bus, the program is started with Qt's bridge always on
# and accessibility_atspi.py walks its tree and presses keys with xdotool.
# Usage: accessibility_xvfb.sh <ostrel binary> [<screenshot folder>]
set -uo pipefail

binary=${1:?usage: accessibility_xvfb.sh <ostrel binary> [<screenshot folder>]}
out=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

# Its own session bus, once, before the display: the AT-SPI bus is started on it by D-Bus
# activation when the program or the script first asks for it.
if [ -z "${OSTREL_A11Y_ON_BUS:-}" ]; then
    for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || [ -x "$tool" ] || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    /usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is not installed" >&2; exit 1; }
    exec env OSTREL_A11Y_ON_BUS=1 dbus-run-session -- "$0" "$@"
fi

shot_prefix=accessibility
# shellcheck source=xvfb_flow.sh
source "$here/xvfb_flow.sh"
xvfb_flow_begin "$0" "$@"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

project="$HOME/garden"
mkdir -p "$project"
# Likely mistakes on lines 2 and 4 that still let it run: the first line is printed, then it fails.
cat > "$project/main.py" <<'PY'
print("hello from the run")
prnt("hi")
x = 1
prnt(x)
PY
printf 'print("other")\n' > "$project/other.py"
printf '{"project": "%s", "file": "%s"}' "$project" "$project/main.py" > "$HOME/.ostrel_recent.json"
# The caret offsets of the starts of lines 2 and 4.
line_2=$(head -1 "$project/main.py" | wc -m)
line_4=$(head -3 "$project/main.py" | wc -m)

xvfb_flow_start_ostrel
shot 1_open
/usr/bin/python3 "$here/accessibility_atspi.py" "$line_2" "$line_4" "hello from the run" || fail "the accessibility checks failed"
shot 2_after_run
echo "PASS: the program reads as a screen reader needs it"
