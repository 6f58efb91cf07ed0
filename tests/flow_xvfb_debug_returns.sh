#!/usr/bin/env bash
# Return values while stepping, with the real program on a virtual X display under a window
# manager, keys typed with xdotool, on a recursive factorial: F5, F10, then F11/F10 down to fact(2),
# then Shift+F11 three times, each return one step (the Variables view shows "fact returned 2",
# then 6, then 24 at the top of its table), then F10 twice to the end of the program, whose last
# line writes the result to a file. Paused in fact(2), a line typed at the Output's >>> prompt runs in
# that frame (it writes n * 10 to a file). Screenshots of each return go to <out> when given.
# Usage: flow_xvfb_debug_returns.sh <ostrel binary> [<screenshot folder>]
set -uo pipefail

binary=${1:?usage: flow_xvfb_debug_returns.sh <ostrel binary> [<screenshot folder>]}
out=${2:-}

shot_prefix=returns
# shellcheck source=xvfb_flow.sh
source "$(dirname "$0")/xvfb_flow.sh"
xvfb_flow_begin "$0" "$@"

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

# One debugger key, then time for the stop to arrive and be shown.
key() {
    xdotool key "$1"
    sleep "${OSTREL_FLOW_STEP_SECONDS:-1.2}"
}

xvfb_flow_start_ostrel

key F5      # stopped before line 1
key F10     # line 5: result = fact(4)
key F11     # fact(4), line 2
key F10     # line 4
key F11     # fact(3), line 2
key F10     # line 4
key F11     # fact(2), line 2
shot 1_in_fact_2
# The prompt waits in the Output tab without taking the keyboard: a click on the tab and into the
# view reaches it.
xdotool mousemove 258 547 click 1
sleep 0.5
xdotool mousemove 700 700 click 1
sleep 0.5
xdotool type --delay 20 -- "open('asked.txt', 'w').write(str(n * 10))"
xdotool key Return
sleep "${OSTREL_FLOW_STEP_SECONDS:-1.2}"
shot 1b_question_in_fact_2
for _ in $(seq 30); do
    [ -e "$project/asked.txt" ] && break
    sleep 0.2
done
[ "$(cat "$project/asked.txt" 2>/dev/null)" = "20" ] || fail "the line typed while paused did not run in fact(2)"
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
