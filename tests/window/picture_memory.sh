#!/usr/bin/env bash
# On a real X display, with its address space limited to what the program takes to show a huge
# picture in its largest zoom, plus 32 MB: it still shows that picture, and in a folder where a
# picture needs more memory than is left (a grey map that Qt's reader makes into 62 MB) that
# slot shows the unreadable-file icon while the 4096 x 4096 pictures beside it that are read
# only as far as they are shown (plain and interlaced PNG, GIF, run-length bitmap) show;
# closing it ends it with status 0.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1
# One malloc arena: the address space then counts what is allocated, not the 64 MB that glibc
# reserves for each further thread's arena.
export MALLOC_ARENA_MAX=1
"$build/tests/huge_pictures" "$WORK/pictures" || exit 1
printf '[Varnelo]\nSave=Yes\nSound=No\nZmStyle=9\n' >"$XDG_CONFIG_HOME/varnelo.ini"

# How many pixels of the capture are of the colour #RRGGBB.
pixels_of() {
  convert "$shot" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Starts the program with ARGS, its address space limited to LIMIT kB; once its main window
# (and the zoom window ZOOM, unless empty) is shown and its page drawn, sets $peak (kB) and
# $shot (a capture of the main window), then closes it and checks that it ended with status 0.
run_program() {
  local limit=$1 zoom=$2 main status
  shift 2
  (ulimit -v "$limit" && exec "$build/varnelo" "$@") 2>"$WORK/errors" &
  program=$!
  main=$(wait_for_window Varnelo) || { cat "$WORK/errors" >&2; fail "[$limit $*] no main window"; }
  [ -z "$zoom" ] || wait_for_window "$zoom" >/dev/null || fail "[$limit $*] no zoom window"
  shot="$WORK/shot.png"
  # The page is filled in one go: drawn once one slot shows the plain picture.
  for _ in $(seq 60); do
    import -window "$main" "$shot" || fail "[$limit $*] no capture of the main window"
    [ "$(pixels_of '#336699')" -ge $((31 * 31)) ] && break
    sleep 0.5
  done
  peak=$(awk '/^VmPeak:/ { print $2 }' "/proc/$program/status")
  wmctrl -c Varnelo
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  wait "$program"
  status=$?
  [ "$status" = 0 ] || { cat "$WORK/errors" >&2; fail "[$limit $*] ended with status $status"; }
}

run_program unlimited plain1.ico "$WORK/pictures/page/plain1.ico"
limit=$((peak + 32 * 1024))
echo "a huge picture in the largest zoom peaks at $peak kB of address space; limit $limit kB"
run_program "$limit" plain1.ico "$WORK/pictures/page/plain1.ico"

# A slot shows its picture's top-left 31 x 31 pixels: #336699 for the PNG and GIF pictures,
# red for the bitmap, #5A5A5A for the grey map. The limit: what the pictures read only as far
# as they are shown take without the grey map beside them, plus 32 MB.
mkdir "$WORK/shown"
cp "$WORK/pictures/memory/"{plain,interlaced,plain-gif,runs}.ico "$WORK/shown/"
run_program unlimited "" "$WORK/shown"
limit=$((peak + 32 * 1024))
echo "the pictures read as far as they are shown peak at $peak kB of address space; limit $limit kB"
run_program unlimited "" "$WORK/pictures/memory"
[ "$(pixels_of '#336699')" -ge $((3 * 31 * 31)) ] || fail "without a limit the PNG and GIF pictures are not shown"
[ "$(pixels_of '#FF0000')" -ge $((31 * 31)) ] || fail "without a limit the bitmap is not shown"
[ "$(pixels_of '#5A5A5A')" -ge $((31 * 31)) ] || fail "without a limit the grey map is not shown"
run_program "$limit" "" "$WORK/pictures/memory"
[ "$(pixels_of '#336699')" -ge $((3 * 31 * 31)) ] || fail "under the limit the PNG and GIF pictures are not shown"
[ "$(pixels_of '#FF0000')" -ge $((31 * 31)) ] || fail "under the limit the bitmap is not shown"
grey=$(pixels_of '#5A5A5A')
[ "$grey" -lt $((31 * 31)) ] || fail "under the limit the grey map is shown ($grey pixels)"
echo "the program under a memory limit shows what fits and the rest as unreadable"
