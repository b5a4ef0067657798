#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from debian/ as Debian does (dpkg-buildpackage,
# debhelper), in a copy of the sources under BUILD_DIR, the core's tests run during the build.
# Prints the binary package's path, and only that, on standard output.
#   scripts/build-deb.sh [--no-check] [--source TARBALL] [BUILD_DIR]     (default build-deb/)
# The sources are the working tree's files that git tracks or does not ignore (or all of them
# outside a git checkout), or those of TARBALL (a `make dist` source tarball). --no-check
# neither builds nor runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

check=yes tarball=''
while [ $# -gt 0 ]; do
    case $1 in
        --no-check) check='' ;;
        --source) tarball=$(realpath "$2") && shift ;;
        -*) echo "usage: $0 [--no-check] [--source TARBALL] [BUILD_DIR]" >&2 && exit 2 ;;
        *) break ;;
    esac
    shift
done
dir=${1:-build-deb}

if [ -n "$tarball" ]; then
    version=$(tar -xOzf "$tarball" --wildcards '*/debian/changelog' |
        dpkg-parsechangelog -l - -S Version)
else
    version=$(dpkg-parsechangelog -l debian/changelog -S Version)
fi
# dpkg-buildpackage writes beside the source folder, which is named as dpkg-source wants.
mkdir -p "$dir"
dir=$(realpath "$dir")
source=$dir/kvarnely-$version
rm -rf "$source" "$dir"/kvarnely_"$version"[._]* "$dir"/kvarnely-dbgsym_"$version"_*
mkdir "$source"
# Files get the time they are copied (-m): dpkg clamps newer ones to the changelog's date.
if [ -n "$tarball" ]; then
    tar -xzmf "$tarball" -C "$source" --strip-components=1
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            # not those tracked but deleted in the working tree
            if [ -e "$file" ] || [ -L "$file" ]; then
                printf '%s\0' "$file"
            fi
        done |
        tar -c --null -T - -f - | tar -xmf - -C "$source"
else
    tar -c --exclude='./build*' --exclude=./dist --exclude=./.git -f - . | tar -xmf - -C "$source"
fi

options=()
if [ -z "$check" ]; then
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck"
    options+=(--build-profiles=nocheck)
fi
(cd "$source" && dpkg-buildpackage -us -uc -Jauto "${options[@]}") >&2

package=$dir/kvarnely_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb
if [ ! -f "$package" ]; then
    echo "build-deb: dpkg-buildpackage made no $package" >&2
    exit 1
fi
echo "$package"
