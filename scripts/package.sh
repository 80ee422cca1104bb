#!/usr/bin/env bash
# Builds the Debian package and prints its path: scripts/package.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-package}
"$root/scripts/setup.sh" dpkg-dev fakeroot file
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVARNOTH_BUILD_TESTS=OFF -DVARNOTH_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" >&2
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/varnoth-desktop_*.deb
