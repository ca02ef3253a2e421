#!/bin/bash
# No source reaches a header through "../": the floors' include roots decide what a file may
# include, and a relative path would get past them.
# Usage: relative_includes.sh SOURCE_DIR
set -u
found=$(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*\.\./' \
          "$1/src" "$1/tests" "$1/bench" "$1/fuzz" "$1/tools" 2>/dev/null)
[ -z "$found" ] || { echo "FAIL: relative includes:"; echo "$found"; exit 1; }
echo "no source includes through ../"
