#!/usr/bin/env bash
# The program read through the real AT-SPI bus, as a Linux screen reader reads it: on a
# private D-Bus session and an Xvfb display of its own (tools/atspi_check.py says what is
# checked).
#   tools/atspi_check.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/scripts/setup.sh" at-spi2-core python3-pyatspi dbus xvfb

if [ -z "${VARNOTH_ATSPI_INSIDE:-}" ]; then
    exec env VARNOTH_ATSPI_INSIDE=1 "$root/tools/own_session.sh" org.a11y.Bus -- "$0" "$@"
fi
fail() { echo "atspi check: $*" >&2; exit 1; }
. "$root/tools/private_desktop.sh"
start_xvfb 1024x768x24
later_run_home
export VARNOTH_ENGINE_RECORD=$home/engine.jsonl QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset VARNOTH_ENGINE_SCENARIO QT_QPA_PLATFORM
"$build/bin/varnoth" >"$home/out.txt" 2>&1 &
app=$!
pids+=($app)
# Debian's own Python, which has pyatspi (another python3 may come first on PATH).
if ! /usr/bin/python3 "$root/tools/atspi_check.py" "$app" "$VARNOTH_ENGINE_RECORD"; then
    cat "$home/out.txt" >&2
    exit 1
fi
