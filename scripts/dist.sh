#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the downloads of a release into dist/, each built from the commit checked out (HEAD) and
# not from the working tree, and their SHA256SUMS:
#   scripts/dist.sh [DOWNLOAD...]      (default: all of them, in the order below)
# A download is a function dist_NAME that writes its file into $dist, building in $work if it
# needs to; adding one is adding such a function and its name to the list below.
set -euo pipefail
cd "$(dirname "$0")/.."
downloads=(source deb windows_zip setup web)

version=$(git show HEAD:debian/changelog | dpkg-parsechangelog -l - -S Version)
name=kvarnely-$version
dist=$PWD/dist
work=$PWD/build-dist
tarball=$dist/$name.tar.gz
# The date of the release, for what a download stamps into itself (dpkg-buildpackage takes it
# from debian/changelog too).
SOURCE_DATE_EPOCH=$(git show HEAD:debian/changelog | dpkg-parsechangelog -l - -S Timestamp)
export SOURCE_DATE_EPOCH

# The source tarball: the commit as git has it. Every piece of art the builds need is committed
# (the generators in tools/ are only run to remake it), so nothing is added.
dist_source() {
    git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$tarball"
}

# The Debian package, built from the source tarball.
dist_deb() {
    local package
    package=$(scripts/build-deb.sh --source "$tarball" "$work/deb")
    cp "$package" "$dist/"
}

# Unpacks the source tarball into $work/$1/$name and configures a release build of it without the
# tests in $work/$1/build, with the toolchain file $2 (a relative path is within the sources) and
# the cache settings after it.
configure_tarball() {
    local folder=$work/$1 toolchain=$2
    shift 2
    rm -rf "$folder"
    mkdir -p "$folder/$name"
    tar -xzf "$tarball" -C "$folder/$name" --strip-components=1
    [[ $toolchain == /* ]] || toolchain=$folder/$name/$toolchain
    cmake -S "$folder/$name" -B "$folder/build" -G Ninja --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DKVARNELY_TESTS=OFF "$@" >&2
}

mingw=cmake/mingw-w64-i686.cmake
emscripten=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# The portable Windows program: kvarnely.exe built from the source tarball, its licence and a
# short README in Russian and English, as text for Notepad (CRLF, UTF-8 with a byte-order mark).
dist_windows_zip() {
    local sources=$work/windows/$name
    configure_tarball windows "$mingw"
    cmake --build "$work/windows/build" --target kvarnely >&2
    python3 scripts/release_zip.py "$dist/$name-windows.zip" "$name" \
        "kvarnely.exe=$work/windows/build/src/win32/kvarnely.exe" \
        "text:LICENSE.txt=$sources/LICENSE" "text:README.txt=$sources/packaging/windows/README.txt"
}

# The Windows installer, $name-setup.exe (NSIS), built from the source tarball too.
dist_setup() {
    configure_tarball setup "$mingw"
    cmake --build "$work/setup/build" --target kvarnely_setup >&2
    cp "$work/setup/build/$name-setup.exe" "$dist/"
}

# The web site, $name-web.zip: the folder to put on a web server, as make web builds it.
dist_web() {
    configure_tarball web "$emscripten" -DKVARNELY_WEB_SITE="$work/web/site"
    cmake --build "$work/web/build" >&2
    python3 scripts/release_zip.py "$dist/$name-web.zip" "$name-web" ".=$work/web/site"
}

[ $# -gt 0 ] && downloads=("$@")
# The others are built from the source tarball.
[[ " ${downloads[*]} " == *" source "* ]] || downloads=(source "${downloads[@]}")
rm -rf "$dist"
mkdir -p "$dist" "$work"
for download in "${downloads[@]}"; do
    echo "dist: $download" >&2
    "dist_$download"
done
(cd "$dist" && sha256sum -- kvarnely* >SHA256SUMS)
ls -l "$dist"
