#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes PNG pictures of the menu and the three boards, title bar and frame included, on a virtual
# X display with a window manager. Each board is reached from the menu with the mouse and shown
# after the player's first move and the computer's answer. Each picture is taken twice: as the
# desktop shows it at 1x (name.png) and at twice the pixels (name@2x.png, QT_SCALE_FACTOR=2).
# Usage: screenshots.sh PATH/TO/kvarnely OUTDIR (make screenshots writes into docs/)
set -euo pipefail
# shellcheck source=SCRIPTDIR/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"

take_binary 2 'PATH/TO/kvarnely OUTDIR' "$@"
outdir=$2
mkdir -p "$outdir"
fail_prefix='screenshots: '

require_tools Xvfb openbox wmctrl xdotool xprop xwininfo import

# Saves window $1 with its frame as $2: the screen cut to the client area widened by the frame's
# extents, as the window manager reports them.
shoot() {
    local id=$1 file=$2 x y w h left right top bottom
    # Openbox does not focus a new utility window by itself; a title bar drawn active reads better.
    timeout 5 xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.3
    # xwininfo, not xdotool: xdotool 3.20160805 counts the frame's offset twice.
    read -r x y w h < <(xwininfo -id "$id" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *//p' | tr -d ',' || true)
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "png:$file"
    echo "$file: $((w))x$((h)) client area, frame $left/$right/$top/$bottom"
}

# The pictures at $1 times the pixels, their names ending in $2. Places are given at 1x.
shoot_all() {
    local scale=$1 suffix=$2 menu
    export QT_SCALE_FACTOR=$scale

    start_program
    menu=$(find_menu)
    wait_still "$menu"
    sleep 0.5
    shoot "$menu" "$outdir/menu$suffix.png"
    stop_program

    shoot_board "$scale" $((8 + 73 / 2)) 28 "$outdir/novice$suffix.png"
    shoot_board "$scale" $((96 + 97 / 2)) 28 "$outdir/specialist$suffix.png"
    shoot_board "$scale" $((208 + 121 / 2)) 28 "$outdir/professional$suffix.png"
}

# At scale $1, opens the board behind the menu button at ($2, $3), plays cell 0 and saves the
# board as $4.
shoot_board() {
    local scale=$1
    start_program
    local board
    board=$(open_board $(($2 * scale)) $(($3 * scale)))
    click "$board" $(((8 + 33 / 2) * scale)) $(((8 + 33 / 2) * scale))
    # Mouse away, so the pointer does not stand in the picture; time for the computer's answer.
    xdotool mousemove 0 0
    sleep 1
    shoot "$board" "$4"
    stop_program
}

start_display 1280x1024x24
# Out of the way of every window.
xdotool mousemove 0 0

shoot_all 1 ''
shoot_all 2 '@2x'
