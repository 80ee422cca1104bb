#!/usr/bin/env bash
# Builds the program and starts the engine without a window (the -s mode) with the stand-in
# engine: scripts/run.sh [PIN]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "Starting the engine; stop it with Ctrl+C (or from another terminal: $root/build/bin/varnoth -c)."
exec "$root/build/bin/varnoth" -s "$@"
