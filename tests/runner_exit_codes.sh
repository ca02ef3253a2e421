#!/usr/bin/env bash
# runner_exit_codes.sh VARNELO-SCRIPT
#
# What varnelo-script prints and the status it exits with: 0 when every expect held, 1 when
# one failed (the run goes on), 2 for a malformed line or an unknown name (the run stops
# there); the event lines; reading the script from standard input.
set -uo pipefail

runner=$(realpath "$1")
run_scenario="$(dirname "$0")/run-scenario"
mine=$(mktemp -d)
trap 'rm -rf "$mine"' EXIT
failures=0

fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

# Runs the script on standard input through run-scenario; sets $output and $status.
run() {
  cat >"$mine/case.vs"
  output=$(TMPDIR=$mine "$run_scenario" "$runner" "$mine/case.vs" 2>/dev/null)
  status=$?
}

# expect_run NAME STATUS EXPECTED-OUTPUT < SCRIPT: the whole output and the status.
expect_run() {
  run
  [[ $status == "$2" ]] || fail "$1: status $status, expected $2"
  [[ $output == "$3" ]] || fail "$1: output was"$'\n'"$output"$'\n'"expected"$'\n'"$3"
}

# --- An expect that fails: status 1, and the lines after it still run.
expect_run "failed expect" 1 "FAIL: ZodiViva.Left = 2445 (expected 1)
ZodiViva.Label1.Caption = Varnelo 0.6c
FAIL: ZodiViva.Top = 2130 (expected )
! end" <<'EOF'
screen 640 480
start
expect ZodiViva.Left = 1
get ZodiViva.Label1.Caption
expect ZodiViva.Top =
close ZodiViva
EOF

expect_run "failed expect at the end of the script" 1 \
  "FAIL: ZmForm.Loaded = True (expected False)" <<'EOF'
start
expect ZmForm.Loaded = False
EOF

# --- Malformed lines and unknown names: status 2, "? LINE: WHY", nothing after it runs.
while IFS='|' read -r line why; do
  expect_run "$line" 2 "? $line: $why" <<EOF
start
$line
get ZodiViva.Caption
EOF
done <<'EOF'
frobnicate now|no command frobnicate
get Nowhere.Caption|no window Nowhere
get ZodiViva.Colour|no window property Colour
get ZodiViva.Label1.Value|Label1 has no property Value
get ZodiViva.Label1.Colour|no control property Colour
get ZodiViva.Nothing.Caption|ZodiViva has no control Nothing
get ZodiViva.Image1.Tag|ZodiViva has no control Image1
get ZodiViva.Image1(x).Tag|bad index in Image1(x)
get ZodiViva.Image1(3|bad index in Image1(3
get Nothing|no program value Nothing
get IconFiles(32768)|no IconFiles(32768)
get ZodiViva.Label1.Caption.Left|too many parts in ZodiViva.Label1.Caption.Left
get|too few words for get
get ZodiViva.Caption ZodiViva.Tag|too many words for get
expect ZodiViva.Caption|expected NAME = VALUE
type SetForm.Text1 "no end|unclosed quote
click ZodiViva|ZodiViva is not a control
click ZodiViva.Label1 10|expected X and Y
click ZodiViva.Label1 10 ten|not an integer: ten
down ZodiViva.Label1 sideways|no button sideways
move ZodiViva.Label1 left+ 0 0|no button 
type ZodiViva.Label1 text|ZodiViva.Label1 is not a text box
check ZodiViva.Label1 on|ZodiViva.Label1 is not a check box
pick ZodiViva.Drive1 /no/such/drive|no drive /no/such/drive
open ZodiViva.Dir1 /no/such/folder|cannot open /no/such/folder
key ZodiViva F13|no key F13
close Nowhere|no window Nowhere
start|only before start: the program has started
screen 640 480|only before start: the program has started
clock 2023-02-29 10:00:00|no such date and time: 2023-02-29 10:00:00
clock 2024-1-01 10:00:00|expected YYYY-MM-DD HH:MM:SS
EOF

expect_run "a window that is not loaded" 2 "? click SetForm.cmdCan: SetForm is not loaded" <<'EOF'
start
close SetForm
click SetForm.cmdCan
EOF

expect_run "an action before the start" 2 \
  "? click ZodiViva.Label1: the program has not started" <<'EOF'
click ZodiViva.Label1
EOF

expect_run "a folder that does not exist" 2 "? cwd /no/such/folder: no folder /no/such/folder" <<'EOF'
cwd /no/such/folder
EOF

# --- Blank lines, comments, CRLF line ends and quoted words.
expect_run "lines and words" 0 'SetForm.Text1.Text = say "hi" \ bye
SetForm.Text1.Text = 
Editor = ' <<EOF
   # a comment after blanks

start
click ZodiViva.setImg
type SetForm.Text1 "say \"hi\" \\\\ bye"$(printf '\r')
get SetForm.Text1.Text
type SetForm.Text1 ""
get SetForm.Text1.Text
get Editor
EOF

# --- Events: message boxes are printed with their texts escaped, and answered at once.
run <<'EOF'
start /no/such/a"b\c.ico
get ZmForm.Visible
EOF
[[ $status == 0 ]] || fail "message: status $status"
grep -qFx '! message "Not Found \"/no/such/a\"b\\c.ico\" [Path]" title="Varnelo 0.6c" icon=exclamation' \
  <<<"$output" || fail "message: no message event in"$'\n'"$output"
grep -qFx 'ZmForm.Visible = True' <<<"$output" || fail "message: the start-up did not go on"

# The hourglass while a folder is scanned, and the clipboard given the zoomed bitmap.
mkdir -p "$mine/icons"
cp "$(dirname "$runner")/samples/Apple.ico" "$mine/icons/"
expect_run "pointer and clipboard" 0 "clipboard = (empty)
! pointer 11
! pointer 0
! clipboard cleared
! clipboard bitmap 32x32
clipboard = bitmap 32x32" <<EOF
start
clipboard
open ZodiViva.Dir1 $mine/icons
click ZodiViva.Image1(0)
click ZodiViva.cmdClipImg
clipboard
save-clipboard $mine/clip.png
snap ZodiViva $mine/main.png
EOF
for png in clip main; do
  [[ $(head -c 4 "$mine/$png.png" 2>/dev/null | tail -c 3) == PNG ]] || fail "$png.png is no PNG"
done

mkdir -p "$mine/prog"
# The empty program folder is scanned at the start, then the about picture plays its sound.
expect_run "sound" 0 "! pointer 11
! pointer 0
! sound \"$mine/prog/PO.WAV\"" <<EOF
#> file config/varnelo.ini
[Varnelo]
Save=Yes
Sound=Yes
#> end
program $mine/prog/varnelo
start
click ZodiViva.cmdAboutImg
EOF

# --- The script from standard input, with and without "-".
for argument in - ""; do
  output=$(cd "$mine" && printf 'start\nget ZmForm.Loaded\n' |
    env -u DISPLAY XDG_CONFIG_HOME="$mine/config" HOME="$mine" QT_QPA_PLATFORM=offscreen \
      SDL_AUDIODRIVER=dummy "$runner" $argument 2>/dev/null)
  [[ $output == "ZmForm.Loaded = True" ]] || fail "standard input ($argument): $output"
done

# --- A signal ends the run as it ends the program: its main window closes as the user would
# close it ("! end"), and the status is the script's.
mkfifo "$mine/lines"
env -u DISPLAY -C "$mine" XDG_CONFIG_HOME="$mine/config" HOME="$mine" QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=dummy "$runner" "$mine/lines" >"$mine/signalled" 2>/dev/null &
signalled=$!
exec 3>"$mine/lines"
printf 'start\nget ZmForm.Loaded\n' >&3
for _ in $(seq 100); do grep -q Loaded "$mine/signalled" && break; sleep 0.1; done
kill -TERM "$signalled"
wait "$signalled"
status=$?
exec 3>&-
output=$(cat "$mine/signalled")
[[ $status == 0 ]] || fail "SIGTERM: status $status"
[[ $output == "ZmForm.Loaded = True"$'\n'"! end" ]] || fail "SIGTERM: output was"$'\n'"$output"

# --- --help: a summary naming every command, without a display; the manual page has them all.
summary=$(env -u DISPLAY "$runner" --help)
status=$?
[[ $status == 0 ]] || fail "--help exits $status"
manual="$(dirname "$0")/../resources/varnelo-script.1"
for command in program screen clock cwd start down up move click dblclick pick open type \
               check key close minimize restore drag get expect snap clipboard save-clipboard; do
  grep -qw -- "$command" <<<"$summary" || fail "--help does not name $command"
  grep -q "^\.BI\? $command\b" "$manual" || fail "the manual page does not describe $command"
done

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
