#!/usr/bin/env bash
# A per-user install into a prefix of its own, one with a blank and a dollar sign in it as
# home folders may have: the command is a relative link to the program, the desktop entry
# is valid, offers the program for .ico files and starts it with the file through the
# prefix's command, and the program started that way finds its help file in its own folder.
set -uo pipefail
build=$1
source "$(dirname "$0")/../window/x_session.bash"

prefix="$WORK/per user \$HOME/.local"
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" || fail "the install failed: $(cat "$WORK/install.log")"

link="$prefix/bin/varnelo"
[ "$(readlink "$link")" = ../lib/varnelo/varnelo ] || fail "bin/varnelo links to '$(readlink "$link")'"
[ -x "$(readlink -f "$link")" ] || fail "bin/varnelo leads to no program"
entry="$prefix/share/applications/varnelo.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
# In quotes for the blank, the dollar sign escaped, and that backslash doubled.
grep -qxF "Exec=\"${prefix//'$'/'\\$'}/bin/varnelo\" %f" "$entry" ||
  fail "the entry starts $(grep ^Exec= "$entry")"

# "Open With" for an icon file, from this prefix's data folder alone.
offered=$(XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$WORK/none" gio mime image/vnd.microsoft.icon)
grep -q 'varnelo.desktop' <<<"$offered" || fail "icon files are not offered to Varnelo: $offered"

start_x_session || exit 1
tools="$WORK/tools"
mkdir -p "$tools" "$WORK/icons"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$WORK/help-opened" >"$tools/notepad"
chmod +x "$tools/notepad"
# Already in capitals, so the zoom window's caption is the file name as it is.
cp "$build/samples/STAR.ico" "$WORK/icons/STAR.ICO"

PATH="$tools:$PATH" gio launch "$entry" "$WORK/icons/STAR.ICO" || fail "gio could not start the entry"
wait_for_window STAR.ICO >/dev/null || fail "the icon named to the entry was not shown"
main=$(wait_for_window Varnelo) || fail "the main window did not appear"
program=$(xdotool getwindowpid "$main")

# The help button, in the top panel at 248, 8 (27 x 19 pixels).
xdotool windowactivate --sync "$main" mousemove --window "$main" 261 17 click 1
for _ in $(seq 100); do [ -s "$WORK/help-opened" ] && break; sleep 0.1; done
opened=$(cat "$WORK/help-opened" 2>/dev/null)
[ "$opened" = "$prefix/lib/varnelo/VARNELO.TXT" ] || fail "the help button opened '$opened'"

wmctrl -c Varnelo
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "the program did not end when its window was closed"
echo "per-user install: started from its desktop entry with an icon; help from $prefix/lib/varnelo"
