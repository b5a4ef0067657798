#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the Windows program looks under Wine on a virtual X display, read off the screen, one case
# per run:
#   banner_line  at 96, 144 and 192 DPI the menu's blinking line lands on the banner bitmap's own
#                copy of it: the menu with the line shown and hidden differs only in its ink.
# Usage: look_test.sh CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe ASSETS_DIR
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
source "$here/../../scripts/wine_session.sh"
# shellcheck source=SCRIPTDIR/win32_session.sh
source "$here/win32_session.sh"
# shellcheck source=SCRIPTDIR/../program/line_frames.sh
source "$here/../program/line_frames.sh"

if [ $# -ne 4 ] || [ ! -f "$2" ] || [ ! -f "$3" ] || [ ! -d "$4" ]; then
    echo "usage: $0 CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe ASSETS_DIR" >&2
    exit 2
fi
case_name=$1
binary=$2
assets=$4
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
require_tools Xvfb openbox wmctrl xdotool import convert wine wineserver wineboot python3

# The screen's density for the programs started from now on.
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        </dev/null >/dev/null 2>&1
}

# Ends the program started last, as the task manager would.
end_exe() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
}

# A picture of the client area of the window of probe line $menu, as PPM in $1.
shoot_menu() {
    import -window root -crop "$(field "$menu" 6)x$(field "$menu" 7)+$(field "$menu" 4)+$(field "$menu" 5)" \
        +repage "ppm:$1"
}

banner_line() {
    local dpi ratio
    for dpi in 96 144 192; do
        ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
        step "the menu at $dpi DPI"
        set_dpi "$dpi"
        start_exe
        menu=$(window_line "$menu_title")
        echo "   client area $(field "$menu" 6)x$(field "$menu" 7)"
        check_blinking_line "$ratio" "$assets" shoot_menu
        end_exe
    done
    echo "PASS: the menu's line lands on its copy at every DPI"
}

start_wine_session "$3"
case $case_name in
    banner_line) banner_line ;;
    *) fail "no case $case_name" ;;
esac
