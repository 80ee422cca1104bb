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
    exec env VARNOTH_ATSPI_INSIDE=1 dbus-run-session -- "$0" "$@"
fi
home=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$home/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$home/display")

# A later run of the program (a stored name), so that it opens on Monitoring.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run VARNOTH_RUNTIME_DIR=$home/run
mkdir -p "$XDG_CONFIG_HOME/Varnoth" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nconfig.hostName=Studio\n' > "$XDG_CONFIG_HOME/Varnoth/Varnoth Desktop.conf"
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
