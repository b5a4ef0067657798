#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's command line under Wine, one case per run:
#   dropped_file    started with a file's path, as when a file is dropped on the exe, the game
#                   starts: its menu shows (on a virtual display), and its close box ends it;
#   unknown_option  --bogus is refused on standard error with status 2, and no window opens.
# Usage: arguments_test.sh CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe WINE_DIR
# (WINE_DIR: the folder of the tests' Wine prefix, scripts/wine_run.sh's, for unknown_option).
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")

if [ $# -ne 4 ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
    echo "usage: $0 CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe WINE_DIR" >&2
    exit 2
fi
case_name=$1
binary=$2

unknown_option() {
    local status=0 said
    said=$("$here/../../scripts/wine_run.sh" "$4" "$binary" --bogus 2>&1 >/dev/null) ||
        status=$?
    [ "$status" -eq 2 ] || { echo "FAIL: --bogus ended with status $status, not 2" >&2; exit 1; }
    grep -qF "kvarnely: unknown option '--bogus'" <<<"$said" ||
        { echo "FAIL: --bogus was not refused by name: $said" >&2; exit 1; }
    echo "PASS: --bogus refused with status 2: $(head -n 1 <<<"$said")"
}

dropped_file() {
    # shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
    source "$here/../../scripts/x11_session.sh"
    # shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
    source "$here/../../scripts/wine_session.sh"
    # shellcheck source=SCRIPTDIR/win32_session.sh
    source "$here/win32_session.sh"
    binary=$2
    fail_prefix='FAIL: '
    log_header='--- program output ---'
    missing_prefix='FAIL: '
    require_tools Xvfb openbox wmctrl xdotool wine wineserver wineboot
    start_wine_session "$3"
    step "started with a dropped file's path"
    # Explorer passes the file's whole path, quoted.
    wine "$binary" 'C:\users\Public\Documents\Моя партия.txt' >"$work/app.log" 2>&1 &
    app_pid=$!
    local menu
    menu=$(window_line "$menu_title")
    echo "   the menu shows: $(field "$menu" 9- | tr '\t' ' ')"
    close_box "$menu"
    expect_exit 10
    echo "PASS: a dropped file starts the game"
}

case $case_name in
    unknown_option) unknown_option "$@" ;;
    dropped_file) dropped_file "$@" ;;
    *) echo "FAIL: no case $case_name" >&2; exit 2 ;;
esac
