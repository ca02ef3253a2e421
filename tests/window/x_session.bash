# A private X display with a window manager for the real-window tests: source it, then call
# start_x_session; it is stopped when the test exits. Sets DISPLAY and a fresh HOME and
# XDG_CONFIG_HOME under $WORK.
WORK=$(mktemp -d)
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM

x_pids=()
stop_x_session() {
  local pid
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap stop_x_session EXIT

# Starts Xvfb on a free display that it picks itself, its screen $XVFB_SCREEN (1024x768x24
# unless set). -noreset: a server that resets as its first client leaves refuses the next one
# meanwhile.
start_xvfb() {
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  x_pids+=($!)
  for _ in $(seq 300); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$WORK/display" 2>/dev/null)"
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "no X display could be started:" >&2
  cat "$WORK/xvfb.log" >&2
  return 1
}

# Starts Xvfb and openbox, and returns once openbox has finished starting: a window mapped
# while it still starts may be left unmapped for good.
start_x_session() {
  start_xvfb || return 1
  rm -f "$WORK/openbox-started"
  openbox --startup "touch $WORK/openbox-started" >"$WORK/openbox.log" 2>&1 &
  x_pids+=($!)
  for _ in $(seq 300); do [ -e "$WORK/openbox-started" ] && return 0; sleep 0.1; done
  echo "the window manager did not start:" >&2
  cat "$WORK/openbox.log" >&2
  return 1
}

# Waits until a window with exactly this title is mapped; prints its id.
wait_for_window() {
  local title=$1 id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window titled '$title' appeared" >&2
  return 1
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# The keycode of the key that types the key name NAME, for xdotool to type that key alone: given
# the name of a function key or a keypad operator, xdotool 3.20160805 holds Alt with it under
# xkeyboard-config 2.48's keymap, where those keys give their first level with Alt or Ctrl held
# as well as with none (xdotool's issue 491).
keycode_of() {
  /usr/bin/python3 - "$1" <<'PYTHON'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display to ask")
code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(sys.argv[1].encode()))
if code == 0:
    sys.exit(f"no key types {sys.argv[1]}")
print(code)
PYTHON
}

# Whether the pictures A and B are drawn alike pixel for pixel (same_picture) or not
# (different_pictures); only in the region WxH+X+Y of each when one is given. compare tells by its
# status (0 alike, 1 not, 2 an error, which is neither): what it prints is a count of pixels up
# to ImageMagick 7.1.1 and a measure of the difference followed by its share from 7.1.2 on.
same_picture() { compare -metric AE "$1${3:+[$3]}" "$2${3:+[$3]}" null: >/dev/null 2>&1; }
different_pictures() {
  same_picture "$@"
  [ $? = 1 ]
}

# Starts the scripted runner of BUILD in FOLDER ($WORK unless given), fed line by line by say;
# what it prints goes to $WORK/output, its errors to $WORK/errors; its process is $runner.
start_runner() {
  local build folder=${2:-$WORK}
  build=$(cd "$1" && pwd)
  mkfifo "$WORK/script"
  (cd "$folder" && exec "$build/varnelo-script" "$WORK/script" >"$WORK/output" 2>"$WORK/errors") &
  runner=$!
  exec 3>"$WORK/script"
}
say() { printf '%s\n' "$@" >&3; }

# Ends the script and waits for the runner; fails unless it ended with status 0.
end_runner() {
  exec 3>&-
  wait "$runner"
  local status=$?
  [ "$status" = 0 ] || { cat "$WORK/output" "$WORK/errors"; fail "the runner ended with status $status"; }
}

# Prints the value of NAME once the runner has answered.
value() {
  local name=$1 before
  before=$(grep -c "^$name = " "$WORK/output")
  say "get $name"
  for _ in $(seq 100); do
    [ "$(grep -c "^$name = " "$WORK/output")" -gt "$before" ] && break
    sleep 0.1
  done
  grep "^$name = " "$WORK/output" | tail -n 1 | cut -d ' ' -f 3-
}

# Checks that NAME is EXPECTED.
check_value() {
  local actual
  actual=$(value "$1")
  [ "$actual" = "$2" ] || fail "$3: $1 = '$actual', expected '$2'"
}

# Checks that NAME is EXPECTED, or becomes so within three seconds: keys typed on the display
# reach the program some time after xdotool has sent them.
check_eventually() {
  local actual
  for _ in $(seq 30); do
    actual=$(value "$1")
    [ "$actual" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: $1 = '$actual', expected '$2'"
}

# Closes the main window, which ends the script, and waits for the runner as end_runner does.
stop_runner() {
  say "close ZodiViva"
  end_runner
}
