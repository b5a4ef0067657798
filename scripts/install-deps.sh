#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing kvarnely need, and only those
# that are missing. Safe to run again.
set -euo pipefail

packages=(
    # build
    g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # fonts: Liberation Serif stands in for Times New Roman, metric for metric
    fonts-liberation2 fontconfig
    # tests of the real program: a virtual display, clicks, screenshots, window properties
    xvfb xauth xdotool imagemagick x11-utils openbox wmctrl
    # ... and what a screen reader sees of it: a session bus, the accessibility bus, AT-SPI
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
