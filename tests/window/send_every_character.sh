#!/usr/bin/env bash
# On a real X display with a window manager: the send command types every character of a path
# as itself, five sends in a row, into a real window titled "Microsoft Visual Basic"; a window
# that takes the focus while a long path is typed receives none of it, typing stops, and the
# runner shows the characters that were typed.
set -uo pipefail
build=$1
here=$(dirname "$0")
source "$here/x_session.bash"
source "$here/sending.bash"
start_x_session || exit 1

send_every_kind_of_character

# The thief shows itself once 20 characters of the long path have arrived. The length is in the
# file name: the start folder setting is read with a bounded length.
name=""
for part in "Ωmega ÅÄÖ ñ 日本語 abcdefghij" "Ärger Ł アイコン klmnopqrst" "CAFÉ (x) + {y} uvwxyz"; do
  name+="$part $part "
done
long="$WORK/long/${name}last.ICO"
start_target "$WORK/typed-long"
/usr/bin/python3 "$here/focus_thief.py" "$WORK/typed-long" 20 "$WORK/stolen" &
x_pids+=($!)
for _ in $(seq 100); do [ -e "$WORK/stolen" ] && break; sleep 0.1; done
run_with_selected "$long" "click ZodiViva.cmdSend"
typed=$(cat "$WORK/typed-long" 2>/dev/null)
stolen=$(cat "$WORK/stolen" 2>/dev/null)
for _ in $(seq 50); do
  thief=$(xdotool search --onlyvisible --name '^Thief$' 2>/dev/null | head -n 1)
  [ -n "$thief" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$thief" ] && break
  thief=
  sleep 0.1
done
[ -n "$thief" ] || fail "the thief window did not take the focus; the target received '$typed'"
[ -z "$stolen" ] || fail "the window that took the focus received '$stolen'"
[ "${#typed}" -ge 20 ] && [ "${#typed}" -lt "${#long}" ] && [ "$long" != "${long#"$typed"}" ] ||
  fail "the target received '$typed', not a start of '$long' cut where the focus went"
grep -qxF "! keys \"$typed\"" "$WORK/output" ||
  { grep '^! keys' "$WORK/output"; fail "the runner did not show the ${#typed} characters typed"; }
echo "the window that took the focus received nothing; the target has the first ${#typed} of ${#long} characters"
stop_target
send_more_characters_than_spare_keys
