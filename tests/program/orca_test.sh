#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built program by keys with the Orca screen reader listening, on a virtual X display:
# one game on each level, one move at a time, and after each move Orca must have spoken the cross
# on the focused cell and the computer's nought where it appeared; the judge's message once, and
# the menu's name as it comes back.
# Orca speaks into its debug log alone: no synthesizer is started.
# Run it inside scripts/a11y_session.sh, which gives it the buses a screen reader needs.
# Usage: orca_test.sh PATH/TO/kvarnely
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/orca_session.sh
source "$here/../../scripts/orca_session.sh"

take_binary 1 PATH/TO/kvarnely "$@"
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
reader=(/usr/bin/python3 "$here/read_cells.py")

require_tools Xvfb openbox wmctrl xdotool xprop orca script pgrep /usr/bin/python3

# In cell order, down the columns, as the program names its cells.
places=('верхний левый' 'средний левый' 'нижний левый' 'верхний средний' 'центр'
    'нижний средний' 'верхний правый' 'средний правый' 'нижний правый')

finish() {
    stop_orca
    cleanup
}

# Prints the marks of the board's nine cells in cell order as a screen reader reads them
# (пусто, крестик, нолик), or nothing unless all nine are read.
board_marks() {
    local seen cell word words=()
    seen=$("${reader[@]}" "$app_pid" 2>>"$work/reader.log") || return 0
    for cell in 0 1 2 3 4 5 6 7 8; do
        word=$(sed -n "s/^push button|${places[cell]}: \([^|]*\)|.*/\1/p" <<<"$seen" | head -n 1)
        [ -n "$word" ] || return 0
        words+=("$word")
    done
    echo "${words[*]}"
}

# Whether the marks $1 (as board_marks prints them) end the game: a line of one mark, or no
# empty cell.
game_over() {
    local -a mark
    local line a b c
    read -r -a mark <<<"$1"
    for line in '0 1 2' '3 4 5' '6 7 8' '0 3 6' '1 4 7' '2 5 8' '0 4 8' '2 4 6'; do
        read -r a b c <<<"$line"
        [ "${mark[a]}" != пусто ] && [ "${mark[a]}" = "${mark[b]}" ] &&
            [ "${mark[a]}" = "${mark[c]}" ] && return 0
    done
    [[ " ${mark[*]} " != *' пусто '* ]]
}

# Prints the cell to cross on the board with the marks $1: one that completes a line of crosses,
# else one that stops a line of noughts, else the first empty one. Longer games, more moves heard.
choose_cell() {
    local -a mark
    local mine line a b c cell
    read -r -a mark <<<"$1"
    for mine in крестик нолик; do
        for line in '0 1 2' '3 4 5' '6 7 8' '0 3 6' '1 4 7' '2 5 8' '0 4 8' '2 4 6'; do
            read -r a b c <<<"$line"
            for cell in "$a $b $c" "$b $a $c" "$c $a $b"; do
                read -r a b c <<<"$cell"
                if [ "${mark[a]}" = пусто ] && [ "${mark[b]}" = "$mine" ] &&
                    [ "${mark[c]}" = "$mine" ]; then
                    echo "$a"
                    return 0
                fi
            done
        done
    done
    for cell in 0 1 2 3 4 5 6 7 8; do
        [ "${mark[cell]}" = пусто ] && echo "$cell" && return 0
    done
}

# The arrows that move the focus from cell $1 to cell $2.
arrows() {
    local from=$1 to=$2 path=()
    while [ $((from / 3)) -lt $((to / 3)) ]; do path+=(Right) from=$((from + 3)); done
    while [ $((from / 3)) -gt $((to / 3)) ]; do path+=(Left) from=$((from - 3)); done
    while [ $((from % 3)) -lt $((to % 3)) ]; do path+=(Down) from=$((from + 1)); done
    while [ $((from % 3)) -gt $((to % 3)) ]; do path+=(Up) from=$((from - 1)); done
    echo "${path[*]}"
}

# Plays level $2, $1 Tabs from «Выход» in the menu: each move arrows the focus to the chosen cell
# and crosses it, then the cross and the reply must be heard.
play_level() {
    local tabs=$1 level=$2 menu board since focus=0 move=0 key target reply cell before after
    local box='' move_since said once=0
    local -a old new expected
    step "$level: Tab x$tabs, Return on the menu"
    menu=$(find_menu)
    wait_still "$menu"
    wait_focused "$menu"
    since=$(orca_now)
    for _ in $(seq "$tabs"); do
        keys Tab
    done
    since=$(expect_heard "$since" "the menu's $level button" "$level")
    keys Return
    board=$(find_other_window "$menu")
    wait_still "$board"
    wait_focused "$board"
    since=$(expect_heard "$since" "the $level board opening" "$level" "${places[0]}: пусто")
    echo "   heard the board's title and its focused cell"
    for _ in $(rounds 0.2); do
        before=$(board_marks)
        [ -n "$before" ] && break
        sleep 0.2
    done
    [ -n "$before" ] || fail "the $level board's cells are not read through AT-SPI"

    while :; do
        move=$((move + 1))
        read -r -a old <<<"$before"
        target=$(choose_cell "$before")
        if [ "$target" -ne "$focus" ]; then
            # Each arrow's cell is spoken; the move's speech comes after the last one.
            # shellcheck disable=SC2046  # one key a word
            keys $(arrows "$focus" "$target")
            focus=$target
            since=$(expect_heard "$since" "$level move $move: the focus on cell $target" \
                "${places[target]}: пусто")
        fi
        key=space
        [ $((move % 2)) -eq 0 ] && key=Return
        move_since=$since
        keys "$key"
        after=''
        for _ in $(rounds 0.1); do
            after=$(board_marks)
            read -r -a new <<<"$after"
            [ "${new[target]-}" = крестик ] && break
            shown "$board" || break
            sleep 0.1
        done
        expected=("${places[target]}: крестик")
        if [ -z "$after" ]; then
            # Only a full board closes by itself, and the last empty cell leaves no reply.
            shown "$board" && fail "$level move $move: the cells can no longer be read"
            echo "   move $move: $key on ${places[target]}; the board filled up and closed"
        else
            [ "${new[target]}" = крестик ] || fail "$level move $move: no cross in cell $target"
            reply=''
            for cell in 0 1 2 3 4 5 6 7 8; do
                if [ "${new[cell]}" != "${old[cell]}" ] && [ "$cell" -ne "$target" ]; then
                    if [ -n "$reply" ] || [ "${new[cell]}" != нолик ]; then
                        fail "$level move $move: cell $cell went from ${old[cell]} to ${new[cell]}"
                    fi
                    reply=$cell
                fi
            done
            if [ -n "$reply" ]; then
                expected+=("${places[reply]}: нолик")
                echo "   move $move: $key on ${places[target]}, the nought on ${places[reply]}"
            else
                echo "   move $move: $key on ${places[target]}, no nought"
            fi
        fi
        since=$(expect_heard "$since" "$level move $move" "${expected[@]}")
        printf '     heard «%s»\n' "${expected[@]}"
        [ -n "$after" ] || break
        if game_over "$after"; then
            box=''
            for _ in $(rounds 0.1); do
                box=$(dialog_of "$board")
                [ -n "$box" ] && break
                shown "$board" || break
                sleep 0.1
            done
            if [ -n "$box" ]; then
                echo "   the judge's message; Return"
                wait_focused "$box"
                keys Return
            elif shown "$board"; then
                fail "$level: the game is over, and neither a message came nor the board closed"
            else
                echo "   the board filled up and closed"
            fi
            break
        fi
        before=$after
    done
    for _ in $(rounds 0.1); do
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -c .)" -eq 1 ] && break
        sleep 0.1
    done
    expect_heard "$since" "$level: the menu coming back" 'Программа "Кварнелы"' >/dev/null
    # The message is the last words of the move that ended the game; the box says it no more.
    said=$(orca_heard_since "$move_since" | grep -c -E 'Вы победили!|Вы проиграли!|Ничья' || true)
    [ -n "$box" ] && once=1
    if [ "$said" -ne "$once" ]; then
        orca_heard_since "$move_since" | sed 's/^/     /' >&2
        fail "$level: the judge's message was heard $said times, not $once"
    fi
    echo "   heard the message $said time(s), then the menu's name"
}

start_display 1280x1024x24
trap finish EXIT
echo "display $DISPLAY, program $binary"
start_orca
step "Orca is up; the program starts"
since=$(orca_now)
start_program
expect_heard "$since" "the menu opening" 'Программа "Кварнелы"' 'Выход' >/dev/null
echo "   heard the menu's title and «Выход»"
play_level 1 Специалист
play_level 2 Профессионал
play_level 3 Новичок
step "menu: Return on Выход ends the program"
wait_focused "$(find_menu)"
keys Return
# A hang guard, not a wait: each key reaches the program only after Qt has offered it to the
# screen reader, which a loaded machine slows.
expect_exit
echo "PASS: Orca spoke every cross and every reply"
