#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it on this machine, runs the
# installed program from the PATH, validates its desktop entry and AppStream file, and removes
# it again. Needs root (or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" lintian desktop-file-utils appstream
deb=$("$root/scripts/package.sh")
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
# Errors and warnings fail; the pedantic notes are printed.
lintian --fail-on error,warning --pedantic --info "$deb"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install --reinstall -y -q "$deb"
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q varnoth-desktop' EXIT
# From the PATH, in an empty home: the settings load and the library is found beside the
# program.
home=$(mktemp -d)
(cd "$home" && HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= varnoth /help)
echo "varnoth /help: exit 0"
"$root/tools/check_runpath.sh" /usr/libexec/varnoth-desktop
version=$(HOME="$home" varnoth --version)
rm -rf "$home"
[[ "$version" == "Varnoth Desktop "* ]] || { echo "unexpected --version: $version"; exit 1; }
desktop-file-validate /usr/share/applications/com.varnoth.Desktop.desktop
appstreamcli validate --no-net /usr/share/metainfo/com.varnoth.Desktop.metainfo.xml
for size in 16x16 22x22 24x24 32x32 48x48 64x64 96x96 128x128 256x256; do
    test -s "/usr/share/icons/hicolor/$size/apps/com.varnoth.Desktop.png"
done
test -s /usr/share/icons/hicolor/scalable/apps/com.varnoth.Desktop.svg
trap - EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q varnoth-desktop
if [ -e /usr/bin/varnoth ] || [ -e /usr/libexec/varnoth-desktop ]; then
    echo "files left after removal"
    exit 1
fi
echo "Package installed, run, validated and removed."
