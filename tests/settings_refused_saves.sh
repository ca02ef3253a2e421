#!/usr/bin/env bash
# settings_refused_saves.sh VARNELO-SCRIPT
#
# Settings files that a save must leave as they are, each in a folder its user may write: one
# without write permission for its owner (as root too, who could write it), one larger than the
# 64 KB that is read, a chain of more links than the system follows, a link into a folder that
# does not exist. For each, the full save and the short save say once each that the write
# failed, and the settings folder is as it was: the same names, kinds, modes, sizes, links and
# bytes, no temporary, no folder made. The cases for root run only as root; as root, the case
# of another user runs as the user nobody (setpriv).
set -euo pipefail

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir -p "$tmp/prog"
# A copy of the runner, since another user may not reach the build folder (a clone in /root).
cp "$(realpath "$1")" "$tmp/prog/varnelo-script"
cat >"$tmp/script.vs" <<SCRIPT
program $tmp/prog/varnelo
start
click ZodiViva.setImg
click SetForm.cmdSetOk
click ZodiViva.setImg
check SetForm.Check1 off
click SetForm.cmdSetOk
expect SaveFlag = 0
close ZodiViva
SCRIPT
chmod 644 "$tmp/script.vs"
message='! message "Varnelo.ini の書き込みに失敗しました．" title="Varnelo 0.6c" icon=none'
expected=$(printf '%s\n%s\n%s\n' "$message" "$message" "! end")

# Each case fills the settings folder $1.
read_only() {
  printf '[Varnelo]\nSave=Yes\nEditor=gimp\n' >"$1/varnelo.ini"
  chmod 444 "$1/varnelo.ini"
}
owner_read_only() { read_only "$1"; chmod 400 "$1/varnelo.ini"; }
too_large() {
  { printf '[Varnelo]\nSave=Yes\nEditor=gimp\n'; head -c 65536 /dev/zero | tr '\0' ';'; } \
    >"$1/varnelo.ini"
}
long_link_chain() {
  local i
  ln -s link1 "$1/varnelo.ini"
  for i in $(seq 1 44); do ln -s "link$((i + 1))" "$1/link$i"; done
  printf '[Varnelo]\nSave=Yes\n' >"$1/link45"
}
link_into_a_missing_folder() { ln -s ../elsewhere/varnelo.ini "$1/varnelo.ini"; }

# What the folder $1 holds, to compare before and after a run.
snapshot() {
  (cd "$1" && find . -printf '%P %y %m %s %l\n' | sort && find . -type f -exec md5sum {} + | sort)
}

failed=0
# run_case NAME USER SETUP: USER is root, nobody or "self" (whoever runs the test).
run_case() {
  local name=$1 user=$2 setup=$3
  local dir="$tmp/$name"
  mkdir -p "$dir/config" "$dir/home"
  "$setup" "$dir/config"
  local as_user=()
  if [[ $user == nobody ]]; then
    chown -hR nobody:nogroup "$dir" "$tmp/prog"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  local before
  before=$(snapshot "$dir")
  local status=0
  (cd "$dir/home" &&
    env XDG_CONFIG_HOME="$dir/config" HOME="$dir/home" XDG_RUNTIME_DIR= SDL_AUDIODRIVER=dummy \
      QT_QPA_PLATFORM=offscreen DISPLAY= "${as_user[@]}" "$tmp/prog/varnelo-script" \
      "$tmp/script.vs" >"$dir.output" 2>/dev/null) || status=$?
  local problems=()
  [[ $status -eq 0 ]] || problems+=("the run ended with status $status")
  [[ $(grep -E '^! (message|end)' "$dir.output") == "$expected" ]] ||
    problems+=("the events were not one write-failure message for each save")
  [[ $(snapshot "$dir") == "$before" ]] || problems+=("the settings folder changed")
  if [[ ${#problems[@]} -eq 0 ]]; then
    echo "ok: $name, as $user: left as it was, and each save said it failed"
  else
    failed=1
    printf 'FAIL: %s, as %s: %s\n' "$name" "$user" "${problems[@]}"
    echo "before:"; echo "$before"; echo "after:"; snapshot "$dir"
    echo "output:"; cat "$dir.output"
  fi
}

if [[ $(id -u) -eq 0 ]]; then
  run_case read-only-file nobody read_only
  run_case read-only-file root read_only
  run_case owner-read-only-file root owner_read_only
else
  run_case read-only-file self read_only
  echo "skipped: the cases as root and as another user need root"
fi
run_case file-beyond-64-KB self too_large
run_case chain-of-45-links self long_link_chain
run_case link-into-a-missing-folder self link_into_a_missing_folder
exit "$failed"
