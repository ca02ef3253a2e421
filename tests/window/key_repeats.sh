#!/usr/bin/env bash
# On a real X display: a key runs its gesture once for each press a person makes. A Return sent
# to the zoom window by another program (which the window system may hold down, its release
# lost with the window it closed) and a Return held down each start the icon editor once, and
# the repeats that follow select nothing in the main window.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
for n in 1 2 3; do cp "$build/samples/Sun.ico" "$icons/sun$n.ico"; done
printf '[Varnelo]\nSave=Yes\nSound=Yes\nEditor=true\nStartDir=%s\n' "$icons" \
  >"$XDG_CONFIG_HOME/varnelo.ini"

count() { grep -c "$1" "$WORK/output"; }
# Opens the icon under the keyboard cursor in the zoom window; prints the zoom window's id.
open_zoom() {
  xdotool windowactivate --sync "$main"
  xdotool key Return
  check_eventually ZmForm.Loaded True "Return on the first icon"
  wait_for_window "$(value ZmForm.Caption)"
}
# Fails unless the editor has started RUNS times and the slots were clicked CLICKS times, and
# still so a while later, once any repeats have come.
check_starts() {
  sleep 2
  [ "$(count '^! run ')" = "$1" ] || { cat "$WORK/output"; fail "$3: the editor started $(count '^! run ') times, expected $1"; }
  [ "$(count 'CLICK\.WAV')" = "$2" ] || fail "$3: the slots were clicked $(count 'CLICK\.WAV') times, expected $2"
}

start_runner "$build" "$WORK"
say start
main=$(wait_for_window Varnelo) || fail "the main window did not appear"

zoom=$(open_zoom) || fail "no zoom window"
xdotool key --window "$zoom" Return 2>/dev/null
check_starts 1 1 "one Return sent to the zoom window"
# The window system may still hold the sent key down: let it go.
xdotool keyup Return

zoom=$(open_zoom) || fail "no zoom window"
xdotool windowactivate --sync "$zoom"
xdotool keydown Return
sleep 1.5
xdotool keyup Return
check_starts 2 2 "one Return held down in the zoom window"

stop_runner
echo "a sent key and a held key start the editor once each"
