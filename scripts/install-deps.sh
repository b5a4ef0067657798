#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that kvarnely needs for what you are about to do, and only those
# that are missing. Safe to run again.
#   scripts/install-deps.sh [GROUP...]      (default: play)
#     play     build the game and play it
#     deb      build the Debian package (make deb) and check it
#     test     run the tests (make test; together with play and deb)
#     windows  the cross compiler for the Windows program
#     wine     that and Wine, to run and test the Windows program
#     web      the game in a web browser (make web)
#     web-test what the browser tests and make bench-web run: the browsers, a web server, Node.js
set -euo pipefail

# The Windows program: a 32-bit executable cross-built with MinGW-w64, GoogleTest from the
# sources libgtest-dev ships, the art made into resources by Python scripts, the installer made
# by NSIS; Wine runs it and its tests, with the fonts it does not bring.
windows_packages=(g++-mingw-w64-i686 binutils-mingw-w64-i686 cmake ninja-build libgtest-dev python3
    nsis)
# The test that plays the same games through both programs hears the Linux one's messages as a
# screen reader does, over AT-SPI.
wine_packages=(wine wine32:i386 wine64 fonts-wine fonts-liberation2 xvfb xauth xdotool imagemagick
    x11-utils openbox wmctrl python3 python3-pyatspi at-spi2-core dbus-daemon locales)

packages=()
need_i386=''
for group in "${@:-play}"; do
    case $group in
        play)
            packages+=(
                g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev libx11-dev
                # Liberation Serif stands in for Times New Roman, metric for metric
                fonts-liberation2 fontconfig
            )
            ;;
        deb)
            # dpkg-buildpackage and debhelper, what debian/control's Build-Depends names (the
            # tests' too, as the package's build runs them), lintian for the source and binary
            # package, faketime for the second of two builds that must come out the same
            packages+=(
                dpkg-dev debhelper cmake pkgconf qt6-base-dev libxcb1-dev libx11-dev libgtest-dev
                python3 lintian faketime
            )
            ;;
        test)
            packages+=(
                libgtest-dev libgmock-dev libbenchmark-dev
                # the real program: a virtual display, clicks, screenshots, window properties
                xvfb xauth xdotool imagemagick x11-utils openbox wmctrl
                # click to repaint, timed from outside the program (bench/x_latency.cpp)
                libxtst-dev libxdamage-dev libxfixes-dev
                # what a screen reader sees of it: a session bus, the accessibility bus, AT-SPI
                dbus-daemon dbus-bin at-spi2-core python3-pyatspi
                # what it hears: the Orca screen reader, logging its speech (script gives it a
                # terminal to log to line by line, unshare a process table of its own)
                orca procps bsdutils util-linux
                # the package's checks and the artwork's generators
                lintian appstream desktop-file-utils python3
            )
            ;;
        windows)
            packages+=("${windows_packages[@]}")
            ;;
        wine)
            packages+=("${windows_packages[@]}" "${wine_packages[@]}")
            need_i386=yes
            ;;
        web)
            # the core in WebAssembly (emscripten brings the Node.js it runs on), the art made
            # into PNG and Liberation Serif cut down to the banners' characters (pyftsubset)
            packages+=(emscripten cmake ninja-build make python3 fonttools fonts-liberation2)
            ;;
        web-test)
            # Debian's Chromium and Firefox ESR, driven by puppeteer-core; python3's http.server
            # serves the site
            packages+=(chromium firefox-esr python3)
            # Node.js with npm (npm ci installs puppeteer-core): any already there will do.
            command -v node >/dev/null || packages+=(nodejs)
            command -v npm >/dev/null || packages+=(npm)
            ;;
        *)
            echo "install-deps: no group '$group' (play, deb, test, windows, wine, web, web-test)" >&2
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

# Debian's 32-bit Wine comes from the i386 architecture.
if [ -n "$need_i386" ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture to dpkg (32-bit Wine needs it)"
    "${sudo[@]}" dpkg --add-architecture i386
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
