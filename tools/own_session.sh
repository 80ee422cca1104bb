#!/usr/bin/env bash
# Runs a command on a D-Bus session of its own that starts only the services named, as the
# machine has them installed:  tools/own_session.sh NAME... -- COMMAND [ARGS...]
# The machine's other services (a real portal, a notification daemon, a panel) then never
# answer in place of what a check provides, nor take a name before it.
set -euo pipefail
names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    names+=("$1")
    shift
done
[ "${1:-}" = "--" ] || { echo "usage: own_session.sh NAME... -- COMMAND [ARGS...]" >&2; exit 2; }
shift
# D-Bus addresses take no spaces; mktemp's folder has none.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/services"
for name in "${names[@]}"; do
    file=/usr/share/dbus-1/services/$name.service
    [ -f "$file" ] || { echo "own_session.sh: no service $name is installed ($file)" >&2; exit 1; }
    cp "$file" "$dir/services/"
done
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$dir</listen>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-run-session --config-file="$dir/bus.conf" -- "$@"
