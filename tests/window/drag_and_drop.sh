#!/usr/bin/env bash
# On a real X display, drag and drop with a program of another toolkit (GTK, other_program.py):
# an icon dragged out of a slot or the zoom window gives that program the file's URI and a
# 32 x 32 PNG, and the slot is let go of without a click or its press look; a folder, an icon
# file and another file dropped on the main window open as the same path on the command line:
# the same browser, the same zoom window, the same message; so do a folder whose name is not
# UTF-8 and a file://localhost/ URI, their URIs decoded to the bytes of the path.
set -uo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.bash"
start_x_session || exit 1

one="$WORK/my icons"
many="$WORK/many"
latin1="$WORK/caf"$'\xe9'
mkdir -p "$one" "$many" "$WORK/empty" "$latin1"
cp "$build/samples/MOON.ICO" "$latin1/b"$'\xe9'".ico"
cp "$build/samples/Sun.ico" "$one/"
cp "$build/samples/MOON.ICO" "$build/samples/tree.ico" "$build/samples/House.ico" "$many/"
echo "not an icon" >"$WORK/notes.txt"
record="$WORK/received"
uri_of() { /usr/bin/python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$1"; }

# Starts the other program, offering URI (none: it only takes drops), at the screen's top left.
start_other() {
  /usr/bin/python3 "$here/other_program.py" "$record" "$@" 2>"$WORK/other.log" &
  other_pid=$!
  other=$(wait_for_window "Other Program") || fail "the other program did not start: $(cat "$WORK/other.log")"
  xdotool windowmove --sync "$other" 0 0
}
stop_other() { kill "$other_pid"; wait "$other_pid" 2>/dev/null; }

# Starts Varnelo in an empty folder with ARGS; sets $program. launched() then waits for its
# main window and sets $main.
launch() {
  (cd "$WORK/empty" && exec "$build/varnelo" "$@") 2>>"$WORK/errors" &
  program=$!
}
launched() {
  main=$(wait_for_window Varnelo) || fail "the main window did not appear"
  sleep 0.5
}
start_program() {
  launch "$@"
  launched
}
stop_program() {
  wmctrl -c Varnelo
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "the program did not end"
  wait "$program"
}

# Drags with the left button from X Y in window FROM to X Y in window TO, in steps as a hand;
# with a third window and place, on through TO to that one.
drag() {
  local from=$1 x=$2 y=$3 to=$4 tx=$5 ty=$6 step
  xdotool mousemove --window "$from" "$x" "$y" mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$from" $((x + step * 2)) $((y + step * 2))
    sleep 0.1
  done
  xdotool mousemove --window "$to" "$tx" "$ty"
  sleep 0.4
  xdotool mousemove --window "$to" $((tx + 2)) $((ty + 2))
  sleep 0.4
  if [ $# -gt 6 ]; then
    xdotool mousemove --window "$7" "$8" "$9"
    sleep 0.4
    xdotool mousemove --window "$7" $(($8 + 2)) $(($9 + 2))
    sleep 0.4
  fi
  xdotool mouseup 1
  [ $# -gt 6 ] || for _ in $(seq 50); do grep -q dropped "$record" 2>/dev/null && break; sleep 0.1; done
}

# The main window between its panels: the icons, the drive list and the folder list.
browser_view() { import -window "$main" -crop 313x100+0+36 +repage "$1"; }
expect_received() {
  local what=$1 expected=$2
  grep -qxF "$expected" "$record" || fail "$what: the other program got $(tr '\n' ';' <"$record")"
}

# --- Out of a slot and out of the zoom window.
start_other
start_program "$one"
import -window "$main" -crop 33x33+15+36 +repage "$WORK/slot-before.png"
rm -f "$record"
# Slot 0 at 16, 37 (31 x 31 pixels), dragged out to the other program's drop area.
drag "$main" 31 52 "$other" 150 50
expect_received "slot" "uri $(uri_of "$one/Sun.ico")"
expect_received "slot" "png 32x32"
grep -q '^offered.*text/uri-list' "$record" || fail "the slot offered $(grep offered "$record")"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^SUN\.ICO$' 2>/dev/null)" ] ||
  fail "the drag out of the slot clicked it: the zoom window opened"
import -window "$main" -crop 33x33+15+36 +repage "$WORK/slot-after.png"
same_picture "$WORK/slot-before.png" "$WORK/slot-after.png" || fail "the slot keeps its press look"

# Out of the window and back onto it: no drop, no click.
browser_view "$WORK/before-return.png"
drag "$main" 31 52 "$other" 150 50 "$main" 100 60
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^SUN\.ICO$' 2>/dev/null)" ] ||
  fail "an icon brought back onto its window opened the zoom window"
browser_view "$WORK/after-return.png"
same_picture "$WORK/before-return.png" "$WORK/after-return.png" ||
  fail "an icon brought back onto its window changed the browser"

xdotool mousemove --window "$main" 31 52 click 1
zoom=$(wait_for_window SUN.ICO) || fail "a click on the slot opened no zoom window"
rm -f "$record"
drag "$zoom" 40 40 "$other" 150 50
expect_received "zoom window" "uri $(uri_of "$one/Sun.ico")"
expect_received "zoom window" "png 32x32"
stop_program
stop_other

# --- Into the main window, against the command line: PATH, the window that it opens (a zoom
# window or a message box, looked at and, for a message box, answered) before the browser is
# looked at.
opened_window() {
  local path=$1 title=$2 picture=$3 id
  [ -n "$title" ] || return 0
  id=$(wait_for_window "$title") || fail "[$path] no $title window"
  sleep 0.3
  import -window "$id" "$picture"
  [[ $title == Varnelo* ]] && xdotool windowactivate --sync "$id" key Return
  sleep 0.3
}

# PATH dropped as URI (its file: URI unless told) against PATH on the command line.
drop_as_command_line() {
  local path=$1 title=$2 uri=${3:-$(uri_of "$1")}
  launch "$path"
  opened_window "$path" "$title" "$WORK/by-command-line-window.png"
  launched
  browser_view "$WORK/by-command-line.png"
  stop_program

  start_program
  start_other "$uri"
  drag "$other" 150 150 "$main" 60 60
  opened_window "$path" "$title" "$WORK/by-drop-window.png"
  [ -z "$title" ] || same_picture "$WORK/by-command-line-window.png" "$WORK/by-drop-window.png" ||
    fail "[$path] dropped, the $title window differs from the command line's"
  browser_view "$WORK/by-drop.png"
  same_picture "$WORK/by-command-line.png" "$WORK/by-drop.png" ||
    fail "[$path] dropped, the browser differs from the command line's"
  stop_other
  stop_program
}

drop_as_command_line "$many" ""
drop_as_command_line "$many/tree.ico" TREE.ICO
drop_as_command_line "$WORK/notes.txt" "Varnelo 0\\.6c"
drop_as_command_line "$latin1" ""
drop_as_command_line "$many" "" "file://localhost$many"
echo "dragged out of a slot and the zoom window; a folder, an icon, a text file, a folder named in Latin-1 and a localhost URI dropped open as on the command line"
