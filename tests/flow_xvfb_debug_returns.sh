#!/usr/bin/env bash
# Return values while stepping, with the real program on a virtual X display under a window
# manager, keys typed with xdotool, on a recursive factorial: F5, F10, then F11/F10 down to fact(2),
# then Shift+F11 three times, each return one step (the Variables view shows "fact returned 2",
# then 6, then 24 at the top of its table), then F10 twice to the end of the program, whose last
# line writes the result to a file. Screenshots of each return go to <out> when given.
# Usage: flow_xvfb_debug_returns.sh <ostrel binary> [<screenshot folder>]
set -uo pipefail

binary=${1:?usage: flow_xvfb_debug_returns.sh <ostrel binary> [<screenshot folder>]}
out=${2:-}

if [ -z "${OSTREL_DEBUG_FLOW_ON_DISPLAY:-}" ]; then
    for tool in xvfb-run xauth xdotool openbox; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    exec env OSTREL_DEBUG_FLOW_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM PYTHONUNBUFFERED
work=$(mktemp -d)
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
project="$HOME/factorial"
mkdir -p "$project"
cat > "$project/main.py" <<'EOF'
def fact(n):
    if n <= 1:
        return 1
    return n * fact(n - 1)
result = fact(4)
open('result.txt', 'w').write(str(result))
EOF
printf '{"project": "%s", "file": "%s"}' "$project" "$project/main.py" > "$HOME/.ostrel_recent.json"

wm_pid=""
app_pid=""
cleanup() {
    for pid in $app_pid $wm_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    shot fail
    echo "--- program output ---" >&2
    cat "$work/ostrel.log" >&2
    exit 1
}
shot() { [ -n "$out" ] && import -window root "$out/returns_$1.png"; }
# One debugger key, then time for the stop to arrive and be shown.
key() {
    xdotool key "$1"
    sleep "${OSTREL_FLOW_STEP_SECONDS:-1.2}"
}

openbox >/dev/null 2>&1 & wm_pid=$!
sleep 0.5
"$binary" > "$work/ostrel.log" 2>&1 & app_pid=$!
wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name " — Ostrel" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.2
done
[ -n "$wid" ] || fail "the window did not appear"
sleep 1.5
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 0.3

key F5      # stopped before line 1
key F10     # line 5: result = fact(4)
key F11     # fact(4), line 2
key F10     # line 4
key F11     # fact(3), line 2
key F10     # line 4
key F11     # fact(2), line 2
shot 1_in_fact_2
key shift+F11
shot 2_fact_returned_2
key shift+F11
shot 3_fact_returned_6
key shift+F11
shot 4_fact_returned_24
[ -e "$project/result.txt" ] && fail "the program ran ahead of the debugger"
key F10     # line 6
key F10     # the end
for _ in $(seq 30); do
    [ -e "$project/result.txt" ] && break
    sleep 0.2
done
[ "$(cat "$project/result.txt" 2>/dev/null)" = "24" ] || fail "result.txt does not hold 24"
shot 5_finished
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS: the factorial was stepped to its end, one return at a time"
