#!/usr/bin/env bash
# Builds everything and runs every test: scripts/test.sh [--sanitize | --threads]
# --sanitize: AddressSanitizer and UndefinedBehaviorSanitizer, every test.
# --threads: ThreadSanitizer, the stand-in engine (the only code with threads) and its tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# What only the tests use: the desktop entry checker, an X tray beside a hung panel, the
# desktop's own portal with GNOME's settings behind it.
"$root/scripts/setup.sh" desktop-file-utils trayer xdg-desktop-portal xdg-desktop-portal-gtk \
    dconf-service gsettings-desktop-schemas libglib2.0-bin
if [ "${1:-}" = "--sanitize" ]; then
    dir="$root/build-sanitize"
    "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DVARNOTH_SANITIZE=ON -DVARNOTH_BUILD_BENCH=OFF
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ "${1:-}" = "--threads" ]; then
    dir="$root/build-tsan"
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNOTH_TSAN=ON \
        -DVARNOTH_BUILD_BENCH=OFF >/dev/null
    cmake --build "$dir" -j "$(nproc)" --target varnoth-core tst_engine tst_core
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$root/tests/tsan.supp"
    cd "$dir"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R '^tst_(engine|core)$'
    exit
else
    dir="$root/build"
    "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
