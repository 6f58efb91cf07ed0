#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo lists, from the real program on a virtual X
# display (1280x800) under a window manager, driven with xdotool, captured with ImageMagick:
#   editor.png  a program with a misspelt name, underlined and counted in the title
#   run.png     a program run with Ctrl+R, its two questions answered inline in the Output view
# Usage: screenshots.sh [<ostrel binary> [<output folder>]]
#        (defaults: build/ostrel and desktop/screenshots of the repository)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/ostrel}")
out=$(realpath -m "${2:-$root/desktop/screenshots}")

if [ -z "${OSTREL_SCREENSHOTS_ON_DISPLAY:-}" ]; then
    for tool in xvfb-run xauth xdotool openbox import; do
        command -v "$tool" >/dev/null || { echo "error: $tool is not installed (make screenshots installs it)" >&2; exit 1; }
    done
    [ -x "$binary" ] || { echo "error: no program at $binary: build first" >&2; exit 1; }
    exec env OSTREL_SCREENSHOTS_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$binary" "$out"
fi

unset QT_QPA_PLATFORM
# A fresh home (its path shows in the pictures): no recovery box, no reopened project, the
# settings' defaults.
work=$(mktemp -d -t home.XXXXXX)
mkdir -p "$work/.runtime" "$out"
chmod 700 "$work/.runtime"
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_DATA_HOME="$work/.local/share"
export XDG_CACHE_HOME="$work/.cache" XDG_RUNTIME_DIR="$work/.runtime"
project="$HOME/Ostrel_Projects/guess_the_number"
mkdir -p "$project"
cat > "$project/main.py" <<'EOF'
"""Guess the number: a first program with questions and answers."""

SECRET = 7


def ask_number(question):
    answer = input(question)
    while not answer.strip().isdigit():
        answer = input("Please type a whole number: ")
    return int(answer)


def main():
    name = input("What is your name? ")
    print(f"Hello, {name}! I am thinking of a number from 1 to 10.")
    guess = ask_number("Your guess: ")
    if guess == SECRET:
        print("Well done, that is my number!")
    else:
        print(f"Not quite: it was {SECRET}.")


main()
EOF
cat > "$project/draft.py" <<'EOF'
"""Counting the words of a sentence."""


def count_words(sentence):
    words = sentence.split()
    return len(words)


sentence = input("Type a sentence: ")
total = count_words(sentence)
prnt(f"Your sentence has {total} words.")
if total > 10:
    print("That is a long one!")
EOF

wm_pid=""
app_pid=""
stop_app() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null && { wait "$app_pid" 2>/dev/null || true; }
        app_pid=""
    fi
}
cleanup() {
    stop_app
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null && { wait "$wm_pid" 2>/dev/null || true; }; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Starts the program on a file and fills the screen with its window.
start_on() {
    "$binary" "$1" >"$work/.ostrel.log" 2>&1 & app_pid=$!
    local wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name " — Ostrel" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || { cat "$work/.ostrel.log" >&2; echo "error: the window did not appear" >&2; exit 1; }
    xdotool windowmove "$wid" 0 0 windowsize "$wid" 1280 800
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    # Time for the layout, the analysis pass and its underlines.
    sleep 2.5
}

openbox >/dev/null 2>&1 & wm_pid=$!
sleep 0.5

start_on "$project/draft.py"
# The pointer on the misspelt name of line 11 shows its message.
xdotool mousemove 285 238
sleep 1.5
import -window root "$out/editor.png"
stop_app

start_on "$project/main.py"
xdotool key ctrl+r
sleep 1.5
xdotool type --delay 60 "Ada"
xdotool key Return
sleep 0.8
xdotool type --delay 60 "7"
xdotool key Return
sleep 1.5
import -window root "$out/run.png"
stop_app
echo "Screenshots in $out: editor.png, run.png"
