#!/usr/bin/env bash
# Survey points with real X events: a list of five points (one row repeated) on the X clipboard,
# Ctrl+Shift+V, the memo's line on what the points made, «Расчет», and the report read back.
# Usage: paste_points_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# A flat 4 × 3 rectangle: either diagonal gives two triangles of area 6.
offer_table $'X\tY\tH\r\n0\t0\t10\r\n4\t0\t10\r\n4\t3\t10\r\n0\t3\t10\r\n4\t3\t10\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Поверхность по точкам: 4 точки → 2 треугольника, повторов объединено: 1'
click_at "${BUTTON[@]}"
expect_memo $'1. 6\n2. 6\n\nИтого: 12\n\nПо уклонам:\n0–5 %: в плане 12; фактическая 12\n5–10 %: в плане 0; фактическая 0\n10–20 %: в плане 0; фактическая 0\n20–33.3 %: в плане 0; фактическая 0\n33.3–50 %: в плане 0; фактическая 0\n50–100 %: в плане 0; фактическая 0\n> 100 %: в плане 0; фактическая 0'

xdotool key --clearmodifiers alt+F4
expect_clean_exit
