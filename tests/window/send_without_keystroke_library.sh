#!/usr/bin/env bash
# The keystroke library is loaded at the first send, not linked: where it cannot be loaded, the
# send activates nothing and types nothing, and the program goes on. Hidden here by a mount
# namespace of the runner's own; skipped where none can be made.
set -uo pipefail
build=$1
here=$(dirname "$0")
source "$here/x_session.bash"
source "$here/sending.bash"

ldd "$build/varnelo" | grep -F libxdo && fail "the program links the keystroke library"
library=$(ldconfig -p | awk '$1 == "libxdo.so.3" {print $NF; exit}')
[ -n "$library" ] || fail "no libxdo.so.3 on this machine to hide"
: >"$WORK/empty"
hide() { mount --bind "$WORK/empty" "$library" && exec "$@"; }
unshare -rm bash -c "$(declare -f hide); WORK=$WORK library=$library; hide true" 2>/dev/null ||
  { echo "no mount namespace can be made here: skipped"; exit 77; }
runner=(unshare -rm bash -c "$(declare -f hide); WORK=$WORK library=$library; hide \"\$@\"" hide
        "$build/varnelo-script")

start_x_session || exit 1
start_target "$WORK/typed"
run_with_selected "$WORK/icons/CAFÉ ÅÄÖ.ICO" "click ZodiViva.cmdSend" "click ZodiViva.cmdSend" \
  "expect ZodiViva.cmdSend.Visible = True"
stop_target
[ "$(grep -c '^! activate "Microsoft Visual Basic" missing$' "$WORK/output")" = 2 ] ||
  { cat "$WORK/output"; fail "a send without the library did not find the window missing"; }
grep -q '^! keys' "$WORK/output" && fail "a send without the library typed"
[ ! -s "$WORK/typed" ] || fail "the target received '$(cat "$WORK/typed")'"
[ ! -s "$WORK/errors" ] || { cat "$WORK/errors"; fail "the sends wrote to standard error"; }
echo "without the keystroke library the sends typed nothing and the program went on"
