#!/usr/bin/env bash
# On a real X display, a double click on the folder list's entry of a folder whose name is not
# UTF-8 opens that folder. The program starts in a folder below it, so the entry is the row above
# the highlighted one (the open folder, which the list keeps in view) whatever the depth of
# $WORK; the icon inside that folder then shows in the first slot, yellow on grey.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

folder="$WORK/names/z$(printf '\xff')"
mkdir -p "$folder/inner"
cp "$build/samples/Sun.ico" "$folder/sun.ico"
printf '[Varnelo]\nSave=No\n' >"$XDG_CONFIG_HOME/varnelo.ini"
"$build/varnelo" "$folder/inner" 2>"$WORK/errors" &
window=$(wait_for_window Varnelo) || fail "the main window did not appear"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area's top left

# The rows of the column 200 pixels into the window (in the folder list) that have the list's
# highlight colour: the open folder's entry.
highlighted_rows() {
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -crop "1x196+$((X + 200))+$Y" +repage txt:- |
    awk -F'[,:]' 'NR > 1 && /#308CC6/ {print $2}'
}
# How many yellow pixels the first slot of the icon panel holds.
yellow_in_first_slot() {
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -crop "40x40+$((X + 10))+$((Y + 40))" +repage txt:- |
    grep -c -E '#FFFF[0-9A-F]{2}'
}

mapfile -t rows < <(highlighted_rows)
[ ${#rows[@]} -gt 4 ] || fail "no highlighted entry found in the folder list"
[ "$(yellow_in_first_slot)" -eq 0 ] || fail "an icon shows before the folder is opened"
row_height=${#rows[@]}
target=$((Y + rows[0] - row_height / 2))
xdotool mousemove "$((X + 200))" "$target" click --repeat 2 --delay 80 1
sleep 1
yellow=$(yellow_in_first_slot)
[ "$yellow" -gt 0 ] || fail "the folder was not opened: no icon in the first slot"
wmctrl -c Varnelo
echo "a double click opened the non-UTF-8 folder; its icon shows ($yellow yellow pixels)"
