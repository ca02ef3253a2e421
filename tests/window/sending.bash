# The send command on a real X display, for the keystroke tests: source it after x_session.bash.
# Each send types into a real window titled "Microsoft Visual Basic" (text_target), which writes
# what it received to a file. Standard error must stay empty, so Qt is given the runtime folder
# it asks for.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# Starts the target window, writing what it receives to $1; its process id goes to $target.
start_target() {
  "$build/tests/text_target" "$1" &
  target=$!
  x_pids+=("$target")
  wait_for_window "Microsoft Visual Basic" >/dev/null || fail "the text window did not appear"
}

stop_target() {
  kill "$target" 2>/dev/null
  wait "$target" 2>/dev/null || true
}

# The runner, and what it is started under.
runner=("$build/varnelo-script")

# Runs the program with the icon $1 (a full path) selected, its folder the start folder, and
# the lines $2... after the selection; the runner's output goes to $WORK/output.
run_with_selected() {
  local icon=$1
  shift
  mkdir -p "$(dirname "$icon")"
  cp "$build/samples/Sun.ico" "$icon"
  printf '[Varnelo]\nSave=Yes\nUser=K7\nSound=No\nStartDir=%s\n' "$(dirname "$icon")" \
    >"$XDG_CONFIG_HOME/varnelo.ini"
  printf '%s\n' start "click ZodiViva.Image1(0)" "click ZodiViva.Label1 100 100" \
    "expect ZodiViva.cmdSend.Visible = True" "$@" "close ZodiViva" >"$WORK/script"
  (cd "$WORK" && "${runner[@]}" "$WORK/script" >"$WORK/output" 2>"$WORK/errors")
  local status=$?
  [ "$status" = 0 ] || { cat "$WORK/output" "$WORK/errors"; fail "the runner ended with status $status"; }
}

# Sends the path of the icon $1 five times in a row into a fresh target window and checks that
# it arrived exactly, five times over, and that nothing was said on standard error.
send_five_times() {
  local icon=$1 typed="$WORK/typed" expected=""
  rm -f "$typed"
  start_target "$typed"
  run_with_selected "$icon" "click ZodiViva.cmdSend" "click ZodiViva.cmdSend" \
    "click ZodiViva.cmdSend" "click ZodiViva.cmdSend" "click ZodiViva.cmdSend"
  stop_target
  for _ in 1 2 3 4 5; do expected+=$icon; done
  [ "$(grep -c '^! activate "Microsoft Visual Basic" ok$' "$WORK/output")" = 5 ] ||
    { cat "$WORK/output"; fail "the window was not activated for each send of '$icon'"; }
  [ "$(cat "$typed" 2>/dev/null)" = "$expected" ] ||
    fail "five sends of '$icon' typed '$(cat "$typed" 2>/dev/null)'"
  [ ! -s "$WORK/errors" ] || { cat "$WORK/errors"; fail "the sends of '$icon' wrote to standard error"; }
  echo "five sends of '$icon' arrived exactly"
}

# Capitals beyond ASCII, letters on no key of the keyboard, Japanese; and ASCII specials.
send_every_kind_of_character() {
  send_five_times "$WORK/capitals/CAFÉ ÅÄÖ.ICO"
  send_five_times "$WORK/letters/Ωmega Ärger ñ Ł.ICO"
  send_five_times "$WORK/japanese/日本語 アイコン.ico"
  send_five_times "$WORK/specials/a+b(c)%^~{x}[y] &;!.ico"
}
