#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a bounded time from
# the corpus kept here: fuzz/run.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/setup.sh"
dpkg-query -W -f='${Status}' clang-14 2>/dev/null | grep -q "install ok installed" || {
    sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q clang-14 libclang-rt-14-dev
}
dir="$root/build-fuzz"
mkdir -p "$dir"
CC=clang-14 CXX=clang++-14 "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVARNOTH_FUZZ=ON -DVARNOTH_SANITIZE=ON -DVARNOTH_BUILD_TESTS=OFF -DVARNOTH_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >"$dir/build.log" 2>&1 || {
    # Quiet when it builds; the whole log when it does not.
    cat "$dir/build.log" >&2
    echo "fuzz targets did not build" >&2
    exit 1
}
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export QT_QPA_PLATFORM=offscreen
for target in status formatter startup_text frames; do
    work=$(mktemp -d)
    cp -r "$root/fuzz/corpus/$target/." "$work/"
    echo "fuzz_$target: ${seconds}s"
    "$dir/bin/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$dir/crash-$target-" "$work" 2>&1 | grep -E "^(stat::number_of_executed_units|==|SUMMARY|Done)" || true
    if ls "$dir"/crash-$target-* >/dev/null 2>&1; then
        echo "fuzz_$target found a crash: $(ls "$dir"/crash-$target-*)" >&2
        exit 1
    fi
    rm -rf "$work"
done
echo "fuzzing: no crash"
