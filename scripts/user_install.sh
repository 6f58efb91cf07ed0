#!/usr/bin/env bash
# A per-user install without root: the program, its assets, the launcher entry, the icons, the
# metainfo, the manual page and the package documents go under ~/.local, and the list of what was
# installed is kept beside the assets, so that uninstall removes exactly those files. What
# Ostrel keeps between runs (~/.ostrel_recovery, ~/.ostrel_recent.json, the settings, the
# projects) is never touched.
# Usage: user_install.sh install <build dir>
#        user_install.sh uninstall
set -euo pipefail

prefix="${HOME:?HOME is not set}/.local"
manifest="$prefix/share/ostrel/install_manifest.txt"
fail() { echo "error: $*" >&2; exit 1; }

install_user() {
    local build=${1:?usage: user_install.sh install <build dir>}
    [ -f "$build/cmake_install.cmake" ] || fail "$build is not a configured build folder"
    # cmake --install lists what it installed in the build folder's install_manifest.txt.
    rm -f "$build/install_manifest.txt"
    cmake --install "$build" --prefix "$prefix" --strip
    [ -s "$build/install_manifest.txt" ] || fail "the install listed no files"
    # Kept with what an earlier install listed, so a file no longer installed still goes at uninstall.
    local listed
    listed=$( { cat "$build/install_manifest.txt"; echo; [ -f "$manifest" ] && cat "$manifest"; echo "$manifest"; } \
              | grep -v '^$' | sort -u)
    printf '%s\n' "$listed" >"$manifest"
    echo "Installed into $prefix ($(wc -l <"$manifest") files, listed in $manifest)."
    case ":$PATH:" in
        *":$prefix/bin:"*) ;;
        *) echo "Note: $prefix/bin is not on your PATH; the launcher entry starts Ostrel by its full path." ;;
    esac
}

uninstall_user() {
    [ -f "$manifest" ] || fail "no per-user install found ($manifest is missing)"
    local path removed=0
    while IFS= read -r path; do
        [ -n "$path" ] || continue
        # Only files under the prefix: the list names nothing else.
        case "$path" in
            "$prefix"/*) ;;
            *) echo "warning: $path lies outside $prefix; left alone" >&2; continue ;;
        esac
        if [ -f "$path" ] || [ -L "$path" ]; then
            rm -f -- "$path"
            removed=$((removed + 1))
        fi
    done <"$manifest"
    # Ostrel's own folders go once empty; shared ones (applications, icons, man) stay.
    for dir in "$prefix/share/ostrel" "$prefix/share/doc/ostrel"; do
        if [ -d "$dir" ]; then find "$dir" -depth -type d -empty -delete; fi
    done
    echo "Removed $removed files from $prefix."
}

case "${1:-}" in
    install) install_user "${2:-}" ;;
    uninstall) uninstall_user ;;
    *) fail "usage: user_install.sh install <build dir> | user_install.sh uninstall" ;;
esac
