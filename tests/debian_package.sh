#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks it: its name and
# version, its dependencies, that it holds the program, its assets, the desktop files and the
# documents under /usr, that lintian finds no error, no warning and no missing hardening in it,
# and that the program unpacked into a temporary root (dpkg -x, no root needed) starts and finds
# its assets from the installed layout.
# Usage: debian_package.sh <build dir> <application id> <version> <hardened: yes|no>
# (the sanitizer and Debug builds are not: their packages are not checked for the hardening flags)
set -euo pipefail

build=${1:?usage: debian_package.sh <build dir> <application id> <version> <hardened: yes|no>}
app_id=${2:?missing application id}
version=${3:?missing version}
hardened=${4:?missing whether the build is hardened}

for tool in cpack dpkg-deb dpkg dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/ostrel_${version}_amd64.deb"
[ -f "$deb" ] || { ls -l "$work/out" >&2; fail "no package named ostrel_${version}_amd64.deb"; }

[ "$(dpkg-deb -f "$deb" Package)" = ostrel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in python3 python3-venv libqt6svg6 libqt6widgets6 libpython3.11; do
    grep -q "\b$dep\b" <<<"$depends" || fail "the dependencies lack $dep"
done

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/ostrel \
            /usr/share/ostrel/assets/ostrel_logo.ico \
            /usr/share/ostrel/assets/icons/play.svg \
            "/usr/share/applications/$app_id.desktop" \
            "/usr/share/metainfo/$app_id.metainfo.xml" \
            "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            "/usr/share/icons/hicolor/16x16/apps/$app_id.png" \
            "/usr/share/icons/hicolor/256x256/apps/$app_id.png" \
            /usr/share/doc/ostrel/copyright \
            /usr/share/doc/ostrel/changelog.gz \
            /usr/share/man/man1/ostrel.1.gz; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done

# Debian's own checks, the pedantic ones included; the informational hardening tags say that a
# build flag of dpkg-buildflags is missing.
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
if [ "$hardened" = yes ] && grep -q "hardening-" "$work/lintian.log"; then
    cat "$work/lintian.log" >&2
    fail "the program is built without a hardening flag"
fi

root="$work/root"
dpkg -x "$deb" "$root"
grep -qx "Exec=ostrel %F" "$root/usr/share/applications/$app_id.desktop" \
    || fail "the package's launcher entry does not start ostrel from the search path"
zcat "$root/usr/share/doc/ostrel/changelog.gz" | head -1 | grep -qx "ostrel ($version) unstable; urgency=medium" \
    || fail "the changelog does not begin with this version"
out=$("$root/usr/bin/ostrel" --version) || fail "the unpacked program's --version failed"
[ "$out" = "Ostrel $version" ] || fail "--version printed '$out'"

# A normal start (offscreen, quitting after the first paint) must find the installed icon.
mkdir -p "$work/home"
lines=$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work" \
        OSTREL_QUIT_AFTER_FIRST_PAINT=1 OSTREL_ICON_REPORT=1 timeout 60 "$root/usr/bin/ostrel") \
    || fail "the unpacked program did not start and quit cleanly"
grep -qx "Icon path: $root/usr/share/ostrel/assets/ostrel_logo.ico" <<<"$lines" \
    || { echo "$lines" >&2; fail "the unpacked program looks for its icon elsewhere"; }
grep -qx "Icon loaded: True" <<<"$lines" || { echo "$lines" >&2; fail "the unpacked program's icon did not load"; }
echo "PASS: $deb"
