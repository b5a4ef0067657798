#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the built kvarnely.exe carries for Windows to show, read back under Wine by
# window_probe.exe through the Windows API, one case per run:
#   version_info     the version resource, in Russian and in English, from project(VERSION);
#   icon_sizes       the program icon at every size the shell asks for, 256 pixels as PNG;
#   common_controls  the manifest asks for Common Controls 6 and per-monitor DPI awareness (v2).
# Usage: resources_test.sh CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe VERSION WINE_DIR
# (WINE_DIR: the folder of the tests' Wine prefix, scripts/wine_run.sh's).
set -euo pipefail
shopt -s inherit_errexit

if [ $# -ne 5 ]; then
    echo "usage: $0 CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe VERSION WINE_DIR" >&2
    exit 2
fi
case_name=$1 exe=$2 probe=$3 version=$4 wine_dir=$5
run=$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine_run.sh

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The probe's answer about the exe, by its path on Wine's drive Z:, which is /.
ask() {
    "$run" "$wine_dir" "$probe" "$1" "Z:${exe//\//\\}" | tr -d '\r'
}

# Each line the probe must print, as it must print it.
expect_lines() {
    local got=$1 line
    shift
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$got" || fail "no line '$line' in:"$'\n'"$got"
    done
}

version_info() {
    local got
    got=$(ask version) || fail "no version resource: $got"
    expect_lines "$got" \
        $'fixed\tFileVersion\t'"$version.0" $'fixed\tProductVersion\t'"$version.0"
    local block
    for block in 041904b0 040904b0; do
        expect_lines "$got" \
            "$block"$'\tFileVersion\t'"$version" "$block"$'\tProductVersion\t'"$version" \
            "$block"$'\tProductName\tКварнелы' "$block"$'\tOriginalFilename\tkvarnely.exe' \
            "$block"$'\tInternalName\tkvarnely'
        awk -F '\t' -v b="$block" '$1 == b && $2 == "FileDescription" && $3 ~ /^Кварнелы: /' \
            <<<"$got" | grep -q . || fail "no description in block $block:"$'\n'"$got"
        awk -F '\t' -v b="$block" '$1 == b && $2 == "LegalCopyright" && /©/ &&
            /GPL-3.0-or-later$/' <<<"$got" | grep -q . ||
            fail "no copyright line in block $block:"$'\n'"$got"
    done
    grep -q $'^041904b0\tFileDescription\tКварнелы: крестики-нолики' <<<"$got" ||
        fail "the Russian description is not in Russian:"$'\n'"$got"
    grep -q $'^040904b0\tFileDescription\tКварнелы: noughts and crosses' <<<"$got" ||
        fail "the English description is not in English:"$'\n'"$got"
    echo "PASS: version $version in Russian (0419) and English (0409), with description," \
        "original file name and copyright"
}

icon_sizes() {
    local got size
    got=$(ask icons) || fail "no icon: $got"
    for size in 16 20 24 32 40 48 64; do
        grep -q "^${size}x${size}"$'\t[0-9]*\tbmp$' <<<"$got" ||
            fail "no ${size}x${size} image in the program icon:"$'\n'"$got"
    done
    grep -qx $'32x32\t1\tbmp' <<<"$got" || fail "no 2-colour 32x32 image:"$'\n'"$got"
    grep -qx $'256x256\t32\tpng' <<<"$got" || fail "no 256x256 PNG image:"$'\n'"$got"
    echo "PASS: the program icon's images: $(cut -f 1,2 <<<"$got" | tr '\t\n' '/ ')"
}

common_controls() {
    local got flat
    got=$(ask manifest) || fail "no manifest: $got"
    flat=$(tr -s ' \n' ' ' <<<"$got")
    local controls='name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
    controls+=' processorArchitecture="x86" publicKeyToken="6595b64144ccf1df"'
    grep -qF "$controls" <<<"$flat" || fail "the manifest names no Common Controls 6:"$'\n'"$got"
    grep -qF 'name="kvarnely" version="'"$version"'.0"' <<<"$flat" ||
        fail "the manifest's own version is not $version.0"
    grep -q '<dpiAware [^>]*>true/pm</dpiAware>' <<<"$got" || fail "no DPI awareness in the manifest"
    grep -q '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$got" ||
        fail "no per-monitor DPI awareness (v2) in the manifest"
    echo "PASS: the manifest asks for Common Controls 6, is version $version.0, per-monitor DPI aware"
}

case $case_name in
    version_info | icon_sizes | common_controls) "$case_name" ;;
    *) fail "no case $case_name" ;;
esac
