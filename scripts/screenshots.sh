#!/usr/bin/env bash
# Takes PNG pictures of the menu and the three boards, title bar and frame included, on a virtual
# X display with a window manager. Each board is reached from the menu with the mouse and shown
# after the player's first move and the computer's answer.
# Usage: screenshots.sh PATH/TO/kvarnely OUTDIR (make screenshots writes into docs/)
set -euo pipefail

if [ $# -ne 2 ] || [ ! -x "$1" ]; then
    echo "usage: $0 PATH/TO/kvarnely OUTDIR" >&2
    exit 2
fi
binary=$1
outdir=$2
mkdir -p "$outdir"

menu_title='Программа "Кварнелы"'

for tool in Xvfb openbox wmctrl xdotool xprop xwininfo import; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/install-deps.sh installs it" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=''
wm_pid=''
app_pid=''

cleanup() {
    local pid
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "screenshots: $*" >&2
    [ -s "$work/app.log" ] && cat "$work/app.log" >&2
    exit 1
}

start_display() {
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display=''
    for _ in $(seq 200); do
        read -r display <"$work/display" 2>/dev/null || true
        [ -n "$display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.05
    done
    [ -n "$display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$display"

    # The window manager draws the title bars.
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

start_program() {
    QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
}

stop_program() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
}

find_menu() {
    timeout 60 xdotool search --sync --onlyvisible --name "^${menu_title}\$" | head -n 1 ||
        fail "no visible window titled $menu_title"
}

# Prints the program's one visible window other than $1, once $1 is no longer shown.
find_other_window() {
    local old=$1 ids
    for _ in $(seq 300); do
        ids=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
        if ! grep -qx "$old" <<<"$ids" && [ "$(grep -c . <<<"$ids")" -eq 1 ]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    fail "no other window of the program became the only one shown"
}

# Waits until the window manager has put the window in its place.
wait_still() {
    local id=$1 previous='' current
    for _ in $(seq 100); do
        current=$(xdotool getwindowgeometry "$id" 2>/dev/null || true)
        [ -n "$current" ] && [ "$current" = "$previous" ] && return 0
        previous=$current
        sleep 0.2
    done
    fail "window $id never stood still"
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Saves window $1 with its frame as $2: the screen cut to the client area widened by the frame's
# extents, as the window manager reports them.
shoot() {
    local id=$1 file=$2 x y w h left right top bottom
    # Openbox does not focus a new utility window by itself; a title bar drawn active reads better.
    timeout 5 xdotool windowactivate --sync "$id" 2>/dev/null || true
    sleep 0.3
    # xwininfo, not xdotool: xdotool 3.20160805 counts the frame's offset twice.
    read -r x y w h < <(xwininfo -id "$id" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *//p' | tr -d ',' || true)
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "png:$file"
    echo "$file: $((w))x$((h)) client area, frame $left/$right/$top/$bottom"
}

# Opens the board behind the menu button at ($1, $2), plays cell 0 and saves the board as $3.
shoot_board() {
    start_program
    local menu board
    menu=$(find_menu)
    wait_still "$menu"
    click "$menu" "$1" "$2"
    board=$(find_other_window "$menu")
    wait_still "$board"
    click "$board" $((8 + 33 / 2)) $((8 + 33 / 2))
    # Mouse away, so the pointer does not stand in the picture; time for the computer's answer.
    xdotool mousemove 0 0
    sleep 1
    shoot "$board" "$3"
    stop_program
}

start_display
# Out of the way of every window.
xdotool mousemove 0 0

start_program
menu=$(find_menu)
wait_still "$menu"
sleep 0.5
shoot "$menu" "$outdir/menu.png"
stop_program

shoot_board $((8 + 73 / 2)) 28 "$outdir/novice.png"
shoot_board $((96 + 97 / 2)) 28 "$outdir/specialist.png"
shoot_board $((208 + 121 / 2)) 28 "$outdir/professional.png"
