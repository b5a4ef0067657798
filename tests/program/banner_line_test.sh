#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual X display at 1 to 2 device pixels per pixel, by quarters: the
# menu's blinking line, read off the screen, lands on the banner bitmap's own copy of it.
# Usage: banner_line_test.sh PATH/TO/kvarnely ASSETS_DIR
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/line_frames.sh
source "$here/line_frames.sh"

if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 PATH/TO/kvarnely ASSETS_DIR" >&2
    exit 2
fi
binary=$1
assets=$2
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
require_tools Xvfb openbox wmctrl xdotool import convert python3

shoot() {
    import -window "$menu" "ppm:$1"
}

start_display 1600x1200x24
for ratio in 1 1.25 1.5 1.75 2; do
    echo "-- the menu at $ratio device pixels a pixel"
    QT_SCALE_FACTOR=$ratio start_program
    menu=$(find_menu)
    wait_still "$menu"
    check_blinking_line "$ratio" "$assets" shoot
    stop_program
done
echo "PASS"
