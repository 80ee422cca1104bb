#!/bin/sh
# Runs a test where "localhost" names ::1 before 127.0.0.1, as many systems' hosts files do:
# in a private mount namespace with a hosts file of our own. Needs root; skipped (77) without.
set -eu
hosts=$(mktemp)
trap 'rm -f "$hosts"' EXIT
printf '::1 localhost\n127.0.0.1 localhost\n' >"$hosts"
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "skipped: a private hosts file needs root and unshare"
    exit 77
fi
exec unshare -m sh -c 'mount --bind "$0" /etc/hosts && getent ahosts localhost | head -1 && exec "$@"' \
    "$hosts" "$@"
