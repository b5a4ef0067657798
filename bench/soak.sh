#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory over many whole games, played as by someone who never quits: GAMES (10000 unless set)
# games through the real windows and message box on the offscreen platform, then GAMES/10 through
# the real program on a virtual X display with a window manager, clicked with xdotool. Each part
# prints resident memory every tenth of its games, with heap in use (the real program: its
# anonymous memory), and the growth from its twentieth game in percent.
# Usage: soak.sh PATH/TO/kvarnely_soak PATH/TO/kvarnely
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../scripts/x11_session.sh
source "$here/../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../scripts/x11_game.sh
source "$here/../scripts/x11_game.sh"

take_binary 2 'PATH/TO/kvarnely_soak PATH/TO/kvarnely' "$@"
soak_binary=$1
[ -x "$2" ] || take_binary 0 'PATH/TO/kvarnely_soak PATH/TO/kvarnely'
binary=$2
games=${GAMES:-10000}
fail_prefix='soak: '
log_header='--- program output ---'

require_tools Xvfb openbox wmctrl xdotool

# The offscreen platform says so whenever a window is raised.
QT_QPA_PLATFORM=offscreen "$soak_binary" "$games" 2>&1 |
    { grep -v -e 'does not support' -e '^QStandardPaths' || true; }

# Field $2 of /proc/$app_pid/$1 in KiB.
kib() {
    sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$app_pid/$1"
}

report() {
    local game=$1 rss anon
    rss=$(kib status VmRSS)
    anon=$(kib smaps_rollup Anonymous)
    if [ "$game" -eq "$baseline" ]; then
        baseline_rss=$rss
        baseline_anon=$anon
    fi
    awk -v g="$game" -v r="$rss" -v a="$anon" -v r0="$baseline_rss" -v a0="$baseline_anon" \
        'BEGIN { printf "%8d %10d %10d %11.2f%% %11.2f%%\n", g, r, a, 100 * (r - r0) / r0,
                 100 * (a - a0) / a0 }'
}

# Whether $1 is still shown, $2 seconds at most.
wait_gone() {
    local id=$1
    for _ in $(seq 200); do
        observe
        [ "$menu" != "$id" ] && [ "$board" != "$id" ] && return 0
        sleep 0.01
    done
    fail "window $id stays after its click"
}

real_games=$((games / 10))
[ "$real_games" -ge 1 ] || real_games=1
baseline=$((real_games / 20))
[ "$baseline" -ge 1 ] || baseline=1
every=$((real_games / 10))
[ "$every" -ge 1 ] || every=1
baseline_rss=0
baseline_anon=0
levels=(Form1 Form2 Form4)
RANDOM=7

start_display 1280x1024x24
start_program
find_menu >/dev/null
echo "$real_games games through the real program under Xvfb and openbox; growth from game $baseline"
printf "%8s %10s %10s %12s %12s\n" game "RSS KiB" "anon KiB" "RSS growth" "anon growth"
played=0
playing=''
order=()
next=0
while [ "$played" -lt "$real_games" ]; do
    running "$app_pid" || fail "the program ended during game $((played + 1))"
    observe
    if [ -n "$box" ]; then
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        sleep 0.01
    elif [ -n "$board" ]; then
        if [ "$board" != "$playing" ]; then
            playing=$board
            order=(0 1 2 3 4 5 6 7 8)
            for i in 8 7 6 5 4 3 2 1; do
                j=$((RANDOM % (i + 1)))
                t=${order[i]} order[i]=${order[j]} order[j]=$t
            done
            next=0
        fi
        if [ "$next" -lt 9 ]; then
            cell=${order[$next]}
            next=$((next + 1))
            tap "$board" "$(cell_x "$cell")" "$(cell_y "$cell")"
        fi
        sleep 0.01
    elif [ -n "$menu" ]; then
        if [ -n "$playing" ]; then
            playing=''
            played=$((played + 1))
            if [ "$played" -eq "$baseline" ] || [ $((played % every)) -eq 0 ]; then
                report "$played"
            fi
        fi
        if [ "$played" -lt "$real_games" ]; then
            click_level "${levels[$((played % 3))]}"
            wait_gone "$menu"
        fi
    else
        sleep 0.01
    fi
done
observe
wmctrl -i -c "$menu"
for _ in $(seq 100); do
    running "$app_pid" || break
    sleep 0.1
done
running "$app_pid" && fail "the program still runs after its menu's close box"
app_pid=''
