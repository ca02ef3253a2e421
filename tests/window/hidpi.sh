#!/usr/bin/env bash
# On a real X display at 2x (QT_SCALE_FACTOR=2, and Xft.dpi 192), an icon whose 32 and 64
# entries differ shows its 64 entry in the slot and in the zoom window; at 1x and at 1.5x
# (where 48 is the device size) its 32 entry. Snapshots and the clipboard's bitmap keep their
# sizes at every scale.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

# A red 32 x 32 entry and a blue 64 x 64 one.
mkdir -p "$WORK/icons"
convert -size 32x32 xc:red -size 64x64 xc:blue "$WORK/icons/sizes.ico" ||
  fail "the test icon cannot be made"
cat >"$WORK/script.vs" <<SCRIPT
start
open ZodiViva.Dir1 $WORK/icons
click ZodiViva.Image1(0)
snap ZodiViva $WORK/main.png
snap ZmForm $WORK/zoom.png
click ZodiViva.cmdClipImg
clipboard
close ZodiViva
SCRIPT

pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
size() { identify -format '%wx%h' "$1"; }

# check WHAT COLOUR [ENVIRONMENT...]: runs the script so and checks what the snapshots show.
check() {
  local what=$1 colour=$2
  shift 2
  rm -f "$WORK/main.png" "$WORK/zoom.png"
  (cd "$WORK" && env "$@" "$build/varnelo-script" "$WORK/script.vs") >"$WORK/output" ||
    { cat "$WORK/output" >&2; fail "$what: the script failed"; }
  grep -qx 'clipboard = bitmap 32x32' "$WORK/output" || fail "$what: the clipboard holds no 32 x 32 bitmap"
  [ "$(size "$WORK/main.png")" = 313x196 ] || fail "$what: the main window's snapshot is $(size "$WORK/main.png")"
  [ "$(size "$WORK/zoom.png")" = 94x94 ] || fail "$what: the zoom window's snapshot is $(size "$WORK/zoom.png")"
  # The middle of the first slot (240,555 twips: 16,37 pixels, 31 x 31) and of the zoom image.
  [ "$(pixel "$WORK/main.png" 31 52)" = "$colour" ] || fail "$what: the slot shows $(pixel "$WORK/main.png" 31 52)"
  [ "$(pixel "$WORK/zoom.png" 47 47)" = "$colour" ] || fail "$what: the zoom window shows $(pixel "$WORK/zoom.png" 47 47)"
}

red=255,0,0 blue=0,0,255
check "at 1x" $red
check "at 2x" $blue QT_SCALE_FACTOR=2
check "at 1.5x" $red QT_SCALE_FACTOR=1.5
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
check "at Xft.dpi 192" $blue
echo "at 2x the icons show their 64 entries; snapshots and the clipboard keep their sizes"
