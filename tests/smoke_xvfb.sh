#!/usr/bin/env bash
# Smoke test: start the real program on a virtual X display, wait until its window is mapped,
# take a screenshot and check that the window shows the dark theme and a painted panel icon.
# Usage: smoke_xvfb.sh <path of the ostrel binary>
set -euo pipefail

binary=${1:?usage: smoke_xvfb.sh <ostrel binary>}
map_timeout=20
paint_attempts=40

if [ -z "${OSTREL_SMOKE_ON_DISPLAY:-}" ]; then
    for tool in xvfb-run xauth xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    exec env OSTREL_SMOKE_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x900x24" "$0" "$@"
fi

# The offscreen platform that unit tests use would never map a window: use xcb on this display.
unset QT_QPA_PLATFORM
work=$(mktemp -d)
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# The window compares English texts: the language is pinned whatever the system's.
export LANGUAGE=en LC_ALL=C.UTF-8
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"

app_pid=""
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- program output ---" >&2
    cat "$work/ostrel.log" >&2 || true
    exit 1
}

"$binary" >"$work/ostrel.log" 2>&1 &
app_pid=$!

window=$(timeout "$map_timeout" xdotool search --sync --onlyvisible --name 'Ostrel' 2>/dev/null | head -n 1) || true
[ -n "$window" ] || fail "no Ostrel window was mapped within ${map_timeout} s"
kill -0 "$app_pid" 2>/dev/null || fail "the program exited"

eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
[ "$WIDTH" -ge 600 ] && [ "$HEIGHT" -ge 400 ] || fail "window is only ${WIDTH}x${HEIGHT}"

pixel() { convert "$work/shot.png" -format "%[hex:p{$(($X + $1)),$(($Y + $2))}]" info:; }

# Green pixels of the play icon at the right end of the output title bar (below the editor).
green_pixels() {
    convert "$work/shot.png" -crop "160x$(($HEIGHT / 3))+$(($X + $WIDTH - 160))+$(($Y + $HEIGHT * 2 / 3 - 40))" \
        -depth 8 txt:- | awk -F'[(),]' 'NR > 1 && $4 > 150 && $3 < 120 && $5 < 120 { n++ } END { print n + 0 }'
}

editor="" status="" explorer="" green=0
for _ in $(seq 1 "$paint_attempts"); do
    import -window root "$work/shot.png"
    # Beside the welcome page's centred commands, which a first start shows.
    editor=$(pixel $(($WIDTH * 3 / 10)) $(($HEIGHT * 4 / 10)))
    explorer=$(pixel 100 $(($HEIGHT / 2)))
    status=$(pixel $(($WIDTH / 2)) $(($HEIGHT - 4)))
    green=$(green_pixels)
    if [ "$editor" = 1E1E1E ] && [ "$explorer" = 1E1E1E ] && [ "$status" = 2D2D2D ] && [ "$green" -gt 10 ]; then
        echo "PASS: window $window ${WIDTH}x${HEIGHT}: editor #$editor, explorer #$explorer, status bar #$status, play icon $green px"
        exit 0
    fi
    sleep 0.25
done
fail "window does not show the dark theme: editor #$editor (want 1E1E1E), explorer #$explorer (want 1E1E1E)," \
     "status bar #$status (want 2D2D2D), green play-icon pixels $green (want > 10)"
