#!/usr/bin/env bash
# «Вставить все треугольники» with real X events: a three-triangle table on the X clipboard,
# Ctrl+Shift+V, «Расчет», and the report read back from the memo; then a second paste over
# those triangles, answered «Заменить» with Enter in the real question box.
# Usage: paste_all_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

window_count_is() { [ "$(windows_titled | wc -l)" = "$1" ]; }
# The question box shares the window's title; it is the other window so titled.
question_has_keyboard() {
  local box
  box=$(windows_titled | grep -vx "$WINDOW_ID" | head -n1)
  [ -n "$box" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]
}

# Presses «Расчет» and waits for the memo to hold the expected report.
expect_report() {
  click_at "${BUTTON[@]}"
  expect_memo "$1"
}

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

offer_table $'X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\r\n0\t0\t0\t3\t0\t0\t0\t4\t0\r\n0\t0\t0\t1\t0\t0\t0\t0\t1\r\n1\t1\t5\t3\t1\t5\t1\t3\t5\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_report $'1. 6\n2. 0.5\n3. 2\n\nИтого: 8.5'

# Over triangles in use the question box asks first.
offer_table $'0;0;0;3;0;0;0;4;0\n'
xdotool key --clearmodifiers ctrl+shift+v
wait_until question_has_keyboard || fail "no question box took the keyboard"
xdotool key --clearmodifiers Return
wait_until window_count_is 1 || fail "the question box did not close on Enter"
expect_report $'1. 6\n\nИтого: 6'

xdotool key --clearmodifiers alt+F4
expect_clean_exit
