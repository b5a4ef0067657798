#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the Windows program as a person would, under Wine on a virtual X display: it clicks the
# menu, the cells and the close boxes with the mouse, reads the marks off screenshots and asks
# Windows (window_probe.exe) for the windows' client sizes and the message box's text, and
# listens through it as a screen reader would to what a move tells.
# Usage: real_window_test.sh PATH/TO/kvarnely.exe PATH/TO/window_probe.exe
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/win32_session.sh
source "$here/win32_session.sh"

if [ $# -ne 2 ] || [ ! -f "$1" ] || [ ! -f "$2" ]; then
    echo "usage: $0 PATH/TO/kvarnely.exe PATH/TO/window_probe.exe" >&2
    exit 2
fi
binary=$1
reader=$2
reader_pid=''
require_tools Xvfb openbox wmctrl xdotool import convert wine wineserver wineboot

# Client sizes as on Linux: the menu, then the boards behind Новичок, Специалист, Профессионал.
menu_size=447x142
novice_size=526x129
specialist_size=520x132
professional_size=538x131

expect_size() {
    local size
    size="$(field "$1" 6)x$(field "$1" 7)"
    [ "$size" = "$2" ] || fail "the client area of '$(field "$1" 8)' is $size, not $2"
    echo "   client area $size"
}

# The menu's buttons from left to right: Новичок, Специалист, Профессионал, Выход.
menu_button_x=(44 144 268 392)
menu_button_y=28

# Clicks menu button $1 (0-3) of the menu of probe line $2 and prints the board that replaces
# it, once the menu is gone.
open_board() {
    click_client "$2" "${menu_button_x[$1]}" "$menu_button_y"
    local line
    line=$(board_line)
    wait_hidden "$2" "the menu is still shown beside the board"
    echo "$line"
}

cell_x() { echo $((8 + 40 * ($1 / 3) + 16)); }
cell_y() { echo $((8 + 40 * ($1 % 3) + 16)); }

# Plays board $1 to its end, each turn the first empty cell: prints "box TEXT" with the text of
# the message box the game ended with (left open), or "silent" if the board closed without one.
# The player's and the computer's marks must each look the same in every cell.
play_to_the_end() {
    local board=$1 handle marks before count cell move box='' cross='' nought='' i
    handle=$(field "$board" 1)
    mapfile -t before < <(board_marks "$board")
    for move in 1 2 3 4 5; do
        count=0
        cell=''
        for i in 0 1 2 3 4 5 6 7 8; do
            if [ "${before[$i]}" = - ]; then
                [ -n "$cell" ] || cell=$i
            else
                count=$((count + 1))
            fi
        done
        echo "   move $move: cell $cell ($count cells marked before it)" >&2
        click_client "$board" "$(cell_x "$cell")" "$(cell_y "$cell")"
        for _ in $(rounds 0.1); do
            box=$(message_box_now "$handle")
            [ -n "$box" ] && break
            shown_handle "$handle" || break
            mapfile -t marks < <(board_marks "$board")
            [ "$(grep -vcx -- - < <(printf '%s\n' "${marks[@]}"))" -ge $((count + 2)) ] && break
            sleep 0.1
        done
        if [ -n "$box" ]; then
            # The last mark is on the board under the message.
            mapfile -t marks < <(board_marks "$board")
        elif ! shown_handle "$handle"; then
            echo silent
            return 0
        fi
        [ "${marks[$cell]}" != - ] || fail "no mark in cell $cell after it was clicked"
        cross=${cross:-${marks[$cell]}}
        [ "${marks[$cell]}" = "$cross" ] || fail "the cross in cell $cell looks unlike the first"
        for i in 0 1 2 3 4 5 6 7 8; do
            if [ "${before[$i]}" = - ] && [ "$i" != "$cell" ] && [ "${marks[$i]}" != - ]; then
                nought=${nought:-${marks[$i]}}
                [ "${marks[$i]}" = "$nought" ] ||
                    fail "the nought in cell $i looks unlike the first"
                [ "$nought" != "$cross" ] || fail "the computer's mark looks like the cross"
            fi
        done
        before=("${marks[@]}")
        if [ -n "$box" ]; then
            echo "box $(field "$box" 9- | tr '\t' '\n' | grep -vx -e OK -e '' | head -n 1)"
            return 0
        fi
    done
    fail "the game was not over after five moves"
}

# Answers the message box over board $1 with Return and waits for the menu to come back alone.
back_to_the_menu() {
    local board=$1 box menu
    box=$(message_box_of "$(field "$board" 1)")
    press_return "$box"
    menu=$(window_line "$menu_title")
    wait_hidden "$board" "the board is still shown beside the menu"
    echo "$menu"
}

expect_message() {
    case $1 in
        "box Вы победили!" | "box Вы проиграли!" | "box Ничья") echo "   message box: ${1#box }" ;;
        silent) [ "$2" = novice ] || fail "the game ended without a message box"
            echo "   the board filled up with no winner and closed without a message box" ;;
        *) fail "the game ended with an unexpected message: $1" ;;
    esac
}

# Case 1: the menu, a whole Specialist game to its message box and back, a whole Novice game,
# and "Выход".
specialist_then_novice() {
    step "menu: its client area and buttons"
    start_exe
    local menu board result
    menu=$(window_line "$menu_title")
    expect_size "$menu" "$menu_size"
    local caption
    for caption in Новичок Специалист Профессионал Выход; do
        field "$menu" 9- | tr '\t' '\n' | grep -qx "$caption" ||
            fail "no control captioned $caption on the menu: $(field "$menu" 9- | tr '\t' ' ')"
    done
    echo "   controls captioned Новичок, Специалист, Профессионал, Выход"
    # The door of the exit icon is olive, a colour nothing else on the menu has.
    local door
    client_shot "$menu" "$work/menu.png"
    door=$(convert "$work/menu.png" -crop 97x20+344+8 +repage -alpha off txt:- |
        grep -c '#808000' || true)
    [ "$door" -gt 0 ] || fail "no door icon in the upper half of Выход"
    echo "   Выход shows its door icon above the caption ($door olive pixels)"

    step "Специалист: the board replaces the menu"
    board=$(open_board 1 "$menu")
    expect_size "$board" "$specialist_size"
    [ "$(board_marks "$board" | grep -cx -- -)" -eq 9 ] || fail "the new board is not empty"
    step "Специалист: playing the first empty cell each turn to the end"
    result=$(play_to_the_end "$board")
    expect_message "$result" specialist
    [ "$result" != silent ] || fail "the Specialist board closed without a message box"
    step "message box: Return presses OK; the board closes and the menu comes back"
    menu=$(back_to_the_menu "$board")
    sleep 1
    running "$app_pid" || fail "the program ended after the game"
    echo "   menu shown alone, the program still runs"

    step "Новичок: a whole game"
    board=$(open_board 0 "$menu")
    expect_size "$board" "$novice_size"
    result=$(play_to_the_end "$board")
    expect_message "$result" novice
    if [ "$result" = silent ]; then
        menu=$(window_line "$menu_title")
    else
        menu=$(back_to_the_menu "$board")
    fi

    step "menu: Выход"
    click_client "$menu" "${menu_button_x[3]}" "$menu_button_y"
    expect_exit
}

# Case 2: the Professional opens in the centre before the player's first move; the board's
# close box ends the program.
professional_opening() {
    step "Профессионал: the board opens with a nought in the centre"
    start_exe
    local menu board marks i
    menu=$(window_line "$menu_title")
    board=$(open_board 2 "$menu")
    expect_size "$board" "$professional_size"
    for _ in $(rounds 0.1); do
        mapfile -t marks < <(board_marks "$board")
        [ "${marks[4]}" != - ] && break
        sleep 0.1
    done
    for i in 0 1 2 3 5 6 7 8; do
        [ "${marks[$i]}" = - ] || fail "cell $i holds a mark before the first move"
    done
    [ "${marks[4]}" != - ] || fail "no nought in the centre"
    echo "   a mark in cell 4 only"
    click_client "$board" "$(cell_x 0)" "$(cell_y 0)"
    for _ in $(rounds 0.1); do
        mapfile -t marks < <(board_marks "$board")
        [ "${marks[0]}" != - ] && break
        sleep 0.1
    done
    [ "${marks[0]}" != - ] || fail "no cross in cell 0 after the click"
    [ "${marks[0]}" != "${marks[4]}" ] || fail "the centre's mark looks like the player's cross"
    echo "   the cross in cell 0 looks unlike the centre's nought"

    step "board: close box"
    close_box "$board"
    expect_exit
}

# Case 3: the menu's close box ends the program.
close_menu() {
    step "menu: close box"
    start_exe
    local menu
    menu=$(window_line "$menu_title")
    close_box "$menu"
    expect_exit
}

# Starts the probe listening to what the program tells a screen reader, for $1 seconds at the
# most, into $work/heard.txt.
start_listening() {
    wine "$reader" watch "$1" >"$work/heard.txt" 2>/dev/null &
    reader_pid=$!
    for _ in $(rounds 0.1); do
        grep -qx ready "$work/heard.txt" && break
        sleep 0.1
    done
    grep -qx ready "$work/heard.txt" || fail "the probe did not start listening"
}

# Stops the probe and sets heard to all it heard.
stop_listening() {
    heard=$(cat "$work/heard.txt")
    kill "$reader_pid" 2>/dev/null || true
    wait "$reader_pid" 2>/dev/null || true
    reader_pid=''
}

# Case 4: a screen reader hears the board by its level, the cell just played by its new name
# and the computer's reply as it comes, wherever the focus is.
screen_reader() {
    step "screen reader: the board's name"
    start_exe
    local menu board names heard said reply
    menu=$(window_line "$menu_title")
    board=$(open_board 2 "$menu")
    names=$(wine "$reader" name "$(field "$board" 1)" 2>/dev/null) ||
        fail "no accessible objects for the board: $names"
    if ! grep -qx $'window\tПрофессионал' <<<"$names" ||
        ! grep -qx $'client\tПрофессионал' <<<"$names"; then
        fail "the board is not named by its level: $(tr '\n' ' ' <<<"$names")"
    fi
    echo "   window and client area both named Профессионал (the caption is blank)"

    step "screen reader: a click on cell 0"
    start_listening 30
    click_client "$board" "$(cell_x 0)" "$(cell_y 0)"
    for _ in $(rounds 0.1); do
        said=$(awk -F '\t' '$1 == "live" || $1 == "alert" { print $4; exit }' "$work/heard.txt")
        [ -n "$said" ] && break
        sleep 0.1
    done
    stop_listening
    awk -F '\t' '$1 == "name" && $3 == "KvarnelyCell" && $4 == "верхний левый: крестик"' \
        <<<"$heard" | grep -q . || fail "cell 0's new name was not told: $heard"
    echo "   cell 0 renamed «верхний левый: крестик»"
    [[ $said == "верхний левый: крестик, "*": нолик" ]] ||
        fail "the move announced is not the cross, then a nought: $heard"
    reply=${said#"верхний левый: крестик, "}
    awk -F '\t' -v r="$reply" '$1 == "name" && $3 == "KvarnelyCell" && $4 == r' <<<"$heard" |
        grep -q . || fail "the reply «$reply» names no cell that was renamed: $heard"
    echo "   the move announced: «$said», the reply the name its cell was given"

    step "screen reader: the taken cell is unavailable; a press plays a free one"
    local state free=нижний
    state=$(wine "$reader" press "$(field "$board" 1)" "верхний левый: крестик" 2>/dev/null) || true
    [ "$state" = unavailable ] || fail "the taken cell 0 is not unavailable: «$state»"
    [ "$reply" = "нижний правый: нолик" ] && free=верхний
    state=$(wine "$reader" press "$(field "$board" 1)" "$free правый: пусто" 2>/dev/null) ||
        fail "the free cell «$free правый» could not be pressed: «$state»"
    [ "$state" = available ] || fail "the free cell «$free правый» is not available: «$state»"
    for _ in $(rounds 0.1); do
        board_line | grep -qF "$free правый: крестик" && break
        sleep 0.1
    done
    board_line | grep -qF "$free правый: крестик" ||
        fail "the press on «$free правый» placed no cross: $(board_line)"
    echo "   cell 0 unavailable; the press on «$free правый» crossed it"

    close_box "$board"
    expect_exit
}

# Case 5: the judge's message is heard once, with the move that ended the game, and only once
# its box is there (a screen reader silences what it was saying as a box comes to the front);
# the box is a plain dialog to a reader, its caption and OK, the text it shows hidden from them.
screen_reader_message() {
    step "screen reader: the judge's message"
    start_exe
    local menu board box heard result text said made
    menu=$(window_line "$menu_title")
    start_listening 120
    board=$(open_board 1 "$menu")
    result=$(play_to_the_end "$board")
    expect_message "$result" specialist
    text=${result#box }
    box=$(message_box_of "$(field "$board" 1)")
    for _ in $(rounds 0.1); do
        said=$(awk -F '\t' -v m="$text" '$1 == "live" && index($4, m)' "$work/heard.txt")
        [ -n "$said" ] && break
        sleep 0.1
    done
    stop_listening
    [ "$(grep -c . <<<"$said")" -eq 1 ] || fail "the message was not told once: $heard"
    [[ $(field "$said" 4) == *": крестик"*". $text" ]] ||
        fail "the message came without the move: $said"
    made=$(awk -F '\t' -v b="$(field "$box" 1)" '$1 == "created" && $2 == b { print $5 }' \
        <<<"$heard")
    [ -n "$made" ] || fail "the box's making was not told: $heard"
    [ "$(field "$said" 5)" -ge "$made" ] || fail "the message was told before its box: $heard"
    echo "   heard once, once the box was there: «$(field "$said" 4)»"
    local controls
    controls=$(wine "$reader" controls "$(field "$box" 1)" 2>/dev/null)
    grep -q $'^shown\t.*\tOK$' <<<"$controls" || fail "the box's OK is not read: $controls"
    ! grep -v $'^hidden\t' <<<"$controls" | grep -qF "$text" ||
        fail "a reader reads the message again in its box: $controls"
    grep -q $'^hidden\t.*'"$text" <<<"$controls" || fail "the box shows no hidden text: $controls"
    echo "   the box reads as its OK alone, the text it shows hidden from readers"
    menu=$(back_to_the_menu "$board")
    close_box "$menu"
    expect_exit
}

start_wine_session "$2"
stop_reader() {
    if [ -n "$reader_pid" ]; then
        kill "$reader_pid" 2>/dev/null || true
    fi
}
trap 'stop_reader; wine_stop; cleanup' EXIT
echo "display $DISPLAY, program $binary"
specialist_then_novice
professional_opening
close_menu
screen_reader
screen_reader_message
echo "PASS: real windows under Wine"
