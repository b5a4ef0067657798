#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game, two front ends: plays the same scripted games from a fresh start through the Linux
# program and through the Windows program under Wine, on one virtual display, and compares what
# they showed: the marks in the cells after every move, read off screenshots at the same client
# coordinates, and the text of the message each game ended with, read as a screen reader would
# (AT-SPI on Linux, the message box's static control on Windows). Novice and Professional only:
# there the replies depend on the clicks alone, while the Specialist's banner draws from the
# same generator on a timer.
# Usage: two_front_ends_test.sh PATH/TO/kvarnely PATH/TO/kvarnely.exe PATH/TO/window_probe.exe
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ $# -ne 3 ] || [ ! -x "$1" ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
    echo "usage: $0 PATH/TO/kvarnely PATH/TO/kvarnely.exe PATH/TO/window_probe.exe" >&2
    exit 2
fi
# AT-SPI speaks over a session bus: one of this run's own, ended with it.
if [ -z "${KVARNELY_OWN_BUS-}" ]; then
    if ! command -v dbus-run-session >/dev/null; then
        echo "FAIL: dbus-run-session is missing: scripts/install-deps.sh wine installs it" >&2
        exit 1
    fi
    exec env KVARNELY_OWN_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
source "$here/../../scripts/wine_session.sh"
# shellcheck source=SCRIPTDIR/win32_session.sh
source "$here/win32_session.sh"

linux_program=$1
windows_program=$2
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
require_tools Xvfb openbox wmctrl xdotool xprop import convert wine wineserver wineboot
atspi_bus=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$atspi_bus" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    fail "AT-SPI for Python is missing: scripts/install-deps.sh wine installs it"
fi

# Each game: the level's menu button (0 Новичок, 2 Профессионал) and the cells the player
# prefers, the first free one taken each turn. In this order from a fresh start they end in
# wins, losses and a Novice board filled without a winner (the ninth).
games=(
    "0 0 1 2 3 4 5 6 7 8"
    "0 4 0 8 2 6 1 3 5 7"
    "2 0 8 2 6 1 3 5 7"
    "2 1 7 3 5 0 2 6 8"
    "0 8 7 6 5 4 3 2 1 0"
    "0 2 6 0 8 1 3 5 7"
    "2 1 3 5 7 0 2 6 8"
    "2 0 1 2 3 5 6 7 8"
    "0 1 3 5 7 0 2 4 6 8"
    "2 8 6 2 0 1 3 5 7"
)
menu_button_x=(44 144 268 392)
menu_button_y=28
lines=("0 1 2" "3 4 5" "6 7 8" "0 3 6" "1 4 7" "2 5 8" "0 4 8" "2 4 6")

side=''
menu=''
board=''
box=''
text=''
looks=()

cell_x() { echo $((8 + 40 * ($1 / 3) + 16)); }
cell_y() { echo $((8 + 40 * ($1 % 3) + 16)); }

# What the two programs are asked, each its own way.
side_start() {
    if [ "$side" = linux ]; then
        binary=$linux_program
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
        menu=$(find_menu)
        wait_still "$menu"
    else
        binary=$windows_program
        start_exe
        menu=$(window_line "$menu_title")
    fi
}

side_open_board() {
    if [ "$side" = linux ]; then
        board=$(open_board "${menu_button_x[$1]}" "$menu_button_y")
    else
        click_client "$menu" "${menu_button_x[$1]}" "$menu_button_y"
        board=$(board_line)
    fi
}

side_marks() {
    if [ "$side" = linux ]; then
        import -window "$board" "png:$work/linux.png"
        marks_in_picture "$work/linux.png"
    else
        board_marks "$board"
    fi
}

side_click() {
    if [ "$side" = linux ]; then
        click "$board" "$(cell_x "$1")" "$(cell_y "$1")"
    else
        click_client "$board" "$(cell_x "$1")" "$(cell_y "$1")"
    fi
}

side_board_shown() {
    if [ "$side" = linux ]; then
        xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$board"
    else
        shown_handle "$(field "$board" 1)"
    fi
}

# Sets box to the message box shown over the board and text to its message, if there is one.
side_message() {
    local id transient
    box=''
    text=''
    if [ "$side" = linux ]; then
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null |
            grep -vx "$board"); do
            transient=$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
            [ -n "$transient" ] && [ $((transient)) -eq "$board" ] && box=$id
        done
        [ -z "$box" ] || text=$(/usr/bin/python3 "$here/atspi_dialogs.py" kvarnely | head -n 1)
    else
        box=$(message_box_now "$(field "$board" 1)")
        [ -z "$box" ] || text=$(field "$box" 9- | tr '\t' '\n' | grep -vx -e OK -e '' | head -n 1)
    fi
    return 0
}

side_dismiss() {
    if [ "$side" = linux ]; then
        xdotool windowfocus --sync "$box" key Return
        menu=$(find_menu)
        wait_still "$menu"
    else
        press_return "$box"
        menu=$(window_line "$menu_title")
    fi
}

side_back_to_menu() {
    if [ "$side" = linux ]; then
        menu=$(find_menu)
        wait_still "$menu"
    else
        menu=$(window_line "$menu_title")
    fi
}

side_quit() {
    if [ "$side" = linux ]; then
        click "$menu" "${menu_button_x[3]}" "$menu_button_y"
    else
        click_client "$menu" "${menu_button_x[3]}" "$menu_button_y"
    fi
    for _ in $(seq 100); do
        running "$app_pid" || break
        sleep 0.1
    done
    running "$app_pid" && fail "$side: Выход did not end the program"
    wait "$app_pid" || fail "$side: the program ended with status $?"
    app_pid=''
}

# Sets shown to the marks of looks as letters: X where the player's cross is (its look is
# known after the first move), O for the computer's.
cross_look=''
nought_look=''
shown=''
read_letters() {
    local cell
    shown=''
    for cell in 0 1 2 3 4 5 6 7 8; do
        if [ "${looks[$cell]}" = - ]; then
            shown+=-
        elif [ -n "$cross_look" ] && [ "${looks[$cell]}" = "$cross_look" ]; then
            shown+=X
        else
            nought_look=${nought_look:-${looks[$cell]}}
            [ "${looks[$cell]}" = "$nought_look" ] ||
                fail "$side: cell $cell shows a mark like neither the cross nor the nought"
            shown+=O
        fi
    done
}

marked() {
    local marks=${1//-/}
    echo ${#marks}
}

# Whether the board $1 (letters) is over: a line of one mark, or no free cell.
over() {
    local line a b c
    for line in "${lines[@]}"; do
        read -r a b c <<<"$line"
        [ "${1:a:1}" != - ] && [ "${1:a:1}" = "${1:b:1}" ] && [ "${1:b:1}" = "${1:c:1}" ] &&
            return 0
    done
    [[ $1 != *-* ]]
}

# Shows line $* and writes it to what this side showed.
record() {
    echo "   $*"
    echo "$*" >>"$work/$side.txt"
}

# Plays game $1 (an entry of games) from the menu and writes what was shown, one line a move.
play_game() {
    local button prefer count cell move i
    read -r button prefer <<<"$1"
    side_open_board "$button"
    mapfile -t looks < <(side_marks)
    read_letters
    record "opened: $shown"
    for move in 1 2 3 4 5; do
        count=$(marked "$shown")
        cell=''
        for i in $prefer; do
            [ "${shown:i:1}" = - ] && cell=$i && break
        done
        side_click "$cell"
        for _ in $(seq 100); do
            side_message
            [ -n "$text" ] && break
            side_board_shown || break
            mapfile -t looks < <(side_marks)
            if [ -z "$cross_look" ] && [ "${looks[$cell]}" != - ]; then
                cross_look=${looks[$cell]}
            fi
            read_letters
            [ "$(marked "$shown")" -ge $((count + 2)) ] && ! over "$shown" && break
            sleep 0.1
        done
        if [ -n "$text" ] || side_board_shown; then
            mapfile -t looks < <(side_marks)
            cross_look=${cross_look:-${looks[$cell]}}
            read_letters
        fi
        record "move $move, cell $cell: $shown"
        if [ -n "$text" ]; then
            record "message: $text"
            side_dismiss
            return 0
        fi
        if ! side_board_shown; then
            record "closed without a message"
            side_back_to_menu
            return 0
        fi
    done
    fail "$side: the game was not over after five moves"
}

play_all() {
    side=$1
    cross_look=''
    nought_look=''
    local game number=0
    side_start
    for game in "${games[@]}"; do
        number=$((number + 1))
        record "game $number"
        play_game "$game"
    done
    side_quit
}

start_wine_session "$3"
"$atspi_bus" --launch-immediately >"$work/atspi.log" 2>&1 &
atspi_pid=$!
trap 'kill "$atspi_pid" 2>/dev/null || true; wine_stop; cleanup' EXIT
echo "display $DISPLAY"

echo "-- Linux: $linux_program"
play_all linux
echo "-- Windows: $windows_program"
play_all windows
if ! diff -u "$work/linux.txt" "$work/windows.txt" >"$work/diff.txt"; then
    cat "$work/diff.txt"
    fail "the two programs showed different games (above: - Linux, + Windows)"
fi
echo "   the same, move for move"
grep -q '^message: ' "$work/linux.txt" || fail "no game ended with a message"
echo "PASS: the same games on both front ends"
