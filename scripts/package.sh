#!/usr/bin/env bash
# Builds the Debian package for the release this machine runs and prints its path:
# scripts/package.sh [BUILD_DIR]
# Without BUILD_DIR it builds in build-package/ without tests; a BUILD_DIR that is already
# configured (build/ after scripts/test.sh, say) is packaged as it is configured, which saves a
# second build: the tests install nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-package}")
"$root/scripts/setup.sh" dpkg-dev fakeroot file
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVARNOTH_BUILD_TESTS=OFF -DVARNOTH_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" >&2
rm -f "$dir"/varnoth-desktop_*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/varnoth-desktop_*.deb
