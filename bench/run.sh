#!/usr/bin/env bash
# Builds in release mode and prints one table of every figure: bench/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# The browser the start-up and memory comparison runs against.
if ! command -v chromium >/dev/null; then
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q chromium >/dev/null
    else
        echo "bench: chromium is not installed (apt-get install chromium); no browser comparison" >&2
    fi
fi
dir="$root/build-release"
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DVARNOTH_BUILD_TESTS=OFF >/dev/null
export QT_QPA_PLATFORM=offscreen
echo "| figure                                           | median              | spread (min – max)      | goal                         |"
echo "|--------------------------------------------------|---------------------|-------------------------|------------------------------|"
for b in "$dir"/bin/bench_*; do
    "$b" 2> >(grep -v -e "listening on" -e "propagateSizeHints" >&2)
done
# Long run over the real channel: memory must stay flat.
"$dir/bin/soak" 1000000 2> >(grep -v -e "listening on" -e "propagateSizeHints" -e "engine stopped" >&2)

# The Windows build under Wine, beside a bare Qt window built the same way, when the Windows
# toolchain is at hand: drawn on an X display of its own, as users see it.
if "$root/scripts/windows.sh" --bench >/dev/null 2>&1; then
    display_file=$(mktemp)
    Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
    display=$(head -n1 "$display_file")
    rm -f "$display_file"
    if [ -n "$display" ]; then
        DISPLAY=":$display" WINEPREFIX="$root/build-win/wine" \
            "$dir/bin/bench_startup" --wine "$root/build-win/bin"
    else
        echo "bench: Xvfb did not start; no figures under Wine" >&2
    fi
    kill "$xvfb" 2>/dev/null || true
    WINEPREFIX="$root/build-win/wine" wineserver -k 2>/dev/null || true
else
    echo "bench: no Windows build (scripts/windows.sh --bench failed); no figures under Wine" >&2
fi
