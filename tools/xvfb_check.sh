#!/usr/bin/env bash
# Runs the built program for real under Xvfb with a tray host that starts after it: checks
# that the window is 430 x 530, that the Monitoring page fills from the stand-in engine's
# demonstration, saves screenshots, then quits through the tray menu and checks that the
# program and the engine ended; then, under a window manager, at twice the scale on a screen
# 800 pixels high, checks that the window fits the screen and takes a screenshot of it.
#   tools/xvfb_check.sh [BUILD_DIR] [SCREENSHOT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shots=${2:-$build/screenshots}
mkdir -p "$shots"

need=(xvfb xauth xdotool trayer imagemagick x11-utils openbox)
missing=()
for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

# A session bus of its own with no services: the desktop's panel, portal or notification
# daemon, where the check runs on one, never change what it sees.
if [ -z "${VARNOTH_XVFB_INSIDE:-}" ]; then
    exec env VARNOTH_XVFB_INSIDE=1 "$root/tools/own_session.sh" -- "$0" "$@"
fi
fail() { echo "xvfb check: $*" >&2; cat "$home/out.txt" >&2 2>/dev/null; exit 1; }
. "$root/tools/private_desktop.sh"
start_xvfb 1024x768x24
later_run_home
export VARNOTH_ENGINE_RECORD=$home/engine.jsonl
unset VARNOTH_ENGINE_SCENARIO QT_QPA_PLATFORM
start_program() {
    "$build/bin/varnoth" >>"$home/out.txt" 2>&1 &
    app=$!
    pids+=($app)
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Varnoth Desktop$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window appeared"
}
wait_for_end() {
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "$1 did not end the program"
    return 0
}
shutdowns() { grep -c '"event":"shutdown"' "$VARNOTH_ENGINE_RECORD" || true; }
find_icon() {
    icon=""
    for w in $(xdotool search --name ""); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Varnoth Desktop" ] || continue
        read -r x y width < <(xdotool getwindowgeometry "$w" | tr '\n' ' ' |
            sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*Geometry: \([0-9]*\)x.*/\1 \2 \3/p') || true
        if [ "${width:-0}" -gt 4 ] && [ "${width:-0}" -le 64 ] && [ "$x,$y" != "0,0" ]; then icon=$w; fi
    done
    [ -n "$icon" ] || fail "no tray icon embedded in the tray host"
    read -r ix iy < <(xdotool getwindowgeometry "$icon" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')
}
# Opens the tray popup (middle click on the icon) and answers its window id and place.
open_popup() {
    xdotool mousemove $((ix + 10)) $((iy + 12)) click 2
    popup=""
    for _ in $(seq 60); do
        popup=$(xdotool search --onlyvisible --name '^Varnoth Desktop menu$' 2>/dev/null | head -n 1 || true)
        [ -n "$popup" ] && break
        sleep 0.1
    done
    [ -n "$popup" ] || fail "the tray popup did not open"
    sleep 0.3
    read -r px py < <(xdotool getwindowgeometry "$popup" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')
}
start_program

size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = "430x530" ] || fail "the window measures $size, not 430x530"

# The tray host comes after the program, as it does when a desktop session restarts it.
sleep 1
trayer --edge top --align right --widthtype pixel --width 120 --height 32 --SetDockType true >/dev/null 2>&1 &
pids+=($!)

log="$XDG_DATA_HOME/Varnoth/Varnoth Desktop/log/log.txt"
for _ in $(seq 100); do grep -q "service is connected." "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "service is connected." "$log" || fail "the Monitoring page did not fill"
sleep 2.5  # the demonstration's client reaches "established"
import -window "$window" "$shots/monitoring.png"
import -window root "$shots/desktop.png"

xdotool mousemove --window "$window" 80 25 click 1
sleep 0.5
import -window "$window" "$shots/settings.png"

find_icon

# The tray popup: its switch stops the engine, Open brings the window back, Quit ends all.
open_popup
import -window "$popup" "$shots/popup.png"
before=$(shutdowns)
xdotool mousemove $((px + 190)) $((py + 24)) click 1
for _ in $(seq 50); do [ "$(shutdowns)" -gt "$before" ] && break; sleep 0.1; done
[ "$(shutdowns)" -gt "$before" ] || fail "the popup's switch did not stop the engine"
sleep 0.8
open_popup
xdotool windowfocus --sync "$popup" 2>/dev/null || true
xdotool mousemove $((px + 40)) $((py + 65)) click 1
for _ in $(seq 50); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break; sleep 0.1; done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "Open did not bring the window forward"
sleep 0.5
open_popup
before=$(shutdowns)
xdotool mousemove $((px + 40)) $((py + 108)) click 1
wait_for_end "the popup's Quit"
[ "$(shutdowns)" -gt "$before" ] || fail "the popup's Quit did not stop the engine"

# Again, and this time Quit through the tray icon's menu.
start_program
sleep 1.5
find_icon
xdotool mousemove $((ix + 10)) $((iy + 12)) click 3
sleep 0.7
menu=""
for w in $(xdotool search --onlyvisible --name ""); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Varnoth Desktop" ] || continue
    [ "$w" = "$window" ] || [ "$w" = "$icon" ] && continue
    # The menu takes no place from the window manager (override-redirect).
    [[ "$(xwininfo -id "$w" 2>/dev/null || true)" == *"Override Redirect State: yes"* ]] && menu=$w
done
[ -n "$menu" ] || fail "the tray menu did not open"
before=$(shutdowns)
# The open menu has the keyboard: Up comes to its last entry, Quit (Quick controls is first).
xdotool key Up Return
wait_for_end "the tray menu's Quit"
[ "$(shutdowns)" -gt "$before" ] || fail "Quit did not stop the engine"

# At twice the scale on a screen 800 pixels high the window (1060 pixels high at that scale)
# fits the screen, and the page scrolls inside it.
# A window manager draws the frame here, with the program's icon in the title bar.
start_xvfb 1280x800x24
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
QT_SCALE_FACTOR=2 start_program
sleep 1
xdotool mousemove --window "$window" 160 50 click 1
sleep 0.7
read -r sw sh < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
fx=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *\([0-9-]*\).*/\1/p')
fy=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *\([0-9-]*\).*/\1/p')
[ "$sw" = 860 ] && [ $((sh + fy)) -le 800 ] ||
    fail "at twice the scale the window measures ${sw}x$sh at +$fx+$fy on a 1280x800 screen"
import -window root -crop 1280x800+0+0 "$shots/small-screen-2x.png"
kill "$app"
wait_for_end "SIGTERM"

echo "xvfb check: window 430x530, list filled, tray icon embedded late, popup switch stopped the engine,"
echo "xvfb check: Open brought the window forward, popup Quit and tray Quit ended program and engine"
echo "xvfb check: at twice the scale on a 1280x800 screen the window measures ${sw}x$sh"
echo "xvfb check: screenshots in $shots"
