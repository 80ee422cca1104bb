#!/usr/bin/env bash
# Builds the Debian package (in BUILD_DIR when given: packaging/linux/check.sh [BUILD_DIR]), checks it with lintian, installs it on this machine, runs the
# installed program from the PATH, validates its desktop entry and AppStream file, and removes
# it again. Needs root (or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/setup.sh" lintian desktop-file-utils appstream
deb=$("$root/scripts/package.sh" "$@")
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
# Built for this release, and named for it.
. /etc/os-release
if [ "${ID:-}" = debian ] && [ -n "${VERSION_ID:-}" ]; then
    case "$(basename "$deb")" in
        varnoth-desktop_*~deb"${VERSION_ID}"_*.deb) ;;
        *) echo "the package's name does not say Debian $VERSION_ID: $deb"; exit 1 ;;
    esac
fi
# Errors and warnings fail; the pedantic notes are printed.
lintian --fail-on error,warning --pedantic --info "$deb"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install --reinstall -y -q "$deb"
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q varnoth-desktop' EXIT
# From the PATH, in an empty home: the settings are made, the library is found beside the
# program (both come before the version is printed), and the version is the package's.
home=$(mktemp -d)
version=$(cd "$home" && HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= varnoth --version)
rm -rf "$home"
packaged=$(dpkg-query -W -f='${Version}' varnoth-desktop)
[ "$version" = "Varnoth Desktop ${packaged%%~*}" ] || { echo "unexpected --version: $version"; exit 1; }
echo "varnoth --version: $version"
"$root/tools/check_runpath.sh" /usr/libexec/varnoth-desktop
desktop-file-validate /usr/share/applications/com.varnoth.Desktop.desktop
desktop-file-validate /usr/share/varnoth-desktop/com.varnoth.Desktop.autostart.desktop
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
