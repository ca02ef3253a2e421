#!/usr/bin/env bash
# On a real X display with no window manager at all, so no activation protocol: the send
# command gives the target window the focus itself and types every character as itself.
set -uo pipefail
build=$1
here=$(dirname "$0")
source "$here/x_session.bash"
source "$here/sending.bash"
start_xvfb || exit 1

send_every_kind_of_character
send_more_characters_than_spare_keys
