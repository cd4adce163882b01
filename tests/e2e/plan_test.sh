#!/usr/bin/env bash
# «План поверхности» with real X events: three triangles side by side from the X clipboard,
# Ctrl+Shift+P opens the plan, a click in the middle of the plan (inside triangle 2) picks it,
# and the selector's text, copied from the main window, reads 2.
# Usage: plan_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

# Copies the selector's text through the clipboard and compares it.
selector_reads() {
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
  click_at "${SELECTOR[@]}"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  clipboard_is "$1"
}

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

table=$'0\t0\t0\t1\t0\t0\t0.5\t3\t0\n2\t0\t0\t3\t0\t0\t2.5\t3\t0\n4\t0\t0\t5\t0\t0\t4.5\t3\t0\n'
offer_table "$table"
xdotool key --clearmodifiers ctrl+shift+v
xdotool key --clearmodifiers ctrl+shift+p
wait_until plan_shows || fail "Ctrl+Shift+P showed no plan window"

# The set's middle, (2.5, 1.5), lies in triangle 2 and near the middle of the window.
plan=$(plan_window)
eval "$(xdotool getwindowgeometry --shell "$plan")"
xdotool mousemove --window "$plan" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
wait_until selector_reads 2 || fail "the selector reads $(printf '%q' "$(clipboard_text)"), not 2"

xdotool key --clearmodifiers alt+F4
expect_clean_exit
