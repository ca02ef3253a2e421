#!/bin/bash
# Each window and control name that the layouts give is spelled in one source file of the
# program: everything else reaches the windows and controls through their typed handles, which
# the compiler checks, where a name spelled again would fail only at run time.
# Usage: names_spelled_once.sh SOURCE_DIR
set -u
src=$1/src
layouts=("$src"/program/*_window_layout.cpp)
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The names that a layout gives: `.name = "..."`, a picture button's row and the helpers that
# add a row from a name (lines, edges).
names_of() {
  grep -ohE '\.name = "[A-Za-z0-9]+"|\{&[A-Za-z]+::[A-Za-z0-9]+, "[A-Za-z0-9]+"|\(form, "[A-Za-z0-9]+"' \
    "$1" | grep -oE '"[A-Za-z0-9]+"' | tr -d '"' | sort -u
}

# The source files that spell NAME as a string in their code, comments left out.
files_spelling() {
  grep -rl --include='*.cpp' --include='*.h' -F "\"$1\"" "$src" |
    while read -r file; do
      sed 's|//.*||' "$file" | grep -qF "\"$1\"" && echo "${file#"$src/"}"
    done
}

# Each name with the layouts that give it: another window may have a control of the same name.
declare -A declared
for layout in "${layouts[@]}"; do
  while read -r name; do declared[$name]+="${layout#"$src/"}"$'\n'; done < <(names_of "$layout")
done

for name in "${!declared[@]}"; do
  outside=$(files_spelling "$name" | grep -vxF -f <(printf '%s' "${declared[$name]}"))
  [[ -z $outside ]] || fail "$name is spelled outside its layout, in: $outside"
done

# The names are read from every kind of row, or the check above would pass on too few.
for known in ZodiViva ZmForm SetForm Picture1 Image1 cmdZoomImg Line4 ZmImage1 Text1 Option3; do
  [[ -n ${declared[$known]:-} ]] || fail "the layouts' names do not include $known"
done

[[ $failed == 0 ]] && echo "each of ${#declared[@]} names is spelled in its layout only"
exit $failed
