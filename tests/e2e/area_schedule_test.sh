#!/usr/bin/env bash
# The schedule of areas with real X events: survey points on a plane rising 1 in 2 and a lawn as a
# zone, both from the X clipboard, «Расчет», then «Копировать ведомость площадей» from the memo's
# menu by the keyboard, and the table on the clipboard: every cell the shortest text that reads
# back to its value, the class columns adding up to the true area.
# Usage: area_schedule_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# A 6 × 6 square rising 1 in 2 along Y: every triangle's slope is 50 %, in «50–100 %», and its true
# area √1.25 times its plan area.
offer_table $'X\tY\tH\r\n0\t0\t0\r\n6\t0\t0\r\n6\t6\t3\r\n0\t6\t3\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Поверхность по точкам: 4 точки → 2 треугольника'
offer_table $'Зона\tX\tY\r\nГазон\t0\t0\r\nГазон\t3\t0\r\nГазон\t3\t3\r\nГазон\t0\t3\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Зоны: 1 (Газон)'
click_at "${BUTTON[@]}"

# The schedule is the last entry of the memo's menu, which a right click opens; the keys wait for
# the menu's window, which takes the keyboard once it shows; Up from no entry is the last one.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
windows_before=$(visible_windows)
menu_shows() { [ "$(visible_windows)" -gt "$windows_before" ]; }
printf '' | xclip -selection clipboard -i
xdotool mousemove --window "$WINDOW_ID" "${MEMO[@]}" click 3
wait_until menu_shows || fail "the memo's menu did not show"
xdotool key --clearmodifiers Up Return
classes=$'0–5 %\t5–10 %\t10–20 %\t20–33.3 %\t33.3–50 %\t50–100 %\t> 100 %'
expected=$'Зона\tВ плане\tФактическая\t'"$classes"$'\n'
expected+=$'Газон\t9\t10.062305898749054\t0\t0\t0\t0\t0\t10.062305898749054\t0\n'
expected+=$'Вся поверхность\t36\t40.24922359499622\t0\t0\t0\t0\t0\t40.24922359499622\t0'
wait_until clipboard_is "$expected" || fail "the schedule reads: $(printf '%q' "$(clipboard_text)")"

xdotool key --clearmodifiers alt+F4
expect_clean_exit
