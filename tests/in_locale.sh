#!/usr/bin/env bash
# in_locale.sh LOCALE COMMAND [ARGUMENT...]
#
# Runs COMMAND in the user language LOCALE (LANG and LC_ALL), as a user of that language runs
# the program; exits 77, skipped, saying why, where the system does not have LOCALE
# (tools/setup.sh's generate_locales makes the ones the tests use).
set -euo pipefail
locale=$1
shift
# locale -a spells UTF-8 as utf8.
if ! locale -a 2>/dev/null | grep -qix "${locale/%.UTF-8/.utf8}"; then
  echo "SKIPPED: the locale $locale is not installed here"
  exit 77
fi
LANG=$locale LC_ALL=$locale exec "$@"
