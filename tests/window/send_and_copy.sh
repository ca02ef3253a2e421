#!/usr/bin/env bash
# On a real X display: the send command types the selected icon's path, special characters and
# all, into a real window titled "Microsoft Visual Basic"; the copy command leaves a 32 x 32
# bitmap on the clipboard that another program can read.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
icon="$icons/a+b(c)%^~{x}[y] &;!.ico"
cp "$build/samples/Sun.ico" "$icon"
printf '[Varnelo]\nSave=Yes\nUser=K7\nSound=No\nStartDir=%s\n' "$icons" >"$XDG_CONFIG_HOME/varnelo.ini"

"$build/tests/text_target" "$WORK/typed" &
x_pids+=($!)
wait_for_window "Microsoft Visual Basic" >/dev/null || fail "the text window did not appear"

# The script is fed line by line, so the clipboard can be read while the program runs.
mkfifo "$WORK/script"
(cd "$WORK" && "$build/varnelo-script" "$WORK/script" >"$WORK/output" 2>"$WORK/errors") &
runner=$!
exec 3>"$WORK/script"
say() { printf '%s\n' "$@" >&3; }

say start "click ZodiViva.Image1(0)" "click ZodiViva.Label1 100 100" "expect ZodiViva.cmdSend.Visible = True" \
    "click ZodiViva.cmdSend" "click ZodiViva.cmdClipImg"
for _ in $(seq 50); do grep -q 'clipboard bitmap' "$WORK/output" && break; sleep 0.1; done
xclip -selection clipboard -t image/png -o >"$WORK/clip.png" 2>/dev/null
say "close ZodiViva"
exec 3>&-
wait "$runner"
status=$?

cat "$WORK/output"
[ "$status" = 0 ] || fail "the runner ended with status $status"
grep -qxF '! activate "Microsoft Visual Basic" ok' "$WORK/output" || fail "the window was not activated"
typed=$(cat "$WORK/typed" 2>/dev/null)
[ "$typed" = "$icon" ] || fail "typed '$typed', expected '$icon'"
size=$(identify -format '%wx%h' "$WORK/clip.png" 2>/dev/null)
[ "$size" = 32x32 ] || fail "the clipboard holds '$size', not a 32x32 bitmap"
echo "send typed the path exactly; the clipboard holds a 32x32 bitmap"
