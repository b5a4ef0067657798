#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a virtual X screen of 400x300, smaller than its windows, with a window
# manager: each window's frame keeps its top-left corner on the screen, so the title bar and the
# first cells are within reach, and a click on cell 0 plays there.
# Usage: small_screen_test.sh PATH/TO/kvarnely
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11_session.sh"

take_binary 1 PATH/TO/kvarnely "$@"
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
blue='#0000FF'

require_tools Xvfb openbox wmctrl xdotool xprop xwininfo import convert

# Fails unless the frame of window $1 has its top-left corner on the screen.
expect_corner_on_screen() {
    local id=$1 x y extents left top
    x=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= //p')
    [ -n "$extents" ] || fail "window $id has no frame"
    IFS=', ' read -r left _ top _ <<<"$extents"
    echo "   frame's top-left corner at ($((x - left)), $((y - top)))"
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ]; then
        fail "the title bar's left end is off the screen"
    fi
}

start_display 400x300x24
echo "display $DISPLAY (400x300), program $binary"
start_program

echo "-- menu"
menu=$(find_menu)
wait_still "$menu"
expect_corner_on_screen "$menu"

echo "-- Новичок, then cell 0 of the board"
click "$menu" $((8 + 73 / 2)) $((8 + 41 / 2))
board=$(find_other_window "$menu")
wait_still "$board"
expect_corner_on_screen "$board"
click "$board" $((8 + 16)) $((8 + 16))
crossed=0
for _ in $(rounds 0.1); do
    sleep 0.1
    import -window "$board" "png:$work/board.png"
    crossed=$(convert "$work/board.png" -crop 29x29+10+10 +repage -alpha off txt:- |
        grep -c "$blue " || true)
    [ "$crossed" -gt 0 ] && break
done
[ "$crossed" -gt 0 ] || fail "cell 0 took no click"
echo "   cell 0 marked"

echo "-- close box"
wmctrl -i -c "$board"
for _ in $(rounds 0.1); do
    running "$app_pid" || break
    sleep 0.1
done
running "$app_pid" && fail "the program still runs after the close box"
status=0
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: windows within reach on a small screen"
