#!/usr/bin/env bash
# Window positions on a desktop 5120 pixels wide: the centred main window's left, above 32767
# twips, is saved whole and the window comes back there. The same file on a 1280 x 1024
# desktop would put the window wholly right of the screen: it is shown on the screen instead.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
XVFB_SCREEN=5120x1440x24 start_x_session || exit 1

settings="$XDG_CONFIG_HOME/varnelo.ini"
# The runner on this display: the settings window's Save with "Load INI File (StartUp)" ticked.
printf '%s\n' start "get ZodiViva.Left" "open ZodiViva.Dir1 $HOME" "click ZodiViva.setImg" "check SetForm.Check1 on" \
  "click SetForm.cmdSetOk" "close ZodiViva" >"$WORK/save.vs"
(cd "$WORK" && "$build/varnelo-script" "$WORK/save.vs") >"$WORK/save.out" 2>&1 ||
  fail "the save run failed: $(cat "$WORK/save.out")"
left=$(sed -n 's/^ZodiViva.Left = //p' "$WORK/save.out")
saved=$(sed -n 's/^MainLeft=//p' "$settings")
[ -n "$left" ] && [ "$left" -gt 32767 ] || fail "the centred main window's left is '$left' twips"
[ "$saved" = "$left" ] || fail "MainLeft=$saved saved for a window at left $left"

# Where the real program shows the main window with that file: sets x and y, in pixels.
show_main_window() {
  "$build/varnelo" &
  program=$!
  window=$(wait_for_window Varnelo) || fail "the main window did not appear"
  sleep 0.5
  xdotool getwindowgeometry --shell "$window" >"$WORK/geometry"
  import -window root "$WORK/$1.png" 2>/dev/null
  wmctrl -c Varnelo
  wait "$program"
  # xdotool gives the client's corner; the frame's is its title bar and border away.
  x=$(sed -n 's/^X=//p' "$WORK/geometry")
  y=$(sed -n 's/^Y=//p' "$WORK/geometry")
}

show_main_window wide
[ $((x * 15 - left)) -ge 0 ] && [ $((x * 15 - left)) -le 150 ] ||
  fail "the main window came back at x $x pixels, saved at $left twips"

XVFB_SCREEN=1280x1024x24 start_x_session || exit 1
show_main_window narrow
# The window is placed by its frame as Qt knows it before the window manager adds a border.
[ "$x" -ge 0 ] && [ $((x + 313)) -le $((1280 + 8)) ] && [ "$y" -ge 0 ] && [ $((y + 196)) -le 1024 ] ||
  fail "on a 1280 x 1024 screen the main window is at $x, $y: not wholly on the screen"
[ "$(sed -n 's/^MainLeft=//p' "$settings")" = "$left" ] || fail "the settings file changed"
echo "wide desktop: left $left twips saved and shown again; on 1280 x 1024 shown at $x, $y"
