#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that kvarnely needs for what you are about to do, and only those
# that are missing. Safe to run again.
#   scripts/install-deps.sh [GROUP...]      (default: play)
#     play  build the game and play it
#     deb   build the Debian package (make deb)
#     test  run the tests (make test; together with play and deb)
set -euo pipefail

packages=()
for group in "${@:-play}"; do
    case $group in
        play)
            packages+=(
                g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev
                # Liberation Serif stands in for Times New Roman, metric for metric
                fonts-liberation2 fontconfig
            )
            ;;
        deb)
            # dpkg-buildflags and dpkg-shlibdeps; CPack looks at the binaries with file
            packages+=(dpkg-dev file)
            ;;
        test)
            packages+=(
                libgtest-dev libgmock-dev libbenchmark-dev
                # the real program: a virtual display, clicks, screenshots, window properties
                xvfb xauth xdotool imagemagick x11-utils openbox wmctrl
                # the package's checks and the artwork's generators
                lintian appstream desktop-file-utils python3
            )
            ;;
        *)
            echo "install-deps: no group '$group' (play, deb, test)" >&2
            exit 2
            ;;
    esac
done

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
