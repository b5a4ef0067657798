# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154  # work comes from the sourcing script
# The Orca screen reader for a test, logging what it speaks, and the test's way to listen to it.
# Sourced by scripts under set -euo pipefail that run inside scripts/a11y_session.sh (the buses a
# screen reader needs) on a display of their own, with $work their scratch folder and fail
# (which ends the script) defined, as scripts/x11_session.sh has them. Then:
#   start_orca            starts this test's own Orca and waits until it listens;
#   stop_orca             ends it (call it from the script's exit trap);
#   orca_now              prints the time of Orca's latest log line, to listen from;
#   orca_heard_since T    prints "TIME<TAB>TEXT" for each utterance stamped after T;
#   expect_heard T WHAT TEXT...
#                         waits until Orca has spoken each TEXT after T and prints the time of
#                         the last of them, or fails naming what was missing and all it heard.
#
# Orca refuses to start beside another Orca of the same user, and tests of other checkouts may
# run theirs at the same time: each test's Orca gets a process table of its own (unshare), where
# it sees no other. Where that cannot be had, the test says so and why in one line, and runs
# Orca beside the others only when it sees none; it never talks to any Orca but its own, and
# never ends another one.

orca_session_here=$(dirname "${BASH_SOURCE[0]}")
orca_speech=(/usr/bin/python3 "$orca_session_here/orca_speech.py")
orca_top=''
# How long Orca may stay silent, its log not growing at all, before what it did not speak is
# taken as missed. While it works through events its log grows and the wait goes on, so a
# loaded machine slows it but does not fail it; the test's own deadline stops a hung one.
orca_silence=30

# The Orca process under the script and unshare that start it.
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

# Prints the other Orcas of this user that this one could see: "PID COMMAND LINE", one a line.
other_orcas() {
    local pid
    for pid in $(pgrep -u "$(id -u)" -x orca || true); do
        echo "pid $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | sed 's/ $//')"
    done
}

start_orca() {
    local home=$work/orca-home isolate=() refusal others
    mkdir -p "$home/config" "$home/data" "$home/cache"
    # A process table of its own needs a PID namespace and a /proc mounted for it, which needs
    # the right to make mounts and a root that is a mount point (not a plain chroot).
    if refusal=$(unshare --pid --fork --mount-proc --kill-child true 2>&1); then
        isolate=(unshare --pid --fork --mount-proc --kill-child)
    else
        refusal=${refusal//$'\n'/; }
        others=$(other_orcas)
        if [ -n "$others" ]; then
            fail "Orca cannot start beside another Orca of this user (${others//$'\n'/; }):" \
                "unshare cannot give it a process table of its own ($refusal)"
        fi
        echo "Orca runs without a process table of its own, as unshare cannot give it one" \
            "($refusal); no other Orca of this user is running" >&2
    fi
    # Its settings start fresh in a home of its own; speech-dispatcher is never spawned (the
    # spawn command fails), so nothing is said aloud, and the log still has every utterance.
    # Orca writes its log in blocks unless it is a terminal: script gives it one. The log is
    # there before Orca starts, so it can be read from the start.
    : >"$work/orca.log"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        SPEECHD_CMD=$(command -v false) SPEECHD_ADDRESS="unix_socket:$work/no-speechd" \
        SHELL=/bin/sh "${isolate[@]}" script -qfec 'orca --debug-file /dev/tty' /dev/null \
        </dev/null >>"$work/orca.log" 2>&1 &
    orca_top=$!
    # Its start is awaited as its own words, however long a loaded machine makes it, as long as
    # its log grows.
    orca_watch_log
    while ! grep -q 'ORCA: Startup complete' "$work/orca.log"; do
        if orca_fell_silent; then
            orca_log_tail
            fail "Orca stopped on its way up: nothing more in its log for $orca_silence s"
        fi
        if ! kill -0 "$orca_top" 2>/dev/null; then
            orca_log_tail
            if grep -q 'Another screen reader process is already running' "$work/orca.log"; then
                fail "Orca refused to start: it saw another Orca of this user" \
                    "($(other_orcas | paste -sd ';')), having no process table of its own"
            fi
            fail "Orca ended as it started"
        fi
        sleep 0.1
    done
}

# Starts watching Orca's log for silence; orca_fell_silent then says whether it has not grown for
# orca_silence seconds on end (each call looks once).
orca_watch_log() {
    orca_log_size=-1
    orca_quiet_since=$SECONDS
}

orca_fell_silent() {
    local grown
    grown=$(stat -c %s "$work/orca.log")
    if [ "$grown" != "$orca_log_size" ]; then
        orca_log_size=$grown
        orca_quiet_since=$SECONDS
        return 1
    fi
    [ $((SECONDS - orca_quiet_since)) -ge "$orca_silence" ]
}

orca_now() {
    "${orca_speech[@]}" last "$work/orca.log"
}

orca_heard_since() {
    "${orca_speech[@]}" heard "$work/orca.log" "$1"
}

expect_heard() {
    local since=$1 what=$2 heard text at latest missing
    shift 2
    orca_watch_log
    while :; do
        heard=$(orca_heard_since "$since")
        latest=$since
        missing=()
        for text in "$@"; do
            at=$(grep -F -- "$text" <<<"$heard" | head -n 1 | cut -f1 || true)
            if [ -z "$at" ]; then
                missing+=("$text")
            elif [[ $at > $latest ]]; then
                latest=$at
            fi
        done
        [ ${#missing[@]} -eq 0 ] && echo "$latest" && return 0
        orca_fell_silent && break
        kill -0 "$orca_top" 2>/dev/null || break
        sleep 0.2
    done
    {
        echo "FAIL: $what: Orca did not speak what it should"
        kill -0 "$orca_top" 2>/dev/null ||
            echo "   Orca has ended"
        printf '   expected: «%s»\n' "$@"
        printf '   missing:  «%s»\n' "${missing[@]}"
        echo "   heard since $since:"
        if [ -n "$heard" ]; then
            printf '%s\n' "$heard" | sed 's/^/     /'
        else
            echo "     (nothing)"
        fi
    } >&2
    fail "$what: ${#missing[@]} of $# not heard"
}
