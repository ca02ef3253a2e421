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

# Sends the path of the icon $2 $1 times in a row into a fresh target window and checks that
# it arrived exactly, each time, and that nothing was said on standard error.
send_times() {
  local count=$1 icon=$2 typed="$WORK/typed" expected="" sends=()
  rm -f "$typed"
  for _ in $(seq "$count"); do
    expected+=$icon
    sends+=("click ZodiViva.cmdSend")
  done
  start_target "$typed"
  run_with_selected "$icon" "${sends[@]}"
  stop_target
  [ "$(grep -c '^! activate "Microsoft Visual Basic" ok$' "$WORK/output")" = "$count" ] ||
    { cat "$WORK/output"; fail "the window was not activated for each send of '$icon'"; }
  [ "$(grep -cxF "! keys \"$icon\"" "$WORK/output")" = "$count" ] ||
    { cat "$WORK/output"; fail "the runner did not show each send of '$icon' typed whole"; }
  [ "$(cat "$typed" 2>/dev/null)" = "$expected" ] ||
    fail "$count sends of '$icon' typed '$(cat "$typed" 2>/dev/null)'"
  [ ! -s "$WORK/errors" ] || { cat "$WORK/errors"; fail "the sends of '$icon' wrote to standard error"; }
  echo "$count sends of '$icon' arrived exactly"
}

# Capitals beyond ASCII, letters on no key of the keyboard, Japanese, ASCII specials.
send_every_kind_of_character() {
  send_times 5 "$WORK/capitals/CAFÉ ÅÄÖ.ICO"
  send_times 5 "$WORK/letters/Ωmega Ärger ñ Ł.ICO"
  send_times 5 "$WORK/japanese/日本語 アイコン.ico"
  send_times 5 "$WORK/specials/a+b(c)%^~{x}[y] &;!.ico"
}

# More characters on no key than the keyboard has spare keys (Xvfb's has 19), twice over: keys
# are lent again while the path is typed. Each change of the keyboard map makes every X client
# read the map again, and openbox takes about 0.1 s for it, so this comes last, and once.
send_more_characters_than_spare_keys() {
  local kana=あいうえおかきくけこさしすせそたちつてとなにぬねの
  send_times 1 "$WORK/kana/$kana $kana.ico"
}
