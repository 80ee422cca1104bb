#!/usr/bin/env bash
# The installer under Wine in both install modes, each time: installed silently with the start
# at sign-in, the installed programs run (the console program's output and exit code read),
# uninstalled silently with the settings and log, and nothing of the program left:
# roundtrip.sh INSTALLER VERSION
set -euo pipefail
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=${2:?the version the programs must print}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?set WINEPREFIX to the Wine prefix to install into}"
fail() {
    echo "roundtrip ($mode): $*" >&2
    exit 1
}
winvar() { wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
unixpath() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
uninstkey='Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnothDesktop'
runkey='Software\Microsoft\Windows\CurrentVersion\Run'
appdata=$(unixpath "$(winvar APPDATA)")/Varnoth/Varnoth\ Desktop
temp=$(unixpath "$(winvar TEMP)")/Varnoth
menus=("$(unixpath "$(winvar ALLUSERSPROFILE)")" "$(unixpath "$(winvar APPDATA)")")

here=$(cd "$(dirname "$0")" && pwd)
# An X display of our own for the program's window.
display_file=$(mktemp)
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
display=$(head -n1 "$display_file")
rm -f "$display_file"
[ -n "$display" ] || { echo "roundtrip: Xvfb did not start" >&2; exit 1; }

for mode in AllUsers CurrentUser; do
    hive=$([ $mode = AllUsers ] && echo HKLM || echo HKCU)
    shortcut="${menus[$([ $mode = AllUsers ] && echo 0 || echo 1)]}/Microsoft/Windows/Start Menu/Programs/Varnoth Desktop.lnk"
    wine "$installer" /S /$mode /AUTOSTART
    wineserver -w
    location=$(wine reg query "$hive\\$uninstkey" /v InstallLocation 2>/dev/null | tr -d '\r' |
        sed -n 's/.*REG_SZ[[:space:]]*//p')
    [ -n "$location" ] || fail "no uninstall entry in $hive"
    folder=$(unixpath "$location")
    for file in varnoth.exe varnoth.com varnoth-core.dll uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$file is not installed in $folder"
    done
    [ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
    [ ! -e "$folder/platforms/qoffscreen.dll" ] || fail "the tests' offscreen plug-in shipped"
    # Started at sign-in for everyone (or for this user), in the notification area.
    wine reg query "$hive\\$runkey" /v 'Varnoth Desktop' 2>/dev/null | grep -q -- '--hidden' ||
        fail "no sign-in entry with --hidden in $hive"

    # The console program: its words on standard output, its exit code passed on.
    said=$(wine "$location\\varnoth.com" --version 2>/dev/null | tr -d '\r')
    [ "$said" = "Varnoth Desktop $version" ] || fail "varnoth.com --version said: $said"
    set +e
    wine "$location\\varnoth.com" -s 12 >/dev/null 2>&1
    code=$?
    set -e
    [ "$code" -eq 2 ] || fail "varnoth.com -s 12 exited with $code, not 2"
    # -c writes the log; a stale channel lock stands for a copy that did not end cleanly.
    wine "$location\\varnoth.com" -c >/dev/null 2>&1
    [ -f "$appdata/log/log.txt" ] || fail "no log at $appdata/log/log.txt"

    # What ships is Qt 6.8 (each Qt library's and plug-in's version resource), and is what
    # runs: the program started for real on a display of its own loads every DLL it brings.
    while IFS= read -r -d '' dll; do
        case $dll in "$folder"/Qt6*.dll | "$folder"/*/*.dll) ;; *) continue ;; esac
        qt=$("$here/file_version.py" "$dll")
        [[ $qt == 6.8.* ]] || fail "${dll#"$folder"/} is Qt $qt, not 6.8"
    done < <(find "$folder" -name '*.dll' -print0)
    trace=$(mktemp)
    WINEDEBUG=+loaddll DISPLAY=":$display" wine "$location\\varnoth.exe" 2>"$trace" &
    shown=$!
    unloaded=""
    for _ in $(seq 120); do
        # Wine's trace names each module as a C string: backslashes doubled.
        loaded=$(sed -n 's/.*Loaded L"\(.*\)" at .*/\1/p' "$trace" | sed 's/\\\\/\//g' | tr 'A-Z' 'a-z')
        unloaded=$(cd "$folder" && find . -name '*.dll' | sed 's|^\./||' | while read -r f; do
            grep -qxF "$(printf '%s/%s' "$location" "$f" | tr '\\' / | tr 'A-Z' 'a-z')" <<<"$loaded" || echo "$f"
        done)
        [ -z "$unloaded" ] && break
        sleep 0.5
    done
    wine "$location\\varnoth.com" -c >/dev/null 2>&1
    wait "$shown" || true
    rm -f "$trace"
    [ -z "$unloaded" ] || fail "shipped but not loaded by the running program: $(echo $unloaded)"
    mkdir -p "$temp" && touch "$temp/varnoth-window-1-roundtrip.lock"

    wine "$location\\uninstall.exe" /S /$mode /REMOVESETTINGS
    wineserver -w
    # The uninstaller copies itself away and goes on from there: give it its time.
    for _ in $(seq 1 30); do [ -e "$folder" ] || break; sleep 1; done
    [ ! -e "$folder" ] || { ls -la "$folder" >&2; fail "$folder is still there"; }
    [ ! -e "$shortcut" ] || fail "the shortcut is still there"
    ! wine reg query "$hive\\$runkey" /v 'Varnoth Desktop' >/dev/null 2>&1 ||
        fail "the sign-in entry is still there"
    ! wine reg query 'HKCU\Software\Varnoth\Varnoth Desktop' >/dev/null 2>&1 ||
        fail "the settings are still there"
    [ ! -e "$appdata" ] || fail "the log folder $appdata is still there"
    [ ! -e "$temp/varnoth-window-1-roundtrip.lock" ] || fail "the lock file in Temp is still there"
    echo "roundtrip ($mode): installed in $location, ran varnoth.com, uninstalled; nothing left"
done
