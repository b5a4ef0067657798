# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154,SC2016
# (work, menu_title and binary come from scripts/x11_session.sh and the sourcing script; the awk
# programs are meant to stay in single quotes)
# The Windows program under Wine on a virtual X display, for the scripts that drive it with the
# mouse: scripts/x11_session.sh gives the display, scripts/wine_session.sh the prefix, and
# window_probe.exe (run in the same Wine) what Windows knows of the program's windows. Sourced
# under set -euo pipefail; it sources both, says failures and missing tools with "FAIL: " and
# the program's output under a header, and otherwise only defines functions and variables.
#   start_wine_session PROBE   the display, then the prefix inside $work, with the probe;
#   start_exe                  starts $binary under Wine (app_pid is its loader, whose exit
#                              status is the program's);
#   window_line TITLE          waits for the visible window with that title and prints its probe
#                              line (handle, class, owner, client corner and size, title, texts);
#   board_line                 the same for the one window shown besides the menu, the board;
#   wait_hidden LINE WHAT      waits until that window is no longer shown, else fails with WHAT;
#   message_box_of HANDLE      waits for the message box (class #32770) owned by that window;
#   click_client LINE X Y      clicks the window of LINE at (X, Y) of its client area;
#   close_box LINE             clicks its close box, on the caption's right;
#   press_keys LINE KEY...     types the keys in that window (press_return LINE: Return);
#   hold_key LINE KEY SECONDS  holds the key down there that long;
#   board_marks LINE           prints the 9 cells' marks: '-' for empty, else a signature of
#                              the mark's pixels, the same for the same mark;
#   marks_in_picture FILE      the same for a picture of a board's client area (either program).

win32_here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$win32_here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
source "$win32_here/../../scripts/wine_session.sh"
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '

probe=''

start_wine_session() {
    probe=$1
    start_display 1280x1024x24
    trap 'wine_stop; cleanup' EXIT
    wine_start "$work/wine"
}

start_exe() {
    wine "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
}

probe_lines() {
    wine "$probe" 2>/dev/null || true
}

# Field $2 of probe line $1 (1: handle, 2: class, 3: owner, 4-5: client corner, 6-7: client
# size, 8: title, 9 on: texts of the child controls).
field() {
    cut -f "$2" <<<"$1"
}

# Waits until a probe line matches the awk arguments after $1 and prints it; $1 names what is
# awaited, for the failure message.
wait_probe_line() {
    local what=$1 line
    shift
    for _ in $(rounds 0.1); do
        running "$app_pid" || fail "the program ended before $what was shown"
        line=$(probe_lines | awk -F '\t' "$@" | head -n 1)
        [ -n "$line" ] && echo "$line" && return 0
        sleep 0.1
    done
    fail "no $what shown"
}

window_line() {
    wait_probe_line "a window titled '$1'" -v t="$1" '$2 != "#32770" && $8 == t'
}

# Waits for the visible window that is neither the menu nor a message box: the board (whose
# caption is empty) and prints its probe line.
board_line() {
    wait_probe_line "a board" -v m="$menu_title" '$2 != "#32770" && $8 != m'
}

# Whether the window with handle $1 is still shown.
shown_handle() {
    probe_lines | cut -f 1 | grep -qx "$1"
}

# Waits until the window of probe line $1 is no longer shown; fails saying $2 if it stays.
wait_hidden() {
    for _ in $(rounds 0.1); do
        shown_handle "$(field "$1" 1)" || return 0
        sleep 0.1
    done
    fail "$2"
}

message_box_of() {
    wait_probe_line "a message box owned by window $1" -v o="$1" '$2 == "#32770" && $3 == o'
}

# Prints the message box owned by window $1 if there is one now.
message_box_now() {
    probe_lines | awk -F '\t' -v o="$1" '$2 == "#32770" && $3 == o' | head -n 1
}

click_client() {
    xdotool mousemove $(($(field "$1" 4) + $2)) $(($(field "$1" 5) + $3)) click 1
}

# The close box of a tool window stands at the caption's right, the caption just above the
# client area.
close_box() {
    xdotool mousemove $(($(field "$1" 4) + $(field "$1" 6) - 8)) $(($(field "$1" 5) - 10)) \
        click 1
}

# Puts the pointer over the window of probe line $1 and the X input focus on it.
focus_line() {
    local id
    xdotool mousemove $(($(field "$1" 4) + $(field "$1" 6) / 2)) \
        $(($(field "$1" 5) + $(field "$1" 7) / 2))
    id=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    xdotool windowfocus "$id"
}

# Types keys $2... in the window of probe line $1, as a person would.
press_keys() {
    focus_line "$1"
    shift
    xdotool key --delay 30 "$@"
}

press_return() {
    press_keys "$1" Return
}

# Holds key $2 down in the window of probe line $1 for $3 seconds, long enough for the system to
# repeat it.
hold_key() {
    focus_line "$1"
    xdotool keydown "$2"
    sleep "$3"
    xdotool keyup "$2"
}

# Writes the client area of the window of probe line $1 as a PNG picture to $2.
client_shot() {
    import -window root -crop "$(field "$1" 6)x$(field "$1" 7)+$(field "$1" 4)+$(field "$1" 5)" \
        +repage "png:$2"
}

# The cells stand 40 pixels apart down the columns from (8, 8); inside a 2-pixel sunken frame
# each shows its mark in the board's blue or navy. Cell N's signature lists its pixels of those
# colours away from the cell's edges, where the focus rectangle runs (inverting what it covers).
board_marks() {
    client_shot "$1" "$work/cells.png"
    marks_in_picture "$work/cells.png"
}

marks_in_picture() {
    convert "$1" -crop 120x120+8+8 +repage -alpha off txt:- |
        awk -F '[,: ]+' 'NR > 1 {
            x = $1; y = $2; cx = int(x / 40); cy = int(y / 40); ix = x - 40 * cx; iy = y - 40 * cy
            if (ix < 6 || iy < 6 || ix > 26 || iy > 26) next
            cell = 3 * cx + cy
            if (index($0, "#0000FF") || index($0, "#000080")) mark[cell] = mark[cell] " " ix "." iy
        }
        END { for (c = 0; c < 9; c++) print (c in mark) ? mark[c] : "-" }'
}
