#!/usr/bin/env bash
# On a real X display, the main window as drawn: the grey panels, the white folder list, an
# icon in the first slot after the scan, and the selection lamp black, then green once an icon
# is selected.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

mkdir -p "$WORK/icons"
cp "$build/samples/Apple.ico" "$WORK/icons/"
printf '[Varnelo]\nSave=Yes\nSound=No\nStartDir=%s\n' "$WORK/icons" >"$XDG_CONFIG_HOME/varnelo.ini"
cat >"$WORK/script.vs" <<SCRIPT
start
snap ZodiViva $WORK/before.png
click ZodiViva.Image1(0)
snap ZodiViva $WORK/after.png
close ZodiViva
SCRIPT
(cd "$WORK" && "$build/varnelo-script" "$WORK/script.vs") >/dev/null || fail "the script failed"

# The colour of the pixel at X Y of a snapshot, as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# The number of distinct colours in a region WxH+X+Y.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }

size=$(identify -format '%wx%h' "$WORK/before.png")
[ "$size" = 313x196 ] || fail "the snapshot is $size, not 313x196"
# The lamp: Shape1 at 2355,120 (135 x 105 twips) in the command panel at 0,2295.
lamp_x=$(( (2355 + 67) / 15 )) lamp_y=$(( (2295 + 120 + 52) / 15 ))
[ "$(pixel "$WORK/before.png" $lamp_x $lamp_y)" = 0,0,0 ] || fail "the lamp is not black at start"
[ "$(pixel "$WORK/after.png" $lamp_x $lamp_y)" = 0,255,0 ] || fail "the lamp is not green after a selection"
# The window's background between the panels, left of the slots.
[ "$(pixel "$WORK/before.png" 14 100)" = 192,192,192 ] || fail "the background is not light grey"
# The folder list's lower part is white.
[ "$(pixel "$WORK/before.png" 200 130)" = 255,255,255 ] || fail "the folder list is not white"
# The first slot (240,555: 16,37 px, 31 x 31) shows an icon of several colours.
[ "$(colours "$WORK/before.png" 31x31+16+37)" -ge 4 ] || fail "the first slot shows no icon"
echo "the main window draws its panels, lists, icons and lamp"
