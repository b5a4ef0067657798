# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034  # the variables set here are for the sourcing script
# What the scripts that play many games with the mouse add to x11_session.sh (source that first):
#   observe                 sets menu, board and box to the ids of the program's shown menu, board
#                           and message box ('' where none is shown), board_kind to the board's
#                           name, and menus, boards and boxes to how many of each are shown;
#   tap ID X Y              clicks window ID at (X, Y) of its client area, press and release at
#                           once (xdotool's click waits a tenth of a second), if it is still there;
#   click_level NAME        clicks the menu button that opens board NAME (Form1, Form2, Form4);
#   cell_x CELL, cell_y CELL print where cell CELL's middle is on a board.
# The window manager's list of the windows it shows stands for the program's shown windows (the
# program is alone on its display); they are told apart by their fixed sizes, and whatever else it
# shows is a message box.

declare -A window_kind=()  # window id -> menu, Form1, Form2, Form4 or box
declare -A window_size=()  # window id -> WIDTHxHEIGHT

menu=''
board=''
board_kind=''
box=''
menus=0
boards=0
boxes=0

classify() {
    local id=$1 size
    size=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/^ *Geometry: //p')
    [ -n "$size" ] || return 1
    window_size[$id]=$size
    case $size in
        447x142) window_kind[$id]=menu ;;
        526x129) window_kind[$id]=Form1 ;;
        520x132) window_kind[$id]=Form2 ;;
        538x131) window_kind[$id]=Form4 ;;
        *) window_kind[$id]=box ;;
    esac
}

observe() {
    local id
    menu=''
    board=''
    board_kind=''
    box=''
    menus=0
    boards=0
    boxes=0
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true); do
        id=$((id))
        if [ -z "${window_kind[$id]-}" ]; then
            classify "$id" || continue
        fi
        case ${window_kind[$id]} in
            menu) menu=$id menus=$((menus + 1)) ;;
            box) box=$id boxes=$((boxes + 1)) ;;
            *) board=$id board_kind=${window_kind[$id]} boards=$((boards + 1)) ;;
        esac
    done
}

# The window may have gone since it was seen; the next look tells.
tap() {
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mouseup 1 2>/dev/null || true
}

click_level() {
    local x
    case $1 in
        Form1) x=$((8 + 73 / 2)) ;;
        Form2) x=$((96 + 97 / 2)) ;;
        *) x=$((208 + 121 / 2)) ;;
    esac
    tap "$menu" "$x" $((8 + 41 / 2))
}

cell_x() {
    echo $((8 + 40 * ($1 / 3) + 16))
}

cell_y() {
    echo $((8 + 40 * ($1 % 3) + 16))
}
