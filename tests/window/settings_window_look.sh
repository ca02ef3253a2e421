#!/usr/bin/env bash
# On a real X display, the settings window's editor box has the window's colours: a light grey
# background (&H00C0C0C0) and black text (&H00000000), not the white of a plain text box.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

cat >"$WORK/script.vs" <<SCRIPT
start
click ZodiViva.setImg
type SetForm.Text1 "HHHH"
snap SetForm $WORK/settings.png
click SetForm.cmdCan
close ZodiViva
SCRIPT
(cd "$WORK" && "$build/varnelo-script" "$WORK/script.vs") >/dev/null || fail "the script failed"

# The colour of the pixel at X Y of a snapshot, as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# The darkest value of any channel in a region WxH+X+Y, 0 to 255.
darkest() { convert "$1" -crop "$2" +repage -format '%[fx:int(255*minima)]' info:; }

# Text1 at 210,480 (14,32 px), 3585 x 285 twips (239 x 19 px); the text starts at its left.
[ "$(pixel "$WORK/settings.png" 200 41)" = 192,192,192 ] ||
  fail "the text box's background is $(pixel "$WORK/settings.png" 200 41), not 192,192,192"
dark=$(darkest "$WORK/settings.png" 40x13+16+35)
[ "$dark" -le 32 ] || fail "the text box's text is not black: its darkest value is $dark"
echo "the editor box is light grey with black text"
