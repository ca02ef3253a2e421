#!/usr/bin/env bash
# runner_manual.sh VARNELO-SCRIPT SOURCE_DIR
#
# The runner's manual (docs/varnelo-script.md and the manual page) lists the controls exactly as
# `varnelo-script --controls` prints them, which names every control that a window's layout
# declares; and it names every key that the runner's `key` command takes.
set -uo pipefail
runner=$1
top=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

listed=$("$runner" --controls) || fail "varnelo-script --controls ended with status $?"
[ -n "$listed" ] || fail "varnelo-script --controls printed nothing"

# Every name that a layout gives (a row's name, a picture button's row, a helper adding a row
# by name) is a control of the list.
names=$(grep -ohE '\.name = "[A-Za-z0-9]+"|\{&[A-Za-z]+::[A-Za-z0-9]+, "[A-Za-z0-9]+"|\(form, "[A-Za-z0-9]+"' \
  "$top"/src/program/*_layout.cpp | grep -oE '"[A-Za-z0-9]+"' | tr -d '"' | sort -u)
windows=$(grep -ohE '\.name = "[A-Za-z0-9]+", \.caption' "$top"/src/program/*_layout.cpp |
  grep -oE '"[A-Za-z0-9]+"' | tr -d '"')
controls=$(sed -E 's/^[A-Za-z0-9]+\.([A-Za-z0-9]+).*/\1/' <<<"$listed" | sort -u)
for name in $names; do
  grep -qxF "$name" <<<"$windows" && continue
  grep -qxF "$name" <<<"$controls" || fail "the layouts declare $name, which --controls does not list"
done

# The manual's lists: the code block after "## Controls", and the manual page's no-fill block
# after ".SH CONTROLS".
in_docs=$(sed -n '/^## Controls$/,/^## /p' "$top/docs/varnelo-script.md" | sed -n '/^```$/,/^```$/p' |
  sed '1d;$d')
in_page=$(sed -n '/^\.SH CONTROLS$/,/^\.SH /p' "$top/resources/varnelo-script.1" |
  sed -n '/^\.nf$/,/^\.fi$/p' | sed '1d;$d')
[ "$in_docs" = "$listed" ] ||
  fail "docs/varnelo-script.md lists other controls than --controls: $(diff <(echo "$in_docs") <(echo "$listed"))"
[ "$in_page" = "$listed" ] ||
  fail "the manual page lists other controls than --controls: $(diff <(echo "$in_page") <(echo "$listed"))"

# Every key of the runner's table of named keys is in the `key` row of the manual, in the key
# paragraph of the manual page and in --help.
keys=$(grep -oE '^ +\{"[^"]+", \{Qt::' "$top/src/qt/input/user_input.cpp" | grep -oE '"[^"]+"' | tr -d '"')
[ -n "$keys" ] || fail "no named keys found in src/qt/input/user_input.cpp"
key_row=$(grep -E '^\| `key WINDOW KEY`' "$top/docs/varnelo-script.md")
key_paragraph=$(sed -n '/^\.BI key " WINDOW KEY"$/,/^\.TP$/p' "$top/resources/varnelo-script.1")
help=$("$runner" --help)
for key in $keys Ctrl+; do
  grep -qF "\`$key\`" <<<"$key_row" || fail "the manual's key row does not name $key"
  grep -qE "(^|[ \"])$(sed 's/[+]/\\+/g' <<<"$key")( |,|$)" <<<"$key_paragraph" ||
    fail "the manual page's key paragraph does not name $key"
  grep -qF "$key" <<<"$help" || fail "--help does not name the key $key"
done

[ "$failed" = 0 ] && echo "the manual lists the $(wc -l <<<"$listed") controls and the ${keys//$'\n'/ } keys"
exit "$failed"
