#!/usr/bin/env bash
# On a real X display, from start-up to the end without the mouse, with real keys typed into
# the focused window: Tab reaches the picture buttons after the panels and the lists, passing by
# the four that are drawn disabled, and Space or Return press them; a setting is changed and
# saved, the about display shown and hidden, an icon opened, the page turned from the zoom
# window, F6 brings the main window back, the zoom window is minimised and restored, the status
# label unfolded and a send made, and Alt+F4 ends the program.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1
source "$(dirname "$0")/sending.bash"

icons="$WORK/icons"
mkdir -p "$icons"
for n in $(seq -w 1 14); do cp "$build/samples/Sun.ico" "$icons/sun$n.ico"; done
ini="$XDG_CONFIG_HOME/varnelo.ini"
printf '[Varnelo]\nSave=Yes\nUser=K7\nSound=Yes\nEditor=true\nStartDir=%s\n' "$icons" >"$ini"

keys() { xdotool key --delay 80 "$@"; }
tabs() { local n; for n in $(seq "$1"); do keys "$2"; done; }

start_target "$WORK/typed"
start_runner "$build" "$WORK"
say start
main=$(wait_for_window Varnelo) || fail "the main window did not appear"
xdotool windowactivate --sync "$main"

# The settings button and the pixel around it (3330,120 twips, 405 x 285, on the tool panel).
settings_button=29x21+221+7
say "snap ZodiViva $WORK/untouched.png"

# Panel, panel, drives, folders, status label, Exit, then Settings, framed.
tabs 6 Tab
check_eventually ZodiViva.Active True "the main window"
say "snap ZodiViva $WORK/settings_framed.png"
value ZodiViva.Active >/dev/null
different_pictures "$WORK/untouched.png" "$WORK/settings_framed.png" $settings_button ||
  fail "Tab to the settings button drew no frame around it"
keys Return
check_eventually SetForm.Visible True "Return on the settings button"
# Save has the focus; Tab reaches the start-up box.
keys Tab space
check_eventually SetForm.Check1.Value 0 "Space on the start-up box"
keys shift+Tab Return
check_eventually SetForm.Loaded False "Return on Save"
grep -qx 'Save=No' "$ini" || fail "the setting changed was not saved: $(cat "$ini")"

# Settings, Help, then About.
tabs 2 Tab
keys space
check_eventually ZodiViva.Image2.Visible True "Space on the about button"
keys space
check_eventually ZodiViva.Image2.Visible False "Space on the about button again"

# The previous and next page buttons, then (past the four drawn disabled) the command panel,
# where Return opens the first icon.
tabs 3 Tab
keys Return
check_eventually ZmForm.Visible True "Return on the command panel"
check_eventually ZmForm.Active True "the zoom window after a selection"
keys Next
check_eventually PageStart 13 "Page Down in the zoom window"
check_value ZmForm.Active True "the focus after Page Down in the zoom window"
keys Prior
check_eventually PageStart 1 "Page Up in the zoom window"

keys "$(keycode_of F6)"
check_eventually ZodiViva.Active True "F6 in the zoom window"
# From the command panel back past Zoom, now shown enabled, to Minimise or restore.
tabs 2 shift+Tab
keys space
check_eventually ZmForm.WindowState 1 "Space on the minimise button"
keys space
check_eventually ZmForm.WindowState 0 "Space on the minimise button again"
xdotool windowactivate --sync "$main"

# Back past Reset, Copy, Next, Previous, About, Help, Settings and Exit to the status label,
# which unfolds; the send button comes next.
tabs 9 shift+Tab
keys Return
check_eventually ZodiViva.cmdSend.Visible True "Return on the status label"
keys Tab space
icon=$(value ZmForm.ZmImage1.Tag)
for _ in $(seq 50); do [ "$(cat "$WORK/typed" 2>/dev/null)" = "$icon" ] && break; sleep 0.1; done
[ "$(cat "$WORK/typed" 2>/dev/null)" = "$icon" ] ||
  fail "Space on the send button typed '$(cat "$WORK/typed" 2>/dev/null)', not '$icon'"

xdotool windowactivate --sync "$main"
keys alt+F4
for _ in $(seq 50); do grep -qx '! end' "$WORK/output" && break; sleep 0.1; done
grep -qx '! end' "$WORK/output" || fail "Alt+F4 did not end the program"
end_runner
echo "the whole program ran from the keyboard"
