#!/usr/bin/env bash
# The true area in the real window under a Russian locale: three survey points typed on one
# straight line, and an ordinary survey triangle, pasted as a spreadsheet with decimal commas
# gives them, then «Расчет». Each area is the stored triangle's true area to the last digit.
# Usage: true_area_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

start_x_session
start_program env -u LC_ALL LC_NUMERIC=ru_RU.UTF-8 "$program"

offer_table $'0;0;100;1000,001;2000,002;150,5;3000,003;6000,006;251,5\n4735,609;3668,888;134,36;447,084;3883,837;255,06;4552,183;3672,482;122,385\n'
xdotool key --clearmodifiers ctrl+shift+v
click_at "${BUTTON[@]}"
expect_memo $'1. 1,28376806132723E-11\n2. 38688,4652343104\n\nИтого: 38688,4652343104'

xdotool key --clearmodifiers alt+F4
expect_clean_exit
