#!/usr/bin/env bash
# Measures the CPU time the program spends while a window stands idle with its banner running:
# the menu, then each board (reached from the menu with the mouse, the program started anew for
# each). Prints one line per window: CPU seconds of the program over the idle time and the share
# of one core, with the X server's CPU seconds beside it, as the banner's repaints cost there too.
# Usage: idle_cpu.sh PATH/TO/kvarnely   (IDLE_SECONDS, 30 unless set, is the time per window)
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 PATH/TO/kvarnely" >&2
    exit 2
fi
binary=$1
idle_seconds=${IDLE_SECONDS:-30}
ticks_per_second=$(getconf CLK_TCK)

menu_title='Программа "Кварнелы"'

for tool in Xvfb openbox wmctrl xdotool; do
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
    echo "idle_cpu: $*" >&2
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

# User plus system time of process $1 in clock ticks. The name in the second field may hold
# blanks, so the fields are counted from its closing parenthesis.
cpu_ticks() {
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# Idles on the window that is open now and prints its line of the table.
measure() {
    local name=$1 app_before app_after x_before x_after
    # Start-up and the first paints are not idle time.
    sleep 2
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before the $name was measured"
    app_before=$(cpu_ticks "$app_pid")
    x_before=$(cpu_ticks "$xvfb_pid")
    sleep "$idle_seconds"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended while the $name was measured"
    app_after=$(cpu_ticks "$app_pid")
    x_after=$(cpu_ticks "$xvfb_pid")
    awk -v name="$name" -v app=$((app_after - app_before)) -v x=$((x_after - x_before)) \
        -v hz="$ticks_per_second" -v t="$idle_seconds" 'BEGIN {
            printf "%-14s %11.2f %13.2f %% %15.2f\n", name, app / hz, 100 * app / hz / t, x / hz
        }'
}

# Opens the board behind the menu button at ($1, $2) and measures it as $3.
measure_board() {
    start_program
    local menu board
    menu=$(find_menu)
    wait_still "$menu"
    xdotool mousemove --window "$menu" "$1" "$2" click 1
    board=$(find_other_window "$menu")
    wait_still "$board"
    # The pointer off the window, as for someone who looks away from the game.
    xdotool mousemove 0 0
    measure "$3"
    stop_program
}

start_display
xdotool mousemove 0 0

echo "Idle CPU over ${idle_seconds} s per window (clock ticks: ${ticks_per_second}/s)"
printf "%-14s %11s %15s %15s\n" window "CPU seconds" "% of one core" "X server CPU s"

start_program
wait_still "$(find_menu)"
measure menu
stop_program

measure_board $((8 + 73 / 2)) 28 Novice
measure_board $((96 + 97 / 2)) 28 Specialist
measure_board $((208 + 121 / 2)) 28 Professional
