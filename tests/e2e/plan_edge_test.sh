#!/usr/bin/env bash
# Along the plan's lower edge, with real X events: on each pixel row from 2 above to 2 below the
# base of triangle 2, the triangle the plan's status line names under the pointer is the triangle
# a click there picks, and where it names none a click picks nothing. Both are read over the
# accessibility bus, so the main window is never raised over the plan.
# Usage: plan_edge_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1
# pyatspi belongs to the system's Python, whatever python3 comes first on the PATH.
readonly PROBE=(/usr/bin/python3 "$(dirname "$0")/atspi_probe.py")

hovered_text() { "${PROBE[@]}" "$PROGRAM_PID" hovered || fail "the hover probe: see above"; }
hovered_reads() { [ "$(hovered_text)" = "$1" ]; }
selector_text() { "${PROBE[@]}" "$PROGRAM_PID" selector || fail "the selector probe: see above"; }
selector_reads() { [ "$(selector_text)" = "$1" ]; }

# Page Up steps back and stops at triangle 1: three of them make it current from anywhere in a
# set of three, and the status line then names it until the pointer moves.
make_sentinel_current() {
  xdotool key --clearmodifiers Prior Prior Prior
  wait_until selector_reads 1 || fail "Page Up left the selector at $(selector_text), not 1"
  wait_until hovered_reads 1 || fail "after Page Up the status line names $(hovered_text), not 1"
}

# Triangle 1 lies nowhere in the column below: until the status line names another or none, it
# shows the step of the keys, not the move.
hovered_moved() {
  hovered=$(hovered_text)
  [ "$hovered" != 1 ]
}

# Sets `hovered` to the triangle the status line names with the pointer at the plan's pixel
# (X, Y), 0 for none, with triangle 1 current. The pointer starts from `home`, inside triangle 2
# and off every row tried, so that the move is one and a move off the drawing is a leave.
hover_at() {
  xdotool mousemove --window "$plan" "${home[@]}"
  make_sentinel_current
  xdotool mousemove --window "$plan" "$1" "$2"
  wait_until hovered_moved || fail "the status line still names triangle 1 at ($1, $2)"
}

start_x_session
start_accessibility_bus
start_program env -u LC_ALL -u LANGUAGE LANG=C LC_NUMERIC=C QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program"

table=$'0\t0\t0\t1\t0\t0\t0.5\t3\t0\n2\t0\t0\t3\t0\t0\t2.5\t3\t0\n4\t0\t0\t5\t0\t0\t4.5\t3\t0\n'
offer_table "$table"
xdotool key --clearmodifiers ctrl+shift+v
xdotool key --clearmodifiers ctrl+shift+p
wait_until plan_shows || fail "Ctrl+Shift+P showed no plan window"
plan=$(plan_window)
wait_until test "$(xdotool getactivewindow 2>/dev/null)" = "$plan" ||
  fail "the plan window did not get the keyboard"

# The set's middle column, x = 2.5, runs through the middle of triangle 2's base and is the
# window's middle column; the set's middle, (2.5, 1.5), is inside triangle 2 and the window's
# bottom row, on the status line, is over no triangle.
eval "$(xdotool getwindowgeometry --shell "$plan")"
column=$((WIDTH / 2))
inside=$((HEIGHT / 2)) outside=$((HEIGHT - 1))
home=("$column" $((inside - 10)))
hover_at "$column" "$inside"
[ "$hovered" = 2 ] || fail "the plan's middle is over triangle $hovered, not 2"
hover_at "$column" "$outside"
[ "$hovered" = 0 ] || fail "the plan's bottom row is over triangle $hovered"
# The last row over triangle 2: below the base the plan is empty down to the status line.
while [ $((outside - inside)) -gt 1 ]; do
  middle=$(((inside + outside) / 2))
  hover_at "$column" "$middle"
  case $hovered in
    2) inside=$middle ;;
    0) outside=$middle ;;
    *) fail "row $middle of the column through triangle 2's base is over triangle $hovered" ;;
  esac
done
edge=$inside

seen=''
for row in $(seq $((edge - 2)) $((edge + 2))); do
  hover_at "$column" "$row"
  seen+=" $hovered"
  xdotool click 1
  if [ "$hovered" = 0 ]; then
    picked=$(selector_text)
    [ "$picked" = 1 ] ||
      fail "row $row (edge $edge) is over no triangle, and a click picked $picked"
  else
    wait_until selector_reads "$hovered" ||
      fail "row $row (edge $edge) is over triangle $hovered, and a click picked $(selector_text)"
  fi
done
# Both sides of the edge were tried, or the search above went astray.
[[ $seen == *2* && $seen == *0* ]] || fail "the rows around row $edge are over:$seen"

xdotool key --clearmodifiers Escape
wait_until test -z "$(plan_window)" || fail "Escape did not close the plan"
xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || xdotool windowfocus --sync "$WINDOW_ID"
wait_until program_window_active || fail "the main window did not get the keyboard back"
xdotool key --clearmodifiers alt+F4
expect_clean_exit
