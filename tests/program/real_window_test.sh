#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built program as a person would: on a virtual X display with a window manager, it
# clicks the menu and a board with the mouse, reads the marks off a screenshot, and closes the
# windows with the close box. Usage: real_window_test.sh PATH/TO/kvarnely
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11_session.sh"

take_binary 1 PATH/TO/kvarnely "$@"
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '

blue='#0000FF'
navy='#000080'

require_tools Xvfb openbox wmctrl xdotool xprop import convert

expect_size() {
    local id=$1 expected=$2 size
    size=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: //p')
    [ "$size" = "$expected" ] || fail "window $id is $size, not $expected"
    echo "   client area $size"
}

# Writes the inside of cell $2 (within its sunken frame) of screenshot $1 in format $3.
cell_pixels() {
    local cell=$2 x y
    x=$((8 + 40 * (cell / 3) + 2))
    y=$((8 + 40 * (cell % 3) + 2))
    convert "$1" -crop "29x29+$x+$y" +repage -alpha off "$3:-"
}

# Counts pure blue pixels inside cell $2 of screenshot $1.
blue_in_cell() {
    cell_pixels "$1" "$2" txt | grep -c "$blue " || true
}

# Counts the pixels of either mark colour (blue or navy) inside cell $2 of screenshot $1.
marks_in_cell() {
    cell_pixels "$1" "$2" txt | grep -c -e "$blue " -e "$navy " || true
}

# Prints the cells of board $1 that hold a mark, one a line.
marked_cells() {
    local cell
    import -window "$1" "png:$work/marks.png"
    for cell in 0 1 2 3 4 5 6 7 8; do
        [ "$(marks_in_cell "$work/marks.png" "$cell")" -gt 0 ] && echo "$cell"
    done
    return 0
}

# Case 1: a Specialist game, one move each, ended with the board's close box.
play_specialist() {
    step "menu: found by its title, clicking Специалист"
    start_program
    local menu board shot="$work/board.png" ok=''
    menu=$(find_menu)
    wait_still "$menu"
    expect_size "$menu" 447x142
    # Window managers group the windows under the menu entry by its StartupWMClass.
    local class entry_class
    class=$(xprop -id "$menu" WM_CLASS | sed -n 's/^[^=]*= "[^"]*", "\(.*\)"$/\1/p')
    entry_class=$(sed -n 's/^StartupWMClass=//p' \
        "$(dirname "${BASH_SOURCE[0]}")/../../assets/kvarnely.desktop")
    [ "$class" = "$entry_class" ] || fail "WM_CLASS class $class, the menu entry's $entry_class"
    echo "   WM_CLASS class $class, as the menu entry says"
    click "$menu" $((96 + 97 / 2)) $((8 + 41 / 2))

    step "board: replaces the menu, clicking cell 0"
    board=$(find_other_window "$menu")
    wait_still "$board"
    expect_size "$board" 520x132
    local title
    title=$(xprop -id "$board" _NET_WM_NAME | sed -n 's/^[^=]*= //p')
    [ "$title" = '" "' ] || fail "the board's title is $title, not a single blank"
    echo "   title a single blank"
    click "$board" $((8 + 33 / 2)) $((8 + 33 / 2))

    step "board: cross in cell 0, the computer's nought in cell 4, cell 8 empty"
    local c0=0 c4=0 c8=0
    for _ in $(rounds 0.2); do
        sleep 0.2
        import -window "$board" "png:$shot"
        c0=$(blue_in_cell "$shot" 0)
        c4=$(blue_in_cell "$shot" 4)
        c8=$(blue_in_cell "$shot" 8)
        if [ "$c0" -gt 0 ] && [ "$c4" -gt 0 ]; then
            ok=yes
            break
        fi
    done
    echo "   blue pixels: cell 0 $c0, cell 4 $c4, cell 8 $c8"
    [ -n "$ok" ] || fail "no mark in cell 0 or cell 4 after the click"
    [ "$c8" -eq 0 ] || fail "cell 8 has blue pixels though nobody played there"
    [ "$(cell_pixels "$shot" 0 rgb | md5sum)" != "$(cell_pixels "$shot" 4 rgb | md5sum)" ] ||
        fail "cell 0 and cell 4 show the same picture: the computer's mark is not a nought"

    step "board: close box"
    wmctrl -i -c "$board"
    expect_exit
}

# Case 2: the menu's close box ends the program.
close_menu() {
    step "menu: close box"
    start_program
    local menu
    menu=$(find_menu)
    wait_still "$menu"
    wmctrl -i -c "$menu"
    expect_exit
}

# Case 3: a Novice game to its end: the judge's message box, OK, the menu again, and "Выход"
# ends the program at once.
play_to_the_end() {
    step "menu: clicking Новичок"
    start_program
    local menu board box='' marked count move cell
    board=$(open_board $((8 + 73 / 2)) $((8 + 41 / 2)))

    step "board: playing the first empty cell each turn until the game is over"
    for move in 1 2 3 4 5; do
        marked=$(marked_cells "$board")
        count=$(grep -c . <<<"$marked" || true)
        for cell in 0 1 2 3 4 5 6 7 8; do
            grep -qx "$cell" <<<"$marked" || break
        done
        echo "   move $move: cell $cell ($count cells marked before it)"
        click "$board" $((8 + 40 * (cell / 3) + 16)) $((8 + 40 * (cell % 3) + 16))
        # Either the computer answers or the game is over.
        for _ in $(rounds 0.1); do
            running "$app_pid" || fail "the program ended during the game"
            box=$(dialog_of "$board")
            [ -n "$box" ] && break 2
            shown "$board" || break 2
            [ "$(marked_cells "$board" | grep -c .)" -ge $((count + 2)) ] && break
            sleep 0.1
        done
    done

    if [ -n "$box" ]; then
        [ "$(grep -c . <<<"$box")" -eq 1 ] || fail "more than one message box at the game's end"
        echo "   message box shown over the board"
        step "message box: Return presses OK; the board closes and the menu comes back"
        xdotool windowfocus --sync "$box" key Return
    elif shown "$board"; then
        fail "the game was not over after five moves"
    else
        # Novice ends a full board with no winner without a word.
        echo "   the board filled up with no winner and closed without a message box"
    fi
    menu=$(find_menu)
    for _ in $(rounds 0.1); do
        [ -z "$(other_windows "$menu")" ] && break
        sleep 0.1
    done
    [ -z "$(other_windows "$menu")" ] || fail "windows besides the menu are still shown"
    sleep 1
    running "$app_pid" || fail "the program ended after the game"
    echo "   menu shown alone, the program still runs"

    step "menu: clicking Выход"
    wait_still "$menu"
    click "$menu" $((344 + 97 / 2)) $((8 + 41 / 2))
    expect_exit
}

# Case 4: two clicks on two cells within a millisecond, as a tool clicks: the X server reports
# the first release at the second cell, and both still play. The generator starts the same in
# every run, so the computer answers in cells 3 and 2.
quick_pair() {
    step "menu: clicking Новичок"
    start_program
    local board shot="$work/pair.png" cell crosses='' blues
    board=$(open_board $((8 + 73 / 2)) $((8 + 41 / 2)))

    step "board: cells 0 and 8 clicked within a millisecond; crosses in both"
    xdotool mousemove --window "$board" $((8 + 16)) $((8 + 16)) mousedown 1 mouseup 1 \
        mousemove --window "$board" $((8 + 80 + 16)) $((8 + 80 + 16)) mousedown 1 mouseup 1
    for _ in $(rounds 0.1); do
        sleep 0.1
        import -window "$board" "png:$shot"
        crosses=''
        for cell in 0 8; do
            # A cross has about 240 blue pixels inside its cell, a nought about 100.
            blues=$(blue_in_cell "$shot" "$cell")
            [ "$blues" -gt 180 ] && crosses="$crosses $cell"
        done
        [ "$crosses" = ' 0 8' ] && break
    done
    if [ "$crosses" != ' 0 8' ]; then
        local counts=''
        for cell in 0 1 2 3 4 5 6 7 8; do
            counts="$counts $(blue_in_cell "$shot" "$cell")"
        done
        fail "crosses only in cells:${crosses:- none}; a click was lost (blue pixels by cell:$counts)"
    fi
    echo "   crosses in cells 0 and 8"

    step "board: close box"
    wmctrl -i -c "$board"
    expect_exit
}

# Case 0: with no display to open, one clear line and a failure status, not an abort.
no_display() {
    step "no display: one line on stderr, status 1"
    local status=0 output
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        ASAN_OPTIONS=detect_leaks=0 "$binary" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status without a display, expected 1"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "expected one line, got: $output"
    echo "   $output"
}

no_display
start_display 1280x1024x24
echo "display $DISPLAY, program $binary"
play_specialist
close_menu
play_to_the_end
quick_pair
echo "PASS: real windows"
