#!/usr/bin/env bash
# The real program under Xvfb: its window shows with its title, and Alt+F4 ends it with exit code 0.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program "$program"
xdotool key --clearmodifiers alt+F4
expect_clean_exit

# Without any display the program refuses to start, says why, and ends with exit code 1.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$X_TMP/nodisplay.err" || code=$?
[ "$code" = 1 ] || fail "exit code $code without a display"
grep -qi 'display' "$X_TMP/nodisplay.err" || fail "no clear message without a display: $(cat "$X_TMP/nodisplay.err")"
