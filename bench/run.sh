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
