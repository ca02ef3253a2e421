#!/usr/bin/env bash
# settings_kill_loop.sh VARNELO-SCRIPT
#
# Kills the program again and again while it saves its settings, at random moments, and looks
# at the settings file after each kill: it must always be the old file or one whole new one
# (the Date and the Editor of one and the same save), and the temporary files of the killed
# saves must not pile up. Each save writes the clock's time as Date and the editor
# "editor-N" for the same N, so a file that mixes two saves shows at once.
set -uo pipefail

runner=$(realpath "$1")
kills=${KILLS:-40}
rounds=400

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config" "$tmp/home" "$tmp/prog"
export XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
unset DISPLAY

# The lines every save keeps as they are; Date and Editor go between them.
template() {
  printf '%s\n' "[Varnelo]" "User=Taro" "Date=$1" "StartDir=$tmp/prog" "Save=Yes" "Editor=$2" \
    "MainLeft=1500" "MainTop=1200" "ZmLeft=600" "ZmTop=300" "SetLeft=3000" "SetTop=1500" \
    "FontName=1" "Sound=No" "ZmStyle=1"
}
template "2000/01/01 00:00:00" "editor-start" >"$tmp/config/varnelo.ini"

{
  echo "program $tmp/prog/varnelo"
  echo "start"
  for ((n = 1; n <= rounds; n++)); do
    printf 'clock 2026-03-04 %02d:%02d:%02d\n' $((n / 3600)) $((n / 60 % 60)) $((n % 60))
    echo "click ZodiViva.setImg"
    echo "type SetForm.Text1 editor-$n"
    echo "click SetForm.cmdSetOk"
  done
  echo "close ZodiViva"
} >"$tmp/saves.vs"

# True when the file is whole: the template around a Date and an Editor of the same save.
whole() {
  local file=$1 date editor n
  date=$(sed -n 's/^Date=//p' "$file")
  editor=$(sed -n 's/^Editor=//p' "$file")
  if [[ $editor == editor-start ]]; then
    [[ $date == "2000/01/01 00:00:00" ]] || return 1
  else
    n=${editor#editor-}
    [[ $n =~ ^[0-9]+$ ]] || return 1
    [[ $date == $(printf '2026/03/04 %02d:%02d:%02d' $((n / 3600)) $((n / 60 % 60)) $((n % 60))) ]] ||
      return 1
  fi
  template "$date" "$editor" | cmp -s - "$file"
}

cd "$tmp/home"
status=0
mid_save=0
for ((k = 1; k <= kills; k++)); do
  "$runner" "$tmp/saves.vs" >"$tmp/output" 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 6 + 2))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null && mid_save=$((mid_save + 1))
  wait "$pid" 2>/dev/null
  if ! whole "$tmp/config/varnelo.ini"; then
    echo "FAIL: after kill $k the settings file is no whole save:"
    cat "$tmp/config/varnelo.ini"
    status=1
    break
  fi
  others=$(find "$tmp/config" -mindepth 1 ! -name varnelo.ini | wc -l)
  if ((others > 1)); then
    echo "FAIL: after kill $k the settings folder holds $others other files:"
    ls -A "$tmp/config"
    status=1
    break
  fi
done
[[ $status -eq 0 ]] || exit 1
last=$(sed -n 's/^Editor=//p' "$tmp/config/varnelo.ini")
if [[ $last == editor-start ]]; then
  echo "FAIL: no save was ever made: the runs were killed before their first save"
  exit 1
fi
echo "$mid_save of $kills runs killed before they ended; the file was whole after each (last $last)"
