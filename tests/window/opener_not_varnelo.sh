#!/usr/bin/env bash
# On a real X display, with no icon editor and no text editor on the search path, so that
# editing and help fall back to xdg-open, and with the desktop's rules (a mimeapps.list) making
# Varnelo the program for icon files and for text: a double click on the enlarged icon and F1
# start no second Varnelo, and each shows its not-found message. Varnelo is named by its own
# desktop entry, and by another entry that starts it through a link.
set -uo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1
for tool in xdg-open xdg-mime; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (xdg-utils): skipped"; exit 77; }
done

# The search path without any program that editing or help tries before xdg-open.
editors=" iconedit gimp kolourpaint pinta krita notepad gnome-text-editor gedit kate mousepad pluma \
xed featherpad leafpad "
mkdir -p "$WORK/bin"
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
  for program in "$folder"/*; do
    name=${program##*/}
    [[ -x $program && ! -e $WORK/bin/$name && $editors != *" $name "* ]] &&
      ln -s "$program" "$WORK/bin/$name"
  done
done
export PATH="$WORK/bin"

# No desktop entry but the test's own; the system's file types stay, as the opener needs them.
export XDG_DATA_HOME="$WORK/data" XDG_DATA_DIRS="$WORK/system-data"
mkdir -p "$XDG_DATA_HOME/applications" "$WORK/links" "$XDG_DATA_DIRS"
ln -s /usr/share/mime "$XDG_DATA_DIRS/mime"
ln -s "$build/varnelo" "$WORK/links/icon-viewer"
printf '[Desktop Entry]\nType=Application\nName=Varnelo\nExec=%s %%f\n' "$build/varnelo" \
  >"$XDG_DATA_HOME/applications/varnelo.desktop"
printf '[Desktop Entry]\nType=Application\nName=Icons\nExec=%s %%f\n' "$WORK/links/icon-viewer" \
  >"$XDG_DATA_HOME/applications/icons.desktop"
printf '[Varnelo]\nSave=Yes\nSound=No\nEditor=ICONEDIT.EXE\n' >"$XDG_CONFIG_HOME/varnelo.ini"
mkdir -p "$WORK/icons"
cp "$build/samples/Sun.ico" "$WORK/icons/plain.ico"

# The Varnelo processes of this test (their HOME is ours), one a line.
our_programs() {
  local pid
  for pid in $(pgrep -x varnelo); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$HOME" && echo "$pid"
  done
}

# Waits for the not-found message box of the program (titled as the program) after WHAT, and
# the time xdg-open would have had to start a program; checks that the program is alone.
message_alone() {
  local what=$1 box
  box=$(wait_for_window 'Varnelo 0\.6c') || fail "$what showed no message"
  sleep 4
  [ "$(our_programs | wc -l)" = 1 ] || { ps -fp "$(our_programs | paste -sd,)"; fail "$what started another Varnelo"; }
  xdotool windowactivate --sync "$box" key Return
  for _ in $(seq 50); do xdotool search --name '^Varnelo 0\.6c$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "the message after $what did not close"
}

for entry in varnelo.desktop icons.desktop; do
  printf '[Default Applications]\nimage/vnd.microsoft.icon=%s\nimage/x-icon=%s\ntext/plain=%s\n' \
    "$entry" "$entry" "$entry" >"$XDG_CONFIG_HOME/mimeapps.list"
  [ "$(xdg-mime query default "$(xdg-mime query filetype "$WORK/icons/plain.ico")")" = "$entry" ] ||
    fail "the desktop's rules do not name $entry for icon files"
  "$build/varnelo" "$WORK/icons/plain.ico" 2>"$WORK/errors" &
  program=$!
  x_pids+=("$program")
  zoom=$(wait_for_window PLAIN.ICO) || fail "no zoom window"
  wait_for_window Varnelo >/dev/null || fail "the main window did not appear"
  xdotool mousemove --window "$zoom" 48 48 click --repeat 2 --delay 80 1
  message_alone "a double click on the icon ($entry)"
  main=$(wait_for_window Varnelo) || fail "the main window went away"
  xdotool windowactivate --sync "$main" key "$(keycode_of F1)"
  message_alone "F1 ($entry)"
  wmctrl -c Varnelo
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  wait "$program" || fail "the program ended with status $?"
done
echo "with Varnelo the desktop's program for icons and text, editing and help said not found and started no second Varnelo"
