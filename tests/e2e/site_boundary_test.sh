#!/usr/bin/env bash
# The site boundary with real X events: four survey points, then a boundary with a hole that
# reaches beyond them, both from the X clipboard with Ctrl+Shift+V, and «Расчет» with its three
# lines on the areas inside.
# Usage: site_boundary_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# A 4 × 4 square on a plane that rises as X: either diagonal gives two triangles of 8·√2.
offer_table $'0\t0\t0\r\n4\t0\t4\r\n4\t4\t4\r\n0\t4\t0\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Поверхность по точкам: 4 точки → 2 треугольника'
# The parcel −1..3 × 1..3 less the building 1.5..2 × 1.5..2: 7.75 in plan, of which 5.75 lies
# over the triangles, 5.75·√2 in truth.
offer_table $'X\tY\r\n-1\t1\r\n3\t1\r\n3\t3\r\n-1\t3\r\n-1\t1\r\n\r\n1.5\t1.5\r\n2\t1.5\r\n2\t2\r\n1.5\t2\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Граница участка: 8 вершин, 1 отверстие'
click_at "${BUTTON[@]}"
expect_memo $'1. 11.3137084989848\n2. 11.3137084989848\n\nИтого: 22.6274169979695\n\nВ границе участка: 8.1317279836453\nВ плане: 5.75\nУчасток в плане: 7.75\n\nПо уклонам (в границе участка):\n0–5 %: в плане 0; фактическая 0\n5–10 %: в плане 0; фактическая 0\n10–20 %: в плане 0; фактическая 0\n20–33.3 %: в плане 0; фактическая 0\n33.3–50 %: в плане 0; фактическая 0\n50–100 %: в плане 0; фактическая 0\n> 100 %: в плане 5.75; фактическая 8.1317279836453'

xdotool key --clearmodifiers alt+F4
expect_clean_exit
