#!/usr/bin/env bash
# thumbnail_services.sh BUILD
#
# The desktops' own thumbnail services, with the build installed as the package installs it:
# tumbler (Thunar's) over its D-Bus service on a session bus of its own, and GnomeDesktop's
# thumbnail factory (Nautilus, Nemo, Caja). Each makes the thumbnail of an icon whose 48-pixel
# entry and 256-pixel PNG entry differ by Varnelo's rule: the 256 entry, scaled down (blue), not
# the 48 one (green) that gdk-pixbuf's icon reader takes. So for a name that is not UTF-8 and
# for a file://localhost/ URI. The install and tumbler's plugin folder are put in place in a
# mount namespace of the test's own (bubblewrap), so that nothing of the machine is written.
set -uo pipefail
build=$(realpath "$1")
tumblerd=$(ls /usr/lib/*/tumbler-1/tumblerd 2>/dev/null | head -1)
plugins=$(dirname "${tumblerd:-/}")/plugins
python=/usr/bin/python3
missing=()
command -v bwrap >/dev/null || missing+=(bubblewrap)
command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
[ -n "$tumblerd" ] || missing+=(tumbler)
"$python" -c 'import gi; gi.require_version("GnomeDesktop", "3.0")' 2>/dev/null ||
  missing+=(gir1.2-gnomedesktop-3.0)
if ((${#missing[@]})); then
  echo "SKIPPED: these Debian packages are missing: ${missing[*]} (tools/setup.sh installs them)"
  exit 77
fi

if [ -z "${IN_THUMBNAIL_SANDBOX:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # As the package: under /usr/local here, and tumbler's plugin beside its own.
  DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >"$work/install.log" ||
    { cat "$work/install.log"; exit 1; }
  cp -r "$plugins" "$work/plugins"
  cp "$work"/root/usr/local/lib/*/tumbler-1/plugins/*.so "$work/plugins/"
  bwrap --dev-bind / / --bind "$work/root/usr/local" /usr/local --bind "$work/plugins" "$plugins" \
    --setenv IN_THUMBNAIL_SANDBOX 1 --setenv WORK "$work" \
    --setenv XDG_DATA_DIRS /usr/local/share:/usr/share --setenv XDG_CACHE_HOME "$work/cache" \
    --setenv XDG_CONFIG_HOME "$work/config" --setenv HOME "$work/home" \
    dbus-run-session -- "$0" "$build" 2> >(grep -v 'Failed to set fd limit' >&2)
  exit
fi

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
mkdir -p "$HOME"

# The icon: a 48-pixel bitmap entry in green, then a 256-pixel PNG entry in blue.
latin1="$WORK/caf"$'\xe9'
mkdir -p "$latin1"
"$python" - "$WORK/differ.ico" <<'PYTHON'
import struct, sys, zlib
def png(side, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgba) * side for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
side = 48
dib = (struct.pack("<IiiHHIIiiII", 40, side, side * 2, 1, 32, 0, 0, 0, 0, 0, 0)
       + bytes([0, 255, 0, 255]) * side * side + b"\0" * ((side + 31) // 32 * 4 * side))
entries = [(48, dib), (0, png(256, [0, 0, 255, 255]))]
directory, data = struct.pack("<HHH", 0, 1, len(entries)), b""
for size, bytes_ in entries:
    directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(bytes_), 6 + 16 * len(entries) + len(data))
    data += bytes_
open(sys.argv[1], "wb").write(directory + data)
PYTHON
cp "$WORK/differ.ico" "$latin1/b"$'\xe9'".ico"
uri_of() { "$python" -c 'import os, sys, urllib.parse; print("file://" + urllib.parse.quote_from_bytes(os.fsencode(sys.argv[1])))' "$1"; }
# NAME URI, one case a line.
cases=$(printf '%s\n' \
  "plain $(uri_of "$WORK/differ.ico")" \
  "latin-1 $(uri_of "$latin1/b"$'\xe9'".ico")" \
  "localhost file://localhost$(uri_of "$WORK/differ.ico" | cut -c8-)")

# PNG SIDE WHO CASE: the thumbnail is SIDE square and blue, from the 256 entry.
check_thumbnail() {
  local png=$1 side=$2 who=$3 case=$4 size colour
  [ -s "$png" ] || { fail "$who, $case: no thumbnail"; return; }
  size=$(identify -format '%wx%h' "$png" 2>/dev/null)
  colour=$(convert "$png" -format '%[hex:p{64,64}]' info: 2>/dev/null)
  [ "$size" = "${side}x$side" ] || fail "$who, $case: a thumbnail of $size, not ${side}x$side"
  [[ $colour == 0000FF* ]] || fail "$who, $case: made from the entry of colour $colour, not the blue 256 one"
}

# --- Tumbler, by its D-Bus service, as Thunar asks it; started here, not by the bus, so that
# its log tells which of its thumbnailers ran.
G_MESSAGES_DEBUG=all "$tumblerd" 2>"$WORK/tumbler.log" &
tumbler=$!
for _ in $(seq 100); do
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.freedesktop.thumbnails.Thumbnailer1 |
    grep -q true && break
  sleep 0.1
done
while read -r case uri; do
  for flavor in normal:128 large:256; do
    gdbus call --session --dest org.freedesktop.thumbnails.Thumbnailer1 \
      --object-path /org/freedesktop/thumbnails/Thumbnailer1 \
      --method org.freedesktop.thumbnails.Thumbnailer1.Queue \
      "['$uri']" "['image/vnd.microsoft.icon']" "${flavor%:*}" default 0 >/dev/null ||
      fail "tumbler, $case: the request was refused"
    png="$XDG_CACHE_HOME/thumbnails/${flavor%:*}/$(printf '%s' "$uri" | md5sum | cut -d' ' -f1).png"
    for _ in $(seq 100); do [ -s "$png" ] && break; sleep 0.1; done
    check_thumbnail "$png" "${flavor#*:}" "tumbler ${flavor%:*}" "$case"
  done
done <<<"$cases"
grep -q "Handling URI" "$WORK/tumbler.log" && fail "tumbler ran its image plugin: $(grep 'Handling URI' "$WORK/tumbler.log" | head -1)"
kill "$tumbler"
wait "$tumbler" 2>/dev/null

# --- GnomeDesktop's factory, which runs the thumbnailer entry in a sandbox of its own.
while read -r case uri; do
  rm -f "$WORK/factory.png"
  "$python" - "$uri" "$WORK/factory.png" 2>"$WORK/factory.log" <<'PYTHON' ||
import sys
import gi
gi.require_version("GnomeDesktop", "3.0")
from gi.repository import GnomeDesktop
factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.NORMAL)
factory.generate_thumbnail(sys.argv[1], "image/vnd.microsoft.icon", None).savev(sys.argv[2], "png", [], [])
PYTHON
    fail "GnomeDesktop, $case: $(tail -1 "$WORK/factory.log")"
  check_thumbnail "$WORK/factory.png" 128 GnomeDesktop "$case"
done <<<"$cases"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "tumbler and GnomeDesktop made the thumbnails by Varnelo's rule, for plain, Latin-1 and localhost names"
