#!/usr/bin/env bash
# The program worked from the keyboard alone while Debian's screen reader, Orca, reads it: on a
# private D-Bus session and an Xvfb display of its own, speech-dispatcher speaking into ALSA's
# null device, Orca's speech read from its debug log (tools/orca_check.py has the steps and
# the words each must bring).
#   tools/orca_check.sh [BUILD_DIR] [REPORT]   REPORT: where the table of what was said goes
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
report=${2:-}
"$root/scripts/setup.sh" orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core \
    python3-pyatspi dbus dconf-service xvfb xdotool

if [ -z "${VARNOTH_ORCA_INSIDE:-}" ]; then
    exec env VARNOTH_ORCA_INSIDE=1 "$root/tools/own_session.sh" org.a11y.Bus ca.desrt.dconf -- "$0" "$@"
fi
fail() { echo "orca check: $*" >&2; exit 1; }
. "$root/tools/private_desktop.sh"
start_xvfb 1024x768x24
later_run_home
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
# Speech goes nowhere: there is no sound card, and Orca logs what it says before it is played.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
export VARNOTH_ENGINE_RECORD=$home/engine.jsonl VARNOTH_ENGINE_SCENARIO=$home/scenario.json
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# Debian's own Python, which has pyatspi and Orca (another python3 may come first on PATH).
/usr/bin/python3 "$root/tools/orca_check.py" "$build/bin/varnoth" "$home" "$report"
