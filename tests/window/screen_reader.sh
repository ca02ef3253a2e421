#!/usr/bin/env bash
# On a real X display with the accessibility bus, as a screen reader reads it: every shown icon
# is a button named after its file with an action, the picture buttons are named after their
# commands, no shown control lacks a name, the status text is readable and its change told, an
# icon's action opens the zoom window, whose image is named after the icon; the pointer resting
# on an icon shows its tooltip; the keyboard cursor's moves are told, and so is its first icon
# after a page turned from the keyboard; the lamp and the buttons that follow it read as lit and
# enabled, or not; the settings window's controls keep their captions.
set -uo pipefail
build=$1
# The accessibility bus lives on a session bus of the test's own.
[ -n "${SCREEN_READER_SESSION:-}" ] || SCREEN_READER_SESSION=1 exec dbus-run-session -- "$0" "$@"
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
cp "$build/samples/Apple.ico" "$build/samples/Sun.ico" "$icons/"
printf '[Varnelo]\nSave=Yes\nSound=No\nStartDir=%s\n' "$icons" >"$XDG_CONFIG_HOME/varnelo.ini"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
x_pids+=($!)
# Qt serves the accessibility bus whether or not a screen reader has asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
reader() { /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"; }

start_runner "$build" "$WORK"
say start
main=$(wait_for_window Varnelo) || fail "the main window did not appear"
xdotool windowactivate --sync "$main"
# The sample apple holds entries of 16, 32 and 48 pixels.
reader main "$icons" "$(value ZodiViva.Label1.Caption)" "Apple.ico — 16, 32, 48" ||
  fail "the main window, read aloud"
check_eventually ZmForm.Loaded True "the first icon's action"
check_eventually ZmForm.ZmImage1.Tag "$icons/Apple.ico" "the first icon's action"
reader zoom Apple.ico || fail "the zoom window, read aloud"
say "click ZodiViva.setImg"
wait_for_window "Options    " >/dev/null || fail "the settings window did not appear"
reader settings || fail "the settings window, read aloud"
say "click SetForm.cmdCan"
check_eventually SetForm.Loaded False "Cancel"
# Thirteen icons: Page Down turns to the thirteenth alone.
more="$WORK/more"
mkdir -p "$more"
for n in $(seq -w 1 13); do cp "$build/samples/Sun.ico" "$more/sun$n.ico"; done
say "open ZodiViva.Dir1 $more"
check_eventually IconCount 13 "the folder of thirteen icons"
xdotool windowactivate --sync "$main"
reader paging "$(basename "$(value 'IconFiles(13)')")" || fail "a page turned, read aloud"
stop_runner
echo "a screen reader reads and uses the icons, buttons, status text and windows"
