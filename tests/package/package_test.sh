#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a distribution would take it, one check per call:
#   package_test.sh CHECK PACKAGE VERSION
# build makes PACKAGE (and the source package beside it) from debian/ with scripts/build-deb.sh;
# the others look at them: lintian, desktop_entry, metainfo, icons, command_line, contents.
# Nothing is installed on the machine.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 CHECK PACKAGE VERSION" >&2
    exit 2
fi
check=$1 package=$2 version=$3
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
sizes=(16 22 24 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Unpacks the package into a scratch folder $root, removed on exit.
unpack() {
    [ -f "$package" ] || fail "no package $package: the test package.build makes it"
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$package" "$root"
}

# Runs the packaged program with no display and the given locale; sets out, err and status.
run_program() {
    local lang=$1
    shift
    local scratch=$root/run
    mkdir -p "$scratch"
    status=0
    env -i PATH=/usr/bin:/bin LANG="$lang" "$root/usr/games/kvarnely" "$@" \
        >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

expect_equal() {
    [ "$2" = "$3" ] || fail "$1: got '$2', want '$3'"
}

case $check in
    build)
        built=$("$source_dir/scripts/build-deb.sh" | tail -n 1)
        expect_equal "package built" "$built" "$package"
        ;;
    lintian)
        # The upload as a whole: the source package, this binary package and its build record.
        changes=${package%.deb}.changes
        [ -f "$changes" ] || fail "no $changes"
        # Info and pedantic tags are shown too; errors and warnings fail.
        status=0
        report=$(lintian --fail-on error,warning --display-info --pedantic "$changes" 2>&1) ||
            status=$?
        grep -v '^running with root privileges is not recommended!$' <<<"$report" || true
        [ "$status" -eq 0 ] || fail "lintian rejects the package"
        if grep -q '^[EW]: ' <<<"$report"; then
            fail "lintian reports errors or warnings"
        fi
        ;;
    desktop_entry)
        unpack
        entry=$root/usr/share/applications/kvarnely.desktop
        [ -f "$entry" ] || fail "no desktop entry"
        report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
        [ -z "$report" ] || fail "desktop-file-validate: $report"
        # The entry starts the packaged program and shows the packaged icon.
        exec_name=$(sed -n 's/^Exec=//p' "$entry")
        [ -x "$root/usr/games/$exec_name" ] || fail "Exec=$exec_name is not in usr/games"
        icon=$(sed -n 's/^Icon=//p' "$entry")
        [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon"
        for key in Name Comment Keywords; do
            grep -q "^$key=." "$entry" || fail "no $key in English"
            grep -q "^$key\[ru\]=." "$entry" || fail "no $key in Russian"
        done
        grep -qx 'Categories=Game;BoardGame;' "$entry" || fail "not in the board games"
        ;;
    metainfo)
        unpack
        files=("$root"/usr/share/metainfo/*.metainfo.xml)
        if [ ${#files[@]} -ne 1 ] || [ ! -f "${files[0]}" ]; then
            fail "want one metainfo file"
        fi
        metainfo=${files[0]}
        # The tree as installed, so the metainfo's desktop entry and icon are looked for too.
        status=0
        report=$(appstreamcli validate-tree --pedantic --no-net --no-color "$root" 2>&1) ||
            status=$?
        echo "$report"
        [ "$status" -eq 0 ] || fail "appstreamcli rejects the metainfo"
        if grep -q '^[EWIP]: ' <<<"$report"; then
            fail "appstreamcli has remarks"
        fi
        id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
        expect_equal "file name" "$(basename "$metainfo")" "$id.metainfo.xml"
        launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
            "$metainfo")
        [ -f "$root/usr/share/applications/$launchable" ] || fail "no $launchable to launch"
        grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
            fail "no release $version"
        # The screenshots are the pictures in docs/, each of them (at 1x: a screenshot has one
        # source image).
        shown=$(sed -n 's:.*<image>.*/\([^/]*\)</image>.*:\1:p' "$metainfo" | sort)
        pictures=$(find "$source_dir/docs" -maxdepth 1 -name '*.png' ! -name '*@[0-9]x.png' \
            -printf '%f\n' | sort)
        expect_equal "screenshots" "$shown" "$pictures"
        ;;
    icons)
        unpack
        for size in "${sizes[@]}"; do
            icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/kvarnely.png
            [ -f "$icon" ] || fail "no ${size} px icon"
            file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
                fail "the ${size} px icon is $(file -b "$icon")"
        done
        file -b "$root/usr/share/icons/hicolor/scalable/apps/kvarnely.svg" | grep -q '^SVG' ||
            fail "no scalable icon"
        ;;
    command_line)
        unpack
        run_program C --help
        expect_equal "--help status" "$status" 0
        expect_equal "--help first line" "$(head -n 1 <<<"$out")" "Usage: kvarnely [OPTION]"
        expect_equal "--help errors" "$err" ""
        run_program ru_RU.UTF-8 --help
        expect_equal "Russian --help status" "$status" 0
        expect_equal "Russian --help" "$(head -n 1 <<<"$out")" \
            "Использование: kvarnely [ПАРАМЕТР]"
        run_program C --version
        expect_equal "--version status" "$status" 0
        expect_equal "--version" "$out" "kvarnely $version"
        run_program C --bogus
        expect_equal "unknown option status" "$status" 2
        expect_equal "unknown option output" "$out" ""
        expect_equal "unknown option message" "$(head -n 1 <<<"$err")" \
            "kvarnely: unknown option '--bogus'"
        expect_equal "unknown option lines" "$(wc -l <<<"$err")" 2
        ;;
    contents)
        unpack
        expect_equal Package "$(dpkg-deb -f "$package" Package)" kvarnely
        expect_equal Version "$(dpkg-deb -f "$package" Version)" "$version"
        expect_equal Architecture "$(dpkg-deb -f "$package" Architecture)" amd64
        expect_equal Section "$(dpkg-deb -f "$package" Section)" games
        depends=$(dpkg-deb -f "$package" Depends)
        echo "Depends: $depends"
        for need in libc6 libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
            grep -Eq "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need"
        done
        listing=$(dpkg-deb -c "$package")
        # The game and what a desktop needs of it; nothing of the build or the tests.
        expected=(
            usr/games/kvarnely
            usr/share/applications/kvarnely.desktop
            usr/share/doc/kvarnely/changelog.gz
            usr/share/doc/kvarnely/copyright
            usr/share/icons/hicolor/scalable/apps/kvarnely.svg
            usr/share/man/man6/kvarnely.6.gz
            usr/share/metainfo/org.example.kvarnely.metainfo.xml
        )
        for size in "${sizes[@]}"; do
            expected+=("usr/share/icons/hicolor/${size}x${size}/apps/kvarnely.png")
        done
        packaged=$(cd "$root" && find . ! -type d -printf '%P\n' | sort)
        expect_equal "files" "$packaged" "$(printf '%s\n' "${expected[@]}" | sort)"
        grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/kvarnely$' <<<"$listing" ||
            fail "usr/games/kvarnely is not an executable of root's"
        if grep -v ' root/root ' <<<"$listing"; then
            fail "files not owned by root"
        fi
        doc=$root/usr/share/doc/kvarnely
        zcat "$root/usr/share/man/man6/kvarnely.6.gz" |
            grep -q "^\.TH KVARNELY 6 .*\"kvarnely $version\"" ||
            fail "the manual page is not of version $version"
        zcat "$doc/changelog.gz" | head -n 1 | grep -q "^kvarnely ($version)" ||
            fail "the changelog's last entry is not $version"
        grep -m 1 '^kvarnely [0-9]' "$source_dir/NEWS" | grep -qx "kvarnely $version" ||
            fail "NEWS's latest entry is not $version"
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
            "$doc/copyright" || fail "copyright is not machine-readable"
        # apt would install it here with what it depends on (a simulation: nothing changes).
        simulation=$(apt-get install --simulate -q -o Debug::NoLocking=1 \
            "$(realpath "$package")" 2>&1) ||
            fail "apt-get would not install it: $simulation"
        grep -q "^Inst kvarnely ($version " <<<"$simulation" ||
            fail "apt-get would not install it: $simulation"
        ;;
    *)
        echo "$0: no check '$check'" >&2
        exit 2
        ;;
esac
echo "ok: $check"
