#!/usr/bin/env bash
# On a real X display, a press that the window lets go of: the left button held on a picture
# button while another program's window takes the focus. The button is drawn at rest again at
# once, and the release after it clicks nothing; a press and release as before still clicks.
set -uo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.bash"
start_x_session || exit 1

printf '[Varnelo]\nSave=No\nSound=No\n' >"$XDG_CONFIG_HOME/varnelo.ini"
/usr/bin/python3 "$here/other_program.py" "$WORK/received" 2>"$WORK/other.log" &
x_pids+=($!)
other=$(wait_for_window "Other Program") || fail "the other program did not start: $(cat "$WORK/other.log")"
xdotool windowmove --sync "$other" 500 400
(cd "$WORK" && exec "$build/varnelo") 2>"$WORK/errors" &
program=$!
main=$(wait_for_window Varnelo) || fail "the main window did not appear"
sleep 0.5

# The settings button, setImg: 3330,120 twips in the top panel, 27 x 19 pixels.
button() { import -window "$main" -crop 27x19+222+8 +repage "$1"; }
settings_shown() { [ -n "$(xdotool search --onlyvisible --name '^Options' 2>/dev/null)" ]; }

button "$WORK/rest.png"
xdotool mousemove --window "$main" 235 17 mousedown 1
sleep 0.5
button "$WORK/pressed.png"
same_picture "$WORK/rest.png" "$WORK/pressed.png" && fail "the button held is not drawn pressed"
xdotool windowactivate --sync "$other"
sleep 0.5
button "$WORK/let-go.png"
same_picture "$WORK/rest.png" "$WORK/let-go.png" || fail "the button stays drawn pressed once the focus went"
xdotool mouseup 1
sleep 0.5
settings_shown && fail "the release after the focus went clicked the button"
button "$WORK/released.png"
same_picture "$WORK/rest.png" "$WORK/released.png" || fail "the release drew the button pressed"

xdotool windowactivate --sync "$main"
sleep 0.3
xdotool mousemove --window "$main" 235 17 click 1
for _ in $(seq 50); do settings_shown && break; sleep 0.1; done
settings_shown || fail "a press and release on the button no longer opens the settings window"
kill "$program"
wait "$program"
echo "a press let go by a focus lost: drawn at rest, no click; a click as before opens the settings"
