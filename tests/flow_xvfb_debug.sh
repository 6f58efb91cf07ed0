#!/usr/bin/env bash
# Debugging with the real program on a virtual X display under a window manager, keys typed with
# xdotool: F5 stops before the first line, F10 twice, F5 to the end, on a program whose lines each
# write a file. Each file must appear exactly once its line has been stepped over, and the program
# must end with the session. Screenshots go to <out> when given.
# Usage: flow_xvfb_debug.sh <ostrel binary> [<screenshot folder>]
set -uo pipefail

binary=${1:?usage: flow_xvfb_debug.sh <ostrel binary> [<screenshot folder>]}
out=${2:-}

shot_prefix=debug
# shellcheck source=xvfb_flow.sh
source "$(dirname "$0")/xvfb_flow.sh"
xvfb_flow_begin "$0" "$@"

project="$HOME/steps"
mkdir -p "$project"
cat > "$project/main.py" <<'EOF'
open('one.txt', 'w').write('1')
open('two.txt', 'w').write('2')
open('three.txt', 'w').write('3')
print('all written')
EOF
printf '{"project": "%s", "file": "%s"}' "$project" "$project/main.py" > "$HOME/.ostrel_recent.json"

files() { (cd "$project" && ls -1 ./*.txt 2>/dev/null | tr '\n' ' '); }
# Presses a key of the debugger until the files are the expected list. A key pressed before the
# debugger has paused is ignored (on a loaded machine the pause can take longer than the waits
# here), so the key goes again after 2 s without effect. Files appear only while the program
# runs, when no key is taken: a key never counts twice.
press_until() {
    for _ in $(seq 5); do
        xdotool key "$1"
        for _ in $(seq 20); do
            [ "$(files)" = "$2" ] && return 0
            sleep 0.1
        done
    done
    fail "after $3: files are '$(files)', expected '$2'"
}
# The files must stay as they are for a while: nothing runs ahead of the debugger.
hold_files() {
    sleep 0.8
    [ "$(files)" = "$1" ] || fail "after $2: files are '$(files)', expected to stay '$1'"
}

xvfb_flow_start_ostrel
shot 1_open

xdotool key F5
hold_files "" "F5 (stopped before line 1)"
shot 2_first_line
press_until F10 "./one.txt " "F10 over line 1"
hold_files "./one.txt " "F10 over line 1"
press_until F10 "./one.txt ./two.txt " "F10 over line 2"
hold_files "./one.txt ./two.txt " "F10 over line 2"
shot 3_line_3
press_until F5 "./one.txt ./three.txt ./two.txt " "F5 to the end"
sleep 1
shot 4_finished
if ! kill -0 "$app_pid" 2>/dev/null; then
    fail "the program ended"
fi
if pgrep -f "ostrel_debug.py" -u "$(id -u)" -a | grep -q "$project"; then
    fail "the debugged program still runs after its end"
fi
echo "PASS: each file appeared right after its line was stepped over"
