#!/usr/bin/env bash
# The Debian packages that cpack made in the release build, the program's and the scripted
# runner's: their names and fields, exactly the files of contents.txt, stripped programs, the
# thumbnailer entry, the program icon at the size each folder says, and what lintian (no
# errors; warnings are printed), desktop-file-validate and appstreamcli say.
set -uo pipefail
build=$1
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program_deb="$build/varnelo_0.6c_amd64.deb"
script_deb="$build/varnelo-script_0.6c_amd64.deb"
for deb in "$program_deb" "$script_deb"; do
  [ -f "$deb" ] || fail "no $deb: run cpack -G DEB in $build first"
done

field() { dpkg-deb --field "$1" "$2"; }
depends() { field "$1" Depends | tr ',' '\n' | awk '{print $1}'; }
for deb in "$program_deb" "$script_deb"; do
  name=$(basename "$deb" _0.6c_amd64.deb)
  [ "$(field "$deb" Package)" = "$name" ] || fail "$deb is named '$(field "$deb" Package)'"
  [ "$(field "$deb" Version)" = 0.6c ] || fail "$name's version is '$(field "$deb" Version)'"
  [ "$(field "$deb" Architecture)" = amd64 ] || fail "$name's architecture is '$(field "$deb" Architecture)'"
done
# dpkg-shlibdeps gives one dependency for each library the program links; the package names
# those the program loads at run time (SDL, libxdo). Qt's libraries may be renamed by a release
# (the t64 ones), so they are matched by their start.
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-2.0-0 libxdo3 libx11-6 libgif7; do
  depends "$program_deb" | sed 's/t64$//' | grep -qxF "$library" ||
    fail "varnelo's Depends lacks $library: $(field "$program_deb" Depends)"
done
# The program holds to Qt's public interface, which a newer Qt build keeps: no dependency
# pinned to one Qt build. The runner follows its program exactly.
grep -qE 'qt6-base-(private-)?abi|\(= ' <<<"$(field "$program_deb" Depends)" &&
  fail "varnelo is tied to one build: $(field "$program_deb" Depends)"
grep -qF 'varnelo (= 0.6c)' <<<"$(field "$script_deb" Depends)" ||
  fail "varnelo-script does not depend on its own varnelo: $(field "$script_deb" Depends)"

# Help wants a text editor: one of those the program looks for is recommended.
grep -qF 'gnome-text-editor | gedit | kate | mousepad | pluma | featherpad' \
  <<<"$(field "$program_deb" Recommends)" ||
  fail "Recommends lacks the text editors: $(field "$program_deb" Recommends)"

for deb in "$program_deb" "$script_deb"; do
  name=$(field "$deb" Package)
  dpkg-deb --contents "$deb" >"$work/listing"
  awk '$2 != "root/root" {print}' "$work/listing" >"$work/not-root"
  [ -s "$work/not-root" ] && fail "entries not owned by root: $(cat "$work/not-root")"
  awk -v name="$name" '!/^d/ {$2 = $3 = $4 = $5 = ""; print name, $0}' "$work/listing" |
    tr -s ' ' >>"$work/files"
  dpkg-deb --extract "$deb" "$work/root"
done
sort -o "$work/files" "$work/files"
grep -v '^#' "$here/contents.txt" | tr -s ' ' | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the packages' files differ from contents.txt"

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
# (compare's status says whether the pictures are alike: what it prints differs between versions.)
same_when_shrunk() { convert "$1" -sample "$2" png:- | compare -metric AE - "$3" null: >/dev/null 2>&1; }
theme="$work/root/usr/share/icons/hicolor"
for size in 32 64 128 256; do
  same_when_shrunk "$theme/${size}x$size/apps/varnelo.png" 32x32 "$build/resources/program.ico" ||
    fail "the $size-pixel icon is not the program icon enlarged"
done
same_when_shrunk "$theme/48x48/apps/varnelo.png" 16x16 "$theme/16x16/apps/varnelo.png" ||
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

lintian --fail-on error "$program_deb" "$script_deb" 2>&1 | grep -v 'running with root privileges' |
  tee "$work/lintian"
lintian_status=${PIPESTATUS[0]}
[ "$lintian_status" = 0 ] || fail "lintian reports errors (status $lintian_status)"
for deb in "$program_deb" "$script_deb"; do
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, Installed-Size $(field "$deb" Installed-Size) KiB"
done
echo "lintian: $(grep -c '^E:' "$work/lintian") errors, $(grep -c '^W:' "$work/lintian") warnings"
