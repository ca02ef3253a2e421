#!/usr/bin/env bash
# On a real X display, with real keys typed into the main window: letters typed within a second
# of each other find the first icon whose name starts with them and turn to its page, where
# Return opens it; a letter that nothing starts with beeps and moves nothing; Backspace takes a
# letter back.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
for letter in a b c d e f g h i j k l m n; do cp "$build/samples/Sun.ico" "$icons/sun$letter.ico"; done
printf '[Varnelo]\nSave=Yes\nSound=Yes\nStartDir=%s\n' "$icons" >"$XDG_CONFIG_HOME/varnelo.ini"

start_runner "$build" "$WORK"
say start
main=$(wait_for_window Varnelo) || fail "the main window did not appear"
check_eventually IconCount 14 "the folder's icons"
# The last icon listed is on the second page; its name's letter is found by the whole name only.
last=$(value 'IconFiles(14)')
name=$(basename "$last" .ico)
xdotool windowactivate --sync "$main"
xdotool type --delay 150 "${name^^}"
check_eventually PageStart 13 "typing '${name^^}'"
check_eventually ZodiViva.Label1.Caption "IconFile: 13/14" "typing '${name^^}'"
xdotool key Return
check_eventually ZmForm.ZmImage1.Tag "$last" "Return after typing '$name'"

xdotool windowactivate --sync "$main"
sleep 1.2
beeps=$(grep -c '^! beep$' "$WORK/output")
xdotool key x
for _ in $(seq 30); do [ "$(grep -c '^! beep$' "$WORK/output")" -gt "$beeps" ] && break; sleep 0.1; done
[ "$(grep -c '^! beep$' "$WORK/output")" -gt "$beeps" ] || fail "a letter that no name starts with did not beep"
check_value PageStart 13 "a letter that no name starts with"

# Back to "sun", which the first icon listed starts with.
xdotool key BackSpace
check_eventually PageStart 1 "Backspace"
stop_runner
echo "typing a name finds its icon"
