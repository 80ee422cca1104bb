#!/usr/bin/env bash
# The screens of a Windows build as Windows draws them: render-screens.exe under Wine on an Xvfb
# display, with Windows 10 and then Windows 11 reported (Qt picks its style by the version),
# in light and dark (the apps' mode in the registry), one folder each:
#   tools/wine_screens.sh BIN_DIR OUT_DIR   (BIN_DIR: build-win/bin of a build with tests)
# Runs in the Wine prefix WINEPREFIX names (default build-win/wine), whose reported version it
# puts back afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM QT_STYLE_OVERRIDE
display_file=$(mktemp)
Xvfb -displayfd 4 -screen 0 1280x900x24 -nolisten tcp 4>"$display_file" >/dev/null 2>&1 &
xvfb=$!
version='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
query() { { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' | sed -n "s/.*$2 *REG_[A-Z_]* *//p"; }
before_version=$(query "$version" CurrentVersion)
before_build=$(query "$version" CurrentBuildNumber)
before_wine=$(query 'HKCU\Software\Wine' Version)
restore() {
    wine reg add "$version" /v CurrentVersion /d "$before_version" /f >/dev/null 2>&1 || true
    wine reg add "$version" /v CurrentBuildNumber /d "$before_build" /f >/dev/null 2>&1 || true
    if [ -n "$before_wine" ]; then
        wine reg add 'HKCU\Software\Wine' /v Version /d "$before_wine" /f >/dev/null 2>&1 || true
    else
        wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1 || true
    fi
    wine reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1 || true
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap restore EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$display_file")"
rm -f "$display_file"
for windows in 10 11; do
    # Wine 8 knows no Windows 11 by name: the version is taken from the registry when Wine's
    # own setting names none.
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1 || true
    wine reg add "$version" /v CurrentVersion /d 10.0 /f >/dev/null 2>&1
    wine reg add "$version" /v CurrentBuildNumber /d "$([ $windows = 11 ] && echo 22631 || echo 19045)" /f >/dev/null 2>&1
    for scheme in light dark; do
        wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD \
            /d "$([ $scheme = dark ] && echo 0 || echo 1)" /f >/dev/null 2>&1
        wineserver -k 2>/dev/null || true
        folder="$out/windows$windows-$scheme"
        mkdir -p "$folder"
        said=$(wine "$bin/render-screens.exe" "$(winepath -w "$folder" 2>/dev/null)" \
            $([ $scheme = dark ] && echo --dark) 2>/dev/null | tr -d '\r')
        echo "Windows $windows, $scheme: $(head -n1 <<<"$said") -> $folder"
    done
done
