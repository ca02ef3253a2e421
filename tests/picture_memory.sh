#!/usr/bin/env bash
# picture_memory.sh VARNELO-SCRIPT HUGE_PICTURES
#
# Pictures that claim to be as large as a picture may be (huge_pictures) cost little: with its
# address space limited to what a run showing a page of them takes, plus 32 MB, the runner shows
# that page, selects a picture and zooms it nine times. Under that limit a picture that would
# need more memory (a grey map that Qt's reader makes into 62 MB) shows as unreadable, while the
# 4096 x 4096 pictures beside it that are read only as far as they are shown (plain and
# interlaced PNG, GIF, run-length bitmap) show, and the run ends normally.
set -uo pipefail

runner=$(realpath "$1")
mine=$(mktemp -d)
trap 'rm -rf "$mine"' EXIT
export HOME="$mine/home" XDG_CONFIG_HOME="$mine/config" XDG_RUNTIME_DIR="$mine/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# One malloc arena: the address space then counts what is allocated, not the 64 MB that glibc
# reserves for each further thread's arena.
export MALLOC_ARENA_MAX=1
"$2" "$mine/pictures" || exit 1
failures=0

fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

# The lines of a script that shows FOLDER's first page, selects its first icon and zooms it.
show_select_zoom() {
  printf 'start\nopen ZodiViva.Dir1 %s\nclick ZodiViva.Image1(0)\n' "$1"
  for _ in $(seq 9); do printf 'click ZodiViva.cmdZoomImg\n'; done
  printf 'get ZmStyle\n'
}

# The runner's peak address space in kB, once it has shown, selected and zoomed FOLDER's page.
peak_kb() {
  local pid peak=
  mkfifo "$mine/lines"
  "$runner" - <"$mine/lines" >"$mine/measured" 2>&1 &
  pid=$!
  exec 3>"$mine/lines"
  show_select_zoom "$1" >&3
  for _ in $(seq 600); do grep -q '^ZmStyle = ' "$mine/measured" && break; sleep 0.1; done
  grep -q '^ZmStyle = ' "$mine/measured" &&
    peak=$(awk '/^VmPeak:/ { print $2 }' "/proc/$pid/status")
  printf 'close ZodiViva\n' >&3
  exec 3>&-
  wait "$pid"
  rm -f "$mine/lines"
  echo "$peak"
}

page="$mine/pictures/page"
peak=$(peak_kb "$page")
[ -n "$peak" ] || { cat "$mine/measured"; echo "FAILED: the page could not be measured"; exit 1; }
limit=$((peak + 32 * 1024))
echo "the page, selected and zoomed, peaks at $peak kB of address space; limit $limit kB"

# Runs SCRIPT (standard input) under the limit; sets $out and $status.
limited() {
  out=$( (ulimit -v "$limit" && exec "$runner" -) 2>&1)
  status=$?
}

{
  show_select_zoom "$page"
  for k in $(seq 0 11); do printf 'get ZodiViva.Image1(%d).Picture\n' "$k"; done
  printf 'get ZmForm.ZmImage1.Picture\nclose ZodiViva\n'
} >"$mine/page.vs"
limited <"$mine/page.vs"
[ "$status" = 0 ] || fail "the page under the limit ended with status $status"
shown=$(grep -c "^ZodiViva.Image1([0-9]*).Picture = $page/" <<<"$out")
[ "$shown" = 12 ] || fail "under the limit $shown of the 12 huge pictures are shown"
grep -q "^ZmForm.ZmImage1.Picture = $page/" <<<"$out" || fail "the zoom window shows no picture"
grep -q '^ZmStyle = 1$' <<<"$out" || fail "nine zooms did not come back to level 1"

memory="$mine/pictures/memory"
{
  printf 'start\nopen ZodiViva.Dir1 %s\n' "$memory"
  for k in 0 1 2 3 4; do printf 'get ZodiViva.Image1(%d).Tag\nget ZodiViva.Image1(%d).Picture\n' "$k" "$k"; done
  printf 'close ZodiViva\n'
} >"$mine/memory.vs"
limited <"$mine/memory.vs"
[ "$status" = 0 ] || fail "the pictures that need more memory ended the runner with status $status"
for name in plain interlaced plain-gif runs grey; do
  tag=$(grep -n "^ZodiViva.Image1([0-4]).Tag = $memory/$name.ico$" <<<"$out" | cut -d: -f1)
  [ -n "$tag" ] || { fail "$name.ico is in no slot"; continue; }
  picture=$(sed -n "$((tag + 1))p" <<<"$out")
  expected="$memory/$name.ico"
  [ "$name" = grey ] && expected=unreadable
  [ "${picture#*Picture = }" = "$expected" ] || fail "under the limit, $name.ico shows: $picture"
done

# With glibc's arenas as they come and 300000 kB, where a thread may fail to start midway: the
# page still shows, is selected and zoomed, and the run ends rather than hangs. Skipped where
# the runner cannot even start within that limit.
if printf 'start\nclose ZodiViva\n' | (ulimit -v 300000 && exec env -u MALLOC_ARENA_MAX "$runner" -) \
  >/dev/null 2>&1; then
  out=$( (ulimit -v 300000 && exec env -u MALLOC_ARENA_MAX timeout 120 "$runner" -) <"$mine/page.vs" 2>&1)
  status=$?
  [ "$status" = 0 ] || fail "under 300000 kB the page ended the runner with status $status"
else
  echo "the runner does not start within 300000 kB here: that part is skipped"
fi

if [ "$failures" -gt 0 ]; then
  echo "$out"
  exit 1
fi
echo "all picture memory checks passed"
