# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # work and fail come from scripts/x11_session.sh
# Orca for the scripts that listen to it, in a session that scripts/a11y_session.sh set up and
# with the scratch folder $work and fail of scripts/x11_session.sh. Sourced; it defines:
#   start_orca      starts Orca with fresh settings, speaking into $work/orca.log alone (no
#                   synthesizer is started), and waits until it is up
#   stop_orca       ends it (the caller's EXIT trap should call it)
#   orca_log_tail   shows the end of its log, for a failure message

orca_top=''

# Orca runs under script, which gives it a terminal to log to line by line (into a file it would
# write in blocks), and, where it works, under unshare, for a process table without any other
# Orca of this user: Orca refuses to start beside one.
orca_process() {
    local pid=$orca_top child
    for _ in 1 2 3 4; do
        child=$(pgrep -P "$pid" | head -n 1) || return 1
        [ "$(cat "/proc/$child/comm" 2>/dev/null)" = orca ] && echo "$child" && return 0
        pid=$child
    done
    return 1
}

stop_orca() {
    local orca
    [ -n "$orca_top" ] || return 0
    if orca=$(orca_process); then
        kill "$orca" 2>/dev/null || true
        # Orca sometimes hangs in its own shutdown.
        for _ in $(seq 30); do
            kill -0 "$orca" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$orca" 2>/dev/null || true
    fi
    kill "$orca_top" 2>/dev/null || true
    wait "$orca_top" 2>/dev/null || true
    orca_top=''
}

orca_log_tail() {
    echo '--- end of the Orca log ---' >&2
    tr -d '\r' <"$work/orca.log" | tail -n 40 >&2
}

start_orca() {
    local home=$work/orca-home isolate=()
    mkdir -p "$home/config" "$home/data" "$home/cache"
    if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
        isolate=(unshare --pid --fork --mount-proc --kill-child)
    fi
    # Its settings start fresh in a home of its own; speech-dispatcher is never spawned (the
    # spawn command fails), so nothing is said aloud, and the log still has every utterance.
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        SPEECHD_CMD=$(command -v false) SPEECHD_ADDRESS="unix_socket:$work/no-speechd" \
        SHELL=/bin/sh "${isolate[@]}" script -qfec 'orca --debug-file /dev/tty' /dev/null \
        </dev/null >"$work/orca.log" 2>&1 &
    orca_top=$!
    for _ in $(seq 300); do
        grep -qs 'ORCA: Startup complete' "$work/orca.log" && return 0
        if ! kill -0 "$orca_top" 2>/dev/null; then
            orca_log_tail
            fail "Orca ended as it started (another Orca of this user running?)"
        fi
        sleep 0.1
    done
    orca_log_tail
    fail "Orca did not start within 30 s"
}
