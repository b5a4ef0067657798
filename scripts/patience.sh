# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# How long a test waits for a program, a server or a window to do what it should before calling
# it lost. A loaded machine (a sanitizer build beside other tests on two cores) is slow, not
# wrong: the patience is far beyond any wait seen there, yet short of CTest's time-out, so a
# real hang still fails with its own message. KVARNELY_PATIENCE sets it in seconds.
patience=${KVARNELY_PATIENCE:-120}

# Prints the round numbers of a poll that sleeps $1 seconds a round, enough to spend the
# patience: for _ in $(rounds 0.1); do CHECK && break; sleep 0.1; done
rounds() {
    seq "$(awk -v patience="$patience" -v sleep="$1" 'BEGIN { print int(patience / sleep) }')"
}
