#!/usr/bin/env bash
# The whole job with real X events: a count, one triangle typed into the grid, the button,
# and the report read back from the memo through the clipboard.
# Usage: calculate_test.sh PROGRAM NUMERIC_LOCALE LEG AREA
# The triangle is (0, 0, 0), (3, 0, 0), (0, LEG, 0), whose area the report must show as AREA.
# The program runs with LC_NUMERIC=NUMERIC_LOCALE; the tools that drive it keep the test's own
# locale.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1
numeric_locale=$2
leg=$3
area=$4

start_x_session
start_program env -u LC_ALL LC_NUMERIC="$numeric_locale" "$program"

click_at "${COUNT_FIELD[@]}"
xdotool type --delay 20 '1'
xdotool key Return

# Only the non-zero cells need typing.
type_into_cell 1 2 3
type_into_cell 2 3 "$leg"
click_at "${BUTTON[@]}"
expect_memo "1. $area"$'\n\n'"Итого: $area"

xdotool key --clearmodifiers alt+F4
expect_clean_exit
