#!/usr/bin/env bash
# A learner's short session with the real program on a virtual X display, typed with xdotool:
# typo, Ctrl+R with the possible problem listed above the run, fix, run with an answer at the
# prompt, Ctrl+S with the completion list open, terminal, Close Project. Prints the window title
# after each step and the file on disk, and leaves screenshots in <out>. Usage: xvfb-run -a -s "-screen 0 1280x900x24" flow_xvfb_session.sh <ostrel> <out>
set -u
bin=$1; out=$2
unset QT_QPA_PLATFORM PYTHONUNBUFFERED
work=$(mktemp -d); mkdir -p $work/home $work/rt; chmod 700 $work/rt
# The window compares English texts: the language is pinned whatever the system's.
export LANGUAGE=en LC_ALL=C.UTF-8
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/rt
proj=$HOME/garden; mkdir -p $proj; printf 'name = input("Name: ")\n' > $proj/main.py
printf '{"project": "%s", "file": "%s"}' $proj $proj/main.py > $HOME/.ostrel_recent.json
$bin > $work/log 2>&1 & pid=$!
for i in $(seq 50); do wid=$(xdotool search --onlyvisible --name " — Ostrel" 2>/dev/null | head -1); [ -n "$wid" ] && break; sleep 0.2; done
echo "window $wid"; sleep 1.5
xdotool windowfocus $wid; sleep 0.3
title() { xdotool getwindowname $wid; }
echo "T0: $(title)"; import -window root $out/01_start.png
# click into the editor (centre of the window), go to the end, type a typo line
xdotool mousemove 600 250 click 1; sleep 0.3
xdotool key ctrl+End; xdotool type --delay 40 'prnt("Hello", name)'; sleep 0.5
echo "T1: $(title)"; import -window root $out/02_typo.png
xdotool key ctrl+r; sleep 1
echo "T2: $(title)"; echo "disk: $(cat $proj/main.py | tr '\n' '|')"; import -window root $out/03_report.png
# the run goes ahead below the "Possible problems" list: answer, and Python stops at the typo
xdotool type --delay 40 'Bob'; xdotool key Return; sleep 1.5
# fix: back in the editor, Home, Right Right, type i
xdotool mousemove 600 250 click 1; sleep 0.3
xdotool key ctrl+End Home Right Right; xdotool type 'i'; sleep 0.3
echo "T3: $(title)"
xdotool key ctrl+r; sleep 2
import -window root $out/04_prompt.png
xdotool type --delay 40 'Bob'; xdotool key Return; sleep 1.5
echo "T4: $(title)"; import -window root $out/05_finished.png
# completion popup then Ctrl+S
xdotool mousemove 600 250 click 1; sleep 0.2
xdotool key ctrl+End Return; xdotool type --delay 60 'print(nam'; sleep 0.8
import -window root $out/06_popup.png
xdotool key ctrl+s; sleep 0.6
echo "T5: $(title)"; echo "disk: $(cat $proj/main.py | tr '\n' '|')"
import -window root $out/07_after_save.png
xdotool key Escape; sleep 0.2
# terminal
xdotool key ctrl+t; sleep 0.5; xdotool type --delay 30 'pwd'; xdotool key Return; sleep 1
import -window root $out/08_terminal.png
xdotool key ctrl+p; sleep 0.8
echo "T6: $(title)"; import -window root $out/09_closed.png
kill $pid; wait $pid 2>/dev/null; echo "--- log"; cat $work/log; rm -rf $work
