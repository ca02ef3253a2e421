#!/usr/bin/env bash
# On a real X display with a window manager, the runner reads its next line only once the
# window manager has activated the window that a command opened: right after the click that
# opens the settings window, the window is active and its activate step has filled the editor
# box. Ten runs in a row, since the window manager's answer comes at its own pace.
set -uo pipefail
build=$1
source "$(dirname "$0")/x_session.bash"
start_x_session || exit 1

printf '[Varnelo]\nSave=Yes\nSound=No\nEditor=my-editor\n' >"$XDG_CONFIG_HOME/varnelo.ini"
cat >"$WORK/script.vs" <<'SCRIPT'
start
click ZodiViva.setImg
expect SetForm.Active = True
expect SetForm.Text1.Text = my-editor
click SetForm.cmdCan
close ZodiViva
SCRIPT
for run in $(seq 10); do
  output=$(cd "$WORK" && "$build/varnelo-script" "$WORK/script.vs" 2>&1) ||
    fail "run $run of 10: $(grep FAIL <<<"$output" || echo "$output")"
done
echo "ten runs in a row: the settings window active with its editor box filled"
