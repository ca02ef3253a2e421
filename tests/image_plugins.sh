#!/usr/bin/env bash
# image_plugins.sh VARNELO-SCRIPT HUGE_PICTURES SAMPLES
#
# The program reads its own pictures and icons without Qt's image-format plug-ins: a run that
# starts, shows the sample icons (bitmap and PNG entries), PNG (plain and interlaced), GIF and
# run-length bitmap pictures named .ico, selects one and zooms it opens no library under
# imageformats/ (as glibc's LD_DEBUG=files reports what is loaded). A grey map, which is Qt's
# to read, does load them: the check sees a plug-in where there is one.
set -uo pipefail

runner=$(realpath "$1")
mine=$(mktemp -d)
trap 'rm -rf "$mine"' EXIT
export HOME="$mine/home" XDG_CONFIG_HOME="$mine/config" XDG_RUNTIME_DIR="$mine/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$mine/own" "$mine/other"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$2" "$mine/pictures" || exit 1
cp "$3"/* "$mine/own/"
for name in plain interlaced plain-gif runs; do
  cp "$mine/pictures/memory/$name.ico" "$mine/own/"
done
cp "$mine/pictures/memory/grey.ico" "$mine/other/"
failures=0

# The libraries under imageformats/ that a run showing FOLDER loads.
plugins_for() {
  printf 'start\nopen ZodiViva.Dir1 %s\nclick ZodiViva.Image1(0)\nclick ZodiViva.cmdZoomImg\n' "$1" |
    LD_DEBUG=files "$runner" - 2>&1 >/dev/null | grep -o '[^ ]*/imageformats/[^ ]*' | sort -u
}

own=$(plugins_for "$mine/own")
if [ -n "$own" ]; then
  echo "FAILED: the program's own pictures loaded: $own"
  failures=$((failures + 1))
fi
if [ -z "$(plugins_for "$mine/other")" ] && [ -d "$(qtpaths6 --plugin-dir 2>/dev/null)/imageformats" ]; then
  echo "FAILED: no plug-in was seen for a grey map, which Qt's plug-ins are asked about"
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "no image-format plug-in for the program's own pictures"
[ "$failures" = 0 ]
