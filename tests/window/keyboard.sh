#!/usr/bin/env bash
# On a real X display, with real keys typed into the focused window: every command of the main
# window and of the zoom window runs from the keyboard with the sounds of its button, and the
# arrow keys move a cursor among the shown icons whose frame only the keys bring and the next
# mouse click takes away; so does the frame of the folder list's entry.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
for n in $(seq -w 1 14); do cp "$build/samples/Sun.ico" "$icons/sun$n.ico"; done
printf '[Varnelo]\nSave=Yes\nSound=Yes\nEditor=true\nStartDir=%s\n' "$icons" \
  >"$XDG_CONFIG_HOME/varnelo.ini"

# Help starts "notepad" from the search path first: a stand-in that opens no window over ours.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\nexit 0\n' >"$WORK/bin/notepad"
chmod +x "$WORK/bin/notepad"
export PATH="$WORK/bin:$PATH"

keys() { xdotool key --delay 50 "$@"; }
# Activates the window titled TITLE and types KEYS into it.
keys_to() {
  local window
  window=$(wait_for_window "$1") || fail "no window titled '$1' to type into"
  xdotool windowactivate --sync "$window"
  shift
  keys "$@"
}
# Waits until the runner's output holds the line, else fails with WHAT.
wait_for_line() {
  for _ in $(seq 50); do grep -qxF "$1" "$WORK/output" && return 0; sleep 0.1; done
  fail "$2: no line '$1'"
}
# Fails unless the runner has printed a line matching PATTERN since the mark.
mark() { marked=$(wc -l <"$WORK/output"); }
printed_since_mark() {
  for _ in $(seq 50); do
    tail -n +"$((marked + 1))" "$WORK/output" | grep -qE "$1" && return 0
    sleep 0.1
  done
  fail "$2: nothing matching '$1' was printed"
}
# The regions of the main window's snapshots that the keyboard's frames are drawn in: the slots
# and the gaps between them (240,555 to 2235,2040 twips; the status label below may draw a pixel
# above its top), and the folder list (2355,900, 2145 x 1380).
slots=137x102+14+35
folders=143x92+157+60
# Moves the pointer to X Y pixels of the main window's client area; clicks there.
point_main() {
  local window left top
  window=$(wait_for_window Varnelo) || fail "no main window to point at"
  left=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
  xdotool mousemove $((left + $1)) $((top + $2))
}
click_main() { point_main "$@" && xdotool click 1; }
# True when the main window becomes drawn alike (same_picture) or unlike (different_pictures)
# the snapshot in the region within three seconds.
becomes() {
  local n=0
  for _ in $(seq 30); do
    n=$((n + 1))
    say "snap ZodiViva $WORK/now$n.png"
    value ZodiViva.Shape1.FillColor >/dev/null
    "$1" "$3" "$WORK/now$n.png" "$2" && return 0
    sleep 0.1
  done
  return 1
}

start_runner "$build" "$WORK"
say start
wait_for_window Varnelo >/dev/null || fail "the main window did not appear"
say "snap ZodiViva $WORK/untouched.png"

# The arrows: the first shows the frame on slot 0, then Right, Right, Down reach slot 6.
keys_to Varnelo Right
becomes different_pictures $slots "$WORK/untouched.png" || fail "the first arrow drew no frame"
keys Right Right Down
check_eventually ZodiViva.Shape1.FillColor '&H00000000' "the arrows alone select nothing"
slot6=$(value 'ZodiViva.Image1(6).Tag')
mark
keys Return
check_eventually ZmForm.ZmImage1.Tag "$slot6" "Return on slot 6"
printed_since_mark 'CLICK\.WAV' "Return on a slot"
check_eventually ZodiViva.Shape1.FillColor '&H0000FF00' "Return on a slot"

# The zoom window: +, Ctrl+C, F1, then Escape closes it.
width=$(value ZmForm.Width)
mark
keys_to "$(value ZmForm.Caption)" plus
check_eventually ZmForm.Width $((width + 480)) "+ in the zoom window"
printed_since_mark 'ZOOM\.WAV' "+ in the zoom window"
mark
keys ctrl+c
printed_since_mark '^! clipboard bitmap 32x32$' "Ctrl+C in the zoom window"
printed_since_mark 'CLIP\.WAV' "Ctrl+C in the zoom window"
mark
keys "$(keycode_of F1)"
printed_since_mark '^! run "NOTEPAD\.EXE .*VARNELO\.TXT" ' "F1 in the zoom window"
mark
keys_to "$(value ZmForm.Caption)" Escape
check_eventually ZmForm.Loaded False "Escape in the zoom window"
printed_since_mark 'CLOSE\.WAV' "Escape in the zoom window"

# The main window: Space selects the slot under the cursor, + and the keypad's + zoom, Ctrl+C
# copies, Page Down and Page Up turn the page with wrap-around, F1 helps, Escape resets.
keys_to Varnelo space
check_eventually ZmForm.ZmImage1.Tag "$slot6" "Space on slot 6"
width=$(value ZmForm.Width)
mark
keys_to Varnelo plus "$(keycode_of KP_Add)"
check_eventually ZmForm.Width $((width + 960)) "+ and the keypad's + in the main window"
printed_since_mark 'ZOOM\.WAV' "+ in the main window"
mark
keys_to Varnelo ctrl+c
printed_since_mark '^! clipboard bitmap 32x32$' "Ctrl+C in the main window"
keys_to Varnelo Next
check_eventually PageStart 13 "Page Down"
check_eventually ZodiViva.Label1.Caption "IconFile: 13/14" "Page Down"
keys_to Varnelo Next
check_eventually PageStart 1 "Page Down from the last page"
keys_to Varnelo Prior
check_eventually PageStart 13 "Page Up from the first page"
keys_to Varnelo Prior
check_eventually PageStart 1 "Page Up"
mark
keys_to Varnelo "$(keycode_of F1)"
printed_since_mark '^! run "NOTEPAD\.EXE .*VARNELO\.TXT" ' "F1 in the main window"
mark
keys_to Varnelo Escape
check_eventually ZmForm.Loaded False "Escape in the main window"
printed_since_mark 'CLOSE\.WAV' "Escape in the main window"

# The page turned from the keyboard took the cursor to its first icon. Return in the zoom window
# opens the icon in the editor, as a double click does.
slot0=$(value 'ZodiViva.Image1(0).Tag')
keys_to Varnelo Return
check_eventually ZmForm.ZmImage1.Tag "$slot0" "Return on the first icon after a page turn"
mark
keys_to "$(value ZmForm.Caption)" Return
printed_since_mark 'TOUCH\.WAV' "Return in the zoom window"
printed_since_mark "^! run \"true $slot0\" ok$" "Return in the zoom window"
check_eventually ZmForm.Loaded False "Return in the zoom window"

# A mouse click on the window's background takes the frame away.
keys_to Varnelo Left
becomes different_pictures $slots "$WORK/untouched.png" || fail "the arrow drew no frame"
click_main 8 80
becomes same_picture $slots "$WORK/untouched.png" ||
  fail "after a mouse click the slots are not drawn as before the keys"

# The folder list focused by a click on its open folder, the pointer then away from it (an entry
# under the pointer is drawn lighter); four Tabs round the tab order give it the focus again,
# which frames its entry until the next click.
click_main 230 110
point_main 8 80
sleep 0.5
say "snap ZodiViva $WORK/list_clicked.png"
check_eventually ZodiViva.Dir1.Path "$icons" "the click on the open folder"
keys Tab Tab Tab Tab
becomes different_pictures $folders "$WORK/list_clicked.png" ||
  fail "Tab into the folder list framed nothing"
click_main 230 110
point_main 8 80
becomes same_picture $folders "$WORK/list_clicked.png" ||
  fail "after a mouse click the folder list is not drawn as before the keys"

stop_runner
echo "every key runs its command from the main and the zoom window; the frame comes and goes"
