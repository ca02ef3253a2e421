#!/usr/bin/env bash
# On a real X display: SIGTERM, SIGINT and SIGHUP end the program as closing its main window
# does, with status 0 and the settings file as it was, also once a sound has played (the sound
# library must not take the signals for itself). A signal that comes while a message box waits
# for its OK, or while the settings window is open, ends the program too. A signal that the
# program was started with ignored (nohup) stays ignored.
set -uo pipefail
# Job control: a background job of a script would otherwise be started with SIGINT ignored.
set -m
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
cp "$build/samples/Sun.ico" "$icons/sun.ico"
settings="$XDG_CONFIG_HOME/varnelo.ini"
printf '[Varnelo]\nSave=Yes\nSound=Yes\nStartDir=%s\n' "$icons" >"$settings"
cp "$settings" "$WORK/settings.before"

# Starts the program (through the command in $through, if any); waits for its main window and
# leaves its id in $window.
through=()
start_program() {
  "${through[@]}" "$build/varnelo" "$@" >/dev/null 2>&1 &
  program=$!
  window=$(wait_for_window Varnelo) || fail "the main window did not appear"
}

# Sends SIGNAL and checks that the program ends with status 0 and the settings untouched.
expect_ended_by() {
  local signal=$1 status
  kill -s "$signal" "$program"
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program" 2>/dev/null; then
    kill -s KILL "$program"
    fail "the program did not end on SIG$signal"
  fi
  wait "$program"
  status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status on SIG$signal"
  cmp -s "$settings" "$WORK/settings.before" || fail "the settings file changed on SIG$signal"
}

# A press on the first slot plays CLICK.WAV; the click opens the zoom window.
play_a_sound() {
  xdotool mousemove --window "$window" 31 52 click 1
  wait_for_window SUN.ICO >/dev/null || fail "the click on the first slot opened no zoom window"
}

for signal in TERM INT HUP; do
  start_program
  play_a_sound
  expect_ended_by "$signal"
done

# The settings window is open, modal, when the signal comes.
start_program
xdotool mousemove --window "$window" 235 17 click 1
wait_for_window "Options    " >/dev/null || fail "the settings button opened no settings window"
expect_ended_by TERM

# The start-up's not-found message box is open when the signal comes.
start_program "$WORK/gone.ico"
wait_for_window "Varnelo 0.6c" >/dev/null || fail "the not-found message did not appear"
expect_ended_by TERM

through=(nohup)
start_program
kill -s HUP "$program"
sleep 1
kill -0 "$program" 2>/dev/null || fail "the program started by nohup ended on SIGHUP"
expect_ended_by TERM

echo "SIGTERM, SIGINT and SIGHUP end the program with status 0, the settings untouched"
