#!/usr/bin/env bash
# A survey of 100,000 points with real X events: the points from the X clipboard, the memo's line
# on the surface they made, «Расчет» and its «Итого», and the plan opened over them.
# Usage: large_survey_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

# Copies the memo's whole text and waits for its last lines to be the expected ones; the report
# of a large set is too long to compare, or to show in a failure, in full.
expect_memo_ending() {
  local lines
  lines=$(printf '%s\n' "$1" | wc -l)
  click_at "${MEMO[@]}"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  memo_ends_with() { [ "$(clipboard_text | tail -n "$lines")" = "$1" ]; }
  wait_within 60 memo_ends_with "$1" ||
    fail "the memo ends: $(printf '%q' "$(clipboard_text | tail -n "$lines")")"
}

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# A 400 × 250 grid of survey coordinates on a plane rising 3 in 4 along Y, so that every
# triangle's true area is exactly 5/4 of its plan area: 399 × 249 = 99351 in plan, all of it in
# the slope class of 75 %. Of its 100,000 points 1296 lie on the hull, which leaves
# 2·100000 − 1296 − 2 triangles.
points=$(awk 'BEGIN {
  printf "X\tY\tH\r\n"
  for (i = 0; i < 400; ++i)
    for (j = 0; j < 250; ++j) printf "%d\t%d\t%.2f\r\n", 2531300 + i, 7112000 + j, 150 + 0.75 * j
}')
offer_table "$points"
xdotool key --clearmodifiers ctrl+shift+v
expect_memo_ending 'Поверхность по точкам: 100000 точек → 198702 треугольника'
click_at "${BUTTON[@]}"
expect_memo_ending $'Итого: 124188.75\n\nПо уклонам:\n0–5 %: в плане 0; фактическая 0\n5–10 %: в плане 0; фактическая 0\n10–20 %: в плане 0; фактическая 0\n20–33.3 %: в плане 0; фактическая 0\n33.3–50 %: в плане 0; фактическая 0\n50–100 %: в плане 99351; фактическая 124188.75\n> 100 %: в плане 0; фактическая 0'

xdotool key --clearmodifiers ctrl+shift+p
wait_within 60 plan_shows || fail "the plan did not open"
xdotool key --clearmodifiers alt+F4
plan_gone() { ! plan_shows; }
wait_until plan_gone || fail "the plan did not close"

xdotool windowactivate --sync "$WINDOW_ID"
wait_until program_window_active || fail "the window did not get the keyboard back"
xdotool key --clearmodifiers alt+F4
expect_clean_exit
