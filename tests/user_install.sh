#!/usr/bin/env bash
# make install-user and make uninstall-user in a temporary HOME: the install puts exactly the
# expected files under ~/.local, its launcher entry starts the installed program, which finds its
# assets there; the uninstall removes exactly those files and leaves the user's other files under
# ~/.local and what Ostrel keeps between runs (~/.ostrel_recovery, ~/.ostrel_recent.json).
# Usage: user_install.sh <source dir> <build dir> <application id> "<icon sizes>"
set -euo pipefail

source_dir=${1:?usage: user_install.sh <source dir> <build dir> <application id> <icon sizes>}
build=${2:?missing build dir}
app_id=${3:?missing application id}
sizes=${4:?missing icon sizes}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The window compares English texts: the language is pinned whatever the system's.
export LANGUAGE=en LC_ALL=C.UTF-8
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_RUNTIME_DIR="$work"
mkdir -p "$HOME/.local/bin" "$HOME/.local/share/applications" "$HOME/.ostrel_recovery"
# Files that are not Ostrel's, and the learner's own data: all must survive.
echo other >"$HOME/.local/bin/other-tool"
echo other >"$HOME/.local/share/applications/other.desktop"
echo '{}' >"$HOME/.ostrel_recovery/snapshot.json"
echo '{}' >"$HOME/.ostrel_recent.json"
files_under_local() { (cd "$HOME" && find .local -type f | LC_ALL=C sort); }
before=$(files_under_local)

expected=$(
    {
        echo .local/bin/ostrel
        echo ".local/share/applications/$app_id.desktop"
        echo ".local/share/metainfo/$app_id.metainfo.xml"
        echo ".local/share/icons/hicolor/scalable/apps/$app_id.svg"
        for size in $sizes; do echo ".local/share/icons/hicolor/${size}x${size}/apps/$app_id.png"; done
        echo .local/share/man/man1/ostrel.1.gz
        echo .local/share/doc/ostrel/copyright
        echo .local/share/doc/ostrel/changelog.gz
        echo .local/share/ostrel/install_manifest.txt
        (cd "$source_dir" && find assets -type f | sed 's|^|.local/share/ostrel/|')
        printf '%s\n' "$before"
    } | LC_ALL=C sort)

bash "$source_dir/scripts/user_install.sh" install "$build" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log" >&2; fail "install-user failed"; }
diff <(echo "$expected") <(files_under_local) >&2 || fail "install-user put other files under ~/.local (diff above)"

# The launcher entry names the installed program by its full path, which need not be on PATH.
entry="$HOME/.local/share/applications/$app_id.desktop"
grep -qxF "Exec=\"$HOME/.local/bin/ostrel\" %F" "$entry" || { cat "$entry" >&2; fail "the launcher entry does not start ~/.local/bin/ostrel"; }
lines=$(cd / && env QT_QPA_PLATFORM=offscreen OSTREL_QUIT_AFTER_FIRST_PAINT=1 OSTREL_ICON_REPORT=1 \
        timeout 60 "$HOME/.local/bin/ostrel" 2>"$work/ostrel.err") || { cat "$work/ostrel.err" >&2; fail "the installed program did not start and quit cleanly"; }
grep -qx "Icon path: $HOME/.local/share/ostrel/assets/ostrel_logo.ico" <<<"$lines" \
    || { echo "$lines" >&2; fail "the installed program looks for its assets elsewhere"; }
grep -qx "Icon loaded: True" <<<"$lines" || { echo "$lines" >&2; fail "the installed program's icon did not load"; }

bash "$source_dir/scripts/user_install.sh" uninstall >"$work/uninstall.log" 2>&1 \
    || { cat "$work/uninstall.log" >&2; fail "uninstall-user failed"; }
diff <(echo "$before") <(files_under_local) >&2 || fail "uninstall-user left or removed other files (diff above)"
[ ! -e "$HOME/.local/share/ostrel" ] || fail "uninstall-user left ~/.local/share/ostrel"
[ -f "$HOME/.ostrel_recovery/snapshot.json" ] && [ -f "$HOME/.ostrel_recent.json" ] \
    || fail "uninstall-user touched the recovery store or the recent-project file"
echo "PASS: install-user and uninstall-user in $HOME"
