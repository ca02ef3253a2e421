#!/usr/bin/env bash
# On a real X display, the command line as a user types it in the icons' folder: a relative
# path is taken in the current folder (no not-found message, and the icon editor gets the
# absolute path, also for a name that an editor could take for an option), and "--" ends the
# options so that a file named --help opens. On a Wayland desktop whose X display is reachable
# (Xwayland), Qt is never asked for Wayland.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1
export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-varnelo-test

icons="$WORK/icons"
mkdir -p "$icons"
cp "$build/samples/Sun.ico" "$icons/-n.ico"
cp "$build/samples/MOON.ICO" "$icons/--help"
cp "$build/samples/STAR.ico" "$icons/plain.ico"
editor="$WORK/editor"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s.tmp" && mv "%s.tmp" "%s"\n' \
  "$WORK/edited" "$WORK/edited" "$WORK/edited" >"$editor"
chmod +x "$editor"
printf '[Varnelo]\nSave=Yes\nSound=No\nEditor=%s\n' "$editor" >"$XDG_CONFIG_HOME/varnelo.ini"

# Starts the program in the icons folder with ARGS; waits for the zoom window titled TITLE;
# double-clicks its image and checks that the editor was given exactly PATH; closes the program.
open_typed() {
  local title=$1 path=$2 zoom status
  shift 2
  rm -f "$WORK/edited"
  (cd "$icons" && exec "$build/varnelo" "$@") 2>"$WORK/errors" &
  program=$!
  zoom=$(wait_for_window "$title") || fail "[$*] no zoom window titled $title"
  wait_for_window Varnelo >/dev/null || fail "[$*] the main window did not appear"
  sleep 0.5
  [ -z "$(xdotool search --name '^Varnelo 0\.6c$' 2>/dev/null)" ] || fail "[$*] a message box appeared"
  xdotool mousemove --window "$zoom" 48 48 click --repeat 2 --delay 80 1
  for _ in $(seq 100); do [ -s "$WORK/edited" ] && break; sleep 0.1; done
  [ "$(cat "$WORK/edited" 2>/dev/null)" = "$path" ] ||
    fail "[$*] the editor was given '$(cat "$WORK/edited" 2>/dev/null)', not '$path'"
  wmctrl -c Varnelo
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  wait "$program"
  status=$?
  [ "$status" = 0 ] || fail "[$*] the program ended with status $status"
  if grep -qiE 'wayland|wl_display' "$WORK/errors"; then
    cat "$WORK/errors" >&2
    fail "[$*] Qt was asked for Wayland"
  fi
}

open_typed PLAIN.ICO "$icons/plain.ico" plain.ico
open_typed -N.ICO "$icons/-n.ico" -n.ico
open_typed --HELP "$icons/--help" -- --help
echo "relative paths open in the current folder, -- ends the options, X11 under Wayland"
