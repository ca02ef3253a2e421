#!/usr/bin/env bash
# On a real X display whose window manager draws a minimise button on the settings window all
# the same (openbox does), the request that button sends leaves the window shown: it is mapped,
# in the normal state, its WindowState 0, active, and it still takes input; the program is
# never stuck behind a modal window out of sight. Each of three requests in a row.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

# A window that may be minimised: it shows that the window manager carries out the request,
# and, minimised after the settings window, that it has carried out the earlier one.
"$build/tests/text_target" "$WORK/typed" &
x_pids+=($!)
other=$(wait_for_window "Microsoft Visual Basic") || fail "the other window did not appear"

# "Normal" or "Iconic": the state the window manager gave the window.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
# Waits until the window WINDOW's state is STATE; false when it is not within five seconds.
wait_for_state() {
  for _ in $(seq 50); do [ "$(wm_state "$1")" = "$2" ] && return 0; sleep 0.1; done
  return 1
}

# True once the window WINDOW is mapped, within five seconds.
mapped() {
  for _ in $(seq 50); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    sleep 0.1
  done
  return 1
}

start_runner "$build"
say start "click ZodiViva.setImg"
options=$(wait_for_window "Options    ") || fail "the settings window did not appear"
check_value SetForm.Active True "the settings window opened"

for round in 1 2 3; do
  xdotool windowminimize "$options"
  xdotool windowminimize "$other"
  wait_for_state "$other" Iconic || fail "[$round] the window manager minimised no window"
  wait_for_state "$options" Normal ||
    fail "[$round] the settings window stays minimised ($(wm_state "$options"))"
  mapped "$options" || fail "[$round] the settings window is not mapped"
  check_value SetForm.WindowState 0 "[$round] after a minimise request"
  check_value SetForm.Visible True "[$round] after a minimise request"
  # The window manager gives it the focus back in its own time.
  for _ in $(seq 50); do [ "$(value SetForm.Active)" = True ] && break; sleep 0.1; done
  check_value SetForm.Active True "[$round] after a minimise request"
  xdotool windowactivate "$other" 2>/dev/null
  wait_for_state "$other" Normal || fail "[$round] the other window did not come back"
done

say "click SetForm.cmdCan"
check_value SetForm.Loaded False "Cancel after the minimise requests"
say "close ZodiViva"
end_runner
echo "the settings window stays shown, normal and active after three minimise requests"
