#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built program without a mouse, on a virtual X display with a window manager: every
# level to its end by keys alone, the cells read back through AT-SPI as a screen reader reads
# them, and windows minimised by the window manager coming back.
# Run it inside scripts/a11y_session.sh, which gives it the buses a screen reader needs.
# Usage: keyboard_test.sh PATH/TO/kvarnely
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"

take_binary 1 PATH/TO/kvarnely "$@"
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
reader=(/usr/bin/python3 "$here/read_cells.py")

require_tools Xvfb openbox wmctrl xdotool xprop import convert /usr/bin/python3

# Prints the cells of board $1 that show a mark (blue or navy pixels inside the frame).
marked_cells() {
    local cell x y
    import -window "$1" "png:$work/marks.png"
    for cell in 0 1 2 3 4 5 6 7 8; do
        x=$((8 + 40 * (cell / 3) + 2))
        y=$((8 + 40 * (cell % 3) + 2))
        [ "$(convert "$work/marks.png" -crop "29x29+$x+$y" +repage -alpha off txt:- |
            grep -c -e '#0000FF ' -e '#000080 ' || true)" -gt 0 ] && echo "$cell"
    done
    return 0
}

# Case 1: from the menu, where "Выход" has the focus, $1 Tabs and Return open a level, which is
# played to its end with Tab to the first free cell and Space or Return in turn; Return closes
# the judge's message.
play_level_by_keys() {
    local tabs=$1 name=$2 menu board box='' focus=0 move marked count cell key others
    step "$name: Tab x$tabs, Return on the menu"
    menu=$(find_menu)
    wait_still "$menu"
    wait_focused "$menu"
    for _ in $(seq "$tabs"); do
        keys Tab
    done
    keys Return
    board=$(find_other_window "$menu")
    wait_still "$board"
    wait_focused "$board"
    others=$(marked_cells "$board" | grep -vx 4 || true)
    [ -z "$others" ] || fail "marks before the first move (or the focus drawn in a mark's colour)"

    for move in 1 2 3 4 5; do
        marked=$(marked_cells "$board")
        count=$(grep -c . <<<"$marked" || true)
        for cell in 0 1 2 3 4 5 6 7 8; do
            grep -qx "$cell" <<<"$marked" || break
        done
        while [ "$focus" -ne "$cell" ]; do
            keys Tab
            focus=$(((focus + 1) % 9))
        done
        key=space
        [ $((move % 2)) -eq 0 ] && key=Return
        echo "   move $move: Tab to cell $cell, $key"
        keys "$key"
        for _ in $(rounds 0.1); do
            running "$app_pid" || fail "the program ended during the game"
            box=$(dialog_of "$board")
            [ -n "$box" ] && break 2
            shown "$board" || break 2
            [ "$(marked_cells "$board" | grep -c .)" -ge $((count + 2)) ] && break
            sleep 0.1
        done
        grep -qx "$cell" <<<"$(marked_cells "$board")" || fail "no cross in cell $cell"
    done

    if [ -n "$box" ]; then
        echo "   message box shown; Return"
        wait_focused "$box"
        keys Return
    elif shown "$board"; then
        fail "the game was not over after five moves"
    else
        echo "   the board filled up and closed without a message"
    fi
    menu=$(find_menu)
    for _ in $(rounds 0.1); do
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -c .)" -eq 1 ] && break
        sleep 0.1
    done
    echo "   back on the menu"
}

play_by_keys() {
    start_program
    play_level_by_keys 1 Специалист
    play_level_by_keys 2 Профессионал
    play_level_by_keys 3 Новичок
    step "menu: Return on Выход ends the program"
    wait_focused "$(find_menu)"
    keys Return
    expect_exit
}

# Prints what a screen reader is given of the program, waiting until the line $1 is among it.
# The program joins the accessibility bus a moment after its window shows, later under load.
read_until() {
    local seen='' started=$SECONDS
    while [ $((SECONDS - started)) -lt 30 ]; do
        seen=$("${reader[@]}" "$app_pid" 2>"$work/reader.log" || true)
        grep -qxF -- "$1" <<<"$seen" && printf '%s\n' "$seen" && return 0
        sleep 0.2
    done
    printf '%s\n' "$seen" >&2
    cat "$work/reader.log" >&2
    fail "a screen reader is not given: $1"
}

# Case 2: what a screen reader hears of the menu and a Specialist board, before and after a move.
read_by_screen_reader() {
    step "screen reader: the menu"
    start_program
    local menu board seen cells
    menu=$(find_menu)
    wait_focused "$menu"
    seen=$(read_until 'window frame|Программа "Кварнелы"|enabled,showing')
    grep -qxF 'push button|Выход|focusable,focused,enabled,showing' <<<"$seen" ||
        fail "Выход is not read as the focused button"
    grep -qxF 'label|Tovrian - the best coin exchange site, www.tovrian.example|focusable,enabled,showing' \
        <<<"$seen" || fail "the banner is not read as one focusable text"

    step "screen reader: the Specialist board, named by its level, nine empty cells"
    keys Tab Return
    board=$(find_other_window "$menu")
    wait_focused "$board"
    seen=$(read_until 'push button|верхний левый: пусто|focusable,focused,enabled,showing')
    grep -qxF 'window frame|Специалист|enabled,showing' <<<"$seen" ||
        fail "the board is not named Специалист"
    cells=$(grep -c '^push button|.*: пусто|' <<<"$seen" || true)
    [ "$cells" -eq 9 ] || fail "$cells empty cells read, not 9"
    [ "$(grep -c '^label|' <<<"$seen")" -eq 1 ] || fail "more than the banner read as text"

    step "screen reader: Space; the cross and the computer's nought are heard"
    keys space
    seen=$(read_until 'push button|центр: нолик|focusable,showing')
    grep -qxF 'push button|верхний левый: крестик|focusable,focused,showing' <<<"$seen" ||
        fail "cell 0 is not read as a focused cross that takes no more clicks"
    [ "$(grep -c '^push button|.*: пусто|focusable,enabled,showing$' <<<"$seen")" -eq 7 ] ||
        fail "the other seven cells are not read as empty"
    grep -q '^label|0|' <<<"$seen" && fail "the hidden move label is read"
    printf '%s\n' "$seen" | sed 's/^/   /'
    stop_program
}

# Waits until window $1 is shown and not minimised, within 5 seconds.
expect_back() {
    local state
    for _ in $(rounds 0.1); do
        state=$(xprop -id "$1" _NET_WM_STATE WM_STATE 2>/dev/null || true)
        if shown "$1" && ! grep -q '_NET_WM_STATE_HIDDEN' <<<"$state" &&
            grep -q 'window state: Normal' <<<"$state"; then
            echo "   shown again, not minimised"
            return 0
        fi
        sleep 0.1
    done
    fail "window $1 stays minimised: $state"
}

# Case 3: openbox offers a minimise button even on tool windows; a minimised window comes back,
# and still takes keys.
minimise() {
    step "minimise: the menu"
    start_program
    local menu board
    menu=$(find_menu)
    wait_still "$menu"
    xdotool windowminimize "$menu"
    expect_back "$menu"

    step "minimise: a board, then a key plays on it"
    wait_focused "$menu"
    keys Tab Tab Tab Return
    board=$(find_other_window "$menu")
    wait_still "$board"
    xdotool windowminimize "$board"
    expect_back "$board"
    wait_focused "$board"
    keys space
    for _ in $(rounds 0.1); do
        grep -qx 0 <<<"$(marked_cells "$board")" && break
        sleep 0.1
    done
    grep -qx 0 <<<"$(marked_cells "$board")" || fail "Space on the board placed no cross"
    echo "   Space placed the cross"
    wmctrl -i -c "$board"
    expect_exit
}

start_display 1280x1024x24
echo "display $DISPLAY, program $binary"
play_by_keys
read_by_screen_reader
minimise
echo "PASS: keyboard, screen reader, minimise"
