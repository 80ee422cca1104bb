#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; further packages named on
# the command line are added to the list. Debian 12 and 13 name them alike; another system is
# tried with the same names, and told so.
set -euo pipefail
packages=("$@" cmake ninja-build g++ pkg-config qt6-base-dev qt6-websockets-dev qt6-svg-dev
          libssl-dev xvfb xauth fonts-dejavu-core
          qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
          dbus libxcb1-dev weston qt6-wayland)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    release=unknown
    if [ -r /etc/os-release ]; then
        release=$(. /etc/os-release && echo "${ID:-unknown} ${VERSION_ID:-}")
    fi
    case "$release" in
        "debian 12" | "debian 13") ;;
        *) echo "setup.sh knows Debian 12 and 13; on this system ($release) it tries the same names." >&2 ;;
    esac
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
