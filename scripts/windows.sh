#!/usr/bin/env bash
# The Windows build, cross-compiled here with mingw-w64: scripts/windows.sh [--test] [--installer]
# Builds into build-win/ (Release) and lays out build-win/deploy/ as a user gets it.
# --test: also runs every test under Wine (offscreen). --installer: also builds the installer
# and installs, runs and uninstalls it under Wine. --bench: also builds the two programs that
# the start-up benchmark runs under Wine (bench/run.sh measures them).
# The toolchain archives come from VARNOTH_WIN_TOOLCHAINS (default: ../shared/toolchains).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
test=0 installer=0 bench=0
for arg in "$@"; do
    case $arg in
        --test) test=1 ;;
        --installer) installer=1 ;;
        --bench) bench=1 ;;
        *) echo "usage: $0 [--test] [--installer] [--bench]" >&2; exit 2 ;;
    esac
done
"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine64 nsis xvfb

# The prebuilt toolchain archives: where VARNOTH_WIN_TOOLCHAINS says, else the workplace's
# shared folder beside this checkout or at its usual place.
toolchains=${VARNOTH_WIN_TOOLCHAINS:-}
if [ -z "$toolchains" ]; then
    for candidate in "$root/../shared/toolchains" /work/shared/toolchains; do
        if [ -f "$candidate/SHA256SUMS" ]; then toolchains=$candidate; break; fi
    done
fi
if [ ! -f "${toolchains:-.}/SHA256SUMS" ]; then
    echo "windows.sh: no toolchain archives found; set VARNOTH_WIN_TOOLCHAINS" >&2
    exit 1
fi
dir="$root/build-win"
tools="$dir/toolchain"
# Qt 6.8 for the target, its host tools beside it (where qt-cmake finds them), OpenSSL.
toolchain="qt-6.8.2 openssl-3.0"
if [ "$(cat "$tools/.unpacked" 2>/dev/null)" != "$toolchain" ]; then
    archives=(qt-6.8-mingw-w64 qt-6.8-host-debian12 openssl-3.0-mingw)
    sums=$(grep -E " ($(IFS='|'; echo "${archives[*]}"))\.tar\.xz\$" "$toolchains/SHA256SUMS" || true)
    [ "$(printf '%s\n' "$sums" | grep -c .)" = ${#archives[@]} ] ||
        { echo "windows.sh: $toolchains/SHA256SUMS does not list ${archives[*]}" >&2; exit 1; }
    (cd "$toolchains" && printf '%s\n' "$sums" | sha256sum -c --quiet)
    # A build made with another Qt cannot be reconfigured in place.
    [ -f "$dir/CMakeCache.txt" ] && find "$dir" -mindepth 1 -maxdepth 1 ! -name wine -exec rm -rf {} +
    rm -rf "$tools" && mkdir -p "$tools"
    for archive in "${archives[@]}"; do
        tar -C "$tools" -xf "$toolchains/$archive.tar.xz"
    done
    echo "$toolchain" >"$tools/.unpacked"
fi
qt="$tools/qt-6.8-mingw-w64"
ssl="$tools/openssl-3.0-mingw-w64"

# The tests run under Wine: one prefix of our own, made once.
export WINEPREFIX="$dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1

# FindOpenSSL looks for mingw's libraries under these names.
"$qt/bin/qt-cmake" -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVARNOTH_BUILD_BENCH=$([ $bench = 1 ] && echo ON || echo OFF) -DVARNOTH_BUILD_TESTS=$([ $test = 1 ] && echo ON || echo OFF) \
    -DOPENSSL_ROOT_DIR="$ssl" -DOPENSSL_INCLUDE_DIR="$ssl/include" \
    -DLIB_EAY="$ssl/lib/libcrypto.dll.a" -DSSL_EAY="$ssl/lib/libssl.dll.a" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/wine_test.sh" >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -rf "$dir/deploy"
cmake --install "$dir" --prefix "$dir/deploy" >/dev/null
# The mingw runtime and Qt's plug-ins come with their debugging symbols: a user needs none.
find "$dir/deploy" -type f \( -name '*.dll' -o -name '*.exe' -o -name '*.com' \) \
    -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
echo "deploy: $dir/deploy ($(du -sh "$dir/deploy" | cut -f1))"

if [ $test = 1 ]; then
    # One test at a time: the tests of one run share the Wine registry and profile.
    (cd "$dir" && ctest --output-on-failure -j 1)
fi
if [ $installer = 1 ]; then
    setup=$("$root/packaging/windows/build.sh" "$dir")
    echo "installer: $setup ($(du -h "$setup" | cut -f1))"
    "$root/packaging/windows/roundtrip.sh" "$setup" \
        "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")"
fi
