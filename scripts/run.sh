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
# A private runtime folder where the session gives none (root in a container, a plain ssh
# login): the program's socket and lock belong in a folder of the user's own.
own_runtime=
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    [ -n "$own_runtime" ] && rm -rf "$own_runtime"
    return 0
}
trap cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    own_runtime=$(mktemp -d "${TMPDIR:-/tmp}/varnoth-run.XXXXXX")  # made with mode 700
    export XDG_RUNTIME_DIR=$own_runtime
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No display: a virtual one, and how to look at it while the program runs.
    command -v Xvfb >/dev/null || { echo "run.sh: Xvfb is missing" >&2; exit 1; }
    display_file=$(mktemp)
    Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
    display=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    echo "No display here: the window runs on the virtual display $display (Xvfb)."
    echo "To see it, take a screenshot from another terminal while it runs:"
    echo "    DISPLAY=$display import -window root /tmp/varnoth.png"
    echo "(import comes with imagemagick: sudo apt-get install imagemagick)"
    DISPLAY=$display "$program" "$@"
    exit
fi
"$program" "$@"
