#!/usr/bin/env bash
# Builds the program and starts it with the stand-in engine and its demonstration (a shared
# program "Desktop" with one client). Stop it with the tray icon's Quit, or Ctrl+C here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Only what runs here: the program, the engine library and the client tool (the test command
# builds the rest).
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target varnoth varnoth-core varnoth-client
program="$root/build/bin/varnoth"
echo "Starting Varnoth Desktop. Stop it with the tray icon's Quit, or Ctrl+C here."
echo "A client can pair with the engine: $root/build/bin/varnoth-client --port PORT --pin PIN"
echo "(PORT is printed below; PIN is on the Settings page)."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here: running under Xvfb (xvfb-run). To see the window, run it on a desktop,"
    echo "or take screenshots with: $root/tools/xvfb_check.sh"
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
