#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing.
# Usage: install_deps.sh [GROUP...], GROUP one of:
#   run          building and running Ostrel (the default; every other group includes it)
#   test         every test: the virtual display and window manager, the desktop-file, AppStream
#                and package checkers, git, openssl, the Windows cross compiler, and the
#                accessibility bus with Python's AT-SPI client
#   bench        the benchmarks (Google Benchmark)
#   win32        the Windows compile check (the mingw-w64 cross compiler, about 480 MB)
#   package      the Debian package (dpkg-shlibdeps)
#   screenshots  the AppStream screenshots (scripts/screenshots.sh)
set -euo pipefail

run_packages=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev libqt6svg6
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    python3 python3.11-dev libpython3.11-dev libpython3-dev python3-tk
    python3-venv python3-pip
    fonts-dejavu-core
)
# Building the small wheels that the package tests and benchmarks install from a local index.
wheel_packages=(python3-setuptools python3-wheel)
win32_packages=(g++-mingw-w64-x86-64)
package_packages=(dpkg-dev)
display_packages=(xvfb xauth xdotool imagemagick openbox)
# The real-window accessibility test: a private D-Bus session, the AT-SPI bus and pyatspi.
accessibility_packages=(dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
test_packages=(
    "${display_packages[@]}" "${package_packages[@]}" "${win32_packages[@]}" "${accessibility_packages[@]}"
    "${wheel_packages[@]}"
    git openssl desktop-file-utils appstream lintian python3-pyflakes
)
bench_packages=(libbenchmark-dev "${wheel_packages[@]}")
screenshots_packages=("${display_packages[@]}")

packages=("${run_packages[@]}")
for group in "$@"; do
    case "$group" in
        run) ;;
        test) packages+=("${test_packages[@]}") ;;
        bench) packages+=("${bench_packages[@]}") ;;
        win32) packages+=("${win32_packages[@]}") ;;
        package) packages+=("${package_packages[@]}") ;;
        screenshots) packages+=("${screenshots_packages[@]}") ;;
        *) echo "error: unknown group '$group' (run, test, bench, win32, package, screenshots)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "All system packages are installed."
    exit 0
fi

echo "Installing missing system packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "error: these packages are missing and I am neither root nor able to use sudo: ${missing[*]}" >&2
    echo "Install them with: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: apt-get not found; this set-up needs Debian 12 (install: ${missing[*]})" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -q; then
    echo "error: apt-get update failed; check the network and the package sources" >&2
    exit 1
fi
if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "error: apt-get could not install: ${missing[*]}" >&2
    exit 1
fi
