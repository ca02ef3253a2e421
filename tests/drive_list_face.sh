#!/usr/bin/env bash
# drive_list_face.sh VARNELO-SCRIPT
#
# The drive list's face is drawn in the background its layout gives it, white as the folder
# list beside it: between the drive's name and the drop-down arrow every pixel of the drawn
# main window is the folder list's own background pixel, with no shading of a button face.
set -uo pipefail
runner=$1
command -v convert >/dev/null || { echo "ImageMagick's convert is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; exit 1; }

lines=(start)
for name in Drive1 Dir1; do
  for property in Left Top Width Height BackColor; do lines+=("get ZodiViva.$name.$property"); done
done
lines+=("snap ZodiViva $work/main.png" "close ZodiViva")
printf '%s\n' "${lines[@]}" | "$runner" - >"$work/output" 2>"$work/errors" ||
  { cat "$work/output" "$work/errors"; fail "the runner failed"; }
value() { sed -n "s/^ZodiViva\.$1 = //p" "$work/output"; }
for name in Drive1 Dir1; do
  [ "$(value "$name.BackColor")" = "&H00FFFFFF" ] || fail "$name's background is $(value "$name.BackColor")"
done
pixels() { echo $(($(value "$1") / 15)); }

# The colours of the rectangle W x H at X, Y of the snapshot, the commonest first.
colours() {
  convert "$work/main.png" -crop "$1x$2+$3+$4" +repage -format %c histogram:info:- | sort -rn |
    grep -oE '#[0-9A-F]{6}'
}
# The folder list's background: its commonest colour inside its frame.
list_white=$(colours $(($(pixels Dir1.Width) - 30)) $(($(pixels Dir1.Height) - 6)) \
  $(($(pixels Dir1.Left) + 3)) $(($(pixels Dir1.Top) + 3)) | head -n 1)
[ "$list_white" = "#FFFFFF" ] || fail "the folder list's background is drawn $list_white"
# The middle third of the drive list's face, inside its frame.
left=$(pixels Drive1.Left) top=$(pixels Drive1.Top)
width=$(pixels Drive1.Width) height=$(pixels Drive1.Height)
face=$(colours $((width / 3)) $((height - 6)) $((left + width / 3)) $((top + 3)))
[ "$face" = "$list_white" ] ||
  fail "the drive list's face is drawn in $(echo $face) where the folder list's is $list_white"
echo "the drive list's face is the folder list's white, $list_white, and nothing else"
