#!/usr/bin/env bash
# On a real X display, with real keys: the main window opens with the focus on the command
# panel, so a Down key right after the start changes neither the drive nor the folder; one Tab
# reaches the tool panel and two more the folder list. The settings window opens with the
# focus on "Save", so a Space saves and closes it; Tab steps through its controls in their tab
# order.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

start="$WORK/start"
mkdir -p "$start/alpha"
settings="$XDG_CONFIG_HOME/varnelo.ini"

start_runner "$build" "$start"

keys() { xdotool key --delay 50 "$@"; }

say start
main=$(wait_for_window Varnelo) || fail "the main window did not appear"
xdotool windowactivate --sync "$main"
drive=$(value ZodiViva.Drive1.Drive)
keys Down Return
check_value ZodiViva.Drive1.Drive "$drive" "Down and Return right after the start"
check_value ZodiViva.Dir1.Path "$start" "Down and Return right after the start"
# The command panel (0), the tool panel (1), the drive list (2), the folder list (3).
keys Tab Down Return
check_value ZodiViva.Dir1.Path "$start" "one Tab, Down and Return"
keys Tab Tab Down Return
check_value ZodiViva.Dir1.Path "$start/alpha" "three Tabs, Down and Return"

say "click ZodiViva.setImg"
options=$(wait_for_window "Options    ") || fail "the settings window did not appear"
xdotool windowactivate --sync "$options"
keys space
check_value SetForm.Loaded False "Space right after the settings window opened"
grep -qx 'Save=No' "$settings" 2>/dev/null || fail "Space did not save: no Save=No in the file"

# Save (0), Check1 (1), Cancel (2), Text1 (3), the frame (5) takes no focus, Option1 to
# Option3 (6 to 8), Check2 (9), and round to Save again.
say "click ZodiViva.setImg"
options=$(wait_for_window "Options    ") || fail "the settings window did not open again"
xdotool windowactivate --sync "$options"
keys Tab space
check_value SetForm.Check1.Value 1 "one Tab and Space"
keys Tab Tab x
check_value SetForm.Text1.Text x "three Tabs and x"
keys Tab Tab space
check_value SetForm.Option2.Value True "five Tabs and Space"
keys Tab Tab space
check_value SetForm.Check2.Caption "Sound (ON)" "seven Tabs and Space"
keys Tab space
check_value SetForm.Loaded False "eight Tabs and Space"
grep -qx 'Editor=x' "$settings" || fail "the full save did not write Editor=x"
grep -qx 'FontName=2' "$settings" || fail "the full save did not write FontName=2"
grep -qx 'Sound=Yes' "$settings" || fail "the full save did not write Sound=Yes"

say "close ZodiViva"
end_runner
echo "focus at the start on the command panel and on Save; Tab order of both windows kept"
