#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A seeded storm of clicks on the real program, on a virtual X display with a window manager:
# cells, double clicks, two clicks within a millisecond, the banners, the board under its message
# box and the box itself, OK and a click right after it. Throughout, it checks that no two boxes
# are up at once, that the menu never stands beside a board or a box, and that every finished
# game showed one message (a Novice board may fill up without one); at the end the close box
# ends the program cleanly, with nothing from the sanitizers in its output.
# Usage: click_storm.sh PATH/TO/kvarnely   (STORM_CLICKS per level, 2000 unless set;
# STORM_SEED, 1 unless set)
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/x11_game.sh
source "$here/../../scripts/x11_game.sh"

take_binary 1 PATH/TO/kvarnely "$@"
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
clicks_per_level=${STORM_CLICKS:-2000}
seed=${STORM_SEED:-1}

require_tools Xvfb openbox wmctrl xdotool xprop

declare -A messages_of=()  # board id -> message boxes seen over it
declare -A seen_box=()
current=''                 # the board being played, once seen
current_kind=''
games=0
messages=0
clicks=0
r=0
at=()

# Sets r to a random number from $1 to $2.
pick() {
    r=$(($1 + RANDOM % ($2 - $1 + 1)))
}

# Sets at to xdotool's words for a point of window $1: a random cell's middle, or with $2 and $3
# given, a random point from (0, 0) to ($2, $3) offset by ($4, $5).
aim() {
    if [ $# -eq 1 ]; then
        pick 0 8
        at=(--window "$1" $((8 + 40 * (r / 3) + 16)) $((8 + 40 * (r % 3) + 16)))
    else
        local x y
        pick 0 "$2"
        x=$((r + $4))
        pick 0 "$3"
        y=$((r + $5))
        at=(--window "$1" "$x" "$y")
    fi
}

# Runs xdotool; the window it aims at may have gone meanwhile.
act() {
    xdotool "$@" 2>/dev/null || true
}

finish_game() {
    local count=${messages_of[$current]-0}
    if [ "$current_kind" = Form1 ]; then
        [ "$count" -le 1 ] || fail "a Novice game ended with $count messages"
    else
        [ "$count" -eq 1 ] || fail "a $current_kind game ended with $count messages"
    fi
    games=$((games + 1))
    current=''
    current_kind=''
}

# Observes the windows and checks what must hold at every moment.
look() {
    observe
    [ "$boxes" -le 1 ] || fail "$boxes message boxes at once"
    [ "$boards" -le 1 ] || fail "$boards boards at once"
    [ "$menus" -le 1 ] || fail "$menus menus at once"
    if [ -n "$menu" ] && [ $((boards + boxes)) -gt 0 ]; then
        fail "a board or a message box is still shown beside the menu"
    fi
    if [ -n "$current" ] && [ "$board" != "$current" ]; then
        finish_game
    fi
    if [ -n "$board" ] && [ -z "$current" ]; then
        current=$board
        current_kind=$board_kind
    fi
    if [ -n "$box" ] && [ -z "${seen_box[$box]-}" ]; then
        seen_box[$box]=1
        # A box already gone again has no owner left to read.
        local owner
        owner=$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p' || true)
        if [ -z "$board" ] || { [ -n "$owner" ] && [ $((owner)) -ne "$board" ]; }; then
            fail "a message box without its board"
        fi
        messages_of[$board]=$((${messages_of[$board]-0} + 1))
        messages=$((messages + 1))
    fi
}

storm_board() {
    local first
    pick 0 7
    case $r in
        0 | 1 | 2 | 3)
            aim "$board"
            act mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
        4)
            aim "$board"
            act mousemove "${at[@]}" mousedown 1 mouseup 1 sleep 0.05 mousedown 1 mouseup 1
            clicks=$((clicks + 2))
            ;;
        5)
            # Within a millisecond, as no hand can.
            aim "$board"
            first=("${at[@]}")
            aim "$board"
            act mousemove "${first[@]}" mousedown 1 mouseup 1 mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 2))
            ;;
        6)
            # The banner where the message box never stands.
            aim "$board" 160 88 345 20
            act mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
        7)
            # Anywhere on the grid, frames and gaps too.
            aim "$board" 127 128 0 0
            act mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
    esac
}

storm_box() {
    local size=${window_size[$box]}
    pick 0 5
    case $r in
        0)
            # The board beside and beneath the box.
            aim "$board"
            act mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
        1)
            aim "$board" 390 110 130 10
            act mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
        2)
            aim "$box" $((${size%x*} - 1)) $((${size#*x} - 1)) 0 0
            act mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
        3 | 4)
            # OK, and at once a click where the board was.
            aim "$board"
            act mousemove --window "$box" $((${size%x*} - 51)) $((${size#*x} - 23)) \
                mousedown 1 mouseup 1 mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 2))
            ;;
        5)
            aim "$board"
            act windowfocus "$box" key Return mousemove "${at[@]}" mousedown 1 mouseup 1
            clicks=$((clicks + 1))
            ;;
    esac
}

storm_menu() {
    pick 0 4
    if [ "$r" -eq 0 ]; then
        aim "$menu" 424 57 12 76
        act mousemove "${at[@]}" mousedown 1 mouseup 1
    else
        click_level "$1"
    fi
    clicks=$((clicks + 1))
}

RANDOM=$seed
set -E
trap 'fail "stopped at line $LINENO: $BASH_COMMAND"' ERR
start_display 1280x1024x24
echo "display $DISPLAY, program $binary, seed $seed, $clicks_per_level clicks per level"
start_program
find_menu >/dev/null
started=$SECONDS
for level in Form1 Form2 Form4; do
    clicks=0
    games_before=$games
    while [ "$clicks" -lt "$clicks_per_level" ]; do
        running "$app_pid" || fail "the program ended during the storm"
        look
        if [ -n "$box" ]; then
            storm_box
        elif [ -n "$board" ]; then
            storm_board
        elif [ -n "$menu" ]; then
            storm_menu "$level"
        fi
    done
    echo "-- $level: $clicks clicks, $((games - games_before)) games finished"
done

# Over: the box answered, the window shown closed by its close box.
for _ in $(rounds 0.05); do
    look
    [ -z "$box" ] && [ $((menus + boards)) -eq 1 ] && break
    [ -n "$box" ] && act windowfocus --sync "$box" key Return
    sleep 0.05
done
[ -z "$box" ] || fail "the last message box would not go"
# The close box may come too soon: to a board on its way out, its box just answered and the menu
# not yet mapped, or to a board whose judge's message is up but not yet mapped, which rightly
# takes no close. So: the window shown is closed; if instead a box comes, it is answered; if the
# window goes with the program still running, the one shown in its place is closed in turn.
# Only what is shown is looked at: a board gone by its close box is no finished game.
for _ in $(seq 5); do
    for _ in $(rounds 0.1); do
        running "$app_pid" || break 2
        observe
        [ -n "${box:-${menu:-$board}}" ] && break
        sleep 0.1
    done
    if [ -n "$box" ]; then
        act windowfocus --sync "$box" key Return
        for _ in $(rounds 0.1); do
            running "$app_pid" || break 2
            xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' || break
            sleep 0.1
        done
        continue
    fi
    last=${menu:-$board}
    [ -n "$last" ] || break
    wmctrl -i -c "$last"
    for _ in $(rounds 0.1); do
        running "$app_pid" || break 2
        observe
        [ -n "$box" ] && break
        xwininfo -id "$last" 2>/dev/null | grep -q 'IsViewable' || break
        sleep 0.1
    done
done
status=0
running "$app_pid" && fail "the program still runs after the close box"
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -q -e 'Sanitizer' -e 'runtime error' "$work/app.log"; then
    fail "the sanitizers reported"
fi
echo "PASS: $games games, $messages messages, $((SECONDS - started)) s of storm; clean exit"
