#!/usr/bin/env bash
# Installs the Debian packages Ostrel needs to build, run and test, and only those that are missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build pkg-config git
    qt6-base-dev libqt6svg6
    python3 python3.11-dev libpython3.11-dev python3-tk
    xvfb xauth xdotool imagemagick fonts-dejavu-core openbox
    desktop-file-utils appstream dpkg-dev lintian
    g++-mingw-w64-x86-64 libbenchmark-dev openssl
)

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
