#!/bin/bash
# The naming rule of docs/code.md: a routine, value or member of the program's own begins with a
# lower-case letter. One that starts with a capital is a name the program's description gives
# (tests/given_names.txt) or a constructor, which bears its class's name.
# Usage: naming_rule.sh SOURCE_DIR
set -u
given=$(dirname "$(readlink -f "$0")")/given_names.txt
cd "$1/src" || exit 1
tags=$(ctags -R --languages=C++ --c++-kinds=+p --fields=+KZ --sort=no -f - . 2>/dev/null) ||
  { echo "FAIL: ctags could not read $1/src"; exit 1; }
# name, file, kind and scope ("scope:class:qt::FocusStop") of each capitalised routine or value
found=$(awk -F'\t' '$1 ~ /^[A-Z]/ && $4 ~ /^(function|prototype|variable|member|externvar)$/ {
          scope = ""
          for (i = 5; i <= NF; i++) if ($i ~ /^scope:/) scope = $i
          n = split(scope, parts, /[:]+/)
          if ($4 ~ /^(function|prototype)$/ && n > 0 && parts[n] == $1) next  # a constructor
          sub(/^\.\//, "", $2); print $1, "(" $2 ")"
        }' <<<"$tags" | sort -u |
        while read -r name where; do grep -qxF "$name" "$given" || echo "$name $where"; done)
[ -z "$found" ] || { echo "FAIL: capitalised names of the program's own:"; echo "$found"; exit 1; }
echo "every capitalised routine and value is a given name or a constructor"
