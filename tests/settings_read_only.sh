#!/usr/bin/env bash
# settings_read_only.sh VARNELO-SCRIPT
#
# A settings file without write permission, in a folder its user may write, is not written:
# the full save and the short save each say once that the write failed, and the file keeps
# its bytes and stays read-only. Root writes any file, so as root the run is made as the user
# nobody (setpriv); any other user runs it as itself.
set -euo pipefail

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
mkdir -p "$tmp/config" "$tmp/home" "$tmp/prog"
# A copy of the runner, since the other user may not reach the build folder (a clone in /root).
runner="$tmp/prog/varnelo-script"
cp "$(realpath "$1")" "$runner"
printf '[Varnelo]\nSave=Yes\nEditor=gimp\n' >"$tmp/config/varnelo.ini"
chmod 444 "$tmp/config/varnelo.ini"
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

as_user=()
who=$(id -un)
if [[ $(id -u) -eq 0 ]]; then
  who=nobody
  chown -R nobody:nogroup "$tmp/config" "$tmp/home" "$tmp/prog"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cd "$tmp/home"
status=0
env XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home" XDG_RUNTIME_DIR= SDL_AUDIODRIVER=dummy \
  QT_QPA_PLATFORM=offscreen DISPLAY= "${as_user[@]}" "$runner" "$tmp/script.vs" \
  >"$tmp/output" 2>/dev/null || status=$?

message='! message "Varnelo.ini の書き込みに失敗しました．" title="Varnelo 0.6c" icon=none'
expected=$(printf '%s\n%s\n%s\n' "$message" "$message" "! end")
failed=0
if [[ $status -ne 0 ]]; then echo "FAIL: the run ended with status $status"; failed=1; fi
if [[ $(grep -E '^! (message|end)' "$tmp/output") != "$expected" ]]; then
  echo "FAIL: the events were not one write-failure message for each save:"
  failed=1
fi
if [[ $(cat "$tmp/config/varnelo.ini") != $'[Varnelo]\nSave=Yes\nEditor=gimp' ]]; then
  echo "FAIL: the read-only settings file was written:"
  cat "$tmp/config/varnelo.ini"
  failed=1
fi
if [[ $(stat -c %a "$tmp/config/varnelo.ini") != 444 ]]; then
  echo "FAIL: the settings file is no longer read-only"
  failed=1
fi
if [[ $(ls -A "$tmp/config") != varnelo.ini ]]; then
  echo "FAIL: the settings folder holds more than the file:"
  ls -A "$tmp/config"
  failed=1
fi
if [[ $failed -ne 0 ]]; then
  echo "output:"
  cat "$tmp/output"
  exit 1
fi
echo "as $who: the read-only settings file was kept, and each save said it failed"
