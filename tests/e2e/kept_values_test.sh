#!/usr/bin/env bash
# Values kept bit for bit with real X events: two triangles with 17 significant digits from the X
# clipboard, a look at each through the selector, «Расчет» with the areas of the values as pasted,
# and Ctrl+Shift+C giving back every pasted text.
# Usage: kept_values_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# Each number is the shortest text of its value, so the copy writes it back as it stands.
rows=$'0.12345678901234568\t0.3333333333333333\t2.718281828459045\t10.123456789012346\t0.5772156649015329\t1.4142135623730951\t0.7071067811865476\t10.000000000000002\t1000.0000000000001\n'
rows+=$'12.000000000000002\t0.9999999999999999\t-0\t20.000000000000004\t3.141592653589793\t1.0000000000000002\t13.333333333333334\t9.869604401089358\t0.30000000000000004\n'
offer_table "$rows"
xdotool key --clearmodifiers ctrl+shift+v
click_at "${SELECTOR[@]}"
xdotool key --clearmodifiers Down Up Down
click_at "${BUTTON[@]}"
# Read back from the grid's 15 digits, the first triangle would give 4988.66283941541.
expect_memo $'1. 4988.66283941544\n2. 34.3024092498893\n\nИтого: 5022.96524866532'

xdotool key --clearmodifiers ctrl+shift+c
header=$'X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3'
wait_until clipboard_is "$header"$'\n'"${rows%$'\n'}" ||
  fail "the copy holds: $(printf '%q' "$(clipboard_text)")"

xdotool key --clearmodifiers alt+F4
expect_clean_exit
