#!/usr/bin/env bash
# The Debian package that cpack made in the release build: its name and fields, exactly the
# files of contents.txt, stripped programs, the thumbnailer entry, the program icon at the
# size each folder says, and what lintian (no errors; warnings are printed),
# desktop-file-validate and appstreamcli say.
set -uo pipefail
build=$1
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

deb="$build/varnelo_0.6c_amd64.deb"
[ -f "$deb" ] || fail "no $deb: run cpack -G DEB in $build first"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = varnelo ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = 0.6c ] || fail "the package version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "the architecture is '$(field Architecture)'"
# dpkg-shlibdeps gives one dependency for each library the program links; the package names
# those the program loads at run time (SDL, libxdo).
depends=$(field Depends | tr ',' '\n' | awk '{print $1}')
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-2.0-0 libxdo3 libx11-6 libgif7; do
  grep -qxF "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done

# Help wants a text editor: one of those the program looks for is recommended.
grep -qF 'gnome-text-editor | gedit | kate | mousepad | pluma | featherpad' \
  <<<"$(field Recommends)" || fail "Recommends lacks the text editors: $(field Recommends)"

dpkg-deb --contents "$deb" >"$work/listing"
awk '$2 != "root/root" {print}' "$work/listing" >"$work/not-root"
[ -s "$work/not-root" ] && fail "entries not owned by root: $(cat "$work/not-root")"
awk '!/^d/ {$2 = $3 = $4 = $5 = ""; print}' "$work/listing" | tr -s ' ' | sort >"$work/files"
grep -v '^#' "$here/contents.txt" | tr -s ' ' | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from contents.txt"

dpkg-deb --extract "$deb" "$work/root"
for program in varnelo varnelo-script varnelo-thumbnailer; do
  file "$work/root/usr/lib/varnelo/$program" | grep -q 'ELF 64-bit.*, stripped' ||
    fail "$program is not a stripped 64-bit binary: $(file "$work/root/usr/lib/varnelo/$program")"
done
for png in "$work"/root/usr/share/icons/hicolor/*/apps/varnelo.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${size/x/ x }, 8-bit/color RGBA" ||
    fail "$size/apps/varnelo.png is $(file -b "$png")"
done
# Each size is its drawing enlarged pixel by pixel: 32 pixels and up the window's own icon,
# 16 and 48 the small drawing.
differing() { convert "$1" -sample "$2" png:- | compare -metric AE - "$3" null: 2>&1; }
theme="$work/root/usr/share/icons/hicolor"
for size in 32 64 128 256; do
  [ "$(differing "$theme/${size}x$size/apps/varnelo.png" 32x32 "$build/resources/program.ico")" = 0 ] ||
    fail "the $size-pixel icon is not the program icon enlarged"
done
[ "$(differing "$theme/48x48/apps/varnelo.png" 16x16 "$theme/16x16/apps/varnelo.png")" = 0 ] ||
  fail "the 48-pixel icon is not the 16-pixel one enlarged"

entry="$work/root/usr/share/applications/varnelo.desktop"
grep -qx 'Exec=/usr/bin/varnelo %f' "$entry" || fail "the entry starts $(grep ^Exec= "$entry")"
grep -qx 'MimeType=image/vnd.microsoft.icon;image/x-icon;' "$entry" ||
  fail "the entry opens $(grep ^MimeType= "$entry")"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
thumbnailer="$work/root/usr/share/thumbnailers/varnelo.thumbnailer"
grep -qx 'Exec=/usr/lib/varnelo/varnelo-thumbnailer -s %s %u %o' "$thumbnailer" ||
  fail "the thumbnailer entry starts $(grep ^Exec= "$thumbnailer")"
grep -qx 'MimeType=image/vnd.microsoft.icon;image/x-icon;' "$thumbnailer" ||
  fail "the thumbnailer entry is for $(grep ^MimeType= "$thumbnailer")"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml ||
  fail "appstreamcli rejects the metainfo"

lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian"
lintian_status=${PIPESTATUS[0]}
[ "$lintian_status" = 0 ] || fail "lintian reports errors (status $lintian_status)"
echo "varnelo_0.6c_amd64.deb: $(stat -c %s "$deb") bytes, Installed-Size $(field Installed-Size) KiB;" \
     "lintian: $(grep -c '^E:' "$work/lintian") errors, $(grep -c '^W:' "$work/lintian") warnings"
