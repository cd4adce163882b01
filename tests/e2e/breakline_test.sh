#!/usr/bin/env bash
# A breakline with real X events: a CSV export with a header `X,Y,H,Line` on the X clipboard,
# Ctrl+Shift+V, the memo's line naming the line, and «Расчет» giving the constrained surface.
# Usage: breakline_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# A road edge from (0,0) to (10,0) between two bank points 5 higher: Delaunay alone would join the
# bank points across the road (two triangles of 5·√2); the line keeps the road edge, and both
# triangles lean up to the bank, √2600 / 2 each.
offer_table $'X,Y,H,Line\r\n0,0,0,Бровка\r\n10,0,0,Бровка\r\n5,1,5,\r\n5,-1,5,\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Поверхность по точкам: 4 точки, 1 линия перелома → 2 треугольника'
click_at "${BUTTON[@]}"
expect_memo $'1. 25.4950975679639\n2. 25.4950975679639\n\nИтого: 50.9901951359278\n\nПо уклонам:\n0–5 %: в плане 0; фактическая 0\n5–10 %: в плане 0; фактическая 0\n10–20 %: в плане 0; фактическая 0\n20–33.3 %: в плане 0; фактическая 0\n33.3–50 %: в плане 0; фактическая 0\n50–100 %: в плане 0; фактическая 0\n> 100 %: в плане 10; фактическая 50.9901951359278'

xdotool key --clearmodifiers alt+F4
expect_clean_exit
