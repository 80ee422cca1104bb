#!/usr/bin/env bash
# Builds the installer from a Windows build's deploy/ folder: build.sh BUILD_DIR
# Prints the installer's path; the version is the CMake project's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
out="$dir/varnoth-setup-$version.exe"
makensis -V2 -DVERSION="$version" -DDEPLOY="$dir/deploy" -DOUTFILE="$out" \
    -DLICENSEFILE="$here/../../LICENSE" -DSIDEBITMAP="$here/installer-side.bmp" \
    "$here/varnoth.nsi" >&2
echo "$out"
