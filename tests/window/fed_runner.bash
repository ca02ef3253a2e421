# The scripted runner fed line by line through a FIFO, so that a test can act on the X display
# between its lines: source it after x_session.bash, then start_runner FOLDER; say LINE...
# sends lines, value NAME reads a value once the runner has answered, check NAME EXPECTED WHAT
# fails the test when it does not become so, stop_runner closes the main window and checks the
# exit status. The runner's output is in $WORK/output.

start_runner() {
  mkfifo "$WORK/script"
  (cd "$1" && "$build/varnelo-script" "$WORK/script" >"$WORK/output" 2>"$WORK/errors") &
  runner=$!
  exec 3>"$WORK/script"
}

say() { printf '%s\n' "$@" >&3; }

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

# Checks that NAME is EXPECTED, or becomes so within three seconds: keys typed on the display
# reach the program some time after xdotool has sent them.
check() {
  local actual
  for _ in $(seq 30); do
    actual=$(value "$1")
    [ "$actual" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: $1 = '$actual', expected '$2'"
}

stop_runner() {
  say "close ZodiViva"
  exec 3>&-
  wait "$runner"
  local status=$?
  [ "$status" = 0 ] ||
    { cat "$WORK/output" "$WORK/errors"; fail "the runner ended with status $status"; }
}
