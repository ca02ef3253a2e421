#!/usr/bin/env bash
# The main window on a real X display: its title, client size and icon; closing it from the
# window manager ends the program with status 0 and leaves the settings file as it was.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

settings="$XDG_CONFIG_HOME/varnelo.ini"
printf '; kept as it is\r\n[Varnelo]\r\nSave=No\r\nUser=Taro\r\nZmStyle=3\r\n' >"$settings"
cp "$settings" "$WORK/settings.before"

"$build/varnelo" &
program=$!
window=$(wait_for_window Varnelo) || fail "the main window did not appear"

geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 313 ] && [ "$height" = 196 ] || fail "client area is ${width}x${height}, not 313x196"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon"

wmctrl -c Varnelo
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not end when its window was closed"
wait "$program"
status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
cmp -s "$settings" "$WORK/settings.before" || fail "the settings file changed"
echo "main window: 313x196 with its icon; closed with status 0; settings untouched"
