#!/usr/bin/env bash
# On a real X display with a window manager: the send command types every character of a path
# as itself, five sends in a row, into a real window titled "Microsoft Visual Basic"; a window
# that takes the focus while a long path is typed receives none of it, and typing stops.
set -uo pipefail
build=$1
here=$(dirname "$0")
source "$here/x_session.bash"
source "$here/sending.bash"
start_x_session || exit 1

send_every_kind_of_character
