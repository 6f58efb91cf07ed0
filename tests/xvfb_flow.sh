# Shared set-up of the flows that drive the real program on a virtual X display under a window
# manager, with keys typed by xdotool. A flow script sources this file after setting `binary`
# (the ostrel program), `out` (a screenshot folder, or empty) and `shot_prefix`, then calls
# xvfb_flow_begin "$0" "$@", writes its project under $HOME, and calls xvfb_flow_start_ostrel.

# Runs the calling script again under xvfb-run, once; on the display it returns and sets up a
# private home (HOME, XDG folders) that the exit removes.
xvfb_flow_begin() {
    if [ -z "${OSTREL_FLOW_ON_DISPLAY:-}" ]; then
        for tool in xvfb-run xauth xdotool openbox; do
            command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
        done
        exec env OSTREL_FLOW_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$@"
    fi
    unset QT_QPA_PLATFORM PYTHONUNBUFFERED
    work=$(mktemp -d)
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    # The window compares English texts: the language is pinned whatever the system's.
    export LANGUAGE=en LC_ALL=C.UTF-8
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
    export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
    wm_pid=""
    app_pid=""
    trap xvfb_flow_cleanup EXIT
}

xvfb_flow_cleanup() {
    for pid in $app_pid $wm_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}

shot() { [ -n "$out" ] && import -window root "$out/${shot_prefix}_$1.png"; }

fail() {
    echo "FAIL: $*" >&2
    shot fail
    echo "--- program output ---" >&2
    cat "$work/ostrel.log" >&2
    exit 1
}

# Starts the window manager and the program, waits for the window and gives it the keyboard.
xvfb_flow_start_ostrel() {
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
}
