#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the Windows program looks under Wine on a virtual X display, read off the screen, one case
# per run:
#   banner_line  at 96 to 192 DPI (100 % to 200 %, by quarters) the menu's blinking line lands
#                on the banner bitmap's own copy of it: the menu with the line shown and hidden
#                differs only in its ink;
#   focus_mark   a cross that takes the focus keeps every pixel of its strokes: the focus
#                rectangle shows beside them, never over them;
#   buttons      in the visual style of the prefix (Wine's Light theme), the menu's four buttons,
#                «Выход» with its icon too, show the same face and edge, at rest, with the
#                pointer over them and pressed, and each state differs from the one before;
#   dpi_change   a menu and a board started at 96 DPI and sent WM_DPICHANGED for 144, as a move
#                to another monitor does, take the size and look they have when started at 144;
#   final_position  the moment the judge's box is mapped on X, the board there already shows
#                the move that decided the game: read from the X server under a grab as the map
#                comes (map_shot.py), before anything else is drawn.
# Usage: look_test.sh CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe ASSETS_DIR
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")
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
require_tools Xvfb openbox wmctrl xdotool import convert compare wine wineserver wineboot python3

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
    for dpi in 96 120 144 168 192; do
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

# The pixels of cell 0 of the board of probe line $1 as "x,y colour" lines, in $2.
cell0_pixels() {
    client_shot "$1" "$work/board.png"
    convert "$work/board.png" -crop 32x32+8+8 +repage -alpha off txt:- |
        awk -F '[,: ]+' 'NR > 1 { print $1 "," $2, $0 ~ /#0000FF|#000080/ ? "mark" : $NF }' >"$2"
}

# Waits until board line $1 shows at least $2 marks.
wait_for_marks() {
    for _ in $(rounds 0.1); do
        [ "$(board_marks "$1" | grep -vcx -- - || true)" -ge "$2" ] && return 0
        sleep 0.1
    done
    fail "the board never showed $2 marks"
}

focus_mark() {
    local menu board
    step "a cross on cell 0, with the focus and without"
    start_exe
    menu=$(window_line "$menu_title")
    click_client "$menu" 44 28
    board=$(board_line)
    click_client "$board" 24 24
    wait_for_marks "$board" 2
    cell0_pixels "$board" "$work/focused.txt"
    press_keys "$board" Tab
    for _ in $(rounds 0.1); do
        cell0_pixels "$board" "$work/unfocused.txt"
        cmp -s "$work/focused.txt" "$work/unfocused.txt" || break
        sleep 0.1
    done
    cmp -s "$work/focused.txt" "$work/unfocused.txt" &&
        fail "cell 0 looks the same with the focus and without: no focus mark"
    local mark changed
    mark=$(grep -c ' mark$' "$work/unfocused.txt" || true)
    [ "$mark" -gt 0 ] || fail "no cross in cell 0"
    changed=$(grep ' mark$' "$work/unfocused.txt" | grep -cvxF -f "$work/focused.txt" || true)
    [ "$changed" -eq 0 ] ||
        fail "$changed of the cross's $mark pixels change colour as it takes the focus"
    echo "   the cross's $mark pixels are the same with the focus; the focus shows beside them"
    echo "PASS: the focus mark recolours no pixel of the cross"
}

# The menu's buttons at 96 DPI as "left top width height": Новичок, Специалист, Профессионал,
# Выход.
menu_buttons=("8 8 73 41" "96 8 97 41" "208 8 121 41" "344 8 97 41")

# The look of button $2 in the picture $1 as "face edge": the commonest colour inside it (away
# from its caption and edges) and the colour in the middle of its top edge.
button_look() {
    local left top width height face edge
    read -r left top width height <<<"$2"
    face=$(convert "$1" -crop "$((width - 8))x$((height - 8))+$((left + 4))+$((top + 4))" +repage \
        -alpha off -format %c histogram:info:- | sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}')
    edge=$(convert "$1" -alpha off -format "%[hex:p{$((left + width / 2)),$top}]" info:)
    echo "$face #$edge"
}

# Shoots the menu of probe line $menu until button $1 looks other than "$2", and prints its look.
changed_look() {
    local look
    for _ in $(rounds 0.1); do
        client_shot "$menu" "$work/menu.png"
        look=$(button_look "$work/menu.png" "${menu_buttons[$1]}")
        [ "$look" != "$2" ] && echo "$look" && return 0
        sleep 0.1
    done
    fail "button $1 keeps the look $2"
}

buttons() {
    local i left top width height rest='' hover='' pressed='' look
    step "the menu's four buttons at rest, under the pointer and pressed"
    start_exe
    menu=$(window_line "$menu_title")
    # The focus to the banner, so that no button is the default one.
    press_keys "$menu" shift+Tab
    xdotool mousemove 0 0
    for i in 0 1 2 3; do
        read -r left top width height <<<"${menu_buttons[$i]}"
        client_shot "$menu" "$work/menu.png"
        look=$(button_look "$work/menu.png" "${menu_buttons[$i]}")
        [ -z "$rest" ] || [ "$look" = "$rest" ] ||
            fail "at rest button $i looks $look, unlike button 0's $rest"
        rest=$look
        xdotool mousemove $(($(field "$menu" 4) + left + width / 2)) \
            $(($(field "$menu" 5) + top + 2))
        look=$(changed_look "$i" "$rest")
        [ -z "$hover" ] || [ "$look" = "$hover" ] ||
            fail "under the pointer button $i looks $look, unlike button 0's $hover"
        hover=$look
        xdotool mousedown 1
        look=$(changed_look "$i" "$hover")
        [ -z "$pressed" ] || [ "$look" = "$pressed" ] ||
            fail "pressed, button $i looks $look, unlike button 0's $pressed"
        pressed=$look
        # Let go away from the button, so that it is not clicked.
        xdotool mousemove 0 0 mouseup 1
        changed_look "$i" "$pressed" >/dev/null
    done
    echo "   face and edge at rest $rest, under the pointer $hover, pressed $pressed"
    end_exe
    echo "PASS: the four buttons look alike in every state"
}

# Shoots the client area of probe line $1 into $2 until two pictures differ (the banner's line
# blinks), the first one in $2, the second in $3.
two_looks() {
    client_shot "$1" "$2"
    for _ in $(seq 100); do
        client_shot "$1" "$3"
        cmp -s "$2" "$3" || return 0
    done
    fail "the menu never blinked"
}

# Waits until probe line $1's window, sent WM_DPICHANGED, has client size $2, and prints its
# new probe line.
resized_line() {
    local line
    for _ in $(rounds 0.1); do
        line=$(probe_lines | awk -F '\t' -v h="$(field "$1" 1)" '$1 == h')
        [ "$(field "$line" 6)x$(field "$line" 7)" = "$2" ] && echo "$line" && return 0
        sleep 0.1
    done
    fail "the window did not take the size $2 for the new DPI: $(field "$line" 6)x$(field "$line" 7)"
}

same_picture() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}

dpi_change() {
    local menu board size board_size
    step "the menu and a board started at 144 DPI"
    set_dpi 144
    start_exe
    menu=$(window_line "$menu_title")
    size="$(field "$menu" 6)x$(field "$menu" 7)"
    two_looks "$menu" "$work/menu-a.png" "$work/menu-b.png"
    click_client "$menu" 66 42
    board=$(board_line)
    board_size="$(field "$board" 6)x$(field "$board" 7)"
    click_client "$board" 36 36
    wait_for_marks "$board" 1
    client_shot "$board" "$work/board.png"
    convert "$work/board.png" -crop 60x60+12+12 +repage "$work/cell-144.png"
    end_exe
    echo "   menu $size, board $board_size"

    step "the same started at 96 DPI and sent WM_DPICHANGED for 144"
    set_dpi 96
    start_exe
    menu=$(window_line "$menu_title")
    wine "$probe" dpi "$(field "$menu" 1)" 144 >/dev/null 2>&1 || fail "the probe could not send WM_DPICHANGED"
    menu=$(resized_line "$menu" "$size")
    local looked=''
    for _ in $(seq 100); do
        client_shot "$menu" "$work/menu.png"
        if same_picture "$work/menu.png" "$work/menu-a.png" ||
            same_picture "$work/menu.png" "$work/menu-b.png"; then
            looked=yes
            break
        fi
    done
    [ -n "$looked" ] || fail "the re-laid menu does not look as one started at 144 DPI (compare $(compare -metric AE "$work/menu.png" "$work/menu-a.png" null: 2>&1 || true) pixels)"
    echo "   the menu: $size, every pixel as if started at 144 DPI"
    click_client "$menu" 66 42
    board=$(board_line)
    click_client "$board" 24 24
    wait_for_marks "$board" 1
    wine "$probe" dpi "$(field "$board" 1)" 144 >/dev/null 2>&1 || fail "the probe could not send WM_DPICHANGED"
    board=$(resized_line "$board" "$board_size")
    for _ in $(rounds 0.1); do
        client_shot "$board" "$work/board.png"
        convert "$work/board.png" -crop 60x60+12+12 +repage "$work/cell.png"
        same_picture "$work/cell.png" "$work/cell-144.png" && break
        sleep 0.1
    done
    same_picture "$work/cell.png" "$work/cell-144.png" ||
        fail "the re-laid board's cross does not look as on a board started at 144 DPI"
    echo "   the board: $board_size, its cross as if started at 144 DPI"
    end_exe
    echo "PASS: WM_DPICHANGED re-lays the windows as they start at the new DPI"
}

# Plays a Specialist game, each turn the first empty cell, with map_shot.py listening for the
# next window mapped. When that is the judge's box, the board's cells as read the moment it was
# mapped must be those shown under it after: the deciding mark among them.
final_position() {
    local menu board handle count cell box='' mapped id left top width height ready shots
    local -a marks
    step "a Specialist game to its end, the board read from X as the judge's box is mapped"
    start_exe
    menu=$(window_line "$menu_title")
    click_client "$menu" 144 28
    board=$(board_line)
    handle=$(field "$board" 1)
    coproc watcher {
        python3 "$here/map_shot.py" "$(field "$board" 4)" "$(field "$board" 5)" \
            "$(field "$board" 6)" "$(field "$board" 7)" "$work/mapped.ppm"
    }
    # Kept open after the coprocess ends, when bash drops its own descriptors.
    exec {shots}<&"${watcher[0]}"
    read -r ready <&"$shots" || true
    [ "$ready" = ready ] || fail "map_shot.py could not listen to the X server"
    mapfile -t marks < <(board_marks "$board")
    while [ -z "$box" ]; do
        count=$(grep -vcx -- - < <(printf '%s\n' "${marks[@]}") || true)
        [ "$count" -lt 9 ] || fail "the board is full and no box came"
        cell=0
        while [ "${marks[$cell]}" != - ]; do cell=$((cell + 1)); done
        click_client "$board" $((8 + 40 * (cell / 3) + 16)) $((8 + 40 * (cell % 3) + 16))
        for _ in $(rounds 0.1); do
            box=$(message_box_now "$handle")
            [ -n "$box" ] && break
            mapfile -t marks < <(board_marks "$board")
            [ "$(grep -vcx -- - < <(printf '%s\n' "${marks[@]}") || true)" -ge $((count + 2)) ] &&
                break
            sleep 0.1
        done
        [ -n "$box" ] || [ "${marks[$cell]}" != - ] || fail "no mark in cell $cell after its click"
    done
    read -r mapped id left top width height <&"$shots" || true
    exec {shots}<&-
    [ "${mapped-}" = mapped ] || fail "map_shot.py saw no window mapped"
    # The window mapped must be the box: its client area inside the X window.
    if [ "$(field "$box" 4)" -lt "$left" ] || [ "$(field "$box" 4)" -ge $((left + width)) ] ||
        [ "$(field "$box" 5)" -lt "$top" ] || [ "$(field "$box" 5)" -ge $((top + height)) ]; then
        fail "the first window mapped ($id at $left,$top ${width}x$height) is not the box"
    fi
    mapfile -t marks < <(board_marks "$board")
    marks_in_picture "$work/mapped.ppm" >"$work/mapped.txt"
    printf '%s\n' "${marks[@]}" | cmp -s - "$work/mapped.txt" ||
        fail "as the box was mapped the board showed $(grep -vcx -- - "$work/mapped.txt" || true) marks, under it after $(grep -vcx -- - < <(printf '%s\n' "${marks[@]}") || true): the box came before the final position"
    echo "   box $id mapped over $(grep -vcx -- - "$work/mapped.txt" || true) marks, the final ones"
    end_exe
    echo "PASS: the judge's box comes after the final position is on the screen"
}

start_wine_session "$3"
case $case_name in
    banner_line) banner_line ;;
    focus_mark) focus_mark ;;
    buttons) buttons ;;
    dpi_change) dpi_change ;;
    final_position) final_position ;;
    *) fail "no case $case_name" ;;
esac
