#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game, two front ends: plays the same scripted games from a fresh start through the Linux
# program and through the Windows program under Wine, on one virtual display, and compares what
# they showed: the marks in the cells after every move, read off screenshots at the same client
# coordinates, and the text of the message each game ended with, as its box shows it (read
# through AT-SPI on Linux, from the box's static control on Windows), and the words a screen reader
# is told after every move (AT-SPI's notifications, Windows' live-region events), in the order
# they came. Novice and Professional only:
# there the replies depend on the clicks alone, while the Specialist's banner draws from the
# same generator on a timer. Then keys with modifiers and moves of the focus, where both must
# show what the program's rules say: Ctrl+Space plays nothing, a press on a taken cell takes
# the focus there, Shift+Tab wraps, Return held on the judge's message presses nothing on the
# menu that follows, and on the menu Tab, Return opens the Specialist.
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

# shellcheck source=SCRIPTDIR/win32_session.sh
source "$here/win32_session.sh"

linux_program=$1
windows_program=$2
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

# Types keys $2... in the window named by $1 (menu or board).
side_keys() {
    local where=$1
    shift
    if [ "$side" = linux ]; then
        xdotool windowfocus --sync "${!where}"
        xdotool key --delay 30 "$@"
    else
        press_keys "${!where}" "$@"
    fi
}

# Answers the message box by holding Return down past the keyboard's repeat delay.
side_hold_return() {
    if [ "$side" = linux ]; then
        xdotool windowfocus --sync "$box" keydown Return
        sleep 1.5
        xdotool keyup Return
    else
        hold_key "$box" Return 1.5
    fi
}

# Sets board to the board that replaced the menu, opened by keys.
side_board_after_menu() {
    if [ "$side" = linux ]; then
        board=$(find_other_window "$menu")
        wait_still "$board"
    else
        board=$(board_line)
    fi
}

side_board_size() {
    if [ "$side" = linux ]; then
        xdotool getwindowgeometry "$board" | sed -n 's/^ *Geometry: //p'
    else
        echo "$(field "$board" 6)x$(field "$board" 7)"
    fi
}

side_close_board() {
    if [ "$side" = linux ]; then
        wmctrl -i -c "$board"
    else
        close_box "$board"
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

# Starts listening for what the program tells a screen reader, into $work/$side.heard.
listener=''
side_listen() {
    local out=$work/$side.heard
    if [ "$side" = linux ]; then
        /usr/bin/python3 "$here/atspi_spoken.py" >"$out" 2>/dev/null &
    else
        wine "$probe" watch 900 >"$out" 2>/dev/null &
    fi
    listener=$!
    for _ in $(rounds 0.1); do
        grep -qx ready "$out" && return 0
        sleep 0.1
    done
    fail "$side: the screen reader's listener did not start"
}

# Stops listening and writes the words heard, one utterance a line, to $work/$side.words.
side_words() {
    kill "$listener" 2>/dev/null || true
    wait "$listener" 2>/dev/null || true
    listener=''
    if [ "$side" = linux ]; then
        grep -vx ready "$work/$side.heard" >"$work/$side.words" || true
    else
        awk -F '\t' '$1 == "live" { print $4 }' "$work/$side.heard" >"$work/$side.words"
    fi
}

side_quit() {
    if [ "$side" = linux ]; then
        click "$menu" "${menu_button_x[3]}" "$menu_button_y"
    else
        click_client "$menu" "${menu_button_x[3]}" "$menu_button_y"
    fi
    for _ in $(rounds 0.1); do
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

# After the player's move in cell $2 on a board that had $1 marks: waits for the reply, the
# judge's message or the board's close, and sets shown (and box and text) to what is there.
await_move() {
    local count=$1 cell=$2
    for _ in $(rounds 0.1); do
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
}

# Sets shown to the board a moment after an input that should change nothing.
settle() {
    sleep 0.5
    mapfile -t looks < <(side_marks)
    read_letters
}

# Fails unless shown matches the pattern $1 with $2 marks on it; $3 says what was done.
expect_board() {
    # shellcheck disable=SC2053 # the pattern is meant to match as one
    if [[ $shown != $1 ]] || [ "$(marked "$shown")" -ne "$2" ]; then
        fail "$side: after $3 the board shows $shown, not $1 with $2 marks"
    fi
}

# Plays on from the board shown, the first of the cells $1 that is free each turn, to the end of
# the game; a judge's message is answered by $2 (side_dismiss unless given).
play_on() {
    local prefer=$1 dismiss=${2:-side_dismiss} count cell move i
    for move in 1 2 3 4 5; do
        count=$(marked "$shown")
        cell=''
        for i in $prefer; do
            [ "${shown:i:1}" = - ] && cell=$i && break
        done
        side_click "$cell"
        await_move "$count" "$cell"
        record "move $move, cell $cell: $shown"
        if [ -n "$text" ]; then
            record "message: $text"
            "$dismiss"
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

# Plays game $1 (an entry of games) from the menu and writes what was shown, one line a move.
play_game() {
    local button prefer
    read -r button prefer <<<"$1"
    side_open_board "$button"
    mapfile -t looks < <(side_marks)
    read_letters
    record "opened: $shown"
    play_on "$prefer"
}

# Return held on the judge's message answers it once: the menu comes back and stays.
dismiss_held() {
    side_hold_return
    side_back_to_menu
    sleep 1
    running "$app_pid" || fail "$side: holding Return on the message ended the program"
    record "Return held on the message: the menu is back and the program runs"
}

# Keys with modifiers and the focus, on the menu left by the games: each step's outcome is the
# program's rule, the same on both sides.
keys_and_focus() {
    record "keys on Новичок"
    side_open_board 0
    settle
    record "opened: $shown"
    side_keys board ctrl+space
    settle
    record "Ctrl+Space on cell 0: $shown"
    expect_board --------- 0 "Ctrl+Space on the free cell 0"
    side_keys board shift+Tab space
    await_move 0 8
    record "Shift+Tab, Space: $shown"
    expect_board '????????X' 2 "Shift+Tab from cell 0 and Space"
    play_on "0 1 2 3 4 5 6 7 8"

    record "keys on Профессионал"
    side_open_board 2
    settle
    record "opened: $shown"
    expect_board ----O---- 1 "opening the Professional board"
    side_click 4
    settle
    record "click on the taken cell 4: $shown"
    expect_board ----O---- 1 "a click on the taken centre"
    side_keys board space
    settle
    record "Space on cell 4: $shown"
    expect_board ----O---- 1 "Space on the taken centre, which has the focus"
    side_keys board Right space
    await_move 1 7
    record "Right, Space: $shown"
    expect_board '????O??X?' 3 "Right from the centre and Space"
    play_on "0 1 2 3 5 6 8" dismiss_held
}

play_all() {
    side=$1
    cross_look=''
    nought_look=''
    local game number=0 size
    side_start
    side_listen
    for game in "${games[@]}"; do
        number=$((number + 1))
        record "game $number"
        play_game "$game"
    done
    keys_and_focus
    side_words
    side_quit

    record "a fresh start: Tab, Return on the menu"
    side_start
    side_keys menu Tab Return
    side_board_after_menu
    size=$(side_board_size)
    record "opened a board of $size"
    [ "$size" = 520x132 ] || fail "$side: Tab, Return opened a board of $size, not Специалист's"
    side_close_board
    expect_exit
}

start_wine_session "$3"
"$atspi_bus" --launch-immediately >"$work/atspi.log" 2>&1 &
atspi_pid=$!
trap 'kill "$atspi_pid" ${listener:+"$listener"} 2>/dev/null || true; wine_stop; cleanup' EXIT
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
if ! diff -u "$work/linux.words" "$work/windows.words" >"$work/words_diff.txt"; then
    cat "$work/words_diff.txt"
    fail "a screen reader heard different words (above: - Linux, + Windows)"
fi
grep -q ': крестик, .*: нолик' "$work/linux.words" ||
    fail "no move was heard as its cross and its reply: $(head -n 3 "$work/linux.words")"
echo "   the same words heard after every move ($(grep -c . "$work/linux.words") utterances)"
echo "PASS: the same games on both front ends"

# --- The browser: the same games in the web program --------------------------------------
# With KVARNELY_WEB_SITE naming the web build's folder (build-web), the scripted games above are
# played once more from a fresh start in the web program, in headless Chromium
# (tests/web/play_games.js), and what it showed after every move and the messages are compared
# with what the Linux program showed.
web_games() {
    # shellcheck source=SCRIPTDIR/../web/web_session.sh
    source "$here/../web/web_session.sh"
    web_tools "${KVARNELY_NODE_DIR:-}" || fail "puppeteer-core could not be installed"
    node "$here/../web/play_games.js" "$KVARNELY_WEB_SITE" "${games[@]}" >"$work/web.txt" ||
        fail "the games could not be played in the browser"
    sed 's/^/   /' "$work/web.txt"
    sed '/^keys on /,$d' "$work/linux.txt" >"$work/linux_games.txt"
    if ! diff -u "$work/linux_games.txt" "$work/web.txt" >"$work/web_diff.txt"; then
        cat "$work/web_diff.txt"
        fail "the browser showed different games (above: - Linux, + the browser)"
    fi
    echo "   the same, move for move"
    echo "PASS: the same games in the browser"
}
if [ -n "${KVARNELY_WEB_SITE-}" ]; then
    echo "-- the browser: $KVARNELY_WEB_SITE"
    web_games
fi
