#!/usr/bin/env bash
# Installs the installer silently under Wine, runs the installed program, uninstalls it
# silently and checks that nothing of the program is left: roundtrip.sh INSTALLER
set -euo pipefail
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix to install into}"
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Varnoth Desktop"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Varnoth Desktop.lnk"

wine "$installer" /S /AllUsers /AUTOSTART
wineserver -w
[ -f "$folder/varnoth.exe" ] || { echo "roundtrip: nothing installed in $folder" >&2; exit 1; }
[ -f "$shortcut" ] || { echo "roundtrip: no Start-menu shortcut" >&2; exit 1; }
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v 'Varnoth Desktop' >/dev/null
set +e
wine "C:\\Program Files\\Varnoth Desktop\\varnoth.exe" /help
code=$?
set -e
[ "$code" -eq 0 ] || { echo "roundtrip: the installed program's /help exited with $code" >&2; exit 1; }

wine "C:\\Program Files\\Varnoth Desktop\\uninstall.exe" /S /AllUsers
wineserver -w
# The uninstaller copies itself away and goes on from there: give it its time.
for _ in $(seq 1 30); do [ -e "$folder" ] || break; sleep 1; done
[ ! -e "$folder" ] || { echo "roundtrip: $folder is still there" >&2; ls -la "$folder" >&2; exit 1; }
[ ! -e "$shortcut" ] || { echo "roundtrip: the shortcut is still there" >&2; exit 1; }
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v 'Varnoth Desktop' \
    >/dev/null 2>&1; then
    echo "roundtrip: the sign-in entry is still there" >&2
    exit 1
fi
echo "roundtrip: installed, ran /help, uninstalled; nothing left in $folder"
