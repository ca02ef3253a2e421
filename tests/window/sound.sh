#!/usr/bin/env bash
# On a real X display: with the sound off, a click that would play a sound loads no sound
# library; with the sound on, SDL is loaded by the first sound, which reaches the device (SDL's
# disk driver writes what it plays to a file).
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

icons="$WORK/icons"
mkdir -p "$icons"
cp "$build/samples/Sun.ico" "$icons/sun.ico"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/device.raw"

# Starts the program with the sound set to $1, waits for its main window and presses the first
# slot, which plays CLICK.WAV; the click opens the zoom window.
start_and_click() {
  printf '[Varnelo]\nSave=Yes\nSound=%s\nStartDir=%s\n' "$1" "$icons" >"$XDG_CONFIG_HOME/varnelo.ini"
  "$build/varnelo" >/dev/null 2>&1 &
  program=$!
  window=$(wait_for_window Varnelo) || fail "the main window did not appear"
  grep -q libSDL2 "/proc/$program/maps" && fail "SDL was loaded before any sound (sound $1)"
  xdotool mousemove --window "$window" 31 52 click 1
  wait_for_window SUN.ICO >/dev/null || fail "the click on the first slot opened no zoom window"
}

stop_program() {
  kill "$program"
  wait "$program"
}

# True once the device file holds a sample other than silence.
sound_reached_device() {
  [ -s "$SDL_DISKAUDIOFILE" ] && tr -d '\0' <"$SDL_DISKAUDIOFILE" | head -c 1 | grep -q .
}

start_and_click No
sleep 1
grep -q libSDL2 "/proc/$program/maps" && fail "SDL was loaded with the sound off"
[ -e "$SDL_DISKAUDIOFILE" ] && fail "a sound device was opened with the sound off"
stop_program

start_and_click Yes
for _ in $(seq 50); do sound_reached_device && break; sleep 0.1; done
sound_reached_device || fail "the click's sound did not reach the device"
grep -q libSDL2 "/proc/$program/maps" || fail "SDL is not among the libraries loaded after the sound"
stop_program

echo "SDL is loaded by the first sound, never with the sound off, and the sound is heard"
