#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that kvarnely needs for what you are about to do, and only those
# that are missing. Safe to run again, and beside another install: apt waits for its locks.
#   scripts/install-deps.sh [GROUP...]      (default: play)
#     play     build the game and play it
#     deb      build the Debian package (make deb) and check it
#     check    the core's, the offscreen Qt and the tools' tests (make check; with play)
#     test     run the tests (make test; together with play and deb)
#     windows  the cross compiler for the Windows program
#     wine     that and Wine, to run and test the Windows program
#     web      the game in a web browser (make web)
#     web-test what the browser tests and make bench-web run: the browsers, a web server, Node.js
# What building needs is debian/control's Build-Depends, with build-essential, installed by
# apt-get build-dep (without the tests' for play); the groups below add only what the package's
# build does not need.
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

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The test libraries beyond debian/control's: GoogleTest's mocks, Google Benchmark, and X's
# input and damage extensions, with which bench/x_latency.cpp times a click to its repaint from
# outside the program.
check_packages=(libgmock-dev libbenchmark-dev libxtst-dev libxdamage-dev libxfixes-dev)

packages=()
need_i386=''
# '' when no group builds the Linux program, nocheck when it is built without its tests, all
# when with them.
build_deps=''
for group in "${@:-play}"; do
    case $group in
        play)
            [ -n "$build_deps" ] || build_deps=nocheck
            packages+=(
                # the presets' generator
                ninja-build
                # Liberation Serif stands in for Times New Roman, metric for metric
                fonts-liberation2 fontconfig
            )
            ;;
        deb)
            # lintian for the source and binary package, faketime for the second of two builds
            # that must come out the same (the package's build runs the core's tests)
            build_deps=all
            packages+=(lintian faketime)
            ;;
        check)
            build_deps=all
            packages+=("${check_packages[@]}")
            ;;
        test)
            build_deps=all
            packages+=(
                "${check_packages[@]}"
                # the real program: a virtual display, clicks, screenshots, window properties
                xvfb xauth xdotool imagemagick x11-utils openbox wmctrl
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
            # into PNG, the first frame's into WebP (cwebp), and Liberation Serif cut down to the
            # banners' characters (pyftsubset, writing WOFF2 with python3-brotli)
            packages+=(emscripten cmake ninja-build make python3 fonttools python3-brotli
                       fonts-liberation2 webp)
            ;;
        web-test)
            # Debian's Chromium and Firefox ESR, driven by puppeteer-core; python3's http.server
            # serves the site
            packages+=(chromium firefox-esr python3)
            # Node.js with npm (npm ci installs puppeteer-core and axe-core): any already there will do.
            command -v node >/dev/null || packages+=(nodejs)
            command -v npm >/dev/null || packages+=(npm)
            ;;
        *)
            echo "install-deps: no group '$group' (play, check, deb, test, windows, wine, web," \
                "web-test)" >&2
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

# dpkg-checkbuilddeps (dpkg-dev, which build-essential brings) says whether the build
# dependencies, build-essential among them, are all there.
build_profile=()
[ "$build_deps" = nocheck ] && build_profile=(-P nocheck)
if [ -n "$build_deps" ] && command -v dpkg-checkbuilddeps >/dev/null &&
    dpkg-checkbuilddeps "${build_profile[@]}" "$root/debian/control" 2>/dev/null; then
    build_deps=''
fi

if [ ${#missing[@]} -eq 0 ] && [ -z "$build_deps" ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

# Another install may be running (a package manager, a second make): apt waits up to this long
# for the dpkg lock. apt-get update does not wait for the lists' lock, so it is tried again
# while another holds it, and so is dpkg --add-architecture.
lock_timeout=900
apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o "DPkg::Lock::Timeout=$lock_timeout")

# Runs "$@" again every 5 s for as long as it fails because another process holds a lock.
retry_locked() {
    local started=$SECONDS status errors
    errors=$(mktemp)
    while :; do
        status=0
        "$@" 2>"$errors" || status=$?
        cat "$errors" >&2
        if [ "$status" -eq 0 ] || ! grep -qi 'lock' "$errors" ||
            [ $((SECONDS - started)) -ge "$lock_timeout" ]; then
            rm -f "$errors"
            return "$status"
        fi
        echo "install-deps: another install holds the lock; trying again in 5 s" >&2
        sleep 5
    done
}

# Debian's 32-bit Wine comes from the i386 architecture.
if [ -n "$need_i386" ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture to dpkg (32-bit Wine needs it)"
    retry_locked "${sudo[@]}" dpkg --add-architecture i386
fi

retry_locked "${apt_get[@]}" update
if [ -n "$build_deps" ]; then
    echo "Installing the build dependencies in debian/control${build_profile[*]:+ (${build_profile[*]})}"
    "${apt_get[@]}" build-dep -y --no-install-recommends "${build_profile[@]}" "$root"
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
fi
