#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would: a release build without the tests, with
# Debian's compiler and linker flags (hardening included), stripped, its dependencies read from
# the binary by dpkg-shlibdeps. Prints the package's path, and only that, on standard output.
#   scripts/build-deb.sh [BUILD_DIR]     (default build-deb/)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVARNELY_TESTS=OFF \
    -DKVARNELY_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" >&2
rm -f "$dir"/kvarnely_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)

package=("$PWD/$dir"/kvarnely_*_amd64.deb)
if [ ! -f "${package[0]}" ]; then
    echo "build-deb: cpack made no package" >&2
    exit 1
fi
echo "${package[0]}"
