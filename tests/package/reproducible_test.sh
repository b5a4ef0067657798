#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each download of a release twice from the same sources and compares the two byte for
# byte, naming what differs:
#   reproducible_test.sh [ARTEFACT...]     (default: all of them)
# The two builds run in two folders of different paths; the second one under a clock 400 days on
# (faketime), in another time zone and locale and with another umask. SOURCE_DATE_EPOCH is the
# same for both: dpkg-buildpackage takes it from debian/changelog.
#
# An artefact is a function build_NAME FOLDER that builds it under FOLDER (logging to standard
# error) and prints its path: a file, or a folder. Adding one is adding such a function and its
# name to the list below.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
artefacts=(deb exe setup web)

# The Debian package, a release build without the tests (they change nothing in it).
build_deb() {
    "$source_dir/scripts/build-deb.sh" --no-check "$1" | tail -n 1
}

# A release build of the Windows program in FOLDER/build, of target $2 (MinGW-w64, no tests).
build_windows() {
    cmake -S "$source_dir" -B "$1/build" -G Ninja \
        --toolchain "$source_dir/cmake/mingw-w64-i686.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DKVARNELY_TESTS=OFF >&2
    cmake --build "$1/build" --target "$2" >&2
}

# The Windows program, kvarnely.exe (linked with --no-insert-timestamp).
build_exe() {
    build_windows "$1" kvarnely
    echo "$1/build/src/win32/kvarnely.exe"
}

# The Windows installer, kvarnely-VERSION-setup.exe (NSIS, SetDateSave off).
build_setup() {
    build_windows "$1" kvarnely_setup
    ls "$1"/build/kvarnely-*-setup.exe
}

# The web site's folder, as make web builds it (emscripten).
build_web() {
    cmake -S "$source_dir" -B "$1/build" -G Ninja \
        --toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DKVARNELY_WEB_SITE="$1/site" >&2
    cmake --build "$1/build" >&2
    echo "$1/site"
}

# Says how A and B differ, the one built first and the one built second.
explain() {
    local a=$1 b=$2
    if [ -d "$a" ]; then
        diff -rq "$a" "$b" || true
        return
    fi
    cmp "$a" "$b" || true
    case $a in
        *.deb)
            diff <(dpkg-deb -I "$a") <(dpkg-deb -I "$b") || true
            # modes, owners, times and order of the members
            diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") | head -n 20 || true
            mkdir "$work/a.unpacked" "$work/b.unpacked"
            dpkg-deb -R "$a" "$work/a.unpacked"
            dpkg-deb -R "$b" "$work/b.unpacked"
            local file
            diff -rq "$work/a.unpacked" "$work/b.unpacked" |
                sed -n 's:^Files .*/a\.unpacked/\(.*\) and .* differ$:\1:p' |
                while IFS= read -r file; do
                    echo "differs: $file"
                    diff <(strings -n 8 "$work/a.unpacked/$file") \
                        <(strings -n 8 "$work/b.unpacked/$file") | head -n 20 || true
                done
            ;;
        *)
            diff <(strings -n 8 "$a") <(strings -n 8 "$b") | head -n 40 || true
            ;;
    esac
}

# One build, run under the second build's clock: reproducible_test.sh --build ARTEFACT FOLDER
if [ "${1:-}" = --build ]; then
    "build_$2" "$3"
    exit
fi

[ $# -gt 0 ] && artefacts=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/kvarnely-reproducible.XXXXXX")
failed=()
for artefact in "${artefacts[@]}"; do
    # The two builds of an artefact run side by side: they share nothing but the sources.
    declare -A builds
    "build_$artefact" "$work/$artefact-1" >"$work/$artefact-first.path" \
        2>"$work/$artefact-first.log" &
    builds[first]=$!
    (umask 0002 && TZ=Asia/Vladivostok LC_ALL=C.UTF-8 faketime -f +400d \
        bash "${BASH_SOURCE[0]}" --build "$artefact" "$work/second-build/$artefact") \
        >"$work/$artefact-second.path" 2>"$work/$artefact-second.log" &
    builds[second]=$!
    for build in first second; do
        wait "${builds[$build]}" || {
            tail -n 30 "$work/$artefact-$build.log" >&2
            echo "FAIL: $artefact: the $build build failed (log in $work)" >&2
            exit 1
        }
    done
    first=$(tail -n 1 "$work/$artefact-first.path")
    second=$(tail -n 1 "$work/$artefact-second.path")
    if diff -rq "$first" "$second" >/dev/null; then
        echo "ok: $artefact: $(basename "$first") is the same from both builds"
    else
        echo "FAIL: $artefact: $(basename "$first") differs between the builds:" >&2
        explain "$first" "$second" >&2
        failed+=("$artefact")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "FAIL: not reproducible: ${failed[*]} (both builds kept in $work)" >&2
    exit 1
fi
rm -rf "$work"
