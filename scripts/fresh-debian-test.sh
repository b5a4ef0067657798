#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs `make test` on a fresh Debian 12, as a new user's machine or CI would: a minimal system
# made by debootstrap (--variant=minbase) with only git, make and ca-certificates added, a clone
# of this checkout's HEAD, and make test, which installs everything else itself. Prints how long
# each step took; the whole output of make test goes to FOLDER/make-test.log.
#
#   sudo scripts/fresh-debian-test.sh [--keep] [FOLDER]     (FOLDER: a new one under /var/tmp)
#
# The mirror is the one this machine's apt uses for Debian 12, and the machine's own extra CA
# certificates (/usr/local/share/ca-certificates) are installed in the new system, as a proxy
# that re-signs connections needs them. The new system runs in a mount namespace of its own,
# its root a mount point (so that unshare can give Orca a process table of its own there), with
# /proc, /sys, /dev, /dev/pts and /dev/shm; nothing of it stays mounted afterwards. The folder is
# removed at the end unless --keep is given. Needs root and debootstrap.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

keep=''
if [ "${1-}" = --keep ]; then
    keep=yes
    shift
fi
if [ $# -gt 1 ] || [[ ${1-} == -* ]]; then
    echo "usage: $0 [--keep] [FOLDER]" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "$0: needs root (debootstrap, mounts, chroot)" >&2
    exit 1
fi
command -v debootstrap >/dev/null || {
    echo "$0: debootstrap is missing (apt-get install debootstrap)" >&2
    exit 1
}

# The Debian 12 archives this machine's apt is set up with, one "URI SUITE" a line (its other
# sources, a vendor's, say, are not Debian's and are left out).
debian_sources() {
    python3 - <<'EOF'
import glob, re
suite = re.compile(r"^bookworm(-updates|-security|-backports)?$")
entries = []
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except FileNotFoundError:
        continue
    for line in lines:
        words = re.sub(r"\[[^]]*\]", "", line.split("#")[0]).split()
        if len(words) >= 3 and words[0] == "deb":
            entries.append((words[1], words[2]))
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in re.split(r"\n\s*\n", open(path).read()):
        fields = dict(re.findall(r"^([\w-]+):\s*(.*)$", stanza, re.M))
        if "deb" in fields.get("Types", "").split() and fields.get("Enabled", "yes") != "no":
            entries += [(uri, s) for uri in fields.get("URIs", "").split()
                        for s in fields.get("Suites", "").split()]
for uri, s in entries:
    if suite.match(s):
        print(uri, s)
EOF
}

started=$SECONDS
elapsed() {
    local seconds=$((SECONDS - started))
    printf '%d min %02d s' $((seconds / 60)) $((seconds % 60))
}
say() {
    echo "[$(elapsed)] $*"
}

sources=$(debian_sources)
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")
if [ -z "$mirror" ]; then
    echo "$0: this machine's apt has no Debian 12 (bookworm) archive to take as the mirror" >&2
    exit 1
fi

folder=${1:-$(mktemp -d /var/tmp/kvarnely-fresh.XXXXXX)}
mkdir -p "$folder"
folder=$(realpath "$folder")
root=$folder/root
if [ -z "$keep" ]; then
    trap 'rm -rf --one-file-system "$folder"' EXIT
fi

say "debootstrap --variant=minbase bookworm from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$folder/debootstrap.log" 2>&1 || {
    tail -n 20 "$folder/debootstrap.log" >&2
    echo "$0: debootstrap failed (log in $folder/debootstrap.log)" >&2
    exit 1
}
while read -r uri suite; do
    echo "deb $uri $suite main"
done <<<"$sources" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/usr/local/share/ca-certificates"
cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
# A clean clone of HEAD, as CI takes it: from a bundle, so the new system needs nothing of this one.
branch=$(git -C "$source_dir" symbolic-ref --short -q HEAD || echo HEAD)
git -C "$source_dir" bundle create "$root/tmp/kvarnely.bundle" HEAD ${branch:+"$branch"} \
    2>/dev/null
say "Debian 12 made; $(git -C "$source_dir" log -1 --format='%h %s' HEAD | cut -c1-70)"

# In the new system, as root with a fresh environment: git, make and ca-certificates, then the
# clone and make test, each step timed.
inside=$(
    cat <<'EOF'
set -euo pipefail
started=$SECONDS
say() {
    local seconds=$((SECONDS - started))
    printf '[inside %d min %02d s] %s\n' $((seconds / 60)) $((seconds % 60)) "$*" >&3
}
apt-get -q update
apt-get -q install -y --no-install-recommends git make ca-certificates
update-ca-certificates
say "git, make and ca-certificates installed"
git clone -q /tmp/kvarnely.bundle /root/kvarnely
cd /root/kvarnely
git checkout -q "$1"
say "cloned; make test"
status=0
make test || status=$?
say "make test ended with status $status"
exit "$status"
EOF
)

status=0
# shellcheck disable=SC2016  # expanded by the shell in the namespace
unshare --mount --propagation private bash -c '
    set -euo pipefail
    root=$1
    shift
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
' fresh "$root" bash -c "$inside" inside "$branch" 3>&1 >"$folder/make-test.log" 2>&1 ||
    status=$?
# What the tests left running in the new system, if anything (their own clean-up ends the rest).
for process in /proc/[0-9]*; do
    if [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ]; then
        kill -KILL "${process#/proc/}" 2>/dev/null || true
    fi
done

if [ "$status" -eq 0 ]; then
    say "PASS: make test passed on a fresh Debian 12"
else
    tail -n 60 "$folder/make-test.log" >&2
    say "FAIL: make test ended with status $status on a fresh Debian 12 (log: $folder/make-test.log)"
    if [ -z "$keep" ]; then
        cp "$folder/make-test.log" "/var/tmp/kvarnely-fresh-make-test.log"
        echo "the log is kept as /var/tmp/kvarnely-fresh-make-test.log" >&2
    fi
fi
exit "$status"
