#!/usr/bin/env bash
# thumbnailer.sh BUILD
#
# The thumbnailer as a file manager runs it: installed with the build into a prefix of its own,
# started by the Exec line of its entry with %s, %u and %o filled in. Icons made for it give
# the thumbnail of the smallest entry at least the size asked, scaled down, or the largest as it
# is; every sample icon, real-world icon and damaged copy of them gives either a PNG within the
# size, naming its file's URI and modification time, or a failure and no file; none crashes or
# takes long, nor does a FIFO in an icon's place. Names are bytes: a URI's escapes are decoded
# to the bytes of the path, file://localhost/ is this machine, an escape of NUL or a URI of
# another scheme or host is refused. Under any address-space limit at which it can start, it
# makes the thumbnail or fails with status 1, leaving the old output file as it was.
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
  { cat "$work/install.log"; exit 1; }
entry="$work/prefix/share/thumbnailers/varnelo.thumbnailer"
grep -qx 'MimeType=image/vnd.microsoft.icon;image/x-icon;' "$entry" ||
  fail "the entry is for $(grep ^MimeType= "$entry")"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == *%s*%u*%o* ]] || fail "the Exec line is '$exec_line'"

# The file: URI of an absolute path, byte by byte.
uri_of() {
  local LC_ALL=C path=$1 uri="file://" c i
  for ((i = 0; i < ${#path}; i++)); do
    c=${path:i:1}
    case $c in
      [A-Za-z0-9/._~-]) uri+=$c ;;
      *) printf -v c '%%%02X' "'$c"; uri+=$c ;;
    esac
  done
  echo "$uri"
}

# Runs the Exec line for FILE at SIZE into $work/out.png; sets $status (124: it took too long).
thumbnail() {
  local file=$1 size=$2 word words=()
  rm -f "$work/out.png"
  for word in $exec_line; do
    case $word in
      %s) words+=("$size") ;;
      %u) words+=("$(uri_of "$file")") ;;
      %o) words+=("$work/out.png") ;;
      *) words+=("$word") ;;
    esac
  done
  timeout 10 "${words[@]}" 2>/dev/null
  status=$?
}

png_size() { identify -format '%wx%h' "$work/out.png" 2>/dev/null; }

# --- Icons made for it, one colour for each entry: red 16, green 48, blue 256 (a PNG entry).
for spec in 16:red 48:green 256:blue; do
  convert -size "${spec%%:*}x${spec%%:*}" "xc:${spec#*:}" "$work/${spec%%:*}.png"
done
convert "$work/16.png" "$work/48.png" "$work/256.png" "$work/made.ico"
convert "$work/16.png" "$work/48.png" "$work/small.ico"
# SIZE, the icon, the size of the thumbnail and its colour.
while read -r size icon expected colour; do
  thumbnail "$work/$icon" "$size"
  [ "$status" = 0 ] || { fail "$icon at $size: status $status"; continue; }
  [ "$(png_size)" = "$expected" ] || fail "$icon at $size: $(png_size), expected $expected"
  shown=$(convert "$work/out.png" -format '%[hex:p{1,1}]' info: 2>/dev/null)
  [[ $shown == "$colour"* ]] || fail "$icon at $size: made from the $shown entry, not the $colour one"
done <<'CASES'
128 made.ico 128x128 0000FF
256 made.ico 256x256 0000FF
512 made.ico 256x256 0000FF
48 made.ico 48x48 008000
32 made.ico 32x32 008000
16 made.ico 16x16 FF0000
128 small.ico 48x48 008000
CASES

# --- Every icon the tests use, whole and damaged: a thumbnail within the size that names its
# file, or a failure with no file.
corpus=${VARNELO_CORPUS:-"$(dirname "$(realpath "$0")")/../../shared/corpus/ico"}
mkdir -p "$work/real icons" "$work/damaged"
cp "$build"/samples/* "$work/real icons/"
[ -d "$corpus" ] && cp "$corpus"/* "$work/real icons/" || echo "no real-world icons in $corpus"
for icon in "$work/real icons"/*; do
  name=$(basename "$icon")
  bytes=$(stat -c %s "$icon")
  for cut in 6 22 40 100 $((bytes / 2)) $((bytes - 1)); do
    [ "$cut" -lt "$bytes" ] && head -c "$cut" "$icon" >"$work/damaged/$name.cut$cut"
  done
  # The first entry's size, depth and offset overwritten with 0xFF.
  cp "$icon" "$work/damaged/$name.directory"
  printf '\xff\xff\xff\xff\xff\xff\xff\xff' |
    dd of="$work/damaged/$name.directory" bs=1 seek=14 conv=notrunc status=none
done
# Whole icons at two sizes, damaged ones at one.
made=0
check_thumbnail() {
  local icon=$1 size=$2 uri width height written modified
  uri=$(uri_of "$icon")
  thumbnail "$icon" "$size"
  case $status in
    0)
      made=$((made + 1))
      IFS='|' read -r width height written modified < <(
        identify -format '%w|%h|%[Thumb::URI]|%[Thumb::MTime]' "$work/out.png" 2>/dev/null)
      [ "${width:-0}" -ge 1 ] && [ "$width" -le "$size" ] && [ "$height" -le "$size" ] ||
        fail "$(basename "$icon") at $size: a thumbnail of '${width}x$height'"
      [ "$written" = "$uri" ] || fail "$(basename "$icon"): Thumb::URI is '$written'"
      [ "$modified" = "$(stat -c %Y "$icon")" ] || fail "$(basename "$icon"): Thumb::MTime is '$modified'"
      ;;
    1) [ ! -e "$work/out.png" ] || fail "$(basename "$icon"): a failure left a file" ;;
    124) fail "$(basename "$icon") at $size: no thumbnail after 10 seconds" ;;
    *) fail "$(basename "$icon") at $size: status $status" ;;
  esac
}
for icon in "$work/real icons"/*; do
  check_thumbnail "$icon" 128
  check_thumbnail "$icon" 256
done
for icon in "$work"/damaged/*; do check_thumbnail "$icon" 128; done
[ "$made" -gt 0 ] || fail "no icon gave a thumbnail"

mkfifo "$work/fifo.ico"
thumbnail "$work/fifo.ico" 128
[ "$status" = 1 ] || fail "a FIFO: status $status"

# --- Names as a file manager hands them over, straight to the thumbnailer: NAME, the status,
# and the Thumb::URI of the thumbnail (none on a failure).
command=$(sed -n 's/^Exec=\([^ ]*\) .*/\1/p' "$entry" | tr -d '"')
latin1="$work/caf"$'\xe9'
mkdir -p "$latin1"
latin1_path="$latin1/b"$'\xe9'".ico"
cp "$work/made.ico" "$latin1_path"
cp "$work/made.ico" "$work/x.ico"
latin1_uri="$(uri_of "$latin1")/b%E9.ico"
while IFS='|' read -r name expected recorded; do
  rm -f "$work/out.png"
  timeout 10 "$command" -s 128 "$name" "$work/out.png" 2>/dev/null
  status=$?
  [ "$status" = "$expected" ] || { fail "'$name': status $status, not $expected"; continue; }
  if [ "$expected" = 0 ]; then
    written=$(identify -format '%[Thumb::URI]' "$work/out.png" 2>/dev/null)
    [ "$written" = "$recorded" ] || fail "'$name': Thumb::URI is '$written', not '$recorded'"
  else
    [ ! -e "$work/out.png" ] || fail "'$name': a failure left a file"
  fi
done <<CASES
$latin1_uri|0|$latin1_uri
$latin1_path|0|$latin1_uri
file://localhost$work/x.ico|0|file://localhost$work/x.ico
FILE://LOCALHOST$work/x.ico|0|FILE://LOCALHOST$work/x.ico
file://$work/x.ico%00junk|1|
file://$work/x.ico%2|1|
file://elsewhere$work/x.ico|1|
http://localhost$work/x.ico|1|
smb://server$work/x.ico|1|
CASES

# --- Under an address-space limit, from the least at which it starts at all (its usage message,
# status 2) to one where it makes the thumbnail, with room to spare: the 256 entries of the
# icons made for it and of a real one, written over an older thumbnail.
under_limit() { local kilobytes=$1; shift; timeout 10 bash -c 'ulimit -v "$1" && exec "${@:2}"' _ "$kilobytes" "$@"; }
least=2048
until under_limit "$least" "$command" >/dev/null 2>&1; [ $? = 2 ]; do
  least=$((least + 64))
  [ "$least" -lt 262144 ] || { fail "it starts under no limit up to 256 MB"; break; }
done
big=$(ls "$corpus"/hopper_256x256.ico 2>/dev/null || echo "$work/made.ico")
echo "old thumbnail" >"$work/old.png"
limited=0 made_limited=0
for ((limit = least; limit < least + 16384; limit += 128)); do
  for icon in "$work/made.ico" "$big"; do
    cp "$work/old.png" "$work/kept.png"
    under_limit "$limit" "$command" -s 256 "$icon" "$work/kept.png" >/dev/null 2>&1
    status=$?
    limited=$((limited + 1))
    case $status in
      0) made_limited=$((made_limited + 1))
         [ "$(identify -format '%wx%h' "$work/kept.png" 2>/dev/null)" = 256x256 ] ||
           fail "under $limit KB, $(basename "$icon"): a broken thumbnail" ;;
      1) cmp -s "$work/old.png" "$work/kept.png" ||
           fail "under $limit KB, $(basename "$icon"): a failure changed the old thumbnail" ;;
      124) fail "under $limit KB, $(basename "$icon"): no end after 10 seconds" ;;
      *) fail "under $limit KB, $(basename "$icon"): status $status" ;;
    esac
    leftovers=$(ls "$work" | grep -c '^kept\.png\.')
    [ "$leftovers" = 0 ] || { fail "under $limit KB: a temporary file was left"; rm -f "$work"/kept.png.*; }
  done
done
[ "$made_limited" -gt 0 ] || fail "under no limit up to $((least + 16384)) KB was a thumbnail made"
echo "under $limited address-space limits from $least KB, the least it starts in: $made_limited thumbnails, the rest failures"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed: $made thumbnails made, of icons whole and damaged"
