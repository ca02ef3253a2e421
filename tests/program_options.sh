#!/usr/bin/env bash
# program_options.sh VARNELO
#
# What varnelo does before it needs a display: --help and --version print and end with status
# 0; with no X11 display to open it says so on standard error and ends at once with status 1,
# also on a Wayland desktop without Xwayland and with a DISPLAY that nothing answers.
set -uo pipefail

program=$(realpath "$1")
mine=$(mktemp -d)
trap 'rm -rf "$mine"' EXIT
export HOME="$mine/home" XDG_CONFIG_HOME="$mine/config" XDG_RUNTIME_DIR="$mine/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
failures=0

fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}

# Runs the program with ARGS in the environment given by $env_words; sets $out, $err, $status
# and $seconds. A run that would go on is stopped after 20 seconds (status 124).
run() {
  local start=$SECONDS
  timeout 20 env "${env_words[@]}" "$program" "$@" >"$mine/out" 2>"$mine/err"
  status=$?
  seconds=$((SECONDS - start))
  out=$(cat "$mine/out")
  err=$(cat "$mine/err")
}

env_words=()
run --help
[ "$status" = 0 ] || fail "--help ended with status $status"
grep -q '^Usage: varnelo \[--\] \[ICON-FILE | FOLDER\]$' <<<"$out" || fail "--help printed: $out"
grep -q -- '--version' <<<"$out" || fail "--help does not name --version"
[ -z "$err" ] || fail "--help wrote to standard error: $err"

run --version
[ "$status" = 0 ] || fail "--version ended with status $status"
[ "$out" = "Varnelo 0.6c" ] || fail "--version printed '$out'"

# No display at all; a Wayland desktop without Xwayland; a DISPLAY nobody answers (its socket
# is made sure not to exist). "--" and a path do not change it.
number=$((RANDOM + 40000))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
unanswered=":$number"
for words in "" "WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland" "DISPLAY=$unanswered"; do
  read -r -a env_words <<<"$words"
  run -- "$mine/sun.ico"
  [ "$status" = 1 ] || fail "[$words] without an X11 display the status is $status, not 1"
  [ "$seconds" -le 5 ] || fail "[$words] it took $seconds seconds to give up"
  grep -qF 'Varnelo needs an X11 display (Xwayland on a Wayland desktop)' <<<"$err" ||
    fail "[$words] standard error holds: $err"
  [ -z "$out" ] || fail "[$words] it printed: $out"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "--help, --version, and the message without an X11 display"
