#!/usr/bin/env bash
# Work kept across a kill and changes made by other programs, with the real program on a virtual
# X display: an edit, an autosave, kill -9, the recovery box at the next start, Restore and Save;
# then the open file rewritten, replaced with mv and removed by the shell while it is open.
# Prints titles, status and store contents after each step and leaves screenshots in <out>.
# Usage: xvfb-run -a -s "-screen 0 1280x800x24" recovery_xvfb_session.sh <ostrel> <out>
set -u
bin=$1; out=$2
unset QT_QPA_PLATFORM PYTHONUNBUFFERED
(openbox >/dev/null 2>&1 &) ; sleep 0.5
work=$(mktemp -d); mkdir -p $work/home $work/rt; chmod 700 $work/rt
# The window compares English texts: the language is pinned whatever the system's.
export LANGUAGE=en LC_ALL=C.UTF-8
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/rt
proj=$HOME/garden; mkdir -p $proj; printf 'a = 1\nb = 2\nc = 3\n' > $proj/main.py
printf '{"project": "%s", "file": "%s"}' $proj $proj/main.py > $HOME/.ostrel_recent.json
store() { ls $HOME/.ostrel_recovery 2>/dev/null | tr '\n' ' '; }
start() {
    $bin > $work/log 2>&1 & pid=$!
    for i in $(seq 50); do wid=$(xdotool search --onlyvisible --name "Ostrel" 2>/dev/null | head -1); [ -n "$wid" ] && break; sleep 0.2; done
    sleep 1.5
}
title() { xdotool getwindowname $wid; }
start
xdotool windowfocus $wid; xdotool mousemove 600 250 click 1; sleep 0.3
xdotool key ctrl+End; xdotool type --delay 40 'unsaved = "kept"'; sleep 0.3
echo "1 edited: $(title)"; echo "  waiting for the 10 s autosave"; sleep 11
echo "  store: $(store)"
kill -9 $pid; wait $pid 2>/dev/null
echo "  file after kill: $(tr '\n' '|' < $proj/main.py)"
start
echo "2 restart: windows: $(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' ';')"
import -window root $out/01_recovery_box.png
xdotool key Return; sleep 0.8
wid=$(xdotool search --onlyvisible --name " — Ostrel" | head -1)
echo "  after Restore: $(title); file: $(tr '\n' '|' < $proj/main.py)"
import -window root $out/02_restored.png
xdotool windowfocus $wid; xdotool key ctrl+s; sleep 0.5
echo "3 saved: $(title); file: $(tr '\n' '|' < $proj/main.py); store: $(store)"
printf 'a = 10\nb = 20\nc = 30\nd = 40\n' > $proj/main.py; sleep 1
echo "4 rewritten while unmodified: $(title)"
import -window root $out/03_reloaded.png
xdotool mousemove 600 250 click 1; xdotool key ctrl+End; xdotool type --delay 40 '# mine'; sleep 0.3
printf 'x = "theirs"\n' > $proj/main.py; sleep 1
import -window root $out/04_changed_box.png
xdotool key Escape; sleep 0.5
echo "5 rewritten while modified, Keep: $(title)"
xdotool key ctrl+s; sleep 0.8
import -window root $out/05_overwrite_box.png
xdotool key Escape; sleep 0.5
echo "  Save cancelled: file: $(tr '\n' '|' < $proj/main.py)"
printf 'y = "replaced"\n' > $work/other.py; mv $work/other.py $proj/main.py; sleep 1
import -window root $out/06_mv_box.png
xdotool key Return; sleep 0.5   # the default: Keep My Changes
echo "6 mv while modified: $(title)"
xdotool key ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z; sleep 0.3
rm $proj/main.py; sleep 1
echo "7 removed: $(title)"
import -window root $out/07_removed.png
xdotool key ctrl+s; sleep 0.8
echo "  saved back: exists=$(test -f $proj/main.py && echo yes || echo no); $(title)"
import -window root $out/08_saved_back.png
kill $pid; wait $pid 2>/dev/null; echo "--- log"; cat $work/log; rm -rf $work
