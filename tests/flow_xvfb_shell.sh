#!/usr/bin/env bash
# The shell after a run, with the real program on a virtual X display under a window manager,
# keys typed with xdotool: Ctrl+R runs `x = [1, 2, 3]`, F6 takes the keyboard to the Output's
# >>> prompt, `len(x)` answers 3, a function defined in the shell is called; lines that write
# files show that each ran in the program's namespace. Then a program that ends in
# ZeroDivisionError gets its shell too, with its variables. Screenshots go to <out> when given.
# Usage: flow_xvfb_shell.sh <ostrel binary> [<screenshot folder>]
set -uo pipefail

binary=${1:?usage: flow_xvfb_shell.sh <ostrel binary> [<screenshot folder>]}
out=${2:-}

shot_prefix=shell
# shellcheck source=xvfb_flow.sh
source "$(dirname "$0")/xvfb_flow.sh"
xvfb_flow_begin "$0" "$@"

project="$HOME/lists"
mkdir -p "$project"
cat > "$project/main.py" <<'EOF'
x = [1, 2, 3]
print('ready')
EOF
cat > "$project/divide.py" <<'EOF'
total = 10
count = 0
average = total / count
EOF
printf '{"project": "%s", "file": "%s"}' "$project" "$project/main.py" > "$HOME/.ostrel_recent.json"

pause() { sleep "${OSTREL_FLOW_STEP_SECONDS:-1.2}"; }
# Types one line of the shell and presses Return.
line() {
    xdotool type --delay 20 -- "$1"
    xdotool key Return
    pause
}
# Waits for a file the shell writes, then checks what it holds.
expect_file() {
    for _ in $(seq 30); do
        [ -e "$1" ] && break
        sleep 0.2
    done
    [ "$(cat "$1" 2>/dev/null)" = "$2" ] || fail "$(basename "$1") does not hold $2"
}

xvfb_flow_start_ostrel

xdotool key ctrl+r
pause
xdotool key F6      # from the editor to the Output, where the prompt waits
pause
line 'len(x)'
shot 1_len_x
line "open('len.txt', 'w').write(str(len(x)))"
expect_file "$project/len.txt" 3
line 'def double(a):'
line '    return a * 2'
line ''
line 'double(len(x))'
shot 2_function
line "open('double.txt', 'w').write(str(double(len(x))))"
expect_file "$project/double.txt" 6
xdotool key Up Up   # history: the call of double
pause
shot 3_history
xdotool key ctrl+a BackSpace

# A program that ends in ZeroDivisionError: its traceback, then the shell with its names.
xdotool key ctrl+o
pause
xdotool type --delay 20 -- "$project/divide.py"
xdotool key Return
pause
xdotool key ctrl+r
pause
xdotool key F6
pause
line 'total, count'
shot 4_after_exception
line "open('names.txt', 'w').write(repr((total, count)))"
expect_file "$project/names.txt" "(10, 0)"
xdotool key F6 F6   # past the Terminal to the Variables tab: the program's globals
pause
shot 5_variables
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS: the shell answered in the program's namespace after a run and after an exception"
