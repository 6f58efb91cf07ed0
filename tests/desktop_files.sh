#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop integration files there:
# the launcher entry and the AppStream metainfo pass the freedesktop validators, they name the
# same application id, the icon lies in the hicolor theme as SVG and at every PNG size, and every
# screenshot the metainfo lists is in the screenshot folder at the size it gives, and both speak
# every language of the interface.
# Usage: desktop_files.sh <build dir> <application id> "<icon sizes>" <screenshot folder> <translations folder>
set -euo pipefail

build=${1:?usage: desktop_files.sh <build dir> <application id> <icon sizes>}
app_id=${2:?missing application id}
sizes=${3:?missing icon sizes}
screenshots=${4:?missing screenshot folder}
translations=${5:?missing translations folder}

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || fail "no launcher entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
# The validator's only remark may be the upper-case letter of the application id.
appstreamcli validate --no-net --pedantic "$metainfo" >"$prefix/validate.log" 2>&1 \
    || { cat "$prefix/validate.log" >&2; fail "appstreamcli rejects $metainfo"; }
if grep -E '^[EWIP]: ' "$prefix/validate.log" | grep -qv 'cid-contains-uppercase-letter'; then
    cat "$prefix/validate.log" >&2
    fail "appstreamcli remarks on $metainfo"
fi

grep -qx "Icon=$app_id" "$desktop" || fail "the launcher entry's icon is not $app_id"
grep -qx "StartupWMClass=$app_id" "$desktop" || fail "the launcher entry's window class is not $app_id"
# Installed outside /usr, the entry names the program by its full path (quoted).
grep -qxF "Exec=\"$prefix/bin/ostrel\" %F" "$desktop" || fail "the launcher entry does not start $prefix/bin/ostrel"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"

# Every language the interface is translated into (translations/ostrel_<code>.ts) has the
# launcher's generic name and comment and the metainfo's summary in that language.
for ts in "$translations"/ostrel_*.ts; do
    code=$(basename "$ts" .ts); code=${code#ostrel_}
    for key in GenericName Comment; do
        grep -q "^$key\[$code\]=." "$desktop" || fail "the launcher entry has no $key[$code]"
    done
    grep -q "<summary xml:lang=\"$code\">" "$metainfo" || fail "the metainfo has no summary in $code"
done

# The PNG header holds the width and height as 32-bit big-endian numbers at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

shots=$(grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*</image>' "$metainfo" \
        | sed -E 's|.*width="([0-9]+)" height="([0-9]+)">.*/([^/<]+)</image>|\3 \1x\2|')
[ "$(wc -l <<<"$shots")" -ge 2 ] || fail "the metainfo lists fewer than two screenshots"
while read -r name dims; do
    [ -s "$screenshots/$name" ] || fail "the metainfo lists the screenshot $name, which $screenshots lacks"
    [ "$(png_size "$screenshots/$name")" = "$dims" ] || fail "the screenshot $name is not $dims"
done <<<"$shots"

icons="$prefix/share/icons/hicolor"
[ -s "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for size in $sizes; do
    png="$icons/${size}x${size}/apps/$app_id.png"
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    dims=$(png_size "$png")
    [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
echo "PASS: desktop files installed and valid"
